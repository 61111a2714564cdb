// Tickets within a budget (see Tickets.h).
//
// A line's options are the sets of outcomes it may cover (every set that
// holds the player's ticks), ranked within each set size by covered
// probability. Plans are ranked by their value, then the cheaper, then the
// options line by line from the first line (the smaller size, then the
// better rank): a total order, so "the k best" is one list.
//
// MaximiseTop: P(all right) is the product of the lines' covered
// probabilities, so a dynamic programme over the lines with the product of
// the sizes so far as its state (a 3-smooth number no larger than the
// combinations the budget buys: a few dozen states) keeps the best
// `count` partial plans of each state over every option of each line; a
// complete plan among the best `count` has a prefix among the best `count`
// of its state, as swapping in a better prefix keeps the cost and raises
// the value.
//
// MaximisePrizeScore: the score is not a product, so the size vectors are
// searched depth first, carrying P(exactly w lines wrong so far) for the
// few w a prize class allows; a branch is cut when even the largest sizes
// the remaining budget allows on each remaining line (each on its own)
// cannot beat the `count`-th best plan found so far. The score grows with
// each line's covered probability, so a plan whose ranks r_i (0 = the
// best set of its size) leave prod(r_i + 1) > count is beaten by the
// count plans of better or equal ranks: at each size vector only the rank
// vectors with prod(r_i + 1) <= count are scored.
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

// One set of outcomes a line may cover.
struct Option {
    int size = 0;
    double cover = 0;          // its covered probability
    std::vector<int> covered;  // ascending in the pool's order
};

// A request checked and made ready: for each line its options, by size
// (smallest first), then covered probability (highest first), then the
// outcomes' places in the order they join a set (ticked ones first, then
// the rest most likely first; so the most likely outcomes of a size come
// first among equals).
struct Prepared {
    const PoolRules* rules = nullptr;
    int n = 0, m = 0;
    std::int64_t maxCombos = 0;            // what the budget buys, at most every combination
    std::vector<LineProbabilities> probs;  // divided by their sums
    std::vector<int> minSize;
    std::vector<std::vector<Option>> options;
    // firstOf[line][k]: the first option of size k; firstOf[line][m + 1]
    // is the number of options.
    std::vector<std::vector<int>> firstOf;
    // cover[line][k]: the best covered probability of size k (k = 0..m);
    // sizes the line cannot take keep their neighbours' value, so that it
    // rises with k.
    std::vector<std::vector<double>> cover;
};

// The options of a line, given the order outcomes join its sets and how
// many of them lead it as ticks.
void MakeOptions(Prepared& p, int line, const std::vector<int>& order, int nTicked) {
    const int m = p.m;
    struct Ranked {
        Option option;
        std::vector<int> places;
    };
    std::vector<Ranked> all;
    for (unsigned mask = 1; mask < (1u << m); ++mask) {
        // Places 0..nTicked-1 are the ticks: every set holds them.
        if ((mask & ((1u << nTicked) - 1)) != (1u << nTicked) - 1) continue;
        Ranked r;
        for (int place = 0; place < m; ++place) {
            if (!(mask >> place & 1)) continue;
            r.places.push_back(place);
            r.option.cover += p.probs[line][order[place]];
            r.option.covered.push_back(order[place]);
        }
        r.option.size = static_cast<int>(r.places.size());
        std::sort(r.option.covered.begin(), r.option.covered.end());
        all.push_back(std::move(r));
    }
    std::sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
        if (a.option.size != b.option.size) return a.option.size < b.option.size;
        if (a.option.cover != b.option.cover) return a.option.cover > b.option.cover;
        return a.places < b.places;
    });
    std::vector<Option>& options = p.options[line];
    std::vector<int>& first = p.firstOf[line];
    first.assign(m + 2, 0);
    for (int k = 0; k <= m + 1; ++k) first[k] = static_cast<int>(all.size());
    for (size_t i = all.size(); i-- > 0;) first[all[i].option.size] = static_cast<int>(i);
    for (int k = m; k >= 0; --k) first[k] = std::min(first[k], first[k + 1]);
    for (Ranked& r : all) options.push_back(std::move(r.option));
    std::vector<double>& cover = p.cover[line];
    for (int k = 1; k <= m; ++k)
        cover[k] = first[k] < first[k + 1] ? std::max(cover[k - 1], options[first[k]].cover)
                                           : cover[k - 1];
}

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
    p.minSize.assign(p.n, 1);
    p.options.assign(p.n, {});
    p.firstOf.assign(p.n, {});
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
        std::vector<int> order;
        for (int o = 0; o < p.m; ++o)
            if (ticked[o]) order.push_back(o);
        const size_t nTicked = order.size();
        for (int o = 0; o < p.m; ++o)
            if (!ticked[o]) order.push_back(o);
        std::stable_sort(order.begin() + nTicked, order.end(),
                         [&](int a, int b) { return p.probs[i][a] > p.probs[i][b]; });
        p.minSize[i] = std::max<int>(1, static_cast<int>(nTicked));
        MakeOptions(p, i, order, static_cast<int>(nTicked));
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

// Per line the index of its option.
using Choice = std::vector<std::int8_t>;

PlanFigures Figures(const Prepared& p, const Choice& choice) {
    Plan plan;
    plan.covered.resize(p.n);
    for (int i = 0; i < p.n; ++i) plan.covered[i] = p.options[i][choice[i]].covered;
    return FiguresOf(p.rules->pool, p.probs, std::move(plan));
}

// A found plan: ranked by value (higher first), then cost, then the
// options line by line.
struct Candidate {
    double value;
    std::int64_t combos;
    Choice choice;
};

bool Better(const Candidate& a, const Candidate& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.combos != b.combos) return a.combos < b.combos;
    return a.choice < b.choice;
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
    for (const Candidate& c : best) r.plans.push_back(Figures(p, c.choice));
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
    std::vector<int> sizes;
    Choice choice;

    PrizeSearch(const Prepared& prepared, size_t c) : p(prepared), count(c) {
        restMin.assign(p.n + 1, 1);
        for (int i = p.n; i-- > 0;) restMin[i] = restMin[i + 1] * p.minSize[i];
        sizes.assign(p.n, 0);
        choice.assign(p.n, 0);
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

    bool Full() const { return best.size() == count; }

    // The rank vectors of the size vector in `sizes` from line i on, the
    // product of (rank + 1) so far being `product`.
    void Ranks(int i, std::int64_t combos, std::int64_t product, const std::vector<double>& wrong) {
        if (i == p.n) {
            Keep(best, {Score(*p.rules, wrong), combos, choice}, count);
            return;
        }
        const int first = p.firstOf[i][sizes[i]], end = p.firstOf[i][sizes[i] + 1];
        for (int rank = 0; first + rank < end && product * (rank + 1) <= std::int64_t(count);
             ++rank) {
            std::vector<double> next = wrong;
            AddLine(next, p.options[i][first + rank].cover);
            choice[i] = static_cast<std::int8_t>(first + rank);
            Ranks(i + 1, combos, product * (rank + 1), next);
        }
    }

    void Walk(int i, std::int64_t combos, const std::vector<double>& wrong,
              const std::vector<double>& start) {
        if (i == p.n) {
            // The best sets of each size first: when even they do not make
            // the list, no other set of these sizes does.
            if (Full() && Score(*p.rules, wrong) < best.back().value) return;
            Ranks(0, combos, 1, start);
            return;
        }
        if (Full()) {
            const double bound = Bound(i, combos, wrong);
            const double bar = best.back().value;
            if (bound + 1e-12 * std::fabs(bar) < bar) return;
        }
        for (int k = p.m; k >= p.minSize[i]; --k) {
            if (p.firstOf[i][k] == p.firstOf[i][k + 1]) continue;
            if (combos * k * restMin[i + 1] > p.maxCombos) continue;
            std::vector<double> next = wrong;
            AddLine(next, p.cover[i][k]);
            sizes[i] = k;
            Walk(i + 1, combos * k, next, start);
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
            const std::vector<Option>& options = p.options[i];
            for (size_t o = 0; o < options.size(); ++o) {
                const std::int64_t c = combos * options[o].size;
                if (c * restMin > p.maxCombos) break;  // options grow in size
                std::vector<Candidate>& into = next[c];
                for (const Candidate& part : partials) {
                    Candidate ext{part.value * options[o].cover, c, part.choice};
                    ext.choice.push_back(static_cast<std::int8_t>(o));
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
    search.Walk(0, 1, wrong, wrong);
    return Result(p, search.best);
}

}  // namespace ks::model
