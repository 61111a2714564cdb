#pragma once
// League standings: computed from the club match files onto the data sheet
// (sheet command 42), sorted (15), a saved standings file shown with the
// league totals (2), the year lists of the standings selectors, and each
// club's position written into its newest match line (55).
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "core/DataSheet.h"
#include "core/Host.h"
#include "stats/SummaryGrid.h"
#include "store/DataRoot.h"

namespace ks::stats {

namespace fs = std::filesystem;

// A computed table holds at most this many clubs.
constexpr int kStandingsClubLimit = 29;
// The rows the standings sort and the rank write-back read.
constexpr int kStandingsRows = 40;

// The season form of rg_LeagueStyle2: "春秋制" or "秋春制".
enum class SeasonForm { SpringAutumn, AutumnSpring };

struct StandingsSeason {
    SeasonForm form = SeasonForm::SpringAutumn;
    std::string year1;  // the text of edt_DataYear3 (CP932)
    std::string year2;  // the text of edt_DataYear4; used by the autumn-to-spring form
};

// The file a sheet shows or will be saved as: edt_FilePath and
// edt_FileName (CP932).
struct SheetFile {
    fs::path folder;
    std::string name;
    // The folder as the program spells it ("Data\\Data_Team\\Games\\") and
    // the file as it stands on disk, for a save of the sheet back into it.
    std::string folderText;
    fs::path source;
};

// "Data\\Data_Result\\J1\\" (J2, J3) for league 0, 1, 2.
std::string StandingsFolderPath(int league);

// One club's line of a table.
struct StandingsRow {
    std::string club;
    int points = 0, matches = 0, wins = 0, draws = 0, losses = 0, scored = 0, conceded = 0;
    // One match of the club: its goals, and its mark "○", "△" or "×" (CP932).
    void Count(int goalsFor, int goalsAgainst, std::string_view mark);
};

// The table onto the sheet as the standings computation lays it: the
// cells cleared, the header, one row per club (at most 29, in the given
// order), then sorted as command 15 sorts.
void FillStandings(DataSheet& sheet, std::span<const StandingsRow> table,
                   const ClubColorTable& colors, const ClubNameTable& names);

// Sheet command 42 for league 0, 1 or 2: each club's league matches of the
// season are counted from its current-season file (a missing file shows
// its message and counts zeros), then the sheet's cells are cleared, the
// header and one row per club (at most 29, list order) are written, and
// the rows are sorted. Returns the standings file to propose for saving:
// the league's folder and the season's first year followed by ".txt".
// Does nothing (nullopt) when the league's standings folder is missing. A
// year, month or score that is not an integer throws ConversionError
// before the sheet is touched.
std::optional<SheetFile> ComputeStandings(const DataRoot& root, Host& host, int league,
                                          std::span<const std::string> clubs,
                                          const StandingsSeason& season, DataSheet& sheet,
                                          const ClubColorTable& colors, const ClubNameTable& names);

// Sheet command 15: a stable sort of sheet rows 1 to 40 by points, then
// goal difference, then goals scored, all descending. Column 0 (the
// positions) stays; columns 1 to 9 move with their looks. Rows whose
// points cell is empty never move and are never compared. Then column 1
// of rows 1 to 39 is painted in club colours. A key that is not an integer
// throws ConversionError before any row moves.
void SortStandings(DataSheet& sheet, const ClubColorTable& colors, const ClubNameTable& names);

// Sheet command 2: the standings file of `league` and `year` (the text of
// the selected year item) onto the sheet, which the caller has cleared.
struct StandingsViewResult {
    SheetFile file;       // set even when the file is missing
    bool loaded = false;  // false after LoadTextFile's message
    size_t fileCnt = 0;   // edt_FileCnt: where the sheet stopped reading
    fs::path source;      // the file read
    std::string buffer;   // what was read of it
    SummaryGrid totals;   // SG_2: league matches, goals and goals per match
};
StandingsViewResult StandingsView(const DataRoot& root, Host& host, int league,
                                  std::string_view year, DataSheet& sheet,
                                  const ClubColorTable& colors, const ClubNameTable& names);

// The league totals of a standings sheet: rows from 1 until the first
// empty column 3; matches = played / 2, goals, and goals per match cut to
// four characters ("2.64", "3"). A league without matches averages "0".
SummaryGrid LeagueTotals(const DataSheet& sheet);

// The items of the league's standings selector: "J1順位" ("J2順位",
// "J3順位"), then every year from `currentYear` down to 1993 whose file
// exists, newest first.
std::vector<std::string> StandingsYearList(const DataRoot& root, int league, int currentYear);

// Saves the sheet, which now shows a club's match file, back to that file
// without dialog or prompt: sheet command 12 with SilentSave on, given the
// file, the edt_FileCnt position of the part that did not fit and the file
// as it was read.
using SilentMatchSave =
    std::function<void(const SheetFile& file, size_t fileCnt, std::string_view asRead)>;

// Sheet command 55: reads positions and clubs from the standings on the
// sheet (rows 1 to 40 up to the first empty column 0), then loads each club
// of the list onto the sheet in turn; when its newest match has "無" in
// the data column and is a league match ("J1", "J2", "J3") and the club is
// in the standings, the data column becomes its position and `save` writes
// the sheet back. Other clubs' files are not written. Returns the number of
// clubs saved; `lastShown` receives the last club whose file was loaded.
int WriteRanksToMatches(const DataRoot& root, Host& host, std::span<const std::string> clubs,
                        DataSheet& sheet, const SilentMatchSave& save,
                        std::string* lastShown = nullptr);

}  // namespace ks::stats
