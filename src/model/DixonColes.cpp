/*
 * Fits the Dixon-Coles strengths and Turns them into forecasts. Fit first records each club's
 * seasons and leagues and one weighted row per past result. It then starts a parameter vector (mu,
 * h, attacks, defences) from the previous fit and runs damped Newton steps with a ridge toward a
 * per-club centre. Last, it fits rho on the low scores. clubs_, mu_, home_ and rho_ are both the
 * output read by Means and Predict and the starting point of the next Fit. FromMeans builds the
 * truncated score grid.
 */
#include "model/DixonColes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/Linear.h"

namespace ks::model {

namespace {

// Each club's whereabouts in the past results, for the new-club rule.
struct ClubSeasons {
    // Latest calendar year among the club's results.
    int latestSeason = 0;
    std::string_view latestLeagueThisSeason;  // empty: no result in the fit's season
    // Distinct leagues of the club's season-1 results.
    std::vector<std::string_view> leaguesLastSeason;
};

// home and away index names; x and y are the goals; w weighs the strength equations and wh weighs
// the home-term equation.
struct Row {
    int home, away, x, y;
    double w, wh;
};

constexpr int kMaxIterations = 100;
constexpr double kTolerance = 1e-7;
// The score grid runs from 0 to 15 goals per side; FromMeans renormalizes over it.
constexpr int kMaxGoals = 15;

}  // namespace

// A club absent from the last fit gets the new-club prior strengths.
DixonColesModel::Strength DixonColesModel::Of(const std::string& club) const {
    auto it = clubs_.find(club);
    if (it != clubs_.end()) return it->second;
    return {p_.newAttack, p_.newDefence};
}

void DixonColesModel::Fit(std::span<const Result> past, Date asOf) {
    const int asDay = DayNumber(asOf);
    const int season = asOf.year;

    std::unordered_map<std::string_view, int> index;
    std::vector<std::string_view> names;
    std::vector<ClubSeasons> where;
    std::vector<Row> rows;
    rows.reserve(past.size());
    auto club = [&](const std::string& name, const Result& r) {
        auto [it, added] = index.try_emplace(name, static_cast<int>(names.size()));
        if (added) {
            names.push_back(name);
            where.emplace_back();
        }
        ClubSeasons& c = where[it->second];
        const int s = r.date.year;
        c.latestSeason = std::max(c.latestSeason, s);
        // Overwritten by each season-S result, so it holds the league of the last such result in
        // input order.
        if (s == season) c.latestLeagueThisSeason = r.league;
        if (s == season - 1 && std::find(c.leaguesLastSeason.begin(), c.leaguesLastSeason.end(),
                                         std::string_view(r.league)) == c.leaguesLastSeason.end())
            c.leaguesLastSeason.push_back(r.league);
        return it->second;
    };
    for (const Result& r : past) {
        if (CompareDate(r.date, asOf) >= 0) continue;
        const int h = club(r.home, r), a = club(r.away, r);
        const double age = asDay - DayNumber(r.date);
        double w = DecayWeight(age, p_.halfLifeDays);
        // Example: with pastSeasonWeight 0.7, a result from two seasons back has its decay weight
        // multiplied by 0.49.
        if (r.date.year < season) w *= std::pow(p_.pastSeasonWeight, season - r.date.year);
        const double wh = DecayWeight(age, p_.homeHalfLifeDays);
        // The clubs were already entered at 480, so a club whose rows are all dropped keeps a
        // parameter that only its ridge pulls toward the centre.
        if (w < 1e-4 && wh < 1e-4) continue;
        rows.push_back({h, a, r.homeGoals, r.awayGoals, w, wh});
    }

    // theta: mu, h, then the attacks, then the defences.
    const int T = static_cast<int>(names.size());
    // Example: 18 clubs give P = 38, with attacks at 2..19 and defences at 20..37.
    const int P = 2 + 2 * T;
    const int A = 2, D = 2 + T;
    std::vector<double> centre(P), kappa(P);
    std::vector<double> theta(P);
    theta[0] = mu_;
    theta[1] = home_;
    for (int c = 0; c < T; ++c) {
        const ClubSeasons& w = where[c];
        // Example: fitting season 2024, a club with no 2024 result whose latest result is from
        // 2022 is new. One whose 2024 league was among its 2023 leagues is not.
        const bool isNew = !w.latestLeagueThisSeason.empty()
                               ? std::find(w.leaguesLastSeason.begin(), w.leaguesLastSeason.end(),
                                           w.latestLeagueThisSeason) == w.leaguesLastSeason.end()
                               : w.latestSeason < season - 1;
        centre[A + c] = isNew ? p_.newAttack : 0.0;
        centre[D + c] = isNew ? p_.newDefence : 0.0;
        kappa[A + c] = kappa[D + c] = isNew ? p_.newClubWeight : p_.ridge;
        auto it = clubs_.find(std::string(names[c]));
        // Warm start: the previous fit's strength if there is one, else the centre.
        const Strength s = it != clubs_.end() ? it->second : Strength{centre[A + c], centre[D + c]};
        theta[A + c] = s.attack;
        theta[D + c] = s.defence;
    }

    // Newton steps on the estimating equations: the penalized likelihood
    // equations of mu and the strengths (weights w) and the home term's
    // own (weights wh). With two weightings the Jacobian is not symmetric.
    std::vector<double> g(P), J(static_cast<size_t>(P) * P);
    iterations_ = 0;
    // With no rows no step is taken, and theta keeps its starting values.
    for (int iter = 0; iter < kMaxIterations && !rows.empty(); ++iter) {
        std::fill(g.begin(), g.end(), 0.0);
        std::fill(J.begin(), J.end(), 0.0);
        for (const Row& m : rows) {
            {
                // The home mean's log depends on mu, h and the home attack with sign +1, and on
                // the away defence with sign -1.
                const int idx[4] = {0, 1, A + m.home, D + m.away};
                const double sgn[4] = {1, 1, 1, -1};
                const double lam =
                    std::exp(theta[0] + theta[1] + theta[A + m.home] - theta[D + m.away]);
                for (int i = 0; i < 4; ++i) {
                    // Row 1 is the h equation and uses wh; the rest use w, which makes J
                    // unsymmetric.
                    const double w = i == 1 ? m.wh : m.w;
                    g[idx[i]] += sgn[i] * w * (m.x - lam);
                    double* row = &J[static_cast<size_t>(idx[i]) * P];
                    for (int j = 0; j < 4; ++j) row[idx[j]] += sgn[i] * sgn[j] * w * lam;
                }
            }
            {
                // The away mean has no home term.
                const int idx[3] = {0, A + m.away, D + m.home};
                const double sgn[3] = {1, 1, -1};
                const double nu = std::exp(theta[0] + theta[A + m.away] - theta[D + m.home]);
                for (int i = 0; i < 3; ++i) {
                    g[idx[i]] += sgn[i] * m.w * (m.y - nu);
                    double* row = &J[static_cast<size_t>(idx[i]) * P];
                    for (int j = 0; j < 3; ++j) row[idx[j]] += sgn[i] * sgn[j] * m.w * nu;
                }
            }
        }
        // The ridge loop starting at A leaves mu and h unpenalized; these minute diagonal terms
        // are added to their pivots.
        J[0] += 1e-9;
        J[static_cast<size_t>(P) + 1] += 1e-9;
        for (int k = A; k < P; ++k) {
            // Penalty gradient and curvature pull each strength toward its centre with strength
            // kappa.
            g[k] -= kappa[k] * (theta[k] - centre[k]);
            J[static_cast<size_t>(k) * P + k] += kappa[k];
        }
        // g then holds the Newton step; if the solve fails the loop stops with theta as it is.
        if (!SolveGeneral(J, g, P)) break;
        double biggest = 0;
        for (double s : g) biggest = std::max(biggest, std::abs(s));
        // Far from the optimum (a cold start) full steps may overshoot.
        const double scale = biggest > 1.0 ? 1.0 / biggest : 1.0;
        for (int k = 0; k < P; ++k) theta[k] += scale * g[k];
        ++iterations_;
        // Convergence is tested on the unscaled step.
        if (biggest < kTolerance) break;
    }
    const double h = theta[1];

    // rho on the low scores, by Newton steps on its weighted likelihood.
    double rho = 0;
    if (p_.lowScoreCorrection) {
        struct Low {
            int x, y;
            double lam, nu, w;
        };
        std::vector<Low> lows;
        for (const Row& m : rows) {
            // Only 0-0, 1-0, 0-1 and 1-1 carry tau, so only those rows inform rho.
            if (m.x > 1 || m.y > 1) continue;
            lows.push_back({m.x, m.y,
                            std::exp(theta[0] + h + theta[A + m.home] - theta[D + m.away]),
                            std::exp(theta[0] + theta[A + m.away] - theta[D + m.home]), m.w});
        }
        // Warm start from the previous rho, clamped to the allowed range.
        rho = std::clamp(rho_, -0.2, 0.2);
        for (int iter = 0; iter < 30 && !lows.empty(); ++iter) {
            double d1 = 0, d2 = 0;
            for (const Low& l : lows) {
                double t;  // d tau / d rho over tau
                if (l.x == 0 && l.y == 0)
                    t = -l.lam * l.nu / (1 - l.lam * l.nu * rho);
                else if (l.x == 0)
                    t = l.lam / (1 + l.lam * rho);
                else if (l.y == 0)
                    t = l.nu / (1 + l.nu * rho);
                else
                    t = -1 / (1 - rho);
                d1 += l.w * t;
                d2 += l.w * t * t;
            }
            if (d2 <= 0) break;
            // Scoring step d1 / d2, with the weighted sum of squared scores standing in for the
            // curvature, clamped to [-0.2, 0.2].
            const double next = std::clamp(rho + d1 / d2, -0.2, 0.2);
            const bool done = std::abs(next - rho) < 1e-9;
            rho = next;
            if (done) break;
        }
    }

    // Clubs missing from this past are dropped from clubs_, so Of gives them the prior afterwards.
    std::unordered_map<std::string, Strength> fitted;
    fitted.reserve(T);
    for (int c = 0; c < T; ++c) fitted.emplace(names[c], Strength{theta[A + c], theta[D + c]});
    clubs_ = std::move(fitted);
    // With no rows, mu_ and home_ keep their previous values.
    if (!rows.empty()) {
        mu_ = theta[0];
        home_ = h;
    }
    // When the correction is off, rho_ becomes 0.
    rho_ = rho;
    fitted_ = true;
}

std::pair<double, double> DixonColesModel::Means(const std::string& home,
                                                 const std::string& away) const {
    const Strength a = Of(home), b = Of(away);
    // Example: mu 0.25, home 0.2, home attack 0.1 and away defence 0.05 give lambda = exp(0.5),
    // about 1.65.
    return {std::exp(mu_ + home_ + a.attack - b.defence), std::exp(mu_ + b.attack - a.defence)};
}

Forecast DixonColesModel::FromMeans(double lambda, double nu, double rho) {
    double ph[kMaxGoals + 1], pa[kMaxGoals + 1];
    ph[0] = std::exp(-lambda);
    pa[0] = std::exp(-nu);
    // Poisson probabilities by the recurrence p(k) = p(k-1) * mean / k.
    for (int k = 1; k <= kMaxGoals; ++k) {
        ph[k] = ph[k - 1] * lambda / k;
        pa[k] = pa[k - 1] * nu / k;
    }
    Forecast f{0, 0, 0, lambda, nu, {}, {}};
    double total = 0;
    for (int x = 0; x <= kMaxGoals; ++x) {
        for (int y = 0; y <= kMaxGoals; ++y) {
            double p = ph[x] * pa[y];
            if (x == 0 && y == 0)
                p *= 1 - lambda * nu * rho;
            else if (x == 0 && y == 1)
                p *= 1 + lambda * rho;
            else if (x == 1 && y == 0)
                p *= 1 + nu * rho;
            else if (x == 1 && y == 1)
                p *= 1 - rho;
            // A tau factor such as 1 - lambda*nu*rho can be negative for large means, so cells are
            // floored at 0.
            p = std::max(p, 0.0);
            total += p;
            (x > y ? f.home : x == y ? f.draw : f.away) += p;
            // Slot 3 gathers 3 to 15 goals.
            f.goalsHome[std::min(x, 3)] += p;
            f.goalsAway[std::min(y, 3)] += p;
        }
    }
    // Dividing by total accounts for the truncated tail and for tau changing the sum.
    f.home /= total;
    f.draw /= total;
    f.away /= total;
    for (int k = 0; k < 4; ++k) {
        f.goalsHome[k] /= total;
        f.goalsAway[k] /= total;
    }
    return f;
}

Forecast DixonColesModel::Predict(const std::string& home, const std::string& away,
                                  const std::string&) const {
    const auto [lam, nu] = Means(home, away);
    return FromMeans(lam, nu, rho_);
}

}  // namespace ks::model
