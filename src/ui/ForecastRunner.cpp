#include "ui/ForecastRunner.h"

#include <vector>

#include "core/Cp932.h"
#include "forecast/ForecastEngine.h"
#include "ui/ForecastLists.h"
#include "ui/Frame.h"
#include "ui/GoalSheet.h"
#include "ui/MiniSheet.h"
#include "ui/ProbForecast.h"
#include "ui/TicketPanel.h"
#include "ui/Window.h"

namespace ks::ui {
namespace {

std::vector<ForecastLine*> TotoLines(Window& w) {
    std::vector<ForecastLine*> lines;
    for (auto& l : w.forecastLists->lines) lines.push_back(l.get());
    return lines;
}

std::vector<ForecastLine*> MiniLines(Window& w, int first, int last) {
    std::vector<ForecastLine*> lines;
    for (int s = first; s <= last; ++s)
        for (auto& l : w.miniSheet->lines[s]) lines.push_back(l.get());
    return lines;
}

void ClearLines(std::span<ForecastLine* const> lines) {
    for (ForecastLine* l : lines) {
        forecast::MatchRow row = l->Row();
        forecast::ClearRow(row);
        l->SetPicks(row);
    }
}

void ResetLines(std::span<ForecastLine* const> lines) {
    for (ForecastLine* l : lines) {
        l->home.SetIndex(0);
        l->away.SetIndex(0);
    }
}

}  // namespace

ForecastRunner::ForecastRunner(Window& w) : w_(w) {}

void ForecastRunner::BuildSeasonalTable() { seasonal_ = forecast::BuildSeasonalTable(); }

void ForecastRunner::Run(std::span<ForecastLine* const> lines, bool withUserBonus) {
    const forecast::Ratings ratings = forecast::Ratings::Load(w_.root);
    const forecast::ForecastInputs in{w_.state.ClubStatus, ratings, seasonal_,
                                      w_.host.Today().month};
    for (ForecastLine* line : lines) {
        forecast::MatchRow row = line->Row();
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

void ForecastRunner::Forecast(bool withUserBonus) { Run(TotoLines(w_), withUserBonus); }

void ForecastRunner::MiniForecast(bool withUserBonus) { Run(MiniLines(w_, 0, 1), withUserBonus); }

void ForecastRunner::ClearPicks() { ClearLines(TotoLines(w_)); }

void ForecastRunner::MiniClearPicks() { ClearLines(MiniLines(w_, 0, 1)); }

void ForecastRunner::Goal3Clear() { w_.goalSheet->Clear(); }

void ForecastRunner::ResetClubs() { ResetLines(TotoLines(w_)); }

void ForecastRunner::ResetClubsA() { ResetLines(MiniLines(w_, 0, 0)); }

void ForecastRunner::ResetClubsB() { ResetLines(MiniLines(w_, 1, 1)); }

void ForecastRunner::ResetGoalTeams() {
    for (auto& t : w_.goalSheet->teams) t.team->SetIndex(0);
}

void ForecastRunner::Go(bool withUserBonus) {
    Frame& f = *w_.frame;
    if (f.scb_GoalTotoSheet.Visible()) {
        w_.host.ShowMessage(Sj("toto Goal3 の予想はできません。"));
        return;
    }
    // The run takes back the ticket plan's marks with its own.
    w_.tickets->ForgetInView();
    if (f.scb_MiniTotoSheet.Visible()) {
        MiniForecast(withUserBonus);
    } else {
        Forecast(withUserBonus);
    }
}

void ForecastRunner::btn_TotoGoClick() { Go(false); }

void ForecastRunner::btn_TotoAndGoClick() { Go(true); }

void ForecastRunner::btn_TotoClearClick() {
    // The sheet in view is the one cleared: on the GOAL3 sheet that is its
    // goal boxes, never the picks of the hidden toto sheet.
    w_.probForecast->ClearShown();
    Frame& f = *w_.frame;
    if (f.scb_GoalTotoSheet.Visible())
        Goal3Clear();
    else if (f.scb_MiniTotoSheet.Visible())
        MiniClearPicks();
    else
        ClearPicks();
}

}  // namespace ks::ui
