#include "forecast/ForecastEngine.h"

#include "core/Convert.h"
#include "matches/StatusMath.h"
#include "stats/ClubStatusRun.h"

namespace ks::forecast {
namespace {

// Additions wrap at 16 bits as the original's totals did.
int16_t Add(int16_t total, int value) { return static_cast<int16_t>(total + value); }

int16_t StatusSum(const ClubStatusTable& table, const std::string& club, int fields) {
    int16_t sum = 0;
    if (const ClubStatus* s = stats::FindClubStatus(table, club))
        for (int i = 0; i < fields; ++i) sum = Add(sum, s->values[i]);
    return sum;
}

}  // namespace

void UndoEngineMarks(MatchRow& row) {
    for (PickBox& p : row.picks)
        if (p.colour == kEnginePick || p.colour == kPlanPick) {
            p.colour = kNeutral;
            p.ticked = false;
        }
    for (PickBox& p : row.picks)
        if (p.colour == kConfirmed) p.colour = kNeutral;
}

RowTotals Totals(const MatchRow& row, const ForecastInputs& in, bool withUserBonus) {
    RowTotals t;
    // The home side counts all six values, the away side not its losing
    // run.
    t.home = StatusSum(in.status, row.home, stats::kLosingRun + 1);
    t.away = StatusSum(in.status, row.away, stats::kLosingRun);
    if (!row.temperature.empty())
        t.home = Add(t.home, ClimateBonus(row.home, StrToInt(row.temperature)));
    t.home = Add(t.home, in.ratings.Of(row.home));
    t.away = Add(t.away, in.ratings.Of(row.away));
    t.home = Add(t.home, SeasonalValue(in.seasonal, row.home, in.month));
    if (withUserBonus) {
        // Only the first of the user's ticks counts, in the order 1, 2, 0.
        if (row.picks[kHomeWin].ticked) {
            t.home = Add(t.home, 20);
        } else if (row.picks[kAwayWin].ticked) {
            t.away = Add(t.away, 20);
        } else if (row.picks[kDraw].ticked) {
            t.upper = 20;
            t.lower = -20;
        }
    }
    return t;
}

Outcome Decide(const RowTotals& t) {
    int d = t.home - t.away;
    if (d >= t.upper) return kHomeWin;
    if (d <= t.lower) return kAwayWin;
    return kDraw;
}

void Mark(MatchRow& row, Outcome o) {
    PickBox& p = row.picks[o];
    if (p.ticked) {
        p.colour = kConfirmed;
    } else {
        p.ticked = true;
        p.colour = kEnginePick;
    }
}

std::optional<Outcome> ForecastRow(MatchRow& row, const ForecastInputs& in, bool withUserBonus) {
    UndoEngineMarks(row);
    if (row.home.empty() || row.away.empty()) return std::nullopt;
    Outcome o = Decide(Totals(row, in, withUserBonus));
    Mark(row, o);
    return o;
}

void ClearRow(MatchRow& row) {
    for (PickBox& p : row.picks) p = PickBox{};
}

}  // namespace ks::forecast
