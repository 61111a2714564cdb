// The registry screens: club lists, colours and names, viewed, edited and
// saved back byte for byte.
#include "WindowFixture.h"
#include "core/Messages.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;
using test::WriteLines;

// The header line of a match file; each listed club gets a header-only match file.
const char* const kHeader = " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,";

// A small registry: J1 has a club with "ソ" (second byte 0x5C).
void LayRegistry(const fs::path& root) {
    WriteLines(root / "Data/Data_Category/J1.txt", {"鹿島", "ソニー仙台", "浦和"});
    WriteLines(root / "Data/Data_Category/J2.txt", {"札幌", "仙台"});
    WriteLines(root / "Data/Data_Category/J3.txt", {"岐阜"});
    WriteLines(root / "Data/Data_Category/JFL.txt", {"HondaFC"});
    WriteLines(root / "Data/Data_Category/World.txt", {"日本"});
    WriteLines(root / "Data/Data_Studium/Studium.txt", {"カシマ"});
    for (const char* c : {"鹿島", "ソニー仙台", "浦和", "札幌", "仙台", "岐阜", "HondaFC"})
        WriteLines(root / "Data/Data_Team/Games" / (std::string(c) + ".txt"), {kHeader});
    fs::create_directories(root / "Setting");
    WriteLines(root / "Setting/Setting.dat", {"0x0100:0x0101", "F9"});
    WriteLines(root / "Setting/Setting2.dat", {"0x0100:1", "F9"});
}

// Starts the window on the registry laid by LayRegistry, with no extra set-up.
struct Registry : StartedWindow {
    Registry() : StartedWindow({2010, 4, 17}, LayRegistry) {
        // The bare tree has no standings; start-up says so, not our subject.
        host.messages.clear();
    }
    // Returns the raw bytes, so comparisons check line ends and encoding too.
    std::string File(const char* rel) { return ReadBytes(Root() / rel); }
    void Type(int row, int col, const char* utf8) {
        window.sheet.At(row, col).text = Sj(utf8);
        window.sheet.Touch();
    }
};

// Opening the club list puts J1 in column 0 and JFL in column 7, numbers the rows in column 9 and
// bolds row 0. Saving it untouched writes J1.txt back byte for byte, including the name with ソ. It
// asks four questions, and the last message is for JFL.txt.
TEST(ClubList, ViewAndSaveRoundTripByteForByte) {
    Registry r;
    const std::string j1 = r.File("Data/Data_Category/J1.txt");
    r.Click("m6_2");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(2, 0).text), "ソニー仙台");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 7).text), "HondaFC");
    EXPECT_EQ(r.window.sheet.At(40, 9).text, "40");
    EXPECT_TRUE(r.window.sheet[0].bold);
    r.Click("btn_TeamEditSave");
    EXPECT_EQ(r.File("Data/Data_Category/J1.txt"), j1);
    EXPECT_EQ(r.host.questions.size(), 4u);
    EXPECT_EQ(r.host.messages.back(), "JFL.txt ファイルに保存しました。");
}

// J1 fills rows 1 to 3, so 柏 in row 5 leaves row 4 empty. The answers are taken in order: the
// first creates 柏.txt, the second refuses 水戸.txt.
TEST(ClubList, NewClubsGetTheirFileGapsCloseAndRow41IsNotSaved) {
    Registry r;
    r.Click("m6_2");
    r.Type(5, 0, "柏");       // after a gap
    r.Type(41, 0, "横浜FM");  // below the 40 rows
    r.Type(3, 2, "水戸");
    r.host.answers = {true, false};  // 柏: create; 水戸: no
    r.Click("btn_TeamEditSave");
    EXPECT_EQ(r.File("Data/Data_Team/Games/柏.txt"), Sj(kHeader) + "\r\n");
    EXPECT_FALSE(fs::exists(r.Root() / "Data/Data_Team/Games/水戸.txt"));
    EXPECT_NE(std::find(r.host.messages.begin(), r.host.messages.end(),
                        "水戸.txt ファイルの作成を中断しました。"),
              r.host.messages.end());
    // 柏 follows 浦和 with no line for the empty row 4, and 横浜FM in row 41 is dropped.
    EXPECT_EQ(r.File("Data/Data_Category/J1.txt"), Sj("鹿島\r\nソニー仙台\r\n浦和\r\n柏\r\n"));
    // 水戸 is listed in J2 even though its match file was refused.
    EXPECT_EQ(r.File("Data/Data_Category/J2.txt"), Sj("札幌\r\n仙台\r\n水戸\r\n"));
    // The pick-lists follow the new lists.
    EXPECT_EQ(ToUtf8(r.window.sideBar->cb_TeamJ1.Items().back()), "柏");
}

TEST(ClubList, NoKeepsTheList) {
    Registry r;
    const std::string j2 = r.File("Data/Data_Category/J2.txt");
    r.Click("m6_2");
    r.Type(3, 2, "水戸");
    // The third answer refuses the J2 save, so J2.txt keeps its bytes and the message reports the
    // save stopped.
    r.host.answers = {true, true, false};  // 水戸 created, J1 saved, J2 not
    r.Click("btn_TeamEditSave");
    EXPECT_EQ(r.File("Data/Data_Category/J2.txt"), j2);
    EXPECT_NE(std::find(r.host.messages.begin(), r.host.messages.end(),
                        "J2.txt ファイルの保存を中断しました。"),
              r.host.messages.end());
}

// Names typed into column 1 of the sheet become J1.txt through ListFromStandings, in typed order
// and without a question.
TEST(ClubList, TheStandingsOrderBecomesTheListWithoutAQuestion) {
    Registry r;
    r.Type(1, 1, "浦和");
    r.Type(2, 1, "鹿島");
    r.Type(3, 1, "ソニー仙台");
    r.window.SheetCommand(Cmd::ListFromStandings, 0);
    EXPECT_TRUE(r.host.questions.empty());
    EXPECT_EQ(r.File("Data/Data_Category/J1.txt"), Sj("浦和\r\n鹿島\r\nソニー仙台\r\n"));
    // Index 1, as item 0 of a pick-list is the choice item.
    EXPECT_EQ(ToUtf8(r.window.sideBar->cb_TeamJ1.Items()[1]), "浦和");
}

// 鹿島 shows its built-in values and ソニー仙台 the defaults 255,255,255,0,0,0. The test button paints
// row 2 with the typed 10,20,30, read as #1E140A. Saving and then viewing and saving again gives
// identical bytes.
TEST(ClubColors, ViewTestAndSave) {
    Registry r;
    r.Click("m6_4");
    // 鹿島 has its built-in colours, ソニー仙台 none.
    EXPECT_EQ(r.window.sheet.At(1, 1).text, "34");
    EXPECT_EQ(r.window.sheet.At(1, 3).text, "204");
    for (int col = 1; col <= 6; ++col)
        EXPECT_EQ(r.window.sheet.At(2, col).text, col <= 3 ? "255" : "0") << col;
    r.Type(2, 1, "10");
    r.Type(2, 2, "20");
    r.Type(2, 3, "30");
    r.Click("btn_ClubEditTest");
    EXPECT_EQ(ToHex(r.window.sheet.At(2, 0).background), "#1E140A");
    r.Click("btn_ClubEditSave");
    const std::string saved = r.File("Data/Data_Team/Color/Color.txt");
    EXPECT_EQ(saved.substr(0, saved.find("\r\n")), Sj("鹿島,34,17,204,0,0,0,"));
    EXPECT_NE(saved.find(Sj("ソニー仙台,10,20,30,0,0,0,\r\n")), std::string::npos);
    // The table now comes from the file: a second view and save change nothing.
    r.Click("m6_4");
    r.Click("btn_ClubEditSave");
    EXPECT_EQ(r.File("Data/Data_Team/Color/Color.txt"), saved);
    EXPECT_EQ(r.host.messages.back(), "Color.txt ファイルに保存しました。");
}

// A non-integer colour value stops the test button with the conversion error in host.errors.
TEST(ClubColors, ANonIntegerComponentStopsTheTest) {
    Registry r;
    r.Click("m6_4");
    r.Type(1, 2, "緑");
    r.Click("btn_ClubEditTest");
    EXPECT_EQ(r.host.errors, std::vector<std::string>{"'緑' is not a valid integer value."});
}

// The name screen titles column 3 旧名3 and shows 未登録 for empty former names. The first save is
// refused and creates no Name.txt; the second writes 鹿島's line first.
TEST(ClubNames, ViewAndSaveRoundTrip) {
    Registry r;
    r.Click("N8");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(0, 3).text), "旧名3");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 9).text), "未登録");
    r.Type(1, 1, "住友金属");
    r.host.answers = {false};
    r.Click("btn_NameSave");
    EXPECT_FALSE(fs::exists(r.Root() / "Data/Data_Team/Name/Name.txt"));
    EXPECT_EQ(r.host.messages.back(), "Name.txt ファイルの保存を中断しました。");
    r.Click("btn_NameSave");
    const std::string saved = r.File("Data/Data_Team/Name/Name.txt");
    EXPECT_EQ(saved.substr(0, saved.find("\r\n")),
              Sj("鹿島,住友金属,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,"));
    // The former name now paints in the club's colours.
    Cell c;
    c.text = Sj("住友金属");
    ApplyClubColor(c, r.window.state.ClubColors, r.window.state.ClubNames);
    // 住友金属 now paints with 鹿島's colours 34,17,204, read as #CC1122.
    EXPECT_EQ(ToHex(c.background), "#CC1122");
    r.Click("N8");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 1).text), "住友金属");
}

// J2.txt is removed and J1.txt is written with no lines.
TEST(Startup, MissingListsLeaveOnlyTheChoiceItemAndAreReportedOnce) {
    StartedWindow st({2010, 4, 17}, [](const fs::path& root) {
        LayRegistry(root);
        fs::remove(root / "Data/Data_Category/J2.txt");
        WriteLines(root / "Data/Data_Category/J1.txt", {});
    });
    auto& sb = *st.window.sideBar;
    EXPECT_EQ(sb.cb_TeamJ2.Count(), 1);
    // An empty J1.txt is one empty name.
    EXPECT_EQ(sb.cb_TeamJ1.Count(), 2);
    EXPECT_EQ(st.window.state.ClubCountJ1, 1);
    EXPECT_EQ(std::count(st.host.messages.begin(), st.host.messages.end(), msg::kNoFile), 1);
}

}  // namespace
}  // namespace ks
