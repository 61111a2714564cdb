/*
 * Generates synthetic league results: clubs get attack and defence strengths, and each season is a
 * double round robin whose goals are Poisson draws around a log-linear mean. The end-of-season
 * table picks the two clubs replaced by weaker newcomers. A single mt19937_64 seeded from the
 * options makes every draw, so equal options give equal results. Each season's matches are
 * date-sorted before the table is ranked.
 */
#include "demo/LeagueDemo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ks::demo {

namespace {

// Turns a count of days since 1970-01-01 into a civil date; the 719468 shift moves the epoch to
// 0000-03-01, so leap days fall at the end of the counted year.
Date FromDayNumber(int z) {
    // Howard Hinnant's civil_from_days.
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), static_cast<int>(m), static_cast<int>(d)};
}

class Draws {
  public:
    explicit Draws(unsigned seed) : gen_(seed) {}
    // The top 53 bits scaled by 2^-53 give a double in [0, 1).
    double Uniform() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    double Normal() {
        // Box–Muller transform; u is kept above zero so that log never sees 0.
        const double u = std::max(Uniform(), 1e-300), v = Uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }
    // Inversion: adds probabilities until the cumulative one passes u, capped at 20 goals.
    int Poisson(double mean) {
        double p = std::exp(-mean), c = p, u = Uniform();
        int k = 0;
        while (u > c && k < 20) {
            ++k;
            p *= mean / k;
            c += p;
        }
        return k;
    }

  private:
    std::mt19937_64 gen_;
};

struct Club {
    std::string name;
    double attack, defence;
    int points = 0, goalDiff = 0;
};

}  // namespace

std::vector<model::Result> MakeLeagueResults(const LeagueDemoOptions& o) {
    Draws draws(o.seed);
    std::vector<Club> clubs;
    for (int i = 0; i < o.clubs; ++i) {
        // Strengths fall with the index; a little noise on top.
        const double base = o.spread * 1.6 * (0.5 - static_cast<double>(i) / (o.clubs - 1));
        clubs.push_back(
            {"C" + std::to_string(i), base + 0.05 * draws.Normal(), base + 0.05 * draws.Normal()});
    }
    std::vector<model::Result> results;
    // exp(mu) = 1.2 goals for evenly matched clubs away; at home, with an advantage of 0.25, about
    // 1.54.
    const double mu = std::log(1.2);
    for (int s = 0; s < o.seasons; ++s) {
        const int season = o.firstSeason + s;
        for (Club& c : clubs) c.points = c.goalDiff = 0;
        // The circle method: club 0 stays, the others turn.
        const int n = o.clubs;
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        const int start = model::DayNumber({season, 2, 20});
        // Steps to the Saturday on or after February 20; (start+4) % 7 is the weekday, with Sunday
        // as 0.
        const int firstSaturday =
            start + ((6 - (start + 4) % 7) + 7) % 7;  // 1970-01-01 was a Thursday
        for (int round = 0; round < 2 * (n - 1); ++round) {
            const int sat = firstSaturday + 7 * round;
            for (int k = 0; k < n / 2; ++k) {
                int h = order[k], a = order[n - 1 - k];
                // The second half replays the first with home and away swapped.
                if ((round % (n - 1) + k) % 2) std::swap(h, a);
                if (round >= n - 1) std::swap(h, a);
                Club& ch = clubs[h];
                Club& ca = clubs[a];
                const int x =
                    draws.Poisson(std::exp(mu + o.homeAdvantage + ch.attack - ca.defence));
                const int y = draws.Poisson(std::exp(mu + ca.attack - ch.defence));
                // With 18 clubs, n/4 = 4 of the 9 matches fall on the Saturday and 5 on the
                // Sunday.
                const Date d = FromDayNumber(k < n / 4 ? sat : sat + 1);
                results.push_back({d, o.league, ch.name, ca.name, x, y});
                ch.points += x > y ? 3 : x == y ? 1 : 0;
                ca.points += y > x ? 3 : x == y ? 1 : 0;
                ch.goalDiff += x - y;
                ca.goalDiff += y - x;
            }
            // Keeps club 0 fixed and turns the rest by one place; the reset after round n-2 makes
            // the second half repeat the first half's pairings.
            std::rotate(order.begin() + 1, order.end() - 1, order.end());
            if (round == n - 2) {
                for (int i = 0; i < n; ++i) order[i] = i;
            }
        }
        // The season's n(n-1) matches are the newest entries, and only they are sorted by date,
        // stably within a day.
        std::stable_sort(results.end() - n * (n - 1), results.end(),
                         [](const model::Result& a, const model::Result& b) {
                             return CompareDate(a.date, b.date) < 0;
                         });
        // The bottom two go; two new clubs come up, weaker than average.
        std::sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) {
            return a.points != b.points ? a.points > b.points : a.goalDiff > b.goalDiff;
        });
        for (int i = 0; i < 2; ++i) {
            // After the sort by points and goal difference, the bottom two are overwritten. At
            // -0.6·spread in both attack and defence, the newcomers score less and concede more
            // than an average club.
            Club& c = clubs[n - 1 - i];
            c.name = "N" + std::to_string(season + 1) + (i == 0 ? "a" : "b");
            c.attack = -0.6 * o.spread + 0.05 * draws.Normal();
            c.defence = -0.6 * o.spread + 0.05 * draws.Normal();
        }
    }
    return results;
}

}  // namespace ks::demo
