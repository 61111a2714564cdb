#pragma once
// The all-time records of a league (J1, J2, J3): the ten longest winning,
// unbeaten and clean-sheet runs from the club match files, the ten highest
// season points and the titles per club from the standings files, and the
// five record files below "Data\Data_Rank\<league>\" that keep them.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "core/Host.h"
#include "store/DataRoot.h"

namespace ks::stats {

// Every record list holds ten entries (the titles at most ten clubs).
constexpr int kRecordEntries = 10;
// The streaks look at the first forty clubs of the all-clubs list.
constexpr int kStreakClubLimit = 40;

// The five lists, in the order of their files and list boxes.
enum class RecordList { Wins, Unbeaten, CleanSheets, Points, Titles };
constexpr int kRecordLists = 5;

// A match date as the match line holds it (CP932 digits, "04" stays "04").
struct MatchDay {
    std::string year, month, day;
};

struct RunRecord {
    std::string club;
    int length = 0;
    MatchDay first;  // the run's oldest match
    MatchDay last;   // its newest match
};

struct PointsRecord {
    std::string club;
    int points = 0;
    int year = 0;  // the season's (first) year
};

struct TitleCount {
    std::string club;
    int count = 0;
};

using RunTable = std::array<RunRecord, kRecordEntries>;
using PointsTable = std::array<PointsRecord, kRecordEntries>;

// Puts `entry` into a top-ten table when its key is strictly greater than
// the tenth entry's: it takes the tenth place and moves up past every entry
// with a smaller key, so among equal keys the entry that came first stays
// ahead. False when it does not enter.
bool EnterTopTen(RunTable& table, const RunRecord& entry);
bool EnterTopTen(PointsTable& table, const PointsRecord& entry);

// Called while the records are computed, so that the window can show that
// it is busy: `step` after each standings file and each match line read,
// `club` with the all-clubs item (1, 2, ...) whose files are read next.
struct RecordsProgress {
    std::function<void()> step;
    std::function<void(int item)> club;
};

// "J1", "J2" or "J3" for league 0, 1, 2: the competition of a league match.
std::string LeagueName(int league);

struct PointsAndTitles {
    PointsTable points{};
    // The champions, most titles first; equal counts in the order of their
    // latest title. May hold more than ten clubs; the file keeps ten.
    std::vector<TitleCount> titles;
};

// The points and title records of `league` from its standings files, for
// `years` (the year items of the league's standings list, newest first).
// Every season's rows up to the first empty points cell are candidates for
// the points; the top row of every season but the newest (still in
// progress) is its champion. A missing file is reported by LoadTextFile and
// passed over. Points that are not an integer throw ConversionError.
PointsAndTitles ComputePointsAndTitles(const DataRoot& root, Host& host, int league,
                                       std::span<const std::string> years,
                                       const RecordsProgress& progress = {});

struct StreakTables {
    RunTable wins{}, unbeaten{}, cleanSheets{};
};

// The run records of `league` over `clubs` (the all-clubs items 1, 2, ...;
// at most the first forty are read, empty items are passed over). Each
// club's matches are read newest first: its current season (a missing file
// is reported by LoadTextFile), then its archived seasons from
// `currentYear` down to 1993 under the first of its names with a file. Only
// matches of the league count; others neither extend nor end a run, and a
// run goes on across seasons. A goals or date cell of a league match that
// is not an integer throws ConversionError.
StreakTables ComputeStreaks(const DataRoot& root, Host& host, int league,
                            std::span<const std::string> clubs, const ClubNameTable& names,
                            int currentYear, const RecordsProgress& progress = {});

// The lines of each record file, without line ends (CP932).
std::vector<std::string> RunFileLines(const RunTable& table, RecordList kind);
std::vector<std::string> PointsFileLines(const PointsTable& table);
std::vector<std::string> TitlesFileLines(std::span<const TitleCount> titles);

// The file name of a record list, "リーグ連勝記録.txt" ... (UTF-8).
const char* RecordFileName(RecordList list);
// "Data\Data_Rank\J1\リーグ連勝記録.txt" and its siblings, resolved below the
// data root.
fs::path RecordFile(const DataRoot& root, int league, RecordList list);

// Writes the lines (each followed by CR LF) as the whole new content of a
// record file, creating "Data\Data_Rank\" and the league's folder when
// missing. The file is replaced at once or not at all; false (and `error`)
// when it could not be written.
bool WriteRecordFile(const DataRoot& root, int league, RecordList list,
                     const std::vector<std::string>& lines, std::string* error = nullptr);

// The lines of a record file as it is shown; none when it does not exist.
std::vector<std::string> ReadRecordFile(const DataRoot& root, int league, RecordList list);

}  // namespace ks::stats
