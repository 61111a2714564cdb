// The import name tables on the data sheet: J_League.txt (the site
// spellings of the clubs) and J_Studium.txt (of the stadiums), shown from
// the settings menu, edited on the sheet and saved back.
#include <functional>
#include <map>

#include "DriverSession.h"
#include "import/NameTables.h"
#include "import/OpenDataImport.h"
#include "store/TextFile.h"
#include "ui/edit/ImportNamesScreen.h"
#include "ui/frame/DataSheetPanel.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::Session;
using test::WriteBytes;

const char* const kTeams = "Data/Data_Search/J_League.txt";
const char* const kStadiums = "Data/Data_Search/J_Studium.txt";

// CP932 lines, each ending in CR LF.
std::string Lines(std::initializer_list<const char*> utf8) {
    std::string out;
    for (const char* l : utf8) out += Sj(l) + "\r\n";
    return out;
}

// The demo database with two small tables of its own.
void LayTables(const fs::path& root) {
    WriteBytes(root / kTeams, Lines({"鹿島,鹿島アントラーズ,ｶｼﾏ", "浦和,浦和レッズ,,浦和Ｒ",
                                     "川崎F,川崎フロンターレ"}));
    WriteBytes(root / kStadiums, Lines({"カシマ,県立カシマサッカースタジアム,カシマスタジアム",
                                        "埼玉,埼玉スタジアム2002"}));
}

std::string CellText(Session& s, int row, int col) {
    return ToUtf8(s.window.sheet.At(row, col).text);
}

// Every file below Data_Search with its bytes.
std::map<std::string, std::string> SearchFiles(Session& s) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(s.dir.Path() / "Data/Data_Search", ec))
        files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
}

const std::string kSaved = "message: 保存しました。\n";

TEST(ImportNames, TheMenuShowsEitherTableReadyToEdit) {
    Session s(LayTables);
    EXPECT_FALSE(s.C("pnl_ImportSet").Visible());
    EXPECT_FALSE(s.C("btn_Save5").Enabled());
    // The copy panel shares the place beside the sheet.
    s.Run("click btn_CopyMode\n");
    ASSERT_TRUE(s.C("pnl_CopyMode").Visible());

    EXPECT_EQ(s.Run("click N4\n"), "");
    EXPECT_TRUE(s.C("pnl_ImportSet").Visible());
    EXPECT_FALSE(s.C("pnl_CopyMode").Visible());
    EXPECT_EQ(ToUtf8(s.C("btn_CopyMode").Caption()), "取込");
    EXPECT_TRUE(s.C("btn_Save5").Enabled());
    EXPECT_EQ(s.window.importNames->rg_ImportSet.Index(), 0);
    EXPECT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 5);
    // Layout 51: six name columns of 84 pixels.
    EXPECT_EQ(s.window.sheet.At(40, 1).left, 83);
    EXPECT_EQ(s.window.sheet.At(40, 5).width, 84);
    const char* const header[] = {"名称1", "名称2", "名称3", "名称4", "名称5",
                                  "名称6", "",      "",      "",      "行番"};
    for (int col = 0; col < 10; ++col) EXPECT_EQ(CellText(s, 0, col), header[col]) << col;
    EXPECT_EQ(CellText(s, 1, 2), "ｶｼﾏ");
    // An empty name keeps its place.
    EXPECT_EQ(CellText(s, 2, 2), "");
    EXPECT_EQ(CellText(s, 2, 3), "浦和Ｒ");
    EXPECT_EQ(CellText(s, 4, 0), "");
    EXPECT_EQ(CellText(s, 80, 9), "80");
    EXPECT_EQ(CellText(s, 81, 9), "");
    EXPECT_FALSE(s.window.sheet.At(50, 4).readOnly);

    // The stadium table: four named columns, a hundred rows; the same
    // columns, so no layout is applied again.
    EXPECT_EQ(s.Run("click N6\n"), "");
    EXPECT_EQ(s.window.importNames->rg_ImportSet.Index(), 1);
    EXPECT_EQ(CellText(s, 0, 3), "名称4");
    EXPECT_EQ(CellText(s, 0, 4), "");
    EXPECT_EQ(CellText(s, 0, 5), "");
    EXPECT_EQ(CellText(s, 2, 1), "埼玉スタジアム2002");
    EXPECT_EQ(CellText(s, 3, 0), "");
    EXPECT_EQ(CellText(s, 100, 9), "100");
    EXPECT_EQ(s.window.sheet.At(40, 1).left, 83);

    // Another settings screen closes the panel.
    s.Run("click m6_2\n");
    EXPECT_FALSE(s.C("pnl_ImportSet").Visible());
    EXPECT_FALSE(s.C("btn_Save5").Enabled());
}

TEST(ImportNames, TheStyleChosenByHandDoesNotStandForTheColumns) {
    // Choosing "インポート用設定" applies no layout; the screen still lays
    // out its columns.
    Session s(LayTables);
    s.Run("index rg_SheetType 5\nclick N4\n");
    EXPECT_EQ(s.window.sheet.At(40, 1).left, 83);
    // And the views that need the default columns get them back.
    s.Run("select cb_TeamJ1 鹿島\n");
    EXPECT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 1);
    EXPECT_NE(s.window.sheet.At(40, 1).left, 83);
}

// A missing table (or its folder) is told, then shown empty, ready to be
// filled: its save creates it.
TEST(ImportNames, AMissingTableIsCreatedByItsSave) {
    struct Case {
        const char* name;
        const char* remove;
        const char* menu;
        const char* messages;
        const char* file;
        const char* saved;
    } cases[] = {
        {"no folder", "Data/Data_Search", "N4",
         "message: ディレクトリが存在しません。\nmessage: J_League.txt ファイルがありません。\n",
         kTeams, "鹿島,鹿島アントラーズ"},
        {"no team table", kTeams, "N4",
         "message: ファイルが存在しません。\nmessage: J_League.txt ファイルがありません。\n",
         kTeams, "鹿島,鹿島アントラーズ"},
        {"no stadium table", kStadiums, "N6",
         "message: ファイルが存在しません。\nmessage: J_Studium.txt ファイルがありません。\n",
         kStadiums, "鹿島,鹿島アントラーズ"},
    };
    for (const Case& c : cases) {
        Session s([&](const fs::path& root) {
            LayTables(root);
            fs::remove_all(root / c.remove);
        });
        s.Run("select cb_TeamJ1 鹿島\n");
        EXPECT_EQ(s.Run(std::string("click ") + c.menu + "\n"), c.messages) << c.name;
        // The empty table: its header and row numbers, nothing of the view
        // before.
        EXPECT_EQ(CellText(s, 1, 0), "") << c.name;
        EXPECT_EQ(CellText(s, 0, 0), "名称1") << c.name;
        EXPECT_EQ(CellText(s, 1, 9), "1") << c.name;
        EXPECT_TRUE(s.C("pnl_ImportSet").Visible()) << c.name;
        EXPECT_TRUE(s.C("btn_Save5").Enabled()) << c.name;
        EXPECT_EQ(s.Run("cell 10 鹿島\ncell 11 鹿島アントラーズ\nclick btn_Save5\n"), kSaved)
            << c.name;
        EXPECT_EQ(ReadBytes(s.dir.Path() / c.file), Lines({c.saved})) << c.name;
    }

    // A table that appeared after the empty one was shown is not saved over.
    Session s([](const fs::path& root) {
        LayTables(root);
        fs::remove(root / kTeams);
    });
    s.Run("click N4\n");
    WriteBytes(s.dir.Path() / kTeams, Lines({"浦和"}));
    EXPECT_EQ(s.Run("cell 10 鹿島\nclick btn_Save5\n"),
              "message: 「J_League.txt」は表示した後で変更されています。ファイルをもう一度表示"
              "してから編集してください。保存を中止しました。\n");
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), Lines({"浦和"}));
}

TEST(ImportNames, SavesTheRowsByTheWritingRule) {
    Session s(LayTables);
    s.Run("click N4\n");
    // Row 1: names in columns 0, 1 and 3 only; row 2: all six; row 3 loses
    // its first name, so it and the row typed below it are deleted.
    const std::string out = s.Run(
        "cell 12\ncell 13 鹿島Ａ\n"
        "cell 22 Ｒ\ncell 24 レッズ\ncell 25 REDS\n"
        "cell 30\ncell 40 G大阪\ncell 41 ガンバ大阪\n"
        "click btn_Save5\n");
    EXPECT_EQ(out, kSaved);
    const std::string saved =
        Lines({"鹿島,鹿島アントラーズ", "浦和,浦和レッズ,Ｒ,浦和Ｒ,レッズ,REDS"});
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), saved);
    // The save is now what the sheet shows: saving again needs no new view.
    EXPECT_EQ(s.Run("click btn_Save5\n"), kSaved);
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), saved);

    // The stadium table keeps four names of a row.
    s.Run("click N6\ncell 14 カシマ4\ncell 15 カシマ5\ncell 13 県立カシマ\n");
    EXPECT_EQ(s.Run("click btn_Save5\n"), kSaved);
    EXPECT_EQ(ReadBytes(s.dir.Path() / kStadiums),
              Lines({"カシマ,県立カシマサッカースタジアム,カシマスタジアム,県立カシマ",
                     "埼玉,埼玉スタジアム2002"}));
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), saved);

    // Every row deleted: the table is emptied.
    s.Run("click N4\ncell 10\n");
    EXPECT_EQ(s.Run("click btn_Save5\n"), kSaved);
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), "");
}

TEST(ImportNames, LinesPastTheRowLimitStayAfterTheSavedRows) {
    struct Case {
        const char* file;
        const char* menu;
        int rows;
    } cases[] = {{kTeams, "N4", 80}, {kStadiums, "N6", 100}};
    for (const Case& c : cases) {
        std::string bytes;
        for (int i = 1; i <= c.rows + 3; ++i)
            bytes += "c" + std::to_string(i) + ",n" + std::to_string(i) + "\r\n";
        Session s([&](const fs::path& root) { WriteBytes(root / c.file, bytes); });
        s.Run(std::string("click ") + c.menu + "\n");
        EXPECT_EQ(CellText(s, c.rows, 0), "c" + std::to_string(c.rows)) << c.file;
        EXPECT_EQ(CellText(s, c.rows + 1, 0), "") << c.file;

        EXPECT_EQ(s.Run("cell 11 N1\nclick btn_Save5\n"), kSaved) << c.file;
        std::string expected = bytes;
        expected.replace(expected.find("n1\r\n"), 2, "N1");
        EXPECT_EQ(ReadBytes(s.dir.Path() / c.file), expected) << c.file;
    }
}

TEST(ImportNames, RefusesASaveThatWouldWriteAnythingButTheTableShown) {
    const std::string kNothingShown =
        "message: データシートにはインポート用の表が表示されていません。保存を中止しました。\n";
    struct Case {
        const char* name;
        std::function<void(Session&)> lay;  // after the team table is shown
        const char* save;
        std::string messages;
    } cases[] = {
        {"the stadium file chosen", nullptr, "index rg_ImportSet 1\nclick btn_Save5\n",
         "message: シートに表示しているのはチーム名の表です。保存するファイルの種類（チーム名／"
         "スタジアム名）を合わせてください。保存を中止しました。\n"},
        {"the team file chosen", [](Session& s) { s.Run("click N6\n"); },
         "index rg_ImportSet 0\nclick btn_Save5\n",
         "message: シートに表示しているのはスタジアム名の表です。保存するファイルの種類（チーム名／"
         "スタジアム名）を合わせてください。保存を中止しました。\n"},
        {"a comma in a name", [](Session& s) { s.Run("cell 21 浦和,レッズ\n"); },
         "click btn_Save5\n",
         "message: カンマ（,）または改行を含むセルがあります（2行目）。保存を中止しました。\n"},
        {"a line break in a name",
         [](Session& s) {
             s.window.sheet.At(3, 1).text = Sj("川崎\r\nフロンターレ");
             s.window.sheet.Touch();
         },
         "click btn_Save5\n",
         "message: カンマ（,）または改行を含むセルがあります（3行目）。保存を中止しました。\n"},
        {"the file changed since it was shown",
         [](Session& s) {
             WriteBytes(s.dir.Path() / kTeams,
                        ReadBytes(s.dir.Path() / kTeams) + Lines({"広島,サンフレッチェ広島"}));
         },
         "click btn_Save5\n",
         "message: 「J_League.txt」は表示した後で変更されています。ファイルをもう一度表示してから"
         "編集してください。保存を中止しました。\n"},
        {"another view on the sheet", [](Session& s) { s.Run("select cb_TeamJ1 鹿島\n"); },
         "click btn_Save5\ncommand 61 0\n", kNothingShown},
        {"the sheet cleared", [](Session& s) { s.Run("command 1 0\n"); }, "command 61 0\n",
         kNothingShown},
    };
    for (const Case& c : cases) {
        Session s(LayTables);
        s.Run("click N4\n");
        if (c.lay) c.lay(s);
        const auto before = SearchFiles(s);
        EXPECT_EQ(s.Run(c.save), c.messages) << c.name;
        EXPECT_EQ(SearchFiles(s), before) << c.name;
    }
}

TEST(ImportNames, AFileWithANulIsNeverWrittenBack) {
    Session s([](const fs::path& root) {
        WriteBytes(root / kTeams, Lines({"鹿島,鹿島アントラーズ"}) + std::string("\0", 1) +
                                      Lines({"浦和,浦和レッズ"}));
    });
    const std::string before = ReadBytes(s.dir.Path() / kTeams);
    s.Run("click N4\n");
    EXPECT_EQ(CellText(s, 1, 1), "鹿島アントラーズ");
    EXPECT_EQ(CellText(s, 2, 0), "");
    EXPECT_EQ(s.Run("click btn_Save5\n"),
              "message: " + ToUtf8(StopsEarlyMessage(Sj("J_League.txt"))) + "\n");
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams), before);
}

TEST(ImportNames, ATableRemovedSinceItWasShownIsWrittenAnew) {
    Session s(LayTables);
    s.Run("click N4\n");
    fs::remove(s.dir.Path() / kTeams);
    EXPECT_EQ(s.Run("click btn_Save5\n"), kSaved);
    EXPECT_EQ(ReadBytes(s.dir.Path() / kTeams),
              Lines({"鹿島,鹿島アントラーズ,ｶｼﾏ", "浦和,浦和レッズ", "川崎F,川崎フロンターレ"}));

    // Its folder removed too, both are made again.
    s.Run("click N6\n");
    fs::remove_all(s.dir.Path() / "Data/Data_Search");
    EXPECT_EQ(s.Run("click btn_Save5\n"), kSaved);
    EXPECT_EQ(
        ReadBytes(s.dir.Path() / kStadiums),
        Lines({"カシマ,県立カシマサッカースタジアム,カシマスタジアム", "埼玉,埼玉スタジアム2002"}));

    // A file where the folder belongs: the system's reason, and no word of
    // a save.
    s.Run("click N6\n");
    fs::remove_all(s.dir.Path() / "Data/Data_Search");
    WriteBytes(s.dir.Path() / "Data/Data_Search", "x");
    const std::string out = s.Run("click btn_Save5\n");
    EXPECT_EQ(out.rfind("message: ファイルを書き込めませんでした。\n", 0), 0u) << out;
    EXPECT_EQ(out.find("保存しました"), std::string::npos) << out;
    EXPECT_EQ(ReadBytes(s.dir.Path() / "Data/Data_Search"), "x");
}

TEST(ImportNames, TheDemoTablesNameRegisteredClubsAndStadiums) {
    Session s;
    auto lines = [&](const char* rel) {
        const std::string bytes = ReadBytes(s.dir.Path() / rel);
        std::vector<std::string> out;
        for (std::string_view l : SplitLines(bytes)) out.emplace_back(l);
        return out;
    };
    std::vector<std::string> clubs;
    for (const char* list : {"J1", "J2", "J3", "JFL"})
        for (const std::string& c :
             lines((std::string("Data/Data_Category/") + list + ".txt").c_str()))
            clubs.push_back(c);
    const std::vector<std::string> stadiums = lines("Data/Data_Studium/Studium.txt");
    struct Case {
        const char* file;
        import::NameTableShape shape;
        const std::vector<std::string>& registered;
    } cases[] = {{kTeams, import::kTeamTable, clubs}, {kStadiums, import::kStadiumTable, stadiums}};
    for (const Case& c : cases) {
        const import::NameTable table =
            import::ParseNameTable(ReadBytes(s.dir.Path() / c.file), c.shape);
        EXPECT_GE(table.rows.size(), 10u) << c.file;
        for (const import::NameRow& row : table.rows) {
            int found = 0;
            for (const std::string& name : c.registered) found += table.Find(name) == &row;
            EXPECT_EQ(found, 1) << c.file << ": " << ToUtf8(row[0]);
        }
    }
}

// The open-data name table: its built-in rows until it is first saved,
// then the file, which the import reads.
TEST(ImportNames, TheOpenDataTableStartsFromItsBuiltInRows) {
    Session s;
    const fs::path file = s.dir.Path() / "Data/Data_Search/J_OpenData.txt";
    ASSERT_FALSE(fs::exists(file));
    s.Run("click N9\n");
    EXPECT_EQ(CellText(s, 1, 0), "札幌");
    EXPECT_EQ(CellText(s, 1, 1), "Hokkaido Consadole Sapporo");
    EXPECT_EQ(s.window.importNames->rg_ImportSet.Index(), 2);
    EXPECT_EQ(s.Run("cell 13 Sapporo FC\nclick btn_Save5\n"), kSaved);
    const std::string saved = ReadBytes(file);
    EXPECT_EQ(saved.substr(0, saved.find("\r\n")),
              Sj("札幌,Hokkaido Consadole Sapporo,Consadole Sapporo,Sapporo FC"));
    // Every built-in row is kept.
    EXPECT_EQ(static_cast<size_t>(std::count(saved.begin(), saved.end(), '\n')),
              import::BuiltInOpenDataRows().size());
}

}  // namespace
}  // namespace ks
