// League standings: computed from the match files for both season forms,
// the tie-breaks of the sort, the saved-table view with its totals, the
// year lists and the positions written back into the match files.
#include "StatsFixtures.h"
#include "core/DataSheet.h"
#include "stats/Standings.h"

namespace ks {
namespace {

using namespace stats;
using namespace test;

// A sheet row as UTF-8 fields joined by ",".
std::string Row(const DataSheet& sheet, int r) {
    // Empty cells still add their comma, so an empty row of ten columns comes out as nine commas.
    std::string s;
    for (int c = 0; c < DataSheet::kColumns; ++c) s += (c ? "," : "") + ToUtf8(sheet.At(r, c).text);
    return s;
}

// The inner call names ks::Sj because this list overload hides the single-string one inside this
// namespace.
std::vector<std::string> Sj(std::initializer_list<const char*> utf8) {
    std::vector<std::string> v;
    for (const char* s : utf8) v.push_back(ks::Sj(s));
    return v;
}

class StandingsFixture : public ::testing::Test {
  protected:
    // Only the J1 results folder exists, so league 0 finds its folder and league 1 does not, which
    // one test relies on.
    StandingsFixture() { fs::create_directories(t.Path() / "Data/Data_Result/J1"); }

    TempDir t;
    // root is built from t, so t must stay declared before it.
    DataRoot root{t.Path()};
    RecordingHost host;
    DataSheet sheet;
    ClubColorTable colors;
    ClubNameTable names;
};

// Only 2010 J1 lines count, each club from its own file alone: 鹿島 wins 2-1 and draws 0-0 for 4
// points, and 浦和 beats 広島 3-0 while 広島, with no file, gets no defeat.
TEST_F(StandingsFixture, CountsTheSeasonsLeagueMatchesAndRanksThem) {
    WriteClubFile(
        t.Path(), "鹿島",
        {MatchLine("2010,05,01", "浦和", 2, 1), MatchLine("2010,04,20", "川崎F", 0, 0),
         MatchLine("2010,04,10", "ソニー仙台", 5, 0, "天皇杯"),
         MatchLine("2010,04,03", "甲府", 3, 0, "J2"), MatchLine("2010,03,20", "蔚山", 1, 0, "ACL"),
         MatchLine("2009,11,01", "浦和", 1, 0)});
    WriteClubFile(t.Path(), "浦和",
                  {MatchLine("2010,05,01", "鹿島", 1, 2), MatchLine("2010,04,20", "広島", 3, 0)});
    WriteClubFile(t.Path(), "川崎F",
                  {MatchLine("2010,04,20", "鹿島", 0, 0), MatchLine("2010,04,10", "広島", 1, 0)});
    // 広島 has no file: a row of zeros after the message.
    colors[0] = {ks::Sj("鹿島"), {204, 17, 34}, {0, 0, 0}};
    // A leftover cell far below the table must be cleared by the computation.
    sheet.At(50, 4).text = "old";

    auto file = ComputeStandings(root, host, 0, Sj({"鹿島", "浦和", "川崎F", "広島", "", "柏"}),
                                 {SeasonForm::SpringAutumn, "2010", "2010"}, sheet, colors, names);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->folder, t.Path() / "Data/Data_Result/J1");
    EXPECT_EQ(file->name, "2010.txt");
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_EQ(Row(sheet, 0), "順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差");
    EXPECT_TRUE(sheet.At(0, 9).bold);
    // 鹿島 and 川崎F are level on points and difference; 鹿島 scored more.
    EXPECT_EQ(Row(sheet, 1), "1,鹿島,4,2,1,1,0,2,1,1");
    EXPECT_EQ(Row(sheet, 2), "2,川崎F,4,2,1,1,0,1,0,1");
    EXPECT_EQ(Row(sheet, 3), "3,浦和,3,2,1,0,1,4,2,2");
    EXPECT_EQ(Row(sheet, 4), "4,広島,0,0,0,0,0,0,0,0");
    // 柏 follows the empty name, so it is never computed.
    EXPECT_EQ(Row(sheet, 5), ",,,,,,,,,");  // the list ends at its first empty name
    EXPECT_EQ(sheet.At(50, 4).text, "");
    EXPECT_EQ(sheet.At(1, 1).background, (Rgb{204, 17, 34}));
    EXPECT_TRUE(sheet.At(1, 1).bold);
}

// The period runs from July 2024 to June 2025: wins 4-0 and 2-0, a 0-1 loss and a 2-2 draw give 7
// points from four matches, 8-3; the May 2024 and August 2025 lines fall outside, and the file is
// named after the start year.
TEST_F(StandingsFixture, AnAutumnToSpringSeasonRunsFromJulyToJune) {
    WriteClubFile(t.Path(), "鹿島",
                  {MatchLine("2025,08,02", "浦和", 1, 0), MatchLine("2025,06,28", "浦和", 2, 2),
                   MatchLine("2025,05,17", "浦和", 2, 0), MatchLine("2024,08,10", "浦和", 0, 1),
                   MatchLine("2024,07,06", "浦和", 4, 0), MatchLine("2024,05,11", "浦和", 3, 0)});
    auto file = ComputeStandings(root, host, 0, Sj({"鹿島"}),
                                 {SeasonForm::AutumnSpring, "2024", "2025"}, sheet, colors, names);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "2024.txt");
    EXPECT_EQ(Row(sheet, 1), "1,鹿島,7,4,2,1,1,8,3,5");

    // The spring-to-autumn form compares the year text alone.
    ComputeStandings(root, host, 0, Sj({"鹿島"}), {SeasonForm::SpringAutumn, "2024", "2025"}, sheet,
                     colors, names);
    // Only the three 2024 lines count: wins 3-0 and 4-0 and a 0-1 loss, 6 points and 7-1; the end
    // year is ignored.
    EXPECT_EQ(Row(sheet, 1), "1,鹿島,6,3,2,0,1,7,1,6");
}

// The fixture made no folder for league 1, so nothing is computed, nothing is reported and the
// sheet keeps its cell.
TEST_F(StandingsFixture, DoesNothingWithoutTheLeaguesFolderAndStopsAtABadScore) {
    sheet.At(12, 3).text = "keep";
    WriteClubFile(t.Path(), "鹿島", {MatchLine("2010,05,01", "浦和", 2, 1, "J2")});
    EXPECT_FALSE(ComputeStandings(root, host, 1, Sj({"鹿島"}),
                                  {SeasonForm::SpringAutumn, "2010", "2010"}, sheet, colors,
                                  names));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(sheet.At(12, 3).text, "keep");

    // The conceded field holds "1x"; the error carries that text, and the sheet stays untouched,
    // so the failure comes before any cell is cleared.
    WriteClubFile(t.Path(), "鹿島", {"2010,05,01,浦和,2,1x,○,J1,万博,無,"});
    try {
        ComputeStandings(root, host, 0, Sj({"鹿島"}), {SeasonForm::SpringAutumn, "2010", "2010"},
                         sheet, colors, names);
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Text(), "1x");
    }
    EXPECT_EQ(sheet.At(12, 3).text, "keep");
}

TEST(SortStandings, RanksByPointsThenDifferenceThenGoalsAndKeepsTies) {
    struct Entry {
        const char* club;
        const char* points;  // empty: a row that is never compared
        int difference, goals;
    };
    struct Case {
        const char* name;
        std::vector<Entry> rows;
        std::vector<const char*> expected;
    } cases[] = {
        {"tie-breaks",
         {{"A", "50", -3, 40},
          {"B", "50", -12, 60},
          {"C", "50", 0, 30},
          {"D", "50", 5, 99},
          {"E", "50", 5, 104},
          {"F", "60", -1, 10},
          {"G", "40", 2, 50},
          {"H", "40", 2, 50},
          {"I", "40", 2, 50}},
         {"F", "E", "D", "C", "A", "B", "G", "H", "I"}},
        {"an empty points cell splits the table",
         {{"X", "10", 0, 0},
          {"Y", "20", 0, 0},
          {"Z", "", 0, 0},
          {"W", "5", 0, 0},
          {"V", "30", 0, 0}},
         {"Y", "X", "Z", "V", "W"}},
    };
    for (const Case& c : cases) {
        DataSheet sheet;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            int r = static_cast<int>(i) + 1;
            sheet.At(r, 0).text = IntToStr(r);
            sheet.At(r, 1).text = c.rows[i].club;
            sheet.At(r, 2).text = c.rows[i].points;
            sheet.At(r, 7).text = IntToStr(c.rows[i].goals);
            sheet.At(r, 9).text = IntToStr(c.rows[i].difference);
        }
        // The coloured cell is E in the first case, which moves to row 2, and V in the second,
        // which moves to row 4.
        sheet.At(5, 1).background = {1, 2, 3};
        const std::string movedClub = sheet.At(5, 1).text;
        SortStandings(sheet, ClubColorTable{}, ClubNameTable{});
        for (size_t i = 0; i < c.expected.size(); ++i) {
            int r = static_cast<int>(i) + 1;
            // Positions are renumbered 1 to n after the sort.
            EXPECT_EQ(sheet.At(r, 0).text, IntToStr(r)) << c.name;
            EXPECT_EQ(sheet.At(r, 1).text, c.expected[i]) << c.name << " row " << r;
            // A cell's look goes with its text.
            if (sheet.At(r, 1).text == movedClub) {
                EXPECT_EQ(sheet.At(r, 1).background, (Rgb{1, 2, 3})) << c.name;
            }
        }
    }
}

// B has more points and would rise, but its difference "x" throws first and A stays at row 1, so a
// bad key leaves no half-sorted table.
TEST(SortStandings, ABadKeyMovesNothing) {
    DataSheet sheet;
    const char* rows[][4] = {{"A", "1", "0", "0"}, {"B", "2", "0", "x"}};
    for (int r = 1; r <= 2; ++r) {
        sheet.At(r, 1).text = rows[r - 1][0];
        sheet.At(r, 2).text = rows[r - 1][1];
        sheet.At(r, 7).text = rows[r - 1][2];
        sheet.At(r, 9).text = rows[r - 1][3];
    }
    EXPECT_THROW(SortStandings(sheet, ClubColorTable{}, ClubNameTable{}), ConversionError);
    EXPECT_EQ(sheet.At(1, 1).text, "A");
}

// Every club scores 45, so the league total is 18 x 45 = 810; 鹿島's difference is 45 - 28 = 17.
TEST_F(StandingsFixture, TheViewShowsTheFileAndTheLeagueTotals) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 18; ++i)
        lines.push_back(StandingsLine(i, "C" + IntToStr(i), 50, 34, 14, 8, 12, 45, 45));
    lines[0] = StandingsLine(1, "鹿島", 72, 34, 22, 6, 6, 45, 28);
    WriteStandingsFile(t.Path(), "J1", 2010, lines);
    colors[0] = {ks::Sj("鹿島"), {204, 17, 34}, {0, 0, 0}};

    StandingsViewResult v = StandingsView(root, host, 0, "2010", sheet, colors, names);
    ASSERT_TRUE(v.loaded);
    EXPECT_EQ(v.file.folder, t.Path() / "Data/Data_Result/J1");
    EXPECT_EQ(v.file.name, "2010.txt");
    // fileCnt equals the file's size in bytes.
    EXPECT_EQ(v.fileCnt, fs::file_size(t.Path() / "Data/Data_Result/J1/2010.txt"));
    EXPECT_EQ(Row(sheet, 1), "1,鹿島,72,34,22,6,6,45,28,17");
    EXPECT_EQ(sheet.At(1, 1).background, (Rgb{204, 17, 34}));
    EXPECT_TRUE(sheet.At(0, 3).bold);
    // 18 x 34 = 612 played: 306 matches; 810 goals: 2.647... shows 2.64.
    auto text = [&](int r, int c) { return ToUtf8(v.totals[r][c]); };
    // Each label is spread over several cells of its row, with the number and unit in fixed cells
    // after it.
    EXPECT_EQ(text(0, 0) + text(0, 1) + text(0, 2) + "|" + text(0, 3) + "|" + text(0, 4),
              "リーグ総試合数|306|試合");
    EXPECT_EQ(text(1, 0) + text(1, 1) + "|" + text(1, 2) + "|" + text(1, 3) + "|" + text(1, 4),
              "リーグ総得点||810|ゴール");
    EXPECT_EQ(text(2, 0) + text(2, 1) + "|" + text(2, 3) + "|" + text(2, 4),
              "1試合平均|2.64|ゴール");

    // A missing year still names its file but loads nothing and shows one message.
    StandingsViewResult missing = StandingsView(root, host, 0, "2009", sheet, colors, names);
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.file.name, "2009.txt");
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});
}

// Matches are the played column summed and halved, and the average is goals over matches: 6 played
// gives 3 matches and 7 goals gives 2.333, shown as "2.33"; 16 goals over 2 matches shows "8".
TEST(LeagueTotals, AveragesAreCutToFourCharacters) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // played, goals
        const char* matches;
        const char* average;
    } cases[] = {
        {{{4, 6}, {4, 6}}, "4", "3"},
        {{{3, 4}, {3, 3}}, "3", "2.33"},
        {{{1, 13}, {1, 0}, {2, 3}}, "2", "8"},
        {{{1, 25}}, "0", "0"},  // no whole match: no division by zero
        {{}, "0", "0"},
    };
    for (const Case& c : cases) {
        DataSheet sheet;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            sheet.At(static_cast<int>(i) + 1, 3).text = IntToStr(c.rows[i].first);
            sheet.At(static_cast<int>(i) + 1, 7).text = IntToStr(c.rows[i].second);
        }
        SummaryGrid g = LeagueTotals(sheet);
        EXPECT_EQ(g[0][3], c.matches);
        EXPECT_EQ(g[2][3], c.average);
    }
}

// The heading follows the league index (1 gives J2, 2 gives J3); years after the given year are
// left out, as is 1992, and the rest come newest first.
TEST(StandingsYearList, ListsTheYearsOnFileNewestFirst) {
    TempDir t;
    DataRoot root(t.Path());
    EXPECT_EQ(StandingsYearList(root, 2, 2010), Sj({"J3順位"}));
    for (int y : {1992, 1993, 2008, 2010, 2011}) WriteStandingsFile(t.Path(), "J2", y, {});
    EXPECT_EQ(StandingsYearList(root, 1, 2010), Sj({"J2順位", "2010", "2008", "1993"}));
}

// Only 鹿島's newest line is a J1 line with "無" in its last field; 浦和's already holds "18", 川崎F's
// newest is a cup match, and 広島 is not in the standings.
TEST_F(StandingsFixture, RanksGoIntoNewestLeagueLinesStillWithoutData) {
    WriteClubFile(t.Path(), "鹿島",
                  {MatchLine("2010,05,01", "浦和", 2, 1), MatchLine("2010,04,20", "川崎F", 0, 0)});
    WriteClubFile(t.Path(), "浦和", {MatchLine("2010,05,01", "鹿島", 1, 2, "J1", "18")});
    WriteClubFile(t.Path(), "川崎F", {MatchLine("2010,05,05", "ソニー仙台", 1, 0, "天皇杯")});
    WriteClubFile(t.Path(), "広島", {MatchLine("2010,05,01", "柏", 1, 0)});  // not in the standings
    const char* standings[][2] = {{"1", "鹿島"}, {"2", "浦和"}, {"3", "川崎F"}, {"4", "柏"}};
    for (int r = 1; r <= 4; ++r) {
        sheet.At(r, 0).text = standings[r - 1][0];
        sheet.At(r, 1).text = ks::Sj(standings[r - 1][1]);
    }
    struct Saved {
        std::string name, row1;
        size_t fileCnt;
        std::string asRead;
    };
    std::vector<Saved> saved;
    std::string last;
    // The sheet is reused to hold each club's file when the saver is called, with the original
    // bytes and their count passed beside it.
    int n = WriteRanksToMatches(
        root, host, Sj({"鹿島", "浦和", "川崎F", "広島", "柏"}), sheet,
        [&](const SheetFile& f, size_t cnt, std::string_view asRead) {
            EXPECT_EQ(f.folder, t.Path() / "Data/Data_Team/Games");
            saved.push_back({ToUtf8(f.name), Row(sheet, 1), cnt, std::string(asRead)});
        },
        &last);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ToUtf8(last), "広島");  // 柏 has no file
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].asRead, test::ReadBytes(t.Path() / "Data/Data_Team/Games/鹿島.txt"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "鹿島.txt");
    // The last field of 鹿島's newest match now holds its position, 1.
    EXPECT_EQ(saved[0].row1, "2010,05,01,浦和,2,1,○,J1,競技場,1");
    EXPECT_EQ(saved[0].fileCnt, fs::file_size(t.Path() / "Data/Data_Team/Games/鹿島.txt"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"ファイルが存在しません。"});  // 柏
}

}  // namespace
}  // namespace ks
