// The club status: the sheet image of a file, the per-match values, the
// weighting and scaling arithmetic, the season history, and whole status
// runs over small data trees.
#include <set>

#include "StatsFixtures.h"
#include "core/DataSheet.h"
#include "matches/StatusMath.h"
#include "stats/ClubStatusRun.h"
#include "stats/SeasonHistory.h"

namespace ks {
namespace {

using namespace stats;
using namespace test;

// A match file's sheet image from scores, newest first.
SheetImage Image(const std::vector<std::pair<int, int>>& scores,
                 const std::string& category = "J1") {
    std::string buf = Sj(test::kMatchHeader) + "\r\n";
    for (auto [f, a] : scores) buf += Sj(MatchLine("2010,04,17", "鹿島", f, a, category)) + "\r\n";
    return SheetImage(buf);
}

std::vector<std::string> Lines(int count, int scored, int conceded,
                               const std::string& category = "J1") {
    return std::vector<std::string>(count,
                                    MatchLine("2010,04,17", "鹿島", scored, conceded, category));
}

TEST(SheetImage, SeesAFileExactlyAsTheSheetDoes) {
    std::string full = Sj(test::kMatchHeader) + "\r\n";
    for (int i = 0; i < 130; ++i) full += Sj(MatchLine("2010,04,17", "鹿島", i % 5, 1)) + "\r\n";
    const std::string cases[] = {
        "",
        full,
        "a,b,\r\nc,d,",                // last line without CR LF
        "a,b\r\nc,d,\r\n",             // a line end without a comma runs into the next line
        "a,b,\nc,",                    // a bare LF after a comma is part of the next field
        std::string("a,b,\0c,d,", 9),  // a NUL ends the data
        "a,b,\r\ntail",                // a last field without a comma
    };
    for (const std::string& buf : cases) {
        DataSheet sheet;
        size_t stop = FillSheetFromBuffer(sheet, buf);
        SheetImage image(buf);
        EXPECT_EQ(image.StopPosition(), stop) << buf;
        for (int k = 0; k < DataSheet::kCells; ++k)
            ASSERT_EQ(image.At(k / 10, k % 10), sheet[k].text) << "cell " << k << " of " << buf;
    }
    // Copies keep their own cells.
    SheetImage a(full), b = a;
    a = SheetImage("x,");
    EXPECT_EQ(b.At(1, 3), Sj("鹿島"));
    EXPECT_EQ(b.At(101, 4), "0");  // the 101st match line is the last one visible
}

TEST(StatusMath, ScaledTotalFallsShortExactlyWhereSinglePrecisionDoes) {
    std::set<int> shortOnes{70};
    for (int n = 470; n <= 1570; n += 100) shortOnes.insert(n);
    for (int n = 6470; n <= 25570; n += 100) shortOnes.insert(n);
    for (int n = 0; n <= 65535; ++n) {
        int expected = n == 0 ? 0 : (n + 30) / 100 - (shortOnes.count(n) ? 1 : 0);
        ASSERT_EQ(ScaledTotal(n), expected) << n;
    }
    EXPECT_EQ(ScaledTotal(70), 0);
    EXPECT_EQ(ScaledTotal(170), 2);
    EXPECT_EQ(ScaledTotal(470), 4);
    EXPECT_EQ(ScaledTotal(1570), 15);
    EXPECT_EQ(ScaledTotal(2720), 27);
}

TEST(StatusMath, WeightsAreTheNearestDoublesCutTowardZero) {
    struct Case {
        int value;
        double weight;
        int expected;
    } cases[] = {{5, 0.6, 2},   {10, 0.6, 5}, {10, 0.7, 6},  {4, 0.6, 2},
                 {-3, 0.6, -1}, {7, 0.7, 4},  {10, 0.9, 9},  {10, 0.4, 4},
                 {10, 0.8, 8},  {-1, 0.9, 0}, {19, 1.0, 19}, {-3, 0.4, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Weighted(c.value, c.weight), c.expected) << c.value << " x " << c.weight;

    const std::vector<std::string> table{Sj("J1"),  Sj("ナビスコ"), Sj("天皇杯"),
                                         Sj("ACL"), Sj("J2"),       Sj("親善試合"),
                                         Sj("JFL"), Sj("J3"),       Sj("その他")};
    auto w = [&](const char* utf8) { return WeightOf(Sj(utf8), table); };
    EXPECT_EQ(w("J1").attackDefence, 1.0);  // position 0
    EXPECT_EQ(w("ナビスコ").attackDefence, 0.9);
    EXPECT_EQ(w("天皇杯").momentumStability, 0.6);
    EXPECT_EQ(w("ACL").attackDefence, 0.4);
    EXPECT_EQ(w("J2").attackDefence, 1.0);
    EXPECT_EQ(w("親善試合").attackDefence, 0.8);
    EXPECT_EQ(w("親善試合").momentumStability, 0.7);
    EXPECT_EQ(w("JFL").attackDefence, 0.9);
    EXPECT_EQ(w("J3").momentumStability, 0.7);
    EXPECT_EQ(w("その他").attackDefence, 1.0);  // position 8
    EXPECT_EQ(w("不明").attackDefence, 1.0);
    // Positions past a short list hold the empty text: an empty category
    // takes the weight of the first of them.
    const std::vector<std::string> shortTable{Sj("J1"), Sj("ナビスコ"), Sj("天皇杯")};
    EXPECT_EQ(WeightOf("", shortTable).attackDefence, 0.4);
}

TEST(StatusMath, PerMatchValuesFollowTheRulesOfEachStatus) {
    struct Case {
        std::vector<std::pair<int, int>> scores;  // newest first
        int attack, defence, momentum, stability;
    } cases[] = {
        {{{2, 0}, {2, 0}, {2, 0}}, 8, 11, 9, 8},  // three wins
        {{{2, 0}, {2, 0}, {0, 1}}, 7, 9, 6, 8},   // ○○× ; before2 scored nothing
        {{{1, 0}, {1, 1}, {1, 1}}, 2, 6, 5, 8},   // ○△△
        {{{1, 1}, {2, 0}, {0, 0}}, 1, 8, 4, 4},   // △○△ ; before2 scored nothing
        {{{3, 0}}, 10, 4, 2, 8},                  // no earlier match
        {{{1, 0}, {1, 0}}, 1, 8, 6, 8},           // before2 missing
        {{{0, 1}}, 0, 3, 0, 1},                   // a defeat by one
        {{{0, 1}, {1, 1}, {0, 0}}, 0, 5, 0, 1},
        {{{0, 1}, {0, 0}, {0, 1}}, 0, 5, 0, 1},
        {{{0, 1}, {0, 0}, {0, 0}}, 0, 8, 0, 1},
        {{{0, 2}}, 0, -1, 0, 0},
        {{{0, 3}}, 0, -2, 0, -1},
        {{{1, 5}}, 1, -3, 0, -3},
        {{{7, 4}}, 18, -3, 2, 0},          // a win conceding four
        {{{3, 2}, {0, 0}}, 10, -1, 4, 6},  // ○△ and no third match
        {{{2, 2}}, 7, -1, 0, 2},
        {{{4, 4}}, 11, -3, 0, 0},
    };
    for (const Case& c : cases) {
        MatchValues v = MatchValuesOf(Image(c.scores), 1);
        std::string label = "case starting " + IntToStr(c.scores[0].first) + "-" +
                            IntToStr(c.scores[0].second) + " of " +
                            IntToStr(static_cast<long long>(c.scores.size()));
        EXPECT_EQ(v.attack, c.attack) << label;
        EXPECT_EQ(v.defence, c.defence) << label;
        EXPECT_EQ(v.momentum, c.momentum) << label;
        EXPECT_EQ(v.stability, c.stability) << label;
    }
}

TEST(StatusMath, LosingRunReadsTheFourNewestMarks) {
    struct Case {
        std::vector<std::pair<int, int>> scores;
        int losingRun;
    } cases[] = {
        {{{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 10}, {{{0, 1}, {0, 1}, {0, 1}, {1, 0}}, 5},
        {{{0, 1}, {0, 1}, {0, 1}}, 5},          {{{0, 1}, {0, 1}, {1, 1}}, 5},
        {{{0, 1}, {1, 0}, {0, 1}}, 0},          {{{0, 1}, {0, 1}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWindowStatusOf(Image(c.scores), {}).losingRun, c.losingRun)
            << c.scores.size();
}

class StatusRun : public ::testing::Test {
  protected:
    // Seven seasons of standings so that no season search runs out of
    // files: the club "他" alone in J1 and J2.
    void WriteQuietStandings() {
        for (int y = 2004; y <= 2010; ++y) {
            WriteStandingsFile(t.Path(), "J1", y,
                               {StandingsLine(1, "他", 70, 34, 20, 10, 4, 50, 20)});
            WriteStandingsFile(t.Path(), "J2", y,
                               {StandingsLine(1, "他", 70, 34, 20, 10, 4, 50, 20)});
        }
    }
    int Run(const LeagueClubLists& clubs, std::span<const std::string> domestic = {}) {
        return ComputeAllClubStatus(root, host, today, clubs, domestic, table, [this] { ++steps; });
    }
    const std::array<int, 6>& Values(int entry) const { return table[entry].values; }

    TempDir t;
    DataRoot root{t.Path()};
    RecordingHost host;
    Date today{2010, 7, 1};
    ClubStatusTable table;
    int steps = 0;
};

TEST_F(StatusRun, TenTwoNilWinsGiveAttack27) {
    WriteQuietStandings();
    WriteClubFile(t.Path(), "鹿島", Lines(12, 2, 0));
    WriteClubFile(t.Path(), "浦和", Lines(10, 2, 0));
    EXPECT_EQ(Run({{{Sj("鹿島"), Sj("浦和")}, {}, {}}}), 2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(steps, 2);
    // Every row worth 8 (rows 11 and 12 give rows 9 and 10 their bonus):
    // N = 8 x 340 = 2720. Defence reaches 36, above the 20 segments.
    EXPECT_EQ(table[0].name, Sj("鹿島"));
    EXPECT_EQ(Values(0), (std::array<int, 6>{27, 36, 32, 27, 0, 0}));
    // Only ten matches: rows 9 and 10 lose their bonus and their run.
    EXPECT_EQ(Values(1), (std::array<int, 6>{27, 33, 31, 27, 0, 0}));
}

TEST_F(StatusRun, FiveJ2TitlesGiveOrganisation19) {
    // Eight seasons on file, newest 2010; only seven are searched.
    for (int y = 2003; y <= 2010; ++y) {
        WriteStandingsFile(t.Path(), "J1", y, {StandingsLine(1, "他", 70, 34, 20, 10, 4, 50, 20)});
        WriteStandingsFile(t.Path(), "J2", y,
                           {StandingsLine(1, "甲府", 80, 36, 24, 8, 4, 70, 30),
                            StandingsLine(2, "他", 1, 1, 1, 1, 1, 1, 1)});
    }
    WriteClubFile(t.Path(), "甲府", {});
    EXPECT_EQ(Run({{{}, {Sj("甲府")}, {}}}), 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Values(0)[kOrganisation], 19);  // (8+8+8) x 55 + (8+8) x 35 = 1880
    EXPECT_EQ(Values(0)[kAttack], 0);

    SeasonHistory h = ReadSeasonHistory(root, host, Sj("甲府"), today);
    ASSERT_EQ(h.size(), 7u);
    EXPECT_EQ(h.front().year, 2010);
    EXPECT_EQ(h.back().year, 2004);
    SummaryGrid g = SeasonHistoryGrid(h);
    EXPECT_EQ(g[0][0], Sj("年度"));
    EXPECT_EQ(g[0][5], Sj("負け"));
    EXPECT_EQ(g[1], (std::array<std::string, 6>{"2010", "J2", "1", "24", "8", "4"}));
    EXPECT_EQ(g[6][0], "2005");  // the grid's last row; the seventh season has none
}

TEST(SeasonHistory, LooksInJ1FirstThenJ2AndStopsAtAMissingFile) {
    TempDir t;
    DataRoot root(t.Path());
    RecordingHost host;
    WriteStandingsFile(t.Path(), "J1", 2010,
                       {StandingsLine(15, "甲府", 40, 34, 10, 10, 14, 40, 50)});
    WriteStandingsFile(t.Path(), "J2", 2010, {StandingsLine(1, "他", 1, 1, 1, 1, 1, 1, 1)});
    WriteStandingsFile(t.Path(), "J1", 2009, {StandingsLine(1, "他", 1, 1, 1, 1, 1, 1, 1)});
    WriteStandingsFile(t.Path(), "J2", 2009, {StandingsLine(2, "甲府", 80, 36, 24, 8, 4, 70, 30)});
    WriteStandingsFile(t.Path(), "J1", 2008, {StandingsLine(1, "他", 1, 1, 1, 1, 1, 1, 1)});
    WriteStandingsFile(t.Path(), "J2", 2008, {StandingsLine(1, "他", 1, 1, 1, 1, 1, 1, 1)});
    WriteStandingsFile(t.Path(), "J1", 2007, {StandingsLine(3, "甲府", 1, 1, 1, 1, 1, 1, 1)});
    WriteStandingsFile(t.Path(), "J1", 2006, {StandingsLine(1, "他", 1, 1, 1, 1, 1, 1, 1)});
    // 2006: not in J1 and no J2 file, so the search ends there.
    WriteStandingsFile(t.Path(), "J2", 2005, {StandingsLine(1, "甲府", 1, 1, 1, 1, 1, 1, 1)});

    // In May the newest season is still last year's.
    SeasonHistory h = ReadSeasonHistory(root, host, Sj("甲府"), {2011, 5, 31});
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    SummaryGrid g = SeasonHistoryGrid(h);
    EXPECT_EQ(g[1], (std::array<std::string, 6>{"2010", "J1", "15", "10", "10", "14"}));
    EXPECT_EQ(g[2], (std::array<std::string, 6>{"2009", "J2", "2", "24", "8", "4"}));
    EXPECT_EQ(g[3][0], "2007");  // 2008: in neither file, no row
    EXPECT_EQ(g[4][0], "");
    // J1 15th is 2 points, J2 2nd 6, J1 3rd 7: (2+6+7) x 55 = 825.
    EXPECT_EQ(OrganisationOf(h), 8);

    host.messages.clear();
    EXPECT_TRUE(ReadSeasonHistory(root, host, Sj("甲府"), {2012, 6, 1}).empty());
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    fs::remove_all(t.Path() / "Data/Data_Result/J1");
    host.messages.clear();
    EXPECT_TRUE(ReadSeasonHistory(root, host, Sj("甲府"), {2010, 7, 1}).empty());
    EXPECT_EQ(host.messages, std::vector<std::string>{"ディレクトリが存在しません。"});
}

TEST_F(StatusRun, AMissingClubFileIsReportedOnceAndKeepsItsOrganisation) {
    WriteQuietStandings();
    WriteStandingsFile(t.Path(), "J1", 2010, {StandingsLine(1, "鹿島", 70, 34, 20, 10, 4, 50, 20)});
    fs::create_directories(t.Path() / "Data/Data_Team/Games");
    EXPECT_EQ(Run({{{Sj("鹿島")}, {}, {}}}), 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_EQ(Values(0), (std::array<int, 6>{0, 0, 0, 0, 6, 0}));  // 11 x 55 = 605
}

TEST_F(StatusRun, ABadGoalsCellZeroesItsClubAndIsRaisedOnceAfterTheRun) {
    WriteQuietStandings();
    WriteClubFile(t.Path(), "鹿島", Lines(3, 1, 0));
    WriteClubFile(t.Path(), "浦和", {"2010,04,17,鹿島,2x,0,○,J1,埼玉,無,"});
    WriteClubFile(t.Path(), "柏", {"2010,04,17,鹿島,1y,0,○,J1,日立台,無,"});
    WriteClubFile(t.Path(), "G大阪", Lines(3, 1, 0));
    for (ClubStatus& s : table) s = {Sj("前回"), {1, 1, 1, 1, 1, 1}};
    try {
        Run({{{Sj("鹿島"), Sj("浦和"), Sj("柏")}, {Sj("G大阪")}, {}}});
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Text(), "2x");  // the first one
    }
    // Every club was computed: the bad ones with zeros, the others in full.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(table[0].name, Sj("鹿島"));
    EXPECT_EQ(table[1].name, Sj("浦和"));
    EXPECT_EQ(table[1].values, (std::array<int, 6>{}));
    EXPECT_EQ(table[3].name, Sj("G大阪"));
    EXPECT_EQ(table[3].values, table[0].values);
    EXPECT_EQ(table[4].name, Sj("前回"));
}

TEST_F(StatusRun, TakesAtMost81ClubsAndStopsEachListAtAnEmptyName) {
    WriteQuietStandings();
    fs::create_directories(t.Path() / "Data/Data_Team/Games");
    LeagueClubLists clubs;
    for (int i = 0; i < 50; ++i) clubs[0].push_back("A" + IntToStr(i));
    for (int i = 0; i < 40; ++i) clubs[1].push_back("B" + IntToStr(i));
    clubs[2] = {"C0"};
    table[81].name = "keep";
    EXPECT_EQ(Run(clubs), 81);
    EXPECT_EQ(steps, 81);
    EXPECT_EQ(table[80].name, "B30");
    EXPECT_EQ(table[81].name, "keep");

    steps = 0;
    EXPECT_EQ(Run({{{"A", "", "B"}, {}, {"C"}}}), 2);  // no J2 clubs is no error
    EXPECT_EQ(table[0].name, "A");
    EXPECT_EQ(table[1].name, "C");
    EXPECT_EQ(table[2].name, "A2");  // untouched beyond the last entry written
}

TEST_F(StatusRun, ACompetitionAtPositionTwoOfGameCateCountsSixTenthsCutDown) {
    WriteQuietStandings();
    test::WriteLines(t.Path() / "Data/Data_Category/GameCate.txt", {"J1", "ナビスコ", "天皇杯"});
    WriteClubFile(t.Path(), "鹿島", Lines(4, 1, 1, "天皇杯"));
    WriteClubFile(t.Path(), "浦和", Lines(4, 1, 1, "J1"));
    const std::vector<std::string> domestic = ReadDomesticCompetitions(root);
    ASSERT_EQ(domestic.size(), 3u);
    EXPECT_EQ(Run({{{Sj("鹿島"), Sj("浦和")}, {}, {}}}, domestic), 2);
    // Defence values 5, 5, 5, 3 weigh 2, 2, 2, 1 in the cup (not 3, 3, 3,
    // 1): N = 6 x 40 + 1 x 35 = 275. In J1: 15 x 40 + 3 x 35 = 705.
    EXPECT_EQ(Values(0)[kDefence], 3);
    EXPECT_EQ(Values(1)[kDefence], 7);
}

TEST(StatusBars, ColourTheFirstSegmentsOfEachBar) {
    ClubStatusTable table;
    table[3] = {Sj("鹿島"), {25, 3, 0, 20, 1, 10}};
    StatusBarColours bars = StatusBars(table, Sj("鹿島"));
    const int expected[5] = {1, 20, 0, 3,
                             20};  // organisation, stability, momentum, defence, attack
    for (int b = 0; b < 5; ++b)
        for (int s = 0; s < 20; ++s)
            EXPECT_EQ(bars[b][s], s < expected[b] ? kBarOn : colors::kBarOff) << b << "/" << s;
    for (const auto& bar : StatusBars(table, Sj("浦和")))
        for (Rgb c : bar) EXPECT_EQ(c, colors::kBarOff);
    EXPECT_EQ(FindClubStatus(table, ""), nullptr);
    EXPECT_EQ(FindClubStatus(table, Sj("鹿島")), &table[3]);
}

}  // namespace
}  // namespace ks
