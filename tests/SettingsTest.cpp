// The settings files: reading with defaults and messages, and the key
// group writers.
#include "TestSupport.h"
#include "core/Messages.h"
#include "store/Settings.h"

namespace ks {
namespace {

using namespace test;

// Joins each line with a CRLF after it, giving the exact bytes the writers must produce; {"F9"}
// becomes "F9\r\n".
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// Each case holds only the colour line and the end marker. Codes ending 10, 08 and 15 keep that
// set, while codes ending 16 and 00 read as set 1. The keys that are absent take their defaults:
// totoNewest 5000, goal3Oldest 0 and displayForm false.
TEST(Settings, ColourCodesAndDefaults) {
    struct Case {
        const char* line;
        int set;
    } cases[] = {{"0x0100:0x0110", 10}, {"0x0100:0x0116", 1},  {"0x0100:0x0101", 1},
                 {"0x0100:0x0108", 8},  {"0x0100:0x0115", 15}, {"0x0100:0x0100", 1}};
    for (const Case& c : cases) {
        TempDir t;
        WriteLines(t.Path() / "Setting/Setting.dat", {c.line, "F9"});
        RecordingHost host;
        SettingsValues v;
        ReadSettings(host, DataRoot(t.Path()), v);
        EXPECT_EQ(v.colorSet, c.set) << c.line;
        EXPECT_EQ(v.totoNewest, 5000);
        EXPECT_EQ(v.goal3Oldest, 0);
        EXPECT_FALSE(v.displayForm);
    }
}

// One temp dir is used in two stages. With no Setting folder, the preset colour 8 falls back to 1
// and no message is raised. Once the folder exists but the file does not, a kNoFile message is
// raised.
TEST(Settings, MissingFolderOrFileFallsBackToSetOne) {
    TempDir t;
    RecordingHost host;
    SettingsValues v;
    v.colorSet = 8;
    ReadSettings(host, DataRoot(t.Path()), v);
    EXPECT_EQ(v.colorSet, 1);
    EXPECT_TRUE(host.messages.empty());  // no folder: nothing to say
    // Makes only the folder, so that the next read reaches the case of a missing file.
    fs::create_directories(t.Path() / "Setting");
    ReadSettings(host, DataRoot(t.Path()), v);
    EXPECT_EQ(host.messages, std::vector<std::string>{msg::kNoFile});
    std::array<int, 4> rates{5, 5, 5, 5};
    // A missing Setting2.dat sets all four rates to 1, replacing the 5s.
    ReadSettings2(host, DataRoot(t.Path()), rates);
    EXPECT_EQ(rates, (std::array<int, 4>{1, 1, 1, 1}));
}

// The non-integer "abc" throws ConversionError. Values read before it stay in v: colour 3 and
// totoNewest 720. goal3Newest keeps its default of 5000.
TEST(Settings, ANonIntegerStopsTheReadingAndKeepsWhatWasRead) {
    TempDir t;
    WriteLines(t.Path() / "Setting/Setting.dat",
               {"0x0100:0x0103", "0x0200:720", "0x0300:abc", "0x0400:9", "F9"});
    RecordingHost host;
    SettingsValues v;
    EXPECT_THROW(ReadSettings(host, DataRoot(t.Path()), v), ConversionError);
    EXPECT_EQ(v.colorSet, 3);
    EXPECT_EQ(v.totoNewest, 720);
    EXPECT_EQ(v.goal3Newest, 5000);
}

// Sets every key from 0x0100 to 0x2000. The filler after F9 carries twelve-digit values that would
// not pass as int, yet nothing throws. That shows reading ends at F9 even when the file is over
// 1,000 bytes.
TEST(Settings, ReadsEveryKeyUpToF9AndAnOversizedFileWhole) {
    TempDir t;
    std::vector<std::string> lines{
        "0x0100:0x0102", "0x0200:700", "0x0300:701", "0x0400:702", "0x0500:600",
        "0x0600:601",    "0x0700:602", "0x1000:2",   "0x1500:1",   "0x1600:0",
        "0x1700:3",      "0x2000:1",   "F9"};
    // Past the end marker, filler that takes the file over 1,000 bytes.
    for (int i = 0; i < 60; ++i) lines.push_back("0x0200:999999999999");
    WriteLines(t.Path() / "Setting/Setting.dat", lines);
    RecordingHost host;
    SettingsValues v;
    ReadSettings(host, DataRoot(t.Path()), v);
    EXPECT_EQ(v.colorSet, 2);
    EXPECT_EQ(v.totoNewest, 700);
    EXPECT_EQ(v.goal3Oldest, 602);
    EXPECT_EQ(v.displayForm, 2);
    EXPECT_EQ(v.web, 3);
    EXPECT_EQ(v.leagueStyle, 1);
}

// Only the zero rates are raised to 1; 45 and 12 pass through unchanged.
TEST(Settings, ZeroHitRateReadsAsOne) {
    TempDir t;
    WriteLines(t.Path() / "Setting/Setting2.dat",
               {"0x0100:0", "0x0200:45", "0x0300:0", "0x0400:12", "F9"});
    RecordingHost host;
    std::array<int, 4> rates{};
    ReadSettings2(host, DataRoot(t.Path()), rates);
    EXPECT_EQ(rates, (std::array<int, 4>{1, 45, 1, 12}));
}

// Colour 8 is written as 0x0108 on line one. The other lines and the CRLF endings come back byte
// for byte.
TEST(Settings, ColourSetRewritesLineOneOnly) {
    TempDir t;
    WriteLines(t.Path() / "Setting/Setting.dat", {"0x0100:0x0101", "0x0200:500", "0x1000:1", "F9"});
    ASSERT_TRUE(WriteColorSet(DataRoot(t.Path()), 8));
    EXPECT_EQ(ReadBytes(t.Path() / "Setting/Setting.dat"),
              Lines({"0x0100:0x0108", "0x0200:500", "0x1000:1", "F9"}));
}

// Pool 1 with no round keys inserts all six before F9: 500 under 0x0200, 450 under 0x0500, 1000
// under 0x0300 and 0x0400, and 0 for the rest. Pool 2 with only the newest keys replaces 0x0300
// with 21 and adds 0x0500 to 0x0700, with 5 under 0x0600. Pool 3 with all six replaces 0x0400 and
// 0x0700 in place and leaves 0x1000 after them.
TEST(Settings, RoundRangeInItsThreeShapes) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        int pool, newest, oldest;
        std::string after;
    } cases[] = {
        {"no round keys yet",
         {"0x0100:0x0101", "F9"},
         1,
         500,
         450,
         Lines({"0x0100:0x0101", "0x0200:500", "0x0300:1000", "0x0400:1000", "0x0500:450",
                "0x0600:0", "0x0700:0", "F9"})},
        {"newest keys only",
         {"0x0100:0x0101", "0x0200:10", "0x0300:20", "0x0400:30", "F9"},
         2,
         21,
         5,
         Lines({"0x0100:0x0101", "0x0200:10", "0x0300:21", "0x0400:30", "0x0500:0", "0x0600:5",
                "0x0700:0", "F9"})},
        {"all six keys",
         {"0x0100:0x0101", "0x0200:10", "0x0300:20", "0x0400:30", "0x0500:1", "0x0600:2",
          "0x0700:3", "0x1000:1", "F9"},
         3,
         31,
         4,
         Lines({"0x0100:0x0101", "0x0200:10", "0x0300:20", "0x0400:31", "0x0500:1", "0x0600:2",
                "0x0700:4", "0x1000:1", "F9"})},
    };
    for (const Case& c : cases) {
        TempDir t;
        WriteLines(t.Path() / "Setting/Setting.dat", c.before);
        ASSERT_TRUE(WriteRoundRange(DataRoot(t.Path()), c.pool, c.newest, c.oldest));
        EXPECT_EQ(ReadBytes(t.Path() / "Setting/Setting.dat"), c.after) << c.name;
    }
}

// The first WriteDisplayForm adds 0x1000 just before F9. The second replaces it in place, while
// the import keys 0x1500 to 0x1700 sit between it and F9.
TEST(Settings, KeyGroupsReplaceInPlaceOrGoBeforeF9) {
    TempDir t;
    const fs::path file = t.Path() / "Setting/Setting.dat";
    WriteLines(file, {"0x0100:0x0101", "0x0200:5000", "F9"});
    DataRoot root(t.Path());
    ASSERT_TRUE(WriteDisplayForm(root, 1));
    EXPECT_EQ(ReadBytes(file), Lines({"0x0100:0x0101", "0x0200:5000", "0x1000:1", "F9"}));
    ASSERT_TRUE(WriteImportChoices(root, 2, 0, 1));
    ASSERT_TRUE(WriteDisplayForm(root, 2));
    EXPECT_EQ(ReadBytes(file), Lines({"0x0100:0x0101", "0x0200:5000", "0x1000:2", "0x1500:2",
                                      "0x1600:0", "0x1700:1", "F9"}));
    // A missing folder and file are made, holding the group and "F9".
    TempDir empty;
    // Creates both the missing Setting folder and Setting2.dat, writing the four rates in order
    // under 0x0100 to 0x0400.
    ASSERT_TRUE(WriteHitRates(DataRoot(empty.Path()), {69, 40, 20, 17}));
    EXPECT_EQ(ReadBytes(empty.Path() / "Setting/Setting2.dat"),
              Lines({"0x0100:69", "0x0200:40", "0x0300:20", "0x0400:17", "F9"}));
}

}  // namespace
}  // namespace ks
