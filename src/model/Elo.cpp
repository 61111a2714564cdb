/*
 * Elo ratings and the mapping from a rating difference to a forecast. Fit replays the past in
 * input order, recording each match's pre-match difference and weight before the margin-scaled
 * update. It stores ratings carried into asOf's season. It then fits the ordered-logit
 * calibration, when there are enough rated matches, and a goal mapping. Predict feeds a rating
 * difference through FromDifference and the goal line. slope_, homeTerm_ and band_ start the next
 * fit, and the goal mapping persists when data is short.
 */
#include "model/Elo.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/Linear.h"

namespace ks::model {

namespace {

// The two branches evaluate exp only of a non-positive value, so large |z| cannot overflow.
double Sigmoid(double z) {
    if (z >= 0) return 1 / (1 + std::exp(-z));
    const double e = std::exp(z);
    return e / (1 + e);
}

struct Club {
    double rating;
    int season;  // the season the rating stands for
    int games = 0;
};

struct Played {
    double diff;  // home rating minus away rating before the match
    int outcome;
    int homeGoals, awayGoals;
    double w;
    bool rated;  // both clubs had played enough to count for the calibration
};

// Examples: differences of 0 or 1 give 1, 2 gives 1.5, 3 gives 1.75 and 5 gives 2.
double Margin(int goalDiff) {
    const int n = std::abs(goalDiff);
    if (n <= 1) return 1.0;
    if (n == 2) return 1.5;
    return (11.0 + n) / 8.0;
}

// The rating a club carries into `season`.
double Carried(const Club& c, int season, const EloParams& p) {
    // Same season: unchanged. Previous season: multiplied by seasonCarry. Older: reset to
    // newClubRating.
    if (c.season == season) return c.rating;
    if (c.season == season - 1) return c.rating * p.seasonCarry;
    return p.newClubRating;
}

constexpr int kMinCalibrationMatches = 100;

}  // namespace

Forecast EloModel::FromDifference(double ratingDiff) const {
    // Example: difference 0, homeTerm 0.3 and band 0.5 give home 0.450, away 0.310 and draw 0.240.
    const double z = slope_ * ratingDiff / 100 + homeTerm_;
    Forecast f;
    f.home = Sigmoid(z - band_);
    f.away = Sigmoid(-z - band_);
    f.draw = std::max(0.0, 1 - f.home - f.away);
    return f;
}

void EloModel::Fit(std::span<const Result> past, Date asOf) {
    const int asDay = DayNumber(asOf);
    std::unordered_map<std::string_view, Club> clubs;
    std::vector<Played> played;
    played.reserve(past.size());
    // A new club starts at newClubRating in the season of its first result; a known club's rating
    // is carried when its season changes.
    auto enter = [&](const std::string& name, int season) -> Club& {
        auto [it, added] = clubs.try_emplace(name, Club{p_.newClubRating, season});
        Club& c = it->second;
        if (!added && c.season != season) {
            c.rating = Carried(c, season, p_);
            c.season = season;
        }
        return c;
    };
    for (const Result& r : past) {
        if (CompareDate(r.date, asOf) >= 0) continue;
        Club& h = enter(r.home, r.date.year);
        Club& a = enter(r.away, r.date.year);
        // The difference is taken before this match's update, so the calibration sees only earlier
        // results.
        const double diff = h.rating - a.rating;
        const int outcome = OutcomeOf(r);
        const double w = DecayWeight(asDay - DayNumber(r.date), p_.calibrationHalfLifeDays);
        played.push_back({diff, outcome, r.homeGoals, r.awayGoals, w,
                          h.games >= p_.calibrationMinGames && a.games >= p_.calibrationMinGames});
        // Example: diff 0 with homeBonus 100 gives an expected score of about 0.640.
        const double expected = 1 / (1 + std::pow(10.0, -(diff + p_.homeBonus) / 400));
        const double score = outcome == kHomeWin ? 1.0 : outcome == kDraw ? 0.5 : 0.0;
        // Zero-sum: the home club gains exactly what the away club loses.
        const double delta = p_.k * Margin(r.homeGoals - r.awayGoals) * (score - expected);
        h.rating += delta;
        a.rating -= delta;
        ++h.games;
        ++a.games;
    }
    ratings_.clear();
    // Carried to asOf's year, so a club last seen two or more seasons back gets newClubRating.
    for (const auto& [name, c] : clubs) ratings_.emplace(name, Carried(c, asOf.year, p_));

    int rated = 0;
    for (const Played& m : played) rated += m.rated && m.w > 1e-4;
    // With fewer than 100 rated, non-negligible matches, the fixed parameters are used.
    if (!p_.fitCalibration || rated < kMinCalibrationMatches) {
        slope_ = p_.slope;
        homeTerm_ = p_.homeTerm;
        band_ = p_.band;
    } else {
        // Newton steps on the ordered-logit likelihood in (slope, homeTerm,
        // band), with a weak pull (one pseudo-match) toward the fixed values.
        double th[3] = {slope_, homeTerm_, band_};
        const double prior[3] = {p_.slope, p_.homeTerm, p_.band};
        for (int iter = 0; iter < 30; ++iter) {
            std::vector<double> g(3, 0.0), H(9, 0.0);
            for (const Played& m : played) {
                if (!m.rated || m.w <= 1e-4) continue;
                const double x = m.diff / 100, z = th[0] * x + th[1], c = th[2];
                const double u = Sigmoid(z - c), v = Sigmoid(-z - c);
                double lz, lc, lzz, lzc, lcc;
                if (m.outcome == kHomeWin) {
                    // First and second derivatives of the log-likelihood in z and in c, for each
                    // of the three outcomes.
                    lz = 1 - u, lc = -(1 - u);
                    lzz = -u * (1 - u), lzc = u * (1 - u), lcc = -u * (1 - u);
                } else if (m.outcome == kAwayWin) {
                    lz = -(1 - v), lc = -(1 - v);
                    lzz = lzc = lcc = -v * (1 - v);
                } else {
                    // The floor keeps the division finite when the draw probability vanishes.
                    const double d = std::max(1e-12, 1 - u - v);
                    const double a = u * (1 - u), b = v * (1 - v);
                    const double ua = a * (1 - 2 * u), vb = b * (1 - 2 * v);
                    lz = (b - a) / d, lc = (a + b) / d;
                    lzz = (-ua - vb) / d - lz * lz;
                    lzc = (ua - vb) / d - lz * lc;
                    lcc = (-ua - vb) / d - lc * lc;
                }
                const double w = m.w;
                g[0] += w * lz * x, g[1] += w * lz, g[2] += w * lc;
                // The negative Hessian, positive definite.
                H[0] -= w * lzz * x * x, H[1] -= w * lzz * x, H[2] -= w * lzc * x;
                H[4] -= w * lzz, H[5] -= w * lzc;
                H[8] -= w * lcc;
            }
            for (int i = 0; i < 3; ++i) {
                g[i] -= th[i] - prior[i];
                H[i * 4] += 1;
            }
            H[3] = H[1], H[6] = H[2], H[7] = H[5];
            if (!SolveSpd(H, g, 3)) break;
            double scale = 1;
            while (th[2] + scale * g[2] < 0.01) scale /= 2;
            double biggest = 0;
            for (int i = 0; i < 3; ++i) {
                th[i] += scale * g[i];
                biggest = std::max(biggest, std::abs(scale * g[i]));
            }
            if (biggest < 1e-9) break;
        }
        slope_ = th[0], homeTerm_ = th[1], band_ = th[2];
    }

    // The goal mapping: mean goals and the goal-difference line.
    double sw = 0, sT = 0, sq = 0, sgd = 0, sqq = 0, sqg = 0;
    for (const Played& m : played) {
        if (m.w <= 1e-4) continue;
        const Forecast f = FromDifference(m.diff);
        // Regresses the goal difference on q, the home-minus-away probability, by weighted least
        // squares.
        const double q = f.home - f.away, gd = m.homeGoals - m.awayGoals;
        sw += m.w, sT += m.w * (m.homeGoals + m.awayGoals);
        sq += m.w * q, sgd += m.w * gd, sqq += m.w * q * q, sqg += m.w * q * gd;
    }
    // Below a total weight of 10, the previous goal mapping stays.
    if (sw >= 10) {
        totalGoals_ = sT / sw;
        const double var = sqq / sw - (sq / sw) * (sq / sw);
        // A zero variance of q gives slope 0, so the intercept becomes the mean goal difference.
        gdSlope_ = var > 1e-9 ? (sqg / sw - (sq / sw) * (sgd / sw)) / var : 0.0;
        gdIntercept_ = sgd / sw - gdSlope_ * sq / sw;
    }
}

double EloModel::Rating(const std::string& club) const {
    auto it = ratings_.find(club);
    return it != ratings_.end() ? it->second : p_.newClubRating;
}

Forecast EloModel::Predict(const std::string& home, const std::string& away,
                           const std::string&) const {
    Forecast f = FromDifference(Rating(home) - Rating(away));
    const double gd = gdIntercept_ + gdSlope_ * (f.home - f.away);
    // Splits the total by the predicted difference. Example: total 2.6 and gd 0.4 give 1.5 and
    // 1.1, each floored at 0.1.
    f.xgHome = std::max(0.1, (totalGoals_ + gd) / 2);
    f.xgAway = std::max(0.1, (totalGoals_ - gd) / 2);
    f.goalsHome = PoissonGoals(f.xgHome);
    f.goalsAway = PoissonGoals(f.xgAway);
    return f;
}

}  // namespace ks::model
