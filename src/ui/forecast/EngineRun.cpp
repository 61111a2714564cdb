/*
 * Fits the engine chosen in cb_Engine from the clubs' match files and marks each line's likeliest
 * outcome on the sheet in view; on GOAL3 it marks each team's likeliest goal count. It shows the
 * chances as percent labels beside the lines. ChanceLines gives one uniform view of any pool's
 * lines, and the other methods all go through it, so a line index means the same line everywhere.
 * chances_ and engines_ hold, per pool, what the labels show and which engine produced it.
 * WithChances combines them with the marks' colours into a PlanFile, and Restore puts a saved one
 * back.
 */
#include "ui/forecast/EngineRun.h"

#include <cmath>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/EngineFit.h"
#include "forecast/ForecastEngine.h"
#include "model/Model.h"
#include "ui/WindowModel.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Indexed by cb_Engine's index, whose items are listed in the same order.
constexpr model::EngineKind kEngines[] = {model::EngineKind::Best, model::EngineKind::DixonColes,
                                          model::EngineKind::Elo};
constexpr Rgb kChanceColour{0x33, 0x33, 0x66};

// Whole percent, e.g. 0.456 gives 46.
std::string Percent(double p) { return IntToStr(std::lround(100 * p)); }

// The label is placed in the registry under parent, while the caller keeps ownership through the
// returned pointer.
std::unique_ptr<Label> ChanceLabel(ControlRegistry& reg, const std::string& name,
                                   const std::string& parent, Rect r) {
    auto l = std::make_unique<Label>(name, "");
    l->SetFontSize(8);
    l->SetFontColor(kChanceColour);
    Place(reg, {{*l, parent, r}});
    return l;
}

// The label's place: right of the line's last row button.
Rect BesideLine(const SheetLine& line) {
    const Rect& last = line.data2.Geometry();
    return {last.left + last.width + 3, last.top + 3, 46, 16};
}

// One line of a pool's sheet as its chances and marks are kept: the club
// it is reckoned for and the other one (GOAL3: the team, then its
// opponent), its pick boxes and, on the match lines, the panels whose
// colour tells who ticked a box (on the GOAL3 sheet the boxes' own).
struct ChanceLine {
    std::string own, other;
    std::vector<CheckBox*> boxes;
    std::vector<Panel*> panels;
    // Not owned; it points at one of EngineRun's labels.
    Label* label;
};

std::vector<ChanceLine> ChanceLines(WindowModel& w, const EngineRun& run, Pool pool) {
    std::vector<ChanceLine> out;
    auto match = [&](SheetLine& l, Label& label) {
        ChanceLine c{l.home.Text(), l.away.Text(), {}, {}, &label};
        for (int k = 0; k < 3; ++k) {
            c.boxes.push_back(l.boxes[k].get());
            c.panels.push_back(l.panels[k].get());
        }
        out.push_back(std::move(c));
    };
    switch (pool) {
        case Pool::Toto:
            // Line order fixes the index used by chances_ and ShowChances: toto 0 to 12, mini A1
            // to A5 as 0 to 4 then B1 to B5 as 5 to 9, and GOAL3 teams 0 to 5.
            for (int i = 0; i < 13; ++i) match(*w.totoSheet->lines[i], *run.lb_TotoProb[i]);
            break;
        case Pool::Mini:
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < 5; ++i)
                    match(*w.miniSheet->lines[s][i], *run.lb_MiniProb[s][i]);
            break;
        case Pool::Goal3:
            for (int t = 0; t < 6; ++t) {
                GoalSheet& g = *w.goalSheet;
                // t ^ 1 pairs each team with the other team of its match: 0 with 1, 2 with 3, 4
                // with 5. GOAL3 lines get no panels, which is how MarkColour and WithChances tell
                // them apart.
                ChanceLine c{g.teams[t].team->Text(),
                             g.teams[t ^ 1].team->Text(),
                             {},
                             {},
                             run.lb_GoalProb[t].get()};
                for (auto& b : g.teams[t].goals) c.boxes.push_back(b.get());
                out.push_back(std::move(c));
            }
            break;
    }
    return out;
}

Rgb MarkColour(const ChanceLine& l, size_t k) {
    return l.panels.empty() ? l.boxes[k]->Color() : l.panels[k]->Color();
}

}  // namespace

std::string ChanceText(const std::vector<double>& chances) {
    std::string text;
    // Percents are joined by single spaces, e.g. {0.45, 0.30, 0.25} gives 45 30 25; an empty list
    // gives an empty string.
    for (double p : chances) text += (text.empty() ? "" : " ") + Percent(p);
    return text;
}

EngineRun::EngineRun(WindowModel& w) : btn_ProbGo("btn_ProbGo", Sj("確率")), w_(w) {
    ControlRegistry& reg = w.controls;
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3})
        chances_[static_cast<int>(pool)].resize(records::InfoOf(pool).lines);
    cb_Engine.SetItems({Sj("最良"), "DC", "Elo"});
    cb_Engine.SetIndex(0);
    Place(reg, {{cb_Engine, "scb_TotoSheetHead", {522, 2, 60, 24}},
                {btn_ProbGo, "scb_TotoSheetHead", {584, 1, 52, 26}}});
    w.colourSets->AttachPressedLook(btn_ProbGo);
    w.colourSets->AttachHoverCaption(btn_ProbGo);
    btn_ProbGo.OnClick = [this] { btn_ProbGoClick(); };

    for (int i = 0; i < 13; ++i)
        lb_TotoProb[i] = ChanceLabel(reg, "lb_TotoProb" + IntToStr(i + 1), "scb_TotoSheet",
                                     BesideLine(*w.totoSheet->lines[i]));
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 5; ++i)
            lb_MiniProb[s][i] = ChanceLabel(
                reg, std::string("lb_Mini") + (s == 0 ? "A" : "B") + "Prob" + IntToStr(i + 1),
                "scb_MiniTotoSheet", BesideLine(*w.miniSheet->lines[s][i]));
    for (int t = 0; t < 6; ++t) {
        const Rect& team = w.goalSheet->teams[t].team->Geometry();
        lb_GoalProb[t] = ChanceLabel(reg, "lb_GoalProb" + IntToStr(t + 1), "scb_GoalTotoSheet",
                                     {566, team.top + 3, 68, 16});
    }
    // Column titles: the chances of "1", "0", "2", and of 0, 1, 2, 3+ goals.
    lb_ProbHead = ChanceLabel(reg, "lb_ProbHead", "pnl_TotoHead", {582, 6, 52, 16});
    lb_GoalProbHead = ChanceLabel(reg, "lb_GoalProbHead", "pnl_GoalHead", {566, 6, 68, 16});
    lb_ProbHead->SetCaption(Sj("確率%"));
    lb_GoalProbHead->SetCaption(Sj("確率%"));
    for (Label* l : {lb_ProbHead.get(), lb_GoalProbHead.get()}) l->SetFontColor(colors::kBlack);

    // A chance shown belongs to the clubs it was computed for: another club
    // or category on the line takes it away (on the GOAL3 sheet, the
    // chances of both teams of the match).
    clubsChanged_ = w.events.lineClubsChanged.Connect([this](Pool pool, int line) {
        const int lines = records::InfoOf(pool).lines;
        // Line numbers out of range are ignored.
        if (line < 0 || line >= lines) return;
        if (pool != Pool::Goal3) {
            ShowChances(pool, line, {});
            return;
        }
        for (int side = 0; side < 2; ++side) ShowChances(pool, 2 * (line / 2) + side, {});
    });
}

std::string EngineRun::EngineName() const {
    // With no selection the first item's name is used, matching FitChosen's fallback to index 0.
    return cb_Engine.Index() < 0 ? cb_Engine.Items().front() : cb_Engine.Text();
}

std::unique_ptr<model::Model> EngineRun::FitChosen() {
    // The engines learn from the clubs' match files; the national teams on
    // the sheets of the World Cup mode would all get the same chances.
    if (w_.state.WorldCupMode) {
        w_.host.ShowMessage(
            Sj("確率予想はＪリーグのクラブの試合データから計算するため、ワールドカップモードでは使"
               "えません。"));
        return nullptr;
    }
    // A negative index falls back to the first engine, Best.
    const int engine = cb_Engine.Index() < 0 ? 0 : cb_Engine.Index();
    std::unique_ptr<model::Model> model = forecast::FitEngine(w_.host, w_.root, w_.state.ClubNames,
                                                              w_.host.Today(), kEngines[engine]);
    // The null model is still returned after the message, and the caller stops on it.
    if (!model) w_.host.ShowMessage(Sj("今日より前の試合データがないため、確率予想はできません。"));
    return model;
}

void EngineRun::btn_ProbGoClick() {
    const Pool inView = w_.shown.PoolInView();
    // A sheet without a single match to reckon is told so, not left as it is.
    bool anyMatch = false;
    auto both = [&](const ComboBox& home, const ComboBox& away) {
        // Index 0 counts as no club chosen; a line counts only when both lists are past it.
        anyMatch = anyMatch || (home.Index() > 0 && away.Index() > 0);
    };
    if (inView == Pool::Goal3) {
        for (int m = 0; m < 3; ++m)
            both(w_.goalSheet->Team(2 * m + 1), w_.goalSheet->Team(2 * m + 2));
    } else if (inView == Pool::Mini) {
        for (const auto& side : w_.miniSheet->lines)
            for (const auto& line : side) both(line->home, line->away);
    } else {
        for (const auto& line : w_.totoSheet->lines) both(line->home, line->away);
    }
    if (!anyMatch) {
        w_.host.ShowMessage(
            Sj("ホームとアウェイのクラブがそろった行がないため、確率予想はできません。"));
        return;
    }
    const std::unique_ptr<model::Model> model = FitChosen();
    if (!model) return;
    // Whatever covering the ticket panel showed for this sheet is gone with
    // the marks this run takes back.
    w_.tickets->ForgetShown();
    // The engine name is recorded for the pool before any line is drawn; WithChances copies it
    // into new plans.
    engines_[static_cast<int>(inView)] = EngineName();

    if (inView == Pool::Goal3) {
        GoalSheet& g = *w_.goalSheet;
        for (int m = 0; m < 3; ++m) {
            ComboBox& home = g.Team(2 * m + 1);
            ComboBox& away = g.Team(2 * m + 2);
            const bool both = home.Index() > 0 && away.Index() > 0;
            const model::Forecast fc =
                both ? model->Predict(home.Text(), away.Text(), g.teams[2 * m].cate->Text())
                     : model::Forecast{};
            for (int side = 0; side < 2; ++side) {
                GoalSheet::TeamLine& line = g.teams[2 * m + side];
                if (!both) {
                    ShowChances(Pool::Goal3, 2 * m + side, {});
                    continue;
                }
                const std::array<double, 4>& goals = side == 0 ? fc.goalsHome : fc.goalsAway;
                int likeliest = 0;
                // Strictly greater keeps the lower count on ties, e.g. {0.2, 0.35, 0.35, 0.1}
                // picks 1.
                for (int k = 1; k < 4; ++k)
                    if (goals[k] > goals[likeliest]) likeliest = k;
                // The team's earlier engine marks are undone before the new likeliest box is
                // marked.
                g.UndoMarks(2 * m + side);
                GoalSheet::MarkBox(*line.goals[likeliest], forecast::kEnginePick);
                ShowChances(Pool::Goal3, 2 * m + side, {goals.begin(), goals.end()});
            }
            // Repaints once per match, so the sheet shows progress during the run.
            w_.host.Repaint();
        }
        return;
    }
    const bool mini = inView == Pool::Mini;
    std::vector<SheetLine*> lines;
    if (mini) {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 5; ++i) lines.push_back(w_.miniSheet->lines[s][i].get());
    } else {
        // Built in ChanceLines' order, so i is the same index that ShowChances uses.
        for (int i = 0; i < 13; ++i) lines.push_back(w_.totoSheet->lines[i].get());
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        SheetLine* line = lines[i];
        forecast::MatchRow row = line->Row();
        // The last run's engine marks are undone on every line, so a line now missing a club loses
        // them too and has its chances cleared.
        forecast::UndoEngineMarks(row);
        if (row.home.empty() || row.away.empty()) {
            ShowChances(inView, static_cast<int>(i), {});
        } else {
            const model::Forecast fc = model->Predict(row.home, row.away, line->cb_Cate.Text());
            forecast::Mark(row, static_cast<Outcome>(model::PickOf(fc)));
            ShowChances(inView, static_cast<int>(i), {fc.home, fc.draw, fc.away});
        }
        line->SetPicks(row);
        w_.host.Repaint();
    }
}

void EngineRun::ClearShown() {
    w_.tickets->ForgetShown();
    const Pool inView = w_.shown.PoolInView();
    // Clears the labels and stored chances of every line in the pool in view; the marks stay.
    for (int i = 0; i < records::InfoOf(inView).lines; ++i) ShowChances(inView, i, {});
}

void EngineRun::ShowChances(Pool pool, int line, std::vector<double> chances) {
    // The whole pool's ChanceLines is rebuilt to find one label, so line must be a valid index
    // into it.
    const std::vector<ChanceLine> lines = ChanceLines(w_, *this, pool);
    lines[line].label->SetCaption(chances.empty() ? std::string() : ChanceText(chances));
    // An empty vector means no chances, both for the label and for WithChances.
    chances_[static_cast<int>(pool)][line] = std::move(chances);
}

std::optional<records::PlanFile> EngineRun::WithChances(
    Pool pool, const std::string& round, std::optional<records::PlanFile> plan) const {
    const std::vector<ChanceLine> lines = ChanceLines(w_, *this, pool);
    const std::vector<std::vector<double>>& chances = chances_[static_cast<int>(pool)];
    const bool fresh = !plan;
    // A new plan takes its clubs, chances and engine from the screen; an existing plan keeps those
    // and only gets its engine marks recomputed.
    if (fresh) {
        plan.emplace();
        plan->pool = pool;
        plan->ticketPlan = false;
        plan->round = round;
        plan->engine = engines_[static_cast<int>(pool)];
        plan->lines.resize(lines.size());
    }
    // A plan whose line count differs from the pool's is returned unchanged.
    if (plan->lines.size() != lines.size()) return plan;
    bool anything = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ChanceLine& l = lines[i];
        records::PlanLine& pl = plan->lines[i];
        if (fresh) {
            pl.home = l.own;
            pl.away = l.other;
            pl.probabilities = chances[i];
            // planTicks start all false, one per box: three on match lines, four on GOAL3.
            pl.planTicks.assign(l.boxes.size(), false);
            anything = anything || !pl.probabilities.empty();
        }
        pl.engineMarks.clear();
        for (size_t k = 0; k < l.boxes.size(); ++k) {
            const Rgb colour = MarkColour(l, k);
            // Unchecked boxes are None and the engine's colour gives Own. The confirmed colour
            // gives Agreed only on match lines, since GOAL3 boxes carry no panel; any other colour
            // is None.
            const records::EngineMark mark =
                !l.boxes[k]->Checked()                                ? records::EngineMark::None
                : colour == forecast::kEnginePick                     ? records::EngineMark::Own
                : colour == forecast::kConfirmed && !l.panels.empty() ? records::EngineMark::Agreed
                                                                      : records::EngineMark::None;
            anything = anything || mark != records::EngineMark::None;
            pl.engineMarks.push_back(mark);
        }
    }
    // A new plan with no chances and no engine marks is dropped, so no plan is returned; an
    // existing plan always comes back.
    if (fresh && !anything) return std::nullopt;
    return plan;
}

void EngineRun::Restore(const records::PlanFile& plan) {
    const std::vector<ChanceLine> lines = ChanceLines(w_, *this, plan.pool);
    // A plan for a different number of lines is ignored entirely.
    if (plan.lines.size() != lines.size()) return;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ChanceLine& l = lines[i];
        const records::PlanLine& pl = plan.lines[i];
        // Lines whose clubs no longer match the plan are skipped, so saved chances never land on
        // other clubs.
        if (l.own != pl.home || l.other != pl.away) continue;
        // Chances are shown only when there is exactly one per box.
        if (!pl.probabilities.empty() && pl.probabilities.size() == l.boxes.size())
            ShowChances(plan.pool, static_cast<int>(i), pl.probabilities);
        for (size_t k = 0; k < l.boxes.size() && k < pl.engineMarks.size(); ++k) {
            // Only boxes that are still checked get a colour back. On GOAL3 only Own marks are
            // restored, since the box itself is coloured.
            if (pl.engineMarks[k] == records::EngineMark::None || !l.boxes[k]->Checked()) continue;
            const Rgb colour = pl.engineMarks[k] == records::EngineMark::Own ? forecast::kEnginePick
                                                                             : forecast::kConfirmed;
            if (!l.panels.empty())
                l.panels[k]->SetColor(colour);
            else if (pl.engineMarks[k] == records::EngineMark::Own)
                l.boxes[k]->SetColor(colour);
        }
    }
    // The pool's engine name is set even when every line was skipped.
    engines_[static_cast<int>(plan.pool)] = plan.engine;
}

}  // namespace ks::ui
