#pragma once
// The side bar: the choice "Jリーグ" / "代表" / "toto" and its three group
// boxes with the pick-lists of the club, national-team and pool views.
#include <memory>
#include <vector>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class SideBar {
  public:
    explicit SideBar(WindowModel& w);

    RadioGroup rg_TeamSec;
    GroupBox gb_J, gb_Toto, gb_National;

    // gb_J: a club, its archived year and an opponent, per league.
    ComboBox cb_TeamJ1{"cb_TeamJ1"}, cb_TeamJ2{"cb_TeamJ2"}, cb_TeamJ3{"cb_TeamJ3"};
    ComboBox cb_TeamJ1R{"cb_TeamJ1R"}, cb_TeamJ2R{"cb_TeamJ2R"}, cb_TeamJ3R{"cb_TeamJ3R"};
    ComboBox cb_TeamJ1_2{"cb_TeamJ1_2"}, cb_TeamJ2_2{"cb_TeamJ2_2"}, cb_TeamJ3_2{"cb_TeamJ3_2"};
    Button btnJ1, btnJ2, btnJ3_1, btnJ1_b, btnJ2_b, btnJ3_b;
    // Headings of the J-League box: the three club sets and the tables below.
    Label lb_001, lb_002, lb_003, lb_004;
    // Headings of the pool box: the busy text and the clubs' hit rates.
    Label lb_005, lb_006;
    // The standings of past seasons, per league.
    ComboBox cb_ResultJ1{"cb_ResultJ1"}, cb_ResultJ2{"cb_ResultJ2"}, cb_ResultJ3{"cb_ResultJ3"};
    ComboBox cb_Info_02{"cb_Info_02"}, cb_Info_12{"cb_Info_12"}, cb_Info_09{"cb_Info_09"};
    // The pickers of the all-time record and of the record against all.
    Button btnJ3, btnJ4;
    // The league rankings by win, scoring and defence rate.
    ComboBox cb_Info_07{"cb_Info_07"};
    // The status bars or the trend chart of the chosen club.
    RadioGroup rg_Status;
    ComboBox cb_TeamAll{"cb_TeamAll"};
    // gb_Toto: the years of the income book.
    ComboBox cb_Info_04{"cb_Info_04"};
    // gb_Toto: a club's history in the saved rounds of each pool.
    ComboBox cb_Info_13{"cb_Info_13"}, cb_Info_14{"cb_Info_14"}, cb_Info_15{"cb_Info_15"};
    Button btnTT, btnMT, btnG3;
    // gb_National: a country, its archived year and an opponent; the
    // national rankings; the leader lists and their switch.
    ComboBox cb_TeamW1{"cb_TeamW1"}, cb_TeamW1R{"cb_TeamW1R"}, cb_TeamW3{"cb_TeamW3"};
    ComboBox cb_Info_08{"cb_Info_08"}, cb_Info_10{"cb_Info_10"}, cb_Info_11{"cb_Info_11"};
    Button btnDH, btnDA, btnDG, btnDO;
    RadioGroup rg_Status2;
    ListBox ListBox4{"ListBox4"}, ListBox5{"ListBox5"}, ListBox6{"ListBox6"};
    // Headings of the national box.
    Label lb_007, lb_008, lb_009;

    void rg_TeamSecClick();

  private:
    WindowModel& w_;
    bool nationalFilled_ = false;
};

}  // namespace ks::ui
