// The data-edit screen: a club file shown on the sheet is saved back (whole
// or with the part that did not fit), standings are saved, the sheet is
// sorted newest first, and the save dialog's ".txt" rule.
#include <cstdio>

#include "TestSupport.h"
#include "core/Convert.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"

namespace ks {
namespace {

using namespace test;

const char* const kSaved = "編集内容をファイルに保存しました。";

// A club file of `n` matches, newest first, one a day back from 2010/12/31.
std::string ClubFile(int n) {
    std::string bytes = MatchFileHeader() + "\r\n";
    int month = 12, day = 31, year = 2010;
    for (int i = 0; i < n; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%d,%02d,%02d,", year, month, day);
        bytes += line + Sj("鹿島,") + IntToStr(i % 4) + ",1," + ResultMark(i % 4, 1) +
                 Sj(",J1,万博,") + IntToStr(i) + ",\r\n";
        if (--day == 0) {
            if (--month == 0) {
                month = 12;
                --year;
            }
            day = 28;
        }
    }
    return bytes;
}

struct Editing {
    Editing() : window(host, dir.Path()), file(dir.Path() / "Data/Data_Team/Games/G大阪.txt") {
        window.Construct(1366, 768);
        window.Timer1Timer();
        // What start-up reports about the bare tree is not these tests' subject.
        host.messages.clear();
    }
    // A view's work: the file on the sheet, the data-edit boxes naming it.
    void Show(const std::string& bytes) {
        WriteBytes(file, bytes);
        window.state.FileBuffer = bytes;
        window.SheetCommand(Cmd::ClearSheet, 0);
        s().FillSheetFromFileBuffer();
        e().ArmSave(ui::DataEditScreen::kMatchFile, Sj("Data\\Data_Team\\Games\\"), Sj("G大阪.txt"),
                    s().edt_FileCnt.Text(), file, bytes);
        e().Enter();
    }
    void Click(ui::Control& c) {
        if (c.Enabled()) window.Invoke(c.OnClick);
    }
    Cell& At(int row, int col) { return window.sheet.At(row, col); }
    ui::DataSheetPanel& s() { return *window.dataSheetPanel; }
    ui::DataEditScreen& e() { return *window.dataEdit; }

    TempDir dir;
    RecordingHost host;
    ui::WindowModel window;
    fs::path file;
};

TEST(DataEditScreen, EnterShowsThePanelAndMakesTheSheetEditable) {
    Editing t;
    EXPECT_FALSE(t.e().pnl_DataWriteMode.Visible());
    EXPECT_FALSE(t.e().btn_DataWrite.Enabled());
    EXPECT_EQ(t.e().btn_Sort.FontColor(), colors::kGray);
    t.e().Enter();
    EXPECT_TRUE(t.e().pnl_DataWriteMode.Visible());
    EXPECT_FALSE(t.window.sheet[1019].readOnly);
    EXPECT_EQ(ToUtf8(t.e().rg_FileType.Text()), "試合データ");
    t.e().EnableEditButtons(true);
    EXPECT_TRUE(t.e().btn_Sort.Enabled());
    EXPECT_EQ(t.e().btn_DataWrite.FontColor(), colors::kBlack);
}

TEST(SaveMatchSheet, AFileOf30MatchesSavesBackByteIdenticalWithoutAMessage) {
    Editing t;
    const std::string bytes = ClubFile(30);
    t.Show(bytes);
    t.Click(t.e().btn_DataWrite);
    EXPECT_EQ(ReadBytes(t.file), bytes);
    EXPECT_TRUE(t.host.messages.empty());
    // The dialog opened on the shown file and the overwrite was asked.
    ASSERT_EQ(t.host.saveDialogs.size(), 1u);
    EXPECT_EQ(t.host.saveDialogs[0], (t.dir.Path() / "Data/Data_Team/Games/G大阪.txt").string());
    EXPECT_EQ(t.host.questions, std::vector<std::string>{
                                    "警告: 同じ名前のファイルが存在します。上書き保存しますか？"});
}

TEST(SaveMatchSheet, AFullSheetAppendsTheLinesThatDidNotFit) {
    Editing t;
    const std::string bytes = ClubFile(130);
    t.Show(bytes);
    EXPECT_EQ(t.At(101, 0).text, "2010");
    t.At(1, 9).text = "99";  // an edit on the sheet
    t.Click(t.e().btn_DataWrite);
    std::string expected = bytes;
    expected.replace(expected.find(",0,\r\n"), 5, ",99,\r\n");
    EXPECT_EQ(ReadBytes(t.file), expected);
    EXPECT_EQ(t.host.messages, std::vector<std::string>{kSaved});

    // Saved under a new name, the copy still holds every match.
    t.host.messages.clear();
    t.host.saveAnswers.push_back(t.file.parent_path() / "copy.txt");
    t.Click(t.e().btn_DataWrite);
    EXPECT_EQ(ReadBytes(t.file.parent_path() / "copy.txt"), expected);
}

TEST(SaveMatchSheet, ARowWithoutAYearIsLeftOutAndTheRowsAfterItAreKept) {
    Editing t;
    t.Show(ClubFile(3));
    t.At(2, 0).text.clear();  // month, day and the rest stay
    t.Click(t.e().btn_DataWrite);
    std::string saved = ReadBytes(t.file);
    EXPECT_EQ(saved.find("2010,12,30,"), std::string::npos);
    EXPECT_EQ(SplitLines(saved).size(), 3u);

    // The newest match's date emptied: the older ones are still saved.
    for (int c = 0; c < 3; ++c) t.At(1, c).text.clear();
    t.Click(t.e().btn_DataWrite);
    saved = ReadBytes(t.file);
    ASSERT_EQ(SplitLines(saved).size(), 2u);
    EXPECT_EQ(SplitLines(saved)[1].substr(0, 11), "2010,12,29,");

    // No row with a year: nothing to save.
    t.At(3, 0).text.clear();
    t.host.messages.clear();
    t.Click(t.e().btn_DataWrite);
    EXPECT_EQ(t.host.messages, std::vector<std::string>{"表示セルにデータが存在しません。"});
    EXPECT_EQ(ReadBytes(t.file), saved);
}

TEST(SaveMatchSheet, AnEmptiedDateOnAFullSheetKeepsEveryOtherMatchAndTheUnseenRest) {
    Editing t;
    const std::string bytes = ClubFile(150);
    t.Show(bytes);
    t.At(50, 0).text.clear();
    t.Click(t.e().btn_DataWrite);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    std::vector<std::string_view> expected = lines;
    expected.erase(expected.begin() + 50);
    const std::string saved = ReadBytes(t.file);
    EXPECT_EQ(SplitLines(saved), expected);
    EXPECT_EQ(t.host.messages, std::vector<std::string>{kSaved});
}

TEST(SaveMatchSheet, ACommaTypedIntoACellIsRefused) {
    Editing t;
    const std::string bytes = ClubFile(3);
    t.Show(bytes);
    t.At(2, 8).text = Sj("万博,記念");
    t.Click(t.e().btn_DataWrite);
    EXPECT_EQ(ReadBytes(t.file), bytes);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_NE(t.host.messages[0].find("2行目"), std::string::npos);
}

TEST(SaveMatchSheet, SilentSaveReplacesTheShownFileWithoutAsking) {
    Editing t;
    t.Show(ClubFile(5));
    t.At(1, 9).text = "3";
    t.window.state.SilentSave = true;
    t.Click(t.e().btn_DataWrite);
    EXPECT_TRUE(t.host.saveDialogs.empty());
    EXPECT_TRUE(t.host.questions.empty());
    EXPECT_EQ(ParseMatchLine(SplitLines(ReadBytes(t.file))[1]).data, "3");
}

TEST(SaveDialog, TxtIsAddedUnlessThePathEndsWithTxtAndNoAsksAgain) {
    struct Case {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"results", "results.txt"},
        {"results.txt", "results.txt"},
        {"results.TXT", "results.TXT.txt"},
        {"resultstxt", "resultstxt"},
    };
    for (const Case& c : cases) {
        Editing t;
        t.Show(ClubFile(2));
        const fs::path folder = t.file.parent_path();
        t.host.saveAnswers.push_back(folder / c.chosen);
        t.Click(t.e().btn_DataWrite);
        EXPECT_TRUE(fs::exists(folder / c.written)) << c.chosen;
        EXPECT_TRUE(t.host.questions.empty()) << c.chosen;
    }

    // An existing file: No returns to the dialog, a cancel there writes
    // nothing and says nothing.
    Editing t;
    const std::string bytes = ClubFile(2);
    t.Show(bytes);
    t.At(1, 9).text = "7";
    t.host.answers = {false};
    t.host.saveAnswers = {t.file, std::nullopt};
    t.Click(t.e().btn_DataWrite);
    EXPECT_EQ(t.host.saveDialogs.size(), 2u);
    EXPECT_EQ(t.host.questions.size(), 1u);
    EXPECT_EQ(ReadBytes(t.file), bytes);
    EXPECT_TRUE(t.host.messages.empty());
}

TEST(SaveStandingsSheet, WritesTheHeaderRowAndTheRowsAboveTheFirstEmptyOne) {
    Editing t;
    t.Show(ClubFile(0));
    t.window.SheetCommand(Cmd::ClearSheet, 0);
    const char* rows[][3] = {{"順位", "チーム", "勝点"}, {"1", "鹿島", "60"}, {"2", "G大阪", "58"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t.At(r, c).text = Sj(rows[r][c]);
    t.At(3, 5).text = "x";  // the first three cells are empty: the table ends above
    t.At(4, 0).text = "3";
    t.s().edt_FilePath.SetText(Sj("Data\\Data_Result\\J1\\"));
    t.s().edt_FileName.SetText("2010.txt");
    fs::create_directories(t.dir.Path() / "Data/Data_Result/J1");
    // A computed table mirrors no file: the standings computation saves it.
    EXPECT_FALSE(t.e().btn_DataWrite.Enabled());
    t.window.Invoke([&] { t.window.SheetCommand(Cmd::SaveStandings, 0); });
    EXPECT_EQ(ReadBytes(t.dir.Path() / "Data/Data_Result/J1/2010.txt"),
              Sj("順位,チーム,勝点,,,,,,,,\r\n1,鹿島,60,,,,,,,,\r\n2,G大阪,58,,,,,,,,\r\n"));
    EXPECT_EQ(t.host.messages, std::vector<std::string>{kSaved});
}

// The dates of body rows 1..n as "YYYY/MM/DD" (an empty year as "-").
std::vector<std::string> Dates(Editing& t, int n) {
    std::vector<std::string> d;
    for (int r = 1; r <= n; ++r)
        d.push_back(t.At(r, 0).text.empty()
                        ? "-"
                        : t.At(r, 0).text + "/" + t.At(r, 1).text + "/" + t.At(r, 2).text);
    return d;
}

void TypeRow(Editing& t, int row, const std::string& y, const std::string& m, const std::string& d,
             const std::string& opponent = "x") {
    t.At(row, 0).text = y;
    t.At(row, 1).text = m;
    t.At(row, 2).text = d;
    t.At(row, 3).text = Sj(opponent);
}

TEST(SortMatchSheet, NewestFirstAndRowsWithoutAYearStayPut) {
    Editing t;
    t.Show(ClubFile(0));
    TypeRow(t, 1, "2010", "04", "01");
    TypeRow(t, 2, "2010", "04", "17");
    t.Click(t.e().btn_Sort);
    EXPECT_EQ(Dates(t, 2), (std::vector<std::string>{"2010/04/17", "2010/04/01"}));

    // A row without a year splits the sheet; each part is sorted by itself.
    TypeRow(t, 1, "2010", "04", "01");
    TypeRow(t, 2, "2010", "4", "17");  // compared as integers
    TypeRow(t, 3, "", "05", "01");
    TypeRow(t, 4, "2009", "03", "01");
    TypeRow(t, 5, "2011", "01", "01");
    TypeRow(t, 6, "2009", "03", "01", "same date, kept below");
    t.Click(t.e().btn_Sort);
    EXPECT_EQ(Dates(t, 6), (std::vector<std::string>{"2010/4/17", "2010/04/01", "-", "2011/01/01",
                                                     "2009/03/01", "2009/03/01"}));
    EXPECT_EQ(t.At(3, 1).text, "05");
    EXPECT_EQ(t.At(6, 3).text, Sj("same date, kept below"));
}

TEST(SortMatchSheet, ASortedSheetWithOneNewRowAnywhereEndsNewestFirst) {
    for (int newRow : {1, 50, 101}) {
        Editing t;
        t.Show(ClubFile(101));
        const std::vector<std::string> sorted = Dates(t, 101);
        t.Click(t.e().btn_Sort);
        EXPECT_EQ(Dates(t, 101), sorted) << "already sorted";
        // Row `newRow` now holds a match that belongs somewhere else.
        TypeRow(t, newRow, "2010", "09", "15", "new");
        t.Click(t.e().btn_Sort);
        for (int r = 1; r < 101; ++r) {
            const Cell *a = &t.At(r, 0), *b = &t.At(r + 1, 0);
            Date da{StrToInt(a[0].text), StrToInt(a[1].text), StrToInt(a[2].text)};
            Date db{StrToInt(b[0].text), StrToInt(b[1].text), StrToInt(b[2].text)};
            EXPECT_GE(CompareDate(da, db), 0) << "new row " << newRow << " at row " << r;
        }
    }
}

TEST(SortMatchSheet, PaintsOpponentsAndStopsOnANonIntegerDate) {
    Editing t;
    t.window.state.ClubColors[0] = {Sj("鹿島"), {200, 0, 0}, {255, 255, 255}};
    t.Show(ClubFile(0));
    TypeRow(t, 1, "2010", "04", "01", "鹿島");
    TypeRow(t, 2, "2010", "04", "17", "ＦＣ東京");
    t.Click(t.e().btn_Sort);
    EXPECT_EQ(ToUtf8(t.At(2, 3).text), "鹿島");
    EXPECT_EQ(t.At(2, 3).background, (Rgb{200, 0, 0}));
    EXPECT_TRUE(t.At(2, 3).bold);
    // An unknown name moves with its own look.
    EXPECT_EQ(t.At(1, 3).background, colors::kEmptyCell);

    TypeRow(t, 3, "2010", "O5", "01");
    t.Click(t.e().btn_Sort);
    EXPECT_EQ(t.host.errors, std::vector<std::string>{"'O5' is not a valid integer value."});
    EXPECT_EQ(Dates(t, 3), (std::vector<std::string>{"2010/04/17", "2010/04/01", "2010/O5/01"}));
}

}  // namespace
}  // namespace ks
