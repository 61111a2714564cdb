#pragma once
// The hit statistics of the saved rounds: one round on the data sheet with
// its hits marked, and the summary of up to a hundred rounds with the J1
// and J2 hits, the prize classes and the overall hit rates.
#include <optional>
#include <string_view>

#include "core/ClubTables.h"
#include "core/DataSheet.h"
#include "records/ForecastFile.h"
#include "stats/SummaryGrid.h"
#include "store/DataRoot.h"

namespace ks::records {

// The header colour of a pool's views: toto #FFEE00, mini toto #2288DD,
// GOAL3 #44AA77.
Rgb PoolHeaderColor(Pool pool);

// A round file on the cleared sheet: each file line on one sheet row, its
// fields in columns 0 to 7, names in club colours, hit lines (mark "○" in
// column 7) on #FFDDDD, the header row in the pool's colour.
void ShowRound(Pool pool, std::string_view data, DataSheet& sheet, const ClubColorTable& colors,
               const ClubNameTable& names);

// The summary of up to a hundred rounds, newest first, on the cleared
// sheet, with its totals for SG_2 and the overall rates it yields: toto and
// GOAL3 one rate; mini toto the average rate of sheet A and of sheet B
// over the rounds whose rate is known (unset when none is).
struct HundredRounds {
    stats::SummaryGrid grid;
    std::optional<int> rate, rateA, rateB;
    int rounds = 0;
};
HundredRounds SummarizeRounds(const DataRoot& root, Pool pool, int newest, int oldest,
                              DataSheet& sheet);

// "69%" -> 69; nullopt for "??%" or anything else that is no percentage.
std::optional<int> PercentOf(std::string_view text);

}  // namespace ks::records
