// The ticket plans of a 13-line toto round at budgets of 100 to 100,000
// yen (1 to 1,000 combinations): the top plan and the prize-score plan,
// each with its four runners-up. Both must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <random>

#include "model/Tickets.h"

namespace {

using ks::Pool;

// A fixed round with clear and open lines, as forecasts have.
ks::model::TicketRequest Round(std::int64_t budget) {
    std::mt19937 rng(13);
    ks::model::TicketRequest q;
    q.pool = Pool::Toto;
    q.budget = budget;
    for (int i = 0; i < 13; ++i) {
        ks::model::LineProbabilities line;
        double sum = 0;
        for (int o = 0; o < 3; ++o) {
            const double u = (rng() + 0.5) / 4294967296.0;
            line.push_back(u * u * u);
            sum += line.back();
        }
        for (double& v : line) v /= sum;
        q.probabilities.push_back(line);
    }
    return q;
}

void BM_TicketsTop(benchmark::State& state) {
    const auto q = Round(state.range(0));
    ks::model::TicketResult r;
    for (auto _ : state) {
        r = ks::model::MaximiseTop(q);
        benchmark::DoNotOptimize(r.plans.data());
    }
    state.counters["p13"] = r.plans.front().Top();
}
BENCHMARK(BM_TicketsTop)
    ->ArgName("yen")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_TicketsPrizeScore(benchmark::State& state) {
    const auto q = Round(state.range(0));
    ks::model::TicketResult r;
    for (auto _ : state) {
        r = ks::model::MaximisePrizeScore(q);
        benchmark::DoNotOptimize(r.plans.data());
    }
    state.counters["score"] = r.plans.front().score;
    state.counters["p13"] = r.plans.front().Top();
}
BENCHMARK(BM_TicketsPrizeScore)
    ->ArgName("yen")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
