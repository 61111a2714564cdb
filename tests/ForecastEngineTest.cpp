// The forecast engine on single match rows: the totals of both clubs, the
// climate, rating and season points, the user's bonus, the decision
// limits and the panel colours that let a run take back the last one.
#include <string>

#include "TestSupport.h"
#include "core/Convert.h"
#include "forecast/ForecastEngine.h"
#include "forecast/ForecastTables.h"
#include "forecast/HitCount.h"
#include "forecast/Ratings.h"

namespace ks {
namespace {

using namespace forecast;

// The marks of a row as "1", "0", "2" boxes: '-' unticked and neutral, 'E'
// an engine pick, 'C' a confirmed pick, 'U' a tick with a neutral panel.
std::string Marks(const MatchRow& row) {
    std::string s;
    for (const PickBox& p : row.picks) {
        if (!p.ticked && p.colour == kNeutral)
            s += '-';
        else if (p.ticked && p.colour == kEnginePick)
            s += 'E';
        else if (p.ticked && p.colour == kConfirmed)
            s += 'C';
        else if (p.ticked && p.colour == kNeutral)
            s += 'U';
        else
            s += '?';
    }
    return s;
}

// A rating file from "club,rating" lines (UTF-8).
Ratings RatingText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += Sj(l) + "\r\n";
    return Ratings(text);
}

MatchRow Row(const char* home, const char* away, const std::string& ticks = "---",
             const char* temp = "") {
    MatchRow row;
    row.home = home[0] ? Sj(home) : "";
    row.away = away[0] ? Sj(away) : "";
    row.temperature = temp;
    for (int k = 0; k < 3; ++k) row.picks[k].ticked = ticks[k] == 'x';
    return row;
}

struct Fixture {
    ClubStatusTable status;
    Ratings ratings =
        RatingText({"見出し,評価", "甲,10", "乙,9", "丙,15", "丁,25", "負,-2", "空,"});
    SeasonalTable seasonal = BuildSeasonalTable();
    ForecastInputs In(int month = 4) { return {status, ratings, seasonal, month}; }
};

TEST(ForecastEngine, DecisionLimitsAndUserBonus) {
    // Clubs without status and outside the seasonal table: the totals are
    // their ratings alone (甲 10, 乙 9, 丙 15, 丁 25, 無 none).
    struct Case {
        const char* home;
        const char* away;
        bool withBonus;
        const char* ticks;
        const char* marks;
    } cases[] = {
        {"乙", "乙", false, "---", "-E-"},  // d = 0
        {"乙", "無", false, "---", "-E-"},  // d = 9
        {"無", "乙", false, "---", "-E-"},  // d = -9
        {"甲", "無", false, "---", "E--"},  // d = 10
        {"無", "甲", false, "---", "--E"},  // d = -10
        {"空", "無", false, "---", "-E-"},  // an empty rating counts 0
        // "予想": a ticked "0" widens the draw to +-20, and the tick is confirmed.
        {"丙", "無", true, "-x-", "-C-"},
        {"丙", "無", false, "-x-", "EU-"},
        // A ticked "1" turns -25 into -5: a draw, the user's tick stays neutral.
        {"無", "丁", true, "x--", "UE-"},
        // A ticked "2" adds 20 away: 10 - 20 = -10.
        {"甲", "無", true, "--x", "--C"},
        // Only the first tick counts, in the order 1, 2, 0: "1" +20 home.
        {"無", "丁", true, "x-x", "UEU"},
        // "自動" ignores the ticks, and confirms the one it agrees with.
        {"甲", "無", false, "x--", "C--"},
        // A side with no club: no decision.
        {"甲", "", false, "---", "---"},
        {"", "甲", false, "x--", "U--"},
    };
    Fixture f;
    for (const Case& c : cases) {
        MatchRow row = Row(c.home, c.away, c.ticks);
        ForecastRow(row, f.In(), c.withBonus);
        EXPECT_EQ(Marks(row), c.marks)
            << c.home << " " << c.away << " " << c.ticks << " " << c.withBonus;
    }
}

TEST(ForecastEngine, HomeCountsSixStatusValuesAwayFive) {
    Fixture f;
    f.status[0] = {Sj("鹿島"), {1, 2, 3, 0, 0, 4}};  // 6 without the losing run, 10 with it
    f.status[1] = {Sj("浦和"), {0, 0, 0, 0, 0, 0}};
    auto totals = [&](const char* home, const char* away) {
        // April: 鹿島 has season value 1, 浦和 2.
        return Totals(Row(home, away), f.In(4), false);
    };
    RowTotals t = totals("鹿島", "浦和");
    EXPECT_EQ(t.home, 10 + 1);
    EXPECT_EQ(t.away, 0);
    t = totals("浦和", "鹿島");
    EXPECT_EQ(t.home, 2);
    EXPECT_EQ(t.away, 6);
    // A club of another league, not in the status table, has its bonuses
    // alone.
    t = totals("甲", "鹿島");
    EXPECT_EQ(t.home, 10);
    // Totals wrap at 16 bits as the original's did.
    Fixture big;
    big.ratings = RatingText({"甲,32767"});
    big.status[0] = {Sj("甲"), {1, 0, 0, 0, 0, 0}};
    EXPECT_EQ(Totals(Row("甲", "乙"), big.In(), false).home, -32768);
}

TEST(ForecastEngine, ClimateBonusOfTheHomeClubOnly) {
    struct Case {
        const char* club;
        int temperature;
        int bonus;
    } cases[] = {
        {"C大阪", 30, 6}, {"C大阪", 35, 8}, {"京都", 34, 6}, {"C大阪", 25, 3}, {"C大阪", 24, 0},
        {"山形", -3, 6},  {"山形", 0, 6},   {"山形", 1, 4},  {"山形", 5, 4},   {"山形", 6, 3},
        {"仙台", 10, 2},  {"仙台", 11, 0},  {"新潟", 0, 4},  {"福岡", 30, 4},  {"神戸", 29, 1},
        {"愛媛", 35, 3},  {"鹿島", 40, 0},  {"熊本", 25, 2}, {"広島", 36, 4},  {"鳥栖", 30, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClimateBonus(Sj(c.club), c.temperature), c.bonus) << c.club << c.temperature;

    // In a row: the home club gains, the away club's climate is not asked.
    Fixture f;
    RowTotals t = Totals(Row("山形", "仙台", "---", "-3"), f.In(4), false);
    EXPECT_EQ(t.home, 6 + 1);  // climate and the April season value
    EXPECT_EQ(t.away, 0);
    EXPECT_EQ(Totals(Row("山形", "仙台", "---", ""), f.In(4), false).home, 1);
}

TEST(ForecastEngine, SeasonalTableByTwoMonthPeriods) {
    SeasonalTable t = BuildSeasonalTable();
    int listed = 0;
    for (const SeasonalEntry& e : t) listed += !e.name.empty();
    EXPECT_EQ(listed, 37);
    // 鹿島: 3 2 1 1 2 3; 草津, the last row: 0 0 1 1 1 0.
    const int kashima[13] = {0, 3, 2, 2, 1, 1, 1, 1, 2, 2, 3, 3, 3};
    const int kusatsu[13] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(SeasonalValue(t, Sj("鹿島"), m), kashima[m]) << m;
        EXPECT_EQ(SeasonalValue(t, Sj("草津"), m), kusatsu[m]) << m;
    }
    EXPECT_EQ(SeasonalValue(t, Sj("東京V"), 6), 3);
    EXPECT_EQ(SeasonalValue(t, Sj("松本山"), 6), 0);
    EXPECT_EQ(SeasonalValue(t, "", 6), 0);
}

TEST(ForecastEngine, RerunsTakeBackOnlyTheEnginesPicks) {
    Fixture f;
    MatchRow row = Row("甲", "無", "-x-");
    ForecastRow(row, f.In(), false);
    EXPECT_EQ(Marks(row), "EU-");
    ForecastRow(row, f.In(), false);
    EXPECT_EQ(Marks(row), "EU-");
    // The user agrees with the engine afterwards: the next run confirms.
    row.picks[kHomeWin].ticked = true;
    row.picks[kHomeWin].colour = kNeutral;
    ForecastRow(row, f.In(), false);
    EXPECT_EQ(Marks(row), "CU-");
    // The clubs change: the confirmed pick turns neutral and stays ticked.
    row.home = Sj("無");
    row.away = Sj("甲");
    ForecastRow(row, f.In(), false);
    EXPECT_EQ(Marks(row), "UUE");
    // An engine pick that the user unticked is simply neutral again.
    row.picks[kAwayWin].ticked = false;
    UndoEngineMarks(row);
    EXPECT_EQ(Marks(row), "UU-");
    ClearRow(row);
    EXPECT_EQ(Marks(row), "---");
}

TEST(ForecastEngine, BadTemperatureOrRatingStopsAfterTheUndo) {
    Fixture f;
    MatchRow row = Row("甲", "無");
    ForecastRow(row, f.In(), false);
    ASSERT_EQ(Marks(row), "E--");
    row.temperature = "14.6";
    try {
        ForecastRow(row, f.In(), false);
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Message(), "'14.6' is not a valid integer value.");
    }
    EXPECT_EQ(Marks(row), "---");

    // A bad rating counts only when it is a rating of the row's clubs.
    f.ratings = RatingText({"甲,10", "悪,x1"});
    row = Row("甲", "無");
    EXPECT_EQ(ForecastRow(row, f.In(), false), kHomeWin);
    row = Row("甲", "悪");
    EXPECT_THROW(ForecastRow(row, f.In(), false), ConversionError);
}

TEST(Ratings, FileLinesAndItsAbsence) {
    test::TempDir dir;
    DataRoot root(dir.Path());
    EXPECT_EQ(Ratings::Load(root).Of(Sj("鹿島")), 0);  // no folder
    // A list longer than the original's 999-byte buffer is read whole.
    std::vector<std::string> lines{"チーム,格付け"};
    for (int i = 0; i < 120; ++i) lines.push_back("クラブ" + IntToStr(i) + "," + IntToStr(i));
    lines.push_back("鹿島,7");
    lines.push_back("浦和,-3");
    lines.push_back("鹿島,8");
    test::WriteLines(dir.Path() / "Data/Data_Team/Rank/Rank.txt", lines);
    Ratings r = Ratings::Load(root);
    EXPECT_EQ(r.Of(Sj("クラブ119")), 119);
    EXPECT_EQ(r.Of(Sj("浦和")), -3);
    EXPECT_EQ(r.Of(Sj("鹿島")), 8);  // the last of its lines
    EXPECT_EQ(r.Of(Sj("クラブ")), 0);
    // The heading is harmless as long as no club is called like it.
    EXPECT_THROW(r.Of(Sj("チーム")), ConversionError);
}

TEST(HitCount, CountAndRoundedRate) {
    const int toto[14] = {0, 8, 15, 23, 31, 38, 46, 54, 62, 69, 77, 85, 92, 100};
    for (int n = 0; n <= 13; ++n) EXPECT_EQ(HitRateText(n, 13), IntToStr(toto[n]) + "%") << n;
    const int goal[7] = {0, 17, 33, 50, 67, 83, 100};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(HitRateText(n, 6), IntToStr(goal[n]) + "%") << n;
    EXPECT_EQ(HitRateText(3, 5), "60%");
    EXPECT_EQ(HitCountText(9, 13), "9/13");
}

}  // namespace
}  // namespace ks
