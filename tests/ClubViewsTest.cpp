// The club views of the J-League panel: a club's season with its colours and
// home matches, an archived season and its summary, the record against an
// opponent across former names, and the rate formats of the summaries.
#include <sstream>

#include "ClubViewsFixture.h"
#include "driver/ScriptDriver.h"
#include "stats/MatchTally.h"
#include "ui/edit/DataEditScreen.h"

namespace ks {
namespace {

using test::Match;
using test::ViewsTree;
using test::ViewsWindow;

constexpr Rgb kKashimaRed{204, 17, 34};
constexpr Rgb kGambaBlue{34, 68, 204};

// 鹿島's current season, newest first: a home league win over G大阪, an
// away draw, a home cup win over G大阪's former name, an away defeat.
const std::vector<std::string> kKashimaSeason = {
    Match("2010,04,10", "G大阪", 2, 1, "J1", "カシマ", "18"),
    Match("2010,04,03", "札幌", 0, 0, "J1", "札幌ド", "12"),
    Match("2010,03,27", "松下電器", 1, 0, "天皇杯", "カシマ", "無"),
    Match("2010,03,20", "浦和", 1, 2, "J1", "埼玉", "10"),
};

// A 2009 season of twenty matches, filed under 鹿島's former name: 29 goals
// scored, 30 conceded, three clean sheets; the oldest five are the longest
// win run and, with the draw before them, the longest unbeaten run.
std::vector<std::string> Season2009() {
    struct M {
        const char* opponent;
        int scored, conceded;
    } ms[] = {{"浦和", 0, 2}, {"松下電器", 2, 1}, {"浦和", 1, 0}, {"浦和", 1, 1},  {"浦和", 1, 3},
              {"浦和", 3, 2}, {"浦和", 2, 2},     {"浦和", 0, 1}, {"G大阪", 1, 4}, {"浦和", 0, 0},
              {"浦和", 2, 1}, {"浦和", 1, 2},     {"浦和", 2, 2}, {"浦和", 0, 3},  {"浦和", 1, 1},
              {"浦和", 2, 1}, {"浦和", 3, 1},     {"浦和", 2, 0}, {"浦和", 3, 2},  {"浦和", 2, 1}};
    std::vector<std::string> lines;
    int day = 28;
    for (const M& m : ms) {
        lines.push_back(Match("2009,10," + Pad2(day), m.opponent, m.scored, m.conceded));
        --day;
    }
    return lines;
}

struct ClubViewsTest : ::testing::Test {
    ClubViewsTest() {
        tree.Club("鹿島", kKashimaSeason);
        tree.Club("G大阪", {Match("2010,04,10", "鹿島", 1, 2, "J1", "カシマ", "18")});
        tree.Archive("住友金属2009", Season2009());
        // Won entirely: 37 goals in three matches.
        tree.Archive("鹿島2008",
                     {Match("2008,11,30", "浦和", 20, 0), Match("2008,11,23", "浦和", 10, 1),
                      Match("2008,11,16", "浦和", 7, 0)});
        tree.Archive("鹿島2007", {});
    }
    ViewsTree tree;
};

TEST_F(ClubViewsTest, ChoosingAClubShowsItsSeasonInItsColoursWithHomeMatchesShaded) {
    ViewsWindow v(tree);
    // Before any club is chosen the year and opponent selectors and the
    // opponent picker of every league are off: they would show nothing.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &v.bar().cb_TeamJ1R, &v.bar().cb_TeamJ1_2, &v.bar().btnJ1_b, &v.bar().cb_TeamJ2R,
             &v.bar().cb_TeamJ2_2, &v.bar().btnJ2_b, &v.bar().cb_TeamJ3R, &v.bar().cb_TeamJ3_2,
             &v.bar().btnJ3_b})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    v.window.dataSheetPanel->rg_SheetType.SetIndex(0);
    v.Select(v.bar().cb_TeamJ1, "鹿島");

    EXPECT_EQ(v.Row(0), "鹿島|日付| |対戦|得点|失点|勝敗|カテゴリ|競技場|気温");
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(v.At(0, c).background, kKashimaRed) << c;
        EXPECT_EQ(v.At(0, c).textColor, colors::kBlack) << c;
        EXPECT_TRUE(v.At(0, c).bold) << c;
    }
    EXPECT_EQ(v.Row(1), "2010|04|10|G大阪|2|1|○|J1|カシマ|18");
    // Home matches (カシマ) are shaded except the opponent, which keeps its
    // club's colours; the away match and the rows past the file are not.
    for (int c = 0; c < 10; ++c) {
        if (c == 3) continue;
        EXPECT_EQ(v.At(1, c).background, colors::kDataCell) << c;
        EXPECT_EQ(v.At(3, c).background, colors::kDataCell) << c;
        EXPECT_EQ(v.At(2, c).background, colors::kEmptyCell) << c;
        EXPECT_EQ(v.At(5, c).background, colors::kEmptyCell) << c;
    }
    EXPECT_EQ(v.At(1, 3).background, kGambaBlue);
    EXPECT_TRUE(v.At(1, 3).bold);
    // A former name is painted in its club's colours.
    EXPECT_EQ(v.At(3, 3).background, kGambaBlue);

    // The data-edit boxes name the file; sort and save are offered.
    EXPECT_EQ(ToUtf8(v.s().edt_FilePath.Text()), "Data\\Data_Team\\Games\\");
    EXPECT_EQ(ToUtf8(v.s().edt_FileName.Text()), "鹿島.txt");
    EXPECT_EQ(v.s().edt_FileCnt.Text(), IntToStr(static_cast<long long>(fs::file_size(
                                            tree.dir.Path() / "Data/Data_Team/Games/鹿島.txt"))));
    EXPECT_TRUE(v.window.dataEdit->btn_DataWrite.Enabled());
    EXPECT_EQ(v.window.state.CurrentLeague, 0);

    // The year list offers the archived seasons, under any of the club's names.
    EXPECT_TRUE(v.bar().cb_TeamJ1R.Enabled());
    EXPECT_EQ(v.bar().cb_TeamJ1R.Items(),
              (std::vector<std::string>{Sj("年度"), "2009", "2008", "2007"}));
    EXPECT_EQ(v.Title(), "鹿島 の 2010年の成績");
    EXPECT_EQ(v.s().rg_SheetType.Index(), 1);
    EXPECT_EQ(v.s().edt_Info01.Text(), "");
    EXPECT_TRUE(v.host.messages.empty());

    // Back to "選択": nothing shown, the year and opponent selectors off.
    v.Select(v.bar().cb_TeamJ1, "選択");
    EXPECT_EQ(v.Row(1), "|||||||||");
    EXPECT_FALSE(v.bar().cb_TeamJ1R.Enabled());
    EXPECT_FALSE(v.bar().cb_TeamJ1_2.Enabled());
    EXPECT_FALSE(v.bar().btnJ1_b.Enabled());
    EXPECT_EQ(v.Title(), "参考データ");
}

TEST_F(ClubViewsTest, AClubWithoutHomeStadiumsGetsNoShadingAndAMissingFileShowsOnlyItsMessage) {
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "G大阪");
    EXPECT_EQ(v.Text(1, 8), "カシマ");
    EXPECT_EQ(v.At(1, 0).background, colors::kEmptyCell);
    // Header in G大阪's colours: white on blue.
    EXPECT_EQ(v.At(0, 5).background, kGambaBlue);
    EXPECT_EQ(v.At(0, 5).textColor, colors::kWhite);

    v.Select(v.bar().cb_TeamJ2, "札幌");
    EXPECT_EQ(v.host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_EQ(v.Row(0), "|||||||||");
    EXPECT_EQ(ToUtf8(v.s().edt_FileName.Text()), "札幌.txt");
    EXPECT_EQ(v.window.state.CurrentLeague, 1);
}

TEST_F(ClubViewsTest, AnArchivedSeasonFoundUnderAFormerNameShowsItsSummary) {
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    v.Select(v.bar().cb_TeamJ1R, "2009");

    EXPECT_EQ(v.Row(0), "鹿島|日付| |対戦|得点|失点|勝敗|カテゴリ|競技場|気温");
    EXPECT_EQ(v.At(0, 9).background, kKashimaRed);
    EXPECT_EQ(v.Text(20, 3), "浦和");
    EXPECT_EQ(v.At(20, 0).background, colors::kDataCell);
    // Saved back under the club's current name.
    EXPECT_EQ(ToUtf8(v.s().edt_FilePath.Text()), "Data\\Data_Team\\Games\\Old\\");
    EXPECT_EQ(ToUtf8(v.s().edt_FileName.Text()), "鹿島2009.txt");
    EXPECT_TRUE(v.window.dataEdit->btn_Sort.Enabled());
    EXPECT_EQ(v.Title(), "鹿島 の 2009年の成績");

    EXPECT_EQ(v.Summary(0), "2009|年度|戦績|||");
    EXPECT_EQ(v.Summary(1), "勝ち|分け|負け|得点|失点|無失点");
    EXPECT_EQ(v.Summary(2), "9|5|6|29|30|3");
    EXPECT_EQ(v.Summary(3), "|||||");
    EXPECT_EQ(v.Summary(4), "試合数|20||勝率|45%|");
    EXPECT_EQ(v.Summary(5), "得点率|1.45||防御率|1.5|");
    EXPECT_EQ(v.Summary(6), "連勝記録|5||無敗記録|6|");

    // A season won entirely: the run is every match.
    v.Select(v.bar().cb_TeamJ1R, "2008");
    EXPECT_EQ(v.Summary(4), "試合数|3||勝率|100%|");
    EXPECT_EQ(v.Summary(5), "得点率|12.3||防御率|0.33|");
    EXPECT_EQ(v.Summary(6), "連勝記録|3||無敗記録|3|");

    // A season without matches shows zeros.
    v.Select(v.bar().cb_TeamJ1R, "2007");
    EXPECT_EQ(v.Summary(2), "0|0|0|0|0|0");
    EXPECT_EQ(v.Summary(4), "試合数|0||勝率|0%|");
    EXPECT_EQ(v.Summary(5), "得点率|0||防御率|0|");

    // "年度" brings the current season back.
    v.Select(v.bar().cb_TeamJ1R, "年度");
    EXPECT_EQ(v.Text(1, 3), "G大阪");
    EXPECT_EQ(ToUtf8(v.s().edt_FileName.Text()), "鹿島.txt");
    EXPECT_EQ(v.Title(), "鹿島 の 2010年の成績");
    EXPECT_TRUE(v.host.errors.empty());
}

TEST_F(ClubViewsTest, AGoalsCellThatIsNoNumberEndsTheArchivedSeasonWithTheConversionError) {
    tree.Archive("鹿島2006", {"2006,05,01,浦和,2x,1,○,J1,カシマ,20,"});
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    v.Select(v.bar().cb_TeamJ1R, "2006");
    EXPECT_EQ(v.host.errors, std::vector<std::string>{"'2x' is not a valid integer value."});
    // The list stays as far as it was drawn; the busy box is emptied.
    EXPECT_EQ(v.Text(1, 4), "2x");
    EXPECT_EQ(v.Summary(0), "|||||");
    EXPECT_EQ(v.s().edt_Info01.Text(), "");
}

TEST_F(ClubViewsTest, HeadToHeadCountsFormerNamesInTheArchivesOnly) {
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    v.Select(v.bar().cb_TeamJ1_2, "G大阪");

    EXPECT_EQ(v.Row(0), "年|月|日|対戦|得点|失点|勝敗|カテゴリー|競技場|気温");
    for (int c = 0; c < 10; ++c) EXPECT_EQ(v.At(0, c).background, colors::kDataCell) << c;
    // The current season's cup match against 松下電器 does not count; the
    // archived one does, painted as G大阪.
    EXPECT_EQ(v.Row(1), "2010|04|10|G大阪|2|1|○|J1|カシマ|18");
    EXPECT_EQ(v.Row(2), "2009|10|27|松下電器|2|1|○|J1|カシマ|20");
    EXPECT_EQ(v.Row(3), "2009|10|20|G大阪|1|4|×|J1|カシマ|20");
    EXPECT_EQ(v.Row(4), "|||||||||");
    EXPECT_EQ(v.At(2, 3).background, kGambaBlue);

    EXPECT_EQ(v.Summary(0), "鹿島|  対|G大阪|||");
    EXPECT_EQ(v.Summary(2), "2|0|1|5|6|0");
    EXPECT_EQ(v.Summary(4), "試合数|3||勝率|66%|");
    EXPECT_EQ(v.Summary(5), "得点率|1.66||防御率|2.00|");
    EXPECT_EQ(v.Summary(6), "連勝記録|2||無敗記録|2|");
    EXPECT_EQ(v.Title(), "鹿島 と G大阪 の対戦成績");
    EXPECT_FALSE(v.window.dataEdit->btn_DataWrite.Enabled());
    EXPECT_EQ(v.s().rg_SheetType.Index(), 1);
}

TEST_F(ClubViewsTest, HeadToHeadOfAClubWithoutANameRowFindsItsOwnArchives) {
    tree.Club("札幌", {Match("2010,04,03", "鹿島", 0, 0, "J1", "札幌ド")});
    tree.Archive("札幌2009", {Match("2009,08,01", "住友金属", 0, 3, "J1", "札幌ド")});
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ2, "札幌");
    EXPECT_EQ(v.bar().cb_TeamJ2R.Items(), (std::vector<std::string>{Sj("年度"), "2009"}));
    v.Select(v.bar().cb_TeamJ2_2, "鹿島");
    EXPECT_EQ(v.Text(1, 3), "鹿島");
    EXPECT_EQ(v.Text(2, 3), "住友金属");
    EXPECT_EQ(v.At(2, 3).background, kKashimaRed);
    EXPECT_EQ(v.Summary(2), "0|1|1|0|3|1");
    EXPECT_EQ(v.Summary(4), "試合数|2||勝率|0%|");
    EXPECT_EQ(v.Summary(5), "得点率|0.00||防御率|1.50|");
}

TEST_F(ClubViewsTest, HeadToHeadWithoutMatchesShowsZeroRates) {
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    v.Select(v.bar().cb_TeamJ1_2, "HondaFC");
    EXPECT_EQ(v.Row(1), "|||||||||");
    EXPECT_EQ(v.Summary(4), "試合数|0||勝率|0|");
    EXPECT_EQ(v.Summary(5), "得点率|0||防御率|0|");
}

TEST_F(ClubViewsTest, HeadToHeadShowsAHundredMatchesAndTheOpponentListsFirstItemNothing) {
    tree.ArchiveSixtyWinsTwice();
    ViewsWindow v(tree);
    v.Select(v.bar().cb_TeamJ1, "鹿島");
    v.Select(v.bar().cb_TeamJ1_2, "札幌");
    EXPECT_EQ(v.Text(100, 3), "札幌");
    EXPECT_EQ(v.Text(101, 3), "");
    // The current season's draw, then 120 archived wins.
    EXPECT_EQ(v.Summary(2), "120|1|0|120|0|121");
    EXPECT_EQ(v.Summary(6), "連勝記録|120||無敗記録|121|");

    v.Select(v.bar().cb_TeamJ1_2, "選択");
    EXPECT_EQ(v.Row(1), "|||||||||");
    EXPECT_EQ(v.Title(), "参考データ");
}

// The same views scripted through the driver, as a user automates them.
TEST_F(ClubViewsTest, TheDriverShowsAnArchivedSeasonByItsSelectors) {
    DriverOptions o;
    o.root = tree.dir.Path();
    o.today = {2010, 4, 17};
    std::istringstream script(
        "select cb_TeamJ1 鹿島\n"
        "dump cb_TeamJ1R\n"
        "select cb_TeamJ1R 2009\n"
        "dump sg2\n"
        "dump p_Mode1\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(o, script, out, err), 0) << err.str();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("cb_TeamJ1R: [年度|2009|2008|2007] index=0"), std::string::npos) << shown;
    EXPECT_NE(shown.find("sg2 0: 2009|年度|戦績|||\n"
                         "sg2 1: 勝ち|分け|負け|得点|失点|無失点\n"
                         "sg2 2: 9|5|6|29|30|3\n"
                         "sg2 4: 試合数|20||勝率|45%|\n"
                         "sg2 5: 得点率|1.45||防御率|1.5|\n"
                         "sg2 6: 連勝記録|5||無敗記録|6|\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("p_Mode1: caption=鹿島 の 2009年の成績"), std::string::npos) << shown;
}

TEST(MatchRates, AreCutNotRoundedInTheFormOfTheirView) {
    using stats::PerMatchRate;
    using stats::RateForm;
    struct Case {
        long long total;
        int matches;
        RateForm form;
        const char* shown;
    } cases[] = {
        {29, 20, RateForm::Season, "1.45"},     {30, 20, RateForm::Season, "1.5"},
        {30, 20, RateForm::HeadToHead, "1.50"}, {40, 20, RateForm::Season, "2"},
        {40, 20, RateForm::HeadToHead, "2.00"}, {37, 3, RateForm::Season, "12.3"},
        {21, 2, RateForm::HeadToHead, "10.5"},  {2, 3, RateForm::HeadToHead, "0.66"},
        {0, 0, RateForm::Season, "0"},          {0, 0, RateForm::HeadToHead, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PerMatchRate(c.total, c.matches, c.form), c.shown) << c.total << "/" << c.matches;
}

}  // namespace
}  // namespace ks
