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
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// The side of a quadrant at its full rate, and where the centre lies in
// the chart panel.
constexpr int kSide = 81;
constexpr int kLeft = 24, kTop = 10;
constexpr Rgb kChartBack{0x22, 0x22, 0x22};
constexpr Rgb kQuadrant{0x44, 0x99, 0xCC};

// Round view and hundred-round summary commands per pool.
constexpr Cmd kRoundCommand[] = {Cmd::TotoRound, Cmd::MiniRound, Cmd::Goal3Round};
constexpr Cmd kSummaryCommand[] = {Cmd::TotoSummary, Cmd::MiniSummary, Cmd::Goal3Summary};

}  // namespace

HitStatsScreen::HitStatsScreen(WindowModel& w) : w_(w) {
    ControlRegistry& r = w.controls;
    const std::string_view p = pnl_RadarChart.Name();
    // Beside the sheet where the status bars stand; the toto side bar shows
    // it instead of them. The square the quadrants fill at 100% lies under
    // them.
    Place(r, {{pnl_RadarChart, "", {652, 152, 428, 2 * kSide + 2 * kTop}},
              {radarFrame, p, {kLeft, kTop, 2 * kSide, 2 * kSide}}});
    pnl_RadarChart.SetColor(kChartBack);
    pnl_RadarChart.SetVisible(false);
    radarFrame.SetColor({0x33, 0x33, 0x33});
    // img_Radar1 top right, 2 bottom right, 3 bottom left, 4 top left; the
    // titles and their colour keys down the right.
    const Rect places[] = {{kLeft + kSide, kTop, kSide, kSide},
                           {kLeft + kSide, kTop + kSide, kSide, kSide},
                           {kLeft, kTop + kSide, kSide, kSide},
                           {kLeft, kTop, kSide, kSide}};
    const char* const titles[] = {"TOTO", "miniA", "miniB", "GOAL3"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = IntToStr(i + 1);
        img_Radar[i] = std::make_unique<Panel>("img_Radar" + n);
        img_Radar[i]->SetColor(kQuadrant);
        chartTitles[i] = std::make_unique<Label>("lb_Chart" + n, titles[i]);
        chartTitles[i]->SetFontColor({220, 220, 220});
        pnl_Chart[i] = std::make_unique<Panel>("pnl_Chart" + n);
        Place(r, {{*img_Radar[i], p, places[i]},
                  {*chartTitles[i], p, {2 * kSide + 60, kTop + 8 + 38 * i, 60, 18}},
                  {*pnl_Chart[i], p, {2 * kSide + 124, kTop + 6 + 38 * i, 64, 22}}});
    }
    // The two axes through the centre, over the quadrants.
    Place(r, {{radarAxes[0], p, {kLeft, kTop + kSide, 2 * kSide, 1}},
              {radarAxes[1], p, {kLeft + kSide, kTop, 1, 2 * kSide}}});
    for (Panel& axis : radarAxes) axis.SetColor({0xC0, 0xC0, 0xC0});
    // The start-up size of the quadrants, which the chart scales from.
    RadarGeometry& g = w.state.Radar;
    g.width = img_Radar[0]->Geometry().width;
    g.height = img_Radar[0]->Geometry().height;
    g.top = img_Radar[0]->Geometry().top;
    g.radar4Left = img_Radar[3]->Geometry().left;

    SheetCommands& c = w.commands;
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        c.Register(kRoundCommand[static_cast<int>(pool)],
                   [this, pool](SheetContext, int) { ShowRound(pool); });
        c.Register(kSummaryCommand[static_cast<int>(pool)],
                   [this, pool](SheetContext, int) { Summarize(pool); });
    }
    DrawRateChart();
}

ComboBox& HitStatsScreen::RoundList(Pool pool) {
    RoundFiles& rf = *w_.roundFiles;
    return pool == Pool::Toto ? rf.cb_Info_03 : pool == Pool::Mini ? rf.cb_Info_05 : rf.cb_Info_06;
}

void HitStatsScreen::RoundListChange(Pool pool) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.edt_Info03.SetText(Sj("処理中"));
    w_.host.Repaint();
    struct Done {
        EditBox& box;
        ~Done() { box.SetText(""); }
    } done{s.edt_Info03};
    ComboBox& list = RoundList(pool);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    if (list.Index() <= 0) {
        w_.SetSheetTitle(Sj("参考データ"));
    } else {
        w_.SheetCommand(
            (list.Index() == 1 ? kSummaryCommand : kRoundCommand)[static_cast<int>(pool)], 0);
        if (list.Index() == 1 && !WriteHitRates(w_.root, w_.state.HitRates))
            w_.host.ShowMessage(Sj("Setting2.dat ファイルに保存できませんでした。"));
        w_.SetSheetTitle(list.Index() == 1 ? list.Items()[0] + " " + list.Text() : list.Text());
        s.UseCellStyle(0);
    }
    DrawRateChart();
}

void HitStatsScreen::ShowRound(Pool pool) {
    ComboBox& list = RoundList(pool);
    if (list.Index() < 2) return;
    const std::optional<std::string> data =
        records::ReadRoundFile(w_.host, w_.root, pool, list.Text());
    if (!data) return;
    records::ShowRound(pool, *data, w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
}

void HitStatsScreen::Summarize(Pool pool) {
    const AppState& st = w_.state;
    const int newest = pool == Pool::Toto   ? st.TotoRoundNewest
                       : pool == Pool::Mini ? st.MiniRoundNewest
                                            : st.Goal3RoundNewest;
    const int oldest = pool == Pool::Toto   ? st.TotoRoundOldest
                       : pool == Pool::Mini ? st.MiniRoundOldest
                                            : st.Goal3RoundOldest;
    const records::HundredRounds sum =
        records::SummarizeRounds(w_.root, pool, newest, oldest, w_.sheet);
    StringGrid& g = w_.dataSheetPanel->SG_2;
    for (int row = 0; row < stats::kSummaryRows; ++row)
        for (int col = 0; col < stats::kSummaryColumns; ++col)
            g.SetCell(col, row, sum.grid[row][col]);
    std::array<int, 4>& rates = w_.state.HitRates;
    if (pool == Pool::Toto && sum.rate) rates[0] = *sum.rate;
    if (pool == Pool::Goal3 && sum.rate) rates[3] = *sum.rate;
    // Mini toto keeps its last averages when no listed round has a rate.
    if (pool == Pool::Mini && sum.rateA) rates[1] = *sum.rateA;
    if (pool == Pool::Mini && sum.rateB) rates[2] = *sum.rateB;
}

void HitStatsScreen::ComputeStartupRates() {
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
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
        return static_cast<int>(static_cast<float>(rate) * 0.01f * static_cast<float>(s));
    };
    const int toto = length(r[0]), miniA = length(r[1]), miniB = length(r[2]), goal = length(r[3]);
    const int centreX = g.radar4Left + s, centreY = g.top + s;
    img_Radar[0]->SetGeometry({centreX, centreY - toto, miniA, toto});
    img_Radar[1]->SetGeometry({centreX, centreY, miniA, miniB});
    img_Radar[2]->SetGeometry({centreX - goal, centreY, goal, miniB});
    img_Radar[3]->SetGeometry({centreX - goal, centreY - toto, goal, toto});
    for (int i = 0; i < 4; ++i) pnl_Chart[i]->SetCaption(IntToStr(r[i]) + "%");
}

}  // namespace ks::ui
