#pragma once
// The national match entry (sb_Data3): one played match written into both
// countries' files, or into the home country's file alone when the
// opponent is typed. The date boxes (edt_DataYear2, cb_DataMon2,
// cb_DataDay2) belong to the date boxes that start-up sets to today; this
// screen places them.
#include "core/ClubTables.h"
#include "edit/MatchEntry.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class NationalEntryScreen {
  public:
    explicit NationalEntryScreen(WindowModel& w);

    Panel sb_Data3{"sb_Data3"};
    GroupBox gb_Data3;
    ComboBox cb_HomeArea{"cb_HomeArea"}, cb_DataHome2{"cb_DataHome2"};
    ComboBox cb_AwayArea{"cb_AwayArea"}, cb_DataAway2{"cb_DataAway2"};
    EditBox edt_DataTextAway2{"edt_DataTextAway2"};
    ComboBox cb_DataScore3{"cb_DataScore3"}, cb_DataScore4{"cb_DataScore4"};
    ComboBox cb_DataGameCate2{"cb_DataGameCate2"};
    ComboBox cb_StArea{"cb_StArea"}, cb_NationalStadium{"cb_NationalStadium"};
    EditBox edt_DataStudiam2{"edt_DataStudiam2"};
    Button btn_DataSave2, btnIH2, btnIA2, btnIST;
    Label l_Year, l_Mon, l_Day, l_Home, l_Away, l_TypedAway, l_Score, l_Cate, l_Venue, l_TypedVenue;
    Label l_Note1, l_Note2, l_Note3;

    // The first time the screen is shown: both sides on "欧州" with its
    // countries, the venues of that region.
    void Prepare();

    void cb_HomeAreaChange();
    void cb_AwayAreaChange();
    void cb_DataHome2Change();
    void cb_StAreaChange();
    void btn_DataSave2Click();

    // The form as the writer takes it.
    MatchEntryForm Form() const;

  private:
    // The region's countries, "選択" (home) or "チーム選択" (away) first.
    void FillCountries(ComboBox& list, int region, const char* first);
    // The region's venues in cb_NationalStadium and its home-venue table.
    void FillVenues(int region);

    WindowModel& w_;
    // The home venues of the chosen venue region's teams; kept apart from
    // the clubs' table the club views shade home matches with.
    VenueTable homeVenues_{};
    bool prepared_ = false;
};

}  // namespace ks::ui
