/*
 * Builds the head of the forecast sheets. The top row holds the three pool buttons, the round
 * number and the forecast buttons; below it sit one column-title panel for the toto and mini
 * sheets and another for GOAL3. The pool buttons forward their clicks to the mode menu items m5_1
 * to m5_3 and take their hover look on mouse move. Moving over their surrounding Panel29 puts all
 * three back to resting. On each modeChanged event ModeEntered swaps the title panels, shows or
 * hides the score columns of the toto and mini sheets, and retitles the temperature column on mini
 * sheets.
 */
#include "ui/forecast/SheetHead.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// Resting, hover and pressed colours of the pool buttons.
struct PoolLook {
    Rgb resting, hover, pressed;
};
// Each pool has its own looks. The pressed and hover colours go to AttachPressedLook, and the
// resting colour is set at the start and again by Panel29MouseMove.
constexpr PoolLook kTotoLook{{0xCC, 0xBB, 0x00}, {0xFF, 0xEE, 0x00}, {136, 102, 0}};
constexpr PoolLook kMiniLook{{0x11, 0x66, 0xBB}, {0x22, 0x88, 0xDD}, {0, 68, 136}};
constexpr PoolLook kGoalLook{{0x22, 0x88, 0x55}, {0x44, 0xAA, 0x77}, {17, 85, 51}};
constexpr Rgb kHoverCaption{0xFF, 0x44, 0xAA};
constexpr Rgb kTitleColour{232, 236, 244};

// A button keeps this hover look until the pointer moves over Panel29, whose handler restores the
// resting look.
void Hover(Panel& b, const PoolLook& look) {
    b.SetColor(look.hover);
    b.SetFontColor(kHoverCaption);
}

}  // namespace

SheetHead::SheetHead(WindowModel& w)
    : lb_Round("lb_Round", Sj("第")),
      lb_RoundEnd("lb_RoundEnd", Sj("回")),
      btn_TotoGo("btn_TotoGo", Sj("自動")),
      btn_TotoAndGo("btn_TotoAndGo", Sj("予想")),
      btn_TotoClear("btn_TotoClear", Sj("クリア")),
      btn_TotoOutput("btn_TotoOutput", Sj("保存")),
      w_(w) {
    ControlRegistry& reg = w.controls;
    // Every head control is placed inside this scroll-box head.
    const std::string_view head = "scb_TotoSheetHead";

    // First row: the pools, the round and the forecast buttons; second row:
    // the column titles of the sheet in view.
    Place(reg, {{Panel29, head, {2, 1, 154, 26}},
                {btn_TotoChg, "Panel29", {2, 2, 48, 22}},
                {btn_MiniChg, "Panel29", {52, 2, 48, 22}},
                {btn_GoalChg, "Panel29", {102, 2, 48, 22}},
                {lb_Round, head, {162, 5, 14, 20}},
                {edt_TotoCnt, head, {178, 3, 44, 22}},
                {lb_RoundEnd, head, {224, 5, 14, 20}},
                {btn_TotoGo, head, {244, 1, 52, 26}},
                {btn_TotoAndGo, head, {298, 1, 52, 26}},
                {btn_TotoClear, head, {352, 1, 52, 26}},
                {btn_TotoOutput, head, {406, 1, 52, 26}},
                {pnl_TotoHead, head, {0, 28, 640, 28}},
                {pnl_GoalHead, head, {0, 28, 640, 28}}});
    Panel29.SetColor({250, 250, 245});
    // The struct bundles each pool button with its look and the mode menu item it stands for, so
    // that one loop can set up all three.
    struct Pool {
        Panel& button;
        const PoolLook& look;
        const char* menu;
    };
    for (Pool p : {Pool{btn_TotoChg, kTotoLook, "m5_1"}, Pool{btn_MiniChg, kMiniLook, "m5_2"},
                   Pool{btn_GoalChg, kGoalLook, "m5_3"}}) {
        p.button.SetColor(p.look.resting);
        p.button.SetBold(true);
        w.colourSets->AttachPressedLook(p.button, p.look.pressed, p.look.hover);
        // The buttons do what the mode menu's items do.
        const std::string menu = p.menu;
        p.button.OnClick = [&w, menu] {
            if (auto& h = w.shell->Menu(menu).OnClick) h();
        };
    }
    btn_TotoChg.OnMouseMove = [this] { btn_TotoChgMouseMove(); };
    btn_MiniChg.OnMouseMove = [this] { btn_MiniChgMouseMove(); };
    btn_GoalChg.OnMouseMove = [this] { btn_GoalChgMouseMove(); };
    Panel29.OnMouseMove = [this] { Panel29MouseMove(); };

    // The round number box starts at "0".
    edt_TotoCnt.SetText("0");
    for (Button* b : {&btn_TotoGo, &btn_TotoAndGo, &btn_TotoClear, &btn_TotoOutput}) {
        w.colourSets->AttachPressedLook(*b);
        w.colourSets->AttachHoverCaption(*b);
    }
    btn_TotoGo.OnClick = [&w] { w.classicRun->btn_TotoGoClick(); };
    btn_TotoAndGo.OnClick = [&w] { w.classicRun->btn_TotoAndGoClick(); };
    btn_TotoClear.OnClick = [&w] { w.classicRun->btn_TotoClearClick(); };
    btn_TotoOutput.OnClick = [&w] { w.roundFiles->btn_TotoOutputClick(); };
    // This reaches into the three sheets, so they must already be built when SheetHead is
    // constructed.
    for (Button* b :
         {&w.totoSheet->btn_TotoSave, &w.miniSheet->btn_MiniSave, &w.goalSheet->btn_GoalSave})
        w.colourSets->AttachPressedLook(*b);

    for (Panel* p : {&pnl_TotoHead, &pnl_GoalHead}) p->SetColor(kTitleColour);
    pnl_GoalHead.SetVisible(false);
    using namespace columns;
    const std::string toto = "pnl_TotoHead", goal = "pnl_GoalHead";
    // The x positions come from the columns namespace, so the titles line up with the sheet's
    // columns. The three pick titles are spaced kPickStep apart, with small per-title offsets.
    AddTitle("lb_HeadCate", "カテゴリ", toto, {kCate, 4, 62, 20});
    AddTitle("lb_HeadHome", "ホーム", toto, {kHome, 4, 80, 20});
    AddTitle("lb_HeadAway", "アウェイ", toto, {kAway, 4, 80, 20});
    AddTitle("lb_HeadWin", "90\n勝", toto, {kPicks + 2, 0, 26, 28});
    AddTitle("lb_HeadDraw", "引\n分", toto, {kPicks + kPickStep + 6, 0, 26, 28});
    AddTitle("lb_HeadLoss", "90\n負", toto, {kPicks + 2 * kPickStep + 2, 0, 26, 28});
    // pnl_Toto1 is a panel rather than a label, so ModeEntered can change its caption.
    pnl_Toto1.SetCaption(Sj("気温"));
    pnl_Toto1.SetColor(kTitleColour);
    Place(reg, {{pnl_Toto1, toto, {kTemp, 2, 40, 22}}});
    AddTitle("lb_HeadResult", "結果", toto, {kResult + 6, 4, 40, 20});
    AddTitle("lb_HeadGoalCate", "カテゴリ", goal, {22, 4, 62, 20});
    AddTitle("lb_HeadGoalTeam", "チーム", goal, {86, 4, 100, 20});
    AddTitle("lb_HeadGoal0", "0\n点", goal, {230, 0, 26, 28});
    AddTitle("lb_HeadGoal1", "1\n点", goal, {264, 0, 26, 28});
    AddTitle("lb_HeadGoal2", "2\n点", goal, {298, 0, 26, 28});
    AddTitle("lb_HeadGoal3", "3点\n以上", goal, {328, 0, 30, 28});
    AddTitle("lb_HeadGoalScore", "スコア", goal, {364, 4, 50, 20});
    AddTitle("lb_HeadGoalResult", "結果", goal, {478, 4, 40, 20});
    // The connection is kept for as long as the head exists, so that every mode change reaches
    // ModeEntered.
    modeChanged_ = w.events.modeChanged.Connect([this](Mode mode) { ModeEntered(mode); });
}

void SheetHead::AddTitle(const char* name, const char* utf8, const std::string& parent, Rect r) {
    // The labels are owned by the titles vector, so they live as long as the head; all of them use
    // font size 8.
    auto l = std::make_unique<Label>(name, Sj(utf8));
    l->SetFontSize(8);
    Place(w_.controls, {{*l, parent, r}});
    titles.push_back(std::move(l));
}

void SheetHead::ModeEntered(Mode mode) {
    const ModeTraits& t = Traits(mode);
    // Each sheet shows its score column only in its own result-edit mode; every other mode hides
    // it.
    w_.totoSheet->ShowScores(mode == Mode::TotoResultEdit);
    w_.miniSheet->ShowScores(mode == Mode::MiniResultEdit);
    const bool goal = t.area == SheetArea::Goal;
    pnl_TotoHead.SetVisible(!goal);
    pnl_GoalHead.SetVisible(goal);
    // Only mini sheet areas retitle the column: "気温" in the forecast role and "スコア" otherwise.
    // Other areas keep whatever caption was set last.
    if (t.area == SheetArea::Mini)
        pnl_Toto1.SetCaption(Sj(t.role == PoolRole::Forecast ? "気温" : "スコア"));
}

void SheetHead::btn_TotoChgMouseMove() { Hover(btn_TotoChg, kTotoLook); }
void SheetHead::btn_MiniChgMouseMove() { Hover(btn_MiniChg, kMiniLook); }
void SheetHead::btn_GoalChgMouseMove() { Hover(btn_GoalChg, kGoalLook); }

// Moving over the panel outside the buttons restores all three resting colours and black captions.
void SheetHead::Panel29MouseMove() {
    btn_TotoChg.SetColor(kTotoLook.resting);
    btn_MiniChg.SetColor(kMiniLook.resting);
    btn_GoalChg.SetColor(kGoalLook.resting);
    for (Panel* b : {&btn_TotoChg, &btn_MiniChg, &btn_GoalChg}) b->SetFontColor(colors::kBlack);
}

}  // namespace ks::ui
