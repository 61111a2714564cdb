// The ticket optimiser against brute force, its distribution against a
// simulation, and `kicksight-cli tickets` against an exhaustive search.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "RunCommand.h"
#include "TestSupport.h"
#include "core/Cp932.h"
#include "model/Tickets.h"

namespace ks {
namespace {

using model::LineProbabilities;
using model::TicketError;
using model::TicketRequest;
using Round = std::vector<LineProbabilities>;
using test::TicketsCli;
namespace fs = std::filesystem;

// A round of `lines` lines with `outcomes` outcomes each, uneven like real
// forecasts (some lines clear, some open), summing to 1.
Round RandomRound(std::mt19937& rng, int lines, int outcomes) {
    // Each weight is u cubed with u strictly inside (0, 1), so no outcome gets probability zero
    // and the sum is always positive; cubing spreads the weights apart, so one outcome often
    // dominates its line while other lines stay close.
    Round r(lines);
    for (LineProbabilities& line : r) {
        double sum = 0;
        for (int o = 0; o < outcomes; ++o) {
            // mt19937 yields 0 to 2^32 - 1, so adding 0.5 before dividing keeps u off both ends:
            // rng() = 0 gives about 1.2e-10, never 0, and the largest draw stays just below 1.
            const double u = (rng() + 0.5) / 4294967296.0;
            line.push_back(u * u * u);
            sum += line.back();
        }
        // Dividing by the line's own sum makes each line add up to 1, apart from rounding.
        for (double& v : line) v /= sum;
    }
    return r;
}

// Covered probability of each line of a plan.
std::vector<double> Covered(const Round& round, const std::vector<std::vector<int>>& covered) {
    // covered needs one list per line of round, holding outcome indices valid for that line; a
    // list of {0, 2} on a line of {0.5, 0.3, 0.2} gives 0.7.
    std::vector<double> q;
    for (size_t i = 0; i < round.size(); ++i) {
        double s = 0;
        for (int o : covered[i]) s += round[i][o];
        q.push_back(s);
    }
    return q;
}

// P(exactly j right), by going through every right/wrong pattern.
std::vector<double> RightsByPatterns(const std::vector<double>& q) {
    // Brute force over all 2^n patterns, where bit i set means line i is right; 1u << n needs n
    // below 32, and 13 lines already mean 8192 patterns.
    const int n = static_cast<int>(q.size());
    std::vector<double> exactly(n + 1, 0.0);
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        double p = 1;
        // Lines are independent, so a pattern's probability is the product of q for right lines
        // and 1 - q for wrong ones.
        for (int i = 0; i < n; ++i) p *= (mask >> i & 1) ? q[i] : 1 - q[i];
        // Patterns are summed by their count of set bits, which is the number of right lines.
        exactly[__builtin_popcount(mask)] += p;
    }
    return exactly;
}

// The best P(all right) over every covering (any non-empty subset of each
// line holding its ticks) of at most maxCombos combinations.
double BestTopOverSubsets(const Round& round, std::int64_t maxCombos,
                          const std::vector<unsigned>& tickMasks = {}) {
    const int n = static_cast<int>(round.size()), m = static_cast<int>(round[0].size());
    double best = 0;
    // The recursion carries the running combination count, which is the product of the chosen
    // subset sizes, and the running product of covered probabilities, which is P(all right) once
    // every line is chosen.
    std::function<void(int, std::int64_t, double)> walk = [&](int i, std::int64_t combos,
                                                              double value) {
        if (i == n) {
            best = std::max(best, value);
            return;
        }
        const unsigned ticks = i < static_cast<int>(tickMasks.size()) ? tickMasks[i] : 0;
        for (unsigned mask = 1; mask < (1u << m); ++mask) {
            // A mask must contain every ticked bit; with no ticks for a line, ticks is 0 and every
            // non-empty subset passes.
            if ((mask & ticks) != ticks) continue;
            const int size = __builtin_popcount(mask);
            // This is continue rather than break because masks are not visited in size order; with
            // combos 4 and maxCombos 9, masks of size 1 and 2 go on but size 3 (12 combinations)
            // is skipped.
            if (combos * size > maxCombos) continue;
            double q = 0;
            for (int o = 0; o < m; ++o)
                if (mask >> o & 1) q += round[i][o];
            walk(i + 1, combos * size, value * q);
        }
    };
    // The walk starts at one combination and probability 1; if maxCombos is 0 no covering reaches
    // the end and 0 is returned.
    walk(0, 1, 1.0);
    return best;
}

// Calls back with (combinations, covered probability per line) for every
// covering of at most maxCombos combinations (any non-empty subset of each
// line holding its ticks).
void ForEachCovering(const Round& round, std::int64_t maxCombos,
                     const std::function<void(std::int64_t, const std::vector<double>&)>& visit,
                     const std::vector<unsigned>& tickMasks = {}) {
    const int n = static_cast<int>(round.size()), m = static_cast<int>(round[0].size());
    // One q vector is shared by the whole walk and overwritten in place, so a visitor that keeps
    // values must copy them.
    std::vector<double> q(n);
    std::function<void(int, std::int64_t)> walk = [&](int i, std::int64_t combos) {
        if (i == n) {
            visit(combos, q);
            return;
        }
        const unsigned ticks = i < static_cast<int>(tickMasks.size()) ? tickMasks[i] : 0;
        for (unsigned mask = 1; mask < (1u << m); ++mask) {
            if ((mask & ticks) != ticks) continue;
            const int size = __builtin_popcount(mask);
            // The same pruning as in BestTopOverSubsets, so both walks list exactly the same
            // coverings.
            if (combos * size > maxCombos) continue;
            q[i] = 0;
            for (int o = 0; o < m; ++o)
                if (mask >> o & 1) q[i] += round[i][o];
            walk(i + 1, combos * size);
        }
    };
    walk(0, 1);
}

// The k highest values over every covering, highest first.
std::vector<double> KBest(const Round& round, std::int64_t maxCombos, size_t k,
                          const std::function<double(const std::vector<double>&)>& value,
                          const std::vector<unsigned>& tickMasks = {}) {
    // With std::greater the heap keeps its smallest value at front(), so each new value only has
    // to beat the weakest of the k kept.
    std::vector<double> best;  // a min-heap of the k best so far
    ForEachCovering(
        round, maxCombos,
        [&](std::int64_t, const std::vector<double>& q) {
            const double v = value(q);
            if (best.size() < k) {
                best.push_back(v);
                std::push_heap(best.begin(), best.end(), std::greater<>());
            } else if (v > best.front()) {
                std::pop_heap(best.begin(), best.end(), std::greater<>());
                best.back() = v;
                std::push_heap(best.begin(), best.end(), std::greater<>());
            }
        },
        tickMasks);
    // Sorting through reverse iterators puts the highest first; if fewer than k coverings exist,
    // fewer than k values come back.
    std::sort(best.rbegin(), best.rend());
    return best;
}

// Covered probability of the k most likely outcomes of a line.
double TopK(const LineProbabilities& line, int k) {
    // The line is copied and sorted in descending order; k must not exceed the line's outcome
    // count.
    std::vector<double> sorted = line;
    std::sort(sorted.rbegin(), sorted.rend());
    double s = 0;
    for (int i = 0; i < k; ++i) s += sorted[i];
    return s;
}

// Calls back with (combinations, covered probability per line) for every
// size vector within maxCombos, each line covering its most likely outcomes.
void ForEachSizeVector(const Round& round, std::int64_t maxCombos,
                       const std::function<void(std::int64_t, const std::vector<double>&)>& visit) {
    const int n = static_cast<int>(round.size()), m = static_cast<int>(round[0].size());
    std::vector<double> q(n);
    std::function<void(int, std::int64_t)> walk = [&](int i, std::int64_t combos) {
        if (i == n) {
            visit(combos, q);
            return;
        }
        // Here break is the right condition because k only grows, so once combos * k passes
        // maxCombos every larger k does too; each line then covers its k most likely outcomes.
        for (int k = 1; k <= m && combos * k <= maxCombos; ++k) {
            q[i] = TopK(round[i], k);
            walk(i + 1, combos * k);
        }
    };
    walk(0, 1);
}

// Lines are independent, so P(all right) is the product of each line's covered probability.
double Product(const std::vector<double>& q) {
    double p = 1;
    for (double v : q) p *= v;
    return p;
}

// P(exactly j right) by the plain recurrence, for the brute-force scores.
std::vector<double> RightsByRecurrence(const std::vector<double>& q) {
    // d[j] is P(exactly j right) over the lines seen so far; each line either stays wrong (j) or
    // adds one right (j + 1). For q = {0.5, 0.2}, d goes {1} -> {0.5, 0.5} -> {0.4, 0.5, 0.1}.
    std::vector<double> d{1.0};
    for (double p : q) {
        std::vector<double> next(d.size() + 1, 0.0);
        for (size_t j = 0; j < d.size(); ++j) {
            next[j] += d[j] * (1 - p);
            next[j + 1] += d[j] * p;
        }
        d = std::move(next);
    }
    return d;
}

double PrizeScore(Pool pool, const std::vector<double>& exactly) {
    double s = 0;
    // exactly must reach index c.right for every prize class, which the recurrence over all lines
    // guarantees.
    for (const model::PrizeClass& c : model::Rules(pool).prizes) s += c.weight * exactly[c.right];
    return s;
}

// ASSERT_* here only returns from this helper, so the calling test goes on after a failure.
void ExpectPlanWithinBudget(const model::PlanFigures& f, const TicketRequest& q) {
    const model::PoolRules& rules = model::Rules(q.pool);
    ASSERT_EQ(static_cast<int>(f.plan.covered.size()), rules.lines);
    for (const std::vector<int>& line : f.plan.covered) {
        ASSERT_FALSE(line.empty());
        // Sorted with no adjacent duplicates means strictly increasing outcome indices on every
        // line.
        EXPECT_TRUE(std::is_sorted(line.begin(), line.end()));
        EXPECT_TRUE(std::adjacent_find(line.begin(), line.end()) == line.end());
    }
    // The cost must equal the product of the line sizes times the pool's price per combination.
    EXPECT_EQ(f.cost, f.plan.Combinations() * rules.price);
    EXPECT_LE(f.cost, q.budget);
}

TEST(Tickets, PoolTableKeepsPrizeWeightsFallingWithTheClass) {
    // The search covers each line's most likely outcomes; that is only
    // exact while a better class weighs more.
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        // The id must map back to the same pool, and there must be one label per outcome.
        const model::PoolRules& r = model::Rules(pool);
        EXPECT_EQ(model::PoolFromId(r.id), pool);
        EXPECT_EQ(static_cast<int>(r.outcomeLabels.size()), r.outcomes);
        // The top class must need every line right; each following class needs one fewer right and
        // weighs strictly less, and even the last class weighs more than 0.
        EXPECT_EQ(r.prizes.front().right, r.lines);
        for (size_t i = 1; i < r.prizes.size(); ++i) {
            EXPECT_EQ(r.prizes[i].right, r.prizes[i - 1].right - 1) << r.id;
            EXPECT_LT(r.prizes[i].weight, r.prizes[i - 1].weight) << r.id;
        }
        EXPECT_GT(r.prizes.back().weight, 0) << r.id;
    }
    // An unknown id gives no pool.
    EXPECT_EQ(model::PoolFromId("toto5"), std::nullopt);
}

TEST(Tickets, TopPlanMatchesBruteForceOverEveryCovering) {
    std::mt19937 rng(20240601);
    struct Case {
        Pool pool;
        std::vector<std::int64_t> budgets;
    } cases[] = {
        {Pool::Mini, {100, 200, 350, 400, 800, 1200, 2700, 5000, 24300, 100000}},
        {Pool::Goal3, {100, 700, 1600, 6400}},
    };
    for (const Case& c : cases) {
        const model::PoolRules& rules = model::Rules(c.pool);
        // Goal3 gets one random round, since its brute force walks 15 subsets on each of 6 lines,
        // against 7 subsets on each of 5 lines for Mini.
        for (int trial = 0; trial < (c.pool == Pool::Mini ? 6 : 1); ++trial) {
            const Round round = RandomRound(rng, rules.lines, rules.outcomes);
            for (std::int64_t budget : c.budgets) {
                const TicketRequest q{c.pool, round, budget, {}};
                const model::TicketResult r = model::MaximiseTop(q);
                ASSERT_TRUE(r.ok()) << r.message;
                // Integer division rounds down, so a budget between two multiples of the price
                // buys the lower number of combinations.
                const std::int64_t maxCombos = budget / rules.price;
                EXPECT_NEAR(r.plans.front().Top(), BestTopOverSubsets(round, maxCombos), 1e-12)
                    << rules.id << " budget " << budget;

                // The runners-up: the next best coverings of any sets, in order.
                const std::vector<double> values = KBest(round, maxCombos, 5, Product);
                // The result must list as many plans as the brute force found, up to five.
                ASSERT_EQ(r.plans.size(), values.size());
                for (size_t j = 0; j < r.plans.size(); ++j) {
                    EXPECT_NEAR(r.plans[j].Top(), values[j], 1e-12)
                        << rules.id << " budget " << budget << " #" << j;
                    ExpectPlanWithinBudget(r.plans[j], q);
                    // The reported Top() must agree with the product recomputed from the plan's
                    // own covered sets.
                    EXPECT_NEAR(r.plans[j].Top(), Product(Covered(round, r.plans[j].plan.covered)),
                                1e-12);
                    // No plan may repeat an earlier one.
                    for (size_t k = 0; k < j; ++k) EXPECT_NE(r.plans[j].plan, r.plans[k].plan);
                }
            }
        }
    }
}

TEST(Tickets, TicksAreAlwaysCoveredAndTheRestIsStillOptimal) {
    std::mt19937 rng(7);
    const Round round = RandomRound(rng, 5, 3);
    // On each line the least likely outcome is ticked on lines 0 and 1,
    // two outcomes on line 2.
    std::vector<std::vector<int>> ticks(5);
    std::vector<unsigned> masks(5, 0);
    for (int i = 0; i < 2; ++i) {
        const int least =
            static_cast<int>(std::min_element(round[i].begin(), round[i].end()) - round[i].begin());
        ticks[i] = {least};
        masks[i] = 1u << least;
    }
    // The tick list is given out of order; mask 0b101 holds outcomes 0 and 2.
    ticks[2] = {2, 0};
    masks[2] = 0b101;
    for (std::int64_t budget : {200, 400, 600, 1200, 2400}) {
        const TicketRequest q{Pool::Mini, round, budget, ticks};
        // Both goals must honour the ticks, and for these budgets the test expects both first
        // plans to reach the brute-force best P(all right) under the same ticks.
        for (const model::TicketResult& r : {model::MaximiseTop(q), model::MaximisePrizeScore(q)}) {
            ASSERT_TRUE(r.ok()) << r.message;
            EXPECT_NEAR(r.plans.front().Top(), BestTopOverSubsets(round, budget / 100, masks),
                        1e-12)
                << budget;
            for (const model::PlanFigures& f : r.plans) {
                ExpectPlanWithinBudget(f, q);
                // Each ticked outcome must appear in the covered set of its line.
                for (int i = 0; i < 5; ++i)
                    for (int o : ticks[i])
                        EXPECT_TRUE(
                            std::count(f.plan.covered[i].begin(), f.plan.covered[i].end(), o));
            }
        }
    }
    // Ticks that alone cost more than the budget: 2 x 2 combinations.
    std::vector<std::vector<int>> dear(5);
    dear[0] = {0, 1};
    dear[3] = {1, 2};
    // The two ticked lines need 2 x 2 = 4 combinations, more than the budget of 300 buys, so the
    // request fails with no plans; a budget of 400 is accepted.
    const model::TicketResult r = model::MaximiseTop({Pool::Mini, round, 300, dear});
    EXPECT_EQ(r.error, TicketError::TicksOverBudget);
    EXPECT_EQ(ToUtf8(r.message), "選んだ目だけで400円かかり、予算300円を超えます。");
    EXPECT_TRUE(r.plans.empty());
    EXPECT_TRUE(model::MaximiseTop({Pool::Mini, round, 400, dear}).ok());
}

// The five plans listed are the five best of all, for both goals: at the
// price of one combination too, where every plan has the same sizes.
TEST(Tickets, TheFivePlansAreTheFiveBestOverEveryCovering) {
    std::mt19937 rng(515);
    // The factory captures the pool, so each case scores coverings with its own prize table.
    auto prize = [](Pool pool) {
        return [pool](const std::vector<double>& q) {
            return PrizeScore(pool, RightsByRecurrence(q));
        };
    };
    struct Case {
        Pool pool;
        std::int64_t budget;
        int rounds;
        std::vector<unsigned> ticks;
    } cases[] = {{Pool::Toto, 100, 3, {}},
                 {Pool::Mini, 100, 10, {}},
                 {Pool::Mini, 400, 10, {}},
                 {Pool::Mini, 1800, 10, {}},
                 {Pool::Mini, 1200, 10, {0b100, 0, 0b011}},
                 {Pool::Goal3, 100, 3, {}},
                 {Pool::Goal3, 800, 3, {}}};
    for (const Case& c : cases) {
        const model::PoolRules& rules = model::Rules(c.pool);
        for (int trial = 0; trial < c.rounds; ++trial) {
            SCOPED_TRACE(testing::Message() << rules.id << " " << c.budget << " #" << trial);
            const Round round = RandomRound(rng, rules.lines, rules.outcomes);
            std::vector<std::vector<int>> ticks(rules.lines);
            // Each mask becomes a list of outcome indices in ascending order, the form the request
            // takes.
            for (size_t i = 0; i < c.ticks.size(); ++i)
                for (int o = 0; o < rules.outcomes; ++o)
                    if (c.ticks[i] >> o & 1) ticks[i].push_back(o);
            const TicketRequest q{c.pool, round, c.budget, ticks};
            const std::int64_t maxCombos = c.budget / rules.price;
            for (int goal = 0; goal < 2; ++goal) {
                const model::TicketResult r =
                    goal == 0 ? model::MaximiseTop(q) : model::MaximisePrizeScore(q);
                ASSERT_TRUE(r.ok()) << r.message;
                const std::vector<double> want =
                    goal == 0 ? KBest(round, maxCombos, 5, Product, c.ticks)
                              : KBest(round, maxCombos, 5, prize(c.pool), c.ticks);
                ASSERT_EQ(r.plans.size(), 5u);
                for (size_t j = 0; j < 5; ++j) {
                    const double got = goal == 0 ? r.plans[j].Top() : r.plans[j].score;
                    // The tolerance scales with the best value, since prize scores need not be
                    // near 1.
                    EXPECT_NEAR(got, want[j], 1e-12 * want[0]) << "goal " << goal << " #" << j;
                    ExpectPlanWithinBudget(r.plans[j], q);
                    for (size_t k = 0; k < j; ++k) EXPECT_NE(r.plans[j].plan, r.plans[k].plan);
                }
            }
        }
    }
}

TEST(Tickets, PrizeScorePlanMatchesBruteForce) {
    std::mt19937 rng(99);
    // Every size vector of a toto round.
    const Round toto = RandomRound(rng, 13, 3);
    for (std::int64_t budget : {100, 800, 4800, 10000, 100000}) {
        std::vector<double> scores;
        // Toto lines have 3 outcomes, so this walks only top-k sets per line; the divisor 100 is
        // the price per combination this test assumes.
        ForEachSizeVector(toto, budget / 100, [&](std::int64_t, const std::vector<double>& q) {
            scores.push_back(PrizeScore(Pool::Toto, RightsByRecurrence(q)));
        });
        std::sort(scores.rbegin(), scores.rend());
        const TicketRequest q{Pool::Toto, toto, budget, {}};
        const model::TicketResult r = model::MaximisePrizeScore(q);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_EQ(r.plans.size(), 5u);
        EXPECT_NEAR(r.plans[0].score, scores[0], 1e-9 * scores[0]) << budget;
        // The runners-up cover other sets too: never below the next size
        // vectors' own best, and in order.
        for (size_t j = 0; j < r.plans.size(); ++j) {
            // A size vector is itself a valid covering, so the j-th best plan may not score below
            // the j-th best size vector, except for a relative slack of 1e-9 for rounding.
            if (j < scores.size()) EXPECT_GE(r.plans[j].score, scores[j] * (1 - 1e-9)) << budget;
            if (j > 0) EXPECT_LE(r.plans[j].score, r.plans[j - 1].score) << budget;
            ExpectPlanWithinBudget(r.plans[j], q);
        }
        // The prize plan never reaches all 13 right more often than the top plan.
        EXPECT_LE(r.plans.front().Top(), model::MaximiseTop(q).plans.front().Top() + 1e-15);
    }

    // Every covering of a GOAL3 round (any subset of each line): the most
    // likely outcomes are the best way to fill a size.
    const Round goal3 = RandomRound(rng, 6, 4);
    // 16 combinations with 15 subsets per line over 6 lines of 4 outcomes, with no restriction to
    // the most likely outcomes.
    const std::int64_t maxCombos = 16;
    double best = 0;
    std::function<void(int, std::int64_t, std::vector<double>&)> walk =
        [&](int i, std::int64_t combos, std::vector<double>& q) {
            // 6 is the number of lines of the goal3 round built above.
            if (i == 6) {
                best = std::max(best, PrizeScore(Pool::Goal3, RightsByRecurrence(q)));
                return;
            }
            for (unsigned mask = 1; mask < 16; ++mask) {
                const int size = __builtin_popcount(mask);
                if (combos * size > maxCombos) continue;
                q[i] = 0;
                for (int o = 0; o < 4; ++o)
                    if (mask >> o & 1) q[i] += goal3[i][o];
                walk(i + 1, combos * size, q);
            }
        };
    std::vector<double> q(6);
    walk(0, 1, q);
    // The budget is set to exactly the cost of 16 combinations at 100 each.
    const model::TicketResult r =
        model::MaximisePrizeScore({Pool::Goal3, goal3, maxCombos * 100, {}});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.plans.front().score, best, 1e-12);
}

TEST(Tickets, DistributionMatchesASeededSimulation) {
    std::mt19937 rng(4242);
    const Round round = RandomRound(rng, 13, 3);
    const model::TicketResult r = model::MaximiseTop({Pool::Toto, round, 10000, {}});
    ASSERT_TRUE(r.ok());
    const model::Plan& plan = r.plans.front().plan;
    const model::RightDistribution d = model::Distribution(round, plan);
    // One entry for each count of rights, from 0 to 13.
    ASSERT_EQ(d.exactly.size(), 14u);

    std::vector<std::vector<bool>> covered(13, std::vector<bool>(3, false));
    for (int i = 0; i < 13; ++i)
        for (int o : plan.covered[i]) covered[i][o] = true;
    const int runs = 200000;
    std::vector<int> hits(14, 0);
    double rightSum = 0;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int run = 0; run < runs; ++run) {
        int right = 0;
        for (int i = 0; i < 13; ++i) {
            const double x = u(rng);
            // Inverse-CDF sampling: a uniform x below p0 picks outcome 0, below p0 + p1 picks
            // outcome 1, and anything else picks outcome 2.
            const int outcome = x < round[i][0] ? 0 : x < round[i][0] + round[i][1] ? 1 : 2;
            right += covered[i][outcome];
        }
        ++hits[right];
        rightSum += right;
    }
    for (int j = 0; j <= 13; ++j) {
        const double p = d.exactly[j];
        // This is the binomial standard error of an observed frequency; the 1e-5 floor keeps
        // counts of almost-impossible results from having to be exactly zero.
        const double sigma = std::sqrt(p * (1 - p) / runs);
        EXPECT_NEAR(static_cast<double>(hits[j]) / runs, p, 5 * sigma + 1e-5) << j << " right";
    }
    EXPECT_NEAR(rightSum / runs, d.expected, 0.01);

    // And exactly, through every right/wrong pattern.
    const std::vector<double> exact = RightsByPatterns(Covered(round, plan.covered));
    double mean = 0;
    for (int j = 0; j <= 13; ++j) {
        EXPECT_NEAR(d.exactly[j], exact[j], 1e-12) << j;
        mean += j * exact[j];
    }
    EXPECT_NEAR(d.expected, mean, 1e-12);
}

TEST(Tickets, BadRequestsAreRefusedNamingTheLine) {
    // Every line sums to 1, so each case below breaks one thing and the rest of the request stays
    // valid.
    const Round fine(13, LineProbabilities{0.5, 0.3, 0.2});
    auto with = [&](int line, LineProbabilities p) {
        Round r = fine;
        r[line] = std::move(p);
        return r;
    };
    struct Case {
        TicketRequest request;
        TicketError error;
        int line;
        const char* message;
    } cases[] = {
        {{Pool::Toto, fine, 99, {}}, TicketError::BudgetTooSmall, -1, "予算が100円未満です。"},
        {{Pool::Toto, fine, 0, {}}, TicketError::BudgetTooSmall, -1, "予算が100円未満です。"},
        {{Pool::Toto, Round(12, fine[0]), 1000, {}},
         TicketError::LineCount,
         -1,
         "確率は13行必要です（12行あります）。"},
        {{Pool::Mini, fine, 1000, {}},
         TicketError::LineCount,
         -1,
         "確率は5行必要です（13行あります）。"},
        {{Pool::Toto, with(2, {}), 1000, {}},
         TicketError::MissingProbabilities,
         2,
         "3行目の確率がありません。"},
        {{Pool::Toto, with(4, {0.5, 0.5}), 1000, {}},
         TicketError::OutcomeCount,
         4,
         "5行目の確率は3つ必要です（2つあります）。"},
        {{Pool::Goal3, Round(6, fine[0]), 1000, {}},
         TicketError::OutcomeCount,
         0,
         "1行目の確率は4つ必要です（3つあります）。"},
        {{Pool::Toto, with(12, {0.7, 0.4, -0.1}), 1000, {}},
         TicketError::BadProbability,
         12,
         "13行目に負の確率があります。"},
        {{Pool::Toto, with(0, {NAN, 0.5, 0.5}), 1000, {}},
         TicketError::BadProbability,
         0,
         "1行目の確率に数でない値があります。"},
        {{Pool::Toto, with(6, {0.5, 0.3, 0.1}), 1000, {}},
         TicketError::NotSummingToOne,
         6,
         "7行目の確率の合計が1になりません（0.900000）。"},
        {{Pool::Toto, fine, 1000, {{}, {3}}},
         TicketError::BadTick,
         1,
         "2行目の選んだ目が正しくありません。"},
    };
    // Both goals must validate the same way and return no plans.
    for (const Case& c : cases) {
        for (const model::TicketResult& r :
             {model::MaximiseTop(c.request), model::MaximisePrizeScore(c.request)}) {
            EXPECT_EQ(r.error, c.error) << c.message;
            EXPECT_EQ(r.line, c.line) << c.message;
            EXPECT_EQ(ToUtf8(r.message), c.message);
            EXPECT_TRUE(r.plans.empty());
        }
    }
    // Within the tolerance the line is taken, divided by its sum.
    const model::TicketResult r =
        model::MaximiseTop({Pool::Toto, with(0, {0.505, 0.3, 0.2}), 100, {}});
    ASSERT_TRUE(r.ok()) << r.message;
    // 0.505 + 0.3 + 0.2 = 1.005 is close enough to be accepted and is divided by 1.005, unlike the
    // 0.9 case; one combination covers each line's most likely outcome, 0.5 on the other 12 lines.
    EXPECT_NEAR(r.plans.front().Top(), 0.505 / 1.005 * std::pow(0.5, 12), 1e-15);
}

TEST(Tickets, WholeBudgetCoversEverything) {
    std::mt19937 rng(3);
    const Round round = RandomRound(rng, 6, 4);
    // 4^6 = 4096 combinations at 100 each is 409,600, well under the budget, so every outcome is
    // covered, P(all right) is 1 and all 6 lines are always right.
    const model::TicketResult r = model::MaximiseTop({Pool::Goal3, round, 1'000'000'000, {}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.plans.front().cost, 4096 * 100);
    EXPECT_NEAR(r.plans.front().Top(), 1.0, 1e-12);
    EXPECT_NEAR(r.plans.front().rights.expected, 6.0, 1e-12);
}

std::string RoundText(const Round& round) {
    std::string text;
    char buf[64];
    for (const LineProbabilities& line : round) {
        for (size_t o = 0; o < line.size(); ++o) {
            // %.17g prints enough digits for a double to read back as the same value, so the CLI
            // sees exactly the round the brute force scores.
            std::snprintf(buf, sizeof buf, "%s%.17g", o ? " " : "", line[o]);
            text += buf;
        }
        text += "\n";
    }
    return text;
}

struct Printed {
    std::vector<std::vector<std::string>> lines;  // the covered labels
    std::int64_t cost = -1;
    std::map<std::string, double> odds;  // "p13" -> value
};

// Each output row is either "line N: labels..." or the closing row of "cost=..." followed by
// key=value odds.
Printed ParsePrinted(const std::string& out) {
    Printed p;
    std::istringstream in(out);
    std::string row;
    while (std::getline(in, row)) {
        std::istringstream f(row);
        std::string word;
        f >> word;
        if (word == "line") {
            std::string number;
            f >> number;
            // Line numbers must run from 1 with no gaps, each followed by a colon.
            EXPECT_EQ(number, std::to_string(p.lines.size() + 1) + ":");
            p.lines.emplace_back();
            while (f >> word) p.lines.back().push_back(word);
        } else {
            // rfind with position 0 only matches at the start, so this checks that the word begins
            // with "cost=".
            EXPECT_EQ(word.rfind("cost=", 0), 0u) << row;
            p.cost = std::stoll(word.substr(5));
            while (f >> word) {
                const size_t eq = word.find('=');
                // The eight characters fit a value below 1 printed with six decimals, such as
                // 0.060000.
                EXPECT_EQ(word.substr(eq + 1).size(), 8u) << word;  // six decimals
                p.odds[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
            }
        }
    }
    return p;
}

TEST(TicketsCli, PrintedPlanIsTheExactOptimumForEachBudget) {
    std::mt19937 rng(1313);
    const Round round = RandomRound(rng, 13, 3);
    const std::vector<std::int64_t> budgets = {100, 300, 1000, 4800, 10000, 38800, 100000};
    // Every size vector of the round, once, for all budgets.
    std::vector<double> best(budgets.size(), 0.0);
    // One walk at the largest budget serves every budget: each size vector counts toward every
    // budget that can pay its combinations at 100 each.
    ForEachSizeVector(round, budgets.back() / 100,
                      [&](std::int64_t combos, const std::vector<double>& q) {
                          const double top = Product(q);
                          for (size_t b = 0; b < budgets.size(); ++b)
                              if (combos * 100 <= budgets[b]) best[b] = std::max(best[b], top);
                      });
    TicketsCli cli;
    // The position of a label in this array is the outcome index the CLI prints it for.
    const std::string labels[] = {"1", "0", "2"};
    for (size_t b = 0; b < budgets.size(); ++b) {
        std::string out;
        ASSERT_EQ(cli.Run("--budget " + std::to_string(budgets[b]), RoundText(round), out), 0)
            << cli.err;
        const Printed p = ParsePrinted(out);
        ASSERT_EQ(p.lines.size(), 13u) << out;
        std::vector<std::vector<int>> covered(13);
        std::int64_t combos = 1;
        for (int i = 0; i < 13; ++i) {
            for (const std::string& l : p.lines[i])
                covered[i].push_back(static_cast<int>(std::find(labels, labels + 3, l) - labels));
            ASSERT_FALSE(covered[i].empty());
            // Printing in ascending index order means labels 1, 0, 2 in that order.
            ASSERT_TRUE(std::is_sorted(covered[i].begin(), covered[i].end())) << out;
            ASSERT_LT(covered[i].back(), 3) << out;
            combos *= static_cast<std::int64_t>(covered[i].size());
        }
        EXPECT_EQ(p.cost, combos * 100);
        EXPECT_LE(p.cost, budgets[b]);
        const std::vector<double> exact = RightsByPatterns(Covered(round, covered));
        ASSERT_EQ(p.odds.size(), 3u) << out;
        // 5.1e-7 is just over half of the 1e-6 step of six printed decimals, so it only allows for
        // rounding.
        EXPECT_NEAR(p.odds.at("p13"), best[b], 5.1e-7) << budgets[b];
        // The printed plan's own exact P(all right) must equal the best over all size vectors, so
        // the CLI's choice is optimal and not just close.
        EXPECT_NEAR(exact[13], best[b], 1e-12) << budgets[b];
        EXPECT_NEAR(p.odds.at("p12"), exact[12], 5.1e-7) << budgets[b];
        EXPECT_NEAR(p.odds.at("p11"), exact[11], 5.1e-7) << budgets[b];
    }
}

TEST(TicketsCli, MiniAndGoal3PrintTheirOwnOutcomesAndClasses) {
    TicketsCli cli;
    std::string out;
    // The input has a blank line and padded spaces; the expected output shows the blank line
    // skipped and five lines read.
    ASSERT_EQ(cli.Run("--pool mini --budget 100",
                      "0.5 0.3 0.2\n0.2 0.3 0.5\n\n0.1 0.6 0.3\n0.4 0.4 0.2\n  1 0 0  \n", out),
              0)
        << cli.err;
    EXPECT_EQ(out,
              "line 1: 1\nline 2: 2\nline 3: 0\nline 4: 1\nline 5: 1\n"
              "cost=100 p5=0.060000\n");
    ASSERT_EQ(cli.Run("--pool goal3 --budget 400",
                      "0.1 0.2 0.3 0.4\n0.45 0.3 0.15 0.1\n0.25 0.35 0.3 0.1\n"
                      "0.5 0.3 0.1 0.1\n0.05 0.05 0.1 0.8\n0.6 0.2 0.1 0.1\n",
                      out),
              0)
        << cli.err;
    // Four combinations: a second outcome on the two lines where it adds
    // most (x1.86 on line 3, x1.75 on line 1) beats all four on line 3 (x2.86).
    EXPECT_EQ(out,
              "line 1: 2 3+\nline 2: 0\nline 3: 1 2\nline 4: 0\nline 5: 3+\nline 6: 0\n"
              "cost=400 p6=0.049140 p5=0.201765\n");
}

TEST(TicketsCli, BadArgumentsAndInputAreRefusedOnStandardError) {
    std::string toto;
    for (int i = 0; i < 13; ++i) toto += "0.5 0.3 0.2\n";  // 12 characters a line
    struct Case {
        std::string args, input;
        const char* message;
    } cases[] = {
        {"", toto, "tickets: --budget YEN is needed"},
        {"--budget", toto, "tickets: --budget needs a value"},
        {"--budget 1e3", toto, "tickets: --budget takes a whole number of yen, not '1e3'"},
        {"--budget -500", toto, "tickets: --budget takes a whole number of yen, not '-500'"},
        {"--budget 1000 --pool big", toto, "tickets: --pool takes toto, mini or goal3, not 'big'"},
        {"--budget 1000 --lines 13", toto, "tickets: unknown option --lines"},
        {"--budget 50", toto, "tickets: 予算が100円未満です。"},
        {"--budget 1000 --pool mini", toto, "tickets: 確率は5行必要です（13行あります）。"},
        {"--budget 1000", "", "tickets: 確率は13行必要です（0行あります）。"},
        {"--budget 1000", "0.5 0.3 x\n" + toto, "tickets: input line 1: 'x' is not a number"},
        {"--budget 1000", "0.5 0.3 0.2 0.0\n" + toto.substr(12),
         "tickets: 1行目の確率は3つ必要です（4つあります）。"},
        {"--budget 1000", toto.substr(0, 48) + "0.6 0.6 -0.2\n" + toto.substr(60),
         "tickets: 5行目に負の確率があります。"},
        {"--budget 1000", toto.substr(0, 12) + "0.5 0.3 0.1\n" + toto.substr(24),
         "tickets: 2行目の確率の合計が1になりません（0.900000）。"},
    };
    TicketsCli cli;
    for (const Case& c : cases) {
        std::string out;
        // Every refusal exits with status 2 and writes nothing to standard output.
        EXPECT_EQ(cli.Run(c.args, c.input, out), 2) << c.args;
        EXPECT_EQ(out, "") << c.args;
        // The message only has to appear within standard error, not make up all of it.
        EXPECT_NE(cli.err.find(c.message), std::string::npos) << c.args << ": " << cli.err;
    }
}

}  // namespace
}  // namespace ks
