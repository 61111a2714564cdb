#pragma once
// The club information screen: the panel pnl_DataPageMode with the page
// selector cb_Info_01, which puts one region's hometown page on the data
// sheet. The pages themselves are built in (stats/HometownPages).
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class ClubPagesScreen {
  public:
    explicit ClubPagesScreen(WindowModel& w);

    Panel pnl_DataPageMode{"pnl_DataPageMode"};
    ComboBox cb_Info_01{"cb_Info_01"};

    // The chosen page on a cleared, read-only sheet in the default
    // columns; the title item leaves the title row alone.
    void cb_Info_01Change();

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
