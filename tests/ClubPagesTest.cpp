// The hometown pages of the club information mode, chosen by a person in
// cb_Info_01 on the demo database: the blocks each page fills, exact cells
// of two pages, the title item and the sheet's frame (read-only, default
// columns, no file to save).
#include <string>
#include <vector>

#include "DriverSession.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"

namespace ks {
namespace {

using test::Session;

using Row = std::vector<std::string>;

// The ten cells of sheet row `row`, in UTF-8.
Row Cells(Session& s, int row) {
    Row out;
    for (int c = 0; c < DataSheet::kColumns; ++c)
        out.push_back(ToUtf8(s.window.sheet.At(row, c).text));
    return out;
}

// The last row of a `dump sheet` that holds any text.
int LastRow(const std::string& dump) {
    const size_t at = dump.rfind("row ");
    return std::stoi(dump.substr(at + 4, dump.find(':', at) - at - 4));
}

std::string Page(Session& s, int page) {
    return s.Run("click m4_1\nindex cb_Info_01 " + std::to_string(page) + "\ndump sheet\n");
}

const Row kTitle{"チーム", "ホーム", "タウン", "人口", "", "", "", "", "気候", "平均気温"};

TEST(HometownPages, EachPageFillsSixRowsPerClubBelowTheTitle) {
    struct Case {
        int page;
        int clubs;
        const char* firstClub;  // column 0 of row 1
        const char* lastClub;   // column 0 of the last block's first row
    } cases[] = {
        {1, 4, "コンサ", "ベガルタ"}, {2, 8, "鹿島", "町田"},   {3, 7, "ジェフ", "ザスパ"},
        {4, 7, "ヴァン", "松本"},     {5, 4, "ガンバ", "京都"}, {6, 5, "徳島", "ガイ"},
        {7, 5, "サガン", "ロアッソ"},
    };
    Session s;
    for (const Case& c : cases) {
        const std::string dump = Page(s, c.page);
        EXPECT_EQ(LastRow(dump), 6 * c.clubs) << c.page;
        EXPECT_EQ(Cells(s, 0), kTitle) << c.page;
        EXPECT_EQ(ToUtf8(s.window.sheet.At(1, 0).text), c.firstClub) << c.page;
        EXPECT_EQ(ToUtf8(s.window.sheet.At(6 * c.clubs - 5, 0).text), c.lastClub) << c.page;
        for (int k = 0; k < c.clubs; ++k) {
            EXPECT_EQ(ToUtf8(s.window.sheet.At(6 * k + 1, 8).text), "創設")
                << c.page << " club " << k;
            EXPECT_EQ(ToUtf8(s.window.sheet.At(6 * k + 6, 0).text), "2030年")
                << c.page << " club " << k;
        }
    }
}

TEST(HometownPages, KantoAFillsRowsOneTo48) {
    Session s;
    EXPECT_EQ(LastRow(Page(s, 2)), 48);
    const std::vector<Row> kashima{
        {"鹿島", "アント", "ラーズ", "", "", "", "加盟", "1991年", "創設", "1947年"},
        {"", "鹿嶋市", "神栖市", "潮来市", "鉾田市", "行方市", "", "", "太平洋", "側気候"},
        {"2000年", "", "", "", "", "", "", "", "", ""},
        {"2010年", "", "", "", "", "", "", "", "", "14.7℃"},
        {"2020年", "", "", "", "", "", "", "", "", ""},
        {"2030年", "", "", "", "", "", "", "", "", ""},
    };
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Cells(s, 1 + r), kashima[r]) << "row " << 1 + r;
    // Two towns with both years known.
    EXPECT_EQ(Cells(s, 25),
              (Row{"横浜F", "マリノス", "", "", "", "", "加盟", "1991年", "創設", "1972年"}));
    EXPECT_EQ(Cells(s, 26),
              (Row{"", "横浜市", "横須賀市", "", "", "", "", "", "太平洋", "側気候"}));
    EXPECT_EQ(Cells(s, 27), (Row{"2000年", "3426651", "428645", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Cells(s, 28), (Row{"2010年", "3688773", "418325", "", "", "", "", "", "", "15.5℃"}));
    // The last block: 町田's later year is 2012, which had no census.
    EXPECT_EQ(Cells(s, 43),
              (Row{"町田", "ゼルビア", "", "", "", "", "加盟", "2012年", "創設", "1989年"}));
    EXPECT_EQ(Cells(s, 45), (Row{"2000年", "12064101", "377546", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Cells(s, 46), (Row{"2012年", "", "", "", "", "", "", "", "", "14.6℃"}));
    EXPECT_EQ(Cells(s, 48)[0], "2030年");
}

TEST(HometownPages, TheFirstPageShowsSapporoInItsColours) {
    Session s;
    const std::string out = s.Run(
        "click m4_1\nindex cb_Info_01 1\n"
        "dump cell 0\ndump cell 10\ndump cell 15\ndump cell 19\ndump cell 20\ndump cell 21\n");
    const std::vector<Row> sapporo{
        {"コンサ", "ドーレ", "札幌", "", "", "", "加盟", "1998年", "創設", "1935年"},
        {"", "札幌市", "", "", "", "", "", "", "日本海", "側気候"},
        {"2000年", "1822368", "", "", "", "", "", "", "", ""},
        {"2010年", "1896207", "", "", "", "", "", "", "", "8.3℃"},
        {"2020年", "", "", "", "", "", "", "", "", ""},
        {"2030年", "", "", "", "", "", "", "", "", ""},
    };
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Cells(s, 1 + r), sapporo[r]) << "row " << 1 + r;
    // The title grey and bold; the name row in 札幌's colours from end to
    // end, blank cells included; the rows below plain.
    EXPECT_EQ(out,
              "cell 0: チーム | bg #BBBBBB | fg #000000 | bold 1 | readonly 1\n"
              "cell 10: コンサ | bg #EE2222 | fg #000000 | bold 1 | readonly 1\n"
              "cell 15:  | bg #EE2222 | fg #000000 | bold 1 | readonly 1\n"
              "cell 19: 1935年 | bg #EE2222 | fg #000000 | bold 1 | readonly 1\n"
              "cell 20:  | bg #F0F0F0 | fg #000000 | bold 0 | readonly 1\n"
              "cell 21: 札幌市 | bg #F0F0F0 | fg #000000 | bold 0 | readonly 1\n");
}

TEST(HometownPages, AClubThatNeverJoinedShowsOnlyItsFounding) {
    Session s;
    Page(s, 3);
    // 栃木 is the fifth club of 関東Ｂ; its blank joining cells still carry
    // the club's colours.
    EXPECT_EQ(Cells(s, 25), (Row{"栃木SC", "", "", "", "", "", "", "", "創設", "1953年"}));
    const Cell& blank = s.window.sheet.At(25, 6);
    EXPECT_EQ(blank.background, (Rgb{255, 255, 51}));
    EXPECT_EQ(blank.textColor, (Rgb{0, 34, 238}));
    EXPECT_TRUE(blank.bold);
}

TEST(HometownPages, TheTitleItemLeavesTheTitleRowAlone) {
    Session s;
    Page(s, 2);
    EXPECT_EQ(s.Run("index cb_Info_01 0\ndump sheet\n"),
              "row 0: チーム|ホーム|タウン|人口|||||気候|平均気温\n");
    EXPECT_EQ(s.window.sheet.At(1, 0).background, (Rgb{240, 240, 240}));
    EXPECT_EQ(s.window.sheet.At(0, 4).background, (Rgb{187, 187, 187}));
}

TEST(HometownPages, ThePageIsReadOnlyInTheDefaultColumnsWithNoFileToSave) {
    Session s;
    // A club's season first: match-result columns, its file armed for saving.
    s.Run("select cb_TeamJ1 鹿島\n");
    ASSERT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 1);
    ASSERT_TRUE(s.window.dataEdit->Armed());
    s.Run("click m4_1\nindex cb_Info_01 6\n");
    EXPECT_TRUE(s.C("pnl_DataPageMode").Visible());
    EXPECT_EQ(ToUtf8(s.window.Caption()), "Kicksight Jリーグ版 Ｊクラブ情報閲覧");
    EXPECT_EQ(s.window.dataSheetPanel->rg_SheetType.Index(), 0);
    EXPECT_EQ(s.window.dataEdit->rg_FileType.Index(), -1);
    EXPECT_FALSE(s.window.dataEdit->Armed());
    EXPECT_FALSE(s.C("btn_DataWrite").Enabled());
    EXPECT_EQ(s.Text("edt_Info01"), "");
    for (int k = 0; k < DataSheet::kCells; ++k) {
        EXPECT_TRUE(s.window.sheet[k].readOnly) << k;
        EXPECT_EQ(s.window.sheet[k].width, 63) << k;
    }
}

}  // namespace
}  // namespace ks
