#pragma once
// What the probabilistic engines learn from: the clubs' played matches of
// the data tree (the stadium table placing each at home or away, the name
// table joining a club's former names), the same as the models take them,
// and one engine fitted on every match played before a day.
#include <memory>
#include <vector>

#include "core/ClubTables.h"
#include "core/Host.h"
#include "matches/PlayedMatches.h"
#include "model/Model.h"
#include "store/DataRoot.h"

namespace ks::forecast {

struct PlayedData {
    std::vector<stats::PlayedMatch> played;  // oldest first
    std::vector<model::Result> results;      // the same, in the same order
};
// The stadium table's messages, if any, go to `host`.
PlayedData LoadPlayedData(Host& host, const DataRoot& root, const ClubNameTable& names);

// The results of the matches played before `today`, oldest first.
std::vector<model::Result> ResultsBefore(const PlayedData& data, Date today);

// The engine `kind` fitted on every match played before `today`; null when
// there is none.
std::unique_ptr<model::Model> FitEngine(Host& host, const DataRoot& root,
                                        const ClubNameTable& names, Date today,
                                        model::EngineKind kind);

}  // namespace ks::forecast
