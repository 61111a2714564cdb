#pragma once
// The match-entry screen: one played match written into the files of both
// clubs. The date boxes (edt_DataYear, cb_DataMon, cb_DataDay) and the data
// box edt_DataTemp belong to the date boxes that start-up sets to today;
// this screen places them in its group box.
#include <string>
#include <vector>

#include "edit/MatchEntry.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class MatchEntryScreen {
  public:
    explicit MatchEntryScreen(WindowModel& w);

    Panel sb_Data1{"sb_Data1"};
    ComboBox cb_DataCate1{"cb_DataCate1"}, cb_DataHome{"cb_DataHome"};
    ComboBox cb_DataCate2{"cb_DataCate2"}, cb_DataAway{"cb_DataAway"};
    EditBox edt_DataTextAway{"edt_DataTextAway"};
    ComboBox cb_DataScore1{"cb_DataScore1"}, cb_DataScore2{"cb_DataScore2"};
    ComboBox cb_DataStudiam{"cb_DataStudiam"};
    EditBox edt_DataStudiam{"edt_DataStudiam"};
    ComboBox cb_DataGameCate{"cb_DataGameCate"};
    Button btn_DataSave, btn_DataRead;
    // The selection pop-ups for the home club, the away club and the
    // stadium; the screen-mode part gives them their handlers.
    Button btnIH, btnIA, btnST;
    Label l_DataYear, l_DataMon, l_DataDay, l_DataSet, l_DataHome, l_DataAway, l_DataScore,
        l_DataStudiam, l_DataGameCate;
    Label l_DataNote1, l_DataNote2, l_DataNote3, l_DataNote4;

    // Entering the screen: the scroll box is shown; the first time, the home
    // and away lists take `teamItems` ("選択" and the J1, J2, J3 and JFL
    // names, as the forecast sheet's team list holds them).
    void Enter(const std::vector<std::string>& teamItems);

    void btn_DataSaveClick();
    void btn_DataReadClick();
    void cb_DataHomeChange();
    // Puts the stadium list on the chosen home club's first home stadium.
    // Without the clubs' home-stadium table it goes to the first item.
    void PreselectHomeStadium();

    // The form as the writers take it.
    MatchEntryForm Form() const;

  private:
    WindowModel& w_;
    bool listsFilled_ = false;
};

}  // namespace ks::ui
