// The registry tables without a window: the club lists read and saved as
// the screen hands them over, and a table save that keeps the lines of the
// clubs the screen does not list.
#include "TestHost.h"
#include "TestSupport.h"
#include "edit/RegistryTables.h"
#include "store/MatchFile.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

struct Tree : TempDir {
    DataRoot root{Path()};
    fs::path lists = Path() / "Data" / "Data_Category";
    fs::path games = Path() / "Data" / "Data_Team" / "Games";
    test::RecordingHost host;
};

TEST(RegistryTables, ClubListsComeBackAsReadAndACutListIsNeverSavedOver) {
    Tree t;
    WriteBytes(t.lists / "J1.txt", Sj("鹿島\r\n浦和\r\n"));
    WriteBytes(t.lists / "J2.txt", Sj("甲府\r\n") + std::string(1, '\0') + Sj("水戸\r\n"));
    WriteBytes(t.games / "鹿島.txt", MatchFileHeader() + "\r\n");
    WriteBytes(t.games / "浦和.txt", MatchFileHeader() + "\r\n");

    const edit::LeagueLists read = edit::ReadLeagueLists(t.host, t.root);
    EXPECT_EQ(read.names[0], (std::vector<std::string>{Sj("鹿島"), Sj("浦和")}));
    EXPECT_EQ(read.names[1], (std::vector<std::string>{Sj("甲府")}));
    EXPECT_TRUE(read.read[0] && read.read[1] && read.cut[1]);
    EXPECT_FALSE(read.read[2] || read.read[3] || read.cut[0]);

    // J1 gains a club (its match file is offered and made), J2 is cut and
    // stays as it is, J3 was not there and is typed empty: no file appears.
    const std::string j2Before = ReadBytes(t.lists / "J2.txt");
    edit::LeagueNames typed = read.names;
    typed[0].push_back(Sj("新潟"));
    typed[1].push_back(Sj("千葉"));
    edit::SaveLeagueLists(t.host, t.root, typed, read);
    EXPECT_EQ(ReadBytes(t.lists / "J1.txt"), Sj("鹿島\r\n浦和\r\n新潟\r\n"));
    EXPECT_EQ(ReadBytes(t.games / "新潟.txt"), MatchFileHeader() + "\r\n");
    EXPECT_EQ(ReadBytes(t.lists / "J2.txt"), j2Before);
    EXPECT_FALSE(fs::exists(t.lists / "J3.txt"));

    // A name that cannot be a file name stops the whole save.
    typed[0].push_back("..\\x");
    WriteBytes(t.lists / "J1.txt", Sj("鹿島\r\n"));
    t.host.messages.clear();
    edit::SaveLeagueLists(t.host, t.root, typed, read);
    EXPECT_EQ(ReadBytes(t.lists / "J1.txt"), Sj("鹿島\r\n"));
    ASSERT_EQ(t.host.messages.size(), 1u);
}

TEST(RegistryTables, TheNameTableKeepsTheClubsNotShownAndRefusesAFileItCannotReadWhole) {
    Tree t;
    const fs::path names = t.Path() / "Data" / "Data_Team" / "Name" / "Name.txt";
    WriteBytes(names, Sj("鹿島,a\r\n旧クラブ,b\r\n"));
    AppState state;
    EXPECT_TRUE(edit::SaveNameTable(t.host, t.root, {{Sj("鹿島"), "x"}}, {Sj("鹿島")}, state));
    EXPECT_EQ(ReadBytes(names), Sj("鹿島,x,\r\n旧クラブ,b\r\n"));

    WriteBytes(names, Sj("鹿島,a\r\n") + std::string(1, '\0') + Sj("旧クラブ,b\r\n"));
    const std::string before = ReadBytes(names);
    t.host.messages.clear();
    EXPECT_FALSE(edit::SaveNameTable(t.host, t.root, {{Sj("鹿島"), "y"}}, {Sj("鹿島")}, state));
    EXPECT_EQ(ReadBytes(names), before);
    EXPECT_EQ(t.host.messages,
              std::vector<std::string>{
                  "Name.txt ファイルを最後まで読み込めません。保存を中止しました。"});
}

}  // namespace
}  // namespace ks
