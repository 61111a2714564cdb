// The national panel: a country's current file, an archived year and the
// record between two countries with their summaries; the country colours;
// the World Cup mode switch; and the national match entry. Run through the
// driver on small national trees.
#include <sys/stat.h>

#include <functional>

#include "DriverSession.h"
#include "core/CountryColors.h"
#include "core/Cp932.h"

namespace ks {
namespace {

using namespace test;

// A national match line (UTF-8): date "YYYY-MM-DD", opponent, goals.
std::string M(const char* date, const char* opponent, int gf, int ga,
              const char* cate = "Friendly") {
    // The date is cut at fixed offsets, so it must be exactly "YYYY-MM-DD": "2010-03-03" gives
    // "2010,03,03". The mark comes from the goals, so 2-0 gives ○, 1-1 gives △ and 0-3 gives ×.
    // The venue is always ドーハ, the last column is always 無, and the line ends with a comma.
    std::string d = date;
    const char* mark = gf > ga ? "○" : gf == ga ? "△" : "×";
    return d.substr(0, 4) + "," + d.substr(5, 2) + "," + d.substr(8, 2) + "," + opponent + "," +
           std::to_string(gf) + "," + std::to_string(ga) + "," + mark + "," + cate + ",ドーハ,無,";
}

// The demo's club tree with these national files instead of the demo's.
struct Tree : test::Session {
    // The setup empties Data_World and writes the World, アジア and 欧州 lists before calling lay. This
    // order lets a test overwrite a list, as the refusal test does with アジア. The default day
    // 2010-04-17 is the date a new entry gets when none is chosen.
    explicit Tree(const std::function<void(const fs::path&)>& lay, Date today = {2010, 4, 17})
        : test::Session(
              [&](const fs::path& r) {
                  fs::remove_all(r / "Data/Data_World");
                  fs::create_directories(r / "Data/Data_World");
                  WriteLines(r / "Data/Data_Category/World.txt",
                             {"日本", "韓国", "フィジー", "ドイツ"});
                  WriteLines(r / "Data/Data_Category/アジア.txt", {"日本", "韓国"});
                  WriteLines(r / "Data/Data_Category/欧州.txt", {"ドイツ"});
                  lay(r);
              },
              today) {}
    // Path of a country's current file, built under the session's directory.
    fs::path World(const std::string& name) const {
        return dir.Path() / "Data/Data_World" / (name + ".txt");
    }
    // Path of an archived file, which by the names used below is country plus year, such as
    // "日本2008".
    fs::path Old(const std::string& name) const {
        return dir.Path() / "Data/Data_World/Old" / (name + ".txt");
    }
};

TEST(CountryColors, FirstEntryWinsAndOthersAreLeftAlone) {
    // Each cell starts with background {1,2,3} and text {4,5,6}, so a case that is not painted
    // must find those colours unchanged and the cell not bold.
    struct Case {
        const char* text;
        bool painted;
        Rgb background, textColor;
    } cases[] = {
        {"日本", true, {0x00, 0x33, 0x99}, {0xCC, 0x00, 0x33}},
        {"ブラジル", true, {0xEE, 0xDD, 0x00}, {0x00, 0x00, 0x88}},
        {"アフガニスタン", true, {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}},
        {"フィジー", true, {}, {}},  // the first of its two entries
        {"日本 ", false, {1, 2, 3}, {4, 5, 6}},
        {"東ドイツ", false, {1, 2, 3}, {4, 5, 6}},
    };
    // The count includes the second フィジー entry, so the table holds duplicate names.
    const auto table = CountryColorTable();
    ASSERT_EQ(table.size(), 199u);
    for (const Case& c : cases) {
        Cell cell;
        cell.text = Sj(c.text);
        cell.background = {1, 2, 3};
        cell.textColor = {4, 5, 6};
        EXPECT_EQ(ApplyCountryColor(cell), c.painted) << c.text;
        EXPECT_EQ(cell.bold, c.painted) << c.text;
        // フィジー appears twice, so its expected colours are taken from the first match in a forward
        // scan of the table. The scan stops at the first hit.
        if (std::string(c.text) == "フィジー") {
            const CountryColor* first = nullptr;
            for (const CountryColor& e : table)
                if (std::string(e.name) == "フィジー") {
                    first = &e;
                    break;
                }
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(cell.background, first->background);
            EXPECT_EQ(cell.textColor, first->text);
        } else {
            EXPECT_EQ(cell.background, c.background) << c.text;
            EXPECT_EQ(cell.textColor, c.textColor) << c.text;
        }
    }
}

// The current file holds 2-0, 1-1 and 0-3. That gives 1 win, 1 draw, 1 loss, 3 goals for, 4
// against and 1 clean sheet, which is row 2 of sg2.
TEST(CountryViews, CurrentFileIsShownColouredCountedAndSavable) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt",
                   {kMatchHeader, M("2010-03-03", "韓国", 2, 0), M("2010-02-11", "ガーナ", 1, 1),
                    M("2010-01-06", "ドイツ", 0, 3)});
    });
    // With ten columns a row, cell 13 is row 1, column 3, the opponent 韓国. It is checked for the
    // country colouring.
    const std::string out = t.Run(
        "select rg_TeamSec 代表\nselect cb_TeamW1 日本\ndump p_Mode1\ndump sheet\ndump sg2\ndump "
        "cell 13\n"
        "dump edt_FileName\ndump btn_DataWrite\ndump cb_TeamW1R\ndump rg_SheetType\n");
    EXPECT_TRUE(Has(out, "caption=日本代表 の 2010年の成績")) << out;
    EXPECT_TRUE(Has(out, "row 0: 年|月|日|対戦|得点|失点|勝敗|カテゴリ|競技場|気温\n")) << out;
    EXPECT_TRUE(Has(out, "row 1: 2010|03|03|韓国|2|0|○|Friendly|ドーハ|無\n")) << out;
    // Rows 0-2 only: the year box's text, the labels, the record.
    EXPECT_TRUE(Has(
        out,
        "sg2 0: 2010|年度|戦績|||\nsg2 1: 勝ち|分け|負け|得点|失点|無失点\nsg2 2: 1|1|1|3|4|1\n"))
        << out;
    EXPECT_FALSE(Has(out, "sg2 4:")) << out;
    EXPECT_TRUE(Has(out, "cell 13: 韓国 | bg #FFFFFF | fg #1122AA | bold 1")) << out;
    EXPECT_TRUE(Has(out, "edt_FileName: text=日本.txt")) << out;
    EXPECT_TRUE(Has(out, "btn_DataWrite: caption=保存") && Has(out, "enabled=1")) << out;
    // The sheet type switches to its fifth entry for the national results.
    EXPECT_TRUE(Has(out, "index=4 text=代表試合結果")) << out;
    // No archive: the year list holds its heading, and Old has been made.
    EXPECT_TRUE(Has(out, "cb_TeamW1R: [年度] index=0")) << out;
    EXPECT_TRUE(fs::is_directory(t.dir.Path() / "Data/Data_World/Old"));

    // Edited in the data editor and saved back as the file it names.
    t.Run("key ESC\ncell 14 5\nclick btn_DataWrite\n");
    EXPECT_TRUE(Has(ReadBytes(t.World("日本")), Sj("2010,03,03,韓国,5,0,")));
}

// Reselecting a country must update the leader file in place, so its inode stays the same.
TEST(CountryViews, ChoosingACountryAgainRewritesNoLeaderFile) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt",
                   {kMatchHeader, M("2010-03-03", "韓国", 2, 0), M("2010-02-11", "ガーナ", 1, 1)});
    });
    t.Run("select rg_TeamSec 代表\nselect cb_TeamW1 日本\n");
    const fs::path leaders = t.dir.Path() / "Data/Data_World/TotalData2.txt";
    ASSERT_TRUE(fs::exists(leaders));
    struct stat before {};
    ::stat(leaders.c_str(), &before);
    // Choosing 選択 first makes the second choice of 日本 a real change of selection.
    const std::string out = t.Run("select cb_TeamW1 選択\nselect cb_TeamW1 日本\ndump ListBox5\n");
    struct stat after {};
    ::stat(leaders.c_str(), &after);
    // An atomic write would have put a new file in its place.
    EXPECT_EQ(before.st_ino, after.st_ino);
    // The average comes from 3 goals over 2 matches: 1.500.
    EXPECT_TRUE(Has(out, "ListBox5: [1試合平均得点|日本 1.500得点]")) << out;
}

// Without a file the sheet has no data rows, a message is shown, and saving is disabled because
// there is nothing to write back.
TEST(CountryViews, MissingCountryFileShowsTheReadersMessageOnly) {
    Tree t([](const fs::path&) {});
    const std::string out =
        t.Run("select rg_TeamSec 代表\nselect cb_TeamW1 韓国\ndump sheet\ndump btn_DataWrite\n");
    EXPECT_TRUE(Has(out, "message: ")) << out;
    EXPECT_FALSE(Has(out, "row 1:")) << out;
    EXPECT_TRUE(Has(out, "btn_DataWrite: caption=保存") && Has(out, "enabled=0")) << out;
}

// The current file has only its header, so every figure here comes from the 2008 archive.
TEST(CountryViews, ArchivedYearHasRatesAndRuns) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt", {kMatchHeader});
        // Newest first: the three oldest matches are wins, later never two
        // in a row.
        WriteLines(r / "Data/Data_World/Old/日本2008.txt",
                   {kMatchHeader, M("2008-11-19", "韓国", 1, 0), M("2008-10-15", "ドイツ", 0, 0),
                    M("2008-09-06", "ガーナ", 2, 1), M("2008-06-22", "韓国", 1, 2),
                    M("2008-05-27", "ドイツ", 1, 0), M("2008-03-26", "韓国", 1, 0),
                    M("2008-02-06", "フィジー", 4, 0)});
        WriteLines(r / "Data/Data_World/Old/日本2010.txt", {kMatchHeader});
        WriteLines(r / "Data/Data_World/Old/韓国2009.txt", {kMatchHeader});
    });
    const std::string out = t.Run(
        "select rg_TeamSec 代表\nselect cb_TeamW1 日本\ndump cb_TeamW1R\n"
        "select cb_TeamW1R 2008\ndump p_Mode1\ndump sg2\ndump edt_FileName\ndump edt_FilePath\n");
    // The year list holds only 日本's archives, newest first. An archive with no matches (2010) is
    // still listed, and 韓国2009 is left out.
    EXPECT_TRUE(Has(out, "cb_TeamW1R: [年度|2010|2008] index=0")) << out;
    EXPECT_TRUE(Has(out, "caption=日本代表 の 2008年の成績")) << out;
    EXPECT_TRUE(Has(out, "sg2 0: 2008|年度|戦績|||\n")) << out;
    // The 2008 results are five wins, one draw and one loss. Goals are 1+0+2+1+1+1+4 = 10 for and
    // 3 against, with clean sheets in the 1-0, 0-0, 1-0, 1-0 and 4-0 matches.
    EXPECT_TRUE(Has(out, "sg2 2: 5|1|1|10|3|5\n")) << out;
    // Win rate 5/7 shows as 71%.
    EXPECT_TRUE(Has(out, "sg2 4: 試合数|7||勝率|71%|\n")) << out;
    // The rates are cut to two decimals, not rounded: 10/7 = 1.428… shows 1.42 and 3/7 = 0.428…
    // shows 0.42.
    EXPECT_TRUE(Has(out, "sg2 5: 得点率|1.42||防御率|0.42|\n")) << out;
    // Read oldest first, the results are W W W L W D W. The longest winning run is the first
    // three. The longest unbeaten run is 3, either before the loss or after it.
    EXPECT_TRUE(Has(out, "sg2 6: 連勝記録|3||無敗記録|3|\n")) << out;
    EXPECT_TRUE(Has(out, "edt_FileName: text=日本2008.txt")) << out;
    EXPECT_TRUE(Has(out, "edt_FilePath: text=Data\\Data_World\\Old\\")) << out;
}

// The record between two countries gathers 日本's matches against 韓国 from the current file and every
// archive, newest first. The match against ドイツ is left out.
TEST(CountryViews, TwoCountriesCollectFromEveryYearOrShowZeros) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt",
                   {kMatchHeader, M("2010-03-03", "韓国", 2, 0), M("2010-02-11", "ドイツ", 1, 1)});
        WriteLines(r / "Data/Data_World/Old/日本2009.txt",
                   {kMatchHeader, M("2009-06-03", "韓国", 1, 2)});
        WriteLines(r / "Data/Data_World/Old/日本1954.txt",
                   {kMatchHeader, M("1954-03-07", "韓国", 1, 5, "WorldCup")});
    });
    std::string out = t.Run(
        "select rg_TeamSec 代表\nselect cb_TeamW1 日本\nselect cb_TeamW3 韓国\ndump p_Mode1\n"
        "dump sheet\ndump sg2\ndump btn_DataWrite\n");
    EXPECT_TRUE(Has(out, "caption=日本代表 と 韓国代表 の対戦成績")) << out;
    // The fourth heading here is 国 and the category heading is カテゴリー, unlike the one-country view.
    EXPECT_TRUE(Has(out,
                    "row 0: 年|月|日|国|得点|失点|勝敗|カテゴリー|競技場|気温\n"
                    "row 1: 2010|03|03|韓国|2|0|○|Friendly|ドーハ|無\n"
                    "row 2: 2009|06|03|韓国|1|2|×|Friendly|ドーハ|無\n"
                    "row 3: 1954|03|07|韓国|1|5|×|WorldCup|ドーハ|無\n"))
        << out;
    EXPECT_TRUE(Has(out, "sg2 0: 日本|  対|韓国|||\n")) << out;
    // Three matches with 4 goals for and 7 against give 4/3 = 1.33 and 7/3 = 2.33.
    EXPECT_TRUE(Has(out, "sg2 5: 得点率|1.33||防御率|2.33|\n")) << out;
    // A combined view belongs to no single file, so saving stays disabled.
    EXPECT_TRUE(Has(out, "btn_DataWrite: caption=保存") && Has(out, "enabled=0")) << out;

    // With no matches between them every figure is a bare 0. The win rate shows no percent sign.
    out = t.Run("select cb_TeamW3 フィジー\ndump sheet\ndump sg2\n");
    EXPECT_FALSE(Has(out, "row 1:")) << out;
    EXPECT_TRUE(
        Has(out, "sg2 2: 0|0|0|0|0|0\nsg2 4: 試合数|0||勝率|0|\nsg2 5: 得点率|0||防御率|0|\n"))
        << out;
}

// Here the last column holds 43, 無 and 45 from newest to oldest. In data mode 1 it is headed
// FIFAランク and charted.
TEST(CountryViews, FifaRankChartFollowsTheDataColumn) {
    Tree t([](const fs::path& r) {
        WriteBytes(
            r / "Data/Data_World/日本.txt",
            Sj(std::string(kMatchHeader) + "\r\n2010,03,03,韓国,2,0,○,Friendly,ドーハ,43,\r\n"
                                           "2010,02,11,ドイツ,1,1,△,Friendly,ドーハ,無,\r\n"
                                           "2010,01,06,ガーナ,0,3,×,Friendly,ドーハ,45,\r\n"));
    });
    const std::string out = t.Run(
        "index rg_DataMode 1\nselect rg_TeamSec 代表\nselect cb_TeamW1 日本\ndump Chart5\ndump "
        "sheet\n");
    // In date order the values plot as 45 and then 43. The 無 row adds no point.
    EXPECT_TRUE(Has(out, "C5_Series1=[(0,25)|(1,45)|(2,43)]")) << out;
    EXPECT_TRUE(Has(out, "visible=1")) << out;
    EXPECT_TRUE(Has(out, "|FIFAランク\n")) << out;
}

TEST(CountryViews, EachSideBarShowsOnlyItsOwnChart) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt", {kMatchHeader, M("2010-03-03", "韓国", 2, 0)});
    });
    auto visible = [&](const char* name) { return t.C(name).Visible(); };
    // Data mode 1 with the national panel (index 1) shows only Chart5.
    t.Run("index rg_DataMode 1\nindex rg_TeamSec 1\nselect cb_TeamW1 日本\n");
    EXPECT_TRUE(visible("Chart5"));
    EXPECT_FALSE(visible("Chart3"));
    // The hit rates hide every chart; the J-League panel never shows the
    // FIFA ranking.
    t.Run("index rg_TeamSec 2\n");
    for (const char* c : {"Chart1", "Chart3", "Chart4", "Chart5"}) EXPECT_FALSE(visible(c)) << c;
    // The club panel with rg_Status at 1 brings back Chart3 and hides Chart5.
    t.Run("index rg_TeamSec 0\nindex rg_Status 1\n");
    EXPECT_TRUE(visible("Chart3"));
    EXPECT_FALSE(visible("Chart5"));
}

// Menu items m5_2 and m5_5 turn World Cup mode on and m5_4 turns it off. m4_2 opens the club
// entry.
TEST(WorldCupMode, SwitchesEveryForecastTeamListAndBack) {
    Tree t([](const fs::path&) {});
    std::string out = t.Run(
        "click m5_2\nclick m5_5\ndump caption\ndump cb_TotoHome1\ndump cb_MiniBAway5\n"
        "dump cb_GoalTeam6\nclick m4_2\ndump cb_DataHome\n");
    EXPECT_TRUE(Has(out, "caption: Kicksight Jリーグ版 ワールドカップモード")) << out;
    // Every forecast list takes the World.txt countries in file order, under the 選択 heading.
    for (const char* list : {"cb_TotoHome1", "cb_MiniBAway5", "cb_GoalTeam6"})
        EXPECT_TRUE(Has(out, std::string(list) + ": [選択|日本|韓国|フィジー|ドイツ] index=0"))
            << list << out;
    // The club entry keeps the clubs.
    EXPECT_TRUE(Has(out, "cb_DataHome: [選択|鹿島|")) << out;
    EXPECT_TRUE(t.window.state.WorldCupMode);

    out = t.Run("click m5_4\ndump caption\ndump cb_TotoAway13\ndump cb_GoalTeam1\n");
    EXPECT_TRUE(Has(out, "caption: Kicksight Jリーグ版 Ｊリーグモード")) << out;
    EXPECT_TRUE(Has(out, "cb_TotoAway13: [選択|鹿島|")) << out;
    EXPECT_TRUE(Has(out, "cb_GoalTeam1: [選択|鹿島|")) << out;
    EXPECT_FALSE(t.window.state.WorldCupMode);
}

// Each entry is inserted after the header, before older matches, so files stay newest first.
TEST(NationalEntry, WritesBothSidesOrTheHomeSideForATypedOpponent) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt", {kMatchHeader, M("2010-03-03", "韓国", 2, 0)});
        WriteLines(r / "Data/Data_World/ドイツ.txt", {kMatchHeader});
    });
    const std::string head =
        "click m4_3\nselect cb_HomeArea アジア\nselect cb_DataHome2 日本\n"
        "text edt_DataYear2 2010\nselect cb_DataMon2 4\nselect cb_DataDay2 7\n";
    // A typed opponent, venue left on "選択" with nothing typed.
    std::string out = t.Run(head +
                            "select cb_DataAway2 チーム選択\ntext edt_DataTextAway2 ガーナ\n"
                            "index cb_DataScore3 3\nindex cb_DataScore4 1\nselect cb_StArea 欧州\n"
                            "select cb_DataGameCate2 KirinCup\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(out, "message: データを書込みました。")) << out;
    EXPECT_EQ(ReadBytes(t.World("日本")),
              Sj(std::string(kMatchHeader) + "\r\n2010,04,07,ガーナ,3,1,○,KirinCup,,無,\r\n" +
                 M("2010-03-03", "韓国", 2, 0) + "\r\n"));
    EXPECT_FALSE(fs::exists(t.World("ガーナ")));

    // A registered opponent gets the mirrored line in its own file.
    out = t.Run(
        "select cb_DataDay2 8\nindex cb_DataScore3 0\nindex cb_DataScore4 2\nselect cb_AwayArea "
        "欧州\n"
        "select cb_DataAway2 ドイツ\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(out, "message: データを書込みました。")) << out;
    const std::string germany =
        Sj(std::string(kMatchHeader) + "\r\n2010,04,08,日本,2,0,○,KirinCup,,無,\r\n");
    EXPECT_EQ(ReadBytes(t.World("ドイツ")), germany);
    // The same date again is refused in each file that has it as its
    // newest match; nothing is claimed written.
    out = t.Run("click btn_DataSave2\n");
    EXPECT_TRUE(Has(out,
                    "message: ホームチームのファイルに同じ日付のデータが在します。\n"
                    "message: アウェイチームのファイルに同じ日付のデータが在します。\n"))
        << out;
    EXPECT_FALSE(Has(out, "データを書込みました")) << out;
    EXPECT_EQ(ReadBytes(t.World("ドイツ")), germany);
}

// 1200 lines push the file past 50,000 bytes. All of them must survive the insertion of the new
// line.
TEST(NationalEntry, AFileOverFiftyThousandBytesKeepsEveryLine) {
    std::vector<std::string> lines{kMatchHeader};
    for (int i = 0; i < 1200; ++i) lines.push_back(M("2009-12-31", "韓国", i % 5, i % 3));
    Tree t([&](const fs::path& r) { WriteLines(r / "Data/Data_World/日本.txt", lines); });
    const std::string before = ReadBytes(t.World("日本"));
    ASSERT_GT(before.size(), 50000u);
    // With nothing else chosen, the entry uses the session's day, a 0-0 △, the Friendly category
    // and the demo's home venue 横浜.
    const std::string out = t.Run(
        "click m4_3\nselect cb_HomeArea アジア\nselect cb_DataHome2 日本\n"
        "text edt_DataTextAway2 ガーナ\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(out, "message: データを書込みました。")) << out;
    const std::string after = ReadBytes(t.World("日本"));
    const size_t header = before.find("\r\n") + 2;
    // The header, the new line (at the home venue of the demo), then every
    // former line unchanged.
    EXPECT_EQ(after.substr(0, header), before.substr(0, header));
    // The tail of the new file must equal the old file without its header, byte for byte.
    EXPECT_EQ(after.substr(after.size() - (before.size() - header)), before.substr(header));
    // The growth must equal the length of the one new line, so nothing was added or lost.
    EXPECT_EQ(after.size() - before.size(),
              Sj("2010,04,17,ガーナ,0,0,△,Friendly,横浜,無,\r\n").size());
}

TEST(NationalEntry, RefusalsWriteNothingAndSayWhy) {
    Tree t([](const fs::path& r) {
        WriteLines(r / "Data/Data_World/日本.txt", {kMatchHeader});
        // A list name that would leave the folder.
        WriteLines(r / "Data/Data_Category/アジア.txt", {"日本", "韓国", "../日本"});
    });
    const std::string before = ReadBytes(t.World("日本"));
    // Each refusal names the first missing field, first the home country and then the opponent.
    std::string out = t.Run("click m4_3\nselect cb_HomeArea アジア\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(out, "message: ホームチームを選択してください。")) << out;
    out = t.Run("select cb_DataHome2 日本\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(out, "message: 対戦チーム名を入力してください。")) << out;
    // The away country has no file: the home side is written, the away side
    // says so, and no success is claimed.
    out = t.Run("select cb_AwayArea アジア\nselect cb_DataAway2 韓国\nclick btn_DataSave2\n");
    EXPECT_TRUE(Has(
        out,
        "message: アウェイチームのファイルが存在しません。\n"
        "message: 日本のファイルだけに書き込みました。韓国のファイルには書き込んでいません。\n"))
        << out;
    EXPECT_FALSE(Has(out, "データを書込みました")) << out;
    EXPECT_NE(ReadBytes(t.World("日本")), before);
    EXPECT_TRUE(t.window.state.EntryFailed);
    // A home country without a file; a name that is not a file name.
    out = t.Run(
        "select cb_DataHome2 韓国\nselect cb_DataAway2 日本\nselect cb_DataDay2 1\nclick "
        "btn_DataSave2\n");
    EXPECT_TRUE(Has(
        out,
        "message: ホームチームのデータファイルが存在しません。\n"
        "message: 日本のファイルだけに書き込みました。韓国のファイルには書き込んでいません。\n"))
        << out;
    // A snapshot of the files before the entry is saved, so the last comparison can show that
    // nothing was created or changed.
    const std::string files = t.Run("dump files\n");
    // Day 2 keeps a date clash from being the reason this entry is refused.
    out = t.Run(
        "select cb_DataHome2 ../日本\nselect cb_DataAway2 チーム選択\ntext edt_DataTextAway2 "
        "ガーナ\n"
        "select cb_DataDay2 2\nclick btn_DataSave2\n");
    EXPECT_FALSE(Has(out, "データを書込みました")) << out;
    EXPECT_TRUE(Has(out, "message: ")) << out;
    EXPECT_EQ(t.Run("dump files\n"), files);
}

}  // namespace
}  // namespace ks
