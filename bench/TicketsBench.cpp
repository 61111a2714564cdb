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

// The plans of one objective at each budget; the counters read the first
// plan.
template <typename Maximise>
void RunPlans(benchmark::State& state, Maximise maximise, bool withScore) {
    const auto q = Round(state.range(0));
    ks::model::TicketResult r;
    for (auto _ : state) {
        r = maximise(q, 5);
        benchmark::DoNotOptimize(r.plans.data());
    }
    if (withScore) state.counters["score"] = r.plans.front().score;
    state.counters["p13"] = r.plans.front().Top();
}

// 100 to 100,000 yen, timed in milliseconds.
void Budgets(benchmark::internal::Benchmark* b) {
    b->ArgName("yen")->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void BM_TicketsTop(benchmark::State& state) { RunPlans(state, ks::model::MaximiseTop, false); }
BENCHMARK(BM_TicketsTop)->Apply(Budgets);

void BM_TicketsPrizeScore(benchmark::State& state) {
    RunPlans(state, ks::model::MaximisePrizeScore, true);
}
BENCHMARK(BM_TicketsPrizeScore)->Apply(Budgets);

}  // namespace
