/*
 * Runs walk-forward backtests and turns scored matches into reports. WalkDays checks the date
 * order and hands each day's index block [first, end) to a callback. RunBacktest refits the model
 * on results.first(first) and forecasts the day's counted matches. RunPickBacktest asks a pick
 * function instead and stores no forecast. Both pass their ScoredMatch list to Summarize, which
 * fills per-season and overall Totals plus ten reliability bins. The EngineKind overload picks the
 * runner for each engine, and BaseRatesModel is the engine that forecasts from past frequencies
 * alone.
 */
#include "model/Backtest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace ks::model {

namespace {

// The frequencies of 1, 0, 2 and of each side's goal counts in the past.
class BaseRatesModel : public Model {
  public:
    void Fit(std::span<const Result> past, Date asOf) override {
        double outcomes[3] = {0, 0, 0}, goals = 0;
        std::array<double, 4> home{}, away{};
        double sumHome = 0, sumAway = 0;
        for (const Result& r : past) {
            // Skips results on or after asOf, so Fit stays a strict-past fit even when handed the
            // whole list.
            if (CompareDate(r.date, asOf) >= 0) continue;
            ++outcomes[OutcomeOf(r)];
            // Counts of 3 and more share slot 3, so the four shares of each side sum to 1.
            ++home[std::min(r.homeGoals, 3)];
            ++away[std::min(r.awayGoals, 3)];
            sumHome += r.homeGoals;
            sumAway += r.awayGoals;
            ++goals;
        }
        f_ = Forecast{};
        // With no past results the means are fixed at 1.4 and 1.1, and the three outcome
        // probabilities stay as Forecast{} sets them.
        if (goals == 0) {
            f_.xgHome = 1.4, f_.xgAway = 1.1;
            f_.goalsHome = PoissonGoals(f_.xgHome);
            f_.goalsAway = PoissonGoals(f_.xgAway);
            return;
        }
        // Example: 10 past results with 5 home wins, 3 draws and 2 away wins give 0.5, 0.3 and
        // 0.2.
        f_.home = outcomes[kHomeWin] / goals;
        f_.draw = outcomes[kDraw] / goals;
        f_.away = outcomes[kAwayWin] / goals;
        f_.xgHome = sumHome / goals, f_.xgAway = sumAway / goals;
        for (int k = 0; k < 4; ++k)
            f_.goalsHome[k] = home[k] / goals, f_.goalsAway[k] = away[k] / goals;
    }
    // Clubs and league are ignored, so every match of a day gets the same forecast.
    Forecast Predict(const std::string&, const std::string&, const std::string&) const override {
        return f_;
    }

  private:
    Forecast f_;
};

// A season is the calendar year of the date, and an empty league accepts every league.
bool Counted(const Result& r, const BacktestOptions& o) {
    return r.date.year >= o.firstSeason && r.date.year <= o.lastSeason &&
           (o.league.empty() || r.league == o.league);
}

// Calls day(first, end) for each day [first, end) with matches to score.
template <typename Day>
void WalkDays(std::span<const Result> results, const BacktestOptions& o, Day day) {
    // Sorted input is required because results.first(first) is treated as the strict past of a
    // day.
    for (size_t i = 1; i < results.size(); ++i)
        if (CompareDate(results[i - 1].date, results[i].date) > 0)
            throw std::invalid_argument("results are not in date order");
    for (size_t i = 0; i < results.size();) {
        size_t end = i;
        bool any = false;
        // Ends at the first result with a later date, so [i, end) is one day; any records whether
        // at least one of its matches is counted.
        for (; end < results.size() && CompareDate(results[end].date, results[i].date) == 0; ++end)
            any = any || Counted(results[end], o);
        // Days with nothing to score are not visited, so the model is not refitted for them.
        if (any) day(i, end);
        i = end;
    }
}

struct Totals {
    int n = 0, hits = 0, draws = 0, drawPicks = 0, withForecast = 0;
    double rps = 0, brier = 0, logLoss = 0;

    void Add(const ScoredMatch& m) {
        ++n;
        hits += m.pick == m.outcome;
        draws += m.outcome == kDraw;
        drawPicks += m.pick == kDraw;
        if (!m.forecast) return;
        const Forecast& f = *m.forecast;
        ++withForecast;
        const double o[3] = {m.outcome == kHomeWin ? 1.0 : 0.0, m.outcome == kDraw ? 1.0 : 0.0,
                             m.outcome == kAwayWin ? 1.0 : 0.0};
        const double p[3] = {f.home, f.draw, f.away};
        // Cumulative differences. Example: forecast (0.5, 0.3, 0.2) and a draw give c1 = 0.5 and
        // c2 = -0.2, so RPS = 0.145. Brier is 0.25 + 0.49 + 0.04 = 0.78, and log loss is -ln 0.3,
        // about 1.204.
        const double c1 = p[0] - o[0], c2 = p[0] + p[1] - o[0] - o[1];
        rps += (c1 * c1 + c2 * c2) / 2;
        for (int k = 0; k < 3; ++k) brier += (p[k] - o[k]) * (p[k] - o[k]);
        // The floor keeps the log finite when the forecast gave the outcome probability 0.
        logLoss -= std::log(std::max(p[m.outcome], 1e-15));
    }

    Scores Get() const {
        Scores s;
        s.n = n, s.hits = hits, s.draws = draws, s.drawPicks = drawPicks;
        if (n == 0) return s;
        s.accuracy = static_cast<double>(hits) / n;
        s.drawRate = static_cast<double>(draws) / n;
        // The probability scores are set only when every match of the group had a forecast; a mix
        // with picks leaves them empty.
        if (withForecast == n) {
            s.rps = rps / n;
            s.brier = brier / n;
            s.logLoss = logLoss / n;
        }
        return s;
    }
};

}  // namespace

BacktestReport Summarize(std::span<const Result> results, std::vector<ScoredMatch> matches) {
    BacktestReport report;
    std::map<int, Totals> seasons;
    Totals all;
    double predicted[10] = {}, happened[10] = {};
    for (int b = 0; b < 10; ++b)
        report.reliability[b].lo = b / 10.0, report.reliability[b].hi = (b + 1) / 10.0;
    for (const ScoredMatch& m : matches) {
        // m.index must be a valid index into results, since it chooses the season.
        seasons[results[m.index].date.year].Add(m);
        all.Add(m);
        if (!m.forecast) continue;
        for (int k = 0; k < 3; ++k) {
            const double p = m.forecast->P(k);
            // Each match adds its three probabilities to bins floor(10p). For example p = 0.37
            // goes to bin 3, and the clamp sends p = 1 to bin 9.
            const int b = std::clamp(static_cast<int>(p * 10), 0, 9);
            ++report.reliability[b].count;
            predicted[b] += p;
            happened[b] += m.outcome == k;
        }
    }
    for (int b = 0; b < 10; ++b) {
        ReliabilityBin& bin = report.reliability[b];
        if (bin.count == 0) continue;
        bin.meanPredicted = predicted[b] / bin.count;
        bin.observed = happened[b] / bin.count;
    }
    // The std::map keys come out in ascending order, so the seasons list is ascending.
    for (const auto& [season, t] : seasons) report.seasons.push_back({season, t.Get()});
    report.overall = all.Get();
    report.matches = std::move(matches);
    return report;
}

BacktestReport RunBacktest(std::span<const Result> results, Model& model,
                           const BacktestOptions& options) {
    std::vector<ScoredMatch> matches;
    WalkDays(results, options, [&](size_t first, size_t end) {
        // Refits on every result before the day's first index, with the day's date as asOf.
        model.Fit(results.first(first), results[first].date);
        for (size_t i = first; i < end; ++i) {
            const Result& r = results[i];
            if (!Counted(r, options)) continue;
            const Forecast f = model.Predict(r.home, r.away, r.league);
            matches.push_back({i, OutcomeOf(r), PickOf(f, options.drawRule), f});
        }
    });
    return Summarize(results, std::move(matches));
}

BacktestReport RunPickBacktest(std::span<const Result> results, const PickFunction& pick,
                               const BacktestOptions& options) {
    std::vector<ScoredMatch> matches;
    WalkDays(results, options, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            if (!Counted(results[i], options)) continue;
            Result match = results[i];
            // The goals are hidden with -1 before the pick sees the match; the outcome at 228 is
            // still taken from the unaltered result.
            match.homeGoals = match.awayGoals = -1;
            const int p = pick(match, results.first(first));
            // Any pick outside kHomeWin..kAwayWin stops the run.
            if (p < kHomeWin || p > kAwayWin) throw std::invalid_argument("a pick is 0, 1 or 2");
            matches.push_back({i, OutcomeOf(results[i]), p, std::nullopt});
        }
    });
    return Summarize(results, std::move(matches));
}

BacktestReport RunBacktest(std::span<const Result> results, EngineKind engine,
                           const BacktestOptions& options) {
    switch (engine) {
        case EngineKind::AlwaysHome:
            return RunPickBacktest(
                results, [](const Result&, std::span<const Result>) { return kHomeWin; }, options);
        case EngineKind::BaseRates: {
            BaseRatesModel m;
            return RunBacktest(results, m, options);
        }
        case EngineKind::Elo:
        case EngineKind::DixonColes:
        case EngineKind::Best:
            // The model built by MakeModel is used only for this run.
            return RunBacktest(results, *MakeModel(engine), options);
        case EngineKind::Classic:
            break;
    }
    // Classic, and any value the switch does not list, end here.
    throw std::invalid_argument("the classic engine runs on the data tree");
}

}  // namespace ks::model
