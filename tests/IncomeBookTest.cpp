// The income book: an entry added below the title line of its year's
// book, the year list, the book on the sheet with its totals, and the
// book sorted and saved back from the data-edit screen. Each runs the
// window by control name on a small tree that holds only income books.
#include <functional>
#include <map>
#include <sstream>

#include "DriverSession.h"
#include "core/Convert.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::WriteBytes;

const char* const kEntryTitle =
    "回,toto購入金額,toto当選金額,miniA購入金額,miniA当選金額,miniB購入金額,miniB当選金額,"
    "GOAL3購入金額,GOAL3当選金額,収支,";
const char* const kEditTitle =
    "回,toto購入金額,toto当選金額,miniA購入金額,miniA当選金額,miniB購入金額,miniB当選金額,"
    "goal購入金額,goal当選金額,収支,";

// CP932 lines, each followed by CR LF.
std::string Lines(std::initializer_list<const char*> utf8) {
    std::string s;
    for (const char* l : utf8) s += Sj(l) + "\r\n";
    return s;
}

// A window on a tree that holds only what `lay` puts there, with the
// book's own look-ups.
struct Session : test::Session {
    explicit Session(const std::function<void(const fs::path&)>& lay = {})
        : test::Session(lay, {2010, 4, 17}, false) {}
    fs::path Book(const std::string& year) const {
        return dir.Path() / "Data/Data_Toto/Income" / (year + "年度収支.txt");
    }
    std::vector<std::string> Items(const std::string& name) {
        std::vector<std::string> items;
        for (const std::string& i : window.controls.FindAs<ui::ItemList>(name)->Items())
            items.push_back(ToUtf8(i));
        return items;
    }
    // Every file below the root with its bytes.
    std::map<fs::path, std::string> Files() const {
        std::map<fs::path, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir.Path()))
            if (e.is_regular_file()) files[e.path()] = ReadBytes(e.path());
        return files;
    }
};

bool Has(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

void LayBook(const fs::path& root, const std::string& year, const std::string& bytes) {
    WriteBytes(root / "Data/Data_Toto/Income" / (year + "年度収支.txt"), bytes);
}

// Round 5: toto stake 500, nothing else.
const char* const kRound5 = "text edt_IC_year 2010\ntext edt_IC_cnt 5\ntext edt_IC_toto1 500\n";

TEST(IncomeEntry, GoesDirectlyBelowTheTitleLine) {
    const std::string older =
        Lines({"第4回,300,0,0,0,0,0,0,0,-300,", "第3回,300,0,0,0,0,0,0,0,-300,"});
    const std::string title = Sj("回,自分で書いた題,") + "\r\n";
    Session s([&](const fs::path& root) { LayBook(root, "2010", title + older); });
    std::string out = s.Run(std::string(kRound5) + "click btn_DataSave3\n");
    EXPECT_TRUE(Has(
        out, "question: 警告: 2010年度収支.txtファイルが存在します。上書き保存しますか？ -> yes"))
        << out;
    // The book keeps its own title line; the other lines follow in order.
    EXPECT_EQ(ReadBytes(s.Book("2010")), title + Lines({"第5回,500,0,0,0,0,0,0,0,-500,"}) + older);

    // Every pool counts; the amounts are written as typed.
    s.Run(
        "text edt_IC_cnt 6\ntext edt_IC_toto1 1000\ntext edt_IC_toto2 +200\n"
        "text edt_IC_miniA1 300\ntext edt_IC_miniA2 0\n"
        "text edt_IC_miniB1 100\ntext edt_IC_miniB2 4000\n"
        "text edt_IC_goal1 200\ntext edt_IC_goal2 50\nclick btn_DataSave3\n");
    const std::string entries =
        Lines({"第6回,1000,+200,300,0,100,4000,200,50,2650,", "第5回,500,0,0,0,0,0,0,0,-500,"});
    EXPECT_EQ(ReadBytes(s.Book("2010")), title + entries + older);
}

TEST(IncomeEntry, ANewYearIsCreatedOnlyAfterYes) {
    // No income folder yet.
    Session s;
    const fs::path book = s.Book("2011");
    const std::string entry = std::string(kRound5) + "text edt_IC_year 2011\n";
    std::string out = s.Run(entry + "answer no\nclick btn_DataSave3\n");
    EXPECT_TRUE(
        Has(out, "question: 警告: 2011年度収支.txtファイルがありません。作成しますか？ -> no"))
        << out;
    EXPECT_TRUE(Has(out, "message: ファイルの作成および書込みを中断します。")) << out;
    EXPECT_FALSE(fs::exists(book.parent_path()));

    out = s.Run("answer yes\nclick btn_DataSave3\n");
    EXPECT_EQ(out, "question: 警告: 2011年度収支.txtファイルがありません。作成しますか？ -> yes\n");
    const std::string created = ReadBytes(book);
    EXPECT_EQ(created, Lines({kEntryTitle, "第5回,500,0,0,0,0,0,0,0,-500,"}));

    out = s.Run("answer no\nclick btn_DataSave3\n");
    EXPECT_TRUE(Has(out, "-> no\nmessage: ファイルの書込みを中断します。")) << out;
    EXPECT_EQ(ReadBytes(book), created);

    // An empty book has no title line to keep: it gets the entry's.
    WriteBytes(book, "");
    s.Run("click btn_DataSave3\n");
    EXPECT_EQ(ReadBytes(book), created);
}

TEST(IncomeEntry, WhatCannotBeWrittenIsRefusedBeforeTheQuestion) {
    struct Case {
        const char* name;
        const char* script;
        const char* shown;
    } cases[] = {
        {"amount not a number", "text edt_IC_miniB2 5x\n",
         "error: '5x' is not a valid integer value."},
        {"empty amount", "text edt_IC_goal1\n", "error: '' is not a valid integer value."},
        {"comma in the round", "text edt_IC_cnt 5,6\n",
         "message: 「5,6」にはカンマ（,）や改行を使えません。収支データを書き込みませんでした。"},
        {"year leading out of the folder", "text edt_IC_year ../x\n",
         "message: 「../x」はファイル名に使えない名前です。"},
        {"year with a slash", "text edt_IC_year 2010/..\n",
         "message: 「2010/..」はファイル名に使えない名前です。"},
        {"book with a NUL byte", "text edt_IC_year 2009\n", "message: 「2009年度収支.txt」は"},
    };
    for (const Case& c : cases) {
        Session s([](const fs::path& root) {
            LayBook(root, "2010", Lines({kEntryTitle}));
            LayBook(
                root, "2009",
                Lines({kEntryTitle}) + std::string("\0", 1) + Lines({"第1回,1,0,0,0,0,0,0,0,-1,"}));
        });
        const auto before = s.Files();
        const std::string out = s.Run(std::string(kRound5) + c.script + "click btn_DataSave3\n");
        EXPECT_TRUE(Has(out, c.shown)) << c.name << "\n" << out;
        EXPECT_FALSE(Has(out, "question:")) << c.name << "\n" << out;
        EXPECT_EQ(s.Files(), before) << c.name;
    }

    // A line break typed into the round would split the record.
    Session s([](const fs::path& root) { LayBook(root, "2010", Lines({kEntryTitle})); });
    const auto before = s.Files();
    s.Run(kRound5);
    s.window.controls.FindAs<ui::EditBox>("edt_IC_cnt")->SetText("5\r\n6");
    const std::string out = s.Run("click btn_DataSave3\n");
    EXPECT_TRUE(Has(out, "message: 「5  6」にはカンマ（,）や改行を使えません。")) << out;
    EXPECT_EQ(s.Files(), before);
}

TEST(IncomeYearList, NewestFirstFrom3000DownTo2000) {
    Session s([](const fs::path& root) {
        for (const char* y : {"1999", "2000", "2010", "2011", "3000", "3001"})
            LayBook(root, y, Lines({kEntryTitle}));
        fs::create_directories(root / "Data/Data_Toto/Income/2012年度収支.txt");  // no file
    });
    const std::vector<std::string> want{"収支データ", "3000年度収支", "2011年度収支",
                                        "2010年度収支", "2000年度収支"};
    EXPECT_EQ(s.Items("cb_Info_04"), want);

    // A book written later shows after "更新".
    s.Run("text edt_IC_year 2005\ntext edt_IC_cnt 1\nclick btn_DataSave3\n");
    EXPECT_EQ(s.Items("cb_Info_04"), want);
    s.Run("click btn_DataRead2\n");
    EXPECT_EQ(s.Items("cb_Info_04")[4], "2005年度収支");
    EXPECT_EQ(s.window.controls.FindAs<ui::ItemList>("cb_Info_04")->Index(), 0);

    Session none;
    EXPECT_EQ(none.Items("cb_Info_04"), (std::vector<std::string>{"収支データ", "データなし"}));
}

// A book of three rounds: toto won once ("200"), mini toto A never ("0").
const char* const kThreeRounds[] = {
    "第3回,300,0,100,0,0,0,0,0,-400,",
    "第10回,1000,200,100,0,0,0,0,0,-900,",
    "第7回,500,0,100,0,0,0,200,3000,2200,",
};

std::string ThreeRoundBook(const char* title) {
    return Lines({title, kThreeRounds[0], kThreeRounds[1], kThreeRounds[2]});
}

TEST(IncomeBookView, ShowsTheBookWithItsTotals) {
    Session s([](const fs::path& root) { LayBook(root, "2010", ThreeRoundBook(kEntryTitle)); });
    std::string out = s.Run(
        "index rg_SheetType 1\nselect cb_Info_04 2010年度収支\ndump sheet\ndump sg2\ndump cell 0\n"
        "dump cell 9\n");
    EXPECT_EQ(out,
              "row 0: 回|toto購入金額|toto当選金額|miniA購入金額|miniA当選金額|miniB購入金額|"
              "miniB当選金額|GOAL3購入金額|GOAL3当選金額|収支\n"
              "row 1: 第3回|300|0|100|0|0|0|0|0|-400\n"
              "row 2: 第10回|1000|200|100|0|0|0|0|0|-900\n"
              "row 3: 第7回|500|0|100|0|0|0|200|3000|2200\n"
              "sg2 0: |当選回|購入金|当選金|収支|\n"
              "sg2 1: toto|1|1800|200|-1600|\n"
              "sg2 2: miniA|0|300|0|-300|\n"
              "sg2 3: miniB|0|0|0|0|\n"
              "sg2 4: GOAL3|1|200|3000|2800|\n"
              "sg2 6: Total|2|2300|3200|900|\n"
              "cell 0: 回 | bg #FFEE00 | fg #000000 | bold 1 | readonly 1\n"
              "cell 9: 収支 | bg #FFEE00 | fg #000000 | bold 1 | readonly 1\n");
    // The default columns, the status box emptied, the save armed for the book.
    EXPECT_EQ(s.window.controls.FindAs<ui::ItemList>("rg_SheetType")->Index(), 0);
    EXPECT_EQ(s.window.sheet.At(1, 1).width, 63);
    EXPECT_EQ(s.Text("edt_Info03"), "");
    EXPECT_EQ(s.Text("edt_FilePath"), "Data\\Data_Toto\\Income\\");
    EXPECT_EQ(s.Text("edt_FileName"), "2010年度収支.txt");
    EXPECT_EQ(s.window.controls.FindAs<ui::ItemList>("rg_FileType")->Index(), 2);
    EXPECT_TRUE(s.C("btn_DataWrite").Enabled());

    // The list's title item shows nothing.
    out = s.Run("index cb_Info_04 0\ndump sheet\n");
    EXPECT_TRUE(Has(out, "row 3: 第7回")) << out;
}

TEST(IncomeBookView, WithoutABookOnlyTheTitlesAreShown) {
    Session s;
    std::string out = s.Run("select cb_Info_04 データなし\ndump sheet\ndump sg2\ndump cell 5\n");
    EXPECT_EQ(out,
              "row 0: 回|toto購入金額|toto当選金額|miniA購入金額|miniA当選金額|miniB購入金額|"
              "miniB当選金額|GOAL3購入金額|GOAL3当選金額|収支\n"
              "sg2 0: |当選回|購入金|当選金|収支|\n"
              "sg2 1: toto|0|0|0|0|\n"
              "sg2 2: miniA|0|0|0|0|\n"
              "sg2 3: miniB|0|0|0|0|\n"
              "sg2 4: GOAL3|0|0|0|0|\n"
              "sg2 6: Total|0|0|0|0|\n"
              "cell 5: miniB購入金額 | bg #FFEE00 | fg #000000 | bold 1 | readonly 1\n");
    EXPECT_FALSE(s.C("btn_DataWrite").Enabled());
}

TEST(IncomeBookView, ABadAmountStopsTheTotalsButTheBookStays) {
    Session s([](const fs::path& root) {
        LayBook(
            root, "2010",
            Lines({kEntryTitle, "第2回,300,0,0,0,0,0,0,0,-300,", "第1回,300,,0,0,0,0,0,0,-300,"}));
    });
    std::string out = s.Run("select cb_Info_04 2010年度収支\ndump sheet\ndump sg2\n");
    EXPECT_TRUE(Has(out, "error: '' is not a valid integer value.\n")) << out;
    EXPECT_TRUE(Has(out, "row 2: 第1回|300||0|0|0|0|0|0|-300\n")) << out;
    EXPECT_FALSE(Has(out, "sg2")) << out;
    EXPECT_EQ(s.Text("edt_Info03"), "");
    // The cell can be put right and the book saved.
    EXPECT_TRUE(s.C("btn_DataWrite").Enabled());
}

TEST(IncomeSheet, SortsNewestRoundFirst) {
    Session s([](const fs::path& root) { LayBook(root, "2010", ThreeRoundBook(kEditTitle)); });
    std::string out =
        s.Run("select cb_Info_04 2010年度収支\nkey ESC\nclick btn_Sort\ndump sheet\n");
    EXPECT_TRUE(Has(out,
                    "row 1: 第10回|1000|200|100|0|0|0|0|0|-900\n"
                    "row 2: 第7回|500|0|100|0|0|0|200|3000|2200\n"
                    "row 3: 第3回|300|0|100|0|0|0|0|0|-400\n"))
        << out;

    // A row far from its place gets there; a row without a round keeps its
    // place and sorts the rows on either side on their own.
    std::string script = "command 1 0\n";
    const int rounds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                          29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    int row = 1;
    for (int r : rounds) script += "cell " + IntToStr(row++ * 10) + " 第" + IntToStr(r) + "回\n";
    // Row 41 stays empty.
    script += "cell 420 第1回\ncell 430 第2回\n";
    s.Run(script + "command 19 0\n");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 0).text), "第40回");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(40, 0).text), "第1回");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(42, 0).text), "第2回");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(43, 0).text), "第1回");

    // A round without a number stops the sort before anything moves.
    out = s.Run(
        "command 1 0\ncell 10 第3回\ncell 20 第10回\ncell 30 第回\ncommand 19 0\ndump sheet\n");
    EXPECT_EQ(out,
              "error: '第回' is not a valid integer value.\n"
              "row 1: 第3回|||||||||\nrow 2: 第10回|||||||||\nrow 3: 第回|||||||||\n");
}

TEST(IncomeSheet, SavesTheBookBack) {
    // A long book: the sheet holds the title and 101 rounds, the rest is
    // appended unchanged.
    std::string longBook = Lines({kEditTitle});
    for (int r = 110; r >= 1; --r)
        longBook += Sj("第") + IntToStr(r) + Sj("回,100,0,0,0,0,0,0,0,-100,\r\n");
    struct Case {
        const char* name;
        std::string book;
        const char* saved;
    } cases[] = {
        {"short book", ThreeRoundBook(kEditTitle), nullptr},
        {"long book", longBook, "message: 編集内容をファイルに保存しました。\n"},
    };
    for (const Case& c : cases) {
        Session s([&](const fs::path& root) { LayBook(root, "2010", c.book); });
        const std::string out =
            s.Run("select cb_Info_04 2010年度収支\nkey ESC\nclick btn_DataWrite\n");
        std::string want =
            "save-dialog: Data/Data_Toto/Income | 2010年度収支.txt -> "
            "Data/Data_Toto/Income/2010年度収支.txt\n"
            "question: 警告: 同じ名前のファイルが存在します。上書き保存しますか？ -> yes\n";
        if (c.saved) want += c.saved;
        EXPECT_EQ(out, want) << c.name;
        EXPECT_EQ(ReadBytes(s.Book("2010")), c.book) << c.name;
    }

    // The entry's title line becomes the data-edit form; a row emptied
    // whole is left out and the rows after it kept.
    Session s([](const fs::path& root) { LayBook(root, "2010", ThreeRoundBook(kEntryTitle)); });
    std::string emptyRow2;
    for (int c = 0; c < 10; ++c) emptyRow2 += "cell " + IntToStr(20 + c) + "\n";
    s.Run("select cb_Info_04 2010年度収支\nkey ESC\n" + emptyRow2 + "click btn_DataWrite\n");
    EXPECT_EQ(ReadBytes(s.Book("2010")), Lines({kEditTitle, kThreeRounds[0], kThreeRounds[2]}));
    // The save followed the file: saving again needs no new view.
    std::string out = s.Run("cell 11 400\nclick btn_DataWrite\n");
    EXPECT_FALSE(Has(out, "message:")) << out;
    EXPECT_EQ(ReadBytes(s.Book("2010")),
              Lines({kEditTitle, "第3回,400,0,100,0,0,0,0,0,-400,", kThreeRounds[2]}));

    // A book changed since it was shown is not saved over.
    const std::string changed = ThreeRoundBook(kEntryTitle) + Lines({"第1回,1,0,0,0,0,0,0,0,-1,"});
    WriteBytes(s.Book("2010"), changed);
    out = s.Run("click btn_DataWrite\n");
    EXPECT_EQ(
        out,
        "message: 「2010年度収支.txt」は表示した後で変更されています。ファイルをもう一度表示して"
        "から編集してください。保存を中止しました。\n");
    EXPECT_EQ(ReadBytes(s.Book("2010")), changed);

    // Every round emptied: the first row still holding amounts is named;
    // a sheet emptied whole says so. Both before any dialog.
    out = s.Run(
        "select cb_Info_04 2010年度収支\nkey ESC\ncell 10\ncell 20\ncell 30\ncell 40\n"
        "click btn_DataWrite\n");
    EXPECT_TRUE(Has(out, "message: シートの1行目は「回」が空ですが")) << out;
    std::string emptyAll;
    for (int k = 10; k < 50; ++k) emptyAll += "cell " + IntToStr(k) + "\n";
    out = s.Run(emptyAll + "click btn_DataWrite\n");
    EXPECT_EQ(out, "message: 表示セルにデータが存在しません。\n");
    EXPECT_EQ(ReadBytes(s.Book("2010")), changed);
}

// A row whose round was emptied but whose amounts stay (here 200 yen won
// on toto) would vanish from the book: the save names it and writes
// nothing.
TEST(IncomeSheet, ARowThatLostItsRoundIsNotDroppedWithoutAWord) {
    Session s([](const fs::path& root) { LayBook(root, "2010", ThreeRoundBook(kEntryTitle)); });
    const std::string book = ReadBytes(s.Book("2010"));
    std::string out =
        s.Run("select cb_Info_04 2010年度収支\nkey ESC\ncell 20\nclick btn_DataWrite\n");
    EXPECT_EQ(out,
              "message: シートの2行目は「回」が空ですが、ほかのセルにデータがあります。この行を"
              "消すときは、行のすべてのセルを空にしてください。保存を中止しました。\n");
    EXPECT_EQ(ReadBytes(s.Book("2010")), book);
    // Given its round again, it is saved with the rest.
    out = s.Run("cell 20 第10回\nclick btn_DataWrite\n");
    EXPECT_FALSE(Has(out, "message:")) << out;
    EXPECT_EQ(ReadBytes(s.Book("2010")), ThreeRoundBook(kEditTitle));
}

// The save dialog of a book stays in the income folder: a name leading out
// of it ("../第39回", an absolute path) is refused before any question and
// the dialog opens again.
TEST(IncomeSheet, TheSaveStaysInTheIncomeFolder) {
    Session s([](const fs::path& root) {
        LayBook(root, "2010", ThreeRoundBook(kEditTitle));
        WriteBytes(root / "Data/Data_Toto/第39回.txt", Lines({"toto,第39回, , , , , , ,"}));
        WriteBytes(root / "Data/Data_Toto/Income/sub/2009年度収支.txt", Lines({kEditTitle}));
    });
    const auto before = s.Files();
    const std::string toto = (s.dir.Path() / "Data/Data_Toto/第39回.txt").string();
    for (const std::string& name :
         {std::string("../第39回"), toto, std::string("sub/2009年度収支")}) {
        const std::string out = s.Run("select cb_Info_04 2010年度収支\nkey ESC\nsave " + name +
                                      "\nsave cancel\nclick btn_DataWrite\n");
        EXPECT_TRUE(Has(out,
                        "message: 保存先は「Income」フォルダの中のファイルに限ります。\n"
                        "save-dialog: Data/Data_Toto/Income | 2010年度収支.txt -> cancel\n"))
            << name << "\n"
            << out;
        EXPECT_FALSE(Has(out, "question:")) << name << "\n" << out;
        EXPECT_EQ(s.Files(), before) << name;
    }
}

// The same round written again replaces its row, in its place, after a
// question that names it; No keeps the book as it was.
TEST(IncomeEntry, TheSameRoundAgainReplacesItsRow) {
    const std::string book =
        Lines({kEntryTitle, "第6回,100,0,0,0,0,0,0,0,-100,", "第5回,500,0,0,0,0,0,0,0,-500,",
               "第4回,300,0,0,0,0,0,0,0,-300,"});
    Session s([&](const fs::path& root) { LayBook(root, "2010", book); });
    const std::string entry = std::string(kRound5) + "text edt_IC_toto2 7200\n";
    const std::string asked =
        "question: 警告: 2010年度収支.txtには第5回の収支がすでにあります"
        "（第5回,500,0,0,0,0,0,0,0,-500,）。入力した内容に置き換えますか？";
    std::string out = s.Run(entry + "answer no\nclick btn_DataSave3\n");
    EXPECT_EQ(out, asked + " -> no\nmessage: ファイルの書込みを中断します。\n");
    EXPECT_EQ(ReadBytes(s.Book("2010")), book);

    // "005" is round 5 too.
    out = s.Run("text edt_IC_cnt 005\nclick btn_DataSave3\n");
    EXPECT_EQ(out, asked + " -> yes\n");
    const std::string replaced =
        Lines({kEntryTitle, "第6回,100,0,0,0,0,0,0,0,-100,", "第005回,500,7200,0,0,0,0,0,0,6700,",
               "第4回,300,0,0,0,0,0,0,0,-300,"});
    EXPECT_EQ(ReadBytes(s.Book("2010")), replaced);
    // The book counts the round once.
    out = s.Run("click btn_DataRead2\nselect cb_Info_04 2010年度収支\ndump sg2\n");
    EXPECT_TRUE(Has(out, "sg2 1: toto|1|900|7200|6300|\n")) << out;
}

// The whole round of the book: entries written, the book shown, edited and
// saved from the data-edit screen, a round entered again, and everything
// read back from the file and the totals.
TEST(IncomeSequence, EntriesEditsAndAReplacedRoundReadBack) {
    Session s;
    std::string out = s.Run(
        "text edt_IC_year 2010\ntext edt_IC_cnt 5\ntext edt_IC_toto1 500\nclick btn_DataSave3\n"
        "text edt_IC_cnt 6\ntext edt_IC_toto1 300\ntext edt_IC_toto2 1000\nclick btn_DataSave3\n");
    EXPECT_FALSE(Has(out, "message:")) << out;
    out = s.Run(
        "click btn_DataRead2\nselect cb_Info_04 2010年度収支\nkey ESC\nclick m4_8\n"
        "cell 12 2000\ncell 19 1700\nclick btn_DataWrite\ndump p_Status\n");
    EXPECT_TRUE(Has(out, "p_Status: caption=保存しました（2010年度収支.txt）")) << out;
    // A round emptied by mistake is caught; put back, the book saves.
    out = s.Run("cell 20\nclick btn_DataWrite\n");
    EXPECT_TRUE(Has(out, "2行目は「回」が空です")) << out;
    s.Run("cell 20 第5回\n");
    EXPECT_TRUE(Has(s.Run("click btn_DataWrite\n"), "save-dialog:"));
    // Round 5 again: its row is replaced, the edit of round 6 stays.
    out = s.Run(
        "text edt_IC_cnt 5\ntext edt_IC_toto1 500\ntext edt_IC_toto2 7200\n"
        "click btn_DataSave3\n");
    EXPECT_TRUE(Has(out, "第5回の収支がすでにあります")) << out;
    EXPECT_EQ(ReadBytes(s.Book("2010")), Lines({kEditTitle, "第6回,300,2000,0,0,0,0,0,0,1700,",
                                                "第5回,500,7200,0,0,0,0,0,0,6700,"}));
    out = s.Run("click btn_DataRead2\nselect cb_Info_04 2010年度収支\ndump sg2\n");
    EXPECT_TRUE(Has(out, "sg2 1: toto|2|800|9200|8400|\n")) << out;
}

}  // namespace
}  // namespace ks
