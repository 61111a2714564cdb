/*
 * Runs each engine's walk-forward backtest over the played matches and rebuilds the blended
 * engine's report from two finished reports. LoadPlayedData fills a club name table and hands it
 * to the EngineFit overload, so the played matches and their results come in the same order.
 * RunEngineBacktest hands every engine but the classic one to the model backtest; the classic
 * engine only gives picks and finds each result's played match through a date-and-clubs lookup.
 */
#include "forecast/EngineBacktest.h"

#include <map>
#include <tuple>

#include "forecast/ClassicWalkForward.h"
#include "model/Blend.h"
#include "store/Registry.h"

namespace ks::forecast {

PlayedData LoadPlayedData(Host& host, const DataRoot& root) {
    ClubNameTable names;
    LoadClubNames(root, names);
    return LoadPlayedData(host, root, names);
}

model::BacktestReport BestFromParts(const PlayedData& data, const model::BacktestReport& dixonColes,
                                    const model::BacktestReport& elo) {
    // The blend starts from the Dixon-Coles report; a match keeps the Dixon-Coles forecast and
    // pick when either forecast is missing or the two reports' entries at that position are
    // different matches, and the loop stops at the shorter report.
    std::vector<model::ScoredMatch> matches = dixonColes.matches;
    for (size_t i = 0; i < matches.size() && i < elo.matches.size(); ++i) {
        model::ScoredMatch& m = matches[i];
        if (!m.forecast || !elo.matches[i].forecast || elo.matches[i].index != m.index) continue;
        m.forecast = model::Blend(*m.forecast, *elo.matches[i].forecast, model::kBestDcWeight);
        m.pick = model::PickOf(*m.forecast);
    }
    return model::Summarize(data.results, std::move(matches));
}

model::BacktestReport RunEngineBacktest(const DataRoot& root, const PlayedData& data,
                                        BacktestChoice engine,
                                        const model::BacktestOptions& options) {
    switch (engine) {
        case BacktestChoice::Classic: {
            ClassicWalkForward classic(root, data.played);
            // Keyed by date and both clubs; emplace keeps the first index when two played matches
            // share a key, so such a repeat is picked as its first.
            std::map<std::tuple<int, int, int, std::string, std::string>, size_t> index;
            for (size_t i = 0; i < data.played.size(); ++i) {
                const stats::PlayedMatch& m = data.played[i];
                index.emplace(
                    std::make_tuple(m.date.year, m.date.month, m.date.day, m.home, m.away), i);
            }
            // The history span is unused: the classic engine rebuilds each club's past from its
            // own match list. index.at throws std::out_of_range for a result with no played match
            // of that key.
            return model::RunPickBacktest(
                data.results,
                [&](const model::Result& m, std::span<const model::Result>) {
                    return classic.Pick(
                        index.at({m.date.year, m.date.month, m.date.day, m.home, m.away}));
                },
                options);
        }
        case BacktestChoice::BaseRates:
            return model::RunBacktest(data.results, model::BacktestEngine::BaseRates, options);
        case BacktestChoice::AlwaysHome:
            return model::RunBacktest(data.results, model::BacktestEngine::AlwaysHome, options);
        case BacktestChoice::Elo:
            return model::RunBacktest(data.results, model::BacktestEngine::Elo, options);
        case BacktestChoice::DixonColes:
            return model::RunBacktest(data.results, model::BacktestEngine::DixonColes, options);
        // Best leaves the switch and reaches the run below, as does any value outside the listed
        // choices.
        case BacktestChoice::Best:
            break;
    }
    return model::RunBacktest(data.results, model::BacktestEngine::Best, options);
}

}  // namespace ks::forecast
