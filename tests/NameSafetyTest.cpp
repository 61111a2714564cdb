// Names become one path component byte for byte, and typed text reaches the
// core only when its Shift-JIS form gives back every character.
#include <sstream>

#include "WindowFixture.h"
#include "demo/DemoData.h"
#include "driver/ScriptDriver.h"
#include "store/DataRoot.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::StartedWindow;
using test::TempDir;
using test::WriteBytes;
using test::WriteLines;

TEST(NameSafety, TheNameOnDiskIsWhatIsChecked) {
    struct Case {
        const char* why;
        std::string bytes;
        bool safe;
    } cases[] = {
        // 0x95 0x2F is no character: it decodes to U+FFFD and a real "/".
        {"lead byte before a slash", "x\x95/y", false},
        {"unassigned double-byte code", "x\x85\x40", false},
        {"lone lead byte at the end", "ab\x81", false},
        {"slash", "a/b", false},
        {"dot dot", "..", false},
        // "ソ" and "表" carry 0x5C as their second byte; they are no backslash.
        {"trail byte 0x5C", "\x83\x5C\x83\x6A\x81\x5B", true},
        {"表", "\x95\x5C", true},
        {"NEC row", "\x87\x40", true},
    };
    TempDir t;
    DataRoot root(t.Path());
    for (const Case& c : cases) {
        EXPECT_EQ(IsSafeName(c.bytes), c.safe) << c.why;
        EXPECT_EQ(root.File("Data\\Data_Team\\Games\\", c.bytes, ".txt").has_value(), c.safe)
            << c.why;
    }
}

TEST(NameSafety, ARegistryLineThatIsNoNameMakesNoFolder) {
    StartedWindow st({2010, 4, 17}, [](const fs::path& root) {
        WriteLines(root / "Data/Data_Category/J2.txt", {"札幌"});
        WriteBytes(root / "Data/Data_Category/J1.txt", Sj("鹿島") + "\r\nx\x95/y\r\n");
        WriteLines(root / "Data/Data_Team/Games/鹿島.txt",
                   {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,"});
        WriteLines(root / "Data/Data_Team/Games/札幌.txt",
                   {" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,"});
    });
    const std::string j1 = ReadBytes(st.Root() / "Data/Data_Category/J1.txt");
    st.Click("m6_2");
    st.host.messages.clear();
    st.Click("btn_TeamEditSave");
    EXPECT_FALSE(fs::exists(st.Root() / "Data/Data_Team/Games/x\xEF\xBF\xBD"));
    EXPECT_EQ(st.host.messages.front(), "「x\xEF\xBF\xBD/y」はファイル名に使えない名前です。");
    EXPECT_EQ(ReadBytes(st.Root() / "Data/Data_Category/J1.txt"), j1);
}

TEST(TypedText, ConversionThatWouldDropOrChangeACharacterIsRefused) {
    struct Case {
        const char* why;
        const char* utf8;
        std::optional<std::string> cp932;
    } cases[] = {
        // Tag characters vanish in the converter; "AB\U000E0001CD" would be "ABCD".
        {"tag character",
         "AB\xF3\xA0\x80\x81"
         "CD",
         std::nullopt},
        {"cancel tag", "\xF3\xA0\x81\xBF", std::nullopt},
        // The yen sign and the overline would come back as "\" and "~".
        {"yen sign",
         "\xC2\xA5"
         "100",
         std::nullopt},
        {"overline", "\xE2\x80\xBE", std::nullopt},
        // The wave dash and the minus sign are the same JIS characters as
        // Shift-JIS 0x8160 and 0x817C.
        {"wave dash", "\xE3\x80\x9C", std::string("\x81\x60")},
        {"minus sign", "\xE2\x88\x92", std::string("\x81\x7C")},
        {"plain text", "ソニー仙台", Sj("ソニー仙台")},
    };
    for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.cp932) << c.why;
}

TEST(TypedText, ATagCharacterTypedIntoACellIsRefused) {
    TempDir t;
    demo::MakeDemoTree(t.Path(), {2010, 4, 17}, nullptr);
    DriverOptions o;
    o.root = t.Path();
    o.today = {2010, 4, 17};
    std::istringstream in(
        "command 10 0\ncell 11 AB\xF3\xA0\x80\x81"
        "CD\ncell 12 CD\ndump sheet\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(o, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "message: Shift-JIS で表せない文字が含まれています。入力を取り消しました。\n"
              "row 1: ||CD|||||||\n");
}

}  // namespace
}  // namespace ks
