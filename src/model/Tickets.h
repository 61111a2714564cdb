#pragma once
// Tickets within a budget: which outcomes to cover on each line of a pool
// (toto, mini toto, GOAL3) given each line's outcome probabilities.
//
// A plan covers a set of outcomes on every line; it costs the pool's price
// times the product of the set sizes (one combination per way of picking
// one covered outcome on each line). A line is right when its result is
// among its covered outcomes; lines are taken as independent, so the
// number of right lines is Poisson-binomial with each line's covered
// probability.
//
// Every score here grows with each line's covered probability. The best
// plan fills each line's set with its most likely outcomes (ties: the
// earlier outcome in the pool's order); the plans after it are the true
// next best over every covering within the budget, so they may differ
// from it in which outcomes a line covers as well as in how many.
// Outcomes the player ticked are always covered.
//
// Each line's probabilities are divided by their sum (which must be 1
// within kSumTolerance) before use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Pool.h"

namespace ks::model {

// One prize class: `right` lines right (of all the pool's lines) wins it.
// `weight` is its share in the prize score (see MaximisePrizeScore).
struct PrizeClass {
    std::string name;  // CP932: "1等", "当選" ...
    int right = 0;
    double weight = 0;
};

// The rules of one pool; every figure of a pool lives in this one table.
struct PoolRules {
    Pool pool;
    std::string id;                          // "toto", "mini", "goal3"
    int lines = 0;                           // lines of one sheet
    int outcomes = 0;                        // outcomes of a line
    std::vector<std::string> outcomeLabels;  // in the pool's order ("1" "0" "2"; "0" "1" "2" "3+")
    std::int64_t price = 0;                  // yen per combination
    std::vector<PrizeClass> prizes;          // best first; weights strictly decreasing
};

const PoolRules& Rules(Pool pool);
std::optional<Pool> PoolFromId(std::string_view id);

inline constexpr double kSumTolerance = 0.01;

// The outcome probabilities of one line, in the pool's outcome order.
using LineProbabilities = std::vector<double>;

struct TicketRequest {
    Pool pool = Pool::Toto;
    std::vector<LineProbabilities> probabilities;  // one per line of the pool
    std::int64_t budget = 0;                       // yen
    // Per line, the outcomes (indices in the pool's order) the player has
    // ticked; missing or empty lines have none.
    std::vector<std::vector<int>> ticks;
};

// Per line the covered outcomes, ascending in the pool's order.
struct Plan {
    std::vector<std::vector<int>> covered;
    std::int64_t Combinations() const;
    bool operator==(const Plan&) const = default;
};

// The number of right lines: exactly[j] = P(exactly j lines right),
// j = 0..lines, and its mean.
struct RightDistribution {
    std::vector<double> exactly;
    double expected = 0;
};

// The distribution of right lines of a plan (lines independent; each
// line's probabilities divided by their sum). `probabilities` and the plan
// have one entry per line.
RightDistribution Distribution(const std::vector<LineProbabilities>& probabilities,
                               const Plan& plan);

struct PlanFigures {
    Plan plan;
    std::int64_t cost = 0;  // yen
    RightDistribution rights;
    double score = 0;  // the prize score (see MaximisePrizeScore)
    // P(the plan's best combination wins prize class i), in the order of
    // Rules(pool).prizes: P(exactly prizes[i].right lines right).
    std::vector<double> prizeOdds;
    double Top() const { return rights.exactly.empty() ? 0 : rights.exactly.back(); }
};

// The figures of any plan: its cost, distribution of right lines, prize
// odds and score (a line with nothing covered costs and wins nothing).
PlanFigures FiguresOf(Pool pool, const std::vector<LineProbabilities>& probabilities, Plan plan);

enum class TicketError {
    None,
    BudgetTooSmall,        // below the price of one combination
    LineCount,             // not one probability line per line of the pool
    MissingProbabilities,  // a line without probabilities
    OutcomeCount,          // a line with too few or too many probabilities
    BadProbability,        // negative or not a finite number
    NotSummingToOne,       // off 1 by more than kSumTolerance
    BadTick,               // a tick that names no outcome of the line
    TicksOverBudget,       // the ticked outcomes alone cost more than the budget
};

// "予算が100円未満です。": a budget below the price of one combination.
std::string BudgetTooSmallMessage(Pool pool);

struct TicketResult {
    TicketError error = TicketError::None;
    std::string message;             // CP932, for the player; empty when ok
    int line = -1;                   // the line (0-based) the error is about, if any
    std::vector<PlanFigures> plans;  // best first, distinct
    bool ok() const { return error == TicketError::None; }
};

// The `count` plans with the highest P(all lines right) within the budget
// (fewer only when fewer coverings fit), best first, distinct. Ties go to
// the cheaper plan, then line by line from the first line to the smaller
// set, then to the set of the more likely outcomes.
TicketResult MaximiseTop(const TicketRequest& request, int count = 5);

// The plans with the highest prize score within the budget, best first:
// score = sum over the prize classes of weight * P(exactly `right` lines
// right), i.e. the expected weight of the best prize class the plan's
// tickets reach. The weights (Rules(pool).prizes) are rough ratios of the
// typical prize per winning ticket of each class: toto 1等 : 2等 : 3等 =
// 1000 : 20 : 1, GOAL3 1等 : 2等 = 50 : 1, mini toto's one class 1 (there
// this is P(all right)). As many plans and ties as in MaximiseTop.
TicketResult MaximisePrizeScore(const TicketRequest& request, int count = 5);

}  // namespace ks::model
