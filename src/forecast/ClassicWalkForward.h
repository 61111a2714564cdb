#pragma once
// The classic engine run on past matches, as if each had been forecast on
// its morning: each club's status from its matches before that day (the
// newest matches of its own file), its organisation from the standings
// files of the seasons before that year (a season's own file, saved at its
// end, would tell what was still to come), the ratings of Rank.txt, the
// seasonal table and the month of the match; no temperature and no user
// picks.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Host.h"
#include "matches/PlayedMatches.h"
#include "store/DataRoot.h"

namespace ks::forecast {

class ClassicWalkForward {
  public:
    // `matches` oldest first (ReadPlayedMatches); kept by reference.
    ClassicWalkForward(const DataRoot& root, std::span<const stats::PlayedMatch> matches);
    ~ClassicWalkForward();
    // The pick for match `index`: 0 "1", 1 "0", 2 "2".
    int Pick(size_t index);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace ks::forecast
