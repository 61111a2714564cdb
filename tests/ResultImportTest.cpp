// The result import: a results page as each site lays it out in each
// browser, pasted and run, writes the same lines into the clubs' files as
// typing the matches into the entry screen does.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "DriverSession.h"
#include "core/Cp932.h"
#include "edit/MatchEntry.h"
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
    // Only a line in the layout with both clubs and both scores is a
    // match; a match passed over is named with its reason.
    EXPECT_NE(
        log.find("m_CopyEnd: [5/1 ソニー仙台 対 浦和レッズ："
                 "名前の対応表（J_League.txt）にないクラブ（ソニー仙台）のため書き込みません|"
                 "5/1 鹿島アントラーズ 対 浦和レッズ：スコア（31-0）を読めないため書き込みません||"
                 "0試合書込]"),
        std::string::npos)
        << log;
    EXPECT_EQ(test::ReadBytes(s.Games("鹿島")), before);
}

TEST(ResultImport, TheSameMatchTwiceInARowEndsTheRun) {
    Session s(Lay);
    const std::string log = Import(s, 3, 0, Page(3, 0, {kKashima, kKashima, kGamba}));
    // The second is in both files already: it is not written, and the page
    // repeating itself ends the run; what was left unread is named.
    EXPECT_FALSE(test::Has(s.out.str(), "message:")) << s.out.str();
    EXPECT_NE(
        log.find(
            "m_CopyEnd: [鹿島書込済|"
            "5/1 鹿島アントラーズ 対 浦和レッズ：既に両チームのファイルにあるため書き込みません|"
            "同じ試合が続いたので、ここで止めました|"
            "5/1 ガンバ大阪 対 サンフレッチェ広島：止めたため読んでいません||1試合書込]"),
        std::string::npos)
        << log;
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
                  .find("（ソニー仙台）のため書き込みません||0試合書込]"),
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

namespace ks {
namespace {

// One sports-news match as Chrome copies it, under a date heading (none
// when `heading` is empty).
std::vector<std::string> Navi(const std::string& heading, const PageMatch& m) {
    std::vector<std::string> p;
    if (!heading.empty()) p.push_back(heading);
    Add(p, {"13:00", "-", m.home + " ホーム", m.homeGoals + " - " + m.awayGoals, "-", m.away,
            m.stadium});
    return p;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The match lines of a club's file dated `date` ("2010,05,01").
size_t Dated(const Session& s, const std::string& club, const std::string& date) {
    return Count(test::ReadBytes(s.Games(club)), "\n" + date + ",");
}

// A page run again, or pasted twice, writes no match a second time into
// a file that holds it anywhere, not only as its newest line; a file that
// lost its line takes it again alone. The report tells each.
TEST(ResultImportReport, AMatchAlreadyInAFileIsNotWrittenAgain) {
    Session s(Lay);
    const std::vector<std::string> page = Page(3, 0, {kKashima, kGamba});
    Import(s, 3, 0, page);
    // A later match on top of 鹿島's file: the date check of the entry
    // alone would let the first match in again.
    Import(s, 1, 0, Navi("2010年5月8日（土）", {"鹿島アントラーズ", "ガンバ大阪", "1", "1", "x"}));
    std::vector<std::string> twice = page;
    Add(twice, page);
    const char* const clubs[] = {"鹿島", "浦和", "G大阪", "広島"};
    std::map<std::string, std::string> before;
    for (const char* c : clubs) before[c] = test::ReadBytes(s.Games(c));
    std::string log = Import(s, 3, 0, twice);
    for (const char* c : clubs) EXPECT_EQ(test::ReadBytes(s.Games(c)), before[c]) << c;
    EXPECT_EQ(
        Count(log,
              "5/1 鹿島アントラーズ 対 浦和レッズ：既に両チームのファイルにあるため書き込みません"),
        2u)
        << log;
    EXPECT_TRUE(test::Has(log, "|0試合書込] ")) << log;
    EXPECT_FALSE(test::Has(s.out.str(), "message:")) << s.out.str();

    // 浦和 lost its line: only its file takes the match again.
    std::string urawa = test::ReadBytes(s.Games("浦和"));
    const size_t at = urawa.find("\n2010,05,01,");
    urawa.erase(at + 1, urawa.find('\n', at + 1) - at);
    test::WriteBytes(s.Games("浦和"), urawa);
    log = Import(s, 3, 0, page);
    EXPECT_EQ(test::ReadBytes(s.Games("浦和")), before["浦和"]);
    EXPECT_EQ(test::ReadBytes(s.Games("鹿島")), before["鹿島"]);
    EXPECT_TRUE(
        test::Has(log,
                  "5/1 鹿島アントラーズ 対 "
                  "浦和レッズ：浦和のファイルだけに書き込みました（鹿島のファイルには既にあり）|5/"
                  "1 ガンバ大阪 対 "
                  "サンフレッチェ広島：既に両チームのファイルにあるため書き込みません||1試合書込]"))
        << log;
}

// Control bytes in a paste never reach a file: one inside a name passes the
// match over, one beside it is left out; the writer refuses them too.
TEST(ResultImportReport, ControlBytesNeverReachAFile) {
    Session s(Lay);
    std::vector<std::string> page{"試合結果"};
    Add(page, Navi("2010年5月1日（土）",
                   {"鹿島アントラーズ", std::string("ソニー\0仙台", 16), "2", "2", "カシマ"}));
    Add(page, Navi("2010年5月2日（日）",
                   {"鹿島アントラーズ", std::string("ソニー仙台\0\x01", 17), "1", "0", "カシマ"}));
    const std::string log = Import(s, 1, 0, page);
    EXPECT_TRUE(
        test::Has(log,
                  "5/1 鹿島アントラーズ 対 "
                  "ソニー仙台：読めない文字（制御文字など）があるため書き込みません|鹿島書込済|"))
        << log;
    const std::string kashima = test::ReadBytes(s.Games("鹿島"));
    EXPECT_EQ(Dated(s, "鹿島", "2010,05,01"), 0u);
    EXPECT_TRUE(test::Has(ToUtf8(kashima), "\n2010,05,02,ソニー仙台,1,0,○,J1,カシマ,")) << kashima;
    for (char c : kashima)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n');

    MatchEntryForm form;
    form.year = "2010";
    form.month = "5";
    form.day = "3";
    form.home = Sj("鹿島");
    form.away = std::string("x\0y", 3);
    form.homeGoals = "1";
    form.awayGoals = "0";
    const std::optional<std::string> problem = EntryTextProblem(form);
    ASSERT_TRUE(problem);
    EXPECT_EQ(ToUtf8(*problem),
              "「x?y」には制御文字を使えません。試合データを書き込みませんでした。");
}

// A sports-news match above the page's first date heading has no date: it
// is named, not written under today's; a heading in full-width digits is a
// heading.
TEST(ResultImportReport, AMatchWithoutADateIsNotWritten) {
    Session s(Lay);
    std::vector<std::string> page{"J1 第5節"};
    Add(page, Navi("", kKashima));
    Add(page, Navi("２０２５年３月１６日（日）", kGamba));
    const std::string before = test::ReadBytes(s.Games("鹿島"));
    const std::string log = Import(s, 1, 0, page);
    EXPECT_TRUE(
        test::Has(log,
                  "[日付なし 鹿島アントラーズ 対 "
                  "浦和レッズ：ページに日付がないため書き込みません|G大阪書込済||1試合書込]"))
        << log;
    EXPECT_EQ(test::ReadBytes(s.Games("鹿島")), before);
    EXPECT_EQ(Dated(s, "G大阪", "2025,03,16"), 1u);
}

// Every match passed over is named with its reason; a month written "02"
// is February; a page longer than the run's old step count, with the same
// home club again and again, is read to its end.
TEST(ResultImportReport, WhatIsPassedOverIsNamedAndTheWholePasteIsRead) {
    Session s([](const fs::path& root) {
        Lay(root);
        test::WriteLines(root / "Data/Data_Search/J_League.txt",
                         {"鹿島,鹿島アントラーズ", "浦和,浦和レッズ", "G大阪,ガンバ大阪",
                          "広島,サンフレッチェ広島", "架空,架空FC"});
    });
    std::vector<std::string> page{"試合結果"};
    Add(page, Navi("2010年02月01日（月）", kKashima));
    Add(page, Navi("2010年2月2日（火）", {"ソニー仙台", "浦和レッズ", "1", "0", "x"}));
    Add(page, Navi("2010年2月3日（水）", {"架空FC", "浦和レッズ", "1", "0", "x"}));
    Add(page, Navi("2010年2月4日（木）", {"鹿島アントラーズ", "浦和レッズ", "31", "0", "x"}));
    Add(page, Navi("2010年13月1日（木）", kKashima));
    std::string log = Import(s, 1, 0, page);
    EXPECT_TRUE(test::Has(
        log,
        "[鹿島書込済|"
        "2/2 ソニー仙台 対 "
        "浦和レッズ：名前の対応表（J_League.txt）にないクラブ（ソニー仙台）のため書き込みません|"
        "2/3 架空FC 対 浦和レッズ：対応表の架空FCに当たるクラブが一覧にないため書き込みません|"
        "2/4 鹿島アントラーズ 対 浦和レッズ：スコア（31-0）を読めないため書き込みません|"
        "13/1 鹿島アントラーズ 対 浦和レッズ：日付（13月1日）を読めないため書き込みません||"
        "1試合書込]"))
        << log;
    EXPECT_EQ(Dated(s, "鹿島", "2010,02,01"), 1u);

    Session all(Lay);
    page = {"試合結果"};
    for (int i = 0; i < 60; ++i)
        Add(page, Navi("2011年" + std::to_string(1 + i / 5) + "月" + std::to_string(1 + i % 5) +
                           "日（土）",
                       kKashima));
    log = Import(all, 1, 0, page);
    EXPECT_TRUE(test::Has(log, "|60試合書込]")) << log;
    EXPECT_EQ(Count(test::ReadBytes(all.Games("浦和")), "\n2011,"), 60u);
}

// A pasted page with characters Shift-JIS lacks is taken: a no-break space
// is a blank, the others are left out and counted; a name holding one is
// passed over.
TEST(ResultImportReport, CharactersShiftJisLacksAreLeftOutAndCounted) {
    Session s(Lay);
    std::vector<std::string> page{"© 2025 試合結果"};
    std::vector<std::string> first = Navi("2010年5月1日（土）", kKashima);
    first[4] = "3\u00a0-\u00a01";  // the score with no-break spaces
    first[5] = "▶ 試合詳細";
    Add(page, first);
    Add(page, Navi("2010年5月2日（日）", {"ガンバ大阪", "サンフレッチェ😀広島", "1", "0", "x"}));
    const std::string log = Import(s, 1, 0, page);
    EXPECT_FALSE(test::Has(s.out.str(), "message:")) << s.out.str();
    EXPECT_TRUE(
        test::Has(log,
                  "[鹿島書込済|5/2 ガンバ大阪 対 "
                  "サンフレッチェ広島：読めない文字（制御文字など）があるため書き込みません|"
                  "貼り付けた文字のうち3文字（Shift-JIS "
                  "にない文字や制御文字）を除いて読みました||1試合書込]"))
        << log;
    EXPECT_TRUE(test::Has(ToUtf8(test::ReadBytes(s.Games("鹿島"))), "\n2010,05,01,浦和,3,1,○,"));
    EXPECT_EQ(Dated(s, "G大阪", "2010,05,02"), 0u);
}

// The page imported, imported again, then after a restart once more and
// the same season from an open-data file: each club's file holds each
// match once.
TEST(ResultImportReport, ImportTwiceRestartAndOpenDataWriteEachMatchOnce) {
    Session s(Lay);
    const std::vector<std::string> page = Page(1, 2, {kKashima, kGamba});
    Import(s, 1, 2, page);
    Import(s, 1, 2, page);
    const fs::path season = s.dir.Path() / "2010_jp1.txt";
    test::WriteBytes(season,
                     "= Japan | J1 League 2010\n  Sat May 1 2010\n"
                     "  Kashima Antlers v Urawa Red Diamonds 3-1\n"
                     "  Gamba Osaka v Sanfrecce Hiroshima 10-0\n"
                     "  Sun May 2 2010\n  Urawa Red Diamonds v Gamba Osaka 2-0\n");
    const test::Outcome again = test::RunLines(
        s.dir.Path(),
        "click m4_2\nclick btn_Import\nindex rg_WEB 1\nindex rg_Browser2 2\n"
        "paste m_Data2 " +
            (s.dir.Path() / "page.txt").string() + "\nclick btn_Copy2\ndump m_CopyEnd\nopen " +
            season.string() + "\nclick m4_10\n",
        {2010, 5, 10});
    EXPECT_TRUE(test::Has(
        again.out,
        "[5/1 鹿島アントラーズ 対 浦和レッズ：既に両チームのファイルにあるため書き込みません|"))
        << again.out;
    EXPECT_TRUE(test::Has(again.out, "書き込んだ試合: 1")) << again.out;
    for (const char* club : {"鹿島", "浦和", "G大阪", "広島"})
        EXPECT_EQ(Dated(s, club, "2010,05,01"), 1u) << club;
    EXPECT_EQ(Dated(s, "浦和", "2010,05,02"), 1u);
    EXPECT_EQ(Dated(s, "G大阪", "2010,05,02"), 1u);
}

}  // namespace
}  // namespace ks
