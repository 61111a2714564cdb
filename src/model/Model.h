#pragma once
// Match probabilities from past results: the engines (Dixon-Coles, Elo and
// their blend), the forecast they give for one match and the pick drawn
// from it.
//
// Clubs and leagues are opaque byte strings (CP932 in the program),
// compared exactly. The season of a match is the calendar year of its date.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "core/Convert.h"
#include "core/Outcome.h"

namespace ks::model {

// One played match.
struct Result {
    Date date;
    std::string league;
    std::string home, away;
    int homeGoals = 0, awayGoals = 0;
};

// kHomeWin, kDraw or kAwayWin of a played match.
int OutcomeOf(const Result& r);

struct Forecast {
    double home = 1.0 / 3, draw = 1.0 / 3, away = 1.0 / 3;  // p(1), p(0), p(2); sum 1
    double xgHome = 0, xgAway = 0;                          // expected goals
    // P(0), P(1), P(2), P(3 or more) goals of each side; each sums to 1.
    std::array<double, 4> goalsHome{}, goalsAway{};

    double P(int outcome) const {
        return outcome == kHomeWin ? home : outcome == kDraw ? draw : away;
    }
};

// The forecast engines: the classic rating forecast (run by the forecast
// layer, on the data tree), the two baselines, and the models.
enum class EngineKind {
    Classic,
    // p = the frequencies of 1, 0, 2 in all past results.
    BaseRates,
    // The pick "1" every time, without probabilities.
    AlwaysHome,
    Elo,
    DixonColes,
    Best,
};

// An engine. Fit sees only results dated strictly before `asOf` (later
// ones in `past` are ignored) and makes the model ready to forecast matches
// on or after that day. `past` is in date order. Fit may be called again
// with a later day and longer history: an engine may start from its last
// fit, which only ever saw earlier results.
class Model {
  public:
    virtual ~Model();
    virtual void Fit(std::span<const Result> past, Date asOf) = 0;
    // A club never seen counts as one new to the league.
    virtual Forecast Predict(const std::string& home, const std::string& away,
                             const std::string& league) const = 0;
};

// The model of Elo, DixonColes or Best with its measured default settings
// (std::invalid_argument for the other kinds).
std::unique_ptr<Model> MakeModel(EngineKind kind);

// When a pick is "0". Arg-max alone almost never picks a draw, as p(draw)
// seldom tops both sides; the rule picks the draw when the draw is likely
// enough and neither side clearly the favourite:
//   p(draw) >= minDraw  and  |p(1) - p(2)| <= maxGap.
// Otherwise the pick is the arg-max (ties: home before draw before away).
// On J1 2020-2025 walk-forward (tools/model_tune.cpp) no looser rule kept
// the accuracy of arg-max: draws are 26 % of results but seldom above 33 %
// likely in a forecast, so each draw pick trades a likelier side for one.
// The default is the best of the grid for the Best engine and picks few
// draws: 15 of 1,814, accuracy 46.3 % against 46.1 % for arg-max (3 draw
// picks), a gain within noise; p(draw) >= 0.28 with a gap of 0.06 picks
// 165 and falls to 45.3 %.
struct DrawRule {
    double minDraw = 0.32;
    double maxGap = 0.08;
};
inline constexpr DrawRule kArgMaxOnly{2.0, 0.0};

// 0 = "1" home, 1 = "0" draw, 2 = "2" away.
int PickOf(const Forecast& f, const DrawRule& rule = DrawRule{});

// Days since 1970-01-01 (proleptic Gregorian).
int DayNumber(const Date& d);
// Weight of a result `ageDays` old: 0.5^(ageDays / halfLifeDays); 1 for a
// half-life of 0 or below (no decay).
double DecayWeight(double ageDays, double halfLifeDays);

// The probabilities of 0, 1, 2 and 3+ goals under a Poisson mean.
std::array<double, 4> PoissonGoals(double mean);

}  // namespace ks::model
