// The rankings over the archived seasons: a club's all-time record counted
// by hand on a small fixture, the order and the texts of the rate rankings,
// and a club's record against every club.
#include <gtest/gtest.h>

#include "DriverSession.h"
#include "core/Cp932.h"
#include "stats/Rankings.h"
#include "ui/club/ClubRankings.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::Session;

struct Game {
    std::string date, opponent;
    int scored, conceded;
    std::string competition, stadium;
};

// An archived season of `club`, newest match first as the files hold it.
void Season(const fs::path& root, const std::string& club, int year,
            const std::vector<Game>& games) {
    std::vector<std::string> lines{" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,"};
    for (const Game& g : games) {
        const char* mark = g.scored > g.conceded ? "○" : g.scored == g.conceded ? "△" : "×";
        lines.push_back(std::to_string(year) + "," + g.date + "," + g.opponent + "," +
                        std::to_string(g.scored) + "," + std::to_string(g.conceded) + "," + mark +
                        "," + g.competition + "," + g.stadium + ",20,");
    }
    test::WriteLines(root / "Data/Data_Team/Games/Old" / (club + std::to_string(year) + ".txt"),
                     lines);
}

// `n` league matches of which the first `wins` are won 1-0 and the rest
// lost 0-1 (or the goals given).
std::vector<Game> Games(int n, int wins, const std::string& competition = "J1") {
    std::vector<Game> g;
    for (int i = 0; i < n; ++i)
        g.push_back({"05,01", "札幌", i < wins ? 1 : 0, i < wins ? 0 : 1, competition, "国立"});
    return g;
}

std::string Row(Session& s, int row) {
    std::string text;
    for (int c = 0; c < DataSheet::kColumns; ++c)
        text += ToUtf8(s.window.sheet.At(row, c).text) + "|";
    return text;
}

TEST(Rankings, AClubsAllTimeRecordCountsHomeAwayCompetitionsRegionsAndTheBiggestMatches) {
    Session s([](const fs::path& root) {
        Season(root, "鹿島", 2009,
               {{"11,28", "横浜FM", 4, 4, "J1", "日産"},
                {"11,03", "ソニー仙台", 5, 0, "天皇杯", "カシマ"},
                {"05,10", "札幌", 0, 2, "J1", "札幌ド"},
                {"04,04", "浦和", 3, 1, "J1", "カシマ"}});
        Season(root, "鹿島", 2008, {{"09,13", "G大阪", 4, 0, "J1", "カシマ"}});
    });
    s.Run("select cb_Info_02 鹿島\n");
    EXPECT_EQ(ToUtf8(s.C("p_Mode1").Caption()), "鹿島 の通算成績");
    EXPECT_EQ(Row(s, 0), "鹿島||||||集計|データ|2009～|2008|");
    EXPECT_EQ(Row(s, 2), "Home|2|2|0|0|7|1|100%|||");
    EXPECT_EQ(Row(s, 3), "Away|2|0|1|1|4|6|0%|||");
    EXPECT_EQ(Row(s, 5), "J1|4|2|1|1|11|7|50%|||");
    EXPECT_EQ(Row(s, 10), "天皇杯|1|1|0|0|5|0|100%|||");
    EXPECT_EQ(Row(s, 15), "北海道|東北|1|0|0|1|0|2|0%||");
    EXPECT_EQ(Row(s, 16), "関東||2|1|1|0|7|5|50%||");
    EXPECT_EQ(Row(s, 18), "関西||1|1|0|0|4|0|100%||");
    // The newest of equal biggest matches stays; a league never played keeps
    // an empty row under its titles.
    EXPECT_EQ(Row(s, 22), "J1|最多|得点|試合|||||||");
    EXPECT_EQ(Row(s, 23), "2009|11|28|横浜FM|4|4|△|J1|日産|20|");
    EXPECT_EQ(Row(s, 25), "2009|11|28|横浜FM|4|4|△|J1|日産|20|");
    EXPECT_EQ(Row(s, 27), "||||||||||");
    EXPECT_EQ(s.window.sheet.At(1, 0).background, colors::kDataCell);
    EXPECT_EQ(s.window.sheet.At(5, 7).textColor, RateColorOf(50));
    EXPECT_EQ(s.Text("edt_Info01"), "");
}

TEST(Rankings, RatesAreTruncatedAndOrderedByRateThenMatches) {
    Session s([](const fs::path& root) {
        Season(root, "鹿島", 2009, Games(3, 2));   // 2/3: 66.6%
        Season(root, "浦和", 2009, Games(6, 4));   // 66.6% with more matches: above 鹿島
        Season(root, "川崎F", 2009, Games(3, 2));  // fully equal to 鹿島: after it, in list order
        Season(root, "G大阪", 2009, Games(5, 5, "天皇杯"));  // cup only: no row
        std::vector<Game> few = Games(16, 0);
        for (int i = 0; i < 3; ++i) few[i].conceded = 0;  // 13 conceded in 16: 0.812
        Season(root, "広島", 2009, few);
        std::vector<Game> many = Games(34, 0);
        for (int i = 0; i < 7; ++i) many[i].conceded = 2;  // 41 in 34: 1.205
        Season(root, "C大阪", 2009, many);
    });
    s.Run("select cb_Info_07 J1勝率ランク\n");
    EXPECT_EQ(ToUtf8(s.C("p_Mode1").Caption()), "J1 勝率ランク  データ(2009～2009)");
    EXPECT_EQ(Row(s, 1), "1|浦和|6|4|0|2|4|2|66.6%||");
    EXPECT_EQ(Row(s, 2), "2|鹿島|3|2|0|1|2|1|66.6%||");
    EXPECT_EQ(Row(s, 3), "3|川崎F|3|2|0|1|2|1|66.6%||");
    // Equal rates of 0: more matches first.
    EXPECT_EQ(Row(s, 4), "4|C大阪|34|0|0|34|0|41|0.0%||");
    EXPECT_EQ(Row(s, 5), "5|広島|16|0|3|13|0|13|0.0%||");
    EXPECT_EQ(Row(s, 6), "||||||||||");
    EXPECT_EQ(ToUtf8(s.window.sideBar->cb_Info_02.Text()), "通算成績");

    s.Run("select cb_Info_07 J1防御率ランク\n");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 8).text), "0.333");
    EXPECT_EQ(Row(s, 4), "4|広島|16|0|3|13|0|13|0.812||");
    EXPECT_EQ(Row(s, 5), "5|C大阪|34|0|0|34|0|41|1.205||");
    s.Run("select cb_Info_07 J1得点率ランク\n");
    EXPECT_EQ(Row(s, 1), "1|浦和|6|4|0|2|4|2|0.666||");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(5, 1).text), "広島");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(5, 8).text), "0.000");

    for (auto [kind, count, matches, text] :
         {std::tuple{stats::RateKind::Win, 1000, 1000, "100.0%"},
          std::tuple{stats::RateKind::Win, 1, 2, "50.0%"},
          std::tuple{stats::RateKind::Scoring, 29, 20, "1.450"},
          std::tuple{stats::RateKind::Defence, 1, 20, "0.050"}})
        EXPECT_EQ(stats::RankingRateText(kind, count, matches), text);
}

// A goal typed as "-1" in a data sheet makes a club's goals below zero:
// its ratio reads with one sign in front, as every other number does.
TEST(Rankings, RatiosBelowZeroCarryOneSignInFront) {
    Session s([](const fs::path& root) {
        std::vector<Game> games = Games(2, 0);
        games[0].scored = -1;    // -1 scored in 2: -0.500
        games[0].conceded = -3;  // -3 conceded in 2: -1.500
        games[1].conceded = 0;
        Season(root, "鹿島", 2009, games);
    });
    s.Run("select cb_Info_07 J1得点率ランク\n");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 8).text), "-0.500");
    s.Run("select cb_Info_07 J1防御率ランク\n");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 8).text), "-1.500");
    for (auto [kind, count, matches, text] :
         {std::tuple{stats::RateKind::Scoring, -1, 3, "-0.333"},
          std::tuple{stats::RateKind::Defence, -31, 20, "-1.550"},
          std::tuple{stats::RateKind::Win, 0, 0, "0.0%"}})
        EXPECT_EQ(stats::RankingRateText(kind, count, matches), text);
}

TEST(Rankings, AClubAgainstEveryClub) {
    Session s([](const fs::path& root) {
        Season(
            root, "鹿島", 2009,
            {{"05,01", "浦和", 2, 2, "J1", "カシマ"}, {"04,01", "札幌", 3, 0, "天皇杯", "カシマ"}});
    });
    s.Run("select cb_Info_12 鹿島\n");
    EXPECT_EQ(ToUtf8(s.C("p_Mode1").Caption()), "鹿島と各クラブとの対戦成績");
    // The demo's current season first (浦和 twice), then the archive; every
    // competition counts; list order, no sort.
    const std::string sheet = Row(s, 0) + "\n" + Row(s, 1) + "\n" + Row(s, 2);
    EXPECT_EQ(Row(s, 0), "|対戦チーム|試合数|勝ち|分け|負け|得点|失点|勝率||");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 1).text), "浦和");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 2).text), "3") << sheet;
    bool sapporo = false;
    for (int r = 1; r < DataSheet::kRows; ++r)
        if (ToUtf8(s.window.sheet.At(r, 1).text) == "札幌") {
            sapporo = true;
            EXPECT_EQ(Row(s, r).substr(Row(s, r).find("|札幌|")), "|札幌|1|1|0|0|3|0|100%||");
        }
    EXPECT_TRUE(sapporo) << sheet;
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The dispatcher's selectors 12 and 13 compute the league records of the
// record panel's league.
// A goal cell that is not a whole number stops the ranking with the
// conversion error; the status box is emptied all the same.
TEST(Rankings, ABadGoalCellStopsWithTheConversionError) {
    Session s([](const fs::path& root) {
        Season(root, "鹿島", 2009, {{"05,01", "浦和", 1, 0, "J1", "カシマ"}});
    });
    const fs::path file = s.dir.Path() / "Data/Data_Team/Games/Old/鹿島2009.txt";
    std::string bytes = test::ReadBytes(file);
    bytes.replace(bytes.find(",1,0,"), 5, ",x,0,");
    test::WriteBytes(file, bytes);
    const std::string out = s.Run("select cb_Info_07 J1勝率ランク\n");
    EXPECT_NE(out.find("error: 'x' is not a valid integer value."), std::string::npos) << out;
    EXPECT_EQ(s.Text("edt_Info01"), "");
}

TEST(Rankings, TheDispatcherRunsTheLeagueRecords) {
    Session s;
    const fs::path folder = s.dir.Path() / "Data/Data_Rank/J1";
    s.window.Invoke([&] { s.window.clubRankings->Show(ui::ClubRanking::PointsAndTitles); });
    EXPECT_TRUE(fs::exists(folder / "リーグ最多勝ち点記録.txt"));
    EXPECT_FALSE(fs::exists(folder / "リーグ連勝記録.txt"));
    s.window.Invoke([&] { s.window.clubRankings->Show(ui::ClubRanking::Streaks); });
    EXPECT_TRUE(fs::exists(folder / "リーグ連勝記録.txt"));
}

}  // namespace
}  // namespace ks
