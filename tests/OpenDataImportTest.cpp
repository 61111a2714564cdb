// Seasons from openfootball files: the reader of the format, and the
// import into the club files through kicksight-cli on a small tree.
#include <sys/wait.h>

#include <cstdio>

#include "RunCommand.h"
#include "TestSupport.h"
#include "core/Cp932.h"
#include "demo/DemoData.h"
#include "import/OpenDataImport.h"
#include "import/OpenFootball.h"
#include "matches/PlayedMatches.h"
#include "store/Registry.h"
#include "store/Venues.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using test::WriteLines;
namespace fs = std::filesystem;

TEST(OpenFootball, ReadsBothLayoutsDatesAndExtraTime) {
    const std::string text =
        "= Japan | J1 League 2019\r\n"
        "# Teams 18\r\n"
        "\xE2\x96\xAA Matchday 1\r\n"
        "  Fri Feb 22 2019\r\n"
        "    19:30  Cerezo Osaka            v Vissel Kobe              1-0 (0-0)\r\n"
        "  Sat Feb 23\r\n"
        "           Sagan Tosu              v Nagoya Grampus           0-4\r\n"
        "           J\xC3\xBA"
        "bilo Iwata   v Kashima Antlers\r\n"  // not played yet
        "Group A  | Qatar  Ecuador\r\n"
        "  Sun Dec 30\r\n"
        "   18:00     Japan   1-1 a.e.t (1-1, 1-0), 1-3 pen.  Croatia  @ Al Janoub Stadium, Al "
        "Wakrah\r\n"
        "              (Daizen Maeda 43'; Ivan Perisic 55')\r\n"
        "  [Tue Jan 1]\r\n"
        "     Qatar  0-2 (0-2)   Ecuador    @ Al Bayt Stadium\r\n"
        "     this line is nothing\r\n"
        "  Feb 30\r\n"
        "     Qatar  0-2   Ecuador\r\n";
    const import::OpenSeason s = import::ParseOpenFootball(text);
    EXPECT_EQ(s.title, "Japan | J1 League 2019");
    EXPECT_EQ(s.league, "J1");
    EXPECT_EQ(s.year, 2019);
    EXPECT_EQ(s.fixtures, 1);
    struct Want {
        int y, m, d;
        const char *home, *away;
        int hg, ag;
        const char* venue;
        int line;
    } want[] = {
        {2019, 2, 22, "Cerezo Osaka", "Vissel Kobe", 1, 0, "", 5},
        {2019, 2, 23, "Sagan Tosu", "Nagoya Grampus", 0, 4, "", 7},
        // After extra time the ninety-minute score counts.
        {2019, 12, 30, "Japan", "Croatia", 1, 1, "Al Janoub Stadium, Al Wakrah", 11},
        // A date without a year after December is in the next year.
        {2020, 1, 1, "Qatar", "Ecuador", 0, 2, "Al Bayt Stadium", 14},
    };
    ASSERT_EQ(s.matches.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const import::OpenMatch& m = s.matches[i];
        EXPECT_EQ((std::array{m.date.year, m.date.month, m.date.day}),
                  (std::array{want[i].y, want[i].m, want[i].d}))
            << i;
        EXPECT_EQ(m.home, want[i].home) << i;
        EXPECT_EQ(m.away, want[i].away) << i;
        EXPECT_EQ(m.homeGoals, want[i].hg) << i;
        EXPECT_EQ(m.awayGoals, want[i].ag) << i;
        EXPECT_EQ(m.venue, want[i].venue) << i;
        EXPECT_EQ(m.line, want[i].line) << i;
    }
    // A line that is no match, and a match under an impossible date.
    EXPECT_EQ(s.malformedLines, (std::vector<int>{15, 17}));
}

TEST(OpenFootball, LeagueFromTheFileNameAndNamesFolded) {
    EXPECT_EQ(import::LeagueFromFileName("2019_jp1.txt"), "J1");
    EXPECT_EQ(import::LeagueFromFileName("2021-JP3.txt"), "J3");
    EXPECT_EQ(import::LeagueFromFileName("cup.txt"), "");
    // A title line of "=" alone (it stopped the reader once).
    EXPECT_EQ(import::ParseOpenFootball("==\n  Sat Feb 22 2020\n  A v B 1-0\n").matches.size(), 1u);
    EXPECT_EQ(import::FoldSourceName("J\xC3\xBA"
                                     "bilo Iwata"),
              "Jubilo Iwata");
    EXPECT_EQ(import::FoldSourceName("Perii\xC5\xA1i\xC4\x87"), "Periisic");
    EXPECT_EQ(import::FoldSourceName("\xE2\x98\x83"), std::nullopt);  // a snowman has no CP932 form
}

// A small tree: the demo's clubs (鹿島, 浦和, G大阪 ... with their home
// stadiums), today in June 2021.
struct ImportTree {
    test::TempDir dir;
    ImportTree() {
        std::string error;
        EXPECT_TRUE(demo::MakeDemoTree(dir.Path(), {2021, 6, 1}, &error)) << error;
    }
    fs::path Root() const { return dir.Path(); }
    fs::path Games(const std::string& utf8) const { return Root() / "Data/Data_Team/Games" / utf8; }
    // Runs kicksight-cli; its standard output in `out`.
    int Cli(const std::string& args, std::string& out) const {
        const std::string cmd = std::string(KICKSIGHT_CLI_PATH) + " --root '" + Root().string() +
                                "' --today 2021-06-01 " + args + " 2>" +
                                (dir.Path() / "err.txt").string();
        return test::RunCommand(cmd, out);
    }
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(OpenDataImport, PastSeasonsToTheArchiveTheCurrentOneToTheClubFileOnceEach) {
    ImportTree t;
    const fs::path source = t.Root() / "2020_jp1.txt";
    WriteBytes(
        source,
        "= Japan | J1 League 2020\n"
        "\xE2\x96\xAA Matchday 1\n"
        "  Sat Feb 22 2020\n"
        "    14:00  Kashima Antlers   v Urawa Red Diamonds   2-1 (1-0)\n"
        "           Gamba Osaka       v Kashima Antlers      0-0\n"  // same date, other clubs: kept
        "           Kashima Antlers   v Urawa Red Diamonds   2-1\n"  // the same match again
        "           Ajax Amsterdam    v Urawa Red Diamonds   3-0\n"  // not in the table
        "           Ajax Amsterdam    v Kashima Antlers      1-0\n"
        "    oops\n"
        "  Sat Mar 6 2021\n"
        "           Urawa Red Diamonds v Kashima Antlers    1-3\n"
        "  Sat Jul 3 2021\n"
        "           Urawa Red Diamonds v Gamba Osaka        1-1\n");  // after today
    const std::string kashimaNow = ReadBytes(t.Games("鹿島.txt"));
    std::string out;
    ASSERT_EQ(t.Cli("import-openfootball " + source.string(), out), 0) << out;

    const std::string header =
        ReadBytes(t.Games("鹿島.txt")).substr(0, kashimaNow.find("\r\n") + 2);
    // 2020 is past: the archive, as the year switch would have made it.
    EXPECT_EQ(
        ReadBytes(t.Games("Old/鹿島2020.txt")),
        header +
            Sj("2020,02,22,G大阪,0,0,△,J1,万博,無,\r\n2020,02,22,浦和,2,1,○,J1,カシマ,無,\r\n"));
    EXPECT_EQ(ReadBytes(t.Games("Old/浦和2020.txt")),
              header + Sj("2020,02,22,鹿島,1,2,×,J1,カシマ,無,\r\n"));
    // 2021 is the current season: below the header, newest first.
    const std::string kashima = ReadBytes(t.Games("鹿島.txt"));
    EXPECT_TRUE(Has(kashima, Sj("2021,03,06,浦和,3,1,○,J1,埼玉,無,\r\n"))) << ToUtf8(kashima);
    EXPECT_EQ(kashima.size(),
              kashimaNow.size() + Sj("2021,03,06,浦和,3,1,○,J1,埼玉,無,\r\n").size());
    // The standings of the imported seasons.
    const std::string table2020 = ReadBytes(t.Root() / "Data/Data_Result/J1/2020.txt");
    EXPECT_EQ(table2020.substr(0, table2020.find("\r\n")),
              Sj("順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,"));
    EXPECT_TRUE(Has(table2020, Sj("1,鹿島,4,2,1,1,0,2,1,1,\r\n"))) << ToUtf8(table2020);
    // The report: what was written and what was not.
    EXPECT_TRUE(Has(out, "書き込んだ試合: 3\n")) << out;
    EXPECT_TRUE(Has(out, "既にある試合（書き込まず）: 1\n")) << out;
    EXPECT_TRUE(Has(out, "今日より後の試合（書き込まず）: 1\n")) << out;
    EXPECT_TRUE(Has(out, "対応表にない名前（書き込まず）: Ajax Amsterdam\n")) << out;
    EXPECT_TRUE(Has(out, "読めない行: 2020_jp1.txt:9\n")) << out;
    EXPECT_TRUE(Has(out, "名前の対応表 J_OpenData.txt を作りました。")) << out;
    EXPECT_TRUE(fs::exists(t.Root() / "Data/Data_Search/J_OpenData.txt"));

    // Again: every match is there, nothing changes, no journal is left.
    const std::string archive = ReadBytes(t.Games("Old/鹿島2020.txt"));
    ASSERT_EQ(t.Cli("import-openfootball " + source.string(), out), 0) << out;
    EXPECT_TRUE(Has(out, "書き込んだ試合: 0\n")) << out;
    EXPECT_TRUE(Has(out, "既にある試合（書き込まず）: 4\n")) << out;
    EXPECT_EQ(ReadBytes(t.Games("Old/鹿島2020.txt")), archive);
    EXPECT_EQ(ReadBytes(t.Games("鹿島.txt")), kashima);
    for (const auto& e : fs::directory_iterator(t.Root()))
        EXPECT_EQ(e.path().filename().string().rfind(".kicksight", 0), std::string::npos)
            << e.path();
}

TEST(OpenDataImport, TheEditableTableDecidesTheNamesAndAClubGetsItsFile) {
    ImportTree t;
    // A row of the user's: the source's "Ajax" is the registered 町田.
    WriteLines(t.Root() / "Data/Data_Search/J_OpenData.txt", {"鹿島,Kashima Antlers", "町田,Ajax"});
    const fs::path source = t.Root() / "cup.txt";
    WriteBytes(source,
               "= Cup 2020 (J1)\n  Sat Feb 22 2020\n  Ajax v Kashima Antlers 1-0\n"
               "  Urawa Red Diamonds v Ajax 0-0\n");
    std::string out;
    ASSERT_EQ(t.Cli("import-openfootball " + source.string(), out), 0) << out;
    EXPECT_TRUE(Has(out, "ファイルを作ったクラブ: 町田\n")) << out;
    EXPECT_TRUE(Has(out, "対応表にない名前（書き込まず）: Urawa Red Diamonds\n")) << out;
    EXPECT_TRUE(fs::exists(t.Games("町田.txt")));
    EXPECT_TRUE(
        Has(ReadBytes(t.Games("Old/町田2020.txt")), Sj("2020,02,22,鹿島,1,0,○,J1,無,無,\r\n")));
}

TEST(OpenDataImport, BadInputIsReportedWithAFailingExit) {
    ImportTree t;
    std::string out;
    EXPECT_EQ(t.Cli("import-openfootball " + (t.Root() / "missing.txt").string(), out), 1);
    EXPECT_TRUE(Has(ReadBytes(t.Root() / "err.txt"), "missing.txt を読めません。"));
    // No league in the title or the name.
    WriteBytes(
        t.Root() / "cup.txt",
        "= Friendlies 2020\n  Sat Feb 22 2020\n  Kashima Antlers v Urawa Red Diamonds 1-0\n");
    EXPECT_EQ(t.Cli("import-openfootball " + (t.Root() / "cup.txt").string(), out), 1);
    EXPECT_TRUE(Has(ReadBytes(t.Root() / "err.txt"), "リーグ（J1・J2・J3）が分かりません。"));
    EXPECT_FALSE(fs::exists(t.Games("Old/鹿島2020.txt")));
    EXPECT_EQ(t.Cli("import-openfootball", out), 2);
}

// A match that one club's file cannot take (the table names the club in
// a way no file name can carry) is named in the report.
TEST(OpenDataImport, AMatchOnlyOneClubsFileTookIsNamed) {
    ImportTree t;
    WriteLines(t.Root() / "Data/Data_Search/J_OpenData.txt",
               {"鹿島,Kashima Antlers", "浦和/2,Urawa Red Diamonds"});
    const fs::path source = t.Root() / "2021_jp1.txt";
    WriteBytes(source,
               "= Japan | J1 League 2021\n  Sat Feb 27 2021\n"
               "  Kashima Antlers v Urawa Red Diamonds 2-1\n");
    test::RecordingHost host;
    const import::OpenImportReport r =
        import::ImportOpenFootball(host, DataRoot(t.Root()), {source}, {2021, 6, 1});
    EXPECT_EQ(r.written, 1);
    std::string lines;
    for (const std::string& l : import::ReportLines(r)) lines += l + "\n";
    EXPECT_TRUE(Has(lines,
                    "片方のクラブにしか書き込めない試合: 2021-02-27 鹿島 対 浦和/2（浦和/2 "
                    "のファイルには書き込めません）\n"))
        << lines;
    EXPECT_TRUE(Has(ReadBytes(t.Games("鹿島.txt")), Sj("\r\n2021,02,27,浦和/2,2,1,")));
}

// The matches read back from the club files: each once, the home side
// found from the stadium, a neutral ground decided by the first file read.
TEST(PlayedMatches, EachMatchOnceWithItsHomeSide) {
    ImportTree t;
    const fs::path source = t.Root() / "2020_jp1.txt";
    WriteBytes(
        source,
        "= Japan | J1 League 2020\n  Sat Feb 22 2020\n  Urawa Red Diamonds v Kashima Antlers 1-3\n"
        "  Sun Mar 1 2020\n  Kashima Antlers v Gamba Osaka 2-2\n"
        "  Sat Mar 7 2020\n  Gamba Osaka v Urawa Red Diamonds 0-1 @ National Stadium\n");
    test::RecordingHost host;
    const DataRoot root(t.Root());
    ASSERT_TRUE(import::ImportOpenFootball(host, root, {source}, {2021, 6, 1}).ok());
    ClubNameTable names;
    LoadClubNames(root, names);
    VenueTable venues;
    LoadVenueTable(host, root, 0, venues);
    std::vector<std::string> got;
    for (const stats::PlayedMatch& m : stats::ReadPlayedMatches(root, names, venues))
        if (m.date.year == 2020)
            got.push_back(std::to_string(m.date.month) + "/" + std::to_string(m.date.day) + " " +
                          ToUtf8(m.home) + " " + std::to_string(m.homeGoals) + "-" +
                          std::to_string(m.awayGoals) + " " + ToUtf8(m.away) + " " +
                          ToUtf8(m.competition));
    // The ground of the third match is neither club's: the first file in
    // name order (G大阪) is taken as the home side, which it was.
    EXPECT_EQ(got, (std::vector<std::string>{"2/22 浦和 1-3 鹿島 J1", "3/1 鹿島 2-2 G大阪 J1",
                                             "3/7 G大阪 0-1 浦和 J1"}));
}

// A generated double round robin of six clubs, one season a file, the
// scores a fixed function of the clubs (the first clubs the stronger).
std::string GeneratedSeason(int year) {
    const char* clubs[] = {"Kashima Antlers", "Urawa Red Diamonds", "Gamba Osaka",
                           "Cerezo Osaka",    "Kawasaki Frontale",  "Sanfrecce Hiroshima"};
    std::string text = "= Japan | J1 League " + std::to_string(year) + "\n";
    int day = 0;
    for (int h = 0; h < 6; ++h)
        for (int a = 0; a < 6; ++a) {
            if (h == a) continue;
            const int month = 3 + day / 28, date = 1 + day % 28;
            ++day;
            text += "  Sat " +
                    std::string(month == 3   ? "Mar"
                                : month == 4 ? "Apr"
                                             : "May") +
                    " " + std::to_string(date) + " " + std::to_string(year) + "\n";
            const int hg = (7 - h + year + a) % 4, ag = (a + h * year) % 3;
            text += "    " + std::string(clubs[h]) + " v " + clubs[a] + " " + std::to_string(hg) +
                    "-" + std::to_string(ag) + "\n";
        }
    return text;
}

TEST(BacktestCli, OneLinePerSeasonAndASeasonsFiguresDoNotSeeLaterSeasons) {
    ImportTree shorter, longer;
    std::string out, errors;
    for (int year : {2018, 2019, 2020}) {
        const fs::path file = longer.Root() / (std::to_string(year) + "_jp1.txt");
        WriteBytes(file, GeneratedSeason(year));
        ASSERT_EQ(longer.Cli("import-openfootball " + file.string(), out), 0) << out;
        if (year == 2020) continue;
        ASSERT_EQ(shorter.Cli("import-openfootball " + file.string(), out), 0) << out;
    }
    const std::string args = " --from 2019 --to 2020 --league J1";
    for (const char* engine : {"dc", "elo", "best", "classic", "base"}) {
        std::string withLater, without;
        ASSERT_EQ(longer.Cli(std::string("backtest --engine ") + engine + args, withLater), 0)
            << engine;
        ASSERT_EQ(shorter.Cli(std::string("backtest --engine ") + engine + args, without), 0)
            << engine;
        const std::string first = withLater.substr(0, withLater.find('\n') + 1);
        EXPECT_EQ(first.rfind("season 2019 n=30 accuracy=", 0), 0u) << engine << ": " << withLater;
        // 2019 is the same whether or not 2020 is in the data.
        EXPECT_EQ(without, first + "all" + first.substr(std::string("season 2019").size()))
            << engine;
        EXPECT_TRUE(Has(withLater, "\nseason 2020 n=30 ")) << withLater;
        EXPECT_TRUE(Has(withLater, "\nall n=60 ")) << withLater;
        // The classic engine only picks.
        EXPECT_EQ(Has(withLater, "rps=- brier=- logloss=-"), std::string(engine) == "classic")
            << withLater;
    }
}

TEST(BacktestCli, BadArgumentsAreRefusedOnStandardError) {
    ImportTree t;
    struct Case {
        const char* args;
        int status;
        const char* message;
    } cases[] = {
        {"backtest --engine magic --from 2019 --to 2020", 2,
         "--engine takes classic, elo, dc, best"},
        {"backtest --engine dc --from 2020 --to 2019", 2, "--from YEAR and --to YEAR are needed"},
        {"backtest --engine dc --from 20x0 --to 2020", 2, "--from takes a year, not '20x0'"},
        {"backtest --engine dc --from 2019", 2, "--from YEAR and --to YEAR are needed"},
        {"backtest --engine dc --from 2019 --to", 2, "--to needs a value"},
        {"backtest --engine dc --from 1990 --to 1991", 1, "no match of those seasons"},
        {"tickets", 2, "tickets: --budget YEN is needed"},
        {"frobnicate", 2, "usage: kicksight-cli"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(t.Cli(c.args, out), c.status) << c.args;
        EXPECT_EQ(out, "") << c.args;
        EXPECT_TRUE(Has(ReadBytes(t.Root() / "err.txt"), c.message))
            << c.args << ": " << ReadBytes(t.Root() / "err.txt");
    }
}

}  // namespace
}  // namespace ks
