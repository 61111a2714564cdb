// The round half of the hit statistics: a saved round on the sheet, the
// hundred-round summaries with their prize classes and rates, the stored
// overall rates and the rate chart.
#include <algorithm>

#include "DriverSession.h"
#include "core/Convert.h"
#include "records/ForecastFile.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/records/HitStatsScreen.h"
#include "ui/records/RoundFiles.h"

namespace ks {
namespace {

using records::PickLine;
using records::PoolRound;
using test::ReadBytes;
using test::Session;
using test::WriteBytes;

// A toto round with `hits` of its 13 lines marked "○"; the categories of
// the lines come from `cats` (J1 when it runs out).
PoolRound Toto(int round, int hits, std::vector<const char*> cats = {}) {
    PoolRound r;
    r.round = IntToStr(round);
    for (int i = 0; i < 13; ++i) {
        PickLine l{Sj(i < static_cast<int>(cats.size()) ? cats[i] : "J1"),
                   Sj("鹿島"),
                   Sj("浦和"),
                   {true, false, false},
                   "1-0",
                   Sj(i < hits ? "○" : "×")};
        r.lines.push_back(l);
    }
    r.summaries = {{IntToStr(hits) + "/13", IntToStr(hits * 100 / 13) + "%"}};
    return r;
}

PoolRound Mini(int round, const char* rateA, const char* rateB) {
    PoolRound r;
    r.pool = Pool::Mini;
    r.round = IntToStr(round);
    for (int i = 0; i < 10; ++i)
        r.lines.push_back({Sj("J2"), Sj("札幌"), Sj("仙台"), {false, true, false}, "", Sj("○")});
    r.summaries = {{"5/5", rateA}, {"0/5", rateB}};
    return r;
}

void Lay(const fs::path& root, const PoolRound& r) {
    std::string folder = records::InfoOf(r.pool).folder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    WriteBytes(root / folder / ToUtf8(records::RoundName(r.pool, StrToInt(r.round)) + ".txt"),
               records::FormatRound(r));
}

std::string Row(Session& s, int row) {
    std::string out;
    for (int c = 0; c < 7; ++c) out += ToUtf8(s.window.sheet.At(row, c).text) + (c < 6 ? "|" : "");
    return out;
}

TEST(HitStats, TheTotoSummaryCountsLeagueHitsAndPrizes) {
    Session s([](const fs::path& root) {
        fs::create_directories(root / "Data/Data_Toto");
        Lay(root, Toto(10, 13));
        Lay(root, Toto(11, 12));
        Lay(root, Toto(12, 11));
        Lay(root, Toto(13, 7));
        // Every hit in a cup line: nothing counts.
        Lay(root, Toto(14, 13, std::vector<const char*>(13, "ナビスコ")));
        // Two J2 lines among the hits.
        Lay(root, Toto(15, 3, {"J2", "J2"}));
    });
    s.Run("index cb_Info_03 1\n");
    EXPECT_EQ(Row(s, 0), "回|J1試合|J1的中|J2試合|J2的中|的中数|的中率");
    EXPECT_EQ(Row(s, 1), "第15回|11|1|2|2|3/13|23%");
    EXPECT_EQ(Row(s, 2), "第14回|0|0|0|0|0/0|0%");
    EXPECT_EQ(Row(s, 3), "第13回|13|7|0|0|7/13|53%");
    EXPECT_EQ(Row(s, 4), "第12回|13|11|0|0|11/13|84%");
    EXPECT_EQ(s.window.sheet.At(4, 3).background, (Rgb{0xFF, 0xFF, 0xDD}));
    EXPECT_EQ(s.window.sheet.At(5, 0).background, (Rgb{0xFF, 0xEE, 0xDD}));
    EXPECT_EQ(s.window.sheet.At(6, 6).background, (Rgb{0xFF, 0xDD, 0xDD}));
    EXPECT_EQ(s.window.sheet.At(0, 0).background, (Rgb{0xFF, 0xEE, 0x00}));
    const ui::StringGrid& g = s.window.dataSheetPanel->SG_2;
    EXPECT_EQ(ToUtf8(g.CellText(0, 0)), "toto");
    EXPECT_EQ(ToUtf8(g.CellText(3, 4)), "1等");
    // 66 league matches, 46 hits: 69%; one prize of each class.
    EXPECT_EQ(g.CellText(0, 5), "65");
    EXPECT_EQ(g.CellText(1, 5), "46");
    EXPECT_EQ(g.CellText(2, 5), "70%");
    EXPECT_EQ(g.CellText(3, 5) + g.CellText(4, 5) + g.CellText(5, 5), "111");
    EXPECT_TRUE(ReadBytes(s.dir.Path() / "Setting/Setting2.dat").find("0x0100:70\r\n") !=
                std::string::npos);
    EXPECT_EQ(ToUtf8(s.window.hitStats->pnl_Chart[0]->Caption()), "70%");
}

TEST(HitStats, MiniAveragesLeaveOutUnknownRates) {
    Session s([](const fs::path& root) {
        Lay(root, Mini(60, "100%", "??%"));
        Lay(root, Mini(61, "40%", "20%"));
        // Names are found whatever the letter case of their prefix.
        fs::rename(root / "Data/Data_MiniToto/mini第61回.txt",
                   root / "Data/Data_MiniToto/MINI第61回.txt");
        Lay(root, Mini(40, "0%", "0%"));  // at or below 50: not read from above 50
    });
    s.Run("index cb_Info_05 1\n");
    EXPECT_EQ(s.window.state.HitRates[1], 70);
    EXPECT_EQ(s.window.state.HitRates[2], 20);
    EXPECT_EQ(s.window.sheet.At(3, 0).text, "");
    EXPECT_EQ(s.window.sheet.At(2, 3).background,
              (Rgb{0xFF, 0xDD, 0xDD}));  // round 60: sheet A won
    EXPECT_EQ(ToUtf8(s.window.dataSheetPanel->SG_2.CellText(4, 4)), "当選");
    EXPECT_EQ(s.window.dataSheetPanel->SG_2.CellText(4, 5), "1");
}

TEST(HitStats, ARoundViewMarksItsHitLines) {
    Session s([](const fs::path& root) { Lay(root, Toto(512, 2)); });
    s.Run("select cb_Info_03 第512回\n");
    EXPECT_EQ(ToUtf8(s.window.sheet.At(0, 1).text), "第512回");
    EXPECT_EQ(s.window.sheet.At(2, 4).background, (Rgb{0xFF, 0xDD, 0xDD}));
    EXPECT_NE(s.window.sheet.At(2, 1).background,
              (Rgb{0xFF, 0xDD, 0xDD}));  // the club keeps its colours
    EXPECT_NE(s.window.sheet.At(4, 4).background, (Rgb{0xFF, 0xDD, 0xDD}));
    EXPECT_TRUE(s.window.sheet.At(16, 0).bold);
    EXPECT_EQ(ToUtf8(s.window.sheet.At(16, 1).text), "2/13");
    s.Run("index cb_Info_03 0\n");
    EXPECT_EQ(s.window.sheet.At(0, 1).text, "");
}

TEST(HitStats, TheRateChartSpansOneRectanglePerQuadrant) {
    Session s;
    s.window.state.HitRates = {50, 100, 0, 25};
    s.window.hitStats->DrawRateChart();
    auto rect = [&](int i) { return s.window.hitStats->img_Radar[i]->Geometry(); };
    // Centre at (24 + 81, 10 + 81); toto 40 up, mini A 81 right, mini B 0
    // down, GOAL3 20 left.
    EXPECT_EQ(rect(0), (ui::Rect{105, 51, 81, 40}));
    EXPECT_EQ(rect(1), (ui::Rect{105, 91, 81, 0}));
    EXPECT_EQ(rect(2), (ui::Rect{85, 91, 20, 0}));
    EXPECT_EQ(rect(3), (ui::Rect{85, 51, 20, 40}));
    EXPECT_EQ(ToUtf8(s.window.hitStats->pnl_Chart[3]->Caption()), "25%");
}

TEST(HitStats, StartUpStoresTheRatesOfTheSavedRounds) {
    Session s([](const fs::path& root) { Lay(root, Toto(3, 13)); });
    EXPECT_EQ(s.window.state.HitRates[0], 100);
    EXPECT_TRUE(ReadBytes(s.dir.Path() / "Setting/Setting2.dat").find("0x0100:100\r\n") !=
                std::string::npos);
    EXPECT_EQ(s.window.roundFiles->cb_Info_03.Index(), 0);
}

}  // namespace
}  // namespace ks
