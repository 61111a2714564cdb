// An overlay opened over the colour dialog, or the dialog over an overlay,
// leaves no previewed colour and no disabled control behind.
#include "WindowFixture.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Shell.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;

const char* const kMainControls[] = {"btn_TotoSheet", "btn_DataSheet", "scb_TotoSheetHead",
                                     "scb_TotoSheet", "rg_Mode",       "gb_Data1",
                                     "gb_J",          "gb_Toto",       "gb_National"};

void PreviewSetEight(StartedWindow& st) {
    st.Click("m6_1");
    auto& box = *st.window.colourSets->cb_Color[7];
    box.SetChecked(true);
    st.window.Invoke(box.OnMouseUp);
    ASSERT_EQ(ToHex(st.window.shell->Form1.Color()), "#333340");
}

TEST(ColourDialogUnderOverlay, TheOverlayCancelsThePreviewAndItsCloseEnablesEverything) {
    struct Case {
        const char* open;
        const char* close;
    } cases[] = {{"m6_6", "btn_Close2"},
                 {"m7_1", "btn_Close1"},
                 {"m7_2", "lb_TopicEnd"},
                 {"m7_3", "Button2"}};
    for (const Case& c : cases) {
        StartedWindow st;
        const std::string settings = ReadBytes(st.Root() / "Setting/Setting.dat");
        auto& looks = *st.window.colourSets;
        PreviewSetEight(st);
        st.Click(c.open);
        EXPECT_FALSE(looks.pnl_ColorSetting.Visible()) << c.open;
        EXPECT_EQ(ToHex(st.window.shell->Form1.Color()), "#338866") << c.open;
        EXPECT_EQ(ToHex(looks.p_Test.Color()), "#338866") << c.open;
        EXPECT_TRUE(looks.cb_Color[0]->Checked()) << c.open;
        EXPECT_FALSE(looks.cb_Color[7]->Checked()) << c.open;
        st.Click(c.close);
        for (const char* n : kMainControls)
            EXPECT_TRUE(st.window.controls.Find(n)->Enabled()) << c.open << " " << n;
        EXPECT_EQ(st.window.state.ColorSetIndex, 0);
        // The previewed set never reached the file (the display-data overlay
        // writes its own key on closing).
        const std::string after = ReadBytes(st.Root() / "Setting/Setting.dat");
        EXPECT_EQ(after.substr(0, after.find("\r\n")), settings.substr(0, settings.find("\r\n")))
            << c.open;
    }
}

TEST(ColourDialogUnderOverlay, TheDialogOverAnOverlayGivesBackWhatTheOverlayLocked) {
    for (const char* overlay : {"m6_6", "m7_1", "m7_3"}) {
        StartedWindow st;
        st.Click(overlay);
        st.Click("m6_1");
        st.Click("btn_SetCancel");
        for (const char* n : kMainControls)
            EXPECT_TRUE(st.window.controls.Find(n)->Enabled()) << overlay << " " << n;
        EXPECT_TRUE(st.window.totoSheet->cb_TotoHome[0]->Enabled()) << overlay;
    }
}

// The version and display-data overlays lock the forecast buttons; closing
// them gives the buttons back as the mode has them: in result editing the
// forecast save (a forecast file over the edited one) and the engines stay
// off.
TEST(OverlayUnlock, KeepsTheForecastButtonsOfAResultEditingModeOff) {
    const char* const buttons[] = {"btn_TotoOutput", "btn_TotoClear", "btn_TotoGo", "btn_ProbGo",
                                   "btn_Tickets",    "btn_Optimise",  "lst_Plans"};
    using ui::Mode;
    const struct {
        Mode editing, forecast;
    } modes[] = {{Mode::TotoResultEdit, Mode::TotoForecast},
                 {Mode::MiniResultEdit, Mode::MiniForecast},
                 {Mode::GoalResultEdit, Mode::GoalForecast}};
    const struct {
        const char *open, *close;
    } overlays[] = {{"m7_1", "btn_Close1"}, {"m6_6", "btn_Close2"}};
    for (const auto& m : modes)
        for (const auto& o : overlays) {
            StartedWindow st;
            st.window.Invoke([&] { st.window.modeSwitch->EnterMode(m.editing); });
            st.Click(o.open);
            st.Click(o.close);
            for (const char* b : buttons)
                EXPECT_FALSE(st.window.controls.Find(b)->Enabled())
                    << ui::Index(m.editing) << " " << o.open << " " << b;
            // The colour dialog over the overlay unlocks the same way.
            st.Click(o.open);
            st.Click("m6_1");
            st.Click("btn_SetCancel");
            EXPECT_FALSE(st.window.controls.Find("btn_TotoOutput")->Enabled())
                << ui::Index(m.editing) << " " << o.open;
            st.window.Invoke([&] { st.window.modeSwitch->EnterMode(m.forecast); });
            st.Click(o.open);
            st.Click(o.close);
            for (const char* b : buttons)
                EXPECT_TRUE(st.window.controls.Find(b)->Enabled())
                    << ui::Index(m.forecast) << " " << o.open << " " << b;
        }
}

// The full-window overlays enable the main controls again on closing, but
// not the sheet's display toggles while the result import's panel holds
// the sheet's place.
TEST(OverlayUnlock, KeepsTheDisplayTogglesOffWhileTheImportRuns) {
    const struct {
        const char *open, *close;
    } overlays[] = {{"m7_3", "Button2"}, {"m7_2", "lb_TopicEnd"}, {"m6_1", "btn_SetCancel"}};
    for (const auto& o : overlays) {
        StartedWindow st;
        st.Click("m4_8");
        st.Click("btn_Import");
        st.Click(o.open);
        st.Click(o.close);
        for (const char* b : {"btn_DataSheet", "btn_TotoSheet"})
            EXPECT_FALSE(st.window.controls.Find(b)->Enabled()) << o.open << " " << b;
        EXPECT_TRUE(st.window.controls.Find("rg_Mode")->Enabled()) << o.open;
        st.Click("btn_Import");
        for (const char* b : {"btn_DataSheet", "btn_TotoSheet"})
            EXPECT_TRUE(st.window.controls.Find(b)->Enabled()) << o.open << " " << b;
    }
}

}  // namespace
}  // namespace ks
