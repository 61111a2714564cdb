#pragma once
// The Dixon-Coles score model (1997): home goals ~ Poisson(lambda), away
// goals ~ Poisson(nu) with
//   log lambda = mu + h + attack[home] - defence[away]
//   log nu     = mu +     attack[away] - defence[home]
// and the low-score correction tau(x, y; rho) on 0-0, 1-0, 0-1 and 1-1.
//
// Fit, by weighted maximum likelihood:
//  * every result is weighted 0.5^(age / halfLife), age in days before the
//    fit's day;
//  * mu, attack and defence by Newton steps on the Poisson likelihood with
//    a ridge penalty 0.5 * k * ((attack - a0)^2 + (defence - d0)^2) per
//    club; (a0, d0) is (0, 0) and k = ridge for a club that played in the
//    league last season, and the new-club prior (newAttack, newDefence)
//    with k = newClubWeight for a promoted or never-seen club. k is about
//    the weight of k / 1.3 pseudo-matches (one match carries the Fisher
//    information of its goal mean, about 1.3);
//  * the home term h solves its own likelihood equation, with weights of
//    its own half-life homeHalfLife (a season without home advantage, as
//    2020 without crowds, shows sooner with a short one); Newton steps
//    solve both sets of equations together;
//  * rho last, on the fitted means (its pull on them is negligible).
// Each fit starts from the last one, so the daily refits of a backtest
// take a few steps each.
//
// "New to the league" at the fit's season S: a club whose latest result
// of season S is in a league it did not play in season S-1, or, with no
// result in S yet, whose latest result is older than season S-1.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Model.h"

namespace ks::model {

struct DixonColesParams {
    double halfLifeDays = 365;
    double homeHalfLifeDays = 730;
    double ridge = 8.0;
    double newClubWeight = 8.0;
    double newAttack = -0.15;
    double newDefence = -0.10;
    bool lowScoreCorrection = true;
    // Extra factor on the weights of earlier seasons' results, per season
    // back: squads change most between seasons.
    double pastSeasonWeight = 0.7;
};

class DixonColesModel : public Model {
  public:
    explicit DixonColesModel(DixonColesParams p = {}) : p_(p) {}
    void Fit(std::span<const Result> past, Date asOf) override;
    Forecast Predict(const std::string& home, const std::string& away,
                     const std::string& league) const override;

    // The fitted goal means of a match (the Poisson parts).
    std::pair<double, double> Means(const std::string& home, const std::string& away) const;
    // The forecast of two Poisson means with the low-score correction rho.
    static Forecast FromMeans(double lambda, double nu, double rho);

    double Intercept() const { return mu_; }
    double HomeTerm() const { return home_; }
    double Rho() const { return rho_; }
    // Newton steps of the last fit.
    int LastIterations() const { return iterations_; }

  private:
    struct Strength {
        double attack = 0, defence = 0;
    };
    Strength Of(const std::string& club) const;

    DixonColesParams p_;
    std::unordered_map<std::string, Strength> clubs_;
    double mu_ = 0.25, home_ = 0.2, rho_ = 0;
    bool fitted_ = false;
    int iterations_ = 0;
};

}  // namespace ks::model
