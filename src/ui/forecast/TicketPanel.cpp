#include "ui/forecast/TicketPanel.h"

#include <cmath>
#include <cstdio>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "forecast/ForecastEngine.h"
#include "model/Model.h"
#include "ui/WindowModel.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MatchListImportPanel.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

constexpr Rgb kPanelColour{238, 234, 248};

// One line of a sheet as the panel sees it. On the toto and mini toto
// sheets the pick panels carry the marks' colours; on the GOAL3 sheet the
// boxes carry them, and a team line's chances are reckoned against the
// other team of its match.
struct Line {
    SheetLine* match = nullptr;  // toto, mini toto
    int team = -1;               // GOAL3: the team line, 0-5
    ComboBox* cate = nullptr;
    ComboBox* home = nullptr;  // GOAL3: the match's home team
    ComboBox* away = nullptr;  // GOAL3: the match's away team
    std::vector<CheckBox*> boxes;
    Label* chance = nullptr;
    std::string name;  // CP932, for messages: "3行目", "miniB 2行目", "2試合目のアウェイ"
};

// A sheet's lines in the order its round file holds them.
std::vector<Line> LinesOf(WindowModel& w, Pool pool) {
    std::vector<Line> out;
    auto add = [&](SheetLine& l, Label& chance, std::string name) {
        Line line;
        line.match = &l;
        line.cate = &l.cb_Cate;
        line.home = &l.home;
        line.away = &l.away;
        for (auto& b : l.boxes) line.boxes.push_back(b.get());
        line.chance = &chance;
        line.name = std::move(name);
        out.push_back(std::move(line));
    };
    EngineRun& pf = *w.engineRun;
    switch (pool) {
        case Pool::Toto:
            for (int i = 0; i < 13; ++i)
                add(*w.totoSheet->lines[i], *pf.lb_TotoProb[i], IntToStr(i + 1) + Sj("行目"));
            break;
        case Pool::Mini:
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < 5; ++i)
                    add(*w.miniSheet->lines[s][i], *pf.lb_MiniProb[s][i],
                        std::string(s == 0 ? "miniA " : "miniB ") + IntToStr(i + 1) + Sj("行目"));
            break;
        case Pool::Goal3:
            for (int t = 0; t < 6; ++t) {
                GoalSheet& g = *w.goalSheet;
                Line line;
                line.team = t;
                line.cate = g.teams[t - t % 2].cate.get();
                line.home = g.teams[t - t % 2].team.get();
                line.away = g.teams[t - t % 2 + 1].team.get();
                for (auto& b : g.teams[t].goals) line.boxes.push_back(b.get());
                line.chance = pf.lb_GoalProb[t].get();
                line.name =
                    IntToStr(t / 2 + 1) + Sj(t % 2 == 0 ? "試合目のホーム" : "試合目のアウェイ");
                out.push_back(std::move(line));
            }
            break;
    }
    return out;
}

// The lines of each sheet of a pool that are bought together: mini toto's
// A and B are two tickets.
struct Group {
    int first = 0, count = 0;
    const char* name;  // the grid's and the list's name for it
};
std::vector<Group> GroupsOf(Pool pool) {
    switch (pool) {
        case Pool::Mini:
            return {{0, 5, "miniA"}, {5, 5, "miniB"}};
        case Pool::Goal3:
            return {{0, 6, "Goal3"}};
        case Pool::Toto:
            break;
    }
    return {{0, 13, "toto"}};
}

bool Chosen(const ComboBox& list) { return list.Index() > 0; }

// Whether box k of a line carries the plan's own tick.
bool PlanTicked(const Line& l, int k) {
    if (!l.boxes[k]->Checked()) return false;
    const Rgb colour = l.match ? l.match->panels[k]->Color() : l.boxes[k]->Color();
    return colour == forecast::kPlanPick;
}

// The outcomes the player ticked: every tick but the engines' and the
// plan's own.
std::vector<int> PlayersTicks(const Line& l) {
    std::vector<int> ticks;
    if (l.match) {
        forecast::MatchRow row = l.match->Row();
        forecast::UndoEngineMarks(row);
        for (int k = 0; k < 3; ++k)
            if (row.picks[k].ticked) ticks.push_back(k);
    } else {
        for (int k = 0; k < 4; ++k)
            if (l.boxes[k]->Checked() && l.boxes[k]->Color() == colors::kButtonFace)
                ticks.push_back(k);
    }
    return ticks;
}

std::vector<int> Ticked(const Line& l) {
    std::vector<int> ticks;
    for (int k = 0; k < static_cast<int>(l.boxes.size()); ++k)
        if (l.boxes[k]->Checked()) ticks.push_back(k);
    return ticks;
}

void UndoMarks(WindowModel& w, const Line& l) {
    if (l.match) {
        forecast::MatchRow row = l.match->Row();
        forecast::UndoEngineMarks(row);
        l.match->SetPicks(row);
    } else {
        w.goalSheet->UndoMarks(l.team);
    }
}

// Ticks box k in the plan's colour; a box the player ticked stays theirs.
void MarkPlan(const Line& l, int k) {
    if (l.match) {
        forecast::MatchRow row = l.match->Row();
        if (!row.picks[k].ticked) row.picks[k] = {true, forecast::kPlanPick};
        l.match->SetPicks(row);
    } else {
        GoalSheet::MarkBox(*l.boxes[k], forecast::kPlanPick);
    }
}

// The category and clubs of each line, as the chances were reckoned for.
std::vector<std::array<std::string, 3>> ClubsOf(const std::vector<Line>& lines) {
    std::vector<std::array<std::string, 3>> out;
    for (const Line& l : lines) out.push_back({l.cate->Text(), l.home->Text(), l.away->Text()});
    return out;
}

// A box the player unticked loses the plan's colour (a GOAL3 box any mark's
// colour: ticked again, it is the player's).
void DropUntickedMarkColour(const Line& l) {
    for (size_t k = 0; k < l.boxes.size(); ++k) {
        if (l.boxes[k]->Checked()) continue;
        if (!l.match)
            l.boxes[k]->SetColor(colors::kButtonFace);
        else if (l.match->panels[k]->Color() == forecast::kPlanPick)
            l.match->panels[k]->SetColor(forecast::kNeutral);
    }
}

// "1,600円"
std::string Yen(long long yen) {
    std::string digits = IntToStr(yen < 0 ? -yen : yen), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (yen < 0 ? "-" : "") + out + Sj("円");
}

// A chance in per cent with three significant digits: "45.2%", "2.05%",
// "0.0123%", "0.00000312%".
std::string Percent(double p) {
    const double v = 100 * p;
    // Below this it is the rounding of sums that should be 0 (the 2等 of a
    // covering of every outcome), not a chance worth showing.
    if (v < 1e-10) return "0%";
    int decimals = 1;
    if (v < 10) decimals = std::min(10, 2 - static_cast<int>(std::floor(std::log10(v))));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*f%%", decimals, v);
    return buf;
}

std::string Fixed2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The figures of the covering a sheet's ticks make of a group's lines.
model::PlanFigures FiguresOfTicks(Pool pool, const std::vector<Line>& lines,
                                  const std::vector<model::LineProbabilities>& chances,
                                  const Group& g) {
    model::Plan plan;
    std::vector<model::LineProbabilities> probs;
    for (int i = g.first; i < g.first + g.count; ++i) {
        plan.covered.push_back(Ticked(lines[i]));
        probs.push_back(chances[i]);
    }
    return model::FiguresOf(pool, probs, std::move(plan));
}

// The plans of each sheet of the pool for the chances, budget and goal
// given, the player's ticks kept, into `offered`; the optimiser's refusal
// (nothing offered) or empty.
std::string OfferPlans(Pool pool, const std::vector<Line>& lines,
                       const std::vector<model::LineProbabilities>& chances, long long budget,
                       int goal, std::vector<std::vector<model::PlanFigures>>& offered) {
    const std::vector<Group> groups = GroupsOf(pool);
    offered.clear();
    for (const Group& g : groups) {
        model::TicketRequest q;
        q.pool = pool;
        q.budget = budget;
        for (int i = g.first; i < g.first + g.count; ++i) {
            q.probabilities.push_back(chances[i]);
            q.ticks.push_back(PlayersTicks(lines[i]));
        }
        const model::TicketResult r =
            goal == 0 ? model::MaximiseTop(q) : model::MaximisePrizeScore(q);
        if (!r.ok()) {
            offered.clear();
            return (groups.size() > 1 ? std::string(g.name) + " " : std::string()) + r.message;
        }
        offered.push_back(r.plans);
    }
    return {};
}

}  // namespace

TicketPanel::TicketPanel(WindowModel& w)
    : btn_Tickets("btn_Tickets", Sj("買い目")),
      lb_Budget("lb_Budget", Sj("予算")),
      lb_Yen("lb_Yen", Sj("円")),
      btn_Optimise("btn_Optimise", Sj("最適化")),
      btn_TicketClose("btn_TicketClose", Sj("閉じる")),
      w_(w) {
    ControlRegistry& reg = w.controls;
    // The button over the title row of the sheet head, above the row
    // buttons' column; the panel in the place of the screen panels.
    const std::string_view p = pnl_Tickets.Name();
    Place(reg, {{btn_Tickets, "scb_TotoSheetHead", {508, 30, 56, 24}},
                {pnl_Tickets, "", {652, 152, 428, 444}},
                {lb_TicketTitle, p, {10, 8, 320, 20}},
                {btn_TicketClose, p, {340, 4, 80, 26}},
                {lb_Budget, p, {10, 40, 34, 20}},
                {edt_Budget, p, {46, 37, 84, 24}},
                {lb_Yen, p, {134, 40, 20, 20}},
                {cb_TicketGoal, p, {156, 37, 156, 24}},
                {btn_Optimise, p, {318, 35, 102, 28}},
                {lst_Plans, p, {10, 70, 410, 100}},
                {SG_Tickets, p, {10, 176, 410, 66}},
                {lb_TicketNote, p, {10, 246, 410, 18}},
                {Chart_Rights, p, {10, 266, 410, 170}}});
    pnl_Tickets.SetColor(kPanelColour);
    pnl_Tickets.SetVisible(false);
    lb_TicketTitle.SetBold(true);
    edt_Budget.SetDigitsOnly(true);
    edt_Budget.SetText("1000");
    cb_TicketGoal.SetItems({Sj("1等の確率が最大"), Sj("賞の期待値が最大")});
    cb_TicketGoal.SetIndex(0);
    // The 1等 chance of a small covering runs to many decimals ("0.00000234%").
    const int widths[] = {50, 64, 94, 72, 68, 54};
    for (int c = 0; c < 6; ++c) SG_Tickets.SetColWidth(c, widths[c]);
    lb_TicketNote.SetFontSize(8);
    Chart& c = Chart_Rights;
    c.SetCaption(Sj("的中数の分布"));
    c.leftAxis = {true, 0, 0, false, Sj("確率 %")};
    c.bottomAxis = {false, 0, 13, false, Sj("的中数")};
    c.legendVisible = false;
    c.pointMarks = true;
    c.lineColor = {0x77, 0x55, 0xBB};
    c.lineWidth = 2;
    for (Button* b : {&btn_Tickets, &btn_Optimise, &btn_TicketClose})
        w.colourSets->AttachPressedLook(*b);
    w.colourSets->AttachHoverCaption(btn_Tickets);

    btn_Tickets.OnClick = [this] { btn_TicketsClick(); };
    btn_Optimise.OnClick = [this] { btn_OptimiseClick(); };
    btn_TicketClose.OnClick = [this] { btn_TicketCloseClick(); };
    lst_Plans.OnClick = [this] { lst_PlansClick(); };

    // Another club or category on a line makes the chances the panel knew
    // of that sheet wrong; a tick box the player changes moves the figures.
    listening_[0] = w.events.lineClubsChanged.Connect([this](Pool pool, int) {
        if (!State(pool).known) return;
        State(pool) = {};
        if (pnl_Tickets.Visible() && w_.shown.PoolInView() == pool) Refresh();
    });
    listening_[1] = w.events.pickTicked.Connect([this](Pool pool) { BoxClicked(pool); });
}

bool TicketPanel::StillFits(Pool pool) const {
    const PoolState& s = State(pool);
    return s.known && s.clubs == ClubsOf(LinesOf(w_, pool));
}

bool TicketPanel::Knows(Pool pool) {
    if (StillFits(pool)) return true;
    State(pool) = {};
    return false;
}

void TicketPanel::btn_TicketsClick() {
    w_.HideEditPanels();
    // The copy panel takes the same place.
    if (w_.matchListImport->pnl_CopyMode.Visible()) w_.matchListImport->btn_CopyModeClick();
    pnl_Tickets.SetVisible(true);
    Refresh();
    SelectPlanOnSheet();
}

void TicketPanel::btn_TicketCloseClick() { pnl_Tickets.SetVisible(false); }

void TicketPanel::btn_OptimiseClick() {
    const Pool pool = w_.shown.PoolInView();
    const Pool mpool = pool;
    // A budget that is not a whole number stops here with the conversion
    // error; one below a single combination with a message.
    const int budget = StrToInt(edt_Budget.Text());
    if (budget < model::Rules(mpool).price) {
        w_.host.ShowMessage(model::BudgetTooSmallMessage(mpool));
        return;
    }
    const std::vector<Line> lines = LinesOf(w_, pool);
    for (const Line& l : lines)
        if (!Chosen(*l.home) || !Chosen(*l.away)) {
            w_.host.ShowMessage(l.name + Sj("のクラブが選ばれていないため、最適化できません。"));
            return;
        }
    const std::unique_ptr<model::Model> engine = w_.engineRun->FitChosen();
    if (!engine) return;

    PoolState s;
    s.known = true;
    s.engine = w_.engineRun->EngineName();
    s.goal = cb_TicketGoal.Index() == 1 ? 1 : 0;
    s.budget = budget;
    s.clubs = ClubsOf(lines);
    for (const Line& l : lines) {
        const model::Forecast fc = engine->Predict(l.home->Text(), l.away->Text(), l.cate->Text());
        if (l.match) {
            s.chances.push_back({fc.home, fc.draw, fc.away});
        } else {
            const std::array<double, 4>& goals = l.team % 2 == 0 ? fc.goalsHome : fc.goalsAway;
            s.chances.emplace_back(goals.begin(), goals.end());
        }
    }
    // Every sheet's plans are found before anything on the sheet changes.
    if (const std::string refused = OfferPlans(pool, lines, s.chances, s.budget, s.goal, s.offered);
        !refused.empty()) {
        w_.host.ShowMessage(refused);
        return;
    }
    const std::vector<Group> groups = GroupsOf(pool);
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const Group& g = groups[gi];
        const model::Plan& best = s.offered[gi].front().plan;
        for (int i = g.first; i < g.first + g.count; ++i) {
            UndoMarks(w_, lines[i]);
            for (int k : best.covered[i - g.first]) MarkPlan(lines[i], k);
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) lines[i].chance->SetCaption(ChanceText(s.chances[i]));
    State(pool) = std::move(s);
    pnl_Tickets.SetVisible(true);
    Refresh();
    // The best plan of each sheet is the one marked.
    SelectPlanOnSheet();
}

void TicketPanel::SelectPlanOnSheet() {
    const Pool pool = w_.shown.PoolInView();
    const std::vector<Line> lines = LinesOf(w_, pool);
    const std::vector<Group> groups = GroupsOf(pool);
    for (size_t item = 0; item < listed_.size(); ++item) {
        const auto [gi, pi] = listed_[item];
        const Group& g = groups[gi];
        const model::Plan& plan = State(pool).offered[gi][pi].plan;
        bool same = true;
        for (int i = g.first; i < g.first + g.count && same; ++i)
            same = Ticked(lines[i]) == plan.covered[i - g.first];
        if (same) {
            lst_Plans.SetIndex(static_cast<int>(item));
            return;
        }
    }
}

void TicketPanel::lst_PlansClick() {
    const int item = lst_Plans.Index();
    const Pool pool = w_.shown.PoolInView();
    if (item < 0 || item >= static_cast<int>(listed_.size()) || !Knows(pool)) {
        Refresh();
        return;
    }
    const PoolState& s = State(pool);
    const auto [gi, pi] = listed_[item];
    const Group g = GroupsOf(pool)[gi];
    const model::Plan& plan = s.offered[gi][pi].plan;
    const std::vector<Line> lines = LinesOf(w_, pool);
    for (int i = g.first; i < g.first + g.count; ++i) {
        UndoMarks(w_, lines[i]);
        for (int k : plan.covered[i - g.first]) MarkPlan(lines[i], k);
    }
    ShowFigures();
}

void TicketPanel::BoxClicked(Pool pool) {
    const std::vector<Line> lines = LinesOf(w_, pool);
    for (const Line& l : lines) DropUntickedMarkColour(l);
    if (!pnl_Tickets.Visible() || w_.shown.PoolInView() != pool) return;
    if (!Knows(pool)) {
        Refresh();
        return;
    }
    // The plan chosen in the list is no longer what the sheet holds.
    if (const int item = lst_Plans.Index(); item >= 0 && item < static_cast<int>(listed_.size())) {
        const auto [gi, pi] = listed_[item];
        const Group g = GroupsOf(pool)[gi];
        const model::Plan& plan = State(pool).offered[gi][pi].plan;
        for (int i = g.first; i < g.first + g.count; ++i)
            if (Ticked(lines[i]) != plan.covered[i - g.first]) {
                lst_Plans.SetIndex(-1);
                break;
            }
    }
    ShowFigures();
}

void TicketPanel::ForgetShown() {
    const Pool pool = w_.shown.PoolInView();
    State(pool) = {};
    if (pnl_Tickets.Visible()) Refresh();
}

void TicketPanel::Refresh() {
    const Pool pool = w_.shown.PoolInView();
    Knows(pool);
    const PoolState& s = State(pool);
    static const char* const kTitles[] = {"買い目の最適化（toto）",
                                          "買い目の最適化（mini toto：A・Bそれぞれの予算）",
                                          "買い目の最適化（toto GOAL3）"};
    lb_TicketTitle.SetCaption(Sj(kTitles[static_cast<int>(pool)]));
    const model::PoolRules& rules = model::Rules(pool);
    SG_Tickets.ClearCells();
    SG_Tickets.SetCell(0, 0, Sj("シート"));
    SG_Tickets.SetCell(1, 0, Sj("金額"));
    for (size_t c = 0; c < rules.prizes.size() && c < 3; ++c)
        SG_Tickets.SetCell(static_cast<int>(c) + 2, 0, rules.prizes[c].name);
    SG_Tickets.SetCell(5, 0, Sj("的中数"));
    Chart_Rights.bottomAxis.maximum = rules.lines;
    Chart_Rights.legendVisible = pool == Pool::Mini;

    listed_.clear();
    std::vector<std::string> items;
    const std::vector<Group> groups = GroupsOf(pool);
    for (size_t gi = 0; gi < s.offered.size(); ++gi)
        for (size_t pi = 0; pi < s.offered[gi].size(); ++pi) {
            const model::PlanFigures& f = s.offered[gi][pi];
            std::string text =
                (groups.size() > 1 ? std::string(1, groups[gi].name[4]) : std::string()) +
                IntToStr(static_cast<long long>(pi) + 1) + "  " + Yen(f.cost);
            for (size_t c = 0; c < rules.prizes.size(); ++c)
                text += "  " + rules.prizes[c].name + " " + Percent(f.prizeOdds[c]);
            items.push_back(std::move(text));
            listed_.emplace_back(static_cast<int>(gi), static_cast<int>(pi));
        }
    lst_Plans.SetItems(std::move(items));
    lst_Plans.SetIndex(-1);
    ShowFigures();
}

void TicketPanel::ClearFigures() {
    for (int r = 1; r < SG_Tickets.RowCount(); ++r)
        for (int c = 0; c < SG_Tickets.ColCount(); ++c) SG_Tickets.SetCell(c, r, "");
    for (int i = 0; i < static_cast<int>(Chart_Rights.Series().size()); ++i)
        Chart_Rights.ClearSeries(i);
}

void TicketPanel::ShowFigures() {
    ClearFigures();
    const Pool pool = w_.shown.PoolInView();
    const PoolState& s = State(pool);
    if (!s.known) {
        lb_TicketNote.SetCaption(
            Sj("予算を入れて「最適化」を押すと、確率から買い目を選んで印を付けます。"));
        return;
    }
    lb_TicketNote.SetCaption(Sj("紫の印が買い目です。チェックを変えると数字も変わります（") +
                             s.engine + Sj("の確率）。"));
    const Pool mpool = pool;
    const std::vector<Line> lines = LinesOf(w_, pool);
    const std::vector<Group> groups = GroupsOf(pool);
    static const Rgb kSeriesColours[] = {{0x77, 0x55, 0xBB}, {0x22, 0x88, 0xDD}};
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const model::PlanFigures f = FiguresOfTicks(mpool, lines, s.chances, groups[gi]);
        const int row = static_cast<int>(gi) + 1;
        SG_Tickets.SetCell(0, row, groups[gi].name);
        SG_Tickets.SetCell(1, row, Yen(f.cost));
        for (size_t c = 0; c < f.prizeOdds.size() && c < 3; ++c)
            SG_Tickets.SetCell(static_cast<int>(c) + 2, row, Percent(f.prizeOdds[c]));
        SG_Tickets.SetCell(5, row, Fixed2(f.rights.expected));
        int series = Chart_Rights.FindSeries(groups[gi].name);
        if (series < 0) series = Chart_Rights.AddSeries(groups[gi].name);
        Chart_Rights.SetSeriesColor(series, kSeriesColours[gi % 2]);
        for (size_t j = 0; j < f.rights.exactly.size(); ++j)
            Chart_Rights.AddPoint(
                series, {IntToStr(static_cast<long long>(j)), 100 * f.rights.exactly[j], {}});
    }
}

std::optional<records::PlanFile> TicketPanel::PlanOf(Pool pool, const std::string& round) const {
    if (!StillFits(pool)) return std::nullopt;
    const PoolState& s = State(pool);
    records::PlanFile plan;
    plan.pool = pool;
    plan.round = round;
    plan.engine = s.engine;
    plan.goal = s.goal;
    plan.budget = s.budget;
    const std::vector<Line> lines = LinesOf(w_, pool);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        records::PlanLine pl;
        const bool awaySide = l.team >= 0 && l.team % 2 == 1;
        pl.home = (awaySide ? l.away : l.home)->Text();
        pl.away = (awaySide ? l.home : l.away)->Text();
        pl.probabilities = s.chances[i];
        for (size_t k = 0; k < l.boxes.size(); ++k)
            pl.planTicks.push_back(PlanTicked(l, static_cast<int>(k)));
        plan.lines.push_back(std::move(pl));
    }
    return plan;
}

bool TicketPanel::Restore(const records::PlanFile& plan) {
    const std::vector<Line> lines = LinesOf(w_, plan.pool);
    if (plan.lines.size() != lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const records::PlanLine& pl = plan.lines[i];
        const bool awaySide = l.team >= 0 && l.team % 2 == 1;
        const ComboBox& own = *(awaySide ? l.away : l.home);
        const ComboBox& other = *(awaySide ? l.home : l.away);
        if (!Chosen(own) || !Chosen(other) || own.Text() != pl.home || other.Text() != pl.away)
            return false;
        double sum = 0;
        for (double p : pl.probabilities) sum += p;
        if (std::abs(sum - 1) > model::kSumTolerance) return false;
        for (size_t k = 0; k < pl.planTicks.size(); ++k)
            if (pl.planTicks[k] && !l.boxes[k]->Checked()) return false;
    }
    PoolState s;
    s.known = true;
    s.clubs = ClubsOf(lines);
    s.engine = plan.engine;
    s.goal = plan.goal;
    s.budget = plan.budget;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        for (size_t k = 0; k < l.boxes.size(); ++k) {
            if (!plan.lines[i].planTicks[k]) continue;
            if (l.match)
                l.match->panels[k]->SetColor(forecast::kPlanPick);
            else
                l.boxes[k]->SetColor(forecast::kPlanPick);
        }
        s.chances.push_back(plan.lines[i].probabilities);
        l.chance->SetCaption(ChanceText(s.chances.back()));
    }
    // The plans offered for the saved chances and budget are listed again
    // (the optimiser is exact, so they are those offered before the save);
    // the one on the sheet, if any, is chosen in the list.
    OfferPlans(plan.pool, lines, s.chances, s.budget, s.goal, s.offered);
    State(plan.pool) = std::move(s);
    edt_Budget.SetText(IntToStr(plan.budget));
    cb_TicketGoal.SetIndex(plan.goal);
    pnl_Tickets.SetVisible(true);
    Refresh();
    SelectPlanOnSheet();
    return true;
}

}  // namespace ks::ui
