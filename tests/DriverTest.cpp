// The driver: its verbs, its output lines and its exit status.
#include <cstdio>
#include <sstream>

#include "DriverSession.h"
#include "TestSupport.h"
#include "demo/DemoData.h"
#include "driver/ScriptDriver.h"

namespace ks {
namespace {

using test::TempDir;

// A root holding the demo database, so start-up has nothing to report.
struct DemoRoot : TempDir {
    // Lays the demo database, dated 2010-04-17, into the temporary root before any run, so the
    // tests built on it expect no start-up message in their output.
    DemoRoot() { demo::MakeDemoTree(Path(), {2010, 4, 17}, nullptr); }
};

using test::Outcome;
using test::RunLines;

TEST(Driver, StartsOnAnEmptyRootAndDumpsTheCaptionAndAClearedSheet) {
    TempDir t;
    Outcome r =
        RunLines(t.Path(), "dump caption\ndump sheet\ndump sg2\ndump cell 12\ndump p_Mode1\n");
    EXPECT_EQ(r.status, 0);
    // With every row empty, dump sheet and dump sg2 print nothing. The output therefore holds only
    // the start-up message about the missing stadium folder, the caption, cell 12 and the panel.
    // The message does not stop the run, which is why the status is 0.
    EXPECT_EQ(r.out,
              "message: Data_Studium ディレクトリが存在しません。\n"
              "caption: Kicksight Jリーグ版  Ｊリーグモード\n"
              "cell 12:  | bg #F0F0F0 | fg #000000 | bold 0 | readonly 1\n"
              "p_Mode1: caption=参考データ color=#203060 font=#FFFFFF rect=4,330,640,24 visible=1 "
              "enabled=1\n");
}

TEST(Driver, DumpsControlsOfEveryKind) {
    DemoRoot t;
    // Today is set to 2012-04-17, and the month is set to 2 before cb_DataDay is dumped. 2012 is
    // divisible by 4 and not by 100, so February lists 29 days.
    Outcome r = RunLines(t.Path(),
                         "# comments and blank lines are skipped\n\n"
                         "select cb_DataMon 2\n"
                         "dump cb_DataDay\n"
                         "text edt_DataTemp 1a8\n"
                         "dump edt_DataTemp\n"
                         "text edt_Temp1 －２５ｘ\n"
                         "dump edt_Temp1\n"
                         "index rg_SheetType 1\n"
                         "dump rg_SheetType\n"
                         "dump Timer1\n",
                         {2012, 4, 17});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find(
            "cb_DataDay: [1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|"
            "28|29] index=0 text=1 rect=222,22,52,24 visible=1 enabled=1\n"),
        std::string::npos)
        << r.out;
    // The letter typed into the digits-only box is dropped: 1a8 reads back as 18.
    EXPECT_NE(r.out.find("edt_DataTemp: text=18 "), std::string::npos);
    // Full-width digits typed into a digits-only box are 0-9.
    EXPECT_NE(r.out.find("edt_Temp1: text=25 "), std::string::npos) << r.out;
    // Index 1 is the second of the six items, since indexes count from 0, so its text is 試合結果.
    EXPECT_NE(
        r.out.find("rg_SheetType: "
                   "[デフォルト|試合結果|スタジアム設定|大会名称|代表試合結果|インポート用設定] "
                   "index=1 text=試合結果 caption=セルスタイル"),
        std::string::npos);
    // A timer dumps only its visible and enabled flags. After start-up it reads as disabled.
    EXPECT_NE(r.out.find("Timer1: visible=1 enabled=0\n"), std::string::npos);
}

TEST(Driver, TypesIntoEditableCellsOnly) {
    DemoRoot t;
    // The first cell line comes before command 10 and leaves no trace in the dump. café holds a
    // character that Shift-JIS cannot encode, so that entry is cancelled with the message, and
    // only ソニー仙台 remains in row 1.
    Outcome r = RunLines(t.Path(),
                         "cell 11 読めない\n"
                         "command 10 0\n"
                         "cell 11 ソニー仙台\n"
                         "cell 12 café\n"
                         "dump sheet\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "message: Shift-JIS で表せない文字が含まれています。入力を取り消しました。\n"
              "row 1: |ソニー仙台||||||||\n");
}

// "command N ARG" takes the program's numbers: a number that names no
// command (a gap in the table, or outside it) does nothing, and the script
// goes on.
TEST(Driver, CommandRunsTheCommandOfItsNumber) {
    DemoRoot t;
    // None of 52, 59, 66, 256 or -1 changes the sheet, so the first dump shows the typed row.
    // Command 1 then clears the sheet, so the second dump prints nothing.
    Outcome r = RunLines(t.Path(),
                         "command 10 0\n"
                         "cell 11 ソニー仙台\n"
                         "command 52 0\ncommand 59 0\ncommand 66 0\ncommand 256 0\ncommand -1 0\n"
                         "dump sheet\n"
                         "command 1 0\n"
                         "dump sheet\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "row 1: |ソニー仙台||||||||\n");
}

TEST(Driver, ConversionErrorsAreShownAndTheScriptGoesOn) {
    DemoRoot t;
    // The bad year prints an error line, but the later select and dump still run, and the status
    // stays 0.
    Outcome r = RunLines(t.Path(), "text edt_DataYear 20x0\nselect cb_DataMon 2\ndump caption\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "error: '20x0' is not a valid integer value.\ncaption: Kicksight Jリーグ版  "
              "Ｊリーグモード\n");
}

TEST(Driver, LinesItCannotUnderstandStopWithStatus2) {
    DemoRoot t;
    // Each case runs on its own, and the reason goes to err with the number of the failing line.
    // Lines before it still run, as dump caption does in the first case. Months run 1 to 12, so
    // select 13 fails, and their indexes run 0 to 11, so index 12 fails.
    struct Case {
        const char* script;
        const char* reason;
    } cases[] = {
        {"dump caption\nfrobnicate x\n", "line 2: unknown verb: frobnicate\n"},
        {"click btn_Nothing\n", "line 1: unknown control: btn_Nothing\n"},
        {"select cb_DataMon 13\n", "line 1: item not found in cb_DataMon: 13\n"},
        {"index cb_DataMon 12\n", "line 1: item not found in cb_DataMon: 12\n"},
        {"key F9\n", "line 1: unknown key: F9\n"},
        {"text cb_DataMon 1\n", "line 1: cb_DataMon is not an edit box\n"},
        {"answer maybe\n", "line 1: answer takes yes, no or cancel\n"},
    };
    for (const Case& c : cases) {
        Outcome r = RunLines(t.Path(), c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.reason);
    }
}

TEST(Driver, EndingTheProgramEndsTheScript) {
    DemoRoot t;
    // Clicking N2 ends the program, so the dump after it never runs. The output is empty and the
    // status is still 0.
    Outcome r = RunLines(t.Path(), "click N2\ndump caption\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(Driver, TogglesFromTheMenu) {
    DemoRoot t;
    // The menu item and the button share one toggle: after the menu click the button's caption has
    // changed, and after the button click the menu item's caption follows.
    Outcome r =
        RunLines(t.Path(), "click m3_2\ndump btn_DataSheet\nclick btn_TotoSheet\ndump m3_1\n");
    EXPECT_NE(r.out.find("btn_DataSheet: caption=全表示解除"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("m3_1: caption=全表示解除"), std::string::npos) << r.out;
}

TEST(Driver, ListsTheFilesBelowTheRoot) {
    TempDir t;
    test::WriteLines(t.Path() / "Data/Data_Category/J1.txt", {"鹿島", "ソニー仙台"});
    test::WriteBytes(t.Path() / "kicksight-driver", "not data");
    // The number after the path is the size in bytes. Here it is 18, which matches the two names
    // in Shift-JIS (4 and 10 bytes), each followed by CR LF.
    Outcome r = RunLines(t.Path(), "dump files\n");
    // Only the data below the root is listed, not the program beside it.
    EXPECT_NE(r.out.find("\nfile: Data/Data_Category/J1.txt 18\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("kicksight-driver"), std::string::npos);
}

TEST(Driver, TheExampleEntryGoesIntoBothClubFiles) {
    DemoRoot t;
    // The first save writes both club files without a word. The second save finds the same date in
    // each file and prints one message per club.
    const std::string script =
        "key F2\n"
        "text edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 17\n"
        "select cb_DataHome G大阪\nselect cb_DataAway 鹿島\n"
        "select cb_DataScore1 2\nselect cb_DataScore2 1\nselect cb_DataGameCate J1\n"
        "select cb_DataStudiam 選択\ntext edt_DataStudiam 万博\ntext edt_DataTemp 18\n"
        "click btn_DataSave\n"
        "click btn_DataSave\n";
    Outcome r = RunLines(t.Path(), script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "message: ホームチームのファイルに同じ日付のデータが在します。\n"
              "message: アウェイチームのファイルに同じ日付のデータが在します。\n");
    // Skips the first line, the file's header, and returns the second line, where the new match
    // sits, converted to UTF-8. Each club's file shows the match from its own side: 2-1 ○ for G大阪
    // and 1-2 × for 鹿島.
    auto second = [](const std::filesystem::path& f) {
        std::string b = test::ReadBytes(f);
        size_t s = b.find("\r\n") + 2;
        return ToUtf8(b.substr(s, b.find("\r\n", s) - s));
    };
    EXPECT_EQ(second(t.Path() / "Data/Data_Team/Games/G大阪.txt"),
              "2010,04,17,鹿島,2,1,○,J1,万博,18,");
    EXPECT_EQ(second(t.Path() / "Data/Data_Team/Games/鹿島.txt"),
              "2010,04,17,G大阪,1,2,×,J1,万博,18,");
}

// The built program, as a user runs it: options, a script on standard
// input, the output lines.
TEST(DriverProgram, RunsAScriptFromStandardInput) {
    TempDir t;
    // The command passes "-" to read the script from standard input, fed by a here-document.
    // --today 2012-02-29 makes the day box open on day 29, which sits at index 28.
    std::string cmd = std::string(KICKSIGHT_DRIVER_PATH) + " --root " + t.Path().string() +
                      " --today 2012-02-29 --screen 1920x1200 - <<'EOF'\n"
                      "dump cb_DataDay\ndump caption\nbogus\nEOF\n";
    // popen runs /bin/sh, so the script text is handed to bash -c through an outer here-document.
    // LANG is set to C.UTF-8 and standard error is folded into the read output, so the reason for
    // the bogus line can be found there.
    FILE* p = ::popen(
        ("LANG=C.UTF-8 bash -c \"$(cat <<'OUTER'\n" + cmd + "OUTER\n)\" 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = ::pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(out.find("index=28 text=29"), std::string::npos) << out;
    EXPECT_NE(out.find("caption: Kicksight"), std::string::npos);
    EXPECT_NE(out.find("line 3: unknown verb: bogus"), std::string::npos);
}

TEST(DriverProgram, RefusesABadCommandLine) {
    // The four command lines are: no arguments at all, a date that does not exist, a screen size
    // that is not a width and a height, and two stray words. Each one must exit with 2.
    for (const char* args : {"", "--today 2012-02-30 -", "--screen big -", "a b"}) {
        std::string cmd =
            std::string(KICKSIGHT_DRIVER_PATH) + " " + args + " </dev/null >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}

}  // namespace
}  // namespace ks
