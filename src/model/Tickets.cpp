// Tickets within a budget (see Tickets.h).
//
// MaximiseTop: P(all right) is the product of the lines' covered
// probabilities, so a dynamic programme over the lines with the product of
// the sizes so far as its state (a 3-smooth number no larger than the
// combinations the budget buys: a few dozen states) keeps the best
// `count` partial plans of each state; a complete plan among the best
// `count` has a prefix among the best `count` of its state, as swapping in
// a better prefix keeps the cost and raises the value.
//
// MaximisePrizeScore: the score is not a product, so the size vectors are
// searched depth first, carrying P(exactly w lines wrong so far) for the
// few w a prize class allows; a branch is cut when even the largest sizes
// the remaining budget allows on each remaining line (each on its own)
// cannot beat the `count`-th best plan found so far.
#include "model/Tickets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

#include "core/Cp932.h"

namespace ks::model {

namespace {

std::vector<PoolRules> MakeRules() {
    std::vector<PoolRules> r;
    r.push_back({Pool::Toto,
                 "toto",
                 13,
                 3,
                 {"1", "0", "2"},
                 100,
                 {{Sj("1等"), 13, 1000}, {Sj("2等"), 12, 20}, {Sj("3等"), 11, 1}}});
    r.push_back({Pool::Mini, "mini", 5, 3, {"1", "0", "2"}, 100, {{Sj("当選"), 5, 1}}});
    r.push_back({Pool::Goal3,
                 "goal3",
                 6,
                 4,
                 {"0", "1", "2", "3+"},
                 100,
                 {{Sj("1等"), 6, 50}, {Sj("2等"), 5, 1}}});
    return r;
}

const std::vector<PoolRules>& AllRules() {
    static const std::vector<PoolRules> rules = MakeRules();
    return rules;
}

}  // namespace

std::string BudgetTooSmallMessage(Pool pool) {
    return Sj("予算が") + std::to_string(Rules(pool).price) + Sj("円未満です。");
}

namespace {

std::string LineText(int line) { return std::to_string(line + 1) + Sj("行目"); }

std::string Decimal6(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// A request checked and made ready: for each line the outcomes in the
// order they join its set (ticked ones first, then the rest most likely
// first) and the covered probability of each set size.
struct Prepared {
    const PoolRules* rules = nullptr;
    int n = 0, m = 0;
    std::int64_t maxCombos = 0;            // what the budget buys, at most every combination
    std::vector<LineProbabilities> probs;  // divided by their sums
    std::vector<std::vector<int>> order;
    std::vector<int> minSize;
    std::vector<std::vector<double>> cover;  // cover[line][k], k = 0..m
};

TicketResult Fail(TicketError e, std::string message, int line = -1) {
    TicketResult r;
    r.error = e;
    r.message = std::move(message);
    r.line = line;
    return r;
}

std::optional<TicketResult> Prepare(const TicketRequest& q, Prepared& p) {
    const PoolRules& rules = Rules(q.pool);
    p.rules = &rules;
    p.n = rules.lines;
    p.m = rules.outcomes;
    if (q.budget < rules.price)
        return Fail(TicketError::BudgetTooSmall, BudgetTooSmallMessage(q.pool));
    if (static_cast<int>(q.probabilities.size()) != p.n)
        return Fail(TicketError::LineCount,
                    Sj("確率は") + std::to_string(p.n) + Sj("行必要です（") +
                        std::to_string(q.probabilities.size()) + Sj("行あります）。"));
    p.probs.assign(p.n, {});
    p.order.assign(p.n, {});
    p.minSize.assign(p.n, 1);
    p.cover.assign(p.n, std::vector<double>(p.m + 1, 0.0));
    for (int i = 0; i < p.n; ++i) {
        const LineProbabilities& line = q.probabilities[i];
        if (line.empty())
            return Fail(TicketError::MissingProbabilities, LineText(i) + Sj("の確率がありません。"),
                        i);
        if (static_cast<int>(line.size()) != p.m)
            return Fail(TicketError::OutcomeCount,
                        LineText(i) + Sj("の確率は") + std::to_string(p.m) + Sj("つ必要です（") +
                            std::to_string(line.size()) + Sj("つあります）。"),
                        i);
        double sum = 0;
        for (double v : line) {
            if (!std::isfinite(v))
                return Fail(TicketError::BadProbability,
                            LineText(i) + Sj("の確率に数でない値があります。"), i);
            if (v < 0)
                return Fail(TicketError::BadProbability, LineText(i) + Sj("に負の確率があります。"),
                            i);
            sum += v;
        }
        if (std::fabs(sum - 1.0) > kSumTolerance)
            return Fail(
                TicketError::NotSummingToOne,
                LineText(i) + Sj("の確率の合計が1になりません（") + Decimal6(sum) + Sj("）。"), i);
        p.probs[i].resize(p.m);
        for (int o = 0; o < p.m; ++o) p.probs[i][o] = line[o] / sum;

        std::vector<bool> ticked(p.m, false);
        if (i < static_cast<int>(q.ticks.size())) {
            for (int o : q.ticks[i]) {
                if (o < 0 || o >= p.m)
                    return Fail(TicketError::BadTick,
                                LineText(i) + Sj("の選んだ目が正しくありません。"), i);
                ticked[o] = true;
            }
        }
        std::vector<int>& order = p.order[i];
        for (int o = 0; o < p.m; ++o)
            if (ticked[o]) order.push_back(o);
        const size_t nTicked = order.size();
        for (int o = 0; o < p.m; ++o)
            if (!ticked[o]) order.push_back(o);
        std::stable_sort(order.begin() + nTicked, order.end(),
                         [&](int a, int b) { return p.probs[i][a] > p.probs[i][b]; });
        p.minSize[i] = std::max<int>(1, static_cast<int>(nTicked));
        for (int k = 1; k <= p.m; ++k) p.cover[i][k] = p.cover[i][k - 1] + p.probs[i][order[k - 1]];
    }

    std::int64_t ticksCombos = 1, all = 1;
    for (int i = 0; i < p.n; ++i) {
        ticksCombos *= p.minSize[i];
        all *= p.m;
    }
    if (ticksCombos * rules.price > q.budget)
        return Fail(TicketError::TicksOverBudget,
                    Sj("選んだ目だけで") + std::to_string(ticksCombos * rules.price) +
                        Sj("円かかり、予算") + std::to_string(q.budget) + Sj("円を超えます。"));
    p.maxCombos = std::min(q.budget / rules.price, all);
    return std::nullopt;
}

using Sizes = std::vector<std::int8_t>;

PlanFigures Figures(const Prepared& p, const Sizes& sizes) {
    Plan plan;
    plan.covered.resize(p.n);
    for (int i = 0; i < p.n; ++i) {
        std::vector<int>& c = plan.covered[i];
        c.assign(p.order[i].begin(), p.order[i].begin() + sizes[i]);
        std::sort(c.begin(), c.end());
    }
    return FiguresOf(p.rules->pool, p.probs, std::move(plan));
}

// A found plan: ranked by value (higher first), then cost, then sizes.
struct Candidate {
    double value;
    std::int64_t combos;
    Sizes sizes;
};

bool Better(const Candidate& a, const Candidate& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.combos != b.combos) return a.combos < b.combos;
    return a.sizes < b.sizes;
}

// Keeps the best `count` candidates, best first.
void Keep(std::vector<Candidate>& best, Candidate c, size_t count) {
    if (best.size() == count && !Better(c, best.back())) return;
    auto at = std::upper_bound(best.begin(), best.end(), c, Better);
    best.insert(at, std::move(c));
    if (best.size() > count) best.pop_back();
}

TicketResult Result(const Prepared& p, const std::vector<Candidate>& best) {
    TicketResult r;
    for (const Candidate& c : best) r.plans.push_back(Figures(p, c.sizes));
    return r;
}

// The score of P(exactly w lines wrong), w = 0..wrong.size()-1.
double Score(const PoolRules& rules, const std::vector<double>& wrong) {
    double s = 0;
    for (const PrizeClass& c : rules.prizes) s += c.weight * wrong[rules.lines - c.right];
    return s;
}

void AddLine(std::vector<double>& wrong, double q) {
    for (size_t w = wrong.size(); w-- > 0;)
        wrong[w] = wrong[w] * q + (w > 0 ? wrong[w - 1] * (1 - q) : 0.0);
}

struct PrizeSearch {
    const Prepared& p;
    size_t count;
    std::vector<std::int64_t> restMin;  // restMin[i] = product of minSize[i..n)
    std::vector<Candidate> best;
    Sizes sizes;

    PrizeSearch(const Prepared& prepared, size_t c) : p(prepared), count(c) {
        restMin.assign(p.n + 1, 1);
        for (int i = p.n; i-- > 0;) restMin[i] = restMin[i + 1] * p.minSize[i];
        sizes.assign(p.n, 0);
    }

    double Bound(int i, std::int64_t combos, std::vector<double> wrong) const {
        const std::int64_t room = p.maxCombos / combos;
        for (int j = i; j < p.n; ++j) {
            const std::int64_t others = restMin[i] / p.minSize[j];
            const int k = static_cast<int>(std::min<std::int64_t>(p.m, room / others));
            AddLine(wrong, p.cover[j][k]);
        }
        return Score(*p.rules, wrong);
    }

    void Walk(int i, std::int64_t combos, const std::vector<double>& wrong) {
        if (i == p.n) {
            Keep(best, {Score(*p.rules, wrong), combos, sizes}, count);
            return;
        }
        if (best.size() == count) {
            const double bound = Bound(i, combos, wrong);
            const double bar = best.back().value;
            if (bound + 1e-12 * std::fabs(bar) < bar) return;
        }
        for (int k = p.m; k >= p.minSize[i]; --k) {
            if (combos * k * restMin[i + 1] > p.maxCombos) continue;
            std::vector<double> next = wrong;
            AddLine(next, p.cover[i][k]);
            sizes[i] = static_cast<std::int8_t>(k);
            Walk(i + 1, combos * k, next);
        }
    }
};

}  // namespace

const PoolRules& Rules(Pool pool) { return AllRules()[static_cast<size_t>(pool)]; }

std::optional<Pool> PoolFromId(std::string_view id) {
    for (const PoolRules& r : AllRules())
        if (r.id == id) return r.pool;
    return std::nullopt;
}

std::int64_t Plan::Combinations() const {
    std::int64_t r = 1;
    for (const std::vector<int>& c : covered) r *= static_cast<std::int64_t>(c.size());
    return r;
}

PlanFigures FiguresOf(Pool pool, const std::vector<LineProbabilities>& probabilities, Plan plan) {
    const PoolRules& rules = Rules(pool);
    PlanFigures f;
    f.plan = std::move(plan);
    f.cost = f.plan.Combinations() * rules.price;
    f.rights = Distribution(probabilities, f.plan);
    for (const PrizeClass& c : rules.prizes) {
        const double odds = f.rights.exactly[c.right];
        f.prizeOdds.push_back(odds);
        f.score += c.weight * odds;
    }
    return f;
}

RightDistribution Distribution(const std::vector<LineProbabilities>& probabilities,
                               const Plan& plan) {
    const size_t n = probabilities.size();
    RightDistribution d;
    d.exactly.assign(n + 1, 0.0);
    d.exactly[0] = 1;
    for (size_t i = 0; i < n; ++i) {
        const LineProbabilities& line = probabilities[i];
        const double sum = std::accumulate(line.begin(), line.end(), 0.0);
        double q = 0;
        if (i < plan.covered.size() && sum > 0)
            for (int o : plan.covered[i])
                if (o >= 0 && o < static_cast<int>(line.size())) q += line[o] / sum;
        q = std::min(q, 1.0);
        d.expected += q;
        for (size_t j = i + 1; j > 0; --j)
            d.exactly[j] = d.exactly[j] * (1 - q) + d.exactly[j - 1] * q;
        d.exactly[0] *= 1 - q;
    }
    return d;
}

TicketResult MaximiseTop(const TicketRequest& request, int count) {
    Prepared p;
    if (auto failed = Prepare(request, p)) return *failed;
    const size_t keep = static_cast<size_t>(std::max(1, count));

    // product of the sizes so far -> the best partial plans with it
    std::map<std::int64_t, std::vector<Candidate>> states{{1, {Candidate{1.0, 1, {}}}}};
    std::int64_t restMin = 1;
    for (int i = 0; i < p.n; ++i) restMin *= p.minSize[i];
    for (int i = 0; i < p.n; ++i) {
        restMin /= p.minSize[i];
        std::map<std::int64_t, std::vector<Candidate>> next;
        for (const auto& [combos, partials] : states) {
            for (int k = p.minSize[i]; k <= p.m; ++k) {
                const std::int64_t c = combos * k;
                if (c * restMin > p.maxCombos) break;
                std::vector<Candidate>& into = next[c];
                for (const Candidate& part : partials) {
                    Candidate ext{part.value * p.cover[i][k], c, part.sizes};
                    ext.sizes.push_back(static_cast<std::int8_t>(k));
                    Keep(into, std::move(ext), keep);
                }
            }
        }
        states = std::move(next);
    }
    std::vector<Candidate> best;
    for (auto& [combos, partials] : states)
        for (Candidate& c : partials) Keep(best, std::move(c), keep);
    return Result(p, best);
}

TicketResult MaximisePrizeScore(const TicketRequest& request, int count) {
    Prepared p;
    if (auto failed = Prepare(request, p)) return *failed;
    const int worst = p.rules->lines - p.rules->prizes.back().right;
    std::vector<double> wrong(worst + 1, 0.0);
    wrong[0] = 1;
    PrizeSearch search(p, static_cast<size_t>(std::max(1, count)));
    search.Walk(0, 1, wrong);
    return Result(p, search.best);
}

}  // namespace ks::model
