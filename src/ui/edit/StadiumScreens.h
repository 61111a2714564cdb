#pragma once
// The stadium screen (stadium names and home-stadium tables per region)
// and the tournament screen (competition names and their weights).
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class StadiumScreens {
  public:
    explicit StadiumScreens(WindowModel& w);

    Panel pnl_StudiumEditMode{"pnl_StudiumEditMode"};
    Button btn_StudiumEditSave;
    RadioGroup rg_Studium2;
    Memo Memo5{"Memo5"};
    Panel pnl_CateEditMode{"pnl_CateEditMode"};
    Button btn_CateEditSave;
    Memo Memo3{"Memo3"};

    int Region() const { return rg_Studium2.Index() < 0 ? 0 : rg_Studium2.Index(); }
    // The home stadiums of the region chosen in rg_Studium2 become the
    // program's stadium table.
    void LoadRegionVenues();

    void StadiumView();   // 24
    void StadiumSave();   // 25
    void CategoryView();  // 29
    void CategorySave();  // 30
    void rg_Studium2Click();

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
