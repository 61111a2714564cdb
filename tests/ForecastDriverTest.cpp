// The forecast sheets through the driver, on a small club database:
// "自動", "予想" and "クリア" on the toto and mini toto sheets, the hit
// boxes, and what bad input does.
#include "ForecastFixtures.h"

namespace ks {
namespace {

using test::DumpPicks;
using test::Picks;
using test::SetLine;

struct Expect {
    int line;
    const char* picks;
};

void ExpectPicks(const std::string& step, const std::string& sheet,
                 std::initializer_list<Expect> lines) {
    for (const Expect& e : lines)
        EXPECT_EQ(Picks(step, sheet, e.line), e.picks) << sheet << " line " << e.line;
}

TEST(ForecastSheet, AutomaticAndUserBonusRunsOnTheTotoSheet) {
    test::ForecastTree tree;
    std::string script = SetLine("Toto", 1, "R9", "R9") + SetLine("Toto", 2, "R9", "R0") +
                         SetLine("Toto", 3, "R0", "R9") + SetLine("Toto", 4, "R10", "R0") +
                         SetLine("Toto", 5, "R0", "R10") + SetLine("Toto", 6, "R10", "") +
                         SetLine("Toto", 7, "JF10", "R0") + SetLine("Toto", 8, "R10", "R0", "x--") +
                         SetLine("Toto", 9, "R25", "R15") + SetLine("Toto", 10, "M5", "M3") +
                         SetLine("Toto", 11, "R15", "R0") +
                         SetLine("Toto", 12, "R0", "R25", "x--") +
                         SetLine("Toto", 13, "R15", "R0", "-x-");
    script += "click btn_TotoGo\n" + DumpPicks("Toto", 1, 13) + "dump caption\n";
    script += "click btn_TotoAndGo\n" + DumpPicks("Toto", 1, 13) + "dump caption\n";
    script += "click btn_TotoGo\n" + DumpPicks("Toto", 1, 13) + "dump caption\n";
    script +=
        "click btn_TotoClear\n" + DumpPicks("Toto", 1, 13) + "dump cb_TotoHome1\ndump edt_Temp1\n";
    auto steps = test::Steps(test::Drive(tree.Path(), script));
    ASSERT_EQ(steps.size(), 4u);

    // "自動": d = 0, 9, -9, 10, -10; a line without its away club; a club
    // with no status; the user's "1" confirmed; negative ratings; the
    // user's ticks ignored.
    const std::initializer_list<Expect> automatic = {
        {1, "-E-"}, {2, "-E-"}, {3, "-E-"},  {4, "E--"},  {5, "--E"},  {6, "---"}, {7, "E--"},
        {8, "C--"}, {9, "E--"}, {10, "-E-"}, {11, "E--"}, {12, "U-E"}, {13, "EU-"}};
    ExpectPicks(steps[0], "Toto", automatic);
    EXPECT_EQ(steps[0].find("message"), std::string::npos) << steps[0];

    // "予想": the ticked "1" turns -25 into -5 (line 12); the ticked "0"
    // widens the draw to +-20 around d = 15 (line 13).
    ExpectPicks(steps[1], "Toto",
                {{8, "C--"}, {11, "E--"}, {12, "UE-"}, {13, "-C-"}, {4, "E--"}, {6, "---"}});
    // "自動" again gives the sheet of the first run.
    ExpectPicks(steps[2], "Toto", automatic);
    // "クリア": every pick gone, the clubs and temperatures stay.
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(Picks(steps[3], "Toto", r), "---") << r;
    EXPECT_NE(steps[3].find("cb_TotoHome1: [選択|C大阪|"), std::string::npos);
    EXPECT_NE(steps[3].find("index=8 text=R9"), std::string::npos);
}

TEST(ForecastSheet, ClimateBonusAtTheHomeClubsTemperature) {
    test::ForecastTree tree;
    const std::string cold = tree.File("cold.txt", {"-３"});  // a full-width digit pastes as 3
    // In April C大阪 and 仙台 have season value 2, 山形 1. Each pair of
    // lines pins the bonus: d = 10 is a home win, d = 9 a draw.
    std::string script = SetLine("Toto", 1, "C大阪", "M2", "---", "30") +
                         SetLine("Toto", 2, "C大阪", "M1", "---", "30") +
                         SetLine("Toto", 3, "山形", "M3") + "paste edt_Temp3 " + cold + "\n" +
                         SetLine("Toto", 4, "山形", "M2") + "paste edt_Temp4 " + cold + "\n" +
                         SetLine("Toto", 5, "仙台", "M6", "---", "10") +
                         SetLine("Toto", 6, "仙台", "M5", "---", "10") +
                         SetLine("Toto", 7, "仙台", "M8", "---", "11") +
                         SetLine("Toto", 8, "仙台", "M7", "---", "11") +
                         // The away club's climate does not count.
                         SetLine("Toto", 9, "M2", "C大阪", "---", "35") +
                         "click btn_TotoGo\ndump edt_Temp3\n" + DumpPicks("Toto", 1, 9);
    std::string out = test::Drive(tree.Path(), script);
    EXPECT_NE(out.find("edt_Temp3: text=-3 "), std::string::npos);
    ExpectPicks(out, "Toto",
                {{1, "E--"},
                 {2, "-E-"},
                 {3, "E--"},
                 {4, "-E-"},
                 {5, "E--"},
                 {6, "-E-"},
                 {7, "E--"},
                 {8, "-E-"},
                 {9, "-E-"}});
}

TEST(ForecastSheet, BadTemperatureOrRatingStopsTheRunAtItsLine) {
    test::ForecastTree tree;
    const std::string bad = tree.File("bad.txt", {"14.6"});
    std::string script;
    for (int r = 1; r <= 4; ++r) script += SetLine("Toto", r, "R10", "R0");
    script += "click btn_TotoGo\npaste edt_Temp3 " + bad + "\nclick btn_TotoGo\n" +
              DumpPicks("Toto", 1, 4);
    std::string out = test::Drive(tree.Path(), script);
    EXPECT_NE(out.find("error: '14.6' is not a valid integer value.\n"), std::string::npos) << out;
    // Lines 1 and 2 are marked again, line 3 lost the last run's pick, and
    // line 4 was not reached.
    ExpectPicks(out, "Toto", {{1, "E--"}, {2, "E--"}, {3, "---"}, {4, "E--"}});

    test::ForecastTree badRating({"R0,0", "R10,1O"});
    out = test::Drive(badRating.Path(), SetLine("Toto", 1, "R0", "R0") +
                                            SetLine("Toto", 2, "R10", "R0") +
                                            SetLine("Toto", 3, "R0", "R0") +
                                            "click btn_TotoAndGo\n" + DumpPicks("Toto", 1, 3));
    EXPECT_NE(out.find("error: '1O' is not a valid integer value.\n"), std::string::npos) << out;
    ExpectPicks(out, "Toto", {{1, "-E-"}, {2, "---"}, {3, "---"}});
}

TEST(ForecastSheet, MissingRatingFileMeansRatingZero) {
    test::ForecastTree tree;
    std::filesystem::remove(tree.Path() / "Data/Data_Team/Rank/Rank.txt");
    std::string out = test::Drive(tree.Path(), SetLine("Toto", 1, "R25", "R0") +
                                                   "click btn_TotoGo\n" + DumpPicks("Toto", 1, 1));
    EXPECT_EQ(out.find("message"), std::string::npos) << out;
    EXPECT_EQ(Picks(out, "Toto", 1), "-E-");
}

TEST(ForecastSheet, MiniTotoRunsOverBothSheets) {
    test::ForecastTree tree;
    std::string script = "click btn_MiniChg\n" + SetLine("MiniA", 1, "R10", "R0") +
                         SetLine("MiniA", 2, "R0", "R0", "--x") + SetLine("Toto", 1, "R10", "R0") +
                         "click btn_TotoGo\n" + DumpPicks("MiniA", 1, 2) + "dump caption\n";
    // Sheet A emptied through the import screen's "クリア", then only
    // sheet B filled: A loses its engine pick and keeps the user's tick;
    // the ticked "0" on B3 widens the draw on B3 alone.
    script += "select rg_Copy miniA\nclick btn_Clear\n" + SetLine("MiniB", 1, "R10", "R0") +
              SetLine("MiniB", 3, "R15", "R0", "-x-") + SetLine("MiniB", 4, "R15", "R0") +
              SetLine("MiniA", 3, "", "R0") + "click btn_TotoAndGo\n" + DumpPicks("MiniA", 1, 5) +
              DumpPicks("MiniB", 1, 5) + DumpPicks("Toto", 1, 1) + "dump caption\n";
    // "クリア" on the mini sheet clears the mini picks only.
    script += "click btn_TotoClear\n" + DumpPicks("MiniA", 1, 2) + DumpPicks("MiniB", 1, 5) +
              "click btn_TotoChg\nclick btn_TotoGo\n" + DumpPicks("Toto", 1, 1);
    auto steps = test::Steps(test::Drive(tree.Path(), script));
    ASSERT_EQ(steps.size(), 3u);
    ExpectPicks(steps[0], "MiniA", {{1, "E--"}, {2, "-EU"}});
    ExpectPicks(steps[1], "MiniA", {{1, "---"}, {2, "--U"}, {3, "---"}});
    ExpectPicks(steps[1], "MiniB", {{1, "E--"}, {2, "---"}, {3, "-C-"}, {4, "E--"}, {5, "---"}});
    EXPECT_EQ(Picks(steps[1], "Toto", 1), "---");  // the toto sheet was not run
    ExpectPicks(steps[2], "MiniA", {{1, "---"}, {2, "---"}});
    ExpectPicks(steps[2], "MiniB", {{1, "---"}, {3, "---"}, {4, "---"}});
    EXPECT_EQ(Picks(steps[2], "Toto", 1), "E--");
}

TEST(ForecastSheet, Goal3HasNoAutomaticForecast) {
    test::ForecastTree tree;
    std::string script =
        SetLine("Toto", 1, "R10", "R0") +
        "click btn_TotoGo\nclick btn_GoalChg\n"
        "check cb_Goal1_2 1\ncheck cb_Goal4_4 1\nclick btn_TotoGo\nclick btn_TotoAndGo\n" +
        DumpPicks("Toto", 1, 1) + "dump cb_Goal1_2\ndump caption\n" +
        // "クリア" clears the sheet in view: the goal boxes.
        "click btn_TotoClear\ndump cb_Goal1_2\ndump cb_Goal4_4\n" + DumpPicks("Toto", 1, 1);
    auto steps = test::Steps(test::Drive(tree.Path(), script));
    ASSERT_EQ(steps.size(), 2u);
    const std::string twice =
        "message: toto Goal3 の予想はできません。\nmessage: toto Goal3 の予想はできません。\n";
    EXPECT_EQ(steps[0].rfind(twice, 0), 0u) << steps[0];
    EXPECT_EQ(Picks(steps[0], "Toto", 1), "E--");
    EXPECT_NE(steps[0].find("cb_Goal1_2: checked=1"), std::string::npos);
    EXPECT_NE(steps[1].find("cb_Goal1_2: checked=0"), std::string::npos);
    EXPECT_NE(steps[1].find("cb_Goal4_4: checked=0"), std::string::npos);
    EXPECT_EQ(Picks(steps[1], "Toto", 1), "E--");
}

TEST(ForecastSheet, HitBoxesCountTheResultMarks) {
    test::ForecastTree tree;
    std::string script;
    for (int r = 1; r <= 13; ++r)
        script += "select cb_TotoResult" + std::to_string(r) + (r <= 9 ? " ○\n" : " ×\n");
    script += "dump edt_TotoChg1\ndump edt_TotoChg2\n";
    for (int r = 1; r <= 9; ++r) script += "select cb_TotoResult" + std::to_string(r) + " ×\n";
    script += "dump edt_TotoChg1\ndump edt_TotoChg2\nclick btn_MiniChg\n";
    for (int r = 1; r <= 5; ++r)
        script += "select cb_MiniAResult" + std::to_string(r) + (r <= 3 ? " ○\n" : " ×\n");
    script +=
        "select cb_MiniBResult2 ○\ndump edt_MiniAChg1\ndump edt_MiniAChg2\ndump edt_MiniBChg1\n"
        "click btn_GoalChg\n";
    for (int t = 1; t <= 4; ++t) script += "select cb_GoalResult" + std::to_string(t) + " ○\n";
    script += "dump edt_GoalChg1\ndump edt_GoalChg2\n";
    std::string out = test::Drive(tree.Path(), script);
    for (const char* line :
         {"edt_TotoChg1: text=9/13 ", "edt_TotoChg2: text=69% ", "edt_TotoChg1: text=0/13 ",
          "edt_TotoChg2: text=0% ", "edt_MiniAChg1: text=3/5 ", "edt_MiniAChg2: text=60% ",
          "edt_MiniBChg1: text=1/5 ", "edt_GoalChg1: text=4/6 ", "edt_GoalChg2: text=67% "})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

}  // namespace
}  // namespace ks
