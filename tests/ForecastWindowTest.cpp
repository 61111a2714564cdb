// The forecast sheets in the window model: the row buttons and their
// forecast rows, where the pick-lists open, the pool buttons' looks, what
// the screen modes show of the sheets, and the start-up's season table.
#include "TestSupport.h"
#include "demo/DemoData.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/SheetHead.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"

namespace ks {
namespace {

using test::RecordingHost;
using test::TempDir;

struct Started {
    Started()
        : made(demo::MakeDemoTree(dir.Path(), {2010, 4, 17}, nullptr)), window(host, dir.Path()) {
        host.today = {2010, 4, 17};
        window.Construct(1366, 768);
        window.Timer1Timer();
    }
    ui::Control& C(const std::string& name) {
        ui::Control* c = window.controls.Find(name);
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    void Click(const std::string& name) {
        ui::Control& c = C(name);
        window.Invoke(c.OnMouseDown);
        window.Invoke(c.OnMouseUp);
        window.Invoke(c.OnClick);
    }
    TempDir dir;
    bool made;
    RecordingHost host;
    ui::WindowModel window;
};

TEST(ForecastWindow, RowButtonsRunTheRowViewsOfTheirForecastRow) {
    Started st;
    std::vector<std::pair<int, int>> runs;
    for (Cmd cmd : {Cmd::LatestTenPair, Cmd::RowHeadToHead, Cmd::FetchRowResult})
        st.window.commands.Register(
            cmd, [&runs, cmd](SheetContext, int arg) { runs.emplace_back(Number(cmd), arg); });
    struct Case {
        const char* button;
        int command, row;
    } cases[] = {
        {"btn_TotoData1", 7, 0},    {"btn_TotoData13_2", 39, 12}, {"btn_TotoResu5", 44, 4},
        {"btn_MiniAData1", 7, 13},  {"btn_MiniAData5_2", 39, 17}, {"btn_MiniResu5", 44, 17},
        {"btn_MiniBData1", 7, 18},  {"btn_MiniBData5_2", 39, 22}, {"btn_MiniResu6", 44, 18},
        {"btn_MiniResu10", 44, 22}, {"btn_GoalData1_1", 7, 23},   {"btn_GoalData3_2", 39, 25},
        {"btn_GoalResu2", 44, 24},
    };
    for (const Case& c : cases) {
        // The handlers ask for the sides first and run nothing without them.
        runs.clear();
        st.host.messages.clear();
        st.Click(c.button);
        EXPECT_TRUE(runs.empty()) << c.button;
        EXPECT_EQ(st.host.messages, std::vector<std::string>{"ホームチームを選択してください。"})
            << c.button;

        ui::ClubViews::RowSides sides = st.window.clubViews->ForecastRowSides(c.row);
        ASSERT_TRUE(sides.home && sides.away) << c.button;
        // The mini toto lists are filled when their sheet is first opened.
        for (ui::ComboBox* list : {sides.home, sides.away})
            if (list->Count() < 3) list->SetItems({Sj("選択"), Sj("鹿島"), Sj("浦和")});
        sides.home->SetIndex(1);
        st.host.messages.clear();
        st.Click(c.button);
        EXPECT_EQ(st.host.messages, std::vector<std::string>{"アウェイチームを選択してください。"})
            << c.button;
        sides.away->SetIndex(2);
        st.Click(c.button);
        EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{c.command, c.row}})) << c.button;
        sides.home->SetIndex(0);
        sides.away->SetIndex(0);
    }
}

TEST(ForecastWindow, PickListsOfLowerLinesOpenRaised) {
    Started st;
    struct Case {
        const char* button;
        const char* list;
        int raise;
    } cases[] = {
        {"btnHT1", "cb_TotoHome1", 0},      {"btnAT4", "cb_TotoAway4", 0},
        {"btnHT5", "cb_TotoHome5", 10},     {"btnAT6", "cb_TotoAway6", 40},
        {"btnHT13", "cb_TotoHome13", 250},  {"btnMAHT1", "cb_MiniAHome1", 0},
        {"btnMAAT2", "cb_MiniAAway2", 0},   {"btnMAHT3", "cb_MiniAHome3", 20},
        {"btnMAAT5", "cb_MiniAAway5", 80},  {"btnMBHT1", "cb_MiniBHome1", 110},
        {"btnMBAT5", "cb_MiniBAway5", 230}, {"btnGT6", "cb_GoalTeam6", 0},
    };
    ui::RadioGroup& popup = st.window.pickPopups->rgTeam;
    // The mini toto and GOAL3 lists get their clubs on the first visit.
    st.window.modeSwitch->EnterMode(ui::Mode::MiniForecast);
    st.window.modeSwitch->EnterMode(ui::Mode::GoalForecast);
    for (const Case& c : cases) {
        st.window.pickPopups->HideAll();
        st.Click(c.button);
        ui::Rect b = st.window.AbsoluteGeometry(st.C(c.button));
        ASSERT_TRUE(popup.Visible()) << c.button;
        EXPECT_EQ(popup.Geometry().top, b.top + b.height - c.raise) << c.button;
        // A choice in the pop-up lands in the button's list.
        popup.SetIndex(1);
        st.window.Invoke(popup.OnClick);
        EXPECT_EQ(static_cast<ui::ItemList&>(st.C(c.list)).Index(), 1) << c.button;
    }
}

TEST(ForecastWindow, PoolButtonLooks) {
    Started st;
    ui::SheetHead& head = *st.window.sheetHead;
    struct Case {
        ui::Panel& button;
        Rgb resting, hover, pressed;
    } cases[] = {
        {head.btn_TotoChg, {0xCC, 0xBB, 0x00}, {0xFF, 0xEE, 0x00}, {136, 102, 0}},
        {head.btn_MiniChg, {0x11, 0x66, 0xBB}, {0x22, 0x88, 0xDD}, {0, 68, 136}},
        {head.btn_GoalChg, {0x22, 0x88, 0x55}, {0x44, 0xAA, 0x77}, {17, 85, 51}},
    };
    const Rgb pink{0xFF, 0x44, 0xAA};
    for (Case& c : cases) {
        EXPECT_EQ(c.button.Color(), c.resting) << c.button.Name();
        c.button.OnMouseMove();
        EXPECT_EQ(c.button.Color(), c.hover);
        EXPECT_EQ(c.button.FontColor(), pink);
        c.button.OnMouseDown();
        EXPECT_TRUE(c.button.Sunken());
        EXPECT_EQ(c.button.Color(), c.pressed);
        c.button.OnMouseUp();
        EXPECT_FALSE(c.button.Sunken());
        EXPECT_EQ(c.button.Color(), c.hover);
        head.Panel29.OnMouseMove();
        EXPECT_EQ(c.button.Color(), c.resting);
        EXPECT_EQ(c.button.FontColor(), colors::kBlack);
    }
    // The forecast buttons' captions turn pink under the mouse, black again
    // over the window.
    head.btn_TotoGo.OnMouseMove();
    head.btn_MiniChg.OnMouseMove();
    EXPECT_EQ(head.btn_TotoGo.FontColor(), pink);
    st.window.colourSets->FormMouseMove();
    EXPECT_EQ(head.btn_TotoGo.FontColor(), colors::kBlack);
    EXPECT_EQ(head.btn_MiniChg.FontColor(), colors::kBlack);
}

TEST(ForecastWindow, ModesShowTheirColumnsOfTheSheets) {
    Started st;
    ui::ModeSwitch& modes = *st.window.modeSwitch;
    using ui::Mode;
    struct Case {
        Mode mode;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {Mode::TotoForecast, "edt_Temp1", "edt_Score1"},
        {Mode::TotoResultEdit, "edt_Score13", "edt_Temp13"},
        {Mode::TotoResultEdit, "btn_TotoSave", "pnl_GoalHead"},
        {Mode::MiniForecast, "edt_MiniATemp1", "edt_MiniAScore1"},
        {Mode::MiniResultEdit, "edt_MiniBScore5", "edt_MiniBTemp5"},
        {Mode::MiniResultEdit, "btn_MiniSave", "btn_TotoSave"},
        {Mode::GoalForecast, "pnl_GoalBtn", "pnl_GoalScore"},
        {Mode::GoalForecast, "pnl_GoalHead", "pnl_TotoHead"},
        {Mode::GoalResultEdit, "pnl_GoalResult", "pnl_GoalBtn"},
        {Mode::GoalResultEdit, "btn_GoalSave", "pnl_TotoHead"},
        {Mode::TotoForecast, "pnl_TotoHead", "btn_TotoSave"},
    };
    for (const Case& c : cases) {
        modes.EnterMode(c.mode);
        // Visible within the visible sheet: the control and its parents.
        EXPECT_TRUE(st.C(c.shown).Visible()) << ui::Index(c.mode) << " " << c.shown;
        EXPECT_FALSE(st.C(c.hidden).Visible()) << ui::Index(c.mode) << " " << c.hidden;
    }
    modes.EnterMode(Mode::MiniResultEdit);
    EXPECT_EQ(ToUtf8(st.C("pnl_Toto1").Caption()), "スコア");
    modes.EnterMode(Mode::MiniForecast);
    EXPECT_EQ(ToUtf8(st.C("pnl_Toto1").Caption()), "気温");
}

TEST(ForecastWindow, EnlargedSheetsShowTheirWholeContent) {
    Started st;
    ui::Shell& f = *st.window.shell;
    using ui::Mode;
    struct Case {
        Mode mode;
        ui::Panel& box;
    } cases[] = {{Mode::TotoForecast, f.scb_TotoSheet},
                 {Mode::TotoResultEdit, f.scb_TotoSheet},
                 {Mode::MiniForecast, f.scb_MiniTotoSheet},
                 {Mode::MiniResultEdit, f.scb_MiniTotoSheet},
                 {Mode::GoalResultEdit, f.scb_GoalTotoSheet}};
    for (Case& c : cases) {
        st.window.modeSwitch->EnterMode(c.mode);
        EXPECT_GT(c.box.ContentHeight(), 0);
        st.Click("btn_TotoSheet");
        const ui::Rect& r = c.box.Geometry();
        EXPECT_GE(r.height, c.box.ContentHeight()) << ui::Index(c.mode);
        EXPECT_LE(r.top + r.height, f.p_Mode1.Geometry().top) << ui::Index(c.mode);
        st.Click("btn_TotoSheet");
        EXPECT_EQ(r.top + r.height, 326) << ui::Index(c.mode);
    }
}

TEST(ForecastWindow, SeasonTableIsBuiltAtTheEndOfTheStartUp) {
    TempDir dir;
    demo::MakeDemoTree(dir.Path(), {2010, 4, 17}, nullptr);
    RecordingHost host;
    ui::WindowModel w(host, dir.Path());
    w.Construct(1366, 768);
    EXPECT_EQ(forecast::SeasonalValue(w.classicRun->Seasonal(), Sj("鹿島"), 12), 0);
    w.Timer1Timer();
    EXPECT_EQ(forecast::SeasonalValue(w.classicRun->Seasonal(), Sj("鹿島"), 12), 3);
}

}  // namespace
}  // namespace ks
