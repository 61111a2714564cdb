#pragma once
// The forecast runs on the sheets: "自動" and "予想" on the toto or the
// mini toto sheet, "クリア", and the resets of the club lists that come
// before a match-list import.
#include <span>

#include "forecast/ForecastTables.h"

namespace ks::ui {

class WindowModel;
class SheetLine;

class ClassicRun {
  public:
    explicit ClassicRun(WindowModel& w);

    // The seasonal condition table; built once at the end of the start-up.
    void BuildSeasonalTable();
    const forecast::SeasonalTable& Seasonal() const { return seasonal_; }

    // The engine over toto lines 1 to 13, repainting after each. A bad
    // temperature or rating stops the run at its line with the conversion
    // error; the lines before it stay marked.
    void Forecast(bool withUserBonus);
    // The same over mini toto A1 to A5, then B1 to B5.
    void MiniForecast(bool withUserBonus);
    // Unticks the picks and makes their panels neutral; clubs, categories
    // and temperatures stay.
    void ClearPicks();
    void MiniClearPicks();
    void Goal3Clear();
    // The club lists back on "選択".
    void ResetClubs();
    void ResetClubsA();
    void ResetClubsB();
    // The six GOAL3 team lists back on their first entry.
    void ResetGoalTeams();

    void btn_TotoGoClick();
    void btn_TotoAndGoClick();
    void btn_TotoClearClick();

  private:
    void Run(std::span<SheetLine* const> lines, bool withUserBonus);
    void Go(bool withUserBonus);

    WindowModel& w_;
    forecast::SeasonalTable seasonal_;
};

}  // namespace ks::ui
