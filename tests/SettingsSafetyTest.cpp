// The settings writers keep every key they do not own, refuse a file they
// cannot read whole, and values out of their groups' range fall back to
// the design item.
#include <functional>

#include "WindowFixture.h"
#include "store/Settings.h"
#include "ui/frame/ColourSets.h"

namespace ks {
namespace {

using test::ReadBytes;
using test::RecordingHost;
using test::StartedWindow;
using test::TempDir;
using test::WriteBytes;
using test::WriteLines;

// A std::string of one NUL byte, so that concatenating it into the settings bytes below keeps the
// NUL rather than ending the text there.
const std::string kNul(1, '\0');

// The demo database with its Setting.dat replaced by `lines` (none: no
// Setting.dat at all).
std::function<void(const fs::path&)> DemoWithSettings(std::vector<std::string> lines) {
    // The lambda captures `lines` by value, so the returned function still holds them after
    // DemoWithSettings returns. The demo tree's own Setting.dat is removed first, so an empty list
    // leaves no Setting.dat at all.
    return [lines](const fs::path& root) {
        demo::MakeDemoTree(root, {2010, 4, 17}, nullptr);
        fs::remove(root / "Setting/Setting.dat");
        if (!lines.empty()) WriteLines(root / "Setting/Setting.dat", lines);
    };
}

// Each case puts one line between the same first line and "F9", reads the file, and checks a
// single field. A value outside its group reads as nullopt: 0x1000:2 keeps 2, while 0x1000:9 and
// 0x1000:-1 give nothing, and 0x1700 accepts 3 but not 4.
TEST(SettingsRange, AnItemOutsideItsGroupReadsAsTheDesignItem) {
    struct Case {
        const char* line;
        // A pointer to member, so one table can check several fields of SettingsValues.
        std::optional<int> SettingsValues::*field;
        std::optional<int> value;
    } cases[] = {
        {"0x1000:2", &SettingsValues::displayForm, 2},
        {"0x1000:9", &SettingsValues::displayForm, std::nullopt},
        {"0x1000:-1", &SettingsValues::displayForm, std::nullopt},
        {"0x1500:2", &SettingsValues::browser, 2},
        {"0x1500:3", &SettingsValues::browser, std::nullopt},
        {"0x1600:3", &SettingsValues::browser2, std::nullopt},
        {"0x1700:3", &SettingsValues::web, 3},
        {"0x1700:4", &SettingsValues::web, std::nullopt},
        {"0x2000:1", &SettingsValues::leagueStyle, 1},
        {"0x2000:2", &SettingsValues::leagueStyle, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so no case reads a file written by another.
        TempDir t;
        WriteLines(t.Path() / "Setting/Setting.dat", {"0x0100:0x0101", c.line, "F9"});
        RecordingHost host;
        SettingsValues v;
        ReadSettings(host, DataRoot(t.Path()), v);
        EXPECT_EQ(v.*c.field, c.value) << c.line;
    }
}

// The stored 9 is out of range, so the group starts at index 0 with its "気温" caption. Opening and
// closing the overlay writes 0 in place of the 9 and keeps the other lines in order.
TEST(SettingsRange, ClosingTheDisplayDataOverlayWritesTheDesignItem) {
    StartedWindow st({2010, 4, 17}, DemoWithSettings({"0x0100:0x0101", "0x1000:9", "F9"}));
    auto& group = st.Get<ui::RadioGroup>("rg_DataMode");
    EXPECT_EQ(group.Index(), 0);
    EXPECT_EQ(st.Utf8Caption("l_DataSet"), "気温");
    st.Click("m6_6");
    st.Click("btn_Close2");
    EXPECT_EQ(ReadBytes(st.Root() / "Setting/Setting.dat"), "0x0100:0x0101\r\n0x1000:0\r\nF9\r\n");
}

// A click on rg_Browser rewrites all three import keys. The out-of-range 0x1600:7 is written back
// as 0, while 0x1500:1 and 0x1700:2 stay as they were.
TEST(SettingsRange, TheImportChoicesOfGroupsNotOnScreenAreKeptInRange) {
    StartedWindow st({2010, 4, 17},
                     DemoWithSettings({"0x0100:0x0101", "0x1500:1", "0x1600:7", "0x1700:2", "F9"}));
    st.Click("rg_Browser");
    EXPECT_EQ(ReadBytes(st.Root() / "Setting/Setting.dat"),
              "0x0100:0x0101\r\n0x1500:1\r\n0x1600:0\r\n0x1700:2\r\nF9\r\n");
}

// With no Setting.dat at start, the display form is saved first and the colour set second. The
// colour write must keep the 0x1000 line that the first write created.
TEST(SettingsKeep, TheDisplayFormOfANewSettingFileSurvivesTheColourSet) {
    StartedWindow st({2010, 4, 17}, DemoWithSettings({}));
    auto& group = st.Get<ui::RadioGroup>("rg_DataMode");
    st.Click("m6_6");
    group.SetIndex(1);
    st.Click("btn_Close2");
    st.Click("m6_1");
    auto& looks = *st.window.colourSets;
    looks.cb_Color[7]->SetChecked(true);
    // Checking the box alone is not the whole of a click here, so its mouse-up handler is run as a
    // click would run it.
    st.window.Invoke(looks.cb_Color[7]->OnMouseUp);
    st.Click("btn_SetOk");
    EXPECT_EQ(ReadBytes(st.Root() / "Setting/Setting.dat"), "0x0100:0x0108\r\n0x1000:1\r\nF9\r\n");

    // A second window built on the same root must read back both saved values.
    RecordingHost host;
    ui::WindowModel next(host, st.Root());
    next.Construct(1366, 768);
    EXPECT_EQ(next.state.ColorSetIndex, 7);
    EXPECT_EQ(next.controls.FindAs<ui::RadioGroup>("rg_DataMode")->Index(), 1);
}

// Range 1 is written twice, with the colour set in between. The second write must replace the
// first 0x0200 line rather than add one, so the first and last find of the key agree. goal3Newest
// is never written and reads as 1000.
TEST(SettingsKeep, RoundRangesFindTheirKeysWhereverTheFileHasThem) {
    TempDir t;
    DataRoot root(t.Path());
    const fs::path file = t.Path() / "Setting/Setting.dat";
    ASSERT_TRUE(WriteDisplayForm(root, 2));
    ASSERT_TRUE(WriteRoundRange(root, 1, 500, 450));
    ASSERT_TRUE(WriteColorSet(root, 8));
    ASSERT_TRUE(WriteRoundRange(root, 1, 510, 450));
    ASSERT_TRUE(WriteRoundRange(root, 2, 30, 3));
    const std::string bytes = ReadBytes(file);
    EXPECT_EQ(bytes.find("0x0200:"), bytes.rfind("0x0200:")) << bytes;  // no key twice
    RecordingHost host;
    SettingsValues v;
    ReadSettings(host, root, v);
    EXPECT_EQ(v.colorSet, 8);
    EXPECT_EQ(v.displayForm, 2);
    EXPECT_EQ(v.totoNewest, 510);
    EXPECT_EQ(v.totoOldest, 450);
    EXPECT_EQ(v.miniNewest, 30);
    EXPECT_EQ(v.miniOldest, 3);
    EXPECT_EQ(v.goal3Newest, 1000);
}

// Each writer must return false and leave both files byte for byte as they were. The hit rates go
// to Setting2.dat, which holds a NUL as well.
TEST(SettingsWhole, AFileWithANulByteIsNotRewritten) {
    // Every reader stops at the NUL byte: the lines after it are unseen.
    const std::string setting = "0x0100:0x0101\r\n0x0200:500\r\n" + kNul + "\r\n0x1000:1\r\nF9\r\n";
    const std::string setting2 = "0x0100:5\r\n" + kNul + "\r\n0x0400:7\r\nF9\r\n";
    struct Case {
        const char* writer;
        std::function<bool(const DataRoot&)> write;
        const char* file;
    } cases[] = {
        {"colour set", [](const DataRoot& r) { return WriteColorSet(r, 8); }, "Setting.dat"},
        {"round range", [](const DataRoot& r) { return WriteRoundRange(r, 1, 600, 1); },
         "Setting.dat"},
        {"display form", [](const DataRoot& r) { return WriteDisplayForm(r, 2); }, "Setting.dat"},
        {"import choices", [](const DataRoot& r) { return WriteImportChoices(r, 1, 1, 1); },
         "Setting.dat"},
        {"league style", [](const DataRoot& r) { return WriteLeagueStyle(r, 1); }, "Setting.dat"},
        {"hit rates",
         [](const DataRoot& r) {
             return WriteHitRates(r, {1, 2, 3, 4});
         },
         "Setting2.dat"},
    };
    for (const Case& c : cases) {
        TempDir t;
        WriteBytes(t.Path() / "Setting/Setting.dat", setting);
        WriteBytes(t.Path() / "Setting/Setting2.dat", setting2);
        EXPECT_FALSE(c.write(DataRoot(t.Path()))) << c.writer;
        EXPECT_EQ(ReadBytes(t.Path() / "Setting/Setting.dat"), setting) << c.writer;
        EXPECT_EQ(ReadBytes(t.Path() / "Setting/Setting2.dat"), setting2) << c.writer;
    }
}

// Messages from startup are cleared first. Then the overlay close and the colour set each fail
// once, and each reports that Setting.dat could not be saved.
TEST(SettingsWhole, TheScreensSayTheSettingWasNotSaved) {
    StartedWindow st({2010, 4, 17}, [](const fs::path& root) {
        demo::MakeDemoTree(root, {2010, 4, 17}, nullptr);
        WriteBytes(root / "Setting/Setting.dat",
                   "0x0100:0x0101\r\n" + kNul + "\r\n0x1000:1\r\nF9\r\n");
    });
    const std::string before = ReadBytes(st.Root() / "Setting/Setting.dat");
    st.host.messages.clear();
    st.Click("m6_6");
    st.Click("btn_Close2");
    st.Click("m6_1");
    st.window.colourSets->cb_Color[7]->SetChecked(true);
    st.Click("btn_SetOk");
    EXPECT_EQ(st.host.messages,
              (std::vector<std::string>{"Setting.dat ファイルに保存できませんでした。",
                                        "Setting.dat ファイルに保存できませんでした。"}));
    EXPECT_EQ(ReadBytes(st.Root() / "Setting/Setting.dat"), before);
}

}  // namespace
}  // namespace ks
