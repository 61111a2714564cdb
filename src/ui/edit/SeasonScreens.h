#pragma once
// The season maintenance screens: the year switch of a league's clubs
// (sb_Data4, "試合データの年度切替"), the move of one year of one club
// (sb_Data6, "試合データの移動") and the year switch of the national teams
// (sb_Data5, "代表データの年度切替"). The year boxes belong to the date boxes
// that start-up sets to this year; these panels place them. The work is
// done in season/.
#include <string>
#include <vector>

#include "ui/kit/Controls.h"
#include "ui/kit/Event.h"

namespace ks::ui {

class WindowModel;

class SeasonScreens {
  public:
    explicit SeasonScreens(WindowModel& w);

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

    Panel sb_Data5{"sb_Data5"};
    GroupBox gb_Data5;
    ComboBox cb_TeamW2{"cb_TeamW2"};
    Button btn_Run2, btnDN, btn_Run3;
    Label l_Year2, l_Country2, l_Note5a, l_Note5b;

    // "実行": the league of cb_Category switched to the year of edt_NewYear.
    void btn_RunClick();
    // "実行": the year of edt_NewYear4 of the club of cb_TeamAll moved.
    void btn_Run4Click();
    // "一括実行": every country of cb_TeamW2 switched at the year of
    // edt_NewYear2; "指定実行": the chosen one.
    void btn_Run2Click();
    void btn_Run3Click();
    // The league format stored in the settings.
    void rg_LeagueStyleClick();
    // The value the settings file already holds, so that start-up, which
    // runs the click handler on it, writes nothing.
    void NoteStoredLeagueStyle(int item) { storedLeagueStyle_ = item; }

  private:
    // The clubs of the league chosen in cb_Category.
    std::vector<std::string> LeagueClubs() const;
    // edt_NewYear set to the next year switch of that league.
    void ProposeNewYear();

    WindowModel& w_;
    int storedLeagueStyle_ = -1;
    Connection modeChanged_;
};

}  // namespace ks::ui
