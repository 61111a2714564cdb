#pragma once
// One saved pool round: the forecast as the sheet was laid out and picked,
// later the same file with scores, hit marks and the hit count. Three
// formats, one per pool, every field followed by a comma:
//
//   toto   toto,第512回, , , , , , ,      mini   mini,第60回, , , , , , ,
//          カテゴリー,ホーム,アウェイ,...          the same title line
//          13 match lines                         sheet A lines 1-5
//           , , , , , , , ,                       miniA,的中数,3/5, ,miniA,的中率,60%, ,
//          的中数,9/13, ,的中率,69%, , , ,        sheet B lines 1-5, miniB summary
//
//   GOAL3  Goal,第120回, , , , , , ,
//          カテゴリー,対戦チーム,0点,1点,2点,3点,スコア,結果,
//          6 team lines
//          的中数,4/6, ,的中率,67%, , , ,
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Pool.h"
#include "store/DataRoot.h"
#include "store/WriteGate.h"

namespace ks {
class Host;
}

namespace ks::records {

struct PoolInfo {
    const char* folder;  // "Data\\Data_Toto\\" (as the program spells paths)
    const char* prefix;  // "" / "mini" / "Goal": the round file is prefix + 第n回.txt
    const char* tag;     // "toto" / "mini" / "Goal": the first four bytes of a file
    int lines;           // match or team lines: 13, 10 (A1-A5, B1-B5), 6
    int picks;           // pick boxes a line: 3, or 4 goal counts
    int listCap;         // round files a round list holds: 81, 101, 101
};
const PoolInfo& InfoOf(Pool pool);

// One match line (toto, mini toto) or team line (GOAL3; `away` unused).
// Texts are CP932; an empty score or mark is written as one blank.
struct PickLine {
    std::string category, home, away;
    std::vector<bool> picks;
    std::string score, mark;
    bool AnyPick() const;
};

// The hit boxes of a sheet: "9/13" and "69%", or in a forecast file that
// has no results yet "??/12" and "??%".
struct HitSummary {
    std::string count, rate;
};

struct PoolRound {
    Pool pool = Pool::Toto;
    std::string round;  // the round number as the round box holds it
    std::vector<PickLine> lines;
    // toto and GOAL3: [0]; mini toto: sheet A, sheet B.
    std::vector<HitSummary> summaries;
};

// The summary of a forecast file: the number of lines with a pick, "??%".
HitSummary ForecastSummary(const std::vector<PickLine>& lines, size_t from, size_t count);

// The kind of a pool's round files.
FileKind RoundKind(Pool pool);
// The whole file as records of its kind: a field that holds a comma or a
// line break (a score or round box typed so) is remembered there, and the
// write gate refuses it.
Records RoundRecords(const PoolRound& round);
// The whole file (CP932, CR LF after every line).
std::string FormatRound(const PoolRound& round);

// A file read back. Nullopt when its first four bytes are not the pool's
// tag. The round is the digits (at most four) after "tag,第"; the match
// lines are read as far as the file goes (missing lines and fields are
// empty), the summaries from the lines that follow the pool's last match
// line of each sheet.
std::optional<PoolRound> ParseRound(Pool pool, std::string_view data);

// "第512回", "mini第60回", "Goal第120回" (CP932, without ".txt").
std::string RoundName(Pool pool, int round);

// The round files of a pool, newest first, scanning round numbers from
// `newest` down to `oldest` (never below 1) and stopping after the pool's
// list cap. `lowest` and `highest` receive the lowest and highest round
// found (0 when none).
struct RoundScan {
    std::vector<std::string> names;  // "第512回" ...
    int lowest = 0, highest = 0;
};
RoundScan ScanRounds(const DataRoot& root, Pool pool, int newest, int oldest);
// Every round file in a pool's `folder` with its number: the names the
// save writes (prefix and 第 without regard to ASCII case, digits without
// a leading zero, 回.txt), from one look at the folder; only the rounds
// from `lowest` to `highest` when given.
std::vector<std::pair<int, fs::path>> ListRoundFiles(const fs::path& folder, Pool pool,
                                                     int lowest = INT_MIN, int highest = INT_MAX);
// The pool's round files numbered from `lowest` to `newest`, newest first,
// at most `limit` of them, each with its path as it stands on disk.
std::vector<std::pair<int, fs::path>> RoundFilesBetween(const DataRoot& root, Pool pool, int newest,
                                                        int lowest, size_t limit);

// The save dialog of a round file, opened in the pool's `folder` with
// `proposed` (CP932): a chosen name gets ".txt" unless it ends in "txt"; an
// empty name is "new_toto_data.txt"; a file outside the pool's folder is
// refused with a message and the dialog opens again; an existing file
// needs a Yes to the overwrite prompt (No opens the dialog again).
// Nullopt when the dialog is cancelled.
std::optional<fs::path> ChooseRoundSaveFile(Host& host, const fs::path& folder,
                                            const std::string& proposed);

}  // namespace ks::records
