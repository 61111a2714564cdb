/*
 * Builds the hit-rate chart inside pnl_RadarChart and links the three round lists and each pool's
 * round and summary sheet commands to this screen. A change in a round list runs sheet command 1,
 * then the pool's summary command for item 1 or its round command for any later item. Summarize
 * stores the pool's rates in w.state.HitRates, and DrawRateChart turns those four rates into four
 * rectangles around one centre. The chart's scale comes from w.state.Radar, which the constructor
 * fills from the quadrants' start-up geometry, so construction must come before any DrawRateChart.
 */
#include "ui/records/HitStatsScreen.h"

#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "records/HitStats.h"
#include "records/RoundStore.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

using records::Pool;

// The side of a quadrant at its full rate, and where the centre lies in
// the chart panel.
constexpr int kSide = 81;
// Offsets of the chart square inside the panel; the panel height 2 * kSide + 2 * kTop = 182 leaves
// kTop free above and below the 162-pixel square.
constexpr int kLeft = 24, kTop = 10;
constexpr Rgb kChartBack{0x22, 0x22, 0x22};
constexpr Rgb kQuadrant{0x44, 0x99, 0xCC};

// Round view and hundred-round summary commands per pool.
constexpr int kRoundCommand[] = {9, 31, 33};
// Both tables are indexed by static_cast<int>(pool), so their order must stay Toto, Mini, Goal3.
constexpr int kSummaryCommand[] = {17, 32, 34};

}  // namespace

HitStatsScreen::HitStatsScreen(WindowModel& w) : w_(w) {
    ControlRegistry& r = w.controls;
    // Beside the sheet where the status bars stand; the toto side bar shows
    // it instead of them.
    pnl_RadarChart.SetGeometry({652, 152, 428, 2 * kSide + 2 * kTop});
    pnl_RadarChart.SetColor(kChartBack);
    pnl_RadarChart.SetVisible(false);
    r.Add(pnl_RadarChart);
    // The square the quadrants fill at 100%, under them.
    radarFrame.SetParent(pnl_RadarChart.Name());
    // The frame is the full 162 by 162 square, so a quadrant at 100% exactly covers its corner of
    // it.
    radarFrame.SetGeometry({kLeft, kTop, 2 * kSide, 2 * kSide});
    radarFrame.SetColor({0x33, 0x33, 0x33});
    r.Add(radarFrame);
    // img_Radar1 top right, 2 bottom right, 3 bottom left, 4 top left.
    const Rect places[] = {{kLeft + kSide, kTop, kSide, kSide},
                           {kLeft + kSide, kTop + kSide, kSide, kSide},
                           {kLeft, kTop + kSide, kSide, kSide},
                           {kLeft, kTop, kSide, kSide}};
    const char* const titles[] = {"TOTO", "miniA", "miniB", "GOAL3"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = IntToStr(i + 1);
        img_Radar[i] = std::make_unique<Panel>("img_Radar" + n);
        img_Radar[i]->SetParent(pnl_RadarChart.Name());
        img_Radar[i]->SetGeometry(places[i]);
        img_Radar[i]->SetColor(kQuadrant);
        r.Add(*img_Radar[i]);
        chartTitles[i] = std::make_unique<Label>("lb_Chart" + n, titles[i]);
        chartTitles[i]->SetParent(pnl_RadarChart.Name());
        // Titles stack 38 pixels apart to the right of the square (x 222, y 18, 56, 94, 132); each
        // pnl_Chart caption sits at x 286 beside its title.
        chartTitles[i]->SetGeometry({2 * kSide + 60, kTop + 8 + 38 * i, 60, 18});
        chartTitles[i]->SetFontColor({220, 220, 220});
        r.Add(*chartTitles[i]);
        pnl_Chart[i] = std::make_unique<Panel>("pnl_Chart" + n);
        pnl_Chart[i]->SetParent(pnl_RadarChart.Name());
        pnl_Chart[i]->SetGeometry({2 * kSide + 124, kTop + 6 + 38 * i, 64, 22});
        r.Add(*pnl_Chart[i]);
    }
    // The two axes through the centre, over the quadrants.
    radarAxes[0].SetGeometry({kLeft, kTop + kSide, 2 * kSide, 1});
    radarAxes[1].SetGeometry({kLeft + kSide, kTop, 1, 2 * kSide});
    for (Panel& axis : radarAxes) {
        axis.SetParent(pnl_RadarChart.Name());
        axis.SetColor({0xC0, 0xC0, 0xC0});
        r.Add(axis);
    }
    // The start-up size of the quadrants, which the chart scales from.
    RadarGeometry& g = w.state.Radar;
    // DrawRateChart uses only this width as its scale; top is the first quadrant's top (kTop) and
    // radar4Left the fourth's left (kLeft), which puts the centre at (kLeft + kSide, kTop +
    // kSide).
    g.width = img_Radar[0]->Geometry().width;
    g.height = img_Radar[0]->Geometry().height;
    g.top = img_Radar[0]->Geometry().top;
    g.radar4Left = img_Radar[3]->Geometry().left;

    RoundFiles& rf = *w.roundFiles;
    // These bind the same handlers RoundFiles sets, but directly to this object; whichever
    // assignment runs last stays.
    rf.cb_Info_03.OnChange = [this] { cb_Info_03Change(); };
    rf.cb_Info_05.OnChange = [this] { cb_Info_05Change(); };
    rf.cb_Info_06.OnChange = [this] { cb_Info_06Change(); };
    for (ComboBox* c : {&rf.cb_Info_03, &rf.cb_Info_05, &rf.cb_Info_06}) c->SetEnabled(true);

    SheetCommands& c = w.commands;
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        // Each lambda captures its pool and ignores the sheet context and argument.
        c.Register(kRoundCommand[static_cast<int>(pool)],
                   [this, pool](SheetContext, int) { ShowRound(pool); });
        c.Register(kSummaryCommand[static_cast<int>(pool)],
                   [this, pool](SheetContext, int) { Summarize(pool); });
    }
    // The first drawing shows whatever HitRates holds when the screen is built.
    DrawRateChart();
}

ComboBox& HitStatsScreen::RoundList(Pool pool) {
    RoundFiles& rf = *w_.roundFiles;
    // Any pool other than Toto and Mini gets cb_Info_06.
    return pool == Pool::Toto ? rf.cb_Info_03 : pool == Pool::Mini ? rf.cb_Info_05 : rf.cb_Info_06;
}

void HitStatsScreen::RoundListChange(Pool pool) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.edt_Info03.SetText(Sj("処理中"));
    w_.host.Repaint();
    // Done's destructor empties the busy text however the handler ends, a throw included.
    struct Done {
        EditBox& box;
        ~Done() { box.SetText(""); }
    } done{s.edt_Info03};
    ComboBox& list = RoundList(pool);
    w_.SheetCommand(1, 0);
    // Item 0 is the pool's title item (and -1 no choice); item 1 is "100回分" and later items are
    // round file names, as FillRoundList builds the list.
    if (list.Index() <= 0) {
        w_.shell->p_Mode1.SetCaption(Sj("参考データ"));
    } else {
        w_.SheetCommand(
            (list.Index() == 1 ? kSummaryCommand : kRoundCommand)[static_cast<int>(pool)], 0);
        // Only the summary writes the rates to disk; a failed write shows a message, yet the
        // caption and chart are still updated.
        if (list.Index() == 1 && !WriteHitRates(w_.root, w_.state.HitRates))
            w_.host.ShowMessage(Sj("Setting2.dat ファイルに保存できませんでした。"));
        // A summary's caption joins the title item and the chosen text, e.g. "toto予想 100回分".
        w_.shell->p_Mode1.SetCaption(list.Index() == 1 ? list.Items()[0] + " " + list.Text()
                                                       : list.Text());
        s.UseCellStyle(0);
    }
    DrawRateChart();
}

void HitStatsScreen::ShowRound(Pool pool) {
    ComboBox& list = RoundList(pool);
    // Items 0 and 1 name no file.
    if (list.Index() < 2) return;
    const std::optional<std::string> data =
        records::ReadRoundFile(w_.host, w_.root, pool, list.Text());
    if (!data) return;
    records::ShowRound(pool, *data, w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
}

void HitStatsScreen::Summarize(Pool pool) {
    const AppState& st = w_.state;
    // The round range comes from the bounds RoundFiles keeps in the state.
    const int newest = pool == Pool::Toto   ? st.TotoRoundNewest
                       : pool == Pool::Mini ? st.MiniRoundNewest
                                            : st.Goal3RoundNewest;
    const int oldest = pool == Pool::Toto   ? st.TotoRoundOldest
                       : pool == Pool::Mini ? st.MiniRoundOldest
                                            : st.Goal3RoundOldest;
    const records::HundredRounds sum =
        records::SummarizeRounds(w_.root, pool, newest, oldest, w_.sheet);
    StringGrid& g = w_.dataSheetPanel->SG_2;
    // The summary grid is stored row first, while SetCell takes the column first.
    for (int row = 0; row < stats::kSummaryRows; ++row)
        for (int col = 0; col < stats::kSummaryColumns; ++col)
            g.SetCell(col, row, sum.grid[row][col]);
    std::array<int, 4>& rates = w_.state.HitRates;
    // Rates are indexed 0 toto, 1 mini A, 2 mini B, 3 GOAL3, matching the chart titles; a pool
    // whose summary yields no rate keeps its previous value.
    if (pool == Pool::Toto && sum.rate) rates[0] = *sum.rate;
    if (pool == Pool::Goal3 && sum.rate) rates[3] = *sum.rate;
    // Mini toto keeps its last averages when no listed round has a rate.
    if (pool == Pool::Mini && sum.rateA) rates[1] = *sum.rateA;
    if (pool == Pool::Mini && sum.rateB) rates[2] = *sum.rateB;
}

void HitStatsScreen::ComputeStartupRates() {
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        // Each pool's summary goes through the same command pair a list change runs; the rates are
        // written once after all three.
        w_.SheetCommand(1, 0);
        w_.SheetCommand(kSummaryCommand[static_cast<int>(pool)], 0);
    }
    if (!WriteHitRates(w_.root, w_.state.HitRates))
        w_.host.ShowMessage(Sj("Setting2.dat ファイルに保存できませんでした。"));
    DrawRateChart();
}

void HitStatsScreen::DrawRateChart() {
    const RadarGeometry& g = w_.state.Radar;
    const std::array<int, 4>& r = w_.state.HitRates;
    const int s = g.width;
    // Each axis in single precision, cut toward zero.
    auto length = [s](int rate) {
        // For rate 37 and a side of 81: 37 × 0.01 × 81 ≈ 29.97, cut to 29 rather than rounded to
        // 30.
        return static_cast<int>(static_cast<float>(rate) * 0.01f * static_cast<float>(s));
    };
    const int toto = length(r[0]), miniA = length(r[1]), miniB = length(r[2]), goal = length(r[3]);
    const int centreX = g.radar4Left + s, centreY = g.top + s;
    // Each rate sets one half-axis, shared by two rectangles: toto is the height of both top
    // quadrants, mini A the width of both right ones, mini B the height of both bottom ones, GOAL3
    // the width of both left ones.
    img_Radar[0]->SetGeometry({centreX, centreY - toto, miniA, toto});
    img_Radar[1]->SetGeometry({centreX, centreY, miniA, miniB});
    img_Radar[2]->SetGeometry({centreX - goal, centreY, goal, miniB});
    img_Radar[3]->SetGeometry({centreX - goal, centreY - toto, goal, toto});
    for (int i = 0; i < 4; ++i) pnl_Chart[i]->SetCaption(IntToStr(r[i]) + "%");
}

}  // namespace ks::ui
