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

namespace ks::ui {
namespace {

constexpr model::EngineKind kEngines[] = {model::EngineKind::Best, model::EngineKind::DixonColes,
                                          model::EngineKind::Elo};
constexpr Rgb kChanceColour{0x33, 0x33, 0x66};

std::string Percent(double p) { return IntToStr(std::lround(100 * p)); }

std::unique_ptr<Label> ChanceLabel(ControlRegistry& reg, const std::string& name,
                                   const std::string& parent, Rect r) {
    auto l = std::make_unique<Label>(name, "");
    l->SetGeometry(r);
    l->SetParent(parent);
    l->SetFontSize(8);
    l->SetFontColor(kChanceColour);
    reg.Add(*l);
    return l;
}

// The label's place: right of the line's last row button.
Rect BesideLine(const SheetLine& line) {
    const Rect& last = line.data2.Geometry();
    return {last.left + last.width + 3, last.top + 3, 46, 16};
}

}  // namespace

std::string ChanceText(const std::vector<double>& chances) {
    std::string text;
    for (double p : chances) text += (text.empty() ? "" : " ") + Percent(p);
    return text;
}

EngineRun::EngineRun(WindowModel& w) : btn_ProbGo("btn_ProbGo", Sj("確率")), w_(w) {
    ControlRegistry& reg = w.controls;
    const std::string head = "scb_TotoSheetHead";
    cb_Engine.SetItems({Sj("最良"), "DC", "Elo"});
    cb_Engine.SetIndex(0);
    cb_Engine.SetGeometry({522, 2, 60, 24});
    btn_ProbGo.SetGeometry({584, 1, 52, 26});
    for (Control* c : std::initializer_list<Control*>{&cb_Engine, &btn_ProbGo}) {
        c->SetParent(head);
        reg.Add(*c);
    }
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
    // or category on the line takes it away.
    auto clearOnChange = [](ItemList& list, std::vector<Label*> labels) {
        list.OnChange = [previous = list.OnChange, labels] {
            for (Label* l : labels) l->SetCaption("");
            if (previous) previous();
        };
    };
    auto clearLine = [&](SheetLine& line, Label& label) {
        for (ItemList* list :
             {static_cast<ItemList*>(&line.home), static_cast<ItemList*>(&line.away),
              static_cast<ItemList*>(&line.cb_Cate)})
            clearOnChange(*list, {&label});
    };
    for (int i = 0; i < 13; ++i) clearLine(*w.totoSheet->lines[i], *lb_TotoProb[i]);
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 5; ++i) clearLine(*w.miniSheet->lines[s][i], *lb_MiniProb[s][i]);
    for (int m = 0; m < 3; ++m)
        for (int side = 0; side < 2; ++side)
            for (ItemList* list :
                 {static_cast<ItemList*>(w.goalSheet->teams[2 * m + side].team.get()),
                  static_cast<ItemList*>(w.goalSheet->teams[2 * m + side].cate.get())})
                clearOnChange(*list, {lb_GoalProb[2 * m].get(), lb_GoalProb[2 * m + 1].get()});
}

std::string EngineRun::EngineName() const {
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
    const int engine = cb_Engine.Index() < 0 ? 0 : cb_Engine.Index();
    std::unique_ptr<model::Model> model = forecast::FitEngine(w_.host, w_.root, w_.state.ClubNames,
                                                              w_.host.Today(), kEngines[engine]);
    if (!model) w_.host.ShowMessage(Sj("今日より前の試合データがないため、確率予想はできません。"));
    return model;
}

void EngineRun::btn_ProbGoClick() {
    Shell& f = *w_.shell;
    // A sheet without a single match to reckon is told so, not left as it is.
    bool anyMatch = false;
    auto both = [&](const ComboBox& home, const ComboBox& away) {
        anyMatch = anyMatch || (home.Index() > 0 && away.Index() > 0);
    };
    if (f.scb_GoalTotoSheet.Visible()) {
        for (int m = 0; m < 3; ++m)
            both(w_.goalSheet->Team(2 * m + 1), w_.goalSheet->Team(2 * m + 2));
    } else if (f.scb_MiniTotoSheet.Visible()) {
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
    w_.tickets->ForgetInView();

    if (f.scb_GoalTotoSheet.Visible()) {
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
                Label& label = *lb_GoalProb[2 * m + side];
                if (!both) {
                    label.SetCaption("");
                    continue;
                }
                const std::array<double, 4>& goals = side == 0 ? fc.goalsHome : fc.goalsAway;
                int likeliest = 0;
                for (int k = 1; k < 4; ++k)
                    if (goals[k] > goals[likeliest]) likeliest = k;
                g.UndoMarks(2 * m + side);
                GoalSheet::MarkBox(*line.goals[likeliest], forecast::kEnginePick);
                label.SetCaption(ChanceText({goals.begin(), goals.end()}));
            }
            w_.host.Repaint();
        }
        return;
    }
    const bool mini = f.scb_MiniTotoSheet.Visible();
    std::vector<std::pair<SheetLine*, Label*>> lines;
    if (mini) {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 5; ++i)
                lines.emplace_back(w_.miniSheet->lines[s][i].get(), lb_MiniProb[s][i].get());
    } else {
        for (int i = 0; i < 13; ++i)
            lines.emplace_back(w_.totoSheet->lines[i].get(), lb_TotoProb[i].get());
    }
    for (auto [line, label] : lines) {
        forecast::MatchRow row = line->Row();
        forecast::UndoEngineMarks(row);
        if (row.home.empty() || row.away.empty()) {
            label->SetCaption("");
        } else {
            const model::Forecast fc = model->Predict(row.home, row.away, line->cb_Cate.Text());
            forecast::Mark(row, static_cast<forecast::Outcome>(model::PickOf(fc)));
            label->SetCaption(ChanceText({fc.home, fc.draw, fc.away}));
        }
        line->SetPicks(row);
        w_.host.Repaint();
    }
}

void EngineRun::ClearShown() {
    w_.tickets->ForgetInView();
    Shell& f = *w_.shell;
    if (f.scb_GoalTotoSheet.Visible()) {
        for (auto& l : lb_GoalProb) l->SetCaption("");
    } else if (f.scb_MiniTotoSheet.Visible()) {
        for (auto& side : lb_MiniProb)
            for (auto& l : side) l->SetCaption("");
    } else {
        for (auto& l : lb_TotoProb) l->SetCaption("");
    }
}

}  // namespace ks::ui
