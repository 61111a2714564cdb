#pragma once
// The income book's screen half: the entry panel "toto 収支データ" (one
// round's stakes and winnings added to its year's book), the year list of
// the pool side bar and the book on the data sheet with its totals. The
// year box edt_IC_year belongs to the date boxes that start-up sets to this
// year; this panel places it.
#include "records/IncomeBook.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class IncomeScreen {
  public:
    explicit IncomeScreen(WindowModel& w);

    Panel sb_Data2{"sb_Data2"};
    GroupBox gb_Data2;
    EditBox edt_IC_cnt{"edt_IC_cnt"};
    EditBox edt_IC_toto1{"edt_IC_toto1"}, edt_IC_toto2{"edt_IC_toto2"};
    EditBox edt_IC_miniA1{"edt_IC_miniA1"}, edt_IC_miniA2{"edt_IC_miniA2"};
    EditBox edt_IC_miniB1{"edt_IC_miniB1"}, edt_IC_miniB2{"edt_IC_miniB2"};
    EditBox edt_IC_goal1{"edt_IC_goal1"}, edt_IC_goal2{"edt_IC_goal2"};
    Button btn_DataSave3, btn_DataRead2;
    Label l_IC_year, l_IC_cnt1, l_IC_cnt2, l_IC_stake, l_IC_win;
    Label l_IC_toto, l_IC_miniA, l_IC_miniB, l_IC_goal;
    Label l_IC_Note1, l_IC_Note2;

    // "書込": the entry on the panel added to the book of edt_IC_year.
    void btn_DataSave3Click();
    // "更新": the year list read again.
    void btn_DataRead2Click();
    // A year chosen in cb_Info_04: its book on the sheet, default columns.
    void cb_Info_04Change();
    // cb_Info_04 rebuilt from the books on disk, its first item chosen.
    void FillYearList();

    // The panel's texts as the writer takes them.
    records::IncomeEntry Entry() const;

  private:
    // Sheet command 18: the book chosen in cb_Info_04 with its totals.
    void ShowBook();

    WindowModel& w_;
};

}  // namespace ks::ui
