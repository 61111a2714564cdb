// Files the screens have written through the storage layer, without a
// window: a new club's match file and the import name tables.
#include "TestSupport.h"
#include "import/NameTableFiles.h"
#include "store/MatchFile.h"
#include "store/Registry.h"
#include "store/TextFile.h"

namespace ks {
namespace {

using namespace test;

// A path comes back only for a club with no file yet whose name can be a file name: an existing
// file, a name with a folder separator or parent step, and an empty name all give no path.
TEST(ClubFiles, OnlyAClubWithoutAFileAndWithAFileNameGetsOne) {
    TempDir dir;
    const DataRoot root(dir.Path());
    const fs::path games = dir.Path() / "Data/Data_Team/Games";
    WriteLines(games / "鹿島.txt", {"kept"});
    struct Case {
        const char* club;
        bool missing;
    } cases[] = {{"鹿島", false}, {"浦和", true}, {"../浦和", false}, {"a/b", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(MissingClubFile(root, Sj(c.club)).has_value(), c.missing) << c.club;

    // The games folder is made when missing; the file holds the header alone.
    fs::remove_all(games);
    // With the whole games folder removed, a missing club still gets a path, so CreateClubFile has
    // to make the folder before writing.
    const std::optional<fs::path> file = MissingClubFile(root, Sj("浦和"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(CreateClubFile(*file));
    EXPECT_EQ(ReadBytes(*file), MatchFileHeader() + "\r\n");
    // Once written, the file counts as present, so the same club is not offered a second one.
    EXPECT_FALSE(MissingClubFile(root, Sj("浦和")));
}

// Names the search folder and the teams table below a fresh TempDir without creating either, so
// each test makes only what it needs; the base is built first, so Path() is ready for these
// initialisers.
struct SearchTree : TempDir {
    DataRoot root{Path()};
    fs::path folder = Path() / "Data/Data_Search";
    fs::path teams = folder / "J_League.txt";
};

TEST(NameTableFiles, AMissingTableIsToldAndStartsEmptyTheOpenDataTableBuiltIn) {
    using import::NameTableKind;
    SearchTree t;
    RecordingHost host;
    const auto teams = import::LoadNameTableForEdit(host, t.root, NameTableKind::Teams, 6);
    ASSERT_TRUE(teams);
    EXPECT_TRUE(teams->missing);
    EXPECT_TRUE(teams->names.rows.empty());
    EXPECT_FALSE(import::LoadNameTable(host, t.root, NameTableKind::Teams));
    fs::create_directories(t.folder);
    const auto stadiums = import::LoadNameTableForEdit(host, t.root, NameTableKind::Stadiums, 6);
    ASSERT_TRUE(stadiums);
    EXPECT_TRUE(stadiums->missing);
    // Two directory messages come from the loads made before the folder existed, then one file
    // message for the stadiums table.
    EXPECT_EQ(host.messages, (std::vector<std::string>{"ディレクトリが存在しません。",
                                                       "ディレクトリが存在しません。",
                                                       "ファイルが存在しません。"}));
    // The open data table is marked missing yet still holds names; loading it writes no file and
    // adds no message.
    const auto open = import::LoadNameTableForEdit(host, t.root, NameTableKind::OpenData, 6);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->missing);
    EXPECT_FALSE(open->names.rows.empty());
    EXPECT_EQ(open->file, t.folder / "J_OpenData.txt");
    EXPECT_FALSE(fs::exists(open->file));
    EXPECT_EQ(host.messages.size(), 3u);

    // A table that is there but cannot be read is no empty table.
    fs::create_directories(t.teams);
    EXPECT_FALSE(import::LoadNameTableForEdit(host, t.root, NameTableKind::Teams, 6));
}

TEST(NameTableFiles, TheSaveWritesOnlyOverTheFileAsItWasRead) {
    using import::NameTableKind;
    using Status = import::NameTableSave::Status;
    const std::vector<std::vector<std::string>> rows{{Sj("鹿島"), Sj("鹿島アントラーズ")},
                                                     {Sj("浦和"), "", Sj("浦和レッズ")}};
    // 80 rows are read; the 81st line is never shown and stays.
    std::vector<std::string> lines(81, "x");
    lines.back() = "beyond";
    auto loaded = [](SearchTree& t) {
        RecordingHost host;
        return *import::LoadNameTableForEdit(host, t.root, NameTableKind::Teams, 6);
    };
    {
        SearchTree t;
        WriteLines(t.teams, lines);
        const import::EditedNameTable shown = loaded(t);
        EXPECT_EQ(shown.names.rows.size(), 80u);
        const import::NameTableSave saved =
            import::SaveNameTable(NameTableKind::Teams, shown.file, shown.stamp, rows);
        ASSERT_EQ(saved.status, Status::Saved);
        // Names stop at the first empty one; the line past the limit stays.
        const std::string expect = Sj("鹿島,鹿島アントラーズ\r\n浦和\r\nbeyond\r\n");
        EXPECT_EQ(ReadBytes(t.teams), expect);
        // The returned stamp is that of the new bytes, so a later save compares against this write
        // and not against the old read.
        EXPECT_EQ(saved.stamp, StampOf(expect));
    }
    {
        SearchTree t;
        WriteLines(t.teams, {"a"});
        const import::EditedNameTable shown = loaded(t);
        // Rewritten after the read, so the stamp no longer matches and the refused save must leave
        // the b line as it is.
        WriteLines(t.teams, {"b"});
        EXPECT_EQ(import::SaveNameTable(NameTableKind::Teams, shown.file, shown.stamp, rows).status,
                  Status::ChangedSince);
        EXPECT_EQ(ReadBytes(t.teams), "b\r\n");
        // Removed meanwhile: written anew.
        fs::remove(t.teams);
        EXPECT_EQ(import::SaveNameTable(NameTableKind::Teams, shown.file, shown.stamp, rows).status,
                  Status::Saved);
        EXPECT_TRUE(fs::exists(t.teams));
    }
    {
        SearchTree t;
        // The length 7 keeps the embedded NUL and the b line after it; the literal alone would
        // give a string that ends after 3 bytes.
        WriteBytes(t.teams, std::string("a\r\n\0b\r\n", 7));
        const import::EditedNameTable shown = loaded(t);
        // A file read only in part is refused and left byte for byte as it was.
        EXPECT_EQ(import::SaveNameTable(NameTableKind::Teams, shown.file, shown.stamp, rows).status,
                  Status::ReadPartly);
        EXPECT_EQ(ReadBytes(t.teams), std::string("a\r\n\0b\r\n", 7));
    }
}

}  // namespace
}  // namespace ks
