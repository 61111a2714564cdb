// Six-season walk-forward backtests on a generated league the size of J1
// 2019-2025 (18 clubs, 306 matches a season, 2019 the warm-up): a refit on
// every match day, every scored match forecast. Real J1 figures come from
// tools/model_tune.cpp.
#include <benchmark/benchmark.h>

#include "demo/LeagueDemo.h"
#include "model/Backtest.h"

namespace {

using ks::model::EngineKind;

void BM_SixSeasonBacktest(benchmark::State& state) {
    const auto engine = static_cast<EngineKind>(state.range(0));
    const auto results = ks::demo::MakeLeagueResults({.firstSeason = 2019, .seasons = 7});
    ks::model::BacktestOptions o;
    o.firstSeason = 2020;
    o.lastSeason = 2025;
    int n = 0;
    for (auto _ : state) {
        const auto r = ks::model::RunBacktest(results, engine, o);
        n = r.overall.n;
        benchmark::DoNotOptimize(r.overall.accuracy);
    }
    state.counters["matches"] = n;
}
BENCHMARK(BM_SixSeasonBacktest)
    ->ArgName("engine")
    ->Arg(static_cast<int>(EngineKind::Elo))
    ->Arg(static_cast<int>(EngineKind::DixonColes))
    ->Arg(static_cast<int>(EngineKind::Best))
    ->Unit(benchmark::kMillisecond);

}  // namespace
