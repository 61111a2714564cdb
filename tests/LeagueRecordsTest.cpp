// The league records of the rank panel: runs read across seasons and past
// other competitions, the top-ten order of equal entries, points and titles
// from the standings, the record files byte for byte, the panel's switches,
// and what "再計算" leaves behind when a cell is not a number or a file
// cannot be written.
#include <chrono>
#include <sstream>

#include "DriverSession.h"
#include "StatsFixtures.h"
#include "WindowFixture.h"
#include "stats/LeagueRecords.h"
#include "ui/club/RankPanel.h"
#include "ui/club/StandingsScreen.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/RepaintPacer.h"

namespace ks {
namespace {

using test::MatchLine;
using test::StandingsLine;
using test::StartedWindow;
using test::WriteLines;

// Eight placeholder fields that pad a name-table row after the club's two names, as the row for 札幌
// below uses them.
const char* const kUnregistered = "未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,";

// Two J1 clubs, a J2 club with J1 seasons under its current and its former
// name, a J3 club without a current-season file.
//
// 鹿島 wins its last three J1 matches of 2009 and its first five of 2010:
// one run of eight, with a cup defeat inside it and another just before
// the league defeat that ends it. G大阪 has two runs of two wins. 札幌 ends
// 2009 with two wins, stopped by the defeat on the first line of its 2008
// file (as コンサドーレ), whose oldest matches are two wins again.
void LayClubs(const fs::path& root) {
    // Each category file lists one league's clubs. 岐阜 in J3 gets no club file, so it is the one
    // club behind the single "ファイルが存在しません。" message; HondaFC gets an empty file instead.
    WriteLines(root / "Data/Data_Category/J1.txt", {"鹿島", "G大阪"});
    WriteLines(root / "Data/Data_Category/J2.txt", {"札幌"});
    WriteLines(root / "Data/Data_Category/J3.txt", {"岐阜"});
    WriteLines(root / "Data/Data_Category/JFL.txt", {"HondaFC"});
    // This row ties 札幌 to コンサドーレ, so the 2008 file under the former name is read as 札幌's: the
    // expected lists show 札幌 runs dated 2008.
    WriteLines(root / "Data/Data_Team/Name/Name.txt",
               {std::string("札幌,コンサドーレ,") + kUnregistered});
    // Lines run newest first. The 04-17 ナビスコ defeat is skipped, so the win run is 2009's 11-21,
    // 11-28 and 12-05 plus 2010's 03-27, 04-03, 04-10, 04-24 and 05-01: eight, from 2009.11.21 to
    // 2010.05.01.
    test::WriteClubFile(
        root, "鹿島",
        {MatchLine("2010,05,01", "浦和", 2, 0), MatchLine("2010,04,24", "浦和", 1, 0),
         MatchLine("2010,04,17", "浦和", 0, 3, "ナビスコ"), MatchLine("2010,04,10", "浦和", 3, 1),
         MatchLine("2010,04,03", "浦和", 2, 1), MatchLine("2010,03,27", "浦和", 1, 0)});
    // Oldest to newest this is loss, win, win, draw, win, win. That gives two win runs of two, and
    // one unbeaten run of five from 04-04 to 05-02.
    test::WriteClubFile(
        root, "G大阪",
        {MatchLine("2010,05,02", "鹿島", 2, 1), MatchLine("2010,04,25", "鹿島", 3, 1),
         MatchLine("2010,04,18", "鹿島", 0, 0), MatchLine("2010,04,11", "鹿島", 1, 0),
         MatchLine("2010,04,04", "鹿島", 2, 0), MatchLine("2010,03,28", "鹿島", 1, 2)});
    // The expected lists have no 2010 entry for 札幌; its only current match is this J2 defeat.
    test::WriteClubFile(root, "札幌", {MatchLine("2010,04,10", "水戸", 0, 5, "J2")});
    test::WriteClubFile(root, "HondaFC", {});
    const fs::path old = root / "Data/Data_Team/Games/Old";
    // The 10-31 draw alone is the one-match unbeaten run, ended by the 11-07 league defeat. The
    // 天皇杯 defeat is skipped like the cup match in 2010. The clean sheets 11-28, 12-05 and
    // 2010-03-27 make the three-match run that 2010-04-03 (2-1) ends.
    WriteLines(old / "鹿島2009.txt",
               {test::kMatchHeader, MatchLine("2009,12,05", "浦和", 1, 0),
                MatchLine("2009,11,28", "浦和", 2, 0), MatchLine("2009,11,21", "浦和", 4, 2),
                MatchLine("2009,11,14", "浦和", 0, 2, "天皇杯"),
                MatchLine("2009,11,07", "浦和", 0, 1), MatchLine("2009,10,31", "浦和", 0, 0)});
    WriteLines(old / "札幌2009.txt", {test::kMatchHeader, MatchLine("2009,11,30", "鹿島", 1, 0),
                                      MatchLine("2009,11,23", "鹿島", 1, 0)});
    // 札幌's 2009 run and this 2008 run are both two wins. The 2009 run ranks fourth and this one
    // fifth: equal runs keep newest first.
    WriteLines(old / "コンサドーレ2008.txt",
               {test::kMatchHeader, MatchLine("2008,11,29", "鹿島", 0, 1),
                MatchLine("2008,11,22", "鹿島", 2, 0), MatchLine("2008,11,15", "鹿島", 1, 0)});
    // J1: this season (in progress) and one finished season.
    test::WriteStandingsFile(root, "J1", 2010,
                             {StandingsLine(1, "鹿島", 80, 34, 26, 2, 6, 60, 30),
                              StandingsLine(2, "G大阪", 70, 34, 22, 4, 8, 50, 40)});
    // 2009 is the only finished season, so G大阪 holds the one title. The points list is 80, 70
    // (2010), 70 (2009), 60: equal points put the newer season first.
    test::WriteStandingsFile(root, "J1", 2009,
                             {StandingsLine(1, "G大阪", 70, 34, 22, 4, 8, 55, 35),
                              StandingsLine(2, "鹿島", 60, 34, 18, 6, 10, 45, 40)});
}

// List items are CP932; converting them lets the tests compare against UTF-8 literals.
std::vector<std::string> Utf8(const std::vector<std::string>& cp932) {
    std::vector<std::string> out;
    for (const std::string& s : cp932) out.push_back(ToUtf8(s));
    return out;
}

// The first `entries` entries of a list of three-line entries.
std::vector<std::string> Head(const ui::ListBox& list, int entries) {
    std::vector<std::string> all = Utf8(list.Items());
    // The min keeps a shorter list as it is; resize alone would pad it with empty strings.
    all.resize(std::min<size_t>(all.size(), 3 * entries));
    return all;
}

fs::path RecordFile(const fs::path& root, const char* league, const char* name) {
    return root / "Data/Data_Rank" / league / name;
}

// The window starts on 2010-04-17 over LayClubs' tree. Messages from start-up are cleared, so each
// test sees only those raised by its own actions.
struct Records : ::testing::Test {
    Records() : st({2010, 4, 17}, LayClubs) { st.host.messages.clear(); }
    ui::RankPanel& panel() { return *st.window.rankPanel; }
    // F1 loads the panel from the record files, as ThePanelShowsOneList shows; btn_Read6 then
    // recomputes them.
    void Recompute() {
        st.Key("F1");
        st.Click("btn_Read6");
    }
    StartedWindow st;
};

TEST_F(Records, RunsSpanSeasonsSkipOtherCompetitionsAndKeepEqualRunsInListOrderNewestFirst) {
    Recompute();
    // Ranks past the real runs come out as "0連勝" with "../.." for dates, so each list keeps a
    // fixed number of entries.
    EXPECT_EQ(Head(panel().lb_LeagueRank1, 6),
              (std::vector<std::string>{
                  "1位 鹿島  8連勝 ", "2009.11.21/2010.05.01", "  ", "2位 G大阪  2連勝 ",
                  "2010.04.25/2010.05.02", "  ", "3位 G大阪  2連勝 ", "2010.04.04/2010.04.11", "  ",
                  "4位 札幌  2連勝 ", "2009.11.23/2009.11.30", "  ", "5位 札幌  2連勝 ",
                  "2008.11.15/2008.11.22", "  ", "6位   0連勝 ", "../..", "  "}));
    EXPECT_EQ(Head(panel().lb_LeagueRank2, 6),
              (std::vector<std::string>{
                  "1位 鹿島  8戦無敗 ", "2009.11.21/2010.05.01", "  ", "2位 G大阪  5戦無敗 ",
                  "2010.04.04/2010.05.02", "  ", "3位 札幌  2戦無敗 ", "2009.11.23/2009.11.30",
                  "  ", "4位 札幌  2戦無敗 ", "2008.11.15/2008.11.22", "  ", "5位 鹿島  1戦無敗 ",
                  "2009.10.31/2009.10.31", "  ", "6位   0戦無敗 ", "../..", "  "}));
    // This list sits under lb_Rank3, whose caption is checked below as 連続無失点記録, so these are
    // clean-sheet runs. 鹿島's 04-24 and 05-01 give two, because the 04-17 cup match is skipped.
    EXPECT_EQ(Head(panel().lb_LeagueRank3, 7), (std::vector<std::string>{"1位 鹿島  3戦 ",
                                                                         "2009.11.28/2010.03.27",
                                                                         "  ",
                                                                         "2位 G大阪  3戦 ",
                                                                         "2010.04.04/2010.04.18",
                                                                         "  ",
                                                                         "3位 鹿島  2戦 ",
                                                                         "2010.04.24/2010.05.01",
                                                                         "  ",
                                                                         "4位 札幌  2戦 ",
                                                                         "2009.11.23/2009.11.30",
                                                                         "  ",
                                                                         "5位 札幌  2戦 ",
                                                                         "2008.11.15/2008.11.22",
                                                                         "  ",
                                                                         "6位 鹿島  1戦 ",
                                                                         "2009.10.31/2009.10.31",
                                                                         "  ",
                                                                         "7位   0戦 ",
                                                                         "../..",
                                                                         "  "}));
    // The one club without a current-season file is reported once.
    EXPECT_EQ(st.host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    EXPECT_FALSE(st.window.shell->p_Save.Visible());
}

TEST_F(Records, TheRecordFilesAreShiftJisWithCrLfAndTenEntries) {
    Recompute();
    std::string wins;
    for (const char* line :
         {"1位 鹿島  8連勝 ", "2009.11.21/2010.05.01", "  ", "2位 G大阪  2連勝 ",
          "2010.04.25/2010.05.02", "  ", "3位 G大阪  2連勝 ", "2010.04.04/2010.04.11", "  ",
          "4位 札幌  2連勝 ", "2009.11.23/2009.11.30", "  ", "5位 札幌  2連勝 ",
          "2008.11.15/2008.11.22", "  "})
        wins += Sj(line) + "\r\n";
    // Entries 6 to 10 are blank, so each runs file holds ten three-line entries, each line ending
    // in CR LF. The rank digits stay ASCII; only the rest goes through Sj.
    for (int i = 6; i <= 10; ++i) wins += IntToStr(i) + Sj("位   0連勝 \r\n../..\r\n  \r\n");
    EXPECT_EQ(test::ReadBytes(RecordFile(st.Root(), "J1", "リーグ連勝記録.txt")), wins);

    // The second line of each entry names the season and the next year. Blank entries read "0/1".
    std::string points =
        Sj("1位 鹿島  勝ち点:80\r\n2010/2011\r\n  \r\n2位 G大阪  勝ち点:70\r\n2010/2011\r\n  \r\n"
           "3位 G大阪  勝ち点:70\r\n2009/2010\r\n  \r\n4位 鹿島  勝ち点:60\r\n2009/2010\r\n  \r\n");
    for (int i = 5; i <= 10; ++i) points += IntToStr(i) + Sj("位   勝ち点:0\r\n0/1\r\n  \r\n");
    EXPECT_EQ(test::ReadBytes(RecordFile(st.Root(), "J1", "リーグ最多勝ち点記録.txt")), points);

    // Two standings files: the newest season has no champion yet.
    EXPECT_EQ(test::ReadBytes(RecordFile(st.Root(), "J1", "リーグ優勝回数.txt")),
              Sj("1:位 G大阪  優勝:1回\r\n  \r\n"));
    // Unlike runs and points, the titles file and list hold only real entries, with no padding to
    // ten.
    EXPECT_EQ(Utf8(panel().lb_LeagueRank5.Items()),
              (std::vector<std::string>{"1:位 G大阪  優勝:1回", "  "}));
    // These two files are only checked to exist with some content.
    for (const char* name : {"リーグ無敗記録.txt", "リーグ連続無失点記録.txt"})
        EXPECT_EQ(test::ReadBytes(RecordFile(st.Root(), "J1", name)).size() > 0, true) << name;
}

TEST_F(Records, TitlesGoMostFirstAndEqualCountsByTheLatestTitle) {
    const fs::path root = st.Root();
    // The newest season (2010) never counts; 仙台 and 札幌 have two titles
    // each, 仙台's latest (2008) more recent than 札幌's (2007).
    const std::pair<int, const char*> champions[] = {{2010, "湘南"}, {2009, "湘南"},
                                                     {2008, "仙台"}, {2007, "札幌"},
                                                     {2006, "札幌"}, {2005, "仙台"}};
    // The newest season never counts for titles, which leaves 仙台 with 2 (2008, 2005), 札幌 with 2
    // (2007, 2006) and 湘南 with 1 (2009). 仙台 ranks first because its latest title is newer.
    for (const auto& [year, club] : champions)
        test::WriteStandingsFile(root, "J2", year,
                                 {StandingsLine(1, club, 80, 42, 24, 8, 10, 70, 40)});
    st.window.standingsScreen->StandingsYearList(1);
    st.Key("F1");
    auto& league = st.window.rankPanel->rg_RankDisp;
    // Index 1 chooses J2: the J2 folder gets the files and the J1 folder none. The click handler
    // is invoked by hand after SetIndex.
    league.SetIndex(1);
    st.window.Invoke(league.OnClick);
    st.Click("btn_Read6");
    EXPECT_EQ(Utf8(panel().lb_LeagueRank5.Items()),
              (std::vector<std::string>{"1:位 仙台  優勝:2回", "  ", "2:位 札幌  優勝:2回", "  ",
                                        "3:位 湘南  優勝:1回", "  "}));
    // Points do count the newest season: every season here has 80, and 湘南's 2010 line leads as the
    // newest.
    EXPECT_EQ(ToUtf8(panel().lb_LeagueRank4.Items()[0]), "1位 湘南  勝ち点:80");
    EXPECT_TRUE(fs::exists(RecordFile(root, "J2", "リーグ連勝記録.txt")));
    EXPECT_FALSE(fs::exists(RecordFile(root, "J1", "リーグ連勝記録.txt")));
}

TEST_F(Records, AfterwardsTheJ1SelectorIsReadAgainAndTheAllClubsListIsKept) {
    ui::SideBar& sb = *st.window.sideBar;
    sb.cb_TeamJ1.SetIndex(1);
    st.window.Invoke(sb.cb_TeamJ1.OnChange);
    ASSERT_TRUE(sb.cb_TeamJ1R.Enabled());
    // Copied before the recompute, so the all-clubs list can be compared afterwards.
    const std::vector<std::string> allClubs = sb.cb_TeamAll.Items();
    // Adding 浦和 to the J1 category between start-up and recompute shows whether the selector is
    // read again.
    WriteLines(st.Root() / "Data/Data_Category/J1.txt", {"鹿島", "G大阪", "浦和"});
    Recompute();
    EXPECT_EQ(Utf8(sb.cb_TeamJ1.Items()),
              (std::vector<std::string>{"選択", "鹿島", "G大阪", "浦和"}));
    EXPECT_EQ(sb.cb_TeamJ1.Index(), 0);
    EXPECT_FALSE(sb.cb_TeamJ1R.Enabled());
    EXPECT_EQ(ToUtf8(st.window.shell->p_Mode1.Caption()), "参考データ");
    EXPECT_EQ(sb.cb_TeamAll.Items(), allClubs);
    EXPECT_EQ(sb.cb_TeamAll.Index(), 0);
}

TEST_F(Records, ThePanelShowsOneListAndTheChosenLeaguesFiles) {
    const fs::path root = st.Root();
    // Files laid before F1 are shown without any recompute. J1 has no titles file here, so list 5
    // stays empty.
    WriteLines(RecordFile(root, "J1", "リーグ連勝記録.txt"),
               {"1位 鹿島  9連勝 ", "2001.1.1/2001.2.2", "  "});
    WriteLines(RecordFile(root, "J2", "リーグ優勝回数.txt"), {"1:位 札幌  優勝:3回", "  "});
    st.Key("F1");
    EXPECT_EQ(Utf8(panel().lb_LeagueRank1.Items()),
              (std::vector<std::string>{"1位 鹿島  9連勝 ", "2001.1.1/2001.2.2", "  "}));
    EXPECT_TRUE(panel().lb_LeagueRank5.Items().empty());

    auto& league = st.window.rankPanel->rg_RankDisp;
    // Switching league reloads every list from the other league's files: J2 has a titles file but
    // no runs file.
    league.SetIndex(1);
    st.window.Invoke(league.OnClick);
    EXPECT_TRUE(panel().lb_LeagueRank1.Items().empty());
    EXPECT_EQ(Utf8(panel().lb_LeagueRank5.Items()),
              (std::vector<std::string>{"1:位 札幌  優勝:3回", "  "}));

    // Each data list is paired with its caption label. Picking one of the five choices must show
    // only that pair and hide the other four.
    const char* const pairs[][2] = {{"lb_LeagueRank1", "lb_Rank1"},
                                    {"lb_LeagueRank2", "lb_Rank2"},
                                    {"lb_LeagueRank3", "lb_Rank3"},
                                    {"lb_LeagueRank4", "lb_Rank4"},
                                    {"lb_LeagueRank5", "lb_Rank5"}};
    auto& choice = panel().rg_RankDisp2;
    for (int chosen = 0; chosen < 5; ++chosen) {
        choice.SetIndex(chosen);
        st.window.Invoke(choice.OnClick);
        for (int i = 0; i < 5; ++i)
            for (const char* name : pairs[i])
                EXPECT_EQ(st.window.controls.Find(name)->Visible(), i == chosen)
                    << chosen << " " << name;
    }
    EXPECT_EQ(ToUtf8(panel().lb_Rank3.Caption()), "連続無失点記録");
}

// A cell that is not a number stops the work where it is: the files
// written before stay, the others keep their old content.
TEST(RecordsErrors, ANonIntegerCellStopsAndKeepsTheFilesWrittenBefore) {
    // pointsWritten is whether the points and titles files were replaced before the failure. A bad
    // standings cell leaves both alone, while a bad match cell comes after them. Either way the
    // runs file keeps its old content.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* error;
        bool pointsWritten;
    } cases[] = {
        {"points",
         [](const fs::path& r) {
             // The letter O in the points field makes the integer parse fail.
             test::WriteStandingsFile(r, "J1", 2009, {"1,G大阪,7O,34,22,4,8,55,35,20,"});
         },
         "'7O' is not a valid integer value.", false},
        {"goals",
         [](const fs::path& r) {
             test::WriteClubFile(
                 r, "G大阪",
                 {MatchLine("2010,05,02", "鹿島", 2, 1), "2010,04,25,鹿島,3,-,○,J1,競技場,無,"});
         },
         "'-' is not a valid integer value.", true},
        {"date",
         [](const fs::path& r) {
             test::WriteClubFile(r, "G大阪", {"2010,O5,02,鹿島,2,1,○,J1,競技場,無,"});
         },
         "'O5' is not a valid integer value.", true},
    };
    // Every case starts a fresh window on a fresh tree, so one spoiled file never reaches the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedWindow w({2010, 4, 17}, LayClubs);
        c.spoil(w.Root());
        // Seeding "old" tells a file left untouched apart from one rewritten.
        for (const char* name : {"リーグ連勝記録.txt", "リーグ最多勝ち点記録.txt"})
            WriteLines(RecordFile(w.Root(), "J1", name), {"old"});
        w.Key("F1");
        w.Click("btn_Read6");
        // Exactly one error per case: the work stops at the first bad cell.
        EXPECT_EQ(w.host.errors, std::vector<std::string>{c.error});
        EXPECT_FALSE(w.window.shell->p_Save.Visible());
        EXPECT_EQ(test::ReadBytes(RecordFile(w.Root(), "J1", "リーグ連勝記録.txt")), "old\r\n");
        EXPECT_EQ(
            test::ReadBytes(RecordFile(w.Root(), "J1", "リーグ最多勝ち点記録.txt")) != "old\r\n",
            c.pointsWritten);
        EXPECT_EQ(fs::exists(RecordFile(w.Root(), "J1", "リーグ優勝回数.txt")), c.pointsWritten);
    }
}

TEST_F(Records, AFileThatCannotBeWrittenIsReportedAndTheRestIsNotTried) {
    // A file where the records' folder should be.
    test::WriteBytes(st.Root() / "Data/Data_Rank", "x");
    Recompute();
    ASSERT_EQ(st.host.messages.size(), 1u);
    // rfind with position 0 is a starts-with test, since the message can go on after the file
    // name.
    EXPECT_EQ(
        st.host.messages[0].rfind("ファイルを書き込めませんでした。\nリーグ最多勝ち点記録.txt", 0),
        0u)
        << st.host.messages[0];
    // Both lists stay empty after the failed write.
    EXPECT_TRUE(panel().lb_LeagueRank4.Items().empty());
    EXPECT_TRUE(panel().lb_LeagueRank1.Items().empty());
    EXPECT_FALSE(st.window.shell->p_Save.Visible());
}

TEST(RecordsStreaks, ReadTheFirstFortyClubsOfTheList) {
    test::TempDir dir;
    test::RecordingHost host;
    std::vector<std::string> clubs;
    for (int i = 1; i <= 41; ++i) {
        const std::string club = "C" + IntToStr(i);
        clubs.push_back(Sj(club));
        // One win each; the 41st club's five would lead, were it read.
        std::vector<std::string> lines;
        // Dates run 04-01 up to 04-05, all single-digit days, so "0" plus the digit is always two
        // characters.
        for (int m = 0; m < (i == 41 ? 5 : 1); ++m)
            lines.push_back(MatchLine("2010,04,0" + IntToStr(m + 1), "X", 1, 0));
        test::WriteClubFile(dir.Path(), club, lines);
    }
    // Forty clubs tie with one win each. The first is C1 and the tenth C10, so equal runs keep the
    // list's order and club 41's five wins never appear.
    const stats::StreakTables t =
        stats::ComputeStreaks(DataRoot(dir.Path()), host, 0, clubs, ClubNameTable{}, 2010);
    EXPECT_EQ(t.wins[0].length, 1);
    EXPECT_EQ(ToUtf8(t.wins[0].club), "C1");
    EXPECT_EQ(ToUtf8(t.wins[9].club), "C10");
    EXPECT_TRUE(host.messages.empty());
}

TEST(RecordsProgress, RepaintsAtMostEveryInterval) {
    using namespace std::chrono_literals;
    ui::RepaintPacer::Clock::time_point now{};
    int blinks = 0;
    // The injected clock stands still until moved, so only `now` decides when a repaint is due.
    ui::RepaintPacer pacer([&] { ++blinks; }, 50ms, [&] { return now; });
    for (int line = 0; line < 1000; ++line) pacer.Step();
    EXPECT_EQ(blinks, 0);
    now += 50ms;
    pacer.Step();
    pacer.Step();
    // At exactly 50 ms one repaint fires; the second Step at the same moment does not.
    EXPECT_EQ(blinks, 1);
    now += 49ms;
    pacer.Step();
    EXPECT_EQ(blinks, 1);
    // The interval counts from the last repaint: 49 ms is not enough, 50 ms is.
    now += 1ms;
    pacer.Step();
    EXPECT_EQ(blinks, 2);
}

// Through the driver on the demo database: F1, "再計算", the titles shown.
TEST(RecordsDriver, RecomputesAndShowsTheChosenList) {
    // A Session without a layout function runs on the demo database.
    test::Session s;
    const std::string out = s.Run(
        "key F1\nclick btn_Read6\nselect rg_RankDisp2 優勝回数\ndump lb_LeagueRank5\ndump "
        "lb_LeagueRank1\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_EQ(out.find("message:"), std::string::npos) << out;
    EXPECT_NE(out.find("lb_LeagueRank5: [1:位 "), std::string::npos) << out;
    std::istringstream lines(out);
    std::string line;
    // Each dump is one line starting with the list's name; only these two lines are checked for
    // content and visibility.
    while (std::getline(lines, line)) {
        if (line.rfind("lb_LeagueRank5:", 0) == 0) {
            EXPECT_NE(line.find("visible=1"), std::string::npos) << line;
        }
        if (line.rfind("lb_LeagueRank1:", 0) == 0) {
            EXPECT_NE(line.find("[1位 "), std::string::npos) << line;
            EXPECT_NE(line.find("visible=0"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace ks
