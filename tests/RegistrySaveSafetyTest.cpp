// The registry, stadium and tournament saves write only what the files'
// readers can take back, and keep the entries they do not show.
#include <algorithm>
#include <map>

#include "WindowFixture.h"
#include "core/Messages.h"
#include "ui/edit/StadiumScreens.h"
#include "ui/frame/SideBar.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;
using test::WriteBytes;
using test::WriteLines;

// The header line of a match file; each listed club gets a match file holding only this line, so
// the saves below find every club's file in place.
const char* const kHeader = " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,";

// Lays two J1 clubs and one club each in J2, J3 and JFL, one domestic and one international
// tournament, one stadium with a home entry for 鹿島, and a header-only match file for each listed
// club.
void LayRegistry(const fs::path& root) {
    WriteLines(root / "Data/Data_Category/J1.txt", {"鹿島", "浦和"});
    WriteLines(root / "Data/Data_Category/J2.txt", {"札幌"});
    WriteLines(root / "Data/Data_Category/J3.txt", {"岐阜"});
    WriteLines(root / "Data/Data_Category/JFL.txt", {"HondaFC"});
    WriteLines(root / "Data/Data_Category/GameCate.txt", {"J1"});
    WriteLines(root / "Data/Data_Category/WorldCate.txt", {"W杯"});
    WriteLines(root / "Data/Data_Studium/Studium.txt", {"カシマ"});
    WriteLines(root / "Data/Data_Studium/Studium2.txt",
               {"鹿島,カシマ,未登録,未登録,未登録,未登録,"});
    for (const char* c : {"鹿島", "浦和", "札幌", "岐阜", "HondaFC"})
        WriteLines(root / "Data/Data_Team/Games" / (std::string(c) + ".txt"), {kHeader});
    WriteLines(root / "Setting/Setting.dat", {"0x0100:0x0101", "F9"});
    WriteLines(root / "Setting/Setting2.dat", {"0x0100:1", "F9"});
}

// Lays the registry before the window starts, then runs the caller's `more` on the same root, so a
// test can add, overwrite or remove files on top of the laid ones.
struct Registry : StartedWindow {
    explicit Registry(const std::function<void(const fs::path&)>& more = nullptr)
        : StartedWindow({2010, 4, 17}, [&](const fs::path& root) {
              LayRegistry(root);
              if (more) more(root);
          }) {
        // Start-up messages are dropped so a test compares only what its own clicks report.
        host.messages.clear();
    }
    std::string File(const char* rel) { return ReadBytes(Root() / rel); }
    // Writes the Sj form of the text straight into the cell, then calls Touch on the sheet.
    void Type(int row, int col, const std::string& utf8) {
        window.sheet.At(row, col).text = Sj(utf8);
        window.sheet.Touch();
    }
    // Every file below the data folder with its bytes.
    std::map<std::string, std::string> Files() {
        // Keys are full paths, so two snapshots differ on a changed byte, a new file or a removed
        // file alike.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(Root() / "Data"))
            if (e.is_regular_file()) files[e.path().string()] = ReadBytes(e.path());
        return files;
    }
};

// The message for a comma or line break in row 3; most cases below type into row 3 and expect it.
const std::string kBrokenRow3 =
    "カンマ（,）または改行を含むセルがあります（3行目）。保存を中止しました。";

// Each case opens a screen, puts one bad cell in row 3 and saves. It expects no question, exactly
// the one message and an unchanged data folder. For example, "熊本,X" in the club list's column 2
// gives kBrokenRow3, and "256" as a colour value gives the 0～255 message.
TEST(SaveChecks, ACellThatWouldBreakTheRecordsStopsTheSaveBeforeAnyQuestion) {
    struct Case {
        const char* why;
        const char* menu;
        const char* save;
        int col;
        std::string text;
        std::string message;
    } cases[] = {
        {"club list: comma", "m6_2", "btn_TeamEditSave", 2, "熊本,X", kBrokenRow3},
        {"club list: line break in JFL", "m6_2", "btn_TeamEditSave", 7, "熊本\r\n", kBrokenRow3},
        {"club list: a name that is no file name", "m6_2", "btn_TeamEditSave", 4, "a/b",
         "「a/b」はファイル名に使えない名前です。"},
        {"colours: comma in the name", "m6_4", "btn_ClubEditSave", 0, "熊本,X", kBrokenRow3},
        {"colours: comma in a value", "m6_4", "btn_ClubEditSave", 2, "1,2", kBrokenRow3},
        {"colours: not an integer", "m6_4", "btn_ClubEditSave", 5, "緑",
         "3行目の色の値は 0～255 の整数で入力してください。保存を中止しました。"},
        {"colours: above 255", "m6_4", "btn_ClubEditSave", 1, "256",
         "3行目の色の値は 0～255 の整数で入力してください。保存を中止しました。"},
        {"colours: negative", "m6_4", "btn_ClubEditSave", 6, "-1",
         "3行目の色の値は 0～255 の整数で入力してください。保存を中止しました。"},
        {"names: line break in a former name", "N8", "btn_NameSave", 4, "旧\n名", kBrokenRow3},
        {"stadium names, second column", "m6_3", "btn_StudiumEditSave", 8, "国立,", kBrokenRow3},
        {"home stadiums", "m6_3", "btn_StudiumEditSave", 5, "a,b", kBrokenRow3},
        {"domestic tournaments", "m6_5", "btn_CateEditSave", 0, "杯,", kBrokenRow3},
        {"international tournaments", "m6_5", "btn_CateEditSave", 4, "欧州\r選手権", kBrokenRow3},
    };
    // A fresh Registry per case, so one case's save can never change the next case's `before`
    // snapshot.
    for (const Case& c : cases) {
        Registry r;
        const auto before = r.Files();
        r.Click(c.menu);
        // Row 3 is a shown club on the colour, name and stadium screens.
        r.Type(3, 0, "札幌");
        r.Type(3, c.col, c.text);
        // Opening the screen may itself report something; only the save's message is compared.
        r.host.messages.clear();
        r.Click(c.save);
        EXPECT_TRUE(r.host.questions.empty()) << c.why;
        EXPECT_EQ(r.host.messages, std::vector<std::string>{c.message}) << c.why;
        EXPECT_EQ(r.Files(), before) << c.why;
    }
}

// The new club 柏 would make the save create 柏.txt. The refused name in column 7 stops the save
// first, so no question is asked and no file appears.
TEST(SaveChecks, AClubListWithARefusedNameWritesNothingAndCreatesNoFile) {
    Registry r;
    const auto before = r.Files();
    r.Click("m6_2");
    r.Type(3, 0, "柏");          // a new club that would get its match file
    r.Type(2, 7, "../HondaFC");  // and a name that cannot be one
    r.Click("btn_TeamEditSave");
    EXPECT_TRUE(r.host.questions.empty());
    EXPECT_EQ(r.host.messages,
              std::vector<std::string>{"「../HondaFC」はファイル名に使えない名前です。"});
    EXPECT_EQ(r.Files(), before);
}

// Color.txt starts with lines for HondaFC and 草津, which the colour screen does not show. The saved
// file lists the four shown clubs first, with defaults for those without colours, and then keeps
// the two unshown lines in file order, byte for byte: " 9" keeps its space.
TEST(SaveKeeps, ColoursOfClubsNotOnScreenStay) {
    Registry r([](const fs::path& root) {
        WriteLines(root / "Data/Data_Team/Color/Color.txt",
                   {"HondaFC,1,2,3,4,5,6,", "鹿島,34,17,204,0,0,0,", "草津, 9,0,0,0,0,0,"});
    });
    r.Click("m6_4");
    // Row 1 is 鹿島; its first value goes from 34 to 35 while the rest stay.
    r.Type(1, 1, "35");
    r.Click("btn_ClubEditSave");
    EXPECT_EQ(r.File("Data/Data_Team/Color/Color.txt"),
              Sj("鹿島,35,17,204,0,0,0,\r\n浦和,255,255,255,0,0,0,\r\n札幌,255,255,255,0,0,0,\r\n"
                 "岐阜,255,255,255,0,0,0,\r\nHondaFC,1,2,3,4,5,6,\r\n草津, 9,0,0,0,0,0,\r\n"));
    // The kept HondaFC line is still read for painting: its values 1,2,3 come out as the
    // background #030201.
    Cell c;
    c.text = "HondaFC";
    ApplyClubColor(c, r.window.state.ClubColors, r.window.state.ClubNames);
    EXPECT_EQ(ToHex(c.background), "#030201");
}

// With no Color.txt, the save takes the built-in table. 鹿島 keeps its built-in values and leads.
// Built-in clubs not on any list of this registry, such as 熊本, are written after the shown ones,
// giving 37 line breaks in all.
TEST(SaveKeeps, WithoutColorTxtTheBuiltInColoursOfOtherClubsStay) {
    Registry r;
    r.Click("m6_4");
    r.Click("btn_ClubEditSave");
    const std::string saved = r.File("Data/Data_Team/Color/Color.txt");
    EXPECT_EQ(saved.substr(0, saved.find("\r\n")), Sj("鹿島,34,17,204,0,0,0,"));
    // 熊本 is on no list of this registry; its built-in colours are kept.
    EXPECT_NE(saved.find(Sj("\r\n熊本,34,0,238,0,0,0,\r\n")), std::string::npos);
    // The four shown clubs are all built-in ones: 37 lines in all.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 37);
}

// Name.txt holds a line for HondaFC, which the name screen does not list, and one for 鹿島, whose
// former name the screen shows.
TEST(SaveKeeps, NamesOfClubsNotOnScreenStay) {
    const std::string honda =
        "HondaFC,本田技研,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,";
    Registry r([&](const fs::path& root) {
        WriteLines(
            root / "Data/Data_Team/Name/Name.txt",
            {honda, "鹿島,住友金属,未登録,未登録,未登録,未登録,未登録,未登録,未登録,未登録,"});
    });
    r.Click("N8");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 1).text), "住友金属");
    r.Click("btn_NameSave");
    const std::string saved = r.File("Data/Data_Team/Name/Name.txt");
    // The file ends with HondaFC's line unchanged; the 2 is the closing "\r\n".
    EXPECT_EQ(saved.substr(saved.size() - Sj(honda).size() - 2), Sj(honda) + "\r\n");
    EXPECT_EQ(saved.find(Sj("鹿島,")), 0u);
}

// Each table file gets a NUL after its first line. The save must leave those bytes as they are,
// ask nothing and give one message naming the file.
TEST(SaveKeeps, ATableFileThatCannotBeReadWholeIsNotReplaced) {
    for (const char* file : {"Data/Data_Team/Color/Color.txt", "Data/Data_Team/Name/Name.txt"}) {
        const std::string bytes =
            Sj("鹿島,34,17,204,0,0,0,\r\n") + std::string("\0", 1) + "x,1,1,1,1,1,1,\r\n";
        const bool color = std::string(file).find("Color") != std::string::npos;
        Registry r([&](const fs::path& root) { WriteBytes(root / file, bytes); });
        r.Click(color ? "m6_4" : "N8");
        r.host.messages.clear();
        r.Click(color ? "btn_ClubEditSave" : "btn_NameSave");
        EXPECT_EQ(r.File(file), bytes) << file;
        EXPECT_TRUE(r.host.questions.empty()) << file;
        ASSERT_EQ(r.host.messages.size(), 1u) << file;
        EXPECT_NE(r.host.messages[0].find(color ? "Color.txt" : "Name.txt"), std::string::npos);
    }
}

// J2.txt is cut by a NUL, so the screen shows only 札幌. On save, J2.txt keeps its bytes while
// J1.txt still takes the new club 柏, and exactly one message names J2.txt and NUL.
TEST(SaveKeeps, AClubListCutByANulIsNotReplacedTheOthersAre) {
    const std::string j2 = Sj("札幌\r\n") + std::string("\0", 1) + Sj("仙台\r\n");
    Registry r([&](const fs::path& root) { WriteBytes(root / "Data/Data_Category/J2.txt", j2); });
    r.Click("m6_2");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 2).text), "札幌");
    r.Type(3, 0, "柏");
    r.host.messages.clear();
    r.Click("btn_TeamEditSave");
    EXPECT_EQ(r.File("Data/Data_Category/J2.txt"), j2);
    EXPECT_EQ(r.File("Data/Data_Category/J1.txt"), Sj("鹿島\r\n浦和\r\n柏\r\n"));
    const auto said =
        std::count_if(r.host.messages.begin(), r.host.messages.end(), [](const std::string& m) {
            return m.find(Sj("J2.txt")) != std::string::npos && m.find("NUL") != std::string::npos;
        });
    EXPECT_EQ(said, 1);
}

TEST(ClubListWithoutJ1, ShowsTheOtherListsAndLeavesJ1Unwritten) {
    Registry r([](const fs::path& root) { fs::remove(root / "Data/Data_Category/J1.txt"); });
    r.Click("m6_2");
    EXPECT_EQ(r.host.messages, std::vector<std::string>{msg::kNoFile});
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 2).text), "札幌");
    EXPECT_EQ(ToUtf8(r.window.sheet.At(1, 4).text), "岐阜");
    EXPECT_EQ(r.window.sheet.At(1, 7).text, "HondaFC");
    const std::string j2 = r.File("Data/Data_Category/J2.txt");
    r.Click("btn_TeamEditSave");
    EXPECT_FALSE(fs::exists(r.Root() / "Data/Data_Category/J1.txt"));
    EXPECT_EQ(r.File("Data/Data_Category/J2.txt"), j2);
    EXPECT_EQ(r.host.questions.size(), 3u);
    EXPECT_EQ(r.File("Data/Data_Category/JFL.txt"), "HondaFC\r\n");
    // Names typed into the column that showed nothing make the list.
    r.Type(1, 0, "鹿島");
    r.Click("btn_TeamEditSave");
    EXPECT_EQ(r.File("Data/Data_Category/J1.txt"), Sj("鹿島\r\n"));
}

}  // namespace
}  // namespace ks
