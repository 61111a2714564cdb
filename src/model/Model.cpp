/*
 * Holds the helpers that all engines share. These map a result to its outcome and pick an outcome
 * from a forecast. They also count days from a date, weight results by age and split a Poisson
 * mean into four goal buckets.
 */
#include "model/Model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Blend.h"
#include "model/DixonColes.h"
#include "model/Elo.h"

namespace ks::model {

Model::~Model() = default;

int OutcomeOf(const Result& r) {
    // A 2-2 score is kDraw and 0-1 is kAwayWin.
    return r.homeGoals > r.awayGoals ? kHomeWin : r.homeGoals == r.awayGoals ? kDraw : kAwayWin;
}

std::unique_ptr<Model> MakeModel(EngineKind kind) {
    switch (kind) {
        case EngineKind::Elo:
            return std::make_unique<EloModel>();
        case EngineKind::DixonColes:
            return std::make_unique<DixonColesModel>();
        case EngineKind::Best:
            return std::make_unique<BlendModel>();
        case EngineKind::Classic:
        case EngineKind::BaseRates:
        case EngineKind::AlwaysHome:
            break;
    }
    // Classic and the two baselines fall through to here.
    throw std::invalid_argument("not a model engine");
}

int PickOf(const Forecast& f, const DrawRule& rule) {
    // With draw 0.33, home 0.36 and away 0.31, the gap is 0.05, so the default rule picks a draw.
    // kArgMaxOnly's minDraw of 2.0 can never be met.
    if (f.draw >= rule.minDraw && std::abs(f.home - f.away) <= rule.maxGap) return kDraw;
    // Ties go to home first.
    if (f.home >= f.draw && f.home >= f.away) return kHomeWin;
    return f.draw >= f.away ? kDraw : kAwayWin;
}

int DayNumber(const Date& d) {
    // Howard Hinnant's days_from_civil.
    const int y = d.year - (d.month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y = 1969, era 4, yoe 369 and doy 306 give doe 135080, and 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<int>(doe) - 719468;
}

double DecayWeight(double ageDays, double halfLifeDays) {
    // This also avoids dividing by zero.
    if (halfLifeDays <= 0) return 1.0;
    // An age of 730 days with a half-life of 730 gives 0.5.
    return std::exp2(-ageDays / halfLifeDays);
}

std::array<double, 4> PoissonGoals(double mean) {
    std::array<double, 4> p{};
    p[0] = std::exp(-mean);
    p[1] = p[0] * mean;
    p[2] = p[1] * mean / 2;
    // The 3+ bucket takes the rest of the mass, clamped at 0 against rounding. A mean of 1 gives
    // 0.368, 0.368, 0.184 and 0.080.
    p[3] = std::max(0.0, 1 - p[0] - p[1] - p[2]);
    return p;
}

}  // namespace ks::model
