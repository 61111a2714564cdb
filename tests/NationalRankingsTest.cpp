// The national rankings over the current files and yearly archives: a
// country's all-time record counted by hand, the competition win-rate
// ranking, the World Cup rankings on the 2022 World Cup's group E, the
// big-scoring matches, the year step after a World Cup year, the record
// against every country; and the three leader files with their lists.
#include <gtest/gtest.h>

#include <map>

#include "DriverSession.h"
#include "core/Convert.h"
#include "core/CountryColors.h"
#include "core/Cp932.h"
#include "stats/NationalLeaders.h"
#include "stats/NationalRankings.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Controls.h"
#include "ui/national/CountryRankings.h"

namespace ks {
namespace {

using test::Session;

struct Match {
    std::string date, opponent;
    int scored, conceded;
    std::string competition, venue;
};

const Date kToday{2023, 6, 1};

// A national file of `country`, newest match first: the current file when
// `archiveYear` is 0, else the archive of that year. The matches carry
// `matchYear` (the archive's year by default).
void National(const fs::path& root, const std::string& country, int archiveYear,
              const std::vector<Match>& matches, int matchYear = 0) {
    if (matchYear == 0) matchYear = archiveYear ? archiveYear : kToday.year;
    std::vector<std::string> lines{" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,"};
    for (const Match& m : matches) {
        const char* mark = m.scored > m.conceded ? "○" : m.scored == m.conceded ? "△" : "×";
        lines.push_back(std::to_string(matchYear) + "," + m.date + "," + m.opponent + "," +
                        std::to_string(m.scored) + "," + std::to_string(m.conceded) + "," + mark +
                        "," + m.competition + "," + m.venue + ",無,");
    }
    const fs::path folder = root / "Data/Data_World";
    test::WriteLines(archiveYear ? folder / "Old" / (country + std::to_string(archiveYear) + ".txt")
                                 : folder / (country + ".txt"),
                     lines);
}

// The national team list and the competitions, with none of the demo's
// own national files.
void Lists(const fs::path& root, const std::vector<std::string>& countries) {
    fs::remove_all(root / "Data/Data_World");
    fs::create_directories(root / "Data/Data_World/Old");
    test::WriteLines(root / "Data/Data_Category/World.txt", countries);
    test::WriteLines(root / "Data/Data_Category/WorldCate.txt",
                     {"Friendly", "KirinCup", "WorldCup", "EURO", "AsianCup"});
}

std::string Row(Session& s, int row) {
    std::string text;
    for (int c = 0; c < DataSheet::kColumns; ++c)
        text += ToUtf8(s.window.sheet.At(row, c).text) + "|";
    return text;
}

std::string Caption(Session& s) { return ToUtf8(s.C("p_Mode1").Caption()); }

// A World Cup match of 2022 between two listed countries.
struct Fixture {
    std::string date, home;
    int homeGoals, awayGoals;
    std::string away, venue;
};

// The archives of 2022 holding `fixtures` (newest first), each written
// into both countries' files from that country's side.
void BothSides(const fs::path& root, const std::vector<Fixture>& fixtures) {
    std::map<std::string, std::vector<Match>> files;
    for (const Fixture& f : fixtures) {
        files[f.home].push_back({f.date, f.away, f.homeGoals, f.awayGoals, "WorldCup", f.venue});
        files[f.away].push_back({f.date, f.home, f.awayGoals, f.homeGoals, "WorldCup", f.venue});
    }
    for (const auto& [country, matches] : files) National(root, country, 2022, matches);
}

// Group E of the 2022 World Cup, and two constructed countries level with
// each other on points, goal difference and goals scored, the later in the
// list with more matches.
void GroupE(const fs::path& root) {
    Lists(root, {"日本", "スペイン", "ドイツ", "コスタリカ", "カナダ", "モロッコ"});
    BothSides(root, {{"12,01", "日本", 2, 1, "スペイン", "ハリファ"},
                     {"12,01", "ドイツ", 4, 2, "コスタリカ", "アルベイト"},
                     {"11,27", "日本", 0, 1, "コスタリカ", "アハマド"},
                     {"11,27", "スペイン", 1, 1, "ドイツ", "アルベイト"},
                     {"11,23", "日本", 2, 1, "ドイツ", "ハリファ"},
                     {"11,23", "スペイン", 7, 0, "コスタリカ", "スマーマ"}});
    National(root, "カナダ", 2022,
             {{"12,01", "X", 2, 0, "WorldCup", ""},
              {"11,27", "X", 0, 2, "WorldCup", ""},
              {"11,23", "X", 1, 1, "WorldCup", ""}});
    National(root, "モロッコ", 2022,
             {{"12,06", "X", 0, 0, "WorldCup", ""},
              {"12,01", "X", 1, 1, "WorldCup", ""},
              {"11,27", "X", 1, 1, "WorldCup", ""},
              {"11,23", "X", 1, 1, "WorldCup", ""}});
}

TEST(NationalRankings, ACountrysAllTimeRecordCountsCompetitionsRegionsAndTheWorldCupExtremes) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本", "韓国"});
            National(root, "日本", 0,
                     {{"03,24", "ウルグアイ", 1, 1, "KirinCup", ""},
                      {"03,20", "Ｊ選抜", 3, 0, "Friendly", ""}});
            National(root, "日本", 2022,
                     {{"12,05", "クロアチア", 1, 1, "WorldCup", ""},
                      {"12,01", "スペイン", 2, 1, "WorldCup", "ハリファ"},
                      {"11,27", "コスタリカ", 0, 1, "WorldCup", ""},
                      {"11,23", "ドイツ", 2, 1, "WorldCup", ""}});
            // Every archive year is read: no year step in a country's record.
            National(root, "日本", 2019, {{"02,01", "カタール", 1, 3, "AsianCup", ""}});
            National(root, "日本", 2018,
                     {{"07,02", "ベルギー", 2, 3, "WorldCup", ""},
                      {"06,19", "コロンビア", 2, 1, "WorldCup", ""}});
            // Not a competition of the list: only in the totals.
            National(root, "日本", 2017, {{"12,16", "韓国", 1, 4, "E-1", ""}});
        },
        kToday);
    s.Run("select rg_TeamSec 代表\nselect cb_Info_08 日本\n");
    EXPECT_EQ(Caption(s), "日本代表 の通算成績");
    EXPECT_EQ(Row(s, 0), "日本||||||集計|データ|2023～|2017|");
    EXPECT_EQ(Row(s, 1), "|試合数|勝ち|分け|負け|得点|失点|勝率|||");
    EXPECT_EQ(Row(s, 2), "総合|10|4|2|4|15|16|40%|||");
    EXPECT_EQ(Row(s, 3), "||||||||||");
    // In the order of the list, only those with matches.
    EXPECT_EQ(Row(s, 4), "Friendly|1|1|0|0|3|0|100%|||");
    EXPECT_EQ(Row(s, 5), "KirinCup|1|0|1|0|1|1|0%|||");
    EXPECT_EQ(Row(s, 6), "WorldCup|6|3|1|2|9|8|50%|||");
    EXPECT_EQ(Row(s, 7), "AsianCup|1|0|0|1|1|3|0%|||");
    EXPECT_EQ(Row(s, 8), "||||||||||");
    EXPECT_EQ(Row(s, 9), "対戦|地域|試合数|勝ち|分け|負け|得点|失点|勝率||");
    EXPECT_EQ(Row(s, 10), "ヨーロッ|パ|4|2|1|1|7|6|50%||");
    EXPECT_EQ(Row(s, 11), "南米||2|1|1|0|3|2|50%||");
    EXPECT_EQ(Row(s, 12), "アジア||2|0|0|2|2|7|0%||");
    EXPECT_EQ(Row(s, 13), "中南米||1|0|0|1|0|1|0%||");
    EXPECT_EQ(Row(s, 14), "アフリカ||0|0|0|0|0|0|0%||");
    EXPECT_EQ(Row(s, 15), "オセアニ|ア|0|0|0|0|0|0|0%||");
    // The first of equal extremes found (newest first) stays.
    EXPECT_EQ(Row(s, 17), "WorldCup|最多|得点|試合|||||||");
    EXPECT_EQ(Row(s, 18), "2022|12|01|スペイン|2|1|○|WorldCup|ハリファ|無|");
    EXPECT_EQ(Row(s, 19), "WorldCup|最多|失点|試合|||||||");
    EXPECT_EQ(Row(s, 20), "2018|07|02|ベルギー|2|3|×|WorldCup||無|");
    const DataSheet& sheet = s.window.sheet;
    EXPECT_EQ(sheet.At(0, 5).background, (Rgb{0xBB, 0xBB, 0xBB}));
    EXPECT_TRUE(sheet.At(0, 9).bold);
    EXPECT_EQ(sheet.At(0, 0).background, FindCountryColor(Sj("日本"))->background);
    EXPECT_EQ(sheet.At(9, 4).background, colors::kDataCell);
    EXPECT_EQ(sheet.At(2, 7).textColor, RateColorOf(40));
    EXPECT_EQ(sheet.At(11, 8).textColor, RateColorOf(50));
    EXPECT_EQ(s.Text("edt_Info02"), "");
    EXPECT_FALSE(s.C("btn_Sort").Enabled());

    // No archives: the oldest year reads 9999; all six regions still show;
    // no World Cup match leaves the rows under the titles empty.
    s.Run("select cb_Info_08 韓国\n");
    EXPECT_EQ(Row(s, 0), "韓国||||||集計|データ|2023～|9999|");
    EXPECT_EQ(Row(s, 2), "総合|0|0|0|0|0|0|0%|||");
    EXPECT_EQ(Row(s, 5), "対戦|地域|試合数|勝ち|分け|負け|得点|失点|勝率||");
    EXPECT_EQ(Row(s, 11), "オセアニ|ア|0|0|0|0|0|0|0%||");
    EXPECT_EQ(Row(s, 13), "WorldCup|最多|得点|試合|||||||");
    EXPECT_EQ(Row(s, 14), "||||||||||");
    EXPECT_EQ(Row(s, 16), "||||||||||");

    // The first entry only resets the caption.
    s.Run("index cb_Info_08 0\n");
    EXPECT_EQ(Caption(s), "参考データ");
    EXPECT_EQ(Row(s, 0), "韓国||||||集計|データ|2023～|9999|");
}

TEST(NationalRankings, TheWinRateRankingOrdersByTenthsThenMatchesThenDraws) {
    Session s(
        [](const fs::path& root) {
            Lists(root,
                  {"日本", "韓国", "中国", "タイ", "イラン", "イラク", "カタール", "../日本"});
            // A listed name that would lead out of the folder reads nothing.
            test::WriteLines(root / "Data/日本.txt", {"head,", "2023,01,01,X,9,0,○,Friendly,,無,"});
            National(root, "日本", 0,
                     {{"03,01", "X", 1, 0, "Friendly", ""},
                      {"02,01", "X", 1, 0, "Friendly", ""},
                      {"01,01", "X", 0, 1, "Friendly", ""}});  // 2/3: 66.6%
            // 4/6 with more matches: above 日本.
            National(root, "韓国", 2021,
                     {{"06,01", "X", 1, 0, "Friendly", ""},
                      {"05,01", "X", 1, 0, "Friendly", ""},
                      {"04,01", "X", 1, 0, "Friendly", ""},
                      {"03,01", "X", 1, 0, "Friendly", ""},
                      {"02,01", "X", 0, 1, "Friendly", ""},
                      {"01,01", "X", 0, 1, "Friendly", ""}});
            National(root, "中国", 0, {{"01,01", "X", 2, 0, "Friendly", ""}});  // 100%
            National(root, "タイ", 2020,
                     {{"01,01", "X", 0, 1, "Friendly", ""},
                      {"01,01", "X", 0, 0, "Friendly", ""}});  // 0.0%, a draw
            National(root, "イラン", 2020,
                     {{"01,01", "X", 0, 1, "Friendly", ""},
                      {"01,01", "X", 0, 3, "Friendly", ""}});  // 0.0%, none
            std::vector<Match> twenty(20, {"01,01", "X", 0, 1, "Friendly", ""});
            twenty[0].scored = 2;
            National(root, "イラク", 2019, twenty);  // 1/20: 5.0%
            National(root, "カタール", 2020,
                     {{"01,01", "X", 5, 0, "WorldCup", ""}});  // another competition
        },
        kToday);
    int fired = 0;
    ui::SideBar& sb = *s.window.sideBar;
    sb.cb_TeamW1.OnChange = [&] { ++fired; };
    sb.cb_TeamW1.SetIndex(2);
    s.Run("select cb_Info_09 Friendly 勝率ランク\n");
    EXPECT_EQ(Caption(s), "Friendly 勝率ランク  データ(2023～2019)");
    EXPECT_EQ(Row(s, 0), "順位|国名|試合数|勝ち|分け|負け|得点|失点|勝率||");
    EXPECT_EQ(Row(s, 1), "1|中国|1|1|0|0|2|0|100%||");
    EXPECT_EQ(Row(s, 2), "2|韓国|6|4|0|2|4|2|66.6%||");
    EXPECT_EQ(Row(s, 3), "3|日本|3|2|0|1|2|1|66.6%||");
    EXPECT_EQ(Row(s, 4), "4|イラク|20|1|0|19|2|20|5.0%||");
    EXPECT_EQ(Row(s, 5), "5|タイ|2|0|1|1|0|1|0.0%||");
    EXPECT_EQ(Row(s, 6), "6|イラン|2|0|0|2|0|4|0.0%||");
    EXPECT_EQ(Row(s, 7), "||||||||||");
    EXPECT_EQ(s.window.sheet.At(1, 1).background, FindCountryColor(Sj("中国"))->background);
    EXPECT_EQ(s.window.sheet.At(0, 4).background, colors::kDataCell);
    // The walk leaves the country list on its first entry without its event.
    EXPECT_EQ(sb.cb_TeamW1.Index(), 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s.Text("edt_Info02"), "");
}

TEST(NationalRankings, WorldCupPointsScoringAndDefenceRankingsOnGroupE) {
    Session s(GroupE, kToday);
    s.Run("select cb_Info_10 WC勝ち点ランク\n");
    EXPECT_EQ(Caption(s), "WorldCup 勝ち点ランク  データ(2022～2022)");
    EXPECT_EQ(Row(s, 0), "順位|国名|試合数|勝ち|分け|負け|得点|失点|勝ち点|得失差|");
    EXPECT_EQ(Row(s, 1), "1|日本|3|2|0|1|4|3|6|1|");
    EXPECT_EQ(Row(s, 2), "2|スペイン|3|1|1|1|9|3|4|6|");
    EXPECT_EQ(Row(s, 3), "3|ドイツ|3|1|1|1|6|5|4|1|");
    // Level on points, goal difference and goals: more matches first.
    EXPECT_EQ(Row(s, 4), "4|モロッコ|4|0|4|0|3|3|4|0|");
    EXPECT_EQ(Row(s, 5), "5|カナダ|3|1|1|1|3|3|4|0|");
    EXPECT_EQ(Row(s, 6), "6|コスタリカ|3|1|0|2|3|11|3|-8|");
    EXPECT_EQ(Row(s, 7), "||||||||||");

    s.Run("select cb_Info_10 WC得点率ランク\n");
    EXPECT_EQ(Caption(s), "WorldCup 得点率ランク  データ(2022～2022)");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(0, 8).text), "得点率");
    const char* const scoring[] = {"スペイン|3.000", "ドイツ|2.000",     "日本|1.333",
                                   "カナダ|1.000",   "コスタリカ|1.000", "モロッコ|0.750"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ToUtf8(s.window.sheet.At(i + 1, 1).text) + "|" +
                      ToUtf8(s.window.sheet.At(i + 1, 8).text),
                  scoring[i]);

    // Defence: the fewest conceded per match, then fewer wins, then more
    // matches; fully level countries keep the list order.
    s.Run("select cb_Info_10 WC防御率ランク\n");
    EXPECT_EQ(Caption(s), "WorldCup 防御率ランク  データ(2022～2022)");
    const char* const defence[] = {"モロッコ|0.750", "スペイン|1.000", "カナダ|1.000",
                                   "日本|1.000",     "ドイツ|1.666",   "コスタリカ|3.666"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ToUtf8(s.window.sheet.At(i + 1, 1).text) + "|" +
                      ToUtf8(s.window.sheet.At(i + 1, 8).text),
                  defence[i]);

    s.Run("select cb_Info_10 WC無失点回数ランク\n");
    EXPECT_EQ(Caption(s), "WorldCup 無失点回数ランク  データ(2022～2022)");
    EXPECT_EQ(Row(s, 0), "順位|国名|試合数|無失点|総失点||||||");
    EXPECT_EQ(Row(s, 1), "1|モロッコ|4|1|3||||||");
    EXPECT_EQ(Row(s, 2), "2|スペイン|3|1|3||||||");
    EXPECT_EQ(Row(s, 3), "3|カナダ|3|1|3||||||");
    EXPECT_EQ(Row(s, 4), "4|コスタリカ|3|1|11||||||");
    EXPECT_EQ(Row(s, 5), "5|日本|3|0|3||||||");
    EXPECT_EQ(Row(s, 6), "6|ドイツ|3|0|5||||||");

    // Record against every country: list order, the country itself and
    // opponents outside the list left out.
    s.Run("select rg_TeamSec 代表\nselect cb_Info_11 ドイツ\n");
    EXPECT_EQ(Caption(s), "ドイツ代表 と各国代表の対戦成績");
    EXPECT_EQ(Row(s, 0), "|対戦国|試合数|勝ち|分け|負け|得点|失点|勝率||");
    EXPECT_EQ(Row(s, 1), "1|日本|1|0|0|1|1|2|0%||");
    EXPECT_EQ(Row(s, 2), "2|スペイン|1|0|1|0|1|1|0%||");
    EXPECT_EQ(Row(s, 3), "3|コスタリカ|1|1|0|0|4|2|100%||");
    EXPECT_EQ(Row(s, 4), "||||||||||");
    EXPECT_TRUE(s.window.sheet.At(0, 3).bold);
    EXPECT_EQ(s.window.sheet.At(3, 8).textColor, RateColorOf(100));
}

TEST(NationalRankings, BigScoringMatchesNeedFiveGoalsAndTheScanStepsFourYearsAfterAWorldCup) {
    Session s(
        [](const fs::path& root) {
            GroupE(root);
            // ドイツ's scan goes 2022, 2018, 2014: 2020 is never read.
            National(root, "ドイツ", 2020, {{"06,01", "X", 9, 0, "WorldCup", ""}});
            National(root, "ドイツ", 2018, {{"06,27", "韓国", 0, 2, "WorldCup", "カザン"}});
            National(root, "ドイツ", 2014, {{"07,08", "ブラジル", 7, 1, "WorldCup", "ミネイロン"}});
            // Only World Cup matches count.
            National(root, "日本", 0, {{"03,01", "X", 6, 0, "Friendly", ""}});
            // Until a year yields a World Cup match every year is read:
            // 2022 and 2021; then 2017, not 2019.
            test::WriteLines(
                root / "Data/Data_Category/World.txt",
                {"日本", "スペイン", "ドイツ", "コスタリカ", "カナダ", "モロッコ", "韓国"});
            National(root, "韓国", 2022, {{"06,01", "X", 1, 0, "Friendly", ""}});
            National(root, "韓国", 2021, {{"06,01", "X", 5, 1, "WorldCup", "ソウル"}});
            National(root, "韓国", 2019, {{"06,01", "X", 6, 0, "WorldCup", "ソウル"}});
            National(root, "韓国", 2017, {{"06,01", "X", 5, 2, "WorldCup", "ソウル"}});
        },
        kToday);
    s.Run("select cb_Info_10 WC大量ゴール試合\n");
    EXPECT_EQ(Caption(s), "WorldCup 大量ゴール試合  データ(2022～2014)");
    EXPECT_EQ(Row(s, 0), "年|月|日|国名|国名|スコア||会場|||");
    EXPECT_EQ(Row(s, 1), "2022|11|23|スペイン|コスタリカ|7|0|スマーマ|||");
    EXPECT_EQ(Row(s, 2), "2014|07|08|ドイツ|ブラジル|7|1|ミネイロン|||");
    EXPECT_EQ(Row(s, 3), "2021|06|01|韓国|X|5|1|ソウル|||");
    EXPECT_EQ(Row(s, 4), "2017|06|01|韓国|X|5|2|ソウル|||");
    // ドイツ's 4-2 is not big-scoring.
    EXPECT_EQ(Row(s, 5), "||||||||||");
    EXPECT_EQ(s.window.sheet.At(2, 4).background, FindCountryColor(Sj("ブラジル"))->background);

    s.Run("select cb_Info_10 WC勝ち点ランク\n");
    EXPECT_EQ(Row(s, 1), "1|ドイツ|5|2|1|2|13|8|7|5|");
    EXPECT_EQ(Row(s, 2), "2|韓国|2|2|0|0|10|3|6|7|");
}

TEST(NationalRankings, WithoutTheNationalFolderTheViewsAreEmpty) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本"});
            fs::remove_all(root / "Data/Data_World");
        },
        kToday);
    s.Run("select rg_TeamSec 代表\nselect cb_Info_08 日本\nselect cb_Info_10 WC勝ち点ランク\n");
    EXPECT_EQ(Row(s, 0), "||||||||||");
    EXPECT_EQ(s.Text("edt_Info02"), "");
}

TEST(NationalRankings, RateTexts) {
    for (auto [tenths, text] : {std::pair{666, "66.6%"}, std::pair{50, "5.0%"},
                                std::pair{0, "0.0%"}, std::pair{1000, "100%"}})
        EXPECT_EQ(stats::TenthsPercentText(tenths), text);
    for (auto [v, text] :
         {std::pair{1500, "1.500"}, std::pair{833, "0.833"}, std::pair{2000, "2.000"}})
        EXPECT_EQ(stats::ThousandthsText(v), text);
    for (auto [v, text] :
         {std::pair{1500, "1.500"}, std::pair{833, "0.833"}, std::pair{2000, "2.0"},
          std::pair{0, "0.0"}, std::pair{100000, "100.0"}, std::pair{1050, "1.050"}})
        EXPECT_EQ(stats::AverageText(v), text);
}

TEST(NationalRankings, ThePickersOpenBesideTheirButtonsAndRunTheView) {
    Session s(GroupE, kToday);
    s.Run("select rg_TeamSec 代表\nclick btnDO\n");
    ui::Control& popup = s.C("rgStudium");
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(ToUtf8(popup.Caption()), "代表チーム選択");
    EXPECT_EQ(popup.Geometry().height, 550);
    s.Run("select rgStudium ドイツ\n");
    EXPECT_FALSE(popup.Visible());
    EXPECT_EQ(Caption(s), "ドイツ代表 と各国代表の対戦成績");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 1).text), "日本");
    // The same button again closes its pop-up.
    s.Run("click btnDG\nclick btnDG\n");
    EXPECT_FALSE(popup.Visible());
    s.Run("click btnDG\nselect rgStudium 日本\n");
    EXPECT_EQ(Caption(s), "日本代表 の通算成績");
}

// --- The leader files -----------------------------------------------------

fs::path Leader(Session& s, int n) {
    return s.dir.Path() / ("Data/Data_World/TotalData" + std::to_string(n) + ".txt");
}

std::string FileText(const fs::path& file) { return ToUtf8(test::ReadBytes(file)); }

std::string Items(Session& s, const std::string& list) {
    std::string text;
    for (const std::string& item : s.window.controls.FindAs<ui::ListBox>(list)->Items())
        text += ToUtf8(item) + "|";
    return text;
}

// Chooses `country` in the national list without its change event, then
// runs the leader update.
void Update(Session& s, const std::string& country) {
    ui::ComboBox& list = s.window.sideBar->cb_TeamW1;
    list.SetIndex(list.Find(Sj(country.c_str())));
    s.Run("command 62 0\n");
}

TEST(NationalLeaders, FilesAreSortedAsNumbersAndTheListsShowThem) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本", "韓国", "../日本"});
            test::WriteLines(root / "Data/日本.txt", {"head,", "2023,01,01,X,9,0,○,Friendly,,無,"});
            // Three wins from the newest; 9 scored and 5 conceded in six.
            National(root, "日本", 0,
                     {{"06,01", "X", 2, 1, "Friendly", ""},
                      {"05,01", "X", 3, 0, "Friendly", ""},
                      {"04,01", "X", 1, 0, "Friendly", ""},
                      {"03,01", "X", 0, 2, "Friendly", ""},
                      {"02,01", "X", 1, 1, "Friendly", ""},
                      {"01,01", "X", 2, 1, "Friendly", ""}});
            // One match: averages 0 and 100, a run of 1.
            National(root, "韓国", 0, {{"06,01", "X", 4, 0, "Friendly", ""}});
            test::WriteLines(root / "Data/Data_World/TotalData1.txt",
                             {"A,9,", "B,10,", "C,1,", "日本,7,"});
            test::WriteLines(root / "Data/Data_World/TotalData2.txt", {"X,0.833,", "Y,2.0,"});
            test::WriteLines(root / "Data/Data_World/TotalData3.txt", {"Y,2.0,", "X,0.500,"});
        },
        kToday);
    // A name that cannot be a file name changes nothing.
    Update(s, "../日本");
    EXPECT_EQ(FileText(Leader(s, 1)), "A,9,\r\nB,10,\r\nC,1,\r\n日本,7,\r\n");
    Update(s, "日本");
    // 日本's old line is replaced; 10 stands above 9.
    EXPECT_EQ(FileText(Leader(s, 1)), "B,10,\r\nA,9,\r\n日本,3,\r\nC,1,\r\n");
    EXPECT_EQ(FileText(Leader(s, 2)), "Y,2.0,\r\n日本,1.500,\r\nX,0.833,\r\n");
    EXPECT_EQ(FileText(Leader(s, 3)), "X,0.500,\r\n日本,0.833,\r\nY,2.0,\r\n");
    // Runs of 1 are not listed after an update.
    EXPECT_EQ(Items(s, "ListBox4"), "連勝記録更新中|B 10連勝|A 9連勝|日本 3連勝|");
    EXPECT_EQ(Items(s, "ListBox5"), "1試合平均得点|Y 2.0得点|日本 1.500得点|X 0.833得点|");
    EXPECT_EQ(Items(s, "ListBox6"), "1試合平均失点|X 0.500失点|日本 0.833失点|Y 2.0失点|");

    // One match: 0 scored and 100 conceded, last in both; its run of 1 is
    // stored but not listed.
    Update(s, "韓国");
    EXPECT_EQ(FileText(Leader(s, 1)), "B,10,\r\nA,9,\r\n日本,3,\r\nC,1,\r\n韓国,1,\r\n");
    EXPECT_EQ(FileText(Leader(s, 2)), "Y,2.0,\r\n日本,1.500,\r\nX,0.833,\r\n韓国,0.0,\r\n");
    EXPECT_EQ(FileText(Leader(s, 3)), "X,0.500,\r\n日本,0.833,\r\nY,2.0,\r\n韓国,100.0,\r\n");
    EXPECT_EQ(Items(s, "ListBox4"), "連勝記録更新中|B 10連勝|A 9連勝|日本 3連勝|");
    // Shown from the files, every run is listed.
    s.Run("command 63 0\n");
    EXPECT_EQ(Items(s, "ListBox4"),
              "連勝記録更新中|B 10連勝|A 9連勝|日本 3連勝|C 1連勝|韓国 1連勝|");
}

TEST(NationalLeaders, AValueThatIsNoNumberStopsTheUpdateBeforeAnyFileIsWritten) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本"});
            National(root, "日本", 0,
                     {{"02,01", "X", 1, 0, "Friendly", ""}, {"01,01", "X", 1, 0, "Friendly", ""}});
            test::WriteLines(root / "Data/Data_World/TotalData1.txt", {"A,3,"});
            test::WriteLines(root / "Data/Data_World/TotalData3.txt", {"B,1.x,"});
        },
        kToday);
    ui::ComboBox& list = s.window.sideBar->cb_TeamW1;
    list.SetIndex(list.Find(Sj("日本")));
    const std::string out = s.Run("command 62 0\n");
    EXPECT_NE(out.find("error: '1.x' is not a valid integer value."), std::string::npos) << out;
    EXPECT_EQ(FileText(Leader(s, 1)), "A,3,\r\n");
    EXPECT_FALSE(fs::exists(Leader(s, 2)));
}

TEST(NationalLeaders, AFileKeepsTheFirst32Lines) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本", "韓国"});
            National(root, "日本", 0,
                     {{"02,01", "X", 1, 0, "Friendly", ""}, {"01,01", "X", 1, 0, "Friendly", ""}});
            National(root, "韓国", 0,
                     {{"02,01", "X", 1, 0, "Friendly", ""},
                      {"01,01", "X", 1, 0, "Friendly", ""},
                      {"01,01", "X", 1, 0, "Friendly", ""},
                      {"01,01", "X", 1, 0, "Friendly", ""}});
            std::vector<std::string> lines;
            for (int i = 0; i < 32; ++i)
                lines.push_back("C" + std::to_string(i) + "," + std::to_string(34 - i) + ",");
            test::WriteLines(root / "Data/Data_World/TotalData1.txt", lines);  // 34 down to 3
        },
        kToday);
    Update(s, "日本");  // a run of 2: below all 32, cut off
    std::string one = FileText(Leader(s, 1));
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 32);
    EXPECT_EQ(one.find("日本"), std::string::npos);
    Update(s, "韓国");  // 4: enters, and the last line (3) drops
    one = FileText(Leader(s, 1));
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 32);
    EXPECT_NE(one.find("C29,5,\r\nC30,4,\r\n韓国,4,\r\n"), std::string::npos) << one;
    EXPECT_EQ(one.find("C31,"), std::string::npos);
    EXPECT_EQ(s.window.sideBar->ListBox4.Count(), 33);
}

TEST(NationalLeaders, TheEntrysHomeCountryComesFirstAndTheListsShowAtStartUp) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本", "韓国"});
            National(root, "日本", 0,
                     {{"02,01", "X", 1, 0, "Friendly", ""}, {"01,01", "X", 1, 0, "Friendly", ""}});
            National(root, "韓国", 0,
                     {{"02,01", "X", 1, 0, "Friendly", ""}, {"01,01", "X", 3, 0, "Friendly", ""}});
            test::WriteLines(root / "Data/Data_World/TotalData2.txt", {"A,1.0,", "B,0.5,"});
        },
        kToday);
    EXPECT_EQ(Items(s, "ListBox5"), "1試合平均得点|A 1.0得点|B 0.5得点|");
    EXPECT_FALSE(fs::exists(Leader(s, 1)));
    ui::ComboBox& home = *s.window.controls.FindAs<ui::ComboBox>("cb_DataHome2");
    home.SetItems({Sj("選択"), Sj("韓国")});
    home.SetIndex(1);
    Update(s, "日本");
    EXPECT_EQ(FileText(Leader(s, 1)), "韓国,2,\r\n");
    // On its first entry the side bar's country counts.
    home.SetIndex(0);
    Update(s, "日本");
    EXPECT_EQ(FileText(Leader(s, 1)), "韓国,2,\r\n日本,2,\r\n");
}

TEST(NationalLeaders, WithoutTheNationalFolderNothingIsWrittenAndOnlyHeadingsShow) {
    Session s(
        [](const fs::path& root) {
            Lists(root, {"日本"});
            fs::remove_all(root / "Data/Data_World");
        },
        kToday);
    Update(s, "日本");
    s.Run("command 63 0\n");
    EXPECT_FALSE(fs::exists(s.dir.Path() / "Data/Data_World"));
    EXPECT_EQ(Items(s, "ListBox4") + Items(s, "ListBox5") + Items(s, "ListBox6"),
              "連勝記録更新中|1試合平均得点|1試合平均失点|");
}

TEST(NationalLeaders, TheSwitchShowsOneListAtATime) {
    Session s;
    s.Run("select rg_TeamSec 代表\n");
    for (auto [choice, shown] : {std::pair{"連勝", "ListBox4"}, std::pair{"攻撃力", "ListBox5"},
                                 std::pair{"守備力", "ListBox6"}, std::pair{"年間", ""}}) {
        s.Run(std::string("select rg_Status2 ") + choice + "\n");
        for (const char* box : {"ListBox4", "ListBox5", "ListBox6"})
            EXPECT_EQ(s.C(box).Visible(), std::string(box) == shown) << choice << " " << box;
    }
}

}  // namespace
}  // namespace ks
