// The match models: decay weights and day numbers, the forecasts of every
// engine on small leagues of known strength, the new-club prior, the
// Dixon-Coles fit (home term, warm start, low-score correction), Elo's
// conservation and mirror symmetry, and the pick's draw rule.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "demo/LeagueDemo.h"
#include "model/Blend.h"
#include "model/DixonColes.h"
#include "model/Elo.h"
#include "model/Model.h"

namespace ks::model {
namespace {

// The k-th match day of a season: one a day from March 1st.
Date MatchDay(int season, int k) { return {season, 3 + k / 28, 1 + k % 28}; }

// Six clubs T0 (strongest) .. T5, a double round robin per season, one
// match a day, no home advantage: the stronger club scores 1 + gap / 2,
// the weaker 1 after a gap of 1 and 0 after a wider one.
std::vector<Result> Ladder(int firstSeason, int seasons) {
    std::vector<Result> out;
    for (int s = 0; s < seasons; ++s) {
        int k = 0;
        for (int h = 0; h < 6; ++h)
            for (int a = 0; a < 6; ++a) {
                if (h == a) continue;
                const int gap = std::abs(a - h);
                const int strong = 1 + gap / 2, weak = gap == 1 ? 1 : 0;
                out.push_back({MatchDay(firstSeason + s, k++), "L", "T" + std::to_string(h),
                               "T" + std::to_string(a), h < a ? strong : weak,
                               h < a ? weak : strong});
            }
    }
    return out;
}

double Sum3(const Forecast& f) { return f.home + f.draw + f.away; }
double Sum4(const std::array<double, 4>& p) { return p[0] + p[1] + p[2] + p[3]; }

TEST(ModelTime, DecayHalvesAtTheHalfLifeAndDayNumbersCountCalendarDays) {
    EXPECT_DOUBLE_EQ(DecayWeight(0, 365), 1.0);
    EXPECT_DOUBLE_EQ(DecayWeight(365, 365), 0.5);
    EXPECT_DOUBLE_EQ(DecayWeight(730, 365), 0.25);
    EXPECT_DOUBLE_EQ(DecayWeight(45, 45), 0.5);
    EXPECT_DOUBLE_EQ(DecayWeight(1000, 0), 1.0);  // no decay

    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
    EXPECT_EQ(DayNumber({2024, 3, 1}) - DayNumber({2024, 2, 28}), 2);  // leap year
    EXPECT_EQ(DayNumber({2023, 3, 1}) - DayNumber({2023, 2, 28}), 1);
    EXPECT_EQ(DayNumber({2020, 1, 1}) - DayNumber({2019, 1, 1}), 365);
}

class EveryEngine : public ::testing::TestWithParam<EngineKind> {};

TEST_P(EveryEngine, StrongerClubIsFavouredAndEveryDistributionSumsToOne) {
    const auto past = Ladder(2019, 6);
    auto m = MakeModel(GetParam());
    m->Fit(past, {2025, 2, 1});
    const Forecast strongHome = m->Predict("T0", "T5", "L");
    const Forecast strongAway = m->Predict("T5", "T0", "L");
    EXPECT_GT(strongHome.home, strongHome.away);
    EXPECT_GT(strongAway.away, strongAway.home);
    EXPECT_GT(strongHome.home, strongAway.home);
    EXPECT_GT(strongHome.xgHome, strongHome.xgAway);
    for (const Forecast& f :
         {strongHome, strongAway, m->Predict("T2", "T3", "L"), m->Predict("Nobody", "T1", "L")}) {
        EXPECT_NEAR(Sum3(f), 1.0, 1e-12);
        EXPECT_NEAR(Sum4(f.goalsHome), 1.0, 1e-12);
        EXPECT_NEAR(Sum4(f.goalsAway), 1.0, 1e-12);
        for (double p : {f.home, f.draw, f.away}) {
            EXPECT_GT(p, 0.0);
            EXPECT_LT(p, 1.0);
        }
        EXPECT_GT(f.xgHome, 0.0);
        EXPECT_GT(f.xgAway, 0.0);
    }
}

TEST_P(EveryEngine, ResultsOnOrAfterTheFitDayAreIgnored) {
    const auto all = Ladder(2019, 3);
    const Date asOf{2020, 4, 1};
    std::vector<Result> before;
    for (const Result& r : all)
        if (CompareDate(r.date, asOf) < 0) before.push_back(r);
    ASSERT_LT(before.size(), all.size());
    auto a = MakeModel(GetParam()), b = MakeModel(GetParam());
    a->Fit(all, asOf);
    b->Fit(before, asOf);
    for (const auto& [h, w] : {std::pair{"T0", "T5"}, {"T3", "T1"}}) {
        const Forecast fa = a->Predict(h, w, "L"), fb = b->Predict(h, w, "L");
        EXPECT_EQ(fa.home, fb.home);
        EXPECT_EQ(fa.away, fb.away);
        EXPECT_EQ(fa.xgHome, fb.xgHome);
    }
}

// A club absent last season (promoted, or never seen) starts below an
// average club that played it.
TEST_P(EveryEngine, NewClubStartsBelowAverage) {
    // Four equal clubs: each pairing 2-1 one way and 1-2 the other.
    std::vector<Result> past;
    const char* clubs[] = {"A", "B", "C", "D"};
    int k = 0;
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (i != j)
                    past.push_back({MatchDay(2020, k++), "L", clubs[i], clubs[j], 1 + round % 2,
                                    2 - round % 2});
    auto m = MakeModel(GetParam());
    m->Fit(past, {2021, 2, 20});
    EXPECT_GT(m->Predict("A", "Promoted", "L").home, m->Predict("A", "B", "L").home);
    EXPECT_GT(m->Predict("Promoted", "A", "L").away, m->Predict("B", "A", "L").away);
}

INSTANTIATE_TEST_SUITE_P(Engines, EveryEngine,
                         ::testing::Values(EngineKind::Elo, EngineKind::DixonColes,
                                           EngineKind::Best));

TEST(DixonColes, RecoversTheHomeTermOfAGeneratedLeague) {
    for (double home : {0.0, 0.3}) {
        demo::LeagueDemoOptions o;
        o.seasons = 4;
        o.homeAdvantage = home;
        const auto results = demo::MakeLeagueResults(o);
        DixonColesParams p;
        p.homeHalfLifeDays = 730;
        DixonColesModel m(p);
        m.Fit(results, {2023, 1, 1});
        EXPECT_NEAR(m.HomeTerm(), home, 0.08) << home;
        EXPECT_NEAR(m.Intercept(), std::log(1.2), 0.1);
    }
}

TEST(DixonColes, WarmStartedFitEqualsAColdOne) {
    const auto results = demo::MakeLeagueResults({.seasons = 3});
    DixonColesModel warm, cold;
    warm.Fit(results, {2021, 4, 24});  // a week before
    warm.Fit(results, {2021, 5, 1});
    cold.Fit(results, {2021, 5, 1});
    EXPECT_LT(warm.LastIterations(), cold.LastIterations());
    for (const auto& [h, a] : {std::pair{"C0", "C9"}, {"C5", "C3"}}) {
        const auto [l1, n1] = warm.Means(h, a);
        const auto [l2, n2] = cold.Means(h, a);
        EXPECT_NEAR(l1, l2, 1e-6);
        EXPECT_NEAR(n1, n2, 1e-6);
    }
    EXPECT_NEAR(warm.Rho(), cold.Rho(), 1e-6);
}

TEST(DixonColes, LowScoreCorrectionMovesMassBetweenLowScoresOnly) {
    const Forecast plain = DixonColesModel::FromMeans(1.4, 1.1, 0.0);
    EXPECT_NEAR(plain.goalsHome[0], std::exp(-1.4), 1e-9);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(plain.goalsHome[k], PoissonGoals(1.4)[k], 1e-9);
        EXPECT_NEAR(plain.goalsAway[k], PoissonGoals(1.1)[k], 1e-9);
    }
    // A negative rho raises 0-0 and 1-1: more draws, fewer of either win.
    const Forecast corrected = DixonColesModel::FromMeans(1.4, 1.1, -0.1);
    EXPECT_NEAR(Sum3(corrected), 1.0, 1e-12);
    EXPECT_NEAR(Sum4(corrected.goalsHome), 1.0, 1e-12);
    EXPECT_GT(corrected.draw, plain.draw);
    EXPECT_LT(corrected.home, plain.home);
    EXPECT_LT(corrected.away, plain.away);
    EXPECT_NEAR(corrected.goalsHome[2], plain.goalsHome[2], 1e-12);  // only 0 and 1 goals move
}

TEST(Elo, PointsAreConservedAndTheWinnerRatedHighest) {
    EloParams p;
    p.newClubRating = 0;
    p.seasonCarry = 1;
    EloModel m(p);
    m.Fit(Ladder(2020, 1), {2021, 1, 1});
    double sum = 0;
    for (int i = 0; i < 6; ++i) sum += m.Rating("T" + std::to_string(i));
    EXPECT_NEAR(sum, 0.0, 1e-9);
    for (int i = 1; i < 6; ++i) EXPECT_GT(m.Rating("T0"), m.Rating("T" + std::to_string(i)));
    EXPECT_EQ(m.Rating("Nobody"), 0.0);
}

TEST(Elo, WithoutAHomeTermTheForecastMirrors) {
    EloParams p;
    p.fitCalibration = false;
    p.homeTerm = 0;
    EloModel m(p);
    for (double d : {0.0, 35.0, 180.0}) {
        const Forecast a = m.FromDifference(d), b = m.FromDifference(-d);
        EXPECT_NEAR(a.home, b.away, 1e-15);
        EXPECT_NEAR(a.draw, b.draw, 1e-15);
        EXPECT_NEAR(Sum3(a), 1.0, 1e-15);
    }
    // The band is the draw's share between two equal clubs.
    const Forecast even = m.FromDifference(0);
    EXPECT_NEAR(even.draw, 1 - 2 / (1 + std::exp(p.band)), 1e-12);
}

TEST(Elo, CalibrationFitFindsTheGeneratedHomeEdge) {
    // Equal clubs but for home advantage: the fitted home term carries it.
    demo::LeagueDemoOptions o;
    o.seasons = 3;
    o.spread = 0.0;
    o.homeAdvantage = 0.4;
    const auto results = demo::MakeLeagueResults(o);
    EloParams p;
    p.homeTerm = 0;
    EloModel m(p);
    m.Fit(results, {2022, 1, 1});
    const Forecast f = m.FromDifference(0);
    EXPECT_GT(f.home, f.away + 0.1);
}

TEST(Pick, ArgMaxWithTheDrawRule) {
    const DrawRule rule{0.28, 0.06};
    struct Case {
        double home, draw, away;
        int pick;
    } cases[] = {
        {0.50, 0.30, 0.20, kHomeWin},                             // clear favourite
        {0.20, 0.30, 0.50, kAwayWin}, {0.36, 0.30, 0.34, kDraw},  // likely draw, no clear favourite
        {0.37, 0.27, 0.36, kHomeWin},                             // draw not likely enough
        {0.40, 0.28, 0.32, kHomeWin},                             // gap too wide
        {0.30, 0.40, 0.30, kDraw},                                // arg-max itself
        {0.36, 0.28, 0.36, kDraw},                                // boundaries included
    };
    for (const Case& c : cases) {
        const Forecast f{c.home, c.draw, c.away};
        EXPECT_EQ(PickOf(f, rule), c.pick) << c.home << " " << c.draw << " " << c.away;
    }
    EXPECT_EQ(PickOf(Forecast{0.36, 0.28, 0.36}, kArgMaxOnly), kHomeWin);  // ties: home first
    EXPECT_EQ(PickOf(Forecast{0.30, 0.35, 0.35}, kArgMaxOnly), kDraw);
}

}  // namespace
}  // namespace ks::model
