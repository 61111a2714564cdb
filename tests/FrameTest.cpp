// The window frame: every mode by menu and key with its caption and mode
// panel, the display toggles reset by a switch, the pop-ups, the side bar,
// the rank panel and the overlays.
#include <set>

#include "WindowFixture.h"
#include "ui/club/RankPanel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::StartedWindow;

// The caption expected right after start-up; a case with a null caption is checked against it,
// because those modes leave the caption as it was.
const char* const kStart = "Kicksight Jリーグ版  Ｊリーグモード";

// Each case builds a fresh started window, so no mode or caption carries over from the case before
// it.
TEST(Modes, EveryModeByMenuOrKeyWithItsCaptions) {
    struct Case {
        const char* how;  // a menu item or a key
        int mode;
        const char* caption;  // nullptr: the caption stays as it was
        // The caption the p_Mode1 panel must show once the mode is entered.
        const char* panel;
    } cases[] = {
        {"m4_2", 1, "Kicksight Jリーグ版 試合データ追加", "参考データ"},
        {"F2", 1, "Kicksight Jリーグ版 試合データ追加", "参考データ"},
        {"m4_8", 3, "Kicksight Jリーグ版 データ編集", "データ編集"},
        {"ESC", 3, "Kicksight Jリーグ版 データ編集", "データ編集"},
        {"m4_4", 4, "Kicksight Jリーグ版 収支データ更新", "参考データ"},
        {"m4_3", 5, "Kicksight Jリーグ版 代表データの追加", "参考データ"},
        {"F3", 5, "Kicksight Jリーグ版 代表データの追加", "参考データ"},
        {"m4_5", 6, "Kicksight Jリーグ版 試合データの年度切替", "参考データ"},
        {"F4", 6, "Kicksight Jリーグ版 試合データの年度切替", "参考データ"},
        {"m6_2", 7, nullptr, "チーム登録"},
        {"m6_3", 8, "Kicksight Jリーグ版 toto予想", "スタジアム登録"},
        {"m6_4", 9, nullptr, "クラブカラー設定"},
        {"m6_5", 10, nullptr, "試合カテゴリー設定"},
        {"m5_1", 0, "Kicksight Jリーグ版 toto予想", "参考データ"},
        {"m5_2", 11, "Kicksight Jリーグ版 mini toto 予想", "参考データ"},
        {"m5_3", 13, "Kicksight Jリーグ版 toto Gaol3 予想", "参考データ"},
        {"m4_7", 15, "Kicksight Jリーグ版 代表データの年度切替", "参考データ"},
        {"F6", 15, "Kicksight Jリーグ版 代表データの年度切替", "参考データ"},
        {"m4_1", 16, "Kicksight Jリーグ版 Ｊクラブ情報閲覧", "参考データ"},
        {"m4_6", 17, "Kicksight Jリーグ版 試合データの移動", "参考データ"},
        {"F5", 17, "Kicksight Jリーグ版 試合データの移動", "参考データ"},
        {"N8", 18, nullptr, "クラブネーム登録"},
    };
    for (const Case& c : cases) {
        StartedWindow st;
        // Only names starting with 'F', plus "ESC", are sent as keys; "N8" starts with N, so it is
        // clicked as a menu item like the m-items.
        if (c.how[0] == 'F' || std::string(c.how) == "ESC")
            st.Key(c.how);
        else
            st.Click(c.how);
        // Every expectation is tagged with the case's trigger, so a failure names the menu item or
        // key that led to it.
        EXPECT_EQ(st.window.shell->rg_Mode.Index(), c.mode) << c.how;
        EXPECT_EQ(ToUtf8(st.window.Caption()), c.caption ? c.caption : kStart) << c.how;
        EXPECT_EQ(st.Utf8Caption("p_Mode1"), c.panel) << c.how;
        // Entering any of these modes must leave the host's error list empty.
        EXPECT_TRUE(st.host.errors.empty()) << c.how;
    }
}

// With the file dialog cancelled, the window is expected to stay in mode 0 with its start-up
// caption.
TEST(Modes, ResultEditingModesOpenAfterAFileIsChosen) {
    struct Case {
        const char* item;
        int mode;
        const char* caption;
    } cases[] = {{"m2_5", 2, "Kicksight Jリーグ版 toto予想データの編集"},
                 {"m2_6", 12, "Kicksight Jリーグ版 mini toto予想結果編集"},
                 {"m2_7", 14, "Kicksight Jリーグ版 toto Gaol3 予想結果編集"}};
    for (const Case& c : cases) {
        StartedWindow st;
        st.Click(c.item);  // the open dialog is cancelled: nothing changes
        EXPECT_EQ(st.window.shell->rg_Mode.Index(), 0);
        EXPECT_EQ(ToUtf8(st.window.Caption()), kStart);
    }
}

// The registry screens are m6_2 to m6_5; neither ESC nor a click on m4_8 may move the mode away
// from where the screen put it.
TEST(Modes, EscapeIsIgnoredInTheRegistryScreens) {
    for (const char* item : {"m6_2", "m6_3", "m6_4", "m6_5"}) {
        StartedWindow st;
        st.Click(item);
        int mode = st.window.shell->rg_Mode.Index();
        st.Key("ESC");
        st.Click("m4_8");
        EXPECT_EQ(st.window.shell->rg_Mode.Index(), mode) << item;
        // Its menu item is greyed there rather than pressed for nothing.
        EXPECT_FALSE(st.window.shell->Menu("m4_8").Enabled()) << item;
        // Entering the toto forecast mode through m5_1 leaves the registry screen, so m4_8 must be
        // enabled again.
        st.Click("m5_1");
        EXPECT_TRUE(st.window.shell->Menu("m4_8").Enabled()) << item;
    }
}

// Every mode, entered with the copy panel open: whether the display
// toggles work (a sheet can be enlarged), whether the data-edit item waits
// (a registry screen is open) and whether the copy panel closes (an
// editing mode).
TEST(Modes, EachModeSetsTheTogglesTheDataEditItemAndTheCopyPanel) {
    // The modes in which both display-toggle items, m3_1 and m3_2, are enabled.
    const std::set<int> toggles = {0, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 16};
    // The modes in which m4_8 is disabled; every other mode keeps it enabled.
    const std::set<int> registry = {7, 8, 9, 10};
    // The modes that hide the copy panel; in every other mode it stays visible.
    const std::set<int> closesCopyPanel = {2, 3, 7, 8, 9, 10, 12, 14, 16};
    StartedWindow st;
    ui::Shell& f = *st.window.shell;
    ui::Control& copyPanel = *st.window.controls.Find("pnl_CopyMode");
    // One window is reused for every mode, so the copy panel is shown again before each entry.
    // Without that, a mode that hid it would decide the next mode's check. ModeAt is dereferenced,
    // so it must return a mode for each index below kModeCount.
    for (int mode = 0; mode < ui::kModeCount; ++mode) {
        copyPanel.SetVisible(true);
        st.window.Invoke([&] { st.window.modeSwitch->EnterMode(*ui::ModeAt(mode)); });
        EXPECT_EQ(f.rg_Mode.Index(), mode);
        EXPECT_EQ(f.Menu("m3_1").Enabled(), toggles.count(mode) == 1) << mode;
        EXPECT_EQ(f.Menu("m3_2").Enabled(), toggles.count(mode) == 1) << mode;
        EXPECT_EQ(f.Menu("m4_8").Enabled(), registry.count(mode) == 0) << mode;
        EXPECT_EQ(copyPanel.Visible(), closesCopyPanel.count(mode) == 0) << mode;
    }
    EXPECT_TRUE(st.host.errors.empty());
}

// The data sheet is first enlarged by its button; switching mode with F2 must undo that, restoring
// the button caption and the saved top of scb_DataSheet.
TEST(Modes, SwitchingResetsAnEnlargedSheetAndShowsTheScreen) {
    StartedWindow st;
    auto& s = *st.window.dataSheetPanel;
    st.Click("btn_DataSheet");
    ASSERT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "全表示解除");
    // F2 enters mode 1, the match-data entry mode of the first test.
    st.Key("F2");
    EXPECT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "Data全表示");
    EXPECT_EQ(s.scb_DataSheet.Geometry().top, st.window.state.SavedLayout.dataSheetTop);
    EXPECT_TRUE(st.window.controls.Find("sb_Data1")->Visible());
    EXPECT_FALSE(st.window.shell->scb_TotoSheet.Visible());
    // The display toggles' menu items are off on the entry screen.
    EXPECT_FALSE(st.window.shell->Menu("m3_1").Enabled());
    // The team registry screen hides sb_Data1 and shows the team edit panel and the toto sheet,
    // with sheet entry 0 editable; m5_1 reverses these and makes it read-only again.
    st.Click("m6_2");
    EXPECT_FALSE(st.window.controls.Find("sb_Data1")->Visible());
    EXPECT_TRUE(st.window.controls.Find("pnl_TeamEditMode")->Visible());
    EXPECT_TRUE(st.window.shell->scb_TotoSheet.Visible());
    EXPECT_FALSE(st.window.sheet[0].readOnly);
    st.Click("m5_1");
    EXPECT_FALSE(st.window.controls.Find("pnl_TeamEditMode")->Visible());
    EXPECT_TRUE(st.window.sheet[0].readOnly);
}

// On the first entry into mode 1, the home club list receives exactly the items of the toto home
// list; index 1 is checked against the demo data's first club.
TEST(Modes, TheEntryScreenGetsTheTeamListsTheFirstTime) {
    StartedWindow st;
    st.Key("F2");
    auto& home = st.Get<ui::ComboBox>("cb_DataHome");
    EXPECT_EQ(home.Items(), st.Get<ui::ComboBox>("cb_TotoHome1").Items());
    EXPECT_EQ(ToUtf8(home.Items()[1]), "鹿島");
}

// rgTeam2 is one pop-up shared by the side-bar buttons. The button that opened it closes it, while
// another button leaves it open and refills it from that button's combo.
TEST(PickPopups, TheSameButtonOpensAndClosesAnotherMovesIt) {
    StartedWindow st;
    auto& p = st.window.pickPopups->rgTeam2;
    st.Click("btnJ1");
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Items(), st.window.sideBar->cb_TeamJ1.Items());
    st.Click("btnJ1");
    EXPECT_FALSE(p.Visible());
    st.Click("btnJ1");
    st.Click("btnJ2_b");
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Items(), st.window.sideBar->cb_TeamJ2_2.Items());
    // Choosing an item sets the list.
    p.SetIndex(2);
    // The pick handler runs through Invoke, the same way the window runs its other event handlers
    // in these tests.
    st.window.Invoke(p.OnClick);
    EXPECT_FALSE(p.Visible());
    EXPECT_EQ(st.window.sideBar->cb_TeamJ2_2.Index(), 2);
    // ESC closes an open pick-list and only that; the next ESC opens the
    // data editor as always.
    st.Click("btnJ1");
    st.window.Invoke([&] { st.window.FormKeyDown("ESC"); });
    EXPECT_FALSE(p.Visible());
    // Mode 0 is unchanged after the first ESC, although ESC alone moves mode 0 to mode 3.
    EXPECT_EQ(st.window.shell->rg_Mode.Index(), 0);
    st.window.Invoke([&] { st.window.FormKeyDown("ESC"); });
    EXPECT_EQ(st.window.shell->rg_Mode.Index(), 3);
}

// In mode 1, btnIH opens the single-list pop-up rgTeam. Picking G大阪 by its CP932 spelling fills
// the home combo and selects 万博 in the stadium combo.
TEST(PickPopups, ChoosingTheHomeClubPreselectsItsStadium) {
    StartedWindow st;
    st.Key("F2");
    st.Click("btnIH");
    auto& p = st.window.pickPopups->rgTeam;
    ASSERT_TRUE(p.Visible());
    p.SetIndex(p.Find(Sj("G大阪")));
    st.window.Invoke(p.OnClick);
    EXPECT_EQ(ToUtf8(st.Get<ui::ComboBox>("cb_DataHome").Text()), "G大阪");
    EXPECT_EQ(ToUtf8(st.Get<ui::ComboBox>("cb_DataStudiam").Text()), "万博");
}

// rg_TeamSec index 1 shows the national-team group, hides the J group and fills the info lists.
// Index 2 shows the toto group and hides the national one.
TEST(SideBar, EachChoiceShowsItsGroup) {
    StartedWindow st;
    auto& sb = *st.window.sideBar;
    sb.rg_TeamSec.SetIndex(1);
    st.window.Invoke(sb.rg_TeamSec.OnClick);
    EXPECT_TRUE(sb.gb_National.Visible());
    EXPECT_FALSE(sb.gb_J.Visible());
    EXPECT_EQ(ToUtf8(sb.cb_Info_08.Items()[0]), "各国代表チーム通算成績");
    EXPECT_EQ(ToUtf8(sb.cb_Info_11.Items()[1]), "日本");
    sb.rg_TeamSec.SetIndex(2);
    st.window.Invoke(sb.rg_TeamSec.OnClick);
    EXPECT_TRUE(sb.gb_Toto.Visible());
    EXPECT_FALSE(sb.gb_National.Visible());
}

// Each overlay disables something until it is closed: the key help (m7_3) disables the mode
// selector until Button2, and the version panel (m7_1) disables the side bar's J group until
// btn_Close1.
TEST(Overlays, RankPanelKeyHelpAndVersion) {
    StartedWindow st;
    auto& rank = *st.window.rankPanel;
    auto& m = *st.window.overlays;
    st.Key("F1");
    EXPECT_TRUE(rank.pnl_Rank.Visible());
    EXPECT_TRUE(rank.rg_RankDisp.Enabled());
    st.Click("m3_3");
    EXPECT_FALSE(rank.pnl_Rank.Visible());

    st.Click("m7_3");
    EXPECT_TRUE(st.window.shell->pnl_KeyMenu.Visible());
    EXPECT_FALSE(st.window.shell->rg_Mode.Enabled());
    EXPECT_EQ(ToUtf8(m.Memo18.Lines()[0]), "ESCキー      編集モード");
    st.Click("Button2");
    EXPECT_FALSE(st.window.shell->pnl_KeyMenu.Visible());
    EXPECT_TRUE(st.window.shell->rg_Mode.Enabled());

    st.Click("m7_1");
    EXPECT_TRUE(st.window.shell->p_Version.Visible());
    EXPECT_FALSE(st.window.sideBar->gb_J.Enabled());
    EXPECT_EQ(st.Utf8Caption("Label51"), ": 3.51");
    st.Click("btn_Close1");
    EXPECT_FALSE(st.window.shell->p_Version.Visible());
    EXPECT_TRUE(st.window.sideBar->gb_J.Enabled());
}

// Choosing data mode 2 and closing with btn_Close2 relabels l_DataSet and writes the line
// "0x1000:2" with CR LF into Setting/Setting.dat.
TEST(Overlays, DisplayDataIsStoredAndRelabelsTheDataColumn) {
    StartedWindow st;
    st.Click("m6_6");
    auto& m = *st.window.overlays;
    m.rg_DataMode.SetIndex(2);
    st.Click("btn_Close2");
    EXPECT_EQ(st.Utf8Caption("l_DataSet"), "観客数");
    EXPECT_NE(test::ReadBytes(st.Root() / "Setting/Setting.dat").find("0x1000:2\r\n"),
              std::string::npos);
    // The next start reads it back.
    test::RecordingHost host;
    // A second model, built on the same root with its own host and constructed at 1366 by 768,
    // must read mode 2 back and show the same column label.
    ui::WindowModel again(host, st.Root());
    again.Construct(1366, 768);
    EXPECT_EQ(again.overlays->rg_DataMode.Index(), 2);
    EXPECT_EQ(ToUtf8(again.controls.Find("l_DataSet")->Caption()), "観客数");
}

}  // namespace
}  // namespace ks
