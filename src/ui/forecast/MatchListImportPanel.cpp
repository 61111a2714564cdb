/*
 * Builds the match-list import panel and turns a fixture list pasted into m_Data into club
 * selections on the toto, mini toto A or B, or GOAL3 sheet. btn_CopyMode shows or hides the panel
 * in the place of the ticket panel, and rg_Copy picks the target and brings its sheet into view.
 * btn_Copy first resets the target's club lists, then wraps each line's home and away lists as
 * import::TeamPair records of items and index. It hands these to the import reader together with
 * the memo lines and browser choice, and writes the indices the reader leaves back to the lists. A
 * final check warns the player when no club ended up chosen.
 */
#include "ui/forecast/MatchListImportPanel.h"

#include <vector>

#include "core/Cp932.h"
#include "import/MatchListImport.h"
#include "ui/WindowModel.h"
#include "ui/edit/ResultImportScreen.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/MiniSheet.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// These are the help lines for Memo7; the constructor converts each one with Sj.
const char* const kHelp[] = {
    "toto公式サイトの購入・予約ページを開き、対戦カードの表を",
    "選択してコピーし、下の欄に貼り付けてください。",
    "くじの種類とブラウザを選んで「実行」ボタンを押すと、",
    "予想シートのチームが自動で選ばれます。",
};

import::TeamPair Pair(ComboBox& home, ComboBox& away){
    // The pair points at each list's items and copies its current index. It is only valid while
    // both lists exist.
    return {{&home.Items(), home.Index()}, {&away.Items(), away.Index()}};
}  // namespace

void Store(const import::TeamPair& p, ComboBox& home, ComboBox& away) {
    // Only the indices chosen by the reader are written back; the lists' items stay as they were.
    home.SetIndex(p.home.index);
    away.SetIndex(p.away.index);
}

}  // namespace ks::ui

MatchListImportPanel::MatchListImportPanel(WindowModel& w)
    : btn_CopyMode("btn_CopyMode", Sj("取込")),
      rg_Copy("rg_Copy", Sj("取込先")),
      rg_Browser("rg_Browser", Sj("ブラウザ")),
      btn_Copy("btn_Copy", Sj("実行")),
      btn_Clear("btn_Clear", Sj("クリア")),
      btn_MemoClear("btn_MemoClear", Sj("メモクリア")),
      w_(w) {
    m_Data.SetTakesPages(true);
    ControlRegistry& reg = w.controls;
    // The button in the sheet head; the panel takes the place of the screen
    // panels.
    const std::string_view p = pnl_CopyMode.Name();
    // The panel's children use its name as their parent. The panel itself has an empty parent and
    // is placed at window level.
    Place(reg, {{btn_CopyMode, "scb_TotoSheetHead", {466, 1, 52, 26}},
                {pnl_CopyMode, "", {652, 152, 424, 444}},
                {Memo7, p, {8, 8, 408, 84}},
                {rg_Copy, p, {8, 98, 200, 56}},
                {rg_Browser, p, {214, 98, 202, 56}},
                {btn_Copy, p, {8, 160, 90, 28}},
                {btn_Clear, p, {104, 160, 90, 28}},
                {btn_MemoClear, p, {200, 160, 100, 28}},
                {m_Data, p, {8, 194, 408, 242}}});
    pnl_CopyMode.SetColor({221, 221, 221});
    pnl_CopyMode.SetVisible(false);
    std::vector<std::string> help;
    for (const char* line : kHelp) help.push_back(Sj(line));
    Memo7.SetLines(std::move(help));
    Memo7.SetColor({255, 255, 225});
    // The item order matches Target: toto 0, miniA 1, miniB 2, Goal 3.
    for (const char* item : {"toto", "miniA", "miniB", "Goal"}) rg_Copy.AddItem(item);
    rg_Copy.SetColumns(2);
    rg_Copy.SetIndex(kToto);
    // The item order gives indices 0 to 2, which the import calls cast straight to
    // import::Browser.
    for (const char* item : {"Chrome", "IE", "Fire Fox"}) rg_Browser.AddItem(item);
    rg_Browser.SetColumns(3);
    rg_Browser.SetIndex(0);
    for (Button* b : {&btn_CopyMode, &btn_Copy, &btn_Clear, &btn_MemoClear})
        w.colourSets->AttachPressedLook(*b);

    btn_CopyMode.OnClick = [this] { btn_CopyModeClick(); };
    rg_Copy.OnClick = [this] { rg_CopyClick(); };
    rg_Browser.OnClick = [this] { rg_BrowserClick(); };
    btn_Copy.OnClick = [this] { btn_CopyClick(); };
    btn_Clear.OnClick = [this] { btn_ClearClick(); };
    btn_MemoClear.OnClick = [this] { btn_MemoClearClick(); };
}

void MatchListImportPanel::btn_CopyModeClick() {
    // The caption holds the state. "取込" means the panel is closed, so this click opens it; while
    // the panel is open the caption reads "終了".
    const bool open = btn_CopyMode.Caption() == Sj("取込");
    // The ticket panel takes the same place.
    if (open) w_.ShowControl("pnl_Tickets", false);
    pnl_CopyMode.SetVisible(open);
    btn_CopyMode.SetCaption(Sj(open ? "終了" : "取込"));
}

void MatchListImportPanel::rg_CopyClick() {
    // The sheet of the chosen target comes into view as its pool button
    // would bring it; the mini toto button keeps miniB chosen.
    static const char* const kMenus[] = {"m5_1", "m5_2", "m5_2", "m5_3"};
    // An index outside 0 to 3 does nothing. Both mini targets fire menu m5_2, and a menu with no
    // handler is skipped.
    const int target = rg_Copy.Index();
    if (target < 0 || target > 3) return;
    if (auto& h = w_.shell->Menu(kMenus[target]).OnClick) h();
}

void MatchListImportPanel::rg_BrowserClick() {
    // The result import's choices are stored with it, from its own groups.
    w_.resultImport->SaveChoices();
}

void MatchListImportPanel::ResetTarget(int target) {
    ClassicRun& run = *w_.classicRun;
    // An unknown target leaves every sheet untouched.
    switch (target) {
        case kToto:
            run.ResetClubs();
            break;
        case kMiniA:
            run.ResetClubsA();
            break;
        case kMiniB:
            run.ResetClubsB();
            break;
        case kGoal:
            run.ResetGoalTeams();
            break;
        default:
            break;
    }
}

void MatchListImportPanel::btn_CopyClick() {
    const int target = rg_Copy.Index();
    // Resetting first means lists left over from an earlier round cannot pass the check below, so
    // only what the reader sets counts.
    ResetTarget(target);
    // A target outside 0 to 3 returns here, after a reset that did nothing.
    if (target == kGoal)
        ImportGoal3();
    else if (target >= kToto && target <= kMiniB)
        ImportMatchList(static_cast<Target>(target));
    else
        return;
    // Nothing read (an empty memo, or a page the reader does not know): the
    // player is told, not left with a sheet that only lost its clubs.
    bool any = false;
    if (target == kGoal) {
        // Index 0 is each list's first item, so a team counts as read only at index 1 or above.
        for (int t = 1; t <= 6; ++t) any = any || w_.goalSheet->Team(t).Index() > 0;
    } else {
        auto read = [&](const SheetLine& l) {
            // A line counts as read when either of its clubs was chosen.
            any = any || l.home.Index() > 0 || l.away.Index() > 0;
        };
        if (target == kToto)
            for (const auto& l : w_.totoSheet->lines) read(*l);
        else
            for (const auto& l : w_.miniSheet->lines[target == kMiniA ? 0 : 1]) read(*l);
    }
    if (!any)
        w_.host.ShowMessage(
            Sj("対戦カードを読み取れませんでした。対戦表をコピーして貼り付け、ブラウザの種類を確か"
               "めてから「実行」を押してください。"));
}

void MatchListImportPanel::btn_ClearClick() { ResetTarget(rg_Copy.Index()); }

void MatchListImportPanel::btn_MemoClearClick() { m_Data.ClearLines(); }

void MatchListImportPanel::ImportMatchList(Target target) {
    const int browser = rg_Browser.Index();
    // Without a valid browser choice nothing is read. The lists have already been reset, so
    // btn_CopyClick then shows its message.
    if (browser < 0 || browser > 2) return;
    std::vector<SheetLine*> lines;
    if (target == kToto)
        for (auto& l : w_.totoSheet->lines) lines.push_back(l.get());
    else
        for (auto& l : w_.miniSheet->lines[target == kMiniA ? 0 : 1]) lines.push_back(l.get());
    std::vector<import::TeamPair> pairs;
    // The pairs follow sheet order, so pairs[i] belongs to lines[i] when the results are stored
    // back.
    for (SheetLine* l : lines) pairs.push_back(Pair(l->home, l->away));
    import::ImportMatchList(m_Data.Lines(), static_cast<import::Browser>(browser), pairs,
                            target == kToto ? 200 : 100);
    for (size_t i = 0; i < lines.size(); ++i) Store(pairs[i], lines[i]->home, lines[i]->away);
}

void MatchListImportPanel::ImportGoal3() {
    const int browser = rg_Browser.Index();
    if (browser < 0 || browser > 2) return;
    GoalSheet& g = *w_.goalSheet;
    std::array<import::TeamPair, 3> pairs;
    for (int m = 0; m < 3; ++m) pairs[m] = Pair(g.Team(2 * m + 1), g.Team(2 * m + 2));
    import::ImportGoal3(m_Data.Lines(), static_cast<import::Browser>(browser), pairs);
    for (int m = 0; m < 3; ++m) Store(pairs[m], g.Team(2 * m + 1), g.Team(2 * m + 2));
}

}  // namespace ks::ui
