// Everyday sequences that must never lose or corrupt a file: what the
// data-edit save may write, a file changed or cut by a NUL since it was
// shown, a bad file at start-up, a cancelled dialog, the year as typed.
// Each runs the window as a person would, by control name, on a copy of
// the demo database.
#include <functional>
#include <sstream>

#include "DriverSession.h"
#include "core/Convert.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/frame/DataSheetPanel.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using test::Session;

bool Has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

// A club file line of the demo's form.
std::string Line(const char* utf8) { return Sj(utf8) + "\r\n"; }

// 鹿島's file with `extra` older matches appended, so that the sheet cannot
// show it whole.
void LongKashima(const fs::path& root, int extra) {
    const fs::path file = root / "Data/Data_Team/Games/鹿島.txt";
    std::string bytes = ReadBytes(file);
    for (int i = 0; i < extra; ++i)
        bytes += Sj("2001,05,") + Pad2(i % 28 + 1) + Sj(",浦和,1,0,○,J1,埼玉,無,\r\n");
    WriteBytes(file, bytes);
}

const char* const kSaveAfter = "key ESC\nclick m4_8\nclick btn_DataWrite\n";

TEST(DataEditSave, IsArmedOnlyWhileTheSheetShowsOneWholeFile) {
    // Each sequence starts from 鹿島's season on the sheet, then shows
    // something else; the save that follows must not touch 鹿島's file.
    struct Case {
        const char* name;
        const char* between;
    } cases[] = {
        {"club names", "click N8\n"},
        {"club lists", "click m6_2\n"},
        {"club colours", "click m6_4\n"},
        {"stadiums", "click m6_3\n"},
        {"tournaments", "click m6_5\n"},
        {"cleared sheet", "command 1 0\n"},
        {"latest ten of a row",
         "index cb_TotoHome1 1\nindex cb_TotoAway1 2\nclick btn_TotoData1\n"},
        {"head-to-head of a row",
         "index cb_TotoHome1 1\nindex cb_TotoAway1 2\nclick btn_TotoData1_2\n"},
        {"head-to-head", "select cb_TeamJ1_2 浦和\n"},
        {"hometown page", "click m4_1\nindex cb_Info_01 2\n"},
    };
    for (const Case& c : cases) {
        Session s;
        const std::string before = ReadBytes(s.Games("鹿島"));
        s.Run(std::string("select cb_TeamJ1 鹿島\n") + c.between);
        EXPECT_EQ(s.Text("edt_FileName"), "") << c.name;
        const std::string out = s.Run(kSaveAfter);
        EXPECT_FALSE(s.C("btn_DataWrite").Enabled()) << c.name;
        EXPECT_FALSE(s.C("btn_Sort").Enabled()) << c.name;
        EXPECT_FALSE(Has(out, "save-dialog")) << c.name << "\n" << out;
        EXPECT_EQ(ReadBytes(s.Games("鹿島")), before) << c.name;
    }
    {
        // The computed standings name the file their own save proposes, but
        // mirror no file.
        Session s;
        s.Run("select cb_TeamJ1 鹿島\nclick m4_2\nclick btn_ResultMake\n");
        EXPECT_EQ(s.Text("edt_FileName"), "2010.txt");
        EXPECT_FALSE(s.C("btn_DataWrite").Enabled());
    }

    // The one-file views arm it, each for its own file and kind.
    Session s;
    const std::string before = ReadBytes(s.Games("鹿島"));
    s.Run("select cb_TeamJ1 鹿島\n");
    EXPECT_EQ(s.Text("edt_FileName"), "鹿島.txt");
    std::string out = s.Run(kSaveAfter);
    EXPECT_TRUE(
        Has(out, "save-dialog: Data/Data_Team/Games | 鹿島.txt -> Data/Data_Team/Games/鹿島.txt"))
        << out;
    EXPECT_EQ(ReadBytes(s.Games("鹿島")), before);

    // A standings file is not saved as match data.
    const fs::path standings = s.dir.Path() / "Data/Data_Result/J1/2009.txt";
    const std::string table = ReadBytes(standings);
    s.Run("select cb_ResultJ1 2009\n");
    EXPECT_TRUE(s.C("btn_DataWrite").Enabled());
    out = s.Run("click m4_8\nindex rg_FileType 0\nclick btn_DataWrite\nclick btn_Sort\n");
    EXPECT_EQ(
        out,
        "message: "
        "表示中のファイルは「順位表」です。ファイルの種類を合わせてからやり直してください。\n"
        "message: "
        "表示中のファイルは「順位表」です。ファイルの種類を合わせてからやり直してください。\n");
    EXPECT_EQ(ReadBytes(standings), table);
}

TEST(DataEditSave, RowButtonsRunTheirViewsWithTheirOwnLayout) {
    Session s;
    // After the tournament screen's narrow columns, with a club's season
    // history in the summary grid.
    s.Run("select cb_TeamJ1 鹿島\nclick m6_5\nkey ESC\n");
    s.window.dataSheetPanel->SG_2.SetCell(0, 1, "x");
    std::string out = s.Run("click btn_TotoData1\nindex cb_TotoHome1 1\nclick btn_TotoData1_2\n");
    EXPECT_EQ(
        out,
        "message: ホームチームを選択してください。\nmessage: アウェイチームを選択してください。\n");

    for (const char* button : {"btn_TotoData1", "btn_TotoData1_2"}) {
        s.Run("index cb_TotoHome1 1\nindex cb_TotoAway1 2\nclick " + std::string(button) + "\n");
        // The grid was cleared (the head-to-head fills it with its own totals).
        EXPECT_NE(s.window.dataSheetPanel->SG_2.CellText(0, 1), "x") << button;
        EXPECT_TRUE(Has(ToUtf8(s.C("p_Mode1").Caption()), " と ")) << button;
        EXPECT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 0) << button;
        // The default columns: 63 pixels each, column 1 at 62.
        EXPECT_EQ(s.window.sheet.At(5, 1).left, 62) << button;
        EXPECT_EQ(s.window.sheet.At(60, 4).width, 63) << button;
        s.window.dataSheetPanel->SG_2.SetCell(0, 1, "x");
    }
}

TEST(DataEditSave, AFileChangedSinceItWasShownIsNotSavedOver) {
    // Long (the rest past the sheet is appended) and short (the sheet is
    // the whole file): a match entered meanwhile must survive either way.
    for (int extra : {120, 0}) {
        Session s([&](const fs::path& root) { LongKashima(root, extra); });
        s.Run("select cb_TeamJ1 鹿島\n");
        const std::string out = s.Run(
            "click m4_2\ntext edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 30\n"
            "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nclick btn_DataSave\n");
        EXPECT_EQ(out, "") << extra;
        const std::string entered = ReadBytes(s.Games("鹿島"));
        ASSERT_EQ(SplitLines(entered)[1], Sj("2010,04,30,浦和,0,0,△,J1,カシマ,無,")) << extra;
        EXPECT_EQ(
            s.Run(kSaveAfter),
            "message: 「鹿島.txt」は表示した後で変更されています。ファイルをもう一度表示してから"
            "編集してください。保存を中止しました。\n")
            << extra;
        EXPECT_EQ(ReadBytes(s.Games("鹿島")), entered) << extra;

        // Shown again, it saves back whole, twice in a row.
        s.Run("select cb_TeamJ1 選択\nselect cb_TeamJ1 鹿島\n");
        s.Run(kSaveAfter);
        s.Run("click btn_DataWrite\n");
        EXPECT_EQ(ReadBytes(s.Games("鹿島")), entered) << extra;
    }
}

TEST(DataEditSave, AFileReadOnlyUpToANulIsNeverWrittenBack) {
    std::string withNul;
    Session s([&](const fs::path& root) {
        const fs::path file = root / "Data/Data_Team/Games/鹿島.txt";
        withNul = ReadBytes(file);
        size_t line4 = 0;
        for (int i = 0; i < 3; ++i) line4 = withNul.find("\r\n", line4) + 2;
        withNul[line4 + 6] = '\0';
        WriteBytes(file, withNul);
    });
    std::string out = s.Run(
        "click m4_2\ntext edt_DataYear 2010\nselect cb_DataMon 4\nselect cb_DataDay 30\n"
        "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nclick btn_DataSave\n");
    EXPECT_EQ(
        out,
        "message: "
        "「鹿島.txt」は途中に読み込めない文字（NUL）があるため、ファイル全体を書き戻せません。"
        "書き込みを中止しました。\n");
    EXPECT_TRUE(s.window.state.EntryFailed);
    EXPECT_EQ(ReadBytes(s.Games("鹿島")), withNul);
    EXPECT_EQ(SplitLines(ReadBytes(s.Games("浦和")))[1], Sj("2010,04,30,鹿島,0,0,△,J1,カシマ,無,"));

    out = s.Run("key ESC\nselect cb_TeamJ1 鹿島\n" + std::string(kSaveAfter));
    EXPECT_TRUE(Has(out, "「鹿島.txt」は途中に読み込めない文字（NUL）があるため")) << out;
    EXPECT_FALSE(Has(out, "save-dialog")) << out;
    EXPECT_EQ(ReadBytes(s.Games("鹿島")), withNul);
}

TEST(DataEditSave, ACommaIsFoundBeforeAnythingIsAsked) {
    Session s;
    const std::string before = ReadBytes(s.Games("鹿島"));
    const std::string out =
        s.Run("select cb_TeamJ1 鹿島\nclick m4_8\ncell 38 万博,記念\nclick btn_DataWrite\n");
    EXPECT_EQ(
        out, "message: カンマ（,）または改行を含むセルがあります（3行目）。保存を中止しました。\n");
    EXPECT_EQ(ReadBytes(s.Games("鹿島")), before);
}

TEST(StandingsSave, ACancelledDialogKeepsTheClubOrder) {
    Session s;
    const fs::path j1 = s.dir.Path() / "Data/Data_Category/J1.txt";
    const std::string order = ReadBytes(j1);
    std::string out =
        s.Run("click m4_2\nclick btn_ResultMake\nsave cancel\nclick btn_ResultSave\n");
    EXPECT_TRUE(Has(out, "-> cancel")) << out;
    EXPECT_EQ(ReadBytes(j1), order);
    // Saved, the list follows the table.
    s.Run("click btn_ResultSave\n");
    EXPECT_NE(ReadBytes(j1), order);
}

TEST(MatchEntry, TheYearIsStoredAsItsNumber) {
    for (const char* typed : {" 2010", "+2010", "02010"}) {
        Session s;
        std::string out =
            s.Run(std::string("click m4_2\ntext edt_DataYear ") + typed +
                  "\nselect cb_DataMon 4\nselect cb_DataDay 30\n"
                  "select cb_DataHome 鹿島\nselect cb_DataAway 浦和\nclick btn_DataSave\n");
        EXPECT_EQ(out, "") << typed;
        EXPECT_EQ(SplitLines(ReadBytes(s.Games("鹿島")))[1],
                  Sj("2010,04,30,浦和,0,0,△,J1,カシマ,無,"))
            << typed;
        out = s.Run("click btn_DataSave\n");
        EXPECT_EQ(out,
                  "message: ホームチームのファイルに同じ日付のデータが在します。\n"
                  "message: アウェイチームのファイルに同じ日付のデータが在します。\n")
            << typed;
    }
}

TEST(StartUp, OneBadFileIsReportedOnceAndEveryStepStillRuns) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lay;
        const char* error;
    } cases[] = {
        {"colour row",
         [](const fs::path& root) {
             WriteBytes(root / "Data/Data_Team/Color/Color.txt",
                        Line("鹿島,34,17,204,0,0,0,") + Line("浦和,X,0,0,0,0,0,"));
         },
         "error: 'X' is not a valid integer value.\n"},
        {"goals",
         [](const fs::path& root) {
             const fs::path file = root / "Data/Data_Team/Games/浦和.txt";
             std::string bytes = ReadBytes(file);
             const size_t line1 = bytes.find("\r\n") + 2;
             bytes.insert(line1, Sj("2010,04,16,鹿島,2x,0,○,J1,埼玉,無,\r\n"));
             WriteBytes(file, bytes);
         },
         "error: '2x' is not a valid integer value.\n"},
    };
    for (const Case& c : cases) {
        Session s(c.lay);
        EXPECT_EQ(s.startup, c.error) << c.name;
        EXPECT_FALSE(s.C("p_Save").Visible()) << c.name;
        // The later steps ran: standings years, the club table, the
        // status of the sound clubs, the seasonal condition table.
        EXPECT_GT(s.window.controls.FindAs<ui::ComboBox>("cb_ResultJ1")->Count(), 1) << c.name;
        EXPECT_EQ(ToUtf8(s.window.state.ClubStatus[0].name), "鹿島") << c.name;
        EXPECT_NE(s.window.state.ClubStatus[0].values, (std::array<int, 6>{})) << c.name;
        EXPECT_FALSE(s.window.classicRun->Seasonal()[0].name.empty()) << c.name;
    }

    // データ更新 does the same, and leaves no club view with old figures.
    Session s;
    s.Run("select cb_TeamJ1 鹿島\n");
    EXPECT_EQ(s.window.dataSheetPanel->statusBars[4][0]->Color(), (Rgb{0x44, 0x99, 0xCC}));
    cases[1].lay(s.dir.Path());
    const std::string out = s.Run("click m4_2\nclick btn_DataRead\n");
    EXPECT_EQ(out, "error: '2x' is not a valid integer value.\n");
    EXPECT_FALSE(s.C("p_Save").Visible());
    EXPECT_EQ(s.window.controls.FindAs<ui::ComboBox>("cb_TeamJ1")->Index(), 0);
    EXPECT_FALSE(s.C("cb_TeamJ1R").Enabled());
    EXPECT_EQ(s.window.dataSheetPanel->statusBars[4][0]->Color(), colors::kBarOff);
}

TEST(ClubViews, TheSeasonGridHoldsSevenSeasons) {
    Session s({}, {2026, 12, 13});
    const std::string out = s.Run("select cb_TeamJ1 鹿島\ndump sg2\n");
    EXPECT_TRUE(Has(out, "sg2 7: 2020|J1|")) << out;
}

TEST(StandingsScreen, TheRankWriterLeavesTheLastClubsSeasonAsItsViewShowsIt) {
    Session s;
    s.Run("click m6_6\nindex rg_DataMode 1\nclick btn_Close2\n");
    s.Run("click m4_2\nclick btn_ResultMake2\n");
    // The last club of J1 with a file: its season, titled and armed.
    EXPECT_EQ(ToUtf8(s.window.sheet.At(0, 1).text), "日付");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(0, 9).text), "順位");
    EXPECT_TRUE(s.window.sheet.At(0, 0).bold);
    EXPECT_EQ(s.Text("edt_FileName"), "広島.txt");
    EXPECT_TRUE(s.C("btn_DataWrite").Enabled());
}

}  // namespace
}  // namespace ks
