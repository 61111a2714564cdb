// The result import: a results page as each site lays it out in each
// browser, pasted and run, writes the same lines into the clubs' files as
// typing the matches into the entry screen does.
#include <gtest/gtest.h>

#include <random>

#include "DriverSession.h"
#include "core/Cp932.h"
#include "import/ResultImport.h"

namespace ks {
namespace {

using test::Session;

// One match as a page shows it: the site's names and the score texts.
struct PageMatch {
    std::string home, away, homeGoals, awayGoals, stadium;
};

const PageMatch kKashima{"鹿島アントラーズ", "浦和レッズ", "3", "1",
                         "県立カシマサッカースタジアム"};
// A ten-goal win at a stadium the table does not know: the home club's own.
const PageMatch kGamba{"ガンバ大阪", "サンフレッチェ広島", "10", "0", "どこかの競技場"};

void Lay(const fs::path& root) {
    test::WriteLines(root / "Data/Data_Search/J_League.txt",
                     // "ホーム" would map: only the heading rule keeps it out.
                     {"鹿島,鹿島アントラーズ,アントラーズ,ホーム", "浦和,浦和レッズ",
                      "G大阪,ガンバ大阪", "広島,サンフレッチェ広島"});
    test::WriteLines(
        root / "Data/Data_Search/J_Studium.txt",
        {"カシマ,県立カシマサッカースタジアム,カシマスタジアム", "万博,万博記念競技場"});
}

std::string Twice(const std::string& s) { return s + s; }
std::vector<std::string> Filler(int n) { return std::vector<std::string>(n, "-"); }
void Add(std::vector<std::string>& to, std::vector<std::string> lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The lines of a page holding `matches` on May 1st 2010, as site `site`
// copied from browser `browser` lays them out.
std::vector<std::string> Page(int site, int browser, const std::vector<PageMatch>& matches) {
    std::vector<std::string> p{"試合結果"};
    for (size_t i = 0; i < matches.size(); ++i) {
        const PageMatch& m = matches[i];
        const std::string score = m.homeGoals + "-" + m.awayGoals;
        switch (site * 3 + browser) {
            case 0:  // official, Chrome (a round heading on the first)
                Add(p,
                    {(i == 0 ? "第10節\t\t" : "") + std::string("2010/5/01\t土\t") + Twice(m.home),
                     m.homeGoals + "?" + m.awayGoals, Twice(m.away) + "\t＠（" + m.stadium + "）"});
                break;
            case 1:  // official, IE
                Add(p, {"  2010/5/01 土", "-", "-", "-", Twice(m.home), "-", "-", score, "-",
                        Twice(m.away), "-", "＠（" + m.stadium + "）"});
                break;
            case 2:  // official, Fire Fox
                Add(p, {"\t2010/5/01\t土\t" + Twice(m.home) + " ", m.homeGoals + " -" + m.awayGoals,
                        " " + Twice(m.away) + "\t（" + m.stadium + "）"});
                break;
            case 3:  // sports news, Chrome
                Add(p, {"2010年5月1日（土）", "13:00", "-", m.home + " ホーム",
                        m.homeGoals + " - " + m.awayGoals, "-", m.away, m.stadium});
                break;
            case 4:  // sports news, IE
                Add(p, {"2010年5月1日（土）", "-", "-", "13:00"});
                Add(p, Filler(7));
                Add(p, {m.home, "-", "-", m.homeGoals + " - " + m.awayGoals});
                Add(p, Filler(5));
                Add(p, {m.away, "-", m.stadium});
                break;
            case 5:  // sports news, Fire Fox
                Add(p, {"2010年5月1日（土）", "13:00", m.home, "-", "-",
                        m.homeGoals + " -  " + m.awayGoals, "-", m.away, "-", " " + m.stadium});
                break;
            case 6:  // Yahoo, Chrome
                Add(p, {"5/1（土）", "13:00\t" + m.home + "\t" + score,
                        "\t" + m.away + "\t" + m.stadium});
                break;
            case 7:  // Yahoo, IE
                Add(p,
                    {"5/1（土）", "-", "-", "-\t" + m.home, "-",
                     m.homeGoals + "\t-\t" + m.awayGoals, "-", "-", m.away, "-", "\t" + m.stadium});
                break;
            case 8:  // Yahoo, Fire Fox
                Add(p, {"5/1（土）", "13:00\t " + m.home + " " + m.homeGoals + " - " + m.awayGoals,
                        "\t" + m.away + " " + m.stadium});
                break;
            case 9:  // J's GOAL, Chrome
                Add(p,
                    {"5月1日\t" + m.home + "\t" + score + "\t" + m.away + "\t" + m.stadium, "-"});
                break;
            case 10:  // J's GOAL, IE
                Add(p, {"5月1日", "-", m.home, "-", score, "-", m.away, "-", m.stadium, "-"});
                break;
            case 11:  // J's GOAL, Fire Fox
                Add(p, {"5月1日\t" + m.home + " " + score + "  " + m.away + " " + m.stadium, "-"});
                break;
        }
    }
    return p;
}

// Runs the import of `page` with site and browser chosen; the log.
std::string Import(Session& s, int site, int browser, const std::vector<std::string>& page,
                   const char* category = "0") {
    std::string utf8;
    for (const std::string& l : page) utf8 += l + "\n";
    test::WriteBytes(s.dir.Path() / "page.txt", utf8);
    s.Run("click m4_2\nclick btn_Import\nindex rg_WEB " + std::to_string(site) +
          "\nindex rg_Browser2 " + std::to_string(browser) + "\nindex rg_CopyMode " + category +
          "\ntext edt_DataYear 2010\n");
    return s.Run("paste m_Data2 " + (s.dir.Path() / "page.txt").string() +
                 "\nclick btn_Copy2\ndump m_CopyEnd\n");
}

// The same matches typed into the entry screen.
void Type(Session& s) {
    s.Run(
        "click m4_2\ntext edt_DataYear 2010\nselect cb_DataMon 5\nselect cb_DataDay 1\nselect "
        "cb_DataGameCate J1\n"
        "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nselect cb_DataScore1 3\nselect "
        "cb_DataScore2 1\n"
        "select cb_DataStudiam カシマ\nclick btn_DataSave\n"
        "select cb_DataHome G大阪\nselect cb_DataAway 広島\nselect cb_DataScore1 10\nselect "
        "cb_DataScore2 0\n"
        "click btn_DataSave\n");
}

TEST(ResultImport, EveryLayoutWritesWhatTypingWrites) {
    Session typed(Lay);
    Type(typed);
    const char* const clubs[] = {"鹿島", "浦和", "G大阪", "広島"};
    for (int site = 0; site < 4; ++site)
        for (int browser = 0; browser < 3; ++browser) {
            SCOPED_TRACE("site " + std::to_string(site) + " browser " + std::to_string(browser));
            Session s(Lay);
            const std::string log =
                Import(s, site, browser, Page(site, browser, {kKashima, kGamba}));
            EXPECT_EQ(log, "m_CopyEnd: [鹿島書込済|G大阪書込済||2試合書込]" +
                               log.substr(log.find(" rect")));
            for (const char* club : clubs)
                EXPECT_EQ(test::ReadBytes(s.Games(club)), test::ReadBytes(typed.Games(club)))
                    << club;
        }
}

TEST(ResultImport, WhatIsNotAMatchIsNotWritten) {
    PageMatch heading{"ホーム", "浦和レッズ", "3", "1", "カシマ"};
    PageMatch unknown{"ソニー仙台", "浦和レッズ", "1", "0", "カシマ"};
    PageMatch tooMany{"鹿島アントラーズ", "浦和レッズ", "31", "0", "カシマ"};
    PageMatch blanks{"鹿島アントラーズ", "浦和レッズ", "3 ", " 1", "カシマ"};
    Session s(Lay);
    const std::string before = test::ReadBytes(s.Games("鹿島"));
    const std::string log = Import(s, 3, 0, Page(3, 0, {heading, unknown, tooMany, blanks}));
    EXPECT_NE(log.find("m_CopyEnd: [|0試合書込]"), std::string::npos) << log;
    EXPECT_EQ(test::ReadBytes(s.Games("鹿島")), before);
}

TEST(ResultImport, TheSameHomeClubTwiceEndsTheRunAfterItsWrite) {
    Session s(Lay);
    const std::string log = Import(s, 3, 0, Page(3, 0, {kKashima, kKashima, kGamba}));
    // The second is handed to the writer, which refuses the date it already
    // holds; the run stops there and counts it.
    EXPECT_NE(s.out.str().find("message: ホームチームのファイルに同じ日付のデータが在します。"),
              std::string::npos)
        << s.out.str();
    EXPECT_NE(log.find("m_CopyEnd: [鹿島書込済||2試合書込]"), std::string::npos) << log;
    EXPECT_EQ(test::ReadBytes(s.Games("G大阪")).find("2010,05,01"), std::string::npos);
}

TEST(ResultImport, SportsNewsWritesAClubOutsideTheTableAsOther) {
    Session s(Lay);
    const std::string sony = test::ReadBytes(s.Games("ソニー仙台"));
    const std::string log = Import(
        s, 1, 0,
        Page(1, 0, {{"鹿島アントラーズ", "ソニー仙台", "2", "2", "県立カシマサッカースタジアム"}}));
    EXPECT_NE(log.find("[鹿島書込済||1試合書込]"), std::string::npos) << log;
    const std::string kashima = ToUtf8(test::ReadBytes(s.Games("鹿島")));
    EXPECT_NE(kashima.find("2010,05,01,ソニー仙台,2,2,△,J1,カシマ,"), std::string::npos) << kashima;
    EXPECT_EQ(test::ReadBytes(s.Games("ソニー仙台")), sony);
    // Another site leaves such a match out; Chrome's sports news has no J3.
    Session other(Lay);
    EXPECT_NE(Import(other, 2, 0, Page(2, 0, {{"鹿島アントラーズ", "ソニー仙台", "2", "2", "x"}}))
                  .find("[|0試合書込]"),
              std::string::npos);
    Session j3(Lay);
    EXPECT_NE(Import(j3, 1, 0, Page(1, 0, {kKashima}), "2").find("[|0試合書込]"),
              std::string::npos);
}

TEST(ResultImport, EmptyPasteAndMissingTables) {
    Session s(Lay);
    EXPECT_NE(Import(s, 0, 0, {}).find("m_CopyEnd: [|0試合書込]"), std::string::npos);

    Session bare([](const fs::path& root) { fs::remove(root / "Data/Data_Search/J_League.txt"); });
    const std::string log = Import(bare, 0, 0, Page(0, 0, {kKashima}));
    EXPECT_NE(
        bare.out.str().find(
            "message: ファイルが存在しません。\nmessage: J_League.txt ファイルがありません。"),
        std::string::npos)
        << bare.out.str();
    EXPECT_NE(log.find("m_CopyEnd: [] "), std::string::npos) << log;
}

// The 200-byte line buffer: a long line is read as its first 199 bytes,
// never half a character.
TEST(ResultImport, LongLinesAreCutBetweenCharacters) {
    std::string line = std::string(197, 'a') + Sj("鹿島");
    EXPECT_EQ(import::ResultBufferLine(line), std::string(197, 'a') + Sj("鹿"));
    line = std::string(198, 'a') + Sj("鹿");
    EXPECT_EQ(import::ResultBufferLine(line), std::string(198, 'a'));
    line = std::string(196, 'a') + Sj("鹿島");
    EXPECT_EQ(import::ResultBufferLine(line), std::string(196, 'a') + Sj("鹿"));
    // The J's GOAL layout on a line whose stadium is beyond the buffer: the
    // stadium is not read, so the home club's own is taken.
    std::vector<std::string> page{Sj("5月1日\t鹿島アントラーズ\t3-1\t浦和レッズ\t") +
                                  std::string(200, 'x') + Sj("カシマ")};
    size_t index = 0;
    const import::ImportStep step =
        import::ReadImportStep(import::Site::JsGoal, import::Browser::Chrome, page, index, false);
    EXPECT_EQ(step.home, Sj("鹿島アントラーズ"));
    EXPECT_EQ(step.stadium.size(),
              199 - (Sj("5月1日\t鹿島アントラーズ\t3-1\t浦和レッズ\t").size()));
    EXPECT_EQ(index, 2u);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// Any bytes at all: every reader moves on, and whatever it takes is a piece
// of a pasted line (nothing read past a line's end or the paste's).
TEST(ResultImportReaders, AnyBytesAreReadSafely) {
    std::mt19937 rng(2026);
    const std::string alphabet =
        std::string("0123456789:?-\t \x81\x82\x88\x96\x9F\xE0\xFC") + Sj("第年月日（）");
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines(rng() % 30);
        for (std::string& l : lines) {
            l.resize(rng() % 260);
            for (char& c : l) c = alphabet[rng() % alphabet.size()];
        }
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        for (int site = 0; site < 4; ++site)
            for (int browser = 0; browser < 3; ++browser) {
                size_t index = rng() % (lines.size() + 2);
                const size_t before = index;
                const import::ImportStep s = import::ReadImportStep(
                    static_cast<import::Site>(site), static_cast<import::Browser>(browser), lines,
                    index, false);
                ASSERT_GT(index, before);
                ASSERT_LE(index, before + 23);  // a date line, then a match 20 lines long
                for (const std::string* t :
                     {&s.home, &s.away, &s.homeGoals, &s.awayGoals, &s.stadium, &s.month, &s.day})
                    ASSERT_LE(t->size(), import::kResultLineBytes);
            }
    }
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The import button opens and closes its panel, locking the display
// toggles meanwhile; leaving the screen closes it as well.
TEST(ResultImportPanel, OpensClosesAndIsClosedByAnotherScreen) {
    Session s(Lay);
    s.Run("click m4_2\nclick btn_Import\n");
    EXPECT_EQ(ToUtf8(s.C("btn_Import").Caption()), "終了");
    EXPECT_TRUE(s.C("pnl_Import").Visible());
    EXPECT_FALSE(s.C("btn_DataSheet").Enabled());
    s.Run("click btn_Import\n");
    EXPECT_EQ(ToUtf8(s.C("btn_Import").Caption()), "インポート");
    EXPECT_FALSE(s.C("pnl_Import").Visible());
    EXPECT_TRUE(s.C("btn_TotoSheet").Enabled());
    s.Run("click btn_Import\nclick m4_8\n");
    EXPECT_FALSE(s.C("pnl_Import").Visible());
    EXPECT_EQ(ToUtf8(s.C("btn_Import").Caption()), "インポート");
    EXPECT_TRUE(s.C("btn_DataSheet").Enabled());
    // The site and browser are kept in the settings.
    s.Run("click m4_2\nclick btn_Import\nindex rg_WEB 2\nindex rg_Browser2 1\n");
    const std::string settings = ToUtf8(test::ReadBytes(s.dir.Path() / "Setting/Setting.dat"));
    EXPECT_NE(settings.find("0x1600:1\r\n0x1700:2\r\n"), std::string::npos) << settings;
}

}  // namespace
}  // namespace ks
