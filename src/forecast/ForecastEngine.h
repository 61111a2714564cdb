#pragma once
// The automatic forecast of one pool match: status, climate, rating and
// season points of both clubs, the user's own picks as a bonus, and a
// decision between "1", "0" and "2" that is marked in the pick boxes. The
// panel colours record who made a pick, so a new run can take back the
// engine's own picks of the last one and leave the user's alone.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ClubTables.h"
#include "core/Color.h"
#include "core/Outcome.h"
#include "forecast/ForecastTables.h"
#include "forecast/Ratings.h"

namespace ks::forecast {

// Pick panel colours.
constexpr Rgb kNeutral{0xAA, 0xDD, 0xFF};     // no engine decision on this box
constexpr Rgb kEnginePick{0xCC, 0x60, 0x60};  // the engine ticked the box itself
constexpr Rgb kConfirmed{0xCC, 0xCC, 0x60};   // the user's tick, and the engine agreed
constexpr Rgb kPlanPick{0x99, 0x77, 0xDD};    // ticked by the ticket plan (never the user's)

// The three pick boxes of a match line, in their order on the sheet: one
// per Outcome.
struct PickBox {
    bool ticked = false;
    Rgb colour = kNeutral;
};

// What the engine reads and marks of one match line.
struct MatchRow {
    // CP932 club names; a side with no club chosen is left empty.
    std::string home, away;
    // The temperature box: empty, or the degrees as an integer text.
    std::string temperature;
    std::array<PickBox, 3> picks;
};

// Everything a run reads besides the rows.
struct ForecastInputs {
    const ClubStatusTable& status;
    const Ratings& ratings;
    const SeasonalTable& seasonal;
    int month;  // today's month, 1..12
};

// The totals of a row before the decision: signed 16-bit, as the original
// program kept them, and the limits of a draw.
struct RowTotals {
    int16_t home = 0, away = 0;
    int upper = 10, lower = -10;
};

// Takes back the last run's marks: engine picks and the ticket plan's are
// unticked, and every coloured panel turns neutral (a confirmed pick stays
// ticked). What stays ticked is the player's own.
void UndoEngineMarks(MatchRow& row);
// The totals of a row whose clubs are both chosen. A temperature or a
// rating that is not an integer throws ConversionError.
RowTotals Totals(const MatchRow& row, const ForecastInputs& in, bool withUserBonus);
// d = home - away: d >= upper is "1", d <= lower is "2", otherwise "0".
Outcome Decide(const RowTotals& t);
// Ticks the decided box: a box the user had ticked turns #CCCC60, one
// ticked by the engine #CC6060. The other boxes keep their ticks.
void Mark(MatchRow& row, Outcome o);

// One row of a run: undo, then (when both clubs are chosen) total, decide
// and mark. Returns the decision, or nothing for a row that was skipped.
// On a ConversionError the row keeps the undo and the error goes on.
std::optional<Outcome> ForecastRow(MatchRow& row, const ForecastInputs& in, bool withUserBonus);

// Unticks the three boxes and makes their panels neutral.
void ClearRow(MatchRow& row);

}  // namespace ks::forecast
