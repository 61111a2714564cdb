#pragma once
// The latest ten matches of both sides of a forecast row side by side
// (sheet command 7), with their league positions from this year's
// standings.
#include <string>
#include <string_view>

#include "core/DataSheet.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// Matches shown per side, and the standings lines the positions are read
// from.
constexpr int kLatestMatches = 10;
constexpr int kRankLookupRows = 24;

// A side's league ("J1", "J2") and position as the standings file gives
// it; both empty when the side is in neither file.
struct LeaguePosition {
    std::string league, position;
};
struct RowPositions {
    LeaguePosition home, away;
};

// The positions of both sides in lines 1 to 24 of this year's J1 file, then
// of the J2 file; the first file that lists a side decides. A missing folder
// or file shows its message and ends the lookup.
RowPositions LookUpPositions(const DataRoot& root, Host& host, std::string_view home,
                             std::string_view away, int year);

// The whole view on a cleared sheet: the home side in columns 0 to 4, the
// away side in 5 to 9. Each side's header holds its name in its colours,
// "の最近" and the number of results counted ("4試合"); in the J-League mode
// also its league and position ("3位"). Match i (1 to 10) takes rows 2i + 2
// (date and competition, shaded) and 2i + 3 (opponent, score, result and
// stadium); rows 1 and 2 hold the side's wins, draws, losses and goals.
// When both sides are shown, rows 1 to 3 are tinted per side. A side whose
// file cannot be read ends the view after its message; false then. Goals
// that are not integers throw ConversionError.
bool LatestTenPair(const ViewContext& ctx, std::string_view home, std::string_view away,
                   bool worldCup, DataSheet& sheet);

}  // namespace ks::stats
