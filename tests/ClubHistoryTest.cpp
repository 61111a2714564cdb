// A club's history in the saved pool rounds, the all-clubs table with its
// five best and total files, and the club lists of the pool side bar.
// The windows run on small trees that hold a club registry and round files
// written as the forecast save writes them.
#include <functional>

#include "DriverSession.h"
#include "core/Convert.h"
#include "records/ClubHistory.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/records/PoolHistory.h"

namespace ks {
namespace {

using records::PickLine;
using test::ReadBytes;
using test::WriteBytes;
using test::WriteLines;

// A match line (UTF-8 names); `picks` spells the ticked boxes ("100",
// "0110"), `mark` the hit mark.
PickLine Line(const std::string& home, const std::string& away, const std::string& picks,
              const std::string& mark, const std::string& score = "1-0",
              const std::string& category = "J1") {
    PickLine l;
    l.category = Sj(category);
    l.home = Sj(home);
    // An empty away name stays empty instead of going through Sj, which is how Team builds a GOAL3
    // line that holds one club and no away side.
    l.away = away.empty() ? std::string() : Sj(away);
    // Any character other than '1' leaves its box unticked. "010" ticks only the middle box, and
    // "1111" ticks all four GOAL3 goal boxes.
    for (char c : picks) l.picks.push_back(c == '1');
    l.score = score;
    l.mark = Sj(mark);
    return l;
}
// A GOAL3 team line.
PickLine Team(const std::string& team, const std::string& picks, const std::string& mark,
              const std::string& score = "1") {
    // A team line is a match line with no away club. Its score defaults to "1", the team's goals
    // rather than a match score.
    return Line(team, "", picks, mark, score);
}

// Each pool has its own folder under the tree root. Anything that is neither toto nor mini falls
// to the GOAL3 folder.
const char* FolderOf(Pool pool) {
    return pool == Pool::Toto   ? "Data/Data_Toto"
           : pool == Pool::Mini ? "Data/Data_MiniToto"
                                : "Data/Data_TotoGoal";
}

// Writes round n of the pool with records::FormatRound, under the name records::RoundName gives it
// plus ".txt". The two summary pairs are the same in every round, so only the lines differ between
// files.
void WriteRound(const fs::path& root, Pool pool, int n, std::vector<PickLine> lines) {
    records::PoolRound r;
    r.pool = pool;
    r.round = IntToStr(n);
    r.lines = std::move(lines);
    r.summaries = {{"1/13", "7%"}, {"1/5", "20%"}};
    WriteBytes(root / FolderOf(pool) / (ToUtf8(records::RoundName(pool, n)) + ".txt"),
               records::FormatRound(r));
}

// Writes one registry file per category, even an empty J2 or J3 list, plus a single colour line
// for 鹿島, the club whose cell the first history test dumps.
void Registry(const fs::path& root, const std::vector<std::string>& j1,
              const std::vector<std::string>& j2 = {}, const std::vector<std::string>& j3 = {}) {
    WriteLines(root / "Data/Data_Category/J1.txt", j1);
    WriteLines(root / "Data/Data_Category/J2.txt", j2);
    WriteLines(root / "Data/Data_Category/J3.txt", j3);
    WriteLines(root / "Data/Data_Team/Color/Color.txt", {"鹿島,34,17,204,0,0,0,"});
}

// A window on the tree `lay` makes, and nothing else.
struct Session : test::Session {
    // Only `lay` builds the tree, and every test starts on the same fixed day.
    explicit Session(const std::function<void(const fs::path&)>& lay)
        : test::Session(lay, {2010, 4, 17}, false) {}
    // Reads a named item list back in UTF-8 so its items compare directly with the literals in
    // these tests.
    std::vector<std::string> Items(const std::string& name) {
        std::vector<std::string> items;
        for (const std::string& i : window.controls.FindAs<ui::ItemList>(name)->Items())
            items.push_back(ToUtf8(i));
        return items;
    }
    // A file in a pool's folder under the session's temporary tree, such as the total file a table
    // build writes.
    fs::path File(Pool pool, const char* name) const { return dir.Path() / FolderOf(pool) / name; }
};

// Only the first line naming the club in a round counts. Round 10 gives 鹿島-浦和, not the later
// G大阪-鹿島, and round 8 (no 鹿島) and the missing round 9 give no row. The figures are 4 matches with
// hits in rounds 10, 6 and 5, so 3/4 = 75%. By ticked boxes there is 1 single ("100"), 2 doubles
// ("110", "011") and 1 triple ("111"). The single hit once (round 10) and the doubles once (round
// 5, round 7 missed).
TEST(ClubHistory, TotoListsTheClubsFirstLineOfEachRoundWithItsCounts) {
    Session s([](const fs::path& r) {
        Registry(r, {"鹿島", "浦和", "G大阪"});
        // Round 10: 鹿島 twice, only the first line counts.
        WriteRound(r, Pool::Toto, 10,
                   {Line("浦和", "G大阪", "010", "×"), Line("鹿島", "浦和", "100", "○", "2-1"),
                    Line("G大阪", "鹿島", "001", "×")});
        // Round 9 is missing; round 8 has no 鹿島.
        WriteRound(r, Pool::Toto, 8, {Line("浦和", "G大阪", "100", "○")});
        // This line carries J2, and the row shows the line's own category rather than the
        // registry's J1.
        WriteRound(r, Pool::Toto, 7, {Line("G大阪", "鹿島", "110", "×", "0-0", "J2")});
        WriteRound(r, Pool::Toto, 6, {Line("鹿島", "G大阪", "111", "○")});
        WriteRound(r, Pool::Toto, 5, {Line("浦和", "鹿島", "011", "○", "1-1")});
    });
    // The script chooses the club in the toto list, then dumps the sheet, the sg2 summary grid and
    // two cells.
    const std::string out =
        s.Run("select cb_Info_13 鹿島\ndump sheet\ndump sg2\ndump cell 0\ndump cell 12\n");
    EXPECT_EQ(out,
              "row 0: 回|カテゴリ|ホーム|アウェイ|90分勝ち|引き分け|90分負け|スコア|的中|\n"
              "row 1: 第10回|J1|鹿島|浦和|○|||2-1|○|1\n"
              "row 2: 第7回|J2|G大阪|鹿島|○|○||0-0|×|2\n"
              "row 3: 第6回|J1|鹿島|G大阪|○|○|○|1-0|○|3\n"
              "row 4: 第5回|J1|浦和|鹿島||○|○|1-1|○|4\n"
              "sg2 0: toto|鹿島|の予想|傾向||\n"
              "sg2 1: トータル|的中回数|的中率|||\n"
              "sg2 2: 4|3|75%|||\n"
              "sg2 4: 内訳|||||\n"
              "sg2 5: シングル|1|的中回数|1||\n"
              "sg2 6: ダブル|2|的中回数|1||\n"
              "sg2 7: トリプル|1||||\n"
              "cell 0: 回 | bg #FFEE00 | fg #000000 | bold 0 | readonly 1\n"
              "cell 12: 鹿島 | bg #CC1122 | fg #000000 | bold 1 | readonly 1\n");
    // Showing a club's history sets the mode caption to 参考データ and leaves edt_Info03 empty.
    EXPECT_EQ(ToUtf8(s.window.shell->p_Mode1.Caption()), "参考データ");
    EXPECT_EQ(s.Text("edt_Info03"), "");
}

TEST(ClubHistory, AMiniRoundListsTheClubOnceThoughItIsOnBothSheets) {
    Session s([](const fs::path& r) {
        Registry(r, {"鹿島", "浦和", "G大阪"});
        std::vector<PickLine> lines(10, Line("浦和", "G大阪", "100", "×"));
        lines[1] = Line("鹿島", "浦和", "010", "○", "1-1");
        lines[8] = Line("G大阪", "鹿島", "001", "○", "0-1");
        WriteRound(r, Pool::Mini, 60, lines);
        // The history runs over the toto round numbers.
        WriteRound(r, Pool::Toto, 60, {});
    });
    const std::string out = s.Run("select cb_Info_14 鹿島\ndump sheet\ndump sg2\ndump cell 0\n");
    EXPECT_EQ(out,
              "row 0: 回|カテゴリ|ホーム|アウェイ|90分勝ち|引き分け|90分負け|スコア|的中|\n"
              "row 1: 第60回|J1|鹿島|浦和||○||1-1|○|1\n"
              "sg2 0: mini|toto|鹿島|の予想|傾向|\n"
              "sg2 1: トータル|的中回数|的中率|||\n"
              "sg2 2: 1|1|100%|||\n"
              "sg2 4: 内訳|||||\n"
              "sg2 5: シングル|1|的中回数|1||\n"
              "sg2 6: ダブル|0|的中回数|0||\n"
              "sg2 7: トリプル|0||||\n"
              "cell 0: 回 | bg #2288DD | fg #000000 | bold 0 | readonly 1\n");
}

// GOAL3 lines pair up as home then away. In round 12 鹿島 is the second line of the first pair, so
// the row reads 浦和 home and 鹿島 away. Kinds follow the count of ticked goal boxes: round 12 "0110"
// is a double hit, round 10 "1110" a triple hit and round 9 "0001" a single miss. Round 11 "1111"
// counts in the total of 4 and in the 3 hits, but in no kind.
TEST(ClubHistory, Goal3PairsTheTeamsAndCountsKindsByTickedGoals) {
    Session s([](const fs::path& r) {
        Registry(r, {"鹿島", "浦和", "G大阪", "札幌"});
        WriteRound(r, Pool::Toto, 12, {});
        // The away side of the first pair; its later line is not listed.
        WriteRound(
            r, Pool::Goal3, 12,
            {Team("浦和", "1000", "×"), Team("鹿島", "0110", "○", "2"), Team("G大阪", "1000", "○"),
             Team("札幌", "1000", "○"), Team("鹿島", "1000", "×"), Team("浦和", "0100", "×")});
        // All four goal boxes: a hit of no kind.
        WriteRound(r, Pool::Goal3, 11,
                   {Team("G大阪", "1000", "○"), Team("札幌", "0100", "×"),
                    Team("鹿島", "1111", "○", "3"), Team("浦和", "0010", "○")});
        WriteRound(r, Pool::Goal3, 10, {Team("札幌", "0100", "○"), Team("鹿島", "1110", "○", "0")});
        WriteRound(r, Pool::Goal3, 9, {Team("鹿島", "0001", "×", "4"), Team("札幌", "1000", "○")});
    });
    const std::string out = s.Run("select cb_Info_15 鹿島\ndump sheet\ndump sg2\ndump cell 0\n");
    EXPECT_EQ(out,
              "row 0: 回|カテゴリ|ホーム|アウェイ|0点|1点|2点|3点|結果|的中\n"
              "row 1: 第12回|J1|浦和|鹿島||○|○||2|○\n"
              "row 2: 第11回|J1|鹿島|浦和|○|○|○|○|3|○\n"
              "row 3: 第10回|J1|札幌|鹿島|○|○|○||0|○\n"
              "row 4: 第9回|J1|鹿島|札幌||||○|4|×\n"
              "sg2 0: toto|Goal3|鹿島|の予想|傾向|\n"
              "sg2 1: トータル|的中回数|的中率|||\n"
              "sg2 2: 4|3|75%|||\n"
              "sg2 4: 内訳|||||\n"
              "sg2 5: シングル|1|的中回数|0||\n"
              "sg2 6: ダブル|1|的中回数|1||\n"
              "sg2 7: トリプル|1|的中回数|1||\n"
              "cell 0: 回 | bg #44AA77 | fg #000000 | bold 0 | readonly 1\n");
}

// Each case gives the newest round and the toto oldest bound. Toto stops at that bound or at round
// 1. A mini scan still reads its first round below the bound. GOAL3 ignores the bound, and from
// above 1001 it reads only the newest round.
TEST(ClubHistory, TheScanEndsAtTheRoundBoundsOfItsPool) {
    struct Case {
        const char* name;
        Pool pool;
        int newest, totoOldest;
        std::vector<int> first;  // the numbers visited first
        size_t count;
    } cases[] = {
        {"toto down to round 1", Pool::Toto, 5, 0, {5, 4, 3, 2, 1}, 5},
        {"toto down to the oldest bound", Pool::Toto, 5, 3, {5, 4, 3}, 3},
        {"the first round is read below the bound", Pool::Mini, 2, 5, {2}, 1},
        {"no toto round found", Pool::Toto, 0, 0, {}, 0},
        {"GOAL3 ignores the toto bound", Pool::Goal3, 4, 3, {4, 3, 2, 1}, 4},
        {"GOAL3 above 1001 reads one round", Pool::Goal3, 1500, 0, {1500}, 1},
        {"GOAL3 from 1001 goes on", Pool::Goal3, 1001, 0, {1001, 1000, 999}, 1001},
    };
    for (const Case& c : cases) {
        const std::vector<int> n = records::HistoryRoundNumbers(c.pool, {c.newest, c.totoOldest});
        EXPECT_EQ(n.size(), c.count) << c.name;
        // Only the leading numbers are compared, up to the shorter list, so the 1001-round case
        // checks just its first three.
        const size_t head = std::min(n.size(), c.first.size());
        EXPECT_EQ(std::vector<int>(n.begin(), n.begin() + static_cast<long>(head)), c.first)
            << c.name;
    }
}

// The scan runs 130 down to 91 (40 matches), skips round 90, then 89 down to 30 (60 more). That
// reaches the hundredth match at round 30, and nothing older is read.
TEST(ClubHistory, AtMostAHundredMatchesAreListed) {
    test::TempDir dir;
    for (int n = 1; n <= 130; ++n)
        WriteRound(dir.Path(), Pool::Toto, n, {Line("鹿島", "浦和", "100", "○")});
    // Round 90 without the club: the hundredth match is in round 30.
    WriteRound(dir.Path(), Pool::Toto, 90, {Line("札幌", "浦和", "100", "○")});
    // The bounds {130, 0} start the scan at round 130, and the 0 oldest bound lets toto run down
    // toward round 1.
    const records::ClubHistory h =
        records::ReadClubHistory(DataRoot(dir.Path()), Pool::Toto, {130, 0}, Sj("鹿島"));
    EXPECT_EQ(h.matches, 100);
    ASSERT_EQ(h.lines.size(), 100u);
    EXPECT_EQ(h.lines.back().round, 30);
}

// 45 clubs: 18 in J1, 22 in J2, 5 in J3, named クラブ01 ... クラブ45.
std::string ClubName(int i) { return std::string("クラブ") + (i < 10 ? "0" : "") + IntToStr(i); }

// Indices 1-18 go to J1, 19-40 to J2 and 41-45 to J3. The registry order fixes each club's row and
// breaks ties among the best five.
void LayFortyFiveClubs(const fs::path& r) {
    std::vector<std::string> j1, j2, j3;
    for (int i = 1; i <= 45; ++i) (i <= 18 ? j1 : i <= 40 ? j2 : j3).push_back(ClubName(i));
    Registry(r, j1, j2, j3);
    // Every line ticks only the home box, so the mark alone decides each match's hit for both
    // clubs on it.
    auto L = [](int home, int away, const char* mark) {
        return Line(ClubName(home), ClubName(away), "100", mark);
    };
    // Rates: 03, 08, 45 100%; 01, 02, 41 50%; the others with a match 0%.
    WriteRound(r, Pool::Toto, 2, {L(41, 1, "○"), L(2, 3, "○"), L(4, 5, "×"), L(44, 6, "×")});
    WriteRound(r, Pool::Toto, 1, {L(1, 2, "×"), L(41, 7, "×"), L(8, 45, "○")});
}

// Each category fills a group of three columns: name, hits/matches and rate. J1 uses columns 0-2,
// J2 columns 3-5 and J3 columns 6-8. J2's 22 clubs reach row 22 and J3's five end at row 5. A club
// with no match reads 0/0 and 0%.
TEST(AllClubs, FortyFiveClubsFillThreeColumnGroupsAndTheFiveBestAreWritten) {
    Session s(LayFortyFiveClubs);
    const std::string out = s.Run("index cb_Info_13 1\ndump cell 6\ndump cell 18\ndump cell 32\n");
    // The header, and the rates coloured by band.
    EXPECT_EQ(out,
              "cell 6: J3&他 | bg #FFEE00 | fg #000000 | bold 1 | readonly 1\n"
              "cell 18: 50% | bg #F0F0F0 | fg #00AA00 | bold 0 | readonly 1\n"
              "cell 32: 100% | bg #F0F0F0 | fg #FF0000 | bold 0 | readonly 1\n");
    auto cell = [&](int row, int col) { return ToUtf8(s.window.sheet.At(row, col).text); };
    EXPECT_EQ(cell(1, 0), "クラブ01");
    EXPECT_EQ(cell(1, 1), "1/2");
    EXPECT_EQ(cell(18, 0), "クラブ18");
    EXPECT_EQ(cell(18, 1), "0/0");
    EXPECT_EQ(cell(18, 2), "0%");
    EXPECT_EQ(cell(1, 3), "クラブ19");
    EXPECT_EQ(cell(22, 3), "クラブ40");
    EXPECT_EQ(cell(1, 6), "クラブ41");
    EXPECT_EQ(cell(1, 8), "50%");
    EXPECT_EQ(cell(5, 6), "クラブ45");
    EXPECT_EQ(cell(5, 7), "1/1");
    EXPECT_EQ(cell(6, 6), "");
    EXPECT_EQ(cell(19, 0), "");

    // Equal rates keep the earlier club: 41 (50%) stays out behind 01, 02.
    const std::vector<std::string> best{"クラブ03100%", "クラブ08100%", "クラブ45100%",
                                        "クラブ0150%", "クラブ0250%"};
    // Each best entry joins name and rate with no separator. The total file holds the same five
    // entries, each passed through Sj and ended by CRLF.
    EXPECT_EQ(s.Items("ListBox1"), best);
    std::string file;
    for (const std::string& l : best) file += Sj(l) + "\r\n";
    EXPECT_EQ(ReadBytes(s.File(Pool::Toto, "TotalToto.txt")), file);
    EXPECT_EQ(s.window.sideBar->cb_Info_13.Index(), 1);
    EXPECT_TRUE(s.window.sideBar->cb_Info_13.Enabled());
    EXPECT_EQ(s.Text("edt_Info03"), "");
}

// With only two clubs, each total file still has five lines, padded with empty ones. Mini ties at
// 100% keep registry order (鹿島 first), while GOAL3 puts 浦和 (hit) above 鹿島 (miss).
TEST(AllClubs, TheMiniAndGoal3TablesHaveTheirOwnHeadersAndFiles) {
    Session s([](const fs::path& r) {
        Registry(r, {"鹿島", "浦和"});
        WriteRound(r, Pool::Toto, 3, {});
        WriteRound(r, Pool::Mini, 3, {Line("浦和", "鹿島", "100", "○")});
        WriteRound(r, Pool::Goal3, 3, {Team("鹿島", "1000", "×"), Team("浦和", "1000", "○")});
    });
    EXPECT_EQ(s.Run("index cb_Info_14 1\ndump cell 0\nindex cb_Info_15 1\ndump cell 0\n"),
              "cell 0: J1 | bg #2288DD | fg #000000 | bold 1 | readonly 1\n"
              "cell 0: J1 | bg #FFEE00 | fg #000000 | bold 1 | readonly 1\n");
    EXPECT_EQ(ReadBytes(s.File(Pool::Mini, "TotalMini.txt")),
              Sj("鹿島100%\r\n浦和100%\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(ReadBytes(s.File(Pool::Goal3, "TotalGoal.txt")),
              Sj("浦和100%\r\n鹿島0%\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(s.Items("ListBox3"), (std::vector<std::string>{"浦和100%", "鹿島0%", "", "", ""}));
}

// The saved toto file is taken as it stands, even though it names clubs outside the registry, and
// it is not rewritten. The missing mini and GOAL3 files are built from the rounds.
TEST(AllClubs, StartUpReadsAnExistingTotalFileAndBuildsTheMissingOnes) {
    const std::string saved = Sj("鹿島67%\r\n浦和50%\r\nG大阪40%\r\n札幌30%\r\n柏20%\r\n");
    Session s([&](const fs::path& r) {
        Registry(r, {"鹿島", "浦和"});
        WriteRound(r, Pool::Toto, 3, {});
        WriteRound(r, Pool::Mini, 3, {Line("浦和", "鹿島", "100", "○")});
        WriteBytes(r / "Data/Data_Toto/TotalToto.txt", saved);
    });
    // LoadTotals runs inside window.Invoke, like the script's own actions on the window.
    s.window.Invoke([&] { s.window.poolHistory->LoadTotals(); });
    EXPECT_EQ(s.Items("ListBox1"),
              (std::vector<std::string>{"鹿島67%", "浦和50%", "G大阪40%", "札幌30%", "柏20%"}));
    EXPECT_EQ(ReadBytes(s.File(Pool::Toto, "TotalToto.txt")), saved);
    EXPECT_EQ(ReadBytes(s.File(Pool::Mini, "TotalMini.txt")),
              Sj("鹿島100%\r\n浦和100%\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(s.Items("ListBox2").front(), "鹿島100%");
    EXPECT_TRUE(fs::exists(s.File(Pool::Goal3, "TotalGoal.txt")));
    // The lists are left on their first item: the sheet does not keep the table.
    EXPECT_EQ(s.window.controls.FindAs<ui::ComboBox>("cb_Info_14")->Index(), 0);
}

// After start-up, the three club lists and the three buttons beside them are all enabled.
TEST(ClubLists, TheFirstItemClearsTheSheetAndAllListsArePressable) {
    Session s([](const fs::path& r) {
        Registry(r, {"鹿島", "浦和"});
        WriteRound(r, Pool::Toto, 3, {Line("鹿島", "浦和", "100", "○")});
    });
    for (const char* name : {"cb_Info_13", "cb_Info_14", "cb_Info_15", "btnTT", "btnMT", "btnG3"})
        EXPECT_TRUE(s.C(name).Enabled()) << name;
    // Start-up built the missing total file; a club's history leaves it be.
    const fs::path total = s.File(Pool::Toto, "TotalToto.txt");
    ASSERT_TRUE(fs::exists(total));
    // The file is removed, so its absence afterwards shows that a club's history does not rebuild
    // it.
    fs::remove(total);
    s.Run("select cb_Info_13 鹿島\n");
    ASSERT_FALSE(s.window.sheet.At(1, 0).text.empty());
    // A total file is written only when the table is built.
    EXPECT_FALSE(fs::exists(total));
    // Index 0 is the first title item. It empties the sheet and sg2 (both dumps are empty) and
    // puts the data sheet type back to its first choice.
    EXPECT_EQ(s.Run("index cb_Info_13 0\ndump sheet\ndump sg2\n"), "");
    EXPECT_EQ(ToUtf8(s.window.shell->p_Mode1.Caption()), "参考データ");
    EXPECT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 0);
}

}  // namespace
}  // namespace ks
