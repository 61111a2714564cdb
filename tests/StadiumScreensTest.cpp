// The stadium and tournament screens.
#include "WindowFixture.h"
#include "ui/edit/StadiumScreens.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;
using test::WriteLines;

// Builds n names "競技場1" to "競技場n" in order, so each name's number tells where it must land on the
// sheet and in the saved file.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("競技場" + std::to_string(i));
    return names;
}

// Tree builder handed to StartedWindow: the demo data for the date, then a stadium list of 150
// numbered names over the demo's own list.
void LayStadiums(const fs::path& root) {
    demo::MakeDemoTree(root, {2010, 4, 17}, nullptr);
    WriteLines(root / "Data/Data_Studium/Studium.txt", Numbered(150));
}

// Names 1 to 100 fill column 7 from row 1 under the heading in row 0, and the rest go to column 8
// from row 1: 競技場101 lands at (1, 8) and 競技場150 at (50, 8), so row 51 there stays empty.
TEST(StadiumScreen, A150NameListSplitsOverTwoColumnsAndSavesBackInOrder) {
    StartedWindow st({2010, 4, 17}, LayStadiums);
    // Raw bytes are kept so the unchanged save can be compared byte for byte, which checks order,
    // encoding and line ends at once.
    const std::string before = ReadBytes(st.Root() / "Data/Data_Studium/Studium.txt");
    st.Click("m6_3");
    auto& s = st.window.sheet;
    EXPECT_EQ(ToUtf8(s.At(0, 7).text), "一覧(1)");
    EXPECT_EQ(ToUtf8(s.At(100, 7).text), "競技場100");
    EXPECT_EQ(ToUtf8(s.At(1, 8).text), "競技場101");
    EXPECT_EQ(ToUtf8(s.At(50, 8).text), "競技場150");
    EXPECT_EQ(s.At(51, 8).text, "");
    // A flat cell index of 70 with ten columns per row is row 7, column 0.
    EXPECT_EQ(st.window.sheet[70].width, 73);  // the stadium layout
    st.Click("btn_StudiumEditSave");
    EXPECT_EQ(ReadBytes(st.Root() / "Data/Data_Studium/Studium.txt"), before);
    EXPECT_EQ(st.host.messages.back(), "処理を完了します。");

    // A name emptied in the middle leaves no empty line.
    s.At(2, 7).text.clear();
    // Row 2 of column 7 held 競技場2; the save must skip the emptied cell rather than write a blank
    // line.
    st.Click("btn_StudiumEditSave");
    std::string after = ReadBytes(st.Root() / "Data/Data_Studium/Studium.txt");
    // The name is searched in the byte form Sj gives, the form the file is compared in.
    EXPECT_EQ(after.find(Sj("競技場2\r\n")), std::string::npos);
    EXPECT_EQ(after.find("\r\n\r\n"), std::string::npos);
    // 150 names less the emptied one leave 149 lines, each ending in CR LF.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 149);
}

// Row 0 is a heading and rows 1 to 6 hold the demo's J1 clubs, so the first J2 club sits at row 7;
// a stadium slot with no entry shows "未登録".
TEST(StadiumScreen, HomeStadiumsFromTheTableOrBuiltInOrUnregistered) {
    StartedWindow st;  // the demo tree has no Studium2.txt
    st.Click("m6_3");
    auto& s = st.window.sheet;
    // The demo's J2 starts with 札幌, after six J1 clubs.
    EXPECT_EQ(ToUtf8(s.At(7, 0).text), "札幌");
    EXPECT_EQ(ToUtf8(s.At(7, 1).text), "札幌ド");
    EXPECT_EQ(ToUtf8(s.At(7, 2).text), "札幌厚別");
    EXPECT_EQ(ToUtf8(s.At(7, 3).text), "未登録");
    EXPECT_TRUE(s.At(1, 0).bold);  // 鹿島 in its colours
    // A club the table does not know.
    int row = 1;
    while (row < 30 && ToUtf8(s.At(row, 0).text) != "岐阜") ++row;
    // Stops the test if 岐阜 is not in rows 1 to 29, so the next check never reads an unrelated row.
    ASSERT_LT(row, 30);
    EXPECT_EQ(ToUtf8(s.At(row, 1).text), "長良川");
    // Saving writes the table; the stadium list question comes first.
    st.host.answers = {false, true};
    st.Click("btn_StudiumEditSave");
    EXPECT_EQ(st.host.messages[0], " ファイルの保存を中断しました。");
    const std::string table = ReadBytes(st.Root() / "Data/Data_Studium/Studium2.txt");
    // The table's first line is 鹿島 with one stadium and four "未登録" slots, every field followed by
    // a comma, the last one included.
    EXPECT_EQ(table.substr(0, table.find("\r\n")), Sj("鹿島,カシマ,未登録,未登録,未登録,未登録,"));
}

// The venue file is removed before the region handler runs, so the first run can only report the
// missing file.
TEST(StadiumScreen, ARegionShowsItsTeamsAndVenues) {
    StartedWindow st;
    st.Click("m6_3");
    auto& region = st.window.stadiumScreens->rg_Studium2;
    region.SetIndex(1);  // Europe: its venue file is missing
    fs::remove(st.Root() / "Data/Data_Studium/欧州開催地.txt");
    st.window.Invoke(region.OnClick);
    // Comparing the whole vector checks that exactly one message was shown.
    EXPECT_EQ(st.host.messages, std::vector<std::string>{"ファイルが存在しません。"});
    WriteLines(st.Root() / "Data/Data_Studium/欧州開催地.txt", {"ミュンヘン", "マドリード"});
    st.window.Invoke(region.OnClick);
    EXPECT_EQ(ToUtf8(st.window.sheet.At(1, 0).text), "ドイツ");
    // The second venue written goes to row 2 of column 7, below the first.
    EXPECT_EQ(ToUtf8(st.window.sheet.At(2, 7).text), "マドリード");
}

// Weights sit in read-only column 1: 0.9 at row 4, 1.0 at row 8 and nothing at row 9.
TEST(TournamentScreen, WeightsByRowAndSaveRoundTrip) {
    StartedWindow st;
    const std::string domestic = ReadBytes(st.Root() / "Data/Data_Category/GameCate.txt");
    const std::string world = ReadBytes(st.Root() / "Data/Data_Category/WorldCate.txt");
    st.Click("m6_5");
    auto& s = st.window.sheet;
    EXPECT_EQ(s.At(4, 1).text, "0.9");
    EXPECT_EQ(s.At(8, 1).text, "1.0");
    EXPECT_EQ(s.At(9, 1).text, "");
    EXPECT_TRUE(s.At(4, 1).readOnly);
    EXPECT_EQ(ToUtf8(s.At(2, 4).text), "KirinCup");
    // Renaming row 4 must keep its weight of 0.9 and must change only the domestic file, not
    // WorldCate.txt.
    s.At(4, 0).text = Sj("天皇杯予選");  // the weight stays with the row
    st.Click("btn_CateEditSave");
    EXPECT_EQ(ReadBytes(st.Root() / "Data/Data_Category/WorldCate.txt"), world);
    EXPECT_NE(ReadBytes(st.Root() / "Data/Data_Category/GameCate.txt"), domestic);
    st.Click("m6_5");
    EXPECT_EQ(ToUtf8(s.At(4, 0).text), "天皇杯予選");
    EXPECT_EQ(s.At(4, 1).text, "0.9");
    // Sheet row 4 appears as item 3 of the competition list, so the list follows the saved names
    // at once.
    EXPECT_EQ(ToUtf8(st.window.controls.FindAs<ui::ComboBox>("cb_DataGameCate")->Items()[3]),
              "天皇杯予選");
}

TEST(StadiumScreen, TheHomeTableKeepsTheClubsTheScreenDoesNotList) {
    // A JFL club's homes in the file; without the file, the built-in rows
    // of clubs outside J1-J3 (the demo has no 甲府).
    for (bool withFile : {true, false}) {
        // The lambda captures withFile by reference and runs while StartedWindow is being
        // constructed, before the screen is opened.
        StartedWindow st({2010, 4, 17}, [&](const fs::path& root) {
            demo::MakeDemoTree(root, {2010, 4, 17}, nullptr);
            if (withFile)
                WriteLines(root / "Data/Data_Studium/Studium2.txt",
                           {"鹿島,カシマ,未登録,未登録,未登録,未登録,",
                            "HondaFC,都田,未登録,未登録,未登録,未登録,"});
        });
        st.Click("m6_3");
        st.Click("btn_StudiumEditSave");
        const std::string table = ReadBytes(st.Root() / "Data/Data_Studium/Studium2.txt");
        // With the file, its HondaFC row must survive the save; without it, the built-in 甲府 row
        // must be written even though the demo lists no such club.
        const std::string kept = withFile ? "HondaFC,都田,未登録,未登録,未登録,未登録,\r\n"
                                          : "甲府,小瀬,未登録,未登録,未登録,未登録,\r\n";
        EXPECT_NE(table.find(Sj(kept)), std::string::npos) << withFile;
        EXPECT_NE(table.find(Sj("鹿島,カシマ,")), std::string::npos) << withFile;
        // find equal to rfind means 鹿島 appears exactly once, so a listed club is never written
        // twice.
        EXPECT_EQ(table.find(Sj("鹿島,カシマ,")), table.rfind(Sj("鹿島,カシマ,"))) << withFile;
    }
}

}  // namespace
}  // namespace ks
