// The probabilistic engines on the sheets, through the driver's actions on
// the demo database.
#include <numeric>
#include <sstream>

#include "DriverSession.h"
#include "store/MatchFile.h"
#include "ui/forecast/EngineRun.h"
#include "ui/forecast/GoalSheet.h"
#include "ui/forecast/SheetLine.h"
#include "ui/forecast/TicketPanel.h"
#include "ui/forecast/TotoSheet.h"

namespace ks {
namespace {

using test::Session;

std::vector<int> Numbers(const std::string& caption) {
    std::istringstream in(caption);
    std::vector<int> n;
    for (int v; in >> v;) n.push_back(v);
    return n;
}

// The engine's own picks of a line, and its ticked boxes.
int EnginePicks(const ui::SheetLine& l) {
    int n = 0;
    for (const auto& p : l.panels)
        n += p->Color() == forecast::kEnginePick || p->Color() == forecast::kConfirmed;
    return n;
}
int Ticks(const ui::SheetLine& l) {
    int n = 0;
    for (const auto& b : l.boxes) n += b->Checked();
    return n;
}

TEST(ProbForecastSheet, MarksOnePickShowsTheChancesAndTakesThemBack) {
    Session s;
    ui::EngineRun& p = *s.window.engineRun;
    ui::SheetLine& line1 = *s.window.totoSheet->lines[0];
    ui::SheetLine& line2 = *s.window.totoSheet->lines[1];
    // Line 1 with both clubs and the user's tick on "2"; line 2 without its away club.
    s.Run("index cb_TotoHome1 1\nindex cb_TotoAway1 2\ncheck cb_Toto1_3 1\nindex cb_TotoHome2 3\n");
    for (const char* engine : {"DC", "Elo", "最良"}) {
        s.Run(std::string("select cb_Engine ") + engine + "\nclick btn_ProbGo\n");
        const std::vector<int> chances = Numbers(p.lb_TotoProb[0]->Caption());
        ASSERT_EQ(chances.size(), 3u) << engine;
        EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0), 100, 1) << engine;
        // One pick of the engine's (a run takes back the last one's), the user's tick kept.
        EXPECT_EQ(EnginePicks(line1), 1) << engine;
        EXPECT_TRUE(line1.boxes[2]->Checked()) << engine;
        EXPECT_EQ(p.lb_TotoProb[1]->Caption(), "") << engine;
        EXPECT_EQ(Ticks(line2) + EnginePicks(line2), 0) << engine;
    }
    // Another club on the line: its chances no longer stand.
    s.Run("index cb_TotoAway1 4\n");
    EXPECT_EQ(p.lb_TotoProb[0]->Caption(), "");
    // "クリア" takes back picks and chances.
    s.Run("click btn_ProbGo\nclick btn_TotoClear\n");
    EXPECT_EQ(p.lb_TotoProb[0]->Caption(), "");
    EXPECT_EQ(Ticks(line1) + EnginePicks(line1), 0);
}

TEST(ProbForecastSheet, GoalThreeGetsTheLikeliestCountOfEachTeam) {
    Session s;
    s.Run("click btn_GoalChg\nindex cb_GoalTeam1 1\nindex cb_GoalTeam2 2\nclick btn_ProbGo\n");
    ui::GoalSheet& g = *s.window.goalSheet;
    for (int t = 0; t < 2; ++t) {
        const std::vector<int> chances = Numbers(s.window.engineRun->lb_GoalProb[t]->Caption());
        ASSERT_EQ(chances.size(), 4u) << t;
        EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0), 100, 2) << t;
        // One box, on a count of the highest chance (rounding may tie two).
        const int highest = *std::max_element(chances.begin(), chances.end());
        int ticked = 0;
        for (int k = 0; k < 4; ++k)
            if (g.teams[t].goals[k]->Checked()) {
                ++ticked;
                EXPECT_EQ(chances[k], highest) << t << " " << k;
            }
        EXPECT_EQ(ticked, 1) << t;
    }
    // The match without its teams is left alone.
    EXPECT_EQ(s.window.engineRun->lb_GoalProb[2]->Caption(), "");
}

TEST(ProbForecastSheet, WithoutPlayedMatchesItSaysSoAndMarksNothing) {
    Session s([](const fs::path& root) {
        const fs::path games = root / "Data/Data_Team/Games";
        fs::remove_all(games / "Old");
        for (const auto& e : fs::directory_iterator(games))
            if (e.is_regular_file()) test::WriteBytes(e.path(), MatchFileHeader() + "\r\n");
    });
    const std::string out = s.Run("index cb_TotoHome1 1\nindex cb_TotoAway1 2\nclick btn_ProbGo\n");
    EXPECT_EQ(out, "message: 今日より前の試合データがないため、確率予想はできません。\n");
    EXPECT_EQ(Ticks(*s.window.totoSheet->lines[0]), 0);
}

// A sheet without one match with both clubs is told so on every sheet.
TEST(ProbForecastSheet, ASheetWithoutAMatchSaysSo) {
    const std::string message =
        "message: ホームとアウェイのクラブがそろった行がないため、確率予想はできません。\n";
    for (const std::string& script :
         {std::string("index cb_TotoHome1 1\n"), std::string("click m5_2\nindex cb_MiniAAway5 3\n"),
          std::string("click btn_GoalChg\nindex cb_GoalTeam1 1\n")}) {
        Session s;
        EXPECT_EQ(s.Run(script + "click btn_ProbGo\n"), message) << script;
    }
}

// In the World Cup mode the sheets hold national teams, which the engines
// know nothing of: "確率" and "最適化" say so and mark nothing.
TEST(ProbForecastSheet, TheWorldCupModeSaysTheEnginesAreForClubs) {
    const std::string message =
        "message: "
        "確率予想はＪリーグのクラブの試合データから計算するため、ワールドカップモードでは使えません"
        "。\n";
    Session s;
    const std::string pair = "index cb_TotoHome1 1\nindex cb_TotoAway1 2\n";
    EXPECT_EQ(s.Run("click m5_5\nclick m5_1\n" + pair + "click btn_ProbGo\n"), message);
    EXPECT_EQ(s.window.engineRun->lb_TotoProb[0]->Caption(), "");
    EXPECT_EQ(Ticks(*s.window.totoSheet->lines[0]), 0);
    std::string lines;
    for (int i = 2; i <= 13; ++i)
        lines += "index cb_TotoHome" + std::to_string(i) + " 3\nindex cb_TotoAway" +
                 std::to_string(i) + " 4\n";
    EXPECT_EQ(s.Run(lines + "click btn_Tickets\nclick btn_Optimise\n"), message);
    EXPECT_TRUE(s.window.tickets->lst_Plans.Items().empty());
    // Back in the J-League mode they work again.
    s.Run("click m5_4\n" + pair);
    EXPECT_EQ(s.Run("click btn_ProbGo\n"), "");
    EXPECT_NE(s.window.engineRun->lb_TotoProb[0]->Caption(), "");
}

// The data menu: a season file imported through the open dialog, then every
// engine checked over the J1 seasons on the sheet, the reliability beside it.
TEST(EngineCheckScreen, ImportsASeasonThenScoresEveryEngineOnTheSheet) {
    Session s({}, {2011, 6, 1});
    const fs::path source = s.dir.Path() / "2009_jp1.txt";
    test::WriteBytes(
        source,
        "= Japan | J1 League 2009\n  Sat Mar 7 2009\n"
        "  Kashima Antlers v Urawa Red Diamonds 2-0\n  Gamba Osaka v Kashima Antlers 1-1\n"
        "  Sat Mar 6 2010\n  Urawa Red Diamonds v Gamba Osaka 0-1\n"
        "  \xC5\xBD"
        "eljezni\xC4\x8D"
        "ar v Gamba Osaka 0-1\n");
    // The demo holds this season only: nothing to check the engines on yet.
    EXPECT_EQ(s.Run("click m4_9\n"),
              "message: J1の試合データが2シーズン以上ないため、予想エンジンを検証できません。\n");
    const std::string out = s.Run("open " + source.string() + "\nclick m4_10\n");
    EXPECT_NE(out.find("書き込んだ試合: 3"), std::string::npos) << out;
    EXPECT_NE(out.find("順位表を保存しました: J1 2009"), std::string::npos) << out;
    // A spelling CP932 lacks is shown with "?" in the message.
    EXPECT_NE(out.find("対応表にない名前（書き込まず）: ?eljezni?ar"), std::string::npos) << out;
    // A cancelled dialog imports nothing and says nothing.
    const std::string cancelled = s.Run("open cancel\nclick m4_10\n");
    EXPECT_NE(cancelled.find("-> cancel\n"), std::string::npos) << cancelled;
    EXPECT_EQ(cancelled.find("message"), std::string::npos) << cancelled;

    s.Run("click m4_9\n");
    const DataSheet& sheet = s.window.sheet;
    EXPECT_EQ(ToUtf8(sheet.At(0, 0).text), "エンジン");
    // Each engine: a row per season, then its whole (bold).
    std::vector<std::string> engines;
    for (int r = 1; r < DataSheet::kRows && !sheet.At(r, 0).text.empty(); ++r)
        if (ToUtf8(sheet.At(r, 1).text) == "全体") {
            engines.push_back(ToUtf8(sheet.At(r, 0).text));
            EXPECT_TRUE(sheet.At(r, 2).bold);
            EXPECT_EQ(sheet.At(r, 4).text == "-",
                      engines.back() == "従来" || engines.back() == "常に1")
                << r;
        }
    EXPECT_EQ(engines,
              (std::vector<std::string>{"従来", "過去の比率", "常に1", "Elo", "DC", "最良"}));
    const ui::Chart& chart = *s.window.controls.FindAs<ui::Chart>("Chart_Reliability");
    EXPECT_TRUE(chart.Visible());
    EXPECT_FALSE(chart.Series()[0].points.empty());
    // Another screen hides the chart.
    s.Run("key F2\n");
    EXPECT_FALSE(chart.Visible());
}

}  // namespace
}  // namespace ks
