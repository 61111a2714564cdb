#pragma once
// Every engine's walk-forward backtest over the user's own matches: the
// classic engine (picks only), the base rates, always "1", Elo,
// Dixon-Coles and their blend.
#include <vector>

#include "core/Host.h"
#include "forecast/EngineFit.h"
#include "matches/PlayedMatches.h"
#include "model/Backtest.h"
#include "store/DataRoot.h"

namespace ks::forecast {

enum class BacktestChoice { Classic, BaseRates, AlwaysHome, Elo, DixonColes, Best };

// The played matches of the data tree, the club names read from its name
// table.
PlayedData LoadPlayedData(Host& host, const DataRoot& root);

// The best engine's report from the Dixon-Coles and Elo reports of the same
// run (what its own run would give, without fitting both models again).
model::BacktestReport BestFromParts(const PlayedData& data, const model::BacktestReport& dixonColes,
                                    const model::BacktestReport& elo);

model::BacktestReport RunEngineBacktest(const DataRoot& root, const PlayedData& data,
                                        BacktestChoice engine,
                                        const model::BacktestOptions& options);

}  // namespace ks::forecast
