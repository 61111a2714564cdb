/*
 * Builds the right-hand side bar: a three-way switch over three group boxes that share one
 * rectangle (J-League clubs, toto pools, national teams). It places every control of those boxes,
 * fills their fixed lists and wires their events to the screens reached through the WindowModel.
 * The switch's handler shows one box and hides the other two. It also sets which charts are
 * visible and replays the shown box's status choice. It fills the national team lists the first
 * time that box is opened.
 */
#include "ui/frame/SideBar.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubRankings.h"
#include "ui/club/ClubViews.h"
#include "ui/club/StandingsScreen.h"
#include "ui/club/StatusPanel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/kit/Layout.h"
#include "ui/national/CountryRankings.h"
#include "ui/national/CountryViews.h"
#include "ui/records/HitStatsScreen.h"
#include "ui/records/IncomeScreen.h"
#include "ui/records/PoolHistory.h"

namespace ks::ui {
namespace {

// The one rectangle shared by gb_J, gb_Toto and gb_National; since they overlap exactly, only
// their visibility decides which box the side bar shows. It spans x 1084 to 1332.
constexpr Rect kGroup{1084, 38, 248, 556};

}  // namespace

// The event lambdas below capture `this`, so a SideBar must stay at its address once built;
// copying or moving it would leave those handlers pointing at the old object.
SideBar::SideBar(WindowModel& w)
    : rg_TeamSec("rg_TeamSec", ""),
      gb_J("gb_J", Sj("Jリーグ")),
      gb_Toto("gb_Toto", Sj("ｔｏｔｏ 実践データ")),
      gb_National("gb_National", Sj("代表チーム")),
      btnJ1("btnJ1", Sj("▼")),
      btnJ2("btnJ2", Sj("▼")),
      btnJ3_1("btnJ3_1", Sj("▼")),
      btnJ1_b("btnJ1_b", Sj("▼")),
      btnJ2_b("btnJ2_b", Sj("▼")),
      btnJ3_b("btnJ3_b", Sj("▼")),
      lb_001("lb_001", Sj("J1 クラブ・年度・対戦相手")),
      lb_002("lb_002", Sj("J2 クラブ・年度・対戦相手")),
      lb_003("lb_003", Sj("J3 クラブ・年度・対戦相手")),
      lb_004("lb_004", Sj("順位表・記録・ランキング")),
      lb_005("lb_005", Sj("処理状況")),
      lb_006("lb_006", Sj("チーム別の的中率")),
      btnJ3("btnJ3", Sj("▼")),
      btnJ4("btnJ4", Sj("▼")),
      rg_Status("rg_Status", Sj("表示")),
      btnTT("btnTT", Sj("▼")),
      btnMT("btnMT", Sj("▼")),
      btnG3("btnG3", Sj("▼")),
      btnDH("btnDH", Sj("▼")),
      btnDA("btnDA", Sj("▼")),
      btnDG("btnDG", Sj("▼")),
      btnDO("btnDO", Sj("▼")),
      rg_Status2("rg_Status2", Sj("表示")),
      lb_007("lb_007", Sj("代表チーム・年度・対戦相手")),
      lb_008("lb_008", Sj("通算成績・ランキング")),
      lb_009("lb_009", Sj("処理状況")),
      w_(w) {
    // The item order fixes the indices that rg_TeamSecClick switches on: 0 J-League, 1 national, 2
    // toto.
    for (const char* item : {"Jリーグ", "代表", "toto"}) rg_TeamSec.AddItem(Sj(item));
    rg_TeamSec.SetIndex(0);
    rg_TeamSec.SetColumns(3);
    rg_TeamSec.OnClick = [this] { rg_TeamSecClick(); };

    ControlRegistry& reg = w.controls;
    Place(reg, {{rg_TeamSec, "", {1084, 2, 248, 36}},
                {gb_J, "", kGroup},
                {gb_Toto, "", kGroup},
                {gb_National, "", kGroup}});
    // Only gb_J starts visible, matching the switch's index 0.
    gb_Toto.SetVisible(false);
    gb_National.SetVisible(false);

    // Down the J-League box: per league the club with its picker and year,
    // then the opponent with its picker.
    struct Row {
        // One row per league: its heading, the club list and picker, the year list, and the
        // opponent list and picker.
        ComboBox* club;
        Button* clubBtn;
        ComboBox* year;
        ComboBox* opponent;
        Button* oppBtn;
        Label* heading;
    } rows[] = {{&cb_TeamJ1, &btnJ1, &cb_TeamJ1R, &cb_TeamJ1_2, &btnJ1_b, &lb_001},
                {&cb_TeamJ2, &btnJ2, &cb_TeamJ2R, &cb_TeamJ2_2, &btnJ2_b, &lb_002},
                {&cb_TeamJ3, &btnJ3_1, &cb_TeamJ3R, &cb_TeamJ3_2, &btnJ3_b, &lb_003}};
    // Rows are 76 pixels apart and start at 20, 96 and 172. The third row's opponent list ends at
    // 172 + 46 + 24 = 242, just above lb_004 at 248, so changing the step or start overlaps the
    // rankings block.
    int top = 20;
    for (Row& r : rows) {
        Place(reg, {{*r.heading, "gb_J", {8, top, 232, 18}},
                    {*r.club, "gb_J", {8, top + 18, 120, 24}},
                    {*r.clubBtn, "gb_J", {130, top + 19, 22, 22}},
                    {*r.year, "gb_J", {158, top + 18, 82, 24}},
                    {*r.opponent, "gb_J", {8, top + 46, 120, 24}},
                    {*r.oppBtn, "gb_J", {130, top + 47, 22, 22}}});
        // The year lists get only their placeholder here; index 0 selects it.
        r.year->AddItem(Sj("年度"));
        r.year->SetIndex(0);
        top += 76;
    }
    // Each club picker passes gb_J, so the popup is placed against the J-League box rather than
    // the whole window.
    btnJ1.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ1, btnJ1, gb_J); };
    btnJ2.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ2, btnJ2, gb_J); };
    btnJ3_1.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ3, btnJ3_1, gb_J); };
    btnJ1_b.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ1_2, btnJ1_b, gb_J); };
    btnJ2_b.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ2_2, btnJ2_b, gb_J); };
    btnJ3_b.OnClick = [this] { w_.pickPopups->OpenSideTeamPopup(cb_TeamJ3_2, btnJ3_b, gb_J); };
    // Below the clubs the standings, records and rankings lists (the
    // all-time record and the record against every club with pickers), the
    // status switch, then the pool box and the national box.
    Place(reg, {
                   {lb_004, "gb_J", {8, 248, 232, 18}},
                   {cb_ResultJ1, "gb_J", {8, 266, 232, 24}},
                   {cb_ResultJ2, "gb_J", {8, 294, 232, 24}},
                   {cb_ResultJ3, "gb_J", {8, 322, 232, 24}},
                   {cb_Info_02, "gb_J", {8, 350, 204, 24}},
                   {btnJ3, "gb_J", {214, 351, 22, 22}},
                   {cb_Info_12, "gb_J", {8, 378, 204, 24}},
                   {btnJ4, "gb_J", {214, 379, 22, 22}},
                   {cb_Info_07, "gb_J", {8, 406, 232, 24}},
                   {rg_Status, "gb_J", {8, 442, 232, 44}},
                   {cb_TeamAll, "", {}},  // registered, never shown
                   {cb_Info_04, "gb_Toto", {8, 112, 232, 24}},
                   {lb_005, "gb_Toto", {8, 145, 108, 18}},
                   {lb_006, "gb_Toto", {8, 180, 232, 18}},
                   {cb_Info_13, "gb_Toto", {8, 200, 200, 24}},
                   {btnTT, "gb_Toto", {212, 201, 22, 22}},
                   {cb_Info_14, "gb_Toto", {8, 230, 200, 24}},
                   {btnMT, "gb_Toto", {212, 231, 22, 22}},
                   {cb_Info_15, "gb_Toto", {8, 260, 200, 24}},
                   {btnG3, "gb_Toto", {212, 261, 22, 22}},
                   {lb_007, "gb_National", {8, 20, 232, 18}},
                   {cb_TeamW1, "gb_National", {8, 38, 120, 24}},
                   {btnDH, "gb_National", {130, 39, 22, 22}},
                   {cb_TeamW1R, "gb_National", {158, 38, 82, 24}},
                   {cb_TeamW3, "gb_National", {8, 66, 120, 24}},
                   {btnDA, "gb_National", {130, 67, 22, 22}},
                   {lb_008, "gb_National", {8, 100, 232, 18}},
                   {cb_Info_08, "gb_National", {8, 118, 204, 24}},
                   {btnDG, "gb_National", {214, 119, 22, 22}},
                   {cb_Info_09, "gb_National", {8, 146, 232, 24}},
                   {cb_Info_10, "gb_National", {8, 174, 232, 24}},
                   {cb_Info_11, "gb_National", {8, 202, 204, 24}},
                   {btnDO, "gb_National", {214, 203, 22, 22}},
                   {rg_Status2, "gb_National", {8, 234, 232, 56}},
                   {ListBox4, "gb_National", {8, 296, 232, 212}},
                   {ListBox5, "gb_National", {8, 296, 232, 212}},
                   {ListBox6, "gb_National", {8, 296, 232, 212}},
                   {lb_009, "gb_National", {8, 521, 108, 18}},
                   {w.dataSheetPanel->edt_Info03, "gb_Toto", {120, 142, 120, 24}, Join::Adopt},
                   {w.dataSheetPanel->edt_Info02, "gb_National", {120, 518, 120, 24}, Join::Adopt},
               });
    // The country pickers open the tall pick-list left of the side bar, or
    // (the ranking lists) beside their buttons, as the club pickers do.
    auto countryPicker = [this](ComboBox& list, Button& button, int height, const char* caption) {
        // The popup's left edge is 240 scaled pixels left of the national box, and its top lines
        // up with the button. For example, a box at absolute left 1084 with ScreenScale 1.0 gives
        // a popup at left 844.
        Rect b = w_.AbsoluteGeometry(button);
        Rect g = w_.AbsoluteGeometry(gb_National);
        const double scale = w_.state.ScreenScale;
        w_.pickPopups->OpenStadiumPopup(list, g.left - static_cast<int>(240 * scale), b.top, height,
                                        caption, true);
    };
    btnDH.OnClick = [this, countryPicker] {
        countryPicker(cb_TeamW1, btnDH, 610, "代表チーム選択");
    };
    btnDA.OnClick = [this, countryPicker] {
        countryPicker(cb_TeamW3, btnDA, 600, "対戦チーム選択");
    };
    // The structured bindings are captured through init-captures (list = list, button = button)
    // because C++17 lambdas cannot capture structured bindings directly. These ranking pickers
    // open 140 scaled pixels left of the box, just below their button and 550 pixels tall.
    for (auto [list, button] : {std::pair{&cb_Info_08, &btnDG}, std::pair{&cb_Info_11, &btnDO}})
        button->OnClick = [this, list = list, button = button] {
            const Rect b = w_.AbsoluteGeometry(*button);
            const Rect g = w_.AbsoluteGeometry(gb_National);
            const int left = g.left - static_cast<int>(140 * w_.state.ScreenScale);
            w_.pickPopups->OpenStadiumPopup(*list, left, b.top + b.height, 550, "代表チーム選択",
                                            true);
        };
    // The lists and choices of the side bar drive the views of the screens
    // that own them; each screen is asked when its control is used, so the
    // parts may be built in any order.
    cb_TeamJ1.OnChange = [&w] { w.clubViews->cb_TeamJ1Change(); };
    // Each handler dereferences the WindowModel's screen pointer only when the event fires, so the
    // screen must exist by then, not when the side bar is built.
    cb_TeamJ2.OnChange = [&w] { w.clubViews->cb_TeamJ2Change(); };
    cb_TeamJ3.OnChange = [&w] { w.clubViews->cb_TeamJ3Change(); };
    cb_TeamJ1R.OnChange = [&w] { w.clubViews->cb_TeamJ1RChange(); };
    cb_TeamJ2R.OnChange = [&w] { w.clubViews->cb_TeamJ2RChange(); };
    cb_TeamJ3R.OnChange = [&w] { w.clubViews->cb_TeamJ3RChange(); };
    cb_TeamJ1_2.OnChange = [&w] { w.clubViews->cb_TeamJ1_2Change(); };
    cb_TeamJ2_2.OnChange = [&w] { w.clubViews->cb_TeamJ2_2Change(); };
    cb_TeamJ3_2.OnChange = [&w] { w.clubViews->cb_TeamJ3_2Change(); };
    // The standings screen is told the league by index: 0 J1, 1 J2, 2 J3.
    cb_ResultJ1.OnChange = [&w] { w.standingsScreen->cb_ResultChange(0); };
    cb_ResultJ2.OnChange = [&w] { w.standingsScreen->cb_ResultChange(1); };
    cb_ResultJ3.OnChange = [&w] { w.standingsScreen->cb_ResultChange(2); };
    cb_Info_02.OnChange = [&w] { w.clubRankings->cb_Info_02Change(); };
    cb_Info_12.OnChange = [&w] { w.clubRankings->cb_Info_12Change(); };
    cb_Info_07.OnChange = [&w] { w.clubRankings->cb_Info_07Change(); };
    cb_Info_08.OnChange = [&w] { w.countryRankings->cb_Info_08Change(); };
    cb_Info_09.OnChange = [&w] { w.countryRankings->cb_Info_09Change(); };
    cb_Info_10.OnChange = [&w] { w.countryRankings->cb_Info_10Change(); };
    cb_Info_11.OnChange = [&w] { w.countryRankings->cb_Info_11Change(); };
    cb_Info_13.OnChange = [&w] { w.poolHistory->cb_Info_13Change(); };
    cb_Info_14.OnChange = [&w] { w.poolHistory->cb_Info_14Change(); };
    cb_Info_15.OnChange = [&w] { w.poolHistory->cb_Info_15Change(); };
    cb_Info_04.OnChange = [&w] { w.incomeScreen->cb_Info_04Change(); };
    rg_Status.OnClick = [&w] { w.statusPanel->rg_StatusClick(); };
    rg_Status2.OnClick = [&w] { w.countryRankings->rg_Status2Click(); };
    cb_TeamW1.OnChange = [&w] { w.countryViews->cb_TeamW1Change(); };
    cb_TeamW1R.OnChange = [&w] { w.countryViews->cb_TeamW1RChange(); };
    cb_TeamW3.OnChange = [&w] { w.countryViews->cb_TeamW3Change(); };
    // Same pattern as the ranking pickers above, but through the side team popup anchored to gb_J.
    for (auto [list, button] : {std::pair{&cb_Info_02, &btnJ3}, std::pair{&cb_Info_12, &btnJ4}}) {
        button->OnClick = [this, list = list, button = button] {
            w_.pickPopups->OpenSideTeamPopup(*list, *button, gb_J);
        };
    }
    // Item 0 is the list's heading; items 1 to 9 are win rate, scoring rate and defence rate for
    // J1, J2 and J3 in turn.
    const char* const kRankings[] = {"Ｊ League ランキング", "J1勝率ランク",   "J2勝率ランク",
                                     "J3勝率ランク",         "J1得点率ランク", "J2得点率ランク",
                                     "J3得点率ランク",       "J1防御率ランク", "J2防御率ランク",
                                     "J3防御率ランク"};
    // Index 0 leaves the heading selected, so no ranking is chosen at start.
    for (const char* item : kRankings) cb_Info_07.AddItem(Sj(item));
    cb_Info_07.SetIndex(0);
    for (const char* item : {"ステータス", "グラフ"}) rg_Status.AddItem(Sj(item));
    rg_Status.SetIndex(0);
    rg_Status.SetColumns(2);
    // cb_TeamAll is registered so other code can find it by name, but it is kept hidden.
    cb_TeamAll.SetVisible(false);

    // The pool box. The top rows are kept for the saved rounds of the three
    // pools; below them the income years with the box's status text.
    cb_Info_04.SetItems({Sj("収支データ")});
    // The income list holds only its heading item at this point.
    cb_Info_04.SetIndex(0);
    // A club's record in each pool's saved rounds.
    const char* const kPoolCaptions[] = {"toto 過去のデータ・チーム選択",
                                         "mini toto 過去のデータ・チーム選択",
                                         "Goal3 過去のデータ・チーム選択"};
    // pools, poolBtns and kPoolCaptions are parallel arrays: index i pairs toto, mini toto and
    // Goal3 with their picker and popup caption.
    ComboBox* pools[] = {&cb_Info_13, &cb_Info_14, &cb_Info_15};
    Button* poolBtns[] = {&btnTT, &btnMT, &btnG3};
    for (int i = 0; i < 3; ++i) {
        // Every pool list starts with the same two items, the hit-rate entry and the all-teams
        // entry.
        pools[i]->SetItems({Sj("的中率"), Sj("全チーム")});
        pools[i]->SetIndex(0);
        const char* caption = kPoolCaptions[i];
        ComboBox* list = pools[i];
        Button* btn = poolBtns[i];
        // The lambda copies list, btn and caption by value, because the loop's locals end with
        // each pass. The popup opens 240 scaled pixels left of gb_Toto and 20 scaled pixels below
        // the button's top.
        btn->OnClick = [this, list, btn, caption] {
            Rect b = w_.AbsoluteGeometry(*btn);
            Rect g = w_.AbsoluteGeometry(gb_Toto);
            double scale = w_.state.ScreenScale;
            w_.pickPopups->OpenPoolPopup(*list, g.left - static_cast<int>(240 * scale),
                                         b.top + static_cast<int>(20 * scale), caption);
        };
    }

    // As with the club year lists, the national year list holds only its placeholder.
    cb_TeamW1R.SetItems({Sj("年度")});
    cb_TeamW1R.SetIndex(0);
    for (const char* item : {"WorldCup データ", "WC勝ち点ランク", "WC得点率ランク",
                             "WC防御率ランク", "WC大量ゴール試合", "WC無失点回数ランク"})
        cb_Info_10.AddItem(Sj(item));
    // Index 0 is the WorldCup heading item; the other five are WC rankings.
    cb_Info_10.SetIndex(0);
    for (const char* item : {"年間", "連勝", "攻撃力", "守備力"}) rg_Status2.AddItem(Sj(item));
    rg_Status2.SetIndex(0);
    rg_Status2.SetColumns(2);
    ListBox4.SetItems({Sj("連勝記録更新中")});
    ListBox5.SetItems({Sj("1試合平均得点")});
    ListBox6.SetItems({Sj("1試合平均失点")});
    // The three list boxes occupy one rectangle in gb_National and all start hidden;
    // rg_TeamSecClick hides ListBox5 and ListBox6 again on every switch.
    for (ListBox* l : {&ListBox4, &ListBox5, &ListBox6}) l->SetVisible(false);
    // Until a country is chosen there is no year, opponent or record of it.
    for (Control* c : std::initializer_list<Control*>{&cb_TeamW1R, &cb_TeamW3, &btnDA})
        c->SetEnabled(false);
}

// Closes any open pick popup first, so a popup opened from the box being left does not stay over
// the new one. Controls owned by other screens are shown or hidden by name through the
// WindowModel.
void SideBar::rg_TeamSecClick() {
    w_.HidePopups();
    w_.ShowControl("ListBox5", false);
    w_.ShowControl("ListBox6", false);
    switch (rg_TeamSec.Index()) {
        case 0:
            gb_J.SetVisible(true);
            gb_National.SetVisible(false);
            gb_Toto.SetVisible(false);
            w_.ShowControl("pnl_RadarChart", false);
            // Replays the status switch's own click handler, so the J-League status or graph view
            // matches its current choice. The control is looked up by name, and both a missing
            // control and an unset handler are skipped.
            if (auto* status = w_.controls.Find("rg_Status"); status && status->OnClick)
                status->OnClick();
            break;
        case 1:
            gb_National.SetVisible(true);
            gb_J.SetVisible(false);
            gb_Toto.SetVisible(false);
            w_.ShowControl("pnl_RadarChart", false);
            w_.ShowControl("pStatus", false);
            // nationalFilled_ makes the country lists load only on the first switch to this box;
            // later switches reuse what they already hold.
            if (!nationalFilled_) {
                nationalFilled_ = true;
                SelectionListFiller& lists = *w_.selectionLists;
                // Region 0 loads every national team into both the team list and the opponent
                // list.
                lists.LoadCountryList(cb_TeamW1, 0);
                lists.LoadCountryList(cb_TeamW3, 0);
                // The ranking lists copy the team list, then item 0 is renamed to their own
                // heading. The Count check skips the rename when the copy is empty.
                lists.CopyList(cb_TeamW1, cb_Info_08);
                lists.CopyList(cb_TeamW1, cb_Info_11);
                if (cb_Info_08.Count() > 0) cb_Info_08.SetItem(0, Sj("各国代表チーム通算成績"));
                if (cb_Info_11.Count() > 0) cb_Info_11.SetItem(0, Sj("各国代表対戦成績"));
            }
            {
                // The national chart of the data column's form: temperature,
                // FIFA ranking or attendance.
                const int form = w_.DisplayForm();
                // Form 1 shows Chart5, form 2 shows Chart4 and any other value shows Chart1.
                // Chart3 is always hidden in this branch.
                const char* const shown = form == 1 ? "Chart5" : form == 2 ? "Chart4" : "Chart1";
                for (const char* chart : {"Chart1", "Chart3", "Chart4", "Chart5"})
                    w_.ShowControl(chart, std::string(chart) == shown);
            }
            // Replays rg_Status2 for the same reason as rg_Status in the J-League case, with the
            // same null guards.
            if (auto* status = w_.controls.Find("rg_Status2"); status && status->OnClick)
                status->OnClick();
            break;
        case 2:
            gb_Toto.SetVisible(true);
            gb_J.SetVisible(false);
            gb_National.SetVisible(false);
            w_.ShowControl("pStatus", false);
            // The hit-rate panel takes the place of the trend charts, which
            // are taller: none may show below it.
            for (const char* chart : {"Chart1", "Chart3", "Chart4", "Chart5"})
                w_.ShowControl(chart, false);
            w_.ShowControl("pnl_RadarChart", true);
            // hitStats is checked because the rate chart can only be drawn when that screen
            // exists. The radar panel is shown whether or not it does.
            if (w_.hitStats) w_.hitStats->DrawRateChart();
            break;
        default:
            break;
    }
}

}  // namespace ks::ui
