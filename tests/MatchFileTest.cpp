// The club match file: the record line, the header, and finding a club's
// archived seasons under its current and former names.
#include "TestSupport.h"
#include "store/MatchFile.h"

namespace ks {
namespace {

using test::TempDir;
using test::WriteLines;

TEST(MatchRecord, ReadsAndWritesALineUnchanged) {
    const std::string line = Sj("2010,04,17,鹿島,2,1,○,J1,万博,18,");
    MatchRecord r = ParseMatchLine(line);
    EXPECT_EQ(r.year, "2010");
    EXPECT_EQ(r.month, "04");
    EXPECT_EQ(ToUtf8(r.opponent), "鹿島");
    EXPECT_EQ(ToUtf8(r.result), "○");
    EXPECT_EQ(r.data, "18");
    EXPECT_EQ(r.ToLine(), line);
    EXPECT_EQ(r.GetDate().day, 17);

    // Blanks belong to the field; empty fields stay empty; a short line
    // leaves the missing fields empty.
    EXPECT_EQ(ParseMatchLine(" 2010,,17,").month, "");
    EXPECT_EQ(ParseMatchLine(" 2010,,17,").year, " 2010");
    EXPECT_EQ(ParseMatchLine("2010,04,").stadium, "");
    // A former-name archive such as "ソニー仙台" (trail byte 0x5C) is bytes.
    EXPECT_EQ(ParseMatchLine(Sj("2010,04,17,ソニー仙台,")).opponent, Sj("ソニー仙台"));
    EXPECT_THROW(ParseMatchLine("2010,4a,17,").GetDate(), ConversionError);
}

TEST(MatchRecord, HeaderAndMarks) {
    EXPECT_EQ(ToUtf8(MatchFileHeader()), " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,");
    EXPECT_EQ(ToUtf8(ResultMark(2, 1)), "○");
    EXPECT_EQ(ToUtf8(ResultMark(0, 0)), "△");
    EXPECT_EQ(ToUtf8(ResultMark(0, 3)), "×");
}

struct ArchiveTree {
    ArchiveTree() : root(dir.Path()) {
        names[0] = {Sj("東京V"), Sj("ヴェルディ川崎"), Sj("V川崎")};
        // The archive folder spelt in lower case is the same folder.
        const fs::path old = dir.Path() / "Data/Data_Team/Games/old";
        WriteLines(old / "東京V2009.txt", {"x"});
        WriteLines(old / "ヴェルディ川崎2000.txt", {"x"});
        WriteLines(old / "V川崎1993.txt", {"x"});
        WriteLines(old / "鹿島2009.txt", {"x"});
        WriteLines(old / "V川崎1992.txt", {"x"});
    }
    TempDir dir;
    DataRoot root;
    ClubNameTable names{};
};

TEST(MatchArchive, FoundUnderAnyNameOfTheClub) {
    ArchiveTree t;
    auto found = FindClubArchive(t.root, t.names, Sj("東京V"), 2000);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename().string(), "ヴェルディ川崎2000.txt");
    // Asked by a former name, the current name's seasons are found too.
    EXPECT_TRUE(FindClubArchive(t.root, t.names, Sj("V川崎"), 2009));
    EXPECT_FALSE(FindClubArchive(t.root, t.names, Sj("東京V"), 2001));
    // A club with no name row has its own name only.
    EXPECT_TRUE(FindClubArchive(t.root, t.names, Sj("鹿島"), 2009));
    EXPECT_FALSE(FindClubArchive(t.root, t.names, "../x", 2009));
}

TEST(MatchArchive, YearsScanFromTheCurrentYearDownTo1993) {
    ArchiveTree t;
    EXPECT_EQ(ClubArchiveYears(t.root, t.names, Sj("東京V"), 2010),
              (std::vector<int>{2009, 2000, 1993}));
    EXPECT_EQ(ClubArchiveYears(t.root, t.names, Sj("東京V"), 2008), (std::vector<int>{2000, 1993}));
    EXPECT_EQ(ClubArchiveYears(t.root, t.names, Sj("鹿島"), 2010), (std::vector<int>{2009}));
    EXPECT_TRUE(ClubArchiveYears(t.root, t.names, Sj("浦和"), 2010).empty());
}

}  // namespace
}  // namespace ks
