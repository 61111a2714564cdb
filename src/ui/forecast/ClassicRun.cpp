/*
 * Runs the classic forecast engine, and the clear and reset actions, over the lines of the toto
 * and mini toto sheets. The helpers flatten a sheet into a list of SheetLine pointers. Run and
 * ClearLines each read a line's MatchRow, change it and write it back with SetPicks. Go and the
 * click handlers choose the lines from the pool in view; the GOAL3 sheet is refused for
 * forecasting and cleared through GoalSheet. Run uses whatever table BuildSeasonalTable last
 * stored in seasonal_.
 */
#include "ui/forecast/ClassicRun.h"

#include <vector>

#include "core/Cp932.h"
#include "forecast/ForecastEngine.h"
#include "ui/WindowModel.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"

namespace ks::ui {
namespace {

std::vector<SheetLine*> TotoLines(WindowModel& w) {
    std::vector<SheetLine*> lines;
    for (auto& l : w.totoSheet->lines) lines.push_back(l.get());
    return lines;
}

// first and last are inclusive side indices: 0,1 gives A1 to A5 then B1 to B5, and 0,0 gives side
// A only.
std::vector<SheetLine*> MiniLines(WindowModel& w, int first, int last) {
    std::vector<SheetLine*> lines;
    for (int s = first; s <= last; ++s)
        for (auto& l : w.miniSheet->lines[s]) lines.push_back(l.get());
    return lines;
}

void ClearLines(std::span<SheetLine* const> lines) {
    for (SheetLine* l : lines) {
        forecast::MatchRow row = l->Row();
        forecast::ClearRow(row);
        l->SetPicks(row);
    }
}

void ResetLines(std::span<SheetLine* const> lines) {
    for (SheetLine* l : lines) {
        l->home.SetIndex(0);
        l->away.SetIndex(0);
    }
}

}  // namespace

ClassicRun::ClassicRun(WindowModel& w) : w_(w) {}

void ClassicRun::BuildSeasonalTable() { seasonal_ = forecast::BuildSeasonalTable(); }

void ClassicRun::Run(std::span<SheetLine* const> lines, bool withUserBonus) {
    // Ratings and today's month are taken once per run, so every line of one run uses the same
    // inputs.
    const forecast::Ratings ratings = forecast::Ratings::Load(w_.root);
    const forecast::ForecastInputs in{w_.state.ClubStatus, ratings, seasonal_,
                                      w_.host.Today().month};
    for (SheetLine* line : lines) {
        forecast::MatchRow row = line->Row();
        // On an exception, the partly worked row is written back and the error rethrown. Earlier
        // lines keep their picks and later lines are left untouched.
        try {
            forecast::ForecastRow(row, in, withUserBonus);
        } catch (...) {
            // The line keeps what the run had already undone on it.
            line->SetPicks(row);
            throw;
        }
        line->SetPicks(row);
        w_.host.Repaint();
    }
}

void ClassicRun::Forecast(bool withUserBonus) { Run(TotoLines(w_), withUserBonus); }

void ClassicRun::MiniForecast(bool withUserBonus) { Run(MiniLines(w_, 0, 1), withUserBonus); }

void ClassicRun::ClearPicks() { ClearLines(TotoLines(w_)); }

void ClassicRun::MiniClearPicks() { ClearLines(MiniLines(w_, 0, 1)); }

void ClassicRun::Goal3Clear() { w_.goalSheet->Clear(); }

void ClassicRun::ResetClubs() { ResetLines(TotoLines(w_)); }

void ClassicRun::ResetClubsA() { ResetLines(MiniLines(w_, 0, 0)); }

void ClassicRun::ResetClubsB() { ResetLines(MiniLines(w_, 1, 1)); }

void ClassicRun::ResetGoalTeams() {
    for (auto& t : w_.goalSheet->teams) t.team->SetIndex(0);
}

void ClassicRun::Go(bool withUserBonus) {
    const Pool inView = w_.shown.PoolInView();
    if (inView == Pool::Goal3) {
        w_.host.ShowMessage(Sj("toto Goal3 の予想はできません。"));
        return;
    }
    // The run takes back the ticket plan's marks with its own.
    w_.tickets->ForgetShown();
    if (inView == Pool::Mini) {
        MiniForecast(withUserBonus);
    } else {
        Forecast(withUserBonus);
    }
}

void ClassicRun::btn_TotoGoClick() { Go(false); }

void ClassicRun::btn_TotoAndGoClick() { Go(true); }

void ClassicRun::btn_TotoClearClick() {
    // The sheet in view is the one cleared: on the GOAL3 sheet that is its
    // goal boxes, never the picks of the hidden toto sheet.
    w_.engineRun->ClearShown();
    const Pool inView = w_.shown.PoolInView();
    if (inView == Pool::Goal3)
        Goal3Clear();
    else if (inView == Pool::Mini)
        MiniClearPicks();
    else
        ClearPicks();
}

}  // namespace ks::ui
