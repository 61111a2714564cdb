#pragma once
// A generated league for the match models' tests and benchmarks: clubs
// of known strength playing double round robins, goals drawn from Poisson
// means, the bottom two replaced each season by weaker new clubs.
#include <string>
#include <vector>

#include "model/Model.h"

namespace ks::demo {

struct LeagueDemoOptions {
    int firstSeason = 2019;
    int seasons = 7;
    int clubs = 18;  // even
    unsigned seed = 1;
    double homeAdvantage = 0.25;  // on the log goal mean
    double spread = 0.25;         // of attack and defence strengths
    std::string league = "L1";
};

// The results in date order. Club i of the first season is "C<i>" with a
// strength falling with i (C0 the strongest); new clubs are "N<season>a",
// "N<season>b". Each round is played on a Saturday (first half of its
// matches) and the Sunday after, a week apart from late February.
std::vector<model::Result> MakeLeagueResults(const LeagueDemoOptions& options = {});

}  // namespace ks::demo
