// Where the data lives: beside a portable copy, in the user's data folder
// for an installed program; the user's folder made ready on the first start.
#include "TestSupport.h"
#include "demo/FirstStart.h"
#include "store/DataLocation.h"
#include "store/DataRoot.h"

namespace ks {
namespace {

using test::RecordingHost;
using test::TempDir;

TEST(DataLocation, ChoosesBesideTheProgramOrTheUsersFolder) {
    // Each case feeds the program folder, the bin folder and the XDG_DATA_HOME and HOME strings to
    // the chooser, and gives the expected root and portable flag; an empty string stands for an
    // unset variable.
    struct Case {
        const char* what;
        ProgramFolder program;
        const char* binDir;
        const char* xdg;
        const char* home;
        const char* root;
        bool portable;
    };
    // clang-format off
    const Case cases[] = {
        {"a build folder", {"/work/build", false, true}, "/usr/local/bin", "", "/home/u", "/work/build", true},
        {"an unpacked copy holding data", {"/opt/ks", true, false}, "/usr/bin", "", "/home/u", "/opt/ks", true},
        {"installed, data laid beside it", {"/usr/bin", true, true}, "/usr/bin", "", "/home/u", "/usr/bin", true},
        {"installed, run by root", {"/usr/local/bin", false, true}, "/usr/local/bin", "", "/root",
         "/root/.local/share/kicksight", false},
        {"installed, bin folder spelled with a slash", {"/usr/local/bin", false, true}, "/usr/local/bin/", "",
         "/root", "/root/.local/share/kicksight", false},
        {"installed, run by a user", {"/usr/bin", false, false}, "/usr/bin", "", "/home/u",
         "/home/u/.local/share/kicksight", false},
        {"a read-only copy elsewhere", {"/opt/ks", false, false}, "/usr/bin", "", "/home/u",
         "/home/u/.local/share/kicksight", false},
        {"XDG_DATA_HOME set", {"/usr/bin", false, false}, "/usr/bin", "/data/xdg", "/home/u", "/data/xdg/kicksight",
         false},
        {"XDG_DATA_HOME with a trailing slash", {"/usr/bin", false, false}, "/usr/bin", "/data/xdg/", "/home/u",
         "/data/xdg/kicksight", false},
        {"XDG_DATA_HOME relative", {"/usr/bin", false, false}, "/usr/bin", "xdg", "/home/u",
         "/home/u/.local/share/kicksight", false},
        {"no HOME, XDG_DATA_HOME set", {"/usr/bin", false, false}, "/usr/bin", "/data/xdg", "",
         "/data/xdg/kicksight", false},
        {"nowhere", {"/usr/bin", false, false}, "/usr/bin", "", "", "", false},
        {"HOME relative", {"/usr/bin", false, false}, "/usr/bin", "", "home/u", "", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The table's rule: a portable result keeps the program folder itself. Otherwise the root
        // is XDG_DATA_HOME/kicksight when that variable is absolute, else
        // HOME/.local/share/kicksight when HOME is absolute, else an empty path. A trailing slash
        // on the bin folder or on XDG_DATA_HOME changes nothing, so "/data/xdg/" still gives
        // "/data/xdg/kicksight".
        DataLocation got = ChooseDataRoot(c.program, c.binDir, c.xdg, c.home);
        EXPECT_EQ(got.root, fs::path(c.root)) << c.what;
        EXPECT_EQ(got.portable, c.portable) << c.what;
    }
}

TEST(DataLocation, ThisProcessIsAPortableCopy) {
    // The test program runs from the build folder, as scripts/run's program does.
    DataLocation here = LocateDataRoot("/nonexistent/bin");
    EXPECT_TRUE(here.portable);
    EXPECT_EQ(here.root, ExecutableFolder());
}

TEST(FirstStart, TheUsersNewFolderGetsTheDemoOnYes) {
    TempDir t;
    RecordingHost host;
    const fs::path root = t.Path() / "share/kicksight";
    // A location with portable false is the user's folder. The single question is answered Yes,
    // and the demo tree is laid under root, so both Data/Data_Team and Setting/Setting2.dat exist
    // afterwards.
    ASSERT_TRUE(PrepareDataFolder({root, false}, host));
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0],
              "Kicksight: データフォルダ「" + root.string() +
                  "」を作成しました。\nデモデータベース（サンプルのクラブと試合）を入れますか？");
    EXPECT_TRUE(fs::is_directory(root / "Data/Data_Team"));
    EXPECT_TRUE(fs::is_regular_file(root / "Setting/Setting2.dat"));
    EXPECT_TRUE(host.errors.empty());

    // Started again: the data is there, nothing is asked.
    ASSERT_TRUE(PrepareDataFolder({root, false}, host));
    // The count stays at one: the second start finds the data and asks nothing more.
    EXPECT_EQ(host.questions.size(), 1u);
}

TEST(FirstStart, NoLeavesTheFolderEmptyAndAnEmptyFolderIsAskedAboutAgain) {
    TempDir t;
    RecordingHost host;
    const fs::path root = t.Path() / "kicksight";
    // One No for each of the two starts below; the first still creates root but leaves it empty.
    host.answers = {false, false};
    ASSERT_TRUE(PrepareDataFolder({root, false}, host));
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(fs::is_empty(root));
    // Started again on the empty folder (or one whose Data was moved away).
    ASSERT_TRUE(PrepareDataFolder({root, false}, host));
    ASSERT_EQ(host.questions.size(), 2u);
    // The second start asks with different wording from the first, saying the existing folder
    // holds no data yet.
    EXPECT_NE(host.questions[1].find("」にはまだデータがありません。"), std::string::npos)
        << host.questions[1];
    EXPECT_TRUE(host.errors.empty());
}

TEST(FirstStart, APortableCopyIsLeftAsItIs) {
    TempDir t;
    RecordingHost host;
    // A portable location is not prepared at all: root is not even created, and nothing is asked.
    ASSERT_TRUE(PrepareDataFolder({t.Path() / "bare", true}, host));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_FALSE(fs::exists(t.Path() / "bare"));
}

TEST(FirstStart, NowhereToSaveStopsTheProgram) {
    TempDir t;
    test::WriteBytes(t.Path() / "file", "x");
    struct Case {
        fs::path root;
        const char* error;
    };
    // The cases are a folder below a regular file, the regular file itself, a name with a
    // character CP932 lacks (shown with '?'), and an empty path.
    const Case cases[] = {
        {t.Path() / "file/kicksight", "」を作成できません。"},
        {t.Path() / "file", "」を作成できません。"},
        // A name CP932 cannot spell is still shown.
        {t.Path() / "file/café", "/file/caf?」を作成できません。"},
        {fs::path(), "データを保存するフォルダが決められません。"},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        // Each failure returns false, reports exactly one error holding the expected text, and
        // asks nothing.
        EXPECT_FALSE(PrepareDataFolder({c.root, false}, host)) << c.root;
        ASSERT_EQ(host.errors.size(), 1u) << c.root;
        EXPECT_NE(host.errors[0].find(c.error), std::string::npos) << host.errors[0];
        EXPECT_TRUE(host.questions.empty()) << c.root;
    }
}

}  // namespace
}  // namespace ks
