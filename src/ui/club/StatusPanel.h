#pragma once
// The club status: its computation for every club (at start-up and on
// "データ更新"), the season history in the summary grid, and the five bars
// of the chosen club with the choice between bars and trend chart.
#include <array>
#include <memory>
#include <string>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class StatusPanel {
  public:
    explicit StatusPanel(WindowModel& w);

    Label lb_StatusTitle;
    std::array<std::unique_ptr<Label>, 5> barLabels;
    std::array<std::unique_ptr<Label>, 5> scaleLabels;

    void ComputeAll();     // 99
    void SeasonHistory();  // 5
    void DrawBars();       // 6
    void rg_StatusClick();
    // The club chosen in the list of the current league; empty for none.
    std::string SelectedClub() const;

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
