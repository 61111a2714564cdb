#pragma once
// The record of a set of matches as the rankings count it: results and
// goals, in plain ints so a long career never wraps round.
#include <string>
#include <string_view>

#include "core/Convert.h"
#include "core/Cp932.h"

namespace ks::stats {

struct RecordTally {
    int wins = 0, draws = 0, losses = 0;
    long long scored = 0, conceded = 0;

    int Matches() const { return wins + draws + losses; }
    // "○" a win, "△" a draw, any other mark a loss; the goals must be
    // integers (ConversionError otherwise).
    void Add(std::string_view mark, std::string_view gf, std::string_view ga) {
        static const std::string win = Sj("○"), draw = Sj("△");
        scored += StrToInt(gf);
        conceded += StrToInt(ga);
        if (mark == win)
            ++wins;
        else if (mark == draw)
            ++draws;
        else
            ++losses;
    }
    // 100 x wins / matches, truncated; 0 without matches.
    int Percent() const { return Matches() > 0 ? static_cast<int>(100LL * wins / Matches()) : 0; }
    long long Points() const { return 3LL * wins + draws; }
    long long Difference() const { return scored - conceded; }
    // Goals per match in thousandths, truncated; 0 without matches.
    long long PerMatch(long long goals) const { return Matches() > 0 ? 1000LL * goals / Matches() : 0; }
};

}  // namespace ks::stats
