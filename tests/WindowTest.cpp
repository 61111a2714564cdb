// The window model: construction, the deferred start-up, the date lists,
// clearing the sheet, the cell styles, the full-display toggles and the
// error box that lets the program go on.
#include "TestSupport.h"
#include "core/Convert.h"
#include "demo/DemoData.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::RecordingHost;
using test::TempDir;

// Started lays the demo database in a temporary directory, then builds and starts the window. The
// members are built in declaration order, so dir exists before MakeDemoTree uses its path, and the
// tree is written before the window model opens it.
struct Started {
    explicit Started(Date today = {2010, 4, 17}, int w = 1366, int h = 768)
        : made(demo::MakeDemoTree(dir.Path(), today, nullptr)), window(host, dir.Path()) {
        host.today = today;
        window.Construct(w, h);
        // Runs the deferred start, so every test begins from the ready state.
        window.Timer1Timer();
    }
    TempDir dir;
    // Holds MakeDemoTree's result; its place in the initializer list is what makes the tree come
    // before the window.
    bool made;
    RecordingHost host;
    ui::WindowModel window;
    ui::Shell& f() { return *window.shell; }
    ui::DataSheetPanel& s() { return *window.dataSheetPanel; }
};

TEST(Startup, ScreenScaleOnlyAt1200PixelsHigh) {
    // Only a height of exactly 1200 gives 1.35; 768, 1024 and 1080 stay at 1.0.
    for (auto [h, scale] : {std::pair{1200, 1.35}, {768, 1.0}, {1024, 1.0}, {1080, 1.0}}) {
        Started st({2010, 4, 17}, 1920, h);
        EXPECT_DOUBLE_EQ(st.window.state.ScreenScale, scale) << h;
    }
}

TEST(Startup, CentresTheWindowAndItsPanels) {
    Started st({2010, 4, 17}, 1366, 768);
    const ui::Rect& f = st.f().Form1.Geometry();
    // Centring uses integer halves: on a 1366-wide screen, left is 683 minus half the form width.
    EXPECT_EQ(f.left, 1366 / 2 - f.width / 2);
    EXPECT_EQ(f.top, 768 / 2 - f.height / 2);
    const ui::Rect& busy = st.f().p_Save.Geometry();
    EXPECT_EQ(busy.left, f.width / 2 - busy.width / 2);
    const ui::Rect& keys = st.f().pnl_KeyMenu.Geometry();
    // The key menu sits 10 pixels above the vertical centre of the form.
    EXPECT_EQ(keys.top, f.height / 2 - keys.height / 2 - 10);
}

TEST(Startup, ReadyStateAfterTheDeferredStart) {
    Started st;
    EXPECT_EQ(ToUtf8(st.window.Caption()), "Kicksight Jリーグ版  Ｊリーグモード");
    EXPECT_EQ(ToUtf8(st.f().p_Version.Caption()), ": 3.51");
    EXPECT_FALSE(st.f().p_Save.Visible());
    EXPECT_EQ(st.f().p_Save.Caption(), "");
    // After the start Timer1 is switched off, so the start cannot fire again from the timer.
    EXPECT_FALSE(st.f().Timer1.Enabled());
    EXPECT_TRUE(st.f().rg_Mode.Enabled());
    EXPECT_TRUE(st.s().btn_DataSheet.Enabled());
    EXPECT_EQ(st.window.state.CurrentYear, 2010);
    EXPECT_TRUE(st.host.messages.empty());
    EXPECT_TRUE(st.host.errors.empty());
    EXPECT_EQ(ToUtf8(st.f().Menu("N2").Caption()), "アプリケーション終了");
    // The quit menu item only asks the host to quit, which the recording host notes.
    st.window.Invoke(st.f().Menu("N2").OnClick);
    EXPECT_TRUE(st.host.quitRequested);
}

TEST(Startup, DeferredStartRunsOnce) {
    Started st;
    int runs = 0;
    // The counting handler is registered after the start, so only a repeated start dispatching
    // StatusRun could raise runs.
    st.window.commands.Register(Cmd::StatusRun, [&](SheetContext, int) { ++runs; });
    st.window.Timer1Timer();
    st.f().Timer1.OnTimer();
    EXPECT_EQ(runs, 0);
}

TEST(Startup, TodayFillsTheYearBoxesAndDayLists) {
    struct Case {
        Date today;
        int days;
    } cases[] = {{{2011, 1, 31}, 31}, {{2012, 2, 29}, 29}, {{2010, 2, 3}, 28}, {{2010, 4, 17}, 30}};
    for (const Case& c : cases) {
        Started st(c.today);
        auto& d = *st.window.dates;
        EXPECT_EQ(d.edt_DataYear.Text(), IntToStr(c.today.year));
        EXPECT_EQ(d.edt_IC_year.Text(), IntToStr(c.today.year));
        EXPECT_EQ(d.cb_DataMon.Text(), IntToStr(c.today.month));
        EXPECT_EQ(d.cb_DataDay.Count(), c.days);
        EXPECT_EQ(d.cb_DataDay.Text(), IntToStr(c.today.day));
        EXPECT_EQ(d.cb_DataDay2.Text(), IntToStr(c.today.day));
        // The temperature boxes only take digits.
        EXPECT_TRUE(d.edt_Temp[12]->DigitsOnly());
        EXPECT_TRUE(d.edt_DataTemp.DigitsOnly());
    }
}

TEST(DayList, FebruaryFollowsTheGregorianRule) {
    Started st;
    auto& d = *st.window.dates;
    // 2000 is divisible by 400 and so is leap, 2100 is divisible by 100 and so is not, and 2012 is
    // divisible by 4.
    for (auto [year, days] : {std::pair{"2000", 29}, {"2100", 28}, {"2012", 29}}) {
        d.edt_DataYear.SetText(year);
        // Index 1 is February; changing the month resets the day to 1.
        d.cb_DataMon.SetIndex(1);
        st.window.Invoke(d.cb_DataMon.OnChange);
        EXPECT_EQ(d.cb_DataDay.Count(), days) << year;
        EXPECT_EQ(d.cb_DataDay.Text(), "1");
    }
}

TEST(Errors, ANonIntegerShowsTheConversionErrorAndTheProgramGoesOn) {
    Started st;
    auto& d = *st.window.dates;
    d.edt_DataYear.SetText(Sj("二千"));
    // The day list is remembered so the test can show it is left untouched when the year cannot be
    // read.
    int before = d.cb_DataDay.Count();
    st.window.Invoke(d.cb_DataMon.OnChange);
    EXPECT_EQ(st.host.errors, std::vector<std::string>{"'二千' is not a valid integer value."});
    EXPECT_EQ(d.cb_DataDay.Count(), before);
    d.edt_DataYear.SetText("2012");
    st.window.Invoke(d.cb_DataMon.OnChange);
    // The error box let the program go on: a valid year then works with no second error.
    EXPECT_EQ(st.host.errors.size(), 1u);
}

TEST(ClearSheet, ResetsCellsBarsSummaryChartsAndTheStandingsSave) {
    Started st;
    auto& s = st.s();
    // Dirty cell 15 on text, background and bold, plus one status bar, one grid cell, a chart
    // point and the save button, so each reset can be seen.
    st.window.sheet[15].text = "x";
    st.window.sheet[15].background = {1, 2, 3};
    st.window.sheet[15].bold = true;
    s.statusBars[2][7]->SetColor({255, 0, 0});
    s.SG_2.SetCell(3, 4, "9");
    s.Chart1.AddPoint(0, {"a", 1, {}});
    s.btn_ResultSave.SetEnabled(true);
    st.window.SheetCommand(Cmd::ClearSheet, 0);
    EXPECT_EQ(st.window.sheet[15].text, "");
    // Cleared cells go back to the #F0F0F0 background, and status bars to #555555.
    EXPECT_EQ(ToHex(st.window.sheet[15].background), "#F0F0F0");
    EXPECT_FALSE(st.window.sheet[15].bold);
    EXPECT_EQ(ToHex(s.statusBars[2][7]->Color()), "#555555");
    EXPECT_EQ(s.SG_2.CellText(3, 4), "");
    EXPECT_TRUE(s.Chart1.Series()[0].points.empty());
    EXPECT_FALSE(s.btn_ResultSave.Enabled());
}

TEST(Sheet, EditableAndReadOnlyCommands) {
    Started st;
    // Cells start read-only, and the commands switch every cell from 0 through 1019.
    EXPECT_TRUE(st.window.sheet[500].readOnly);
    st.window.SheetCommand(Cmd::Editable, 0);
    EXPECT_FALSE(st.window.sheet[0].readOnly);
    EXPECT_FALSE(st.window.sheet[1019].readOnly);
    st.window.SheetCommand(Cmd::ReadOnly, 0);
    EXPECT_TRUE(st.window.sheet[1019].readOnly);
}

TEST(Sheet, FillFromTheFileBufferRemembersWhereItStopped) {
    Started st;
    // The buffer "a,b,\r\nc," is 8 characters. Cells take a, b, then c, so the line break does not
    // become a cell of its own.
    st.window.state.FileBuffer = "a,b,\r\nc,";
    st.s().FillSheetFromFileBuffer();
    EXPECT_EQ(st.window.sheet[2].text, "c");
    // The count kept is 8, the position where reading stopped, which here is the end of the
    // buffer.
    EXPECT_EQ(st.s().edt_FileCnt.Text(), "8");
}

TEST(CellStyle, EachItemAppliesItsLayoutAndTheImportStyleNone) {
    Started st;
    auto& s = st.s();
    struct Case {
        int item;
        int width0;
    } cases[] = {{1, 50}, {2, 73}, {3, 220}, {4, 49}, {0, 63}, {5, 63}};
    for (const Case& c : cases) {
        s.rg_SheetType.SetIndex(c.item);
        st.window.Invoke(s.rg_SheetType.OnClick);
        EXPECT_EQ(st.window.sheet[10].width, c.width0) << c.item;
        EXPECT_EQ(s.edt_Info01.Text(), "");
    }
}

TEST(FullDisplay, DataSheetEnlargesAndReturns) {
    Started st;
    auto& s = st.s();
    auto& f = st.f();
    const ui::Rect sheetBefore = s.scb_DataSheet.Geometry();
    // The team popup is shown first, so the test can see full display close it.
    st.window.pickPopups->rgTeam.SetVisible(true);
    st.window.Invoke(s.btn_DataSheet.OnClick);
    EXPECT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "全表示解除");
    EXPECT_EQ(ToUtf8(f.Menu("m3_2").Caption()), "全表示解除");
    EXPECT_EQ(f.p_Mode1.Geometry().top, 0);
    EXPECT_EQ(s.scb_DataSheet_Head.Geometry().top, f.p_Mode1.Geometry().height);
    EXPECT_EQ(s.scb_DataSheet.Geometry().top,
              s.scb_DataSheet_Head.Geometry().top + s.scb_DataSheet_Head.Geometry().height);
    // Enlarged, the mode panel goes to the top with the header under it, and the sheet under the
    // header takes Guide(1)'s height.
    EXPECT_EQ(s.scb_DataSheet.Geometry().height, f.Guide(1).Geometry().height);
    EXPECT_FALSE(st.window.pickPopups->rgTeam.Visible());
    EXPECT_FALSE(st.window.pickPopups->rgStudium.Enabled());
    // The menu item does what the button does.
    st.window.Invoke(f.Menu("m3_2").OnClick);
    EXPECT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "Data全表示");
    // Leaving full display puts the sheet back exactly where it was before.
    EXPECT_EQ(s.scb_DataSheet.Geometry(), sheetBefore);
}

TEST(FullDisplay, DataToggleDoesNothingWhileTheTotoSheetIsEnlarged) {
    Started st;
    auto& s = st.s();
    auto& f = st.f();
    st.window.Invoke(s.btn_TotoSheet.OnClick);
    EXPECT_EQ(ToUtf8(f.Menu("m3_1").Caption()), "全表示解除");
    EXPECT_EQ(f.scb_TotoSheet.Geometry().height, f.Guide(2).Geometry().height);
    EXPECT_EQ(f.p_Mode1.Geometry().top, f.Guide(4).Geometry().top);
    EXPECT_EQ(s.scb_DataSheet.Geometry().top, f.Guide(5).Geometry().top);
    const ui::Rect sheet = s.scb_DataSheet.Geometry();
    // While the toto sheet is enlarged, the data button changes neither its caption nor the sheet.
    st.window.Invoke(s.btn_DataSheet.OnClick);
    EXPECT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "Data全表示");
    EXPECT_EQ(s.scb_DataSheet.Geometry(), sheet);
    st.window.Invoke(s.btn_TotoSheet.OnClick);
    EXPECT_EQ(ToUtf8(s.btn_TotoSheet.Caption()), "toto全表示");
    // Leaving toto full display restores the heights and tops kept in SavedLayout.
    EXPECT_EQ(f.scb_TotoSheet.Geometry().height, st.window.state.SavedLayout.totoSheetHeight);
    EXPECT_EQ(f.p_Mode1.Geometry().top, st.window.state.SavedLayout.modePanelTop);
}

TEST(FullDisplay, TotoToggleTakesOverFromAnEnlargedDataSheet) {
    Started st;
    auto& s = st.s();
    auto& f = st.f();
    st.window.Invoke(s.btn_DataSheet.OnClick);
    f.rg_Mode.SetIndex(11);  // mini toto: its own guide panels
    // The toto button ends the data sheet's full display itself, shown by the data caption going
    // back to Data全表示.
    st.window.Invoke(s.btn_TotoSheet.OnClick);
    EXPECT_EQ(ToUtf8(s.btn_TotoSheet.Caption()), "全表示解除");
    EXPECT_EQ(ToUtf8(s.btn_DataSheet.Caption()), "Data全表示");
    EXPECT_EQ(f.scb_MiniTotoSheet.Geometry().height, f.Guide(3).Geometry().height);
    EXPECT_EQ(s.scb_DataSheet.Geometry().top, f.Guide(7).Geometry().top);

    // In the GOAL3 forecast the saved geometry comes back instead.
    Started g;
    g.window.Invoke(g.s().btn_DataSheet.OnClick);
    g.f().rg_Mode.SetIndex(13);
    g.window.Invoke(g.s().btn_TotoSheet.OnClick);
    EXPECT_EQ(g.s().scb_DataSheet.Geometry().top, g.window.state.SavedLayout.dataSheetTop);
    EXPECT_EQ(ToUtf8(g.f().Menu("m3_1").Caption()), "全表示解除");
}

TEST(MainControls, EnableAndDisableTogether) {
    Started st;
    // A single call switches all the listed controls off together.
    st.window.EnableMainControls(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &st.s().btn_TotoSheet, &st.window.sideBar->gb_J, &st.window.sideBar->gb_National,
             &st.f().scb_TotoSheet})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    st.window.EnableMainControls(true);
    EXPECT_TRUE(st.window.sideBar->gb_Toto.Enabled());
}

TEST(Busy, BlinksBetweenYellowAndBlack) {
    Started st;
    st.window.ShowBusy("ステータス計算中");
    EXPECT_TRUE(st.f().p_Save.Visible());
    EXPECT_EQ(ToUtf8(st.f().p_Save.Caption()), "ステータス計算中");
    Rgb first = st.f().p_Save.FontColor();
    // Each blink changes the font colour, and two blinks bring back the first one.
    st.window.BlinkBusy();
    EXPECT_NE(ToHex(st.f().p_Save.FontColor()), ToHex(first));
    st.window.BlinkBusy();
    EXPECT_EQ(ToHex(st.f().p_Save.FontColor()), ToHex(first));
    st.window.HideBusy();
    EXPECT_FALSE(st.f().p_Save.Visible());
}

}  // namespace
}  // namespace ks
