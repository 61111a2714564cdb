// The match-list import screen through the driver: pasted fixture lists
// into the toto, mini toto and GOAL3 sheets, the target and browser
// choices, and pasted text the program cannot take.
#include "ForecastFixtures.h"

namespace ks {
namespace {

// True when `text` occurs anywhere in `out`, so separate Has checks prove each piece is present
// but not the order of the pieces.
bool Has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
}

// The pasted list spells Ｇ大阪 with full-width letters and gives 川崎 without its F, yet the lists are
// expected to show G大阪 and 川崎F; cb_TotoHome5 is set to R0 before the panel opens so that the reset
// done by 実行 can be seen.
TEST(MatchListImportPanel, ChromeListIntoTheTotoSheet) {
    test::ForecastTree tree;
    std::string list = tree.File(
        "toto.txt", {"No\tホーム\t\tアウェイ", "1\tＧ大阪\tvs\t鹿島", "2\t川崎\tvs\t仙台"});
    // Each step runs in order on one window: the panel is opened and dumped, the list pasted and
    // run, the lists dumped, then the panel toggled shut and dumped again.
    std::string out = test::Drive(tree.Path(),
                                  "select cb_TotoHome5 R0\nclick btn_CopyMode\ndump btn_CopyMode\n"
                                  "dump pnl_CopyMode\npaste m_Data " +
                                      list +
                                      "\nclick btn_Copy\ndump cb_TotoHome1\ndump cb_TotoAway1\n"
                                      "dump cb_TotoHome2\ndump cb_TotoAway2\ndump cb_TotoHome5\n"
                                      "click btn_CopyMode\ndump btn_CopyMode\ndump pnl_CopyMode\n");
    EXPECT_TRUE(Has(out, "btn_CopyMode: caption=終了")) << out;
    EXPECT_TRUE(Has(
        out, "pnl_CopyMode: caption= color=#DDDDDD font=#000000 rect=652,152,424,444 visible=1"));
    // The item order fixes the indices checked below: 選択 is 0, 仙台 3 and G大阪 4.
    EXPECT_TRUE(Has(out, "cb_TotoHome1: [選択|C大阪|山形|仙台|G大阪|"));
    EXPECT_TRUE(Has(out, "index=4 text=G大阪 rect="));
    EXPECT_TRUE(Has(out, "index=5 text=鹿島 rect="));
    EXPECT_TRUE(Has(out, "index=6 text=川崎F rect="));
    EXPECT_TRUE(Has(out, "index=3 text=仙台 rect="));
    // "実行" set every list back to "選択" first.
    EXPECT_TRUE(Has(out, "cb_TotoHome5: [選択|"));
    // The two-line list fills only rows 1 and 2, so row 5 losing R0 can come only from the reset.
    EXPECT_EQ(out.find("text=R0 rect="), std::string::npos);
    // The same button toggles: its caption reads 終了 while the panel is open and 取込 once it is
    // closed, when the panel's visible flag drops to 0.
    EXPECT_TRUE(Has(out, "btn_CopyMode: caption=取込"));
    EXPECT_TRUE(Has(out, "rect=652,152,424,444 visible=0"));
}

// A GOAL3 fixture is read as ten-line blocks, one per match: the home club on the first line after
// "1\t", the away club on the sixth, tabs elsewhere; three blocks fill the six team lists in
// order.
TEST(MatchListImportPanel, Goal3BlocksAndItsClear) {
    test::ForecastTree tree;
    std::vector<std::string> lines;
    for (auto [home, away] : {std::pair{"Ｃ大阪", "仙台"}, {"山形", "川崎Ｆ"}, {"鹿島", "Ｇ大阪"}})
        for (int i = 0; i < 10; ++i)
            lines.push_back(i == 0 ? std::string("1\t") + home : i == 5 ? away : "\t");
    std::string list = tree.File("goal.txt", lines);
    std::string script = "click btn_CopyMode\nselect rg_Copy Goal\ndump caption\npaste m_Data " +
                         list + "\nclick btn_Copy\n";
    for (int t = 1; t <= 6; ++t) script += "dump cb_GoalTeam" + std::to_string(t) + "\n";
    script += "dump caption\nclick btn_Clear\n";
    for (int t = 1; t <= 6; ++t) script += "dump cb_GoalTeam" + std::to_string(t) + "\n";
    // Steps is expected to yield three parts, the second holding the dumps after 実行 and the third
    // those after btn_Clear.
    auto steps = test::Steps(test::Drive(tree.Path(), script));
    ASSERT_EQ(steps.size(), 3u);
    const char* teams[] = {"C大阪", "仙台", "山形", "川崎F", "鹿島", "G大阪"};
    for (int t = 0; t < 6; ++t) {
        std::string name = "cb_GoalTeam" + std::to_string(t + 1) + ": ";
        size_t at = steps[1].find(name);
        ASSERT_NE(at, std::string::npos);
        // The search is cut to the list's own dump line, so a text= found on another list's line
        // cannot pass.
        EXPECT_TRUE(Has(steps[1].substr(at, steps[1].find('\n', at) - at),
                        std::string("text=") + teams[t] + " "))
            << steps[1];
        at = steps[2].find(name);
        EXPECT_TRUE(Has(steps[2].substr(at, steps[2].find('\n', at) - at), "index=0 text=選択 "))
            << steps[2];
    }
}

// Choosing miniB and then pressing btn_MiniChg keeps index 2, so the paste goes to the B sheet and
// leaves cb_MiniAHome1 at 選択; btn_GoalChg and btn_TotoChg then move the target to 3 and 0, and the
// caption follows each target.
TEST(MatchListImportPanel, TargetsFollowTheSheetsAndMiniBStaysChosen) {
    test::ForecastTree tree;
    std::string list = tree.File("mini.txt", {"1\t鹿島\tvs\t山形"});
    std::string out = test::Drive(
        tree.Path(),
        "click btn_CopyMode\nselect rg_Copy miniB\ndump caption\nclick btn_MiniChg\ndump rg_Copy\n"
        "paste m_Data " +
            list +
            "\nclick btn_Copy\ndump cb_MiniBHome1\ndump cb_MiniAHome1\n"
            "click btn_GoalChg\ndump rg_Copy\nclick btn_TotoChg\ndump rg_Copy\ndump caption\n"
            "select rg_Copy miniA\ndump rg_Copy\ndump caption\ndump pnl_CopyMode\n"
            // An editing mode closes the panel.
            "click m4_8\ndump pnl_CopyMode\ndump btn_CopyMode\n");
    EXPECT_TRUE(Has(
        out,
        "caption: Kicksight Jリーグ版 mini toto 予想\nrg_Copy: [toto|miniA|miniB|Goal] index=2"))
        << out;
    EXPECT_TRUE(Has(out, "cb_MiniBHome1: [選択|C大阪|山形|仙台|G大阪|鹿島|") &&
                Has(out, "index=5 text=鹿島"));
    EXPECT_TRUE(
        Has(out,
            "cb_MiniAHome1: [選択|C大阪|山形|仙台|G大阪|鹿島|川崎F|R0|R9|R10|R15|R25|M1|M2|M3|M5|"
            "M6|M7|M8|東京V|富山|JF10] index=0"));
    EXPECT_TRUE(Has(out, "rg_Copy: [toto|miniA|miniB|Goal] index=3"));
    EXPECT_TRUE(
        Has(out,
            "rg_Copy: [toto|miniA|miniB|Goal] index=0 text=toto caption=取込先 rect=8,98,200,56 "
            "visible=1 enabled=1\ncaption: Kicksight Jリーグ版 toto予想\n"));
    EXPECT_TRUE(
        Has(out,
            "index=1 text=miniA caption=取込先 rect=8,98,200,56 visible=1 enabled=1\n"
            "caption: Kicksight Jリーグ版 mini toto 予想\npnl_CopyMode: caption= color=#DDDDDD "
            "font=#000000 rect=652,152,424,444 visible=1"));
    // After m4_8 the panel's dump shows visible=0 and the toggle's caption is back to 取込.
    EXPECT_TRUE(Has(out, "rect=652,152,424,444 visible=0 enabled=1\nbtn_CopyMode: caption=取込"));
}

// Two separate runs on one tree: the first stores the IE choice in Setting.dat, the second starts
// fresh and must read index 1 back from that file.
TEST(MatchListImportPanel, BrowserChoiceIsKeptInTheSettings) {
    test::ForecastTree tree;
    test::Drive(tree.Path(), "select rg_Browser IE\n");
    std::string settings = test::ReadBytes(tree.Path() / "Setting/Setting.dat");
    // The file is compared as raw bytes, CRLF line ends included, against the run of lines
    // expected around the browser entry.
    EXPECT_TRUE(Has(settings, "0x2000:0\r\n0x1500:1\r\n0x1600:0\r\n0x1700:0\r\nF9\r\n"))
        << settings;
    std::string out = test::Drive(tree.Path(), "dump rg_Browser\n");
    EXPECT_TRUE(Has(out, "rg_Browser: [Chrome|IE|Fire Fox] index=1 text=IE")) << out;
}

// A pasted page is taken whole: a character Shift-JIS lacks (or bytes that
// are not UTF-8) is left out where it stands beside a name, and a name
// holding one matches no club.
TEST(MatchListImportPanel, PastedCharactersShiftJisLacksAreLeftOut) {
    // The broken bytes are pasted first and then replaced by the page, and neither paste may raise
    // a message; ▶ and © are dropped, so the first match still reads as G大阪 against 鹿島.
    test::ForecastTree tree;
    std::string page =
        tree.File("page.txt", {"▶ 対戦カード ©", "▶1\tＧ大阪\tvs\t鹿島", "2\t川崎\tvs\tCafé"});
    const std::string broken = (tree.Path() / "broken.txt").string();
    test::WriteBytes(broken, "1\t\xff\xfe\tvs\t\x80\n");
    std::string out = test::Drive(tree.Path(), "paste m_Data " + broken + "\npaste m_Data " + page +
                                                   "\nclick btn_CopyMode\nclick btn_Copy\n"
                                                   "dump cb_TotoHome1\ndump cb_TotoAway1\n"
                                                   "dump cb_TotoHome2\ndump cb_TotoAway2\n");
    EXPECT_FALSE(Has(out, "message:")) << out;
    EXPECT_TRUE(Has(out, "index=4 text=G大阪 rect=")) << out;
    EXPECT_TRUE(Has(out, "index=5 text=鹿島 rect=")) << out;
    // The second line's away club is no club: its line stays open.
    EXPECT_TRUE(Has(out, "index=-1 text= rect=")) << out;
}

// "実行" that reads no match (nothing pasted, or a page in another
// browser's layout) says so on every target; one that reads a match says
// nothing.
TEST(MatchListImportPanel, ARunThatReadsNoMatchSaysSo) {
    // Output must equal the message exactly, with nothing else printed, for every target.
    test::ForecastTree tree;
    const std::string message =
        "message: "
        "対戦カードを読み取れませんでした。対戦表をコピーして貼り付け、ブラウザの種類を確かめてから"
        "「実行」を押してください。\n";
    const std::string words = tree.File("words.txt", {"お知らせ", "本日の販売は終了しました"});
    // Each target is run twice: once with nothing pasted and once with text holding no
    // tab-separated match line.
    for (const char* target : {"toto", "miniA", "miniB", "Goal"}) {
        EXPECT_EQ(test::Drive(tree.Path(), std::string("click btn_CopyMode\nselect rg_Copy ") +
                                               target + "\nclick btn_Copy\n"),
                  message)
            << target;
        EXPECT_EQ(
            test::Drive(tree.Path(), std::string("click btn_CopyMode\nselect rg_Copy ") + target +
                                         "\npaste m_Data " + words + "\nclick btn_Copy\n"),
            message)
            << target;
    }
    // One readable match, with the default toto target, must yield empty output, showing the
    // message is tied to reading nothing.
    const std::string good = tree.File("good.txt", {"1\tＧ大阪\tvs\t鹿島"});
    EXPECT_EQ(
        test::Drive(tree.Path(), "click btn_CopyMode\npaste m_Data " + good + "\nclick btn_Copy\n"),
        "");
}

}  // namespace
}  // namespace ks
