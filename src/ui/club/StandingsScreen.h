#pragma once
// League standings: the year lists of saved tables on the J-League panel,
// the table computed from the match files (beside the match entry), its
// save, and each club's position written into its newest match.
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class StandingsScreen {
  public:
    explicit StandingsScreen(WindowModel& w);

    Panel pnl_ResultMake{"pnl_ResultMake"};
    Label lb_ResultMake, lb_ResultMake2, lb_Season;
    ComboBox cb_DataCate3{"cb_DataCate3"};
    RadioGroup rg_LeagueStyle2;
    EditBox edt_DataMon3{"edt_DataMon3"}, edt_DataDay3{"edt_DataDay3"};
    EditBox edt_DataYear4{"edt_DataYear4"}, edt_DataMon4{"edt_DataMon4"},
        edt_DataDay4{"edt_DataDay4"};
    Button btn_ResultMake, btn_ResultMake2;

    void StandingsYearList(int league);
    void cb_ResultChange(int league);
    void cb_DataCate3Change();
    void btn_ResultMakeClick();
    void btn_ResultSaveClick();
    void btn_ResultMake2Click();
    // The second year and the season's first and last day follow the first
    // year and the season form.
    void KeepSeasonInStep();
    // The season form chosen: the period set from the entry year.
    void rg_LeagueStyle2Click();

  private:
    ComboBox& YearList(int league);
    ComboBox& ClubList(int league);
    WindowModel& w_;
};

}  // namespace ks::ui
