// The walk-forward backtest: the scores of a hand-worked case, what each
// fit may see, the picks-only engines, and that a season's figures do not
// depend on the seasons after it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "demo/LeagueDemo.h"
#include "forecast/EngineBacktest.h"
#include "model/Backtest.h"

namespace ks::model {
namespace {

// The same forecast for every match; checks that each fit sees only the
// results before its day.
class FixedModel : public Model {
  public:
    void Fit(std::span<const Result> past, Date asOf) override {
        for (const Result& r : past) EXPECT_LT(CompareDate(r.date, asOf), 0);
        fits.push_back({asOf, past.size()});
    }
    Forecast Predict(const std::string&, const std::string&, const std::string&) const override {
        return {0.55, 0.27, 0.18};
    }
    std::vector<std::pair<Date, size_t>> fits;
};

// A warm-up match in 2019, a scored home win in 2020, then a draw and an
// away win of league L on one day of 2021 beside a match of league X.
std::vector<Result> Tiny() {
    return {
        {{2019, 5, 1}, "L", "A", "B", 0, 3}, {{2020, 5, 1}, "L", "A", "B", 2, 0},  // 1
        {{2021, 5, 1}, "L", "B", "A", 1, 1},                                       // 0
        {{2021, 5, 1}, "X", "P", "Q", 1, 0},                                       // other league
        {{2021, 5, 1}, "L", "C", "D", 0, 1},                                       // 2
    };
}

TEST(Backtest, ScoresOfAHandWorkedCase) {
    const auto results = Tiny();
    FixedModel m;
    BacktestOptions o;
    o.firstSeason = 2020;
    o.lastSeason = 2021;
    o.league = "L";
    const BacktestReport r = RunBacktest(results, m, o);

    // Fitted once per scored day, on everything before it.
    ASSERT_EQ(m.fits.size(), 2u);
    EXPECT_EQ(m.fits[0].second, 1u);
    EXPECT_EQ(m.fits[1].second, 2u);

    // p = (.55, .27, .18) against 1, 0, 2:
    //   RPS   (.45^2 + .18^2)/2, (.55^2 + .18^2)/2, (.55^2 + .82^2)/2
    //   Brier .3078, .8678, 1.0478
    const Scores& all = r.overall;
    EXPECT_EQ(all.n, 3);
    EXPECT_EQ(all.hits, 1);  // "1" picked each time
    EXPECT_EQ(all.draws, 1);
    EXPECT_EQ(all.drawPicks, 0);
    EXPECT_NEAR(all.accuracy, 1.0 / 3, 1e-12);
    EXPECT_NEAR(all.drawRate, 1.0 / 3, 1e-12);
    EXPECT_NEAR(*all.rps, (0.11745 + 0.16745 + 0.48745) / 3, 1e-12);
    EXPECT_NEAR(*all.brier, (0.3078 + 0.8678 + 1.0478) / 3, 1e-12);
    EXPECT_NEAR(*all.logLoss, -(std::log(0.55) + std::log(0.27) + std::log(0.18)) / 3, 1e-12);

    ASSERT_EQ(r.seasons.size(), 2u);
    EXPECT_EQ(r.seasons[0].season, 2020);
    EXPECT_EQ(r.seasons[0].scores.n, 1);
    EXPECT_NEAR(*r.seasons[0].scores.rps, 0.11745, 1e-12);
    EXPECT_EQ(r.seasons[1].scores.n, 2);
    EXPECT_NEAR(*r.seasons[1].scores.brier, (0.8678 + 1.0478) / 2, 1e-12);

    // Each outcome's probability in its bin, happening one time in three.
    for (int b : {1, 2, 5}) {
        EXPECT_EQ(r.reliability[b].count, 3) << b;
        EXPECT_NEAR(r.reliability[b].observed, 1.0 / 3, 1e-12);
    }
    EXPECT_NEAR(r.reliability[5].meanPredicted, 0.55, 1e-12);
    EXPECT_EQ(r.reliability[0].count + r.reliability[9].count, 0);
    EXPECT_EQ(r.reliability[9].hi, 1.0);

    ASSERT_EQ(r.matches.size(), 3u);
    EXPECT_EQ(r.matches[2].index, 4u);
    EXPECT_EQ(r.matches[2].outcome, kAwayWin);
}

TEST(Backtest, DrawRuleAppliesToThePicks) {
    BacktestOptions o;
    o.drawRule = {0.25, 0.40};  // (.55, .27, .18): gap .37, draw .27
    FixedModel m;
    const auto r = RunBacktest(Tiny(), m, o);
    EXPECT_EQ(r.overall.drawPicks, r.overall.n);
    EXPECT_EQ(r.overall.hits, 1);
}

TEST(Backtest, PicksOnlyEngineSeesNoGoalsAndNoLaterResults) {
    const auto results = Tiny();
    BacktestOptions o;
    o.firstSeason = 2020;
    o.league = "L";
    int calls = 0;
    const auto r = RunPickBacktest(
        results,
        [&](const Result& match, std::span<const Result> past) {
            ++calls;
            EXPECT_EQ(match.homeGoals, -1);
            EXPECT_EQ(match.awayGoals, -1);
            for (const Result& p : past) EXPECT_LT(CompareDate(p.date, match.date), 0);
            return match.home == "B" ? kDraw : kHomeWin;
        },
        o);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(r.overall.n, 3);
    EXPECT_EQ(r.overall.hits, 2);
    EXPECT_EQ(r.overall.drawPicks, 1);
    EXPECT_FALSE(r.overall.rps);
    EXPECT_FALSE(r.overall.brier);
    EXPECT_FALSE(r.overall.logLoss);
    EXPECT_FALSE(r.seasons[0].scores.rps);
    EXPECT_EQ(r.reliability[5].count, 0);

    const auto home = RunBacktest(results, EngineKind::AlwaysHome, o);
    EXPECT_EQ(home.overall.hits, 1);
    EXPECT_FALSE(home.overall.rps);
}

TEST(Backtest, RejectsBadInput) {
    auto results = Tiny();
    std::swap(results[0], results[1]);
    EXPECT_THROW(RunBacktest(results, EngineKind::BaseRates), std::invalid_argument);
    EXPECT_THROW(RunPickBacktest(Tiny(), [](const Result&, std::span<const Result>) { return 3; }),
                 std::invalid_argument);
    // The classic engine needs the data tree: the models cannot run it.
    EXPECT_THROW(RunBacktest(Tiny(), EngineKind::Classic), std::invalid_argument);
    EXPECT_THROW(MakeModel(EngineKind::AlwaysHome), std::invalid_argument);
}

TEST(Backtest, BaseRatesAreThePastFrequencies) {
    BacktestOptions o;
    o.firstSeason = 2021;
    const auto r = RunBacktest(Tiny(), EngineKind::BaseRates, o);
    // Before 2021: one away win, one home win.
    ASSERT_EQ(r.matches.size(), 3u);
    const Forecast& f = *r.matches[0].forecast;
    EXPECT_DOUBLE_EQ(f.home, 0.5);
    EXPECT_DOUBLE_EQ(f.draw, 0.0);
    EXPECT_DOUBLE_EQ(f.away, 0.5);
    EXPECT_DOUBLE_EQ(f.xgHome, 1.0);
    EXPECT_DOUBLE_EQ(f.goalsAway[3], 0.5);
}

// Figures of early seasons are the same with or without later seasons in
// the data; and every engine beats the base rates on a league with a real
// spread of strengths.
class NoLookAhead : public ::testing::TestWithParam<EngineKind> {};

TEST_P(NoLookAhead, EarlySeasonsIgnoreLaterData) {
    demo::LeagueDemoOptions lo;
    lo.seasons = 4;
    const auto full = demo::MakeLeagueResults(lo);
    std::vector<Result> cut;
    for (const Result& r : full)
        if (r.date.year <= 2020) cut.push_back(r);
    BacktestOptions o;
    o.firstSeason = 2020;
    const auto a = RunBacktest(full, GetParam(), o);
    const auto b = RunBacktest(cut, GetParam(), o);
    ASSERT_EQ(a.seasons.size(), 3u);
    ASSERT_EQ(b.seasons.size(), 1u);
    const Scores &x = a.seasons[0].scores, &y = b.seasons[0].scores;
    EXPECT_EQ(x.n, y.n);
    EXPECT_EQ(x.hits, y.hits);
    EXPECT_EQ(x.drawPicks, y.drawPicks);
    EXPECT_EQ(x.rps, y.rps);
    EXPECT_EQ(x.logLoss, y.logLoss);

    if (GetParam() == EngineKind::BaseRates || GetParam() == EngineKind::AlwaysHome) return;
    const auto base = RunBacktest(full, EngineKind::BaseRates, o);
    EXPECT_LT(*a.overall.rps, *base.overall.rps - 0.005);
    EXPECT_GT(a.overall.accuracy, base.overall.accuracy);
}

INSTANTIATE_TEST_SUITE_P(Engines, NoLookAhead,
                         ::testing::Values(EngineKind::Elo, EngineKind::DixonColes,
                                           EngineKind::Best, EngineKind::BaseRates,
                                           EngineKind::AlwaysHome));

// The window blends the Dixon-Coles and Elo reports it has already made
// instead of fitting both again: the same figures as the best engine's run.
TEST(Backtest, BestFromItsPartsIsTheBestEnginesRun) {
    forecast::PlayedData data;
    data.results = demo::MakeLeagueResults({.seasons = 3, .clubs = 10});
    BacktestOptions options;
    options.firstSeason = 2020;
    const BacktestReport dc = RunBacktest(data.results, EngineKind::DixonColes, options);
    const BacktestReport elo = RunBacktest(data.results, EngineKind::Elo, options);
    const BacktestReport best = RunBacktest(data.results, EngineKind::Best, options);
    const BacktestReport parts = forecast::BestFromParts(data, dc, elo);
    ASSERT_EQ(parts.overall.n, best.overall.n);
    EXPECT_EQ(parts.overall.hits, best.overall.hits);
    EXPECT_NEAR(*parts.overall.rps, *best.overall.rps, 1e-12);
    EXPECT_NEAR(*parts.overall.logLoss, *best.overall.logLoss, 1e-12);
    EXPECT_EQ(parts.seasons.size(), best.seasons.size());
}

}  // namespace
}  // namespace ks::model
