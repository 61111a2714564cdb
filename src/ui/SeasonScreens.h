#pragma once
// The season maintenance screens: the year switch of a league's clubs
// (sb_Data4, "試合データの年度切替") and the move of one year of one club
// (sb_Data6, "試合データの移動"). The year boxes belong to the date boxes
// that start-up sets to this year; these panels place them. The work is
// done in season/.
#include "ui/Controls.h"

namespace ks::ui {

class Window;

class SeasonScreens {
  public:
    explicit SeasonScreens(Window& w);

    Panel sb_Data4{"sb_Data4"};
    GroupBox gb_Data4;
    ComboBox cb_Category{"cb_Category"};
    RadioGroup rg_LeagueStyle;
    Button btn_Run;
    Label l_NewYear, l_Category, l_Note4a, l_Note4b, l_Note4c;

    Panel sb_Data6{"sb_Data6"};
    GroupBox gb_Data6;
    Button btnJ8, btn_Run4;
    Label l_Year4, l_Club4, l_Note6a, l_Note6b;

    // "実行": the league of cb_Category switched to the year of edt_NewYear.
    void btn_RunClick();
    // "実行": the year of edt_NewYear4 of the club of cb_TeamAll moved.
    void btn_Run4Click();
    // The league format stored in the settings.
    void rg_LeagueStyleClick();
    // The value the settings file already holds, so that start-up, which
    // runs the click handler on it, writes nothing.
    void NoteStoredLeagueStyle(int item) { storedLeagueStyle_ = item; }

  private:
    Window& w_;
    int storedLeagueStyle_ = -1;
};

}  // namespace ks::ui
