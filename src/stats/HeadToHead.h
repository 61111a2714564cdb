#pragma once
// Every match of a club against one opponent, the current season and every
// archived season (sheet command 38), and the same for the two sides of a
// forecast row (39), with the record in the summary grid SG_2.
#include <string_view>

#include "core/DataSheet.h"
#include "stats/SummaryGrid.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// The oldest season the head-to-head views look for.
constexpr int kOldestHeadToHeadYear = 1901;
// Matches collected by the club view and by the forecast-row view.
constexpr int kClubHeadToHeadLimit = 5000;
constexpr int kRowHeadToHeadLimit = 100;
// The two-country view of the national panel.
constexpr int kNationalHeadToHeadLimit = 1000;
constexpr int kOldestNationalYear = 1872;
// Body rows that show collected matches.
constexpr int kHeadToHeadShown = 100;

struct HeadToHeadView {
    int collected = 0;
    SummaryGrid summary;
};

// Sheet command 38: the club's current season, then its archived seasons
// from the current year down to 1901 (under any of its names), newest year
// first. In the current season a match counts when its opponent is the
// opponent's name; in the archives also when it is one of the opponent's
// former names. The sheet is cleared and shows the first 100 matches under
// a fixed header; the summary covers all of them (at most 5,000). A missing
// current-season file shows its message and the archives are still read;
// goals that are not integers throw ConversionError.
HeadToHeadView ClubHeadToHead(const ViewContext& ctx, std::string_view club,
                              std::string_view opponent, DataSheet& sheet);

// Sheet command 39: as ClubHeadToHead for the home and away side of a
// forecast row, collecting at most 100 matches, with "気温" over column 9;
// in the World Cup mode from the national files, each team under its own
// name only.
HeadToHeadView RowHeadToHead(const ViewContext& ctx, std::string_view home, std::string_view away,
                             bool worldCup, DataSheet& sheet);

// Sheet command 36: every match of country `a` against country `b`, from
// a's current file and then its archives from the current year down to
// 1872, newest first (at most 1000; the first 100 shown), titled "国" over
// the opponent and the context's data title over column 9.
HeadToHeadView NationalHeadToHead(const ViewContext& ctx, std::string_view a, std::string_view b,
                                  DataSheet& sheet);

}  // namespace ks::stats
