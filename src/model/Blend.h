#pragma once
// The "Best" engine: the Dixon-Coles and Elo probabilities averaged with
// the weight dcWeight on Dixon-Coles (1 = Dixon-Coles alone). Expected
// goals and goal counts are those of Dixon-Coles. The default weight is
// the one with the lowest RPS, Brier and log loss on J1 2020-2025
// (tools/model_tune.cpp); the gain over Dixon-Coles alone is small.
//
// Measured on the same walk-forward without gain (RPS 0.2204 for this
// blend): an ordered logit stacked on the engines' earlier out-of-sample
// forecasts (0.2211-0.2214; it learns from too few seasons and lags the
// 2020 change in home advantage), pi-ratings as a third engine (0.2203-
// 0.2205), clubs' own home terms in Dixon-Coles at ridge 3-50 (0.2205-
// 0.2222), a draw inflation of 3-10 % (0.2204), and Dixon-Coles fits of
// other half-lives averaged in (0.2204-0.2209).
#include "model/DixonColes.h"
#include "model/Elo.h"

namespace ks::model {

// The weight of Dixon-Coles in the "Best" engine.
inline constexpr double kBestDcWeight = 0.8;

class BlendModel : public Model {
  public:
    explicit BlendModel(double dcWeight = kBestDcWeight, DixonColesParams dc = {},
                        EloParams elo = {})
        : w_(dcWeight), dc_(dc), elo_(elo) {}
    void Fit(std::span<const Result> past, Date asOf) override;
    Forecast Predict(const std::string& home, const std::string& away,
                     const std::string& league) const override;

  private:
    double w_;
    DixonColesModel dc_;
    EloModel elo_;
};

// p = w * a + (1 - w) * b on the three outcomes; the rest of `a` kept.
Forecast Blend(const Forecast& a, const Forecast& b, double w);

}  // namespace ks::model
