// The data tree and its text records: paths, safe names, whole-file reads,
// atomic writes, line and field readers, the load and overwrite prompts.
#include <sys/stat.h>

#include "TestSupport.h"
#include "core/Messages.h"
#include "store/DataRoot.h"
#include "store/TextFile.h"

namespace ks {
namespace {

using namespace test;

TEST(DataRoot, FindsComponentsWhateverTheirCase) {
    TempDir t;
    fs::create_directories(t.Path() / "Data/Data_World/old");
    DataRoot root(t.Path());
    // Each backslash-separated part is matched against the disk without regard to case, and the
    // path comes back with the disk's own spelling. A trailing backslash adds nothing.
    EXPECT_EQ(root.Resolve("Data\\Data_World\\Old\\"), t.Path() / "Data/Data_World/old");
    EXPECT_EQ(root.Resolve("data\\DATA_WORLD\\old"), t.Path() / "Data/Data_World/old");
    // A missing component keeps its spelling, so a writer creates it so.
    EXPECT_EQ(root.Resolve("Data\\Data_Toto\\Income\\"), t.Path() / "Data/Data_Toto/Income");
    // FolderExists matches the same way as Resolve; Data_Toto is absent from this tree.
    EXPECT_TRUE(root.FolderExists("DATA\\data_world\\OLD"));
    EXPECT_FALSE(root.FolderExists("Data\\Data_Toto"));
}

TEST(DataRoot, JapaneseNamesAreUtf8OnDisk) {
    TempDir t;
    DataRoot root(t.Path());
    // The name is given as Shift-JIS bytes through Sj, and the path returned holds it as UTF-8.
    // Resolve converts the whole path in the same way.
    auto file = root.File("Data\\Data_Team\\Games\\", Sj("ソニー仙台"), ".txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, t.Path() / "Data/Data_Team/Games/ソニー仙台.txt");
    EXPECT_EQ(root.Resolve(Sj("Data\\Data_Rank\\J1\\リーグ連勝記録.txt")),
              t.Path() / "Data/Data_Rank/J1/リーグ連勝記録.txt");
}

TEST(DataRoot, NamesThatWouldChangeThePathAreRefused) {
    TempDir t;
    DataRoot root(t.Path());
    // The three-argument string keeps the embedded NUL. Only "." and ".." as whole names are
    // refused, as the good list shows with "...a" and "FC.b".
    for (std::string bad :
         {std::string("a/b"), std::string("a\\b"), std::string("."), std::string(".."),
          std::string("a\0b", 3), std::string(""), Sj("鹿島/../../etc")}) {
        EXPECT_FALSE(IsSafeName(bad)) << bad;
        EXPECT_FALSE(root.File("Data\\Data_Team\\Games\\", bad, ".txt")) << bad;
    }
    for (std::string good :
         {Sj("ソニー仙台"), Sj("表"), Sj("鹿島"), std::string("...a"), std::string("FC.b")})
        EXPECT_TRUE(IsSafeName(good)) << good;
    // The refusal message quotes the offending name.
    EXPECT_NE(ToUtf8(UnsafeNameMessage("a/b")).find("a/b"), std::string::npos);
}

TEST(TextFile, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    TempDir t;
    fs::path f = t.Path() / "a.txt";
    WriteBytes(f, "old content that is longer");
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomic(f, "new"));
    EXPECT_EQ(ReadBytes(f), "new");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int entries = 0;
    for (auto& e : fs::directory_iterator(t.Path())) ++entries, (void)e;
    EXPECT_EQ(entries, 1);
}

// Every name the file system takes can be written (the temporary name is
// cut to fit); a longer one is refused before anything is created. The
// match entry refuses a club whose file name would be too long with the
// name message and writes neither file.
TEST(TextFile, NamesUpToTheLimitAreWrittenLongerOnesRefused) {
    TempDir dir;
    const size_t limit = NameMax(dir.Path());
    // Take a limit of 255 as an example. For length 255 the part before .txt is 251 bytes: 83
    // three-byte characters make 249 bytes, a 252nd byte would not fit, and two "a" fill the gap.
    for (size_t length : {limit - 8, limit - 7, limit - 1, limit}) {
        // Three-byte characters, then ASCII to the exact length.
        std::string name;
        while (name.size() + 3 <= length - 4) name += "\xe9\xb9\xbf";
        while (name.size() < length - 4) name += "a";
        name += ".txt";
        ASSERT_EQ(name.size(), length);
        EXPECT_TRUE(WriteFileAtomic(dir.Path() / name, "x")) << length;
        EXPECT_EQ(ReadBytes(dir.Path() / name), "x");
    }
    std::string error;
    // The name is one byte over the limit. The write fails before any file appears, which is why
    // only the four written files are counted.
    EXPECT_FALSE(
        WriteFileAtomic(dir.Path() / (std::string(limit + 1 - 4, 'b') + ".txt"), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 4u);  // the four written, no temporary

    DataRoot root(dir.Path());
    // With an empty folder the name is just the stem plus .txt: a stem of limit-4 gives exactly
    // the limit, and limit-3 goes one over.
    EXPECT_TRUE(root.File("", std::string(limit - 4, 'c'), ".txt"));
    EXPECT_FALSE(root.File("", std::string(limit - 3, 'c'), ".txt"));
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
    // Root ignores folder permissions, so the write would succeed and the test would mean nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    TempDir t;
    fs::path dir = t.Path() / "ro";
    fs::path f = dir / "a.txt";
    WriteBytes(f, "keep");
    // With read and search rights only, nothing new can be created in the folder, so the write has
    // to fail.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(f, "lost", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(f), "keep");
    // Write rights are restored so the temporary folder can be removed.
    fs::permissions(dir, fs::perms::owner_all);
}

TEST(TextFile, FailedRenameLeavesNoTemporaryBehind) {
    TempDir t;
    // The target is a non-empty directory, so the replacing rename fails. The directory must
    // survive it, and no temporary may be left beside it.
    fs::create_directories(t.Path() / "a.txt/inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(t.Path() / "a.txt", "x", &error));
    EXPECT_TRUE(fs::is_directory(t.Path() / "a.txt/inside"));
    int entries = 0;
    for (auto& e : fs::directory_iterator(t.Path())) ++entries, (void)e;
    EXPECT_EQ(entries, 1);
}

TEST(TextFile, FailedWriteIntoAMissingFolderReportsIt) {
    TempDir t;
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(t.Path() / "no/such/a.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(TextFile, EveryLineEndsWithCrLf) {
    // CR LF follows every line, including empty ones and the last. JoinFields puts a comma after
    // every field, the last one included.
    EXPECT_EQ(JoinLines({"a,b,", "", "c,"}), "a,b,\r\n\r\nc,\r\n");
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinFields({" ", "", "x"}), " ,,x,");
}

TEST(TextFile, LineReaderTakesALastLineWithoutCrLfAndStopsAtNul) {
    auto lines = SplitLines("a,\r\nb,\r\nc,");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "c,");
    // The string is 9 bytes long. Reading stops at the NUL, so c is never seen and two lines
    // remain. A bare LF also ends a line, as the next check shows.
    EXPECT_EQ(SplitLines(std::string("a\r\nb\r\n\0c\r\n", 9)).size(), 2u);
    EXPECT_EQ(SplitLines("a\nb\n").size(), 2u);
    // Read whole, written back with the missing CR LF added.
    std::vector<std::string> copy(lines.begin(), lines.end());
    EXPECT_EQ(JoinLines(copy), "a,\r\nb,\r\nc,\r\n");
}

TEST(TextFile, FieldsKeepBlanksAndEmptyFields) {
    const std::string line = Sj(" ,日付,,ソ, x ,");
    // A comma at the very end closes the last field rather than opening an empty one, so six
    // commas give 5 fields here. Without the trailing comma, a,b still gives 2. Blanks are never
    // trimmed.
    auto f = SplitFields(line);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], " ");
    EXPECT_EQ(f[1], Sj("日付"));
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], Sj("ソ"));
    EXPECT_EQ(f[4], " x ");
    EXPECT_EQ(SplitFields("a,b").size(), 2u);
}

TEST(TextFile, ReadWriteRoundTripIsByteExact) {
    TempDir t;
    const std::string bytes = Sj(" ,日付, ,対戦,\r\n2010,04,17,ソニー仙台,2,1,○,J1,万博,18,\r\n");
    fs::path f = t.Path() / (ToUtf8(Sj("ソニー仙台")) + ".txt");
    ASSERT_TRUE(WriteFileAtomic(f, bytes));
    auto back = ReadWholeFile(f);
    ASSERT_TRUE(back);
    std::vector<std::string> lines;
    for (auto l : SplitLines(*back)) lines.emplace_back(l);
    EXPECT_EQ(JoinLines(lines), bytes);
}

TEST(TextFile, LoadTextFileChecksFolderThenFile) {
    TempDir t;
    RecordingHost host;
    std::string dest = "unchanged";
    // The folder is checked first, so a missing folder reports kNoFolder alone. An existing folder
    // without the file reports kNoFile. Neither failure touches dest.
    EXPECT_FALSE(LoadTextFile(host, t.Path() / "no/J1.txt", t.Path() / "no", dest));
    EXPECT_FALSE(LoadTextFile(host, t.Path() / "J1.txt", t.Path(), dest));
    EXPECT_EQ(host.messages, (std::vector<std::string>{msg::kNoFolder, msg::kNoFile}));
    EXPECT_EQ(dest, "unchanged");
    WriteBytes(t.Path() / "J1.txt", "abc\r\n");
    EXPECT_TRUE(LoadTextFile(host, t.Path() / "J1.txt", t.Path(), dest));
    EXPECT_EQ(dest, "abc\r\n");
}

TEST(TextFile, OverwriteNoReturnsToTheDialog) {
    TempDir t;
    WriteBytes(t.Path() / "a.txt", "x");
    RecordingHost host;
    host.saveAnswers = {t.Path() / "a.txt", t.Path() / "b.txt"};
    // The first pick exists, and answering no to the overwrite question opens the dialog again.
    // The second pick, b.txt, is returned: two dialogs, one question.
    host.answers = {false};
    auto chosen = ChooseSaveFile(host, t.Path(), "a.txt");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, t.Path() / "b.txt");
    EXPECT_EQ(host.questions, (std::vector<std::string>{std::string(msg::kWarningCaption) + ": " +
                                                        msg::kOverwrite}));
    EXPECT_EQ(host.saveDialogs.size(), 2u);

    // A cancelled dialog makes ChooseSaveFile return nothing.
    host.saveAnswers = {std::nullopt};
    EXPECT_FALSE(ChooseSaveFile(host, t.Path(), "a.txt"));
}

}  // namespace
}  // namespace ks
