#pragma once
// The views that show one match file whole on the data sheet, so that it can
// be edited and saved back: a club's current season (sheet command 3), one
// archived season with its season summary (21), and a forecast row's home
// side with the row's score fetched from it (44). And the home-match
// shading they share with the trend charts.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/DataSheet.h"
#include "edit/SheetSaves.h"
#include "stats/SummaryGrid.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// Gives every cell of a body row (1 to 101) whose stadium (column 8) is one
// of the club's home stadiums the background 221, 221, 221, except the
// opponent in column 3, which keeps its club colours. The club's entry is
// the first of the stadium table with its exact name; a club without one
// shades nothing. Empty and "未登録" slots are no stadiums.
void HomeMatchShading(DataSheet& sheet, const VenueTable& venues, std::string_view club);

// A match file shown whole on the sheet.
struct MatchFileView {
    // What the data-edit boxes name: the folder as the program spells it,
    // the file name and the byte position where the sheet stopped reading.
    // Set even when the file could not be read.
    ShownFile file;
    bool loaded = false;  // false after the message of the failed read
    std::string buffer;   // the file as read: the shared file buffer
    fs::path source;      // the file read (an archive under a former name too)
};

// Reads `file` (in `folderPath`) onto the sheet, which the caller has
// cleared; the data-edit boxes name it `shownName`. No file (a name that
// cannot be part of a path) shows the message for `nameForMessage`; an
// unreadable file shows the reader's message.
MatchFileView LoadMatchFile(const ViewContext& ctx, std::string_view folderPath,
                            const std::optional<fs::path>& file, std::string_view nameForMessage,
                            std::string shownName, DataSheet& sheet);

// Reads the season `year` of `name` from the archive folder `folderPath`
// onto the sheet as LoadMatchFile does, the file found under any of
// `names`; found under none, the file named after `name`, whose read
// reports it missing. The data-edit boxes name it after `name`.
MatchFileView LoadArchivedYear(const ViewContext& ctx, std::string_view folderPath,
                               std::string_view name, std::span<const std::string> names, int year,
                               DataSheet& sheet);

// Sheet command 3: "Data\Data_Team\Games\<club>.txt" onto the sheet, which
// the caller has cleared: opponents in their colours, home matches shaded,
// the header in the club's colours and bold, titled "日付" over the date and
// the data label over column 9. A missing folder or file shows its message
// and leaves the sheet empty.
MatchFileView SeasonMatchList(const ViewContext& ctx, std::string_view club, DataSheet& sheet);

// Sheet command 21: the club's season `year` from "Games\Old\", found under
// any of its names, shown as the current season is, with the season summary
// for SG_2. The data-edit boxes name the file after the club's current name
// whichever name it was found under. The goals cells of the listed matches
// must be integers (ConversionError otherwise).
struct ArchivedSeasonView : MatchFileView {
    SummaryGrid summary;
};
ArchivedSeasonView ArchivedSeason(const ViewContext& ctx, std::string_view club, int year,
                                  DataSheet& sheet);

// The season summary of a match list on the sheet: rows from 1 down to the
// first whose year or month is empty, every competition, titled with the
// year.
SummaryGrid SeasonSummary(const DataSheet& sheet, int year);

// Sheet command 44: the home side's current file onto the sheet (in the
// World Cup mode the national file), home matches shaded, the header in the
// side's colours; then the three newest matches are searched for the away
// side, and the first found gives the score: goals scored, goals conceded.
// The sheet is cleared first: the file must not be mixed with what the last
// view left below it, as the data-edit save would write that back.
struct RowResultView : MatchFileView {
    std::optional<std::pair<std::string, std::string>> score;
};
RowResultView FetchRowResult(const ViewContext& ctx, std::string_view home, std::string_view away,
                             bool worldCup, DataSheet& sheet);

}  // namespace ks::stats
