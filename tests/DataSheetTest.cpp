// The data sheet: filling from a file buffer, layouts, colours and the
// numbered command table.
#include <memory>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "core/ClubColorIndex.h"
#include "core/DataSheet.h"
#include "core/SheetCommands.h"

namespace ks {
namespace {

// Each field is "n_f", so a cell's text names the line and field it came from; TenFieldLine(2)
// starts "2_0,2_1," and ends ",2_9,\r\n".
std::string TenFieldLine(int n) {
    std::string l;
    for (int f = 0; f < 10; ++f) l += std::to_string(n) + "_" + std::to_string(f) + ",";
    return l + "\r\n";
}

TEST(FillSheet, StopsAfterCell1019AtTheStartOfLine103) {
    std::string buf, at103;
    size_t pos103 = 0;
    for (int line = 1; line <= 110; ++line) {
        if (line == 103) pos103 = buf.size();
        buf += TenFieldLine(line);
    }
    DataSheet s;
    EXPECT_EQ(FillSheetFromBuffer(s, buf), pos103);
    EXPECT_EQ(s[0].text, "1_0");
    EXPECT_EQ(s[1019].text, "102_9");
}

TEST(FillSheet, TenFieldLinesFillOneRowEach) {
    DataSheet s;
    std::string buf = TenFieldLine(1) + TenFieldLine(2);
    // When the whole buffer fits, the returned offset is its full size.
    EXPECT_EQ(FillSheetFromBuffer(s, buf), buf.size());
    EXPECT_EQ(s.At(1, 0).text, "2_0");
    EXPECT_EQ(s.At(1, 9).text, "2_9");
    EXPECT_EQ(s.At(2, 0).text, "");
}

TEST(FillSheet, AnElevenFieldLineShiftsWhatFollows) {
    DataSheet s;
    std::string eleven = "a,b,c,d,e,f,g,h,i,j,k,\r\n";
    FillSheetFromBuffer(s, eleven + TenFieldLine(2));
    EXPECT_EQ(s[10].text, "k");
    EXPECT_EQ(s[11].text, "2_0");
    EXPECT_EQ(s[20].text, "2_9");
}

TEST(FillSheet, KeepsBlanksEmptyFieldsAndALastLineWithoutCrLf) {
    DataSheet s;
    // The first line holds four fields (" ", 日付, an empty one, ソ) in cells 0..3. The second line
    // therefore starts at cell 4, giving 2010, 04, 17 and 鹿島 in cells 4..7. It is read even
    // without a closing CRLF.
    const std::string buf = Sj(" ,日付,,ソ,") + "\r\n" + Sj("2010,04,17,鹿島,");
    EXPECT_EQ(FillSheetFromBuffer(s, buf), buf.size());
    EXPECT_EQ(s[0].text, " ");
    EXPECT_EQ(s[2].text, "");
    EXPECT_EQ(s[3].text, Sj("ソ"));
    EXPECT_EQ(s[7].text, Sj("鹿島"));
}

TEST(FillSheet, ATrailingFieldWithoutCommaIsKept) {
    DataSheet s;
    // A last field with no comma ends at the CR and still fills its cell; the cell after it stays
    // empty.
    FillSheetFromBuffer(s, "a,b\r\n");
    EXPECT_EQ(s[1].text, "b");
    EXPECT_EQ(s[2].text, "");
}

TEST(RateColor, BandEdgesTakeTheHigherBand) {
    struct Case {
        int percent;
        Rgb color;
    } cases[] = {
        {100, {255, 0, 0}},  {85, {255, 0, 0}},   {84, {255, 102, 0}},   {70, {255, 102, 0}},
        {69, {0, 170, 0}},   {50, {0, 170, 0}},   {49, {0, 136, 170}},   {30, {0, 136, 170}},
        {29, {51, 51, 255}}, {15, {51, 51, 255}}, {14, {119, 119, 204}}, {0, {119, 119, 204}},
    };
    for (const Case& c : cases) {
        Cell cell;
        RateColor(cell, c.percent);
        EXPECT_EQ(ToHex(cell.textColor), ToHex(c.color)) << c.percent;
    }
}

TEST(ClubColor, FormerNamesTakeTheCurrentClubsColours) {
    ClubColorTable colors;
    colors[0] = {Sj("柏"), {238, 238, 68}, {0, 0, 0}};
    colors[1] = {Sj("鹿島"), {204, 17, 34}, {0, 0, 0}};
    ClubNameTable names;
    // A name row lists the current name first and former names after it. 住友金属 is found in row 3,
    // whose current name 鹿島 matches colors[1], so it is painted (204,17,34), i.e. #CC1122, and
    // bold.
    names[3] = {Sj("鹿島"), Sj("住友金属"), Sj("未登録")};

    Cell former;
    former.text = Sj("住友金属");
    ApplyClubColor(former, colors, names);
    EXPECT_EQ(ToHex(former.background), "#CC1122");
    EXPECT_TRUE(former.bold);

    Cell unknown, empty;
    unknown.text = Sj("ソニー仙台");
    ApplyClubColor(unknown, colors, names);
    ApplyClubColor(empty, colors, names);
    // A name in neither table, and an empty cell, both get the #F0F0F0 background and no bold.
    EXPECT_EQ(ToHex(unknown.background), "#F0F0F0");
    EXPECT_FALSE(unknown.bold);
    EXPECT_FALSE(empty.bold);
}

// The index paints every name exactly as the scan over the tables does:
// names listed in several rows, a colour entry named twice, a former name
// that is also another club's colour name, empty current names and an
// index kept while the tables are unchanged and made anew when they change.
TEST(ClubColors, IndexPaintsAsTheScanDoes) {
    // The fixed seed makes all 40 rounds the same on every run. The pool holds overlapping names
    // such as "AB" and "BA" and the empty string.
    std::mt19937 random(7);
    const std::vector<std::string> pool{"A", "B", "C", "AB", "BA", "CC", "D", "", "E", "F"};
    auto pick = [&] { return pool[random() % pool.size()]; };
    for (int round = 0; round < 40; ++round) {
        ClubColorTable colors;
        ClubNameTable names;
        for (size_t i = 0; i < colors.size(); ++i) {
            // Only the first twelve colour entries get a name, so duplicate and empty colour names
            // occur.
            colors[i].name = i < 12 ? pick() : std::string();
            colors[i].background = {static_cast<uint8_t>(i), static_cast<uint8_t>(round), 1};
            colors[i].text = {2, static_cast<uint8_t>(i), 3};
        }
        for (size_t r = 0; r < 8; ++r)
            for (std::string& n : names[r]) n = random() % 3 == 0 ? pick() : std::string();
        const std::shared_ptr<const ClubColorIndex> index = ClubColorIndexFor(colors, names);
        // While both tables are unchanged, the same shared index object is returned, not a copy.
        EXPECT_EQ(ClubColorIndexFor(colors, names), index);  // kept while unchanged
        for (const std::string& text : pool) {
            Cell scanned, looked;
            scanned.text = looked.text = text;
            ApplyClubColor(scanned, colors, names);
            index->Apply(looked);
            EXPECT_EQ(looked.background, scanned.background) << round << " " << text;
            EXPECT_EQ(looked.textColor, scanned.textColor) << round << " " << text;
            EXPECT_EQ(looked.bold, scanned.bold) << round << " " << text;
        }
        // Changing one former name is enough for a different index to be made.
        names[0][0] += "x";
        EXPECT_NE(ClubColorIndexFor(colors, names), index);  // made anew after a change
    }
}

TEST(Layouts, ApplyBandByBand) {
    DataSheet s;
    int repaints = 0;
    ApplyLayout(s, *FindLayout(Cmd::LayoutMatchResults), [&] { ++repaints; });
    // The match-results layout reports one repaint for each of its four bands; cell 1019 ends up
    // at left 552 and cell 1013 at width 90.
    EXPECT_EQ(repaints, 4);
    EXPECT_EQ(s[1019].left, 552);
    EXPECT_EQ(s[1013].width, 90);
    EXPECT_EQ(s[10].left, 0);

    // Layout 49 stops at row 54: its last band ends below its start.
    ApplyLayout(s, *FindLayout(Cmd::LayoutCategories), nullptr);
    // Cell 549 is row 54's last cell and takes the new width. Cell 553 keeps the 90 the earlier
    // layout gave it.
    EXPECT_EQ(s[549].width, 32);
    EXPECT_EQ(s[550].width, 50);  // still layout 46
    EXPECT_EQ(s[550].left, 0);
    EXPECT_EQ(s[553].width, 90);
    // Layout 48 leaves row 101 alone.
    ApplyLayout(s, *FindLayout(Cmd::LayoutStadiums), nullptr);
    // Cell 1009 ends row 100 and takes width 30, while cell 1010 opens row 101 and keeps its
    // earlier 50.
    EXPECT_EQ(s[1009].width, 30);
    EXPECT_EQ(s[1010].width, 50);
}

TEST(SheetCommands, OnlyRegisteredCommandsRun) {
    DataSheet s;
    SheetCommands cmds(s);
    int ran = 0;
    cmds.Register(Cmd::ClearSheet, [&](SheetContext ctx, int arg) {
        ran += arg;
        ctx[0].text = "cleared";
    });
    s[5].text = "keep";
    // A version taken before the runs proves that running unregistered commands changed no cell.
    uint64_t version = s.Version();
    for (Cmd c : {Cmd::FillSelectionLists, Cmd::Standings, Cmd::StatusRun}) cmds.Run(c, 1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(s[5].text, "keep");
    EXPECT_EQ(s.Version(), version);
    EXPECT_FALSE(cmds.Has(Cmd::StatusRun));
    cmds.Run(Cmd::ClearSheet, 3);
    // A registered command receives the argument passed to Run, here 3, and the sheet context it
    // writes through.
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(s[0].text, "cleared");
}

// A script names a command by its number: the program's numbers name their
// commands, the gaps and everything outside name none.
TEST(SheetCommands, NumbersNameTheirCommands) {
    const struct {
        int number;
        std::optional<Cmd> cmd;
    } cases[] = {
        {0, Cmd::FillSelectionLists}, {1, Cmd::ClearSheet},         {47, Cmd::LayoutDefault},
        {51, Cmd::LayoutImportNames}, {54, Cmd::CountryTrendChart}, {65, Cmd::SaveClubNames},
        {99, Cmd::StatusRun},         {52, std::nullopt},           {53, std::nullopt},
        {56, std::nullopt},           {59, std::nullopt},           {66, std::nullopt},
        {98, std::nullopt},           {100, std::nullopt},          {255, std::nullopt},
        {256, std::nullopt},          {-1, std::nullopt},
    };
    // Numbers 52, 53, 56, 59, 66 and 98 fall in gaps, and 100, 255, 256 and -1 lie outside the
    // table; all of them name no command.
    for (const auto& c : cases) EXPECT_EQ(CmdFromNumber(c.number), c.cmd) << c.number;
    // Every command's number names it back.
    for (const CmdTraits& t : kCmdTraits) EXPECT_EQ(CmdFromNumber(Number(t.cmd)), t.cmd);
}

}  // namespace
}  // namespace ks
