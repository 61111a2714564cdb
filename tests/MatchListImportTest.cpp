// The match-list import: the three browsers' line layouts, the name
// tables, the forward search of a club list and whole imports into the
// toto, mini toto and GOAL3 lines.
#include <string>
#include <vector>

#include "TestSupport.h"
#include "import/MatchListImport.h"

namespace ks {
namespace {

using namespace import;

std::vector<std::string> Sjs(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const auto& s : utf8) out.push_back(Sj(s));
    return out;
}

// A sheet's worth of club lists over the same items, all on "選択".
struct Lists {
    explicit Lists(std::vector<std::string> utf8Items, size_t lines)
        : items(Sjs(utf8Items)), pairs(lines) {
        for (TeamPair& p : pairs) p = {{&items, 0}, {&items, 0}};
    }
    // "home/away" per line as item texts ("-" for no selection).
    std::string Show() const {
        std::string s;
        for (const TeamPair& p : pairs) s += Name(p.home) + "/" + Name(p.away) + " ";
        return s;
    }
    std::string Name(const TeamList& l) const { return l.index < 0 ? "-" : ToUtf8(items[l.index]); }
    std::vector<std::string> items;
    std::vector<TeamPair> pairs;
};

const std::vector<std::string> kClubs = {"選択",  "鹿島",  "浦和", "川崎F",
                                         "G大阪", "C大阪", "広島", "FC東京"};

TEST(MatchListImport, LineLayoutsOfTheThreeBrowsers) {
    struct Case {
        std::string line;
        Browser browser;
        const char* home;
        const char* away;
    } cases[] = {
        {"1\tＧ大阪\tvs\t鹿島", Browser::Chrome, "Ｇ大阪", "鹿島"},
        {"1\t浦和\t\tvs\t\t鹿島 アントラーズ\t15:00", Browser::Chrome, "浦和", "鹿島 アントラーズ"},
        {"1\t浦和\t\tvs\t\t鹿島 アントラーズ\t15:00", Browser::FireFox, "浦和", "鹿島"},
        {"1\t浦和 レッズ\tvs\t鹿島", Browser::FireFox, "浦和 レッズ", "鹿島"},
        {"ホームとアウェイ", Browser::Chrome, "", ""},
        {"10/23\t\t浦和\tvs\t鹿島", Browser::IE, "浦和", "鹿島"},
        {"10/23 13 浦和 vs 鹿島 カシマ", Browser::IE, "浦和", "鹿島"},
        {"x10/23\t浦和\tvs\t鹿島", Browser::IE, "浦和", "鹿島"},
        {"1\t浦和\tvs\t鹿島", Browser::IE, "", ""},
        // Only the first 99 bytes are looked at: the away name is cut.
        {std::string(91, 'x') + "\t浦和\t鹿島", Browser::Chrome, "浦和", "鹿"},
    };
    for (const Case& c : cases) {
        ParsedLine l = ParseTotoLine(Sj(c.line), c.browser);
        EXPECT_EQ(ToUtf8(l.home), c.home) << c.line;
        EXPECT_EQ(ToUtf8(l.away), c.away) << c.line;
    }
    EXPECT_TRUE(ParseTotoLine(Sj("10/23\t\t浦和\tvs\t鹿島"), Browser::IE).dateLine);
}

TEST(MatchListImport, NameTables) {
    struct Case {
        const char* pasted;
        const char* toto;
        const char* totoAlso;
        const char* goal;
        const char* goalAlso;
    } cases[] = {
        {"Ｇ大阪", "G大阪", "", "G大阪", ""},
        {"Ｃ大阪", "C大阪", "", "C大阪", ""},
        {"Ｆ東京", "FC東京", "", "F東京", "FC東京"},
        {"F東京", "F東京", "", "Ｆ東京", "FC東京"},
        {"横浜Ｍ", "横浜FM", "", "横浜M", "横浜FM"},
        {"横浜M", "横浜M", "", "横浜Ｍ", "横浜FM"},
        {"横浜Ｃ", "横浜C", "", "横浜C", ""},
        {"川崎Ｆ", "川崎F", "川崎", "川崎", "川崎F"},
        {"川崎", "川崎F", "川崎Ｆ", "川崎Ｆ", "川崎F"},
        {"東京Ｖ", "東京V", "", "東京V", ""},
        {"松本", "松本山", "", "松本山", ""},
        {"群馬", "草津", "", "草津", ""},
        {"鹿島", "鹿島", "", "鹿島", ""},
    };
    for (const Case& c : cases) {
        SearchNames t = NormaliseTotoName(Sj(c.pasted)), g = NormaliseGoalName(Sj(c.pasted));
        EXPECT_EQ(ToUtf8(t.name), c.toto) << c.pasted;
        EXPECT_EQ(ToUtf8(t.also), c.totoAlso) << c.pasted;
        EXPECT_EQ(ToUtf8(g.name), c.goal) << c.pasted;
        EXPECT_EQ(ToUtf8(g.also), c.goalAlso) << c.pasted;
    }
}

TEST(MatchListImport, ForwardSearchRunsOutOrGivesUpAfter80Steps) {
    std::vector<std::string> items = Sjs({"選択", "鹿島", "川崎Ｆ", "浦和", "川崎F"});
    TeamList l{&items, 0};
    SearchNames kawasaki = NormaliseTotoName(Sj("川崎"));
    EXPECT_TRUE(SearchForward(l, kawasaki));
    EXPECT_EQ(l.index, 2);  // whichever spelling comes first
    EXPECT_TRUE(SearchForward(l, kawasaki));
    EXPECT_EQ(l.index, 4);
    EXPECT_FALSE(SearchForward(l, kawasaki));
    EXPECT_EQ(l.index, -1);  // the items ran out
    EXPECT_TRUE(SearchForward(l, {Sj("選択"), ""}));
    EXPECT_EQ(l.index, 0);  // from no selection the search starts at the first item

    std::vector<std::string> many{Sj("選択")};
    for (int i = 1; i <= 100; ++i) many.push_back("c" + std::to_string(i));
    TeamList far{&many, 0};
    EXPECT_TRUE(SearchForward(far, {"c80", ""}));
    EXPECT_EQ(far.index, 80);
    far.index = 0;
    EXPECT_FALSE(SearchForward(far, {"c81", ""}));
    EXPECT_EQ(far.index, 0);  // back on "選択" after 80 steps
    far.index = 30;
    EXPECT_FALSE(SearchForward(far, {"none", ""}));
    EXPECT_EQ(far.index, -1);  // 70 items left: they run out first
}

TEST(MatchListImport, ALineAdvancesOnlyWhenItsAwayClubIsFound) {
    Lists toto(kClubs, 13);
    std::vector<std::string> memo = Sjs({
        "No\tホーム\t\tアウェイ", "1\tＧ大阪\tvs\t鹿島",
        "2\t浦和\tvs\t未登録クラブ",  // stays on line 2
        "3\t川崎Ｆ\tvs\t広島",        // home searched on from 浦和
        "", "4\tＧ大阪\tvs\tＦ東京", "5\t浦和\tvs\t未登録クラブ",
        "6\t鹿島\tvs\t広島",  // 鹿島 comes before 浦和: that home search runs out
    });
    ImportMatchList(memo, Browser::Chrome, toto.pairs, 200);
    EXPECT_EQ(toto.Show(),
              "G大阪/鹿島 川崎F/広島 G大阪/FC東京 -/広島 選択/選択 選択/選択 選択/選択 選択/選択 "
              "選択/選択 "
              "選択/選択 選択/選択 選択/選択 選択/選択 ");
}

TEST(MatchListImport, StopsAtTheLastLineOrTheLineCap) {
    std::vector<std::string> memo;
    for (int i = 0; i < 7; ++i) memo.push_back(Sj("1\t鹿島\tvs\t浦和"));
    Lists mini(kClubs, 5);
    ImportMatchList(memo, Browser::Chrome, mini.pairs, 100);
    EXPECT_EQ(mini.Show(), "鹿島/浦和 鹿島/浦和 鹿島/浦和 鹿島/浦和 鹿島/浦和 ");

    // A match on the 101st line is read for toto (200 lines) only.
    std::vector<std::string> late(100, Sj("広告"));
    late.push_back(Sj("1\t鹿島\tvs\t浦和"));
    Lists capped(kClubs, 5), toto(kClubs, 13);
    ImportMatchList(late, Browser::Chrome, capped.pairs, 100);
    ImportMatchList(late, Browser::Chrome, toto.pairs, 200);
    EXPECT_EQ(capped.Name(capped.pairs[0].away), "選択");
    EXPECT_EQ(toto.Name(toto.pairs[0].away), "浦和");

    // IE passes over the 20 lines after a match line, and they do not
    // count towards the cap.
    std::vector<std::string> ie(22, Sj("x"));
    ie[0] = Sj("10/23\t\t鹿島\tvs\t浦和");
    ie[5] = Sj("10/23\t\tG大阪\tvs\t広島");  // inside the block: passed over
    ie[21] = Sj("10/24\t\tC大阪\tvs\t川崎F");
    Lists ieLists(kClubs, 5);
    ImportMatchList(ie, Browser::IE, ieLists.pairs, 2);
    EXPECT_EQ(ieLists.Show(), "鹿島/浦和 C大阪/川崎F 選択/選択 選択/選択 選択/選択 ");
}

TEST(MatchListImport, Goal3BlocksOfTheThreeBrowsers) {
    auto block = [](const std::string& home, const std::string& away) {
        std::vector<std::string> b(10, "\t");
        b[0] = "1\t" + home;
        b[5] = away;
        return b;
    };
    std::vector<std::string> chrome;
    for (auto [h, a] : {std::pair{"Ｇ大阪", "\t鹿島"},
                        {"川崎", "vs\t浦和"},
                        {"浦和", "ＦＣ岐阜"},
                        {"C大阪", "広島"}})
        for (const std::string& l : block(h, a)) chrome.push_back(l);
    std::vector<std::string> clubs = kClubs;
    clubs.insert(clubs.begin() + 3, "川崎Ｆ");
    Lists goal(clubs, 3);
    ImportGoal3(Sjs(chrome), Browser::Chrome, std::span<TeamPair, 3>(goal.pairs));
    // "ＦＣ岐阜" is no club: the third match waits for the next block.
    EXPECT_EQ(goal.Show(), "G大阪/鹿島 川崎Ｆ/浦和 C大阪/広島 ");

    // One line lower than expected: every tenth line misses the blocks.
    chrome.insert(chrome.begin(), "");
    Lists shifted(clubs, 3);
    ImportGoal3(Sjs(chrome), Browser::Chrome, std::span<TeamPair, 3>(shifted.pairs));
    EXPECT_EQ(shifted.Show(), "選択/選択 選択/選択 選択/選択 ");

    // Fire Fox: names end at a blank; the away line is read from its start.
    std::vector<std::string> fireFox = block("浦和 レッズ", "鹿島 アントラーズ");
    Lists ff(clubs, 3);
    ImportGoal3(Sjs(fireFox), Browser::FireFox, std::span<TeamPair, 3>(ff.pairs));
    EXPECT_EQ(ff.Show(), "浦和/鹿島 選択/選択 選択/選択 ");

    // IE: a date line, and the away name on the first line with text from
    // 26 lines below it; the next block starts 10 lines after that.
    std::vector<std::string> ie(80, "");
    ie[0] = "10/23 12\t浦和 レッズ";
    ie[26] = " ";
    ie[27] = "\t";
    ie[28] = "      鹿島 アントラーズ";
    ie[38] = "10/24\tG大阪";
    ie[66] = "\t\t\t\t\t\t広島";
    Lists ieLists(clubs, 3);
    ImportGoal3(Sjs(ie), Browser::IE, std::span<TeamPair, 3>(ieLists.pairs));
    EXPECT_EQ(ieLists.Show(), "浦和/鹿島 G大阪/広島 選択/選択 ");
}

}  // namespace
}  // namespace ks
