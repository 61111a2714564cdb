/*
 * BlendModel always fits Dixon-Coles and fits Elo only when the weight is below 1. Predict returns
 * the Dixon-Coles forecast unchanged at weight 1 or more; otherwise Blend mixes in Elo's outcome
 * probabilities.
 */
#include "model/Blend.h"

namespace ks::model {

Forecast Blend(const Forecast& a, const Forecast& b, double w) {
    Forecast f = a;
    // Example: w = 0.8, a.home = 0.5 and b.home = 0.4 give 0.48.
    f.home = w * a.home + (1 - w) * b.home;
    f.draw = w * a.draw + (1 - w) * b.draw;
    f.away = w * a.away + (1 - w) * b.away;
    return f;
}

void BlendModel::Fit(std::span<const Result> past, Date asOf) {
    dc_.Fit(past, asOf);
    if (w_ < 1) elo_.Fit(past, asOf);
}

Forecast BlendModel::Predict(const std::string& home, const std::string& away,
                             const std::string& league) const {
    const Forecast dc = dc_.Predict(home, away, league);
    if (w_ >= 1) return dc;
    return Blend(dc, elo_.Predict(home, away, league), w_);
}

}  // namespace ks::model
