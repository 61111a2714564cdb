// Colours and looks, and the help topics.
#include <algorithm>
#include <cmath>

#include "WindowFixture.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/HelpPanel.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;

// Menu item m6_1 opens the colour panel with the first box ticked and disables rg_Mode until the
// panel closes. Ticking box 7, the eighth set, recolours the window before OK is pressed. OK then
// recolours the captions, hides the panel and saves the choice.
TEST(ColourDialog, SetEightTurnsTheCaptionsWhiteAndIsKept) {
    StartedWindow st;
    auto& looks = *st.window.colourSets;
    st.Click("m6_1");
    EXPECT_TRUE(looks.pnl_ColorSetting.Visible());
    EXPECT_TRUE(looks.cb_Color[0]->Checked());
    EXPECT_FALSE(st.window.shell->rg_Mode.Enabled());
    looks.cb_Color[7]->SetChecked(true);
    // SetChecked only sets the tick; the box's mouse-up handler is then run as a real click would
    // run it, and the window colour checked right after is the preview, before OK.
    st.window.Invoke(looks.cb_Color[7]->OnMouseUp);
    EXPECT_FALSE(looks.cb_Color[0]->Checked());
    EXPECT_EQ(ToHex(st.window.shell->Form1.Color()), "#333340");
    st.Click("btn_SetOk");
    EXPECT_EQ(ToHex(st.window.sideBar->gb_J.FontColor()), "#FFFFFF");
    EXPECT_EQ(ToHex(st.window.sideBar->rg_Status.FontColor()), "#FFFFFF");
    // Everything else drawn straight on the window colour follows.
    for (const char* name : {"rg_TeamSec", "rg_SheetType", "p_Test", "l_Best1"})
        EXPECT_EQ(ToHex(st.window.controls.Find(name)->FontColor()), "#FFFFFF") << name;
    EXPECT_FALSE(looks.pnl_ColorSetting.Visible());
    EXPECT_TRUE(st.window.shell->rg_Mode.Enabled());
    // Only the first line of Setting.dat is compared: substr stops at the first CRLF, and if there
    // is none, find gives npos and the whole file is taken.
    const std::string file = ReadBytes(st.Root() / "Setting/Setting.dat");
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "0x0100:0x0108");

    // A second window on the same root, with its own host, has to read the saved choice back from
    // disk at Construct, so this checks the file and not the first window's memory.
    test::RecordingHost host;
    ui::WindowModel next(host, st.Root());
    next.Construct(1366, 768);
    EXPECT_EQ(next.state.ColorSetIndex, 7);
    EXPECT_EQ(ToHex(next.shell->Form1.Color()), "#333340");
}

// Relative luminance from 0 (black) to 1 (white). Each 0–255 channel is scaled to 0..1, linearised
// (straight division by 12.92 up to 0.03928, the 2.4 power curve above), then weighted
// 0.2126/0.7152/0.0722, so green dominates.
double Luminance(Rgb c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// Lighter luminance over darker, each plus 0.05, so argument order doesn't matter. Equal colours
// give 1, and white on black gives 1.05 / 0.05 = 21.
double Contrast(Rgb a, Rgb b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every caption with nothing between it and the window colour reads on every
// colour set (at least 3 : 1, the sets chosen white or black by the caption
// rule), the side-bar headings included.
TEST(ColourDialog, EveryCaptionOnTheWindowColourReadsOnEverySet) {
    StartedWindow st;
    auto& looks = *st.window.colourSets;
    // ASSERT rather than EXPECT: if one of these were not classed as drawn on the window colour,
    // the loop below would skip it silently, so the test stops instead.
    for (const char* name :
         {"lb_001", "lb_002", "lb_003", "lb_004", "lb_005", "lb_006", "rg_TeamSec", "rg_SheetType"})
        ASSERT_TRUE(looks.DrawnOnWindowColour(*st.window.controls.Find(name))) << name;
    // A caption that sits on something else is left out, so the check is not applied to every
    // control.
    EXPECT_FALSE(looks.DrawnOnWindowColour(looks.lb_ColorTitle));
    for (int set = 1; set <= 15; ++set) {
        // Sets are numbered 1 to 15 in the failure messages, but ApplyColorSet takes the 0-based
        // index 0 to 14.
        looks.ApplyColorSet(set - 1);
        const Rgb window = st.window.shell->Form1.Color();
        int checked = 0;
        for (ui::Control* c : st.window.controls.All()) {
            if (!looks.DrawnOnWindowColour(*c)) continue;
            ++checked;
            EXPECT_GE(Contrast(c->FontColor(), window), 3.0) << "set " << set << ": " << c->Name();
        }
        // More than ten captions must be checked per set, so a filter that matched almost nothing
        // cannot pass the contrast test vacuously.
        EXPECT_GT(checked, 10);
    }
}

TEST(ColourDialog, NoBoxTickedActsAsCancel) {
    StartedWindow st;
    auto& looks = *st.window.colourSets;
    st.Click("m6_1");
    looks.cb_Color[3]->SetChecked(true);
    st.window.Invoke(looks.cb_Color[3]->OnMouseUp);
    // The tick is removed after the handler has previewed set 3, so OK sees no box ticked. It then
    // falls back to index 0, its colour and its tick, closes the panel and still writes
    // Setting.dat.
    looks.cb_Color[3]->SetChecked(false);
    st.Click("btn_SetOk");
    EXPECT_EQ(st.window.state.ColorSetIndex, 0);
    EXPECT_EQ(ToHex(st.window.shell->Form1.Color()), "#338866");
    EXPECT_TRUE(looks.cb_Color[0]->Checked());
    EXPECT_FALSE(looks.pnl_ColorSetting.Visible());
    const std::string file = ReadBytes(st.Root() / "Setting/Setting.dat");
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "0x0100:0x0101");
}

TEST(ColourSets, PressedButtonsSinkAndRiseAgain) {
    StartedWindow st;
    auto& b = st.window.dataSheetPanel->btn_DataSheet;
    // Mouse-down sinks the data-sheet button and greys it. Mouse-up without a click restores the
    // raised colour and leaves the caption unchanged.
    st.window.Invoke(b.OnMouseDown);
    EXPECT_TRUE(b.Sunken());
    EXPECT_EQ(ToHex(b.Color()), "#A0A0A4");
    // Released outside the button: no click, but the raised look returns.
    st.window.Invoke(b.OnMouseUp);
    EXPECT_FALSE(b.Sunken());
    EXPECT_EQ(ToHex(b.Color()), "#F0F0F0");
    EXPECT_EQ(ToUtf8(b.Caption()), "Data全表示");
    // Hover turns the caption pink; the window's mouse-move turns it black.
    st.window.Invoke(b.OnMouseMove);
    EXPECT_EQ(ToHex(b.FontColor()), "#FF44AA");
    // Only the window's own mouse-move handler returns the button's hover colour to black; the
    // button's handlers don't.
    st.window.Invoke(st.window.shell->Form1.OnMouseMove);
    EXPECT_EQ(ToHex(b.FontColor()), "#000000");
}

TEST(Help, TopicNavigation) {
    StartedWindow st;
    auto& h = *st.window.help;
    // Menu item m7_2 shows the topic menu and disables rg_Mode. lb_TopicEnd then does three jobs
    // in turn (next page, back to the menu, end the topics), and its caption changes to name the
    // next job.
    st.Click("m7_2");
    EXPECT_TRUE(st.window.shell->pnl_TopicMenu.Visible());
    EXPECT_FALSE(st.window.shell->rg_Mode.Enabled());
    st.Click("lb_Topic01");
    EXPECT_EQ(ToUtf8(h.p_TopicTitle.Caption()), "Jリーグについての考察①");
    // Page one of topic 01 fills the memo with 15 lines.
    EXPECT_EQ(h.m_Topic.Lines().size(), 15u);
    EXPECT_EQ(ToUtf8(h.lb_TopicEnd.Caption()), "次ページへ");
    st.Click("lb_TopicEnd");
    EXPECT_EQ(ToUtf8(h.p_TopicTitle.Caption()), "Jリーグについての考察②");
    EXPECT_EQ(ToUtf8(h.lb_TopicEnd.Caption()), "トピック・メニューに戻る");
    st.Click("lb_TopicEnd");
    EXPECT_EQ(ToUtf8(h.p_TopicTitle.Caption()), "トピック・メニュー");
    EXPECT_FALSE(h.m_Topic.Visible());
    EXPECT_EQ(ToUtf8(h.lb_TopicEnd.Caption()), "トピックを終了する");
    st.Click("lb_TopicEnd");
    EXPECT_FALSE(st.window.shell->pnl_TopicMenu.Visible());
    EXPECT_TRUE(st.window.shell->rg_Mode.Enabled());
}

TEST(Help, AlgorithmPageAndHighlighting) {
    StartedWindow st;
    auto& h = *st.window.help;
    st.Click("m7_2");
    st.Click("lb_Topic05");
    EXPECT_EQ(ToUtf8(h.m_Topic.Lines()[0]),
              "①最近10試合の結果からクラブのステータス値を算出する。");
    EXPECT_EQ(ToUtf8(h.m_Topic.Lines()[7]), "");
    EXPECT_EQ(ToUtf8(h.m_Topic.Lines()[9]),
              "※2 ユーザーが予想した状態で[予想]ボタンを押した場合のみです。");
    // Topic 05 has a single page, so its end label leads straight back to the menu, whose end
    // caption is already showing.
    st.Click("lb_TopicEnd");
    EXPECT_EQ(ToUtf8(h.lb_TopicEnd.Caption()), "トピックを終了する");
    // Hovering a topic label turns it red, and the menu panel's mouse-move turns it back to black.
    st.window.Invoke(h.lb_Topic[1]->OnMouseMove);
    EXPECT_EQ(ToHex(h.lb_Topic[1]->FontColor()), "#FF0000");
    st.window.Invoke(st.window.shell->pnl_TopicMenu.OnMouseMove);
    EXPECT_EQ(ToHex(h.lb_Topic[1]->FontColor()), "#000000");
}

}  // namespace
}  // namespace ks
