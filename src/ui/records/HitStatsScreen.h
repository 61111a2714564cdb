#pragma once
// The round half of the toto side bar: a saved round or the summary of a
// hundred rounds on the sheet from the round lists, and the chart of the
// four overall hit rates.
#include <array>
#include <memory>

#include "records/ForecastFile.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class HitStatsScreen {
  public:
    explicit HitStatsScreen(WindowModel& w);

    // The rate chart: four rectangles around one centre, one per quadrant
    // (img_Radar4 top left, img_Radar1 top right, img_Radar3 bottom left,
    // img_Radar2 bottom right), and the four rates.
    Panel pnl_RadarChart{"pnl_RadarChart"};
    std::array<std::unique_ptr<Panel>, 4> img_Radar;    // img_Radar1 ... img_Radar4
    std::array<std::unique_ptr<Panel>, 4> pnl_Chart;    // pnl_Chart1 ... pnl_Chart4
    std::array<std::unique_ptr<Label>, 4> chartTitles;  // "TOTO", "miniA", "miniB", "GOAL3"
    Panel radarFrame{"pnl_RadarFrame"};
    std::array<Panel, 2> radarAxes{Panel{"pnl_RadarAxis1"}, Panel{"pnl_RadarAxis2"}};

    void cb_Info_03Change() { RoundListChange(Pool::Toto); }
    void cb_Info_05Change() { RoundListChange(Pool::Mini); }
    void cb_Info_06Change() { RoundListChange(Pool::Goal3); }

    // The hundred-round summaries of the three pools, as choosing "100回分"
    // computes them, with the rates stored (the window's construction).
    void ComputeStartupRates();
    // Sizes the four rectangles from the overall rates.
    void DrawRateChart();

  private:
    void RoundListChange(Pool pool);
    void ShowRound(Pool pool);
    void Summarize(Pool pool);
    ComboBox& RoundList(Pool pool);
    WindowModel& w_;
};

}  // namespace ks::ui
