/*
 * Keeps the rank side panel's league record lists. The panel is built hidden, and ToggleRankPanel
 * widens the window and loads the chosen league's record files into the lists. rg_RankDisp2
 * decides which one title and list pair, placed in the same spot, is visible. "再計算" runs the
 * points and titles computation first, then the run computation, under a BusyPanel. Publish writes
 * each record file and, only when the write succeeds, fills the matching list. When every write
 * succeeds, the J1 club selector is refilled and its view rerun.
 */
#include "ui/club/RankPanel.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/Messages.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"
#include "ui/kit/RepaintPacer.h"

namespace ks::ui {
namespace {

using stats::RecordList;

// The items of a list past its first ("選択", "J1順位" ...).
std::vector<std::string> ItemsAfterFirst(const ItemList& list) {
    const std::vector<std::string>& items = list.Items();
    // A list holding only its placeholder, or nothing at all, gives no items. For example {"選択"}
    // yields {} and {"選択","2020","2019"} yields {"2020","2019"}.
    if (items.size() < 2) return {};
    return {items.begin() + 1, items.end()};
}

// The busy caption over the window for as long as the work runs, taken
// away however the work ends (a conversion error included).
class BusyPanel {
  public:
    // Copying is deleted, so HideBusy runs exactly once, from the one destructor, whether the work
    // returns or throws.
    BusyPanel(WindowModel& w, const char* utf8Caption) : w_(w) {
        w_.shell->p_Save.SetFontColor(colors::kBlack);
        w_.ShowBusy(utf8Caption);
    }
    ~BusyPanel() {
        w_.shell->p_Save.SetFontColor(colors::kBlack);
        w_.HideBusy();
    }
    BusyPanel(const BusyPanel&) = delete;
    BusyPanel& operator=(const BusyPanel&) = delete;

  private:
    WindowModel& w_;
};

}  // namespace

RankPanel::RankPanel(WindowModel& w)
    : rg_RankDisp("rg_RankDisp", ""),
      rg_RankDisp2("rg_RankDisp2", ""),
      lb_Rank1("lb_Rank1", Sj("リーグ連勝記録")),
      lb_Rank2("lb_Rank2", Sj("リーグ無敗記録")),
      lb_Rank3("lb_Rank3", Sj("連続無失点記録")),
      lb_Rank4("lb_Rank4", Sj("最多勝ち点記録")),
      lb_Rank5("lb_Rank5", Sj("リーグ優勝回数")),
      btn_Read6("btn_Read6", Sj("再計算")),
      w_(w) {
    // The record panel lies over the side bar: the window keeps a width
    // that fits the screen.
    pnl_Rank.SetColor({221, 221, 221});
    // The league choice stays disabled while the panel is hidden; ToggleRankPanel enables it when
    // the panel is shown.
    pnl_Rank.SetVisible(false);
    for (const char* item : {"J1", "J2", "J3"}) rg_RankDisp.AddItem(item);
    // Index 0 is J1, which League() also falls back to.
    rg_RankDisp.SetIndex(0);
    rg_RankDisp.SetColumns(3);
    rg_RankDisp.SetEnabled(false);
    for (const char* item : {"連勝", "無敗", "無失点", "勝ち点", "優勝回数"})
        rg_RankDisp2.AddItem(Sj(item));
    rg_RankDisp2.SetColumns(2);
    for (Label* title : {&lb_Rank1, &lb_Rank2, &lb_Rank3, &lb_Rank4, &lb_Rank5})
        title->SetBold(true);

    rg_RankDisp.OnClick = [this] { rg_RankDispClick(); };
    rg_RankDisp2.OnClick = [this] { rg_RankDisp2Click(); };
    btn_Read6.OnClick = [this] { btn_Read6Click(); };

    // The panel and its league choice; below it the list choice, then one
    // title and its list (all five in the same place), the button at the
    // foot.
    const std::string_view p = pnl_Rank.Name();
    // All five title and list pairs share one rectangle; rg_RankDisp2Click keeps only one pair
    // visible, so the others never overlap it on screen.
    Place(w.controls, {{pnl_Rank, "", {1084, 38, 248, 556}},
                       {rg_RankDisp, p, {8, 8, 232, 40}},
                       {rg_RankDisp2, p, {8, 52, 232, 70}},
                       {lb_Rank1, p, {8, 130, 232, 20}},
                       {lb_LeagueRank1, p, {8, 152, 232, 354}},
                       {lb_Rank2, p, {8, 130, 232, 20}},
                       {lb_LeagueRank2, p, {8, 152, 232, 354}},
                       {lb_Rank3, p, {8, 130, 232, 20}},
                       {lb_LeagueRank3, p, {8, 152, 232, 354}},
                       {lb_Rank4, p, {8, 130, 232, 20}},
                       {lb_LeagueRank4, p, {8, 152, 232, 354}},
                       {lb_Rank5, p, {8, 130, 232, 20}},
                       {lb_LeagueRank5, p, {8, 152, 232, 354}},
                       {btn_Read6, p, {8, 514, 232, 32}}});

    // Applies the first list's visibility at once, so only the winning-run title and list show
    // before any click.
    rg_RankDisp2.SetIndex(0);
    rg_RankDisp2Click();
}

void RankPanel::ToggleRankPanel() {
    Shell& f = *w_.shell;
    if (!pnl_Rank.Visible()) {
        f.Form1.SetWidth(f.pnl_Width2.Geometry().width);
        pnl_Rank.SetVisible(true);
        rg_RankDisp.SetEnabled(true);
        // Showing the panel fires the league choice handler, so the lists are reloaded from the
        // record files each time the panel opens.
        if (rg_RankDisp.OnClick) rg_RankDisp.OnClick();
    } else {
        f.Form1.SetWidth(f.pnl_Width1.Geometry().width);
        pnl_Rank.SetVisible(false);
        rg_RankDisp.SetEnabled(false);
    }
}

// An index outside 0-2, such as -1 with nothing chosen, is read as 0 (J1); 5 would be read as 2
// (J3).
int RankPanel::League() const { return std::clamp(rg_RankDisp.Index(), 0, 2); }

ListBox& RankPanel::List(RecordList list) {
    switch (list) {
        case RecordList::Wins:
            return lb_LeagueRank1;
        case RecordList::Unbeaten:
            return lb_LeagueRank2;
        case RecordList::CleanSheets:
            return lb_LeagueRank3;
        case RecordList::Points:
            return lb_LeagueRank4;
        // Titles and any other value fall through to the fifth list.
        default:
            return lb_LeagueRank5;
    }
}

void RankPanel::ShowLeagueRecords() {
    const int league = League();
    // Each RecordList value from 0 up to kRecordLists - 1 gets its own file and list.
    for (int i = 0; i < stats::kRecordLists; ++i) {
        const auto list = static_cast<RecordList>(i);
        List(list).SetItems(stats::ReadRecordFile(w_.root, league, list));
    }
}

void RankPanel::rg_RankDisp2Click() {
    // The row order matches the items of rg_RankDisp2, so the chosen index picks its pair; an
    // index of -1 hides every pair.
    Control* pairs[][2] = {{&lb_LeagueRank1, &lb_Rank1},
                           {&lb_LeagueRank2, &lb_Rank2},
                           {&lb_LeagueRank3, &lb_Rank3},
                           {&lb_LeagueRank4, &lb_Rank4},
                           {&lb_LeagueRank5, &lb_Rank5}};
    const int chosen = rg_RankDisp2.Index();
    for (int i = 0; i < stats::kRecordLists; ++i)
        for (Control* c : pairs[i]) c->SetVisible(i == chosen);
}

void RankPanel::btn_Read6Click() {
    BusyPanel busy(w_, "ランクデータの集計");
    // The && short-circuits, so the streaks are computed only after both points and titles files
    // were written. The done message appears only when everything succeeded.
    if (PointsAndTitlesRecords() && StreakRecords())
        w_.SayDone({Sj(stats::LeagueName(League()) + "のリーグ記録")});
}

bool RankPanel::Publish(int league, RecordList list, const std::vector<std::string>& lines) {
    std::string error;
    // On failure the list stays as it was; the callers have already cleared it, so it shows empty.
    if (!stats::WriteRecordFile(w_.root, league, list, lines, &error)) {
        w_.host.ShowMessage(Sj(msg::kWriteFailed) + "\n" + Sj(stats::RecordFileName(list)) + "\n" +
                            error);
        return false;
    }
    List(list).SetItems(lines);
    return true;
}

bool RankPanel::PointsAndTitlesRecords() {
    const int league = League();
    SideBar& sb = *w_.sideBar;
    // League 1 reads its years from the J2 result selector and league 2 from J3; anything else
    // uses J1.
    const ComboBox& yearList = league == 1   ? sb.cb_ResultJ2
                               : league == 2 ? sb.cb_ResultJ3
                                             : sb.cb_ResultJ1;
    // Each progress step of the computation goes through the pacer, which blinks the busy caption.
    RepaintPacer pacer([this] { w_.BlinkBusy(); });
    const stats::PointsAndTitles records = stats::ComputePointsAndTitles(
        w_.root, w_.host, league, ItemsAfterFirst(yearList), {[&pacer] { pacer.Step(); }, {}});
    lb_LeagueRank4.ClearItems();
    lb_LeagueRank5.ClearItems();
    // The titles file is written only when the points file was.
    return Publish(league, RecordList::Points, stats::PointsFileLines(records.points)) &&
           Publish(league, RecordList::Titles, stats::TitlesFileLines(records.titles));
}

bool RankPanel::StreakRecords() {
    const int league = League();
    SideBar& sb = *w_.sideBar;
    ComboBox& allClubs = sb.cb_TeamAll;
    stats::StreakTables tables;
    {
        // The all-clubs selector steps through the clubs as they are read
        // and returns to its choice afterwards; its items stay as they are.
        struct Reselect {
            // The destructor restores the original choice when the block ends, even if
            // ComputeStreaks throws.
            ComboBox& list;
            int index;
            ~Reselect() { list.SetIndex(index); }
        } reselect{allClubs, allClubs.Index()};
        RepaintPacer pacer([this] { w_.BlinkBusy(); });
        tables = stats::ComputeStreaks(
            w_.root, w_.host, league, ItemsAfterFirst(allClubs), w_.state.ClubNames,
            w_.state.CurrentYear,
            {[&pacer] { pacer.Step(); }, [&allClubs](int item) { allClubs.SetIndex(item); }});
    }
    lb_LeagueRank1.ClearItems();
    lb_LeagueRank2.ClearItems();
    lb_LeagueRank3.ClearItems();
    const bool written =
        Publish(league, RecordList::Wins, stats::RunFileLines(tables.wins, RecordList::Wins)) &&
        Publish(league, RecordList::Unbeaten,
                stats::RunFileLines(tables.unbeaten, RecordList::Unbeaten)) &&
        Publish(league, RecordList::CleanSheets,
                stats::RunFileLines(tables.cleanSheets, RecordList::CleanSheets));
    if (!written) return false;
    // The J1 club selector from its registry list again, and its view.
    w_.selectionLists->ReloadLeagueList(0, sb.cb_TeamJ1);
    w_.clubViews->cb_TeamJ1Change();
    return true;
}

}  // namespace ks::ui
