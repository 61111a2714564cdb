#pragma once
// The record of a list of matches and its summary in the grid SG_2: results,
// goals, clean sheets, rates and the longest runs.
#include <string>
#include <string_view>

#include "core/DataSheet.h"
#include "stats/SummaryGrid.h"

namespace ks::stats {

struct MatchTally {
    int wins = 0, draws = 0, losses = 0;
    long long goalsFor = 0, goalsAgainst = 0;
    int cleanSheets = 0;  // matches whose conceded cell is exactly "0"
    int longestWinRun = 0, longestUnbeatenRun = 0;

    int Matches() const { return wins + draws + losses; }
    // One match in list order: "○" a win, "△" a draw, any other mark a
    // loss. A win run ends on any other mark, an unbeaten run on a loss;
    // runs still going at the end of the list count. The goals cells must
    // be integers (ConversionError otherwise).
    void Add(std::string_view mark, std::string_view scored, std::string_view conceded);

  private:
    int winRun_ = 0, unbeatenRun_ = 0;
};

// The record of a match list on the sheet: the rows from 1 down to the
// first whose year or month is empty.
MatchTally TallyOfSheet(const DataSheet& sheet);

// The two forms of the rates: a season writes its per-match rates cut to
// hundredths and to four characters ("1.45", "1.5", "2", "12.3"); the
// head-to-head views always show two decimals ("1.50", "2.00", "10.5") and
// show a win rate of "0" when there is no match.
enum class RateForm { Season, HeadToHead };

// total / matches cut to hundredths, written in the form; "0" without
// matches.
std::string PerMatchRate(long long total, int matches, RateForm form);
// 100 x wins / matches cut to a whole percent, followed by "%".
std::string WinRate(const MatchTally& tally, RateForm form);

// Rows 1 to 6 of the summary grid: the labels and six numbers, matches and
// win rate, the per-match rates and the runs. Row 0 is the caller's title.
SummaryGrid TallyGrid(const MatchTally& tally, RateForm form);

}  // namespace ks::stats
