#pragma once
// Elo ratings with an ordered-logit layer on top.
//
// Ratings (0 = average) move after each result in date order by
//   K * G(goal difference) * (S - E),  E = 1 / (1 + 10^(-(Rh + bonus - Ra) / 400)),
// S = 1, 1/2, 0 for a home win, draw, away win and G = 1, 1.5, (11 + n) / 8
// for a margin of 1 or 0, 2, n >= 3. Both clubs move by the same amount,
// so the points are conserved. When a club plays its first match of a
// season it keeps seasonCarry of its rating if it played the season
// before (a pull toward the mean); otherwise it is new (promoted) and
// starts from newClubRating.
//
// Probabilities: with d = slope * (Rh - Ra) / 100 + homeTerm,
//   p(1) = sigma(d - band), p(2) = sigma(-d - band), p(0) = the rest.
// slope, homeTerm and band are fitted by weighted maximum likelihood on
// the past results (the ratings each match was played with, weights
// 0.5^(age / calibrationHalfLife)), counting only matches where both clubs
// had played calibrationMinGames; the fixed values stand until 100 such
// matches exist, and each fit starts from the last.
//
// Expected goals: the past results' weighted mean goals per match T and a
// weighted least-squares line of the goal difference on p(1) - p(2),
// xgHome = (T + gd) / 2 and xgAway = (T - gd) / 2 (at least 0.1 each);
// goal counts are Poisson of those means.
#include <string>
#include <unordered_map>

#include "model/Model.h"

namespace ks::model {

struct EloParams {
    double k = 12;
    double homeBonus = 50;
    double seasonCarry = 0.8;
    double newClubRating = -60;
    double calibrationHalfLifeDays = 730;
    int calibrationMinGames = 8;
    bool fitCalibration = true;
    double slope = 0.35, homeTerm = 0.25, band = 0.55;
};

class EloModel : public Model {
  public:
    explicit EloModel(EloParams p = {})
        : p_(p), slope_(p.slope), homeTerm_(p.homeTerm), band_(p.band) {}
    void Fit(std::span<const Result> past, Date asOf) override;
    Forecast Predict(const std::string& home, const std::string& away,
                     const std::string& league) const override;

    // The rating a club takes into a match on the fit's day.
    double Rating(const std::string& club) const;
    // The ordered-logit probabilities of a home rating advantage of
    // `ratingDiff` points.
    Forecast FromDifference(double ratingDiff) const;

    double Slope() const { return slope_; }
    double HomeTerm() const { return homeTerm_; }
    double Band() const { return band_; }

  private:
    EloParams p_;
    std::unordered_map<std::string, double> ratings_;
    double slope_, homeTerm_, band_;
    double totalGoals_ = 2.6, gdIntercept_ = 0.25, gdSlope_ = 2.0;
};

}  // namespace ks::model
