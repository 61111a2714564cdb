#pragma once
// The date boxes that start-up sets to today: the year boxes of the entry,
// switch and income screens and the month and day lists of the club and
// national match entry; and the digits-only data boxes.
#include <array>
#include <memory>

#include "core/Convert.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class DateBoxes {
  public:
    explicit DateBoxes(WindowModel& w);

    EditBox edt_NewYear{"edt_NewYear"}, edt_NewYear2{"edt_NewYear2"}, edt_NewYear4{"edt_NewYear4"};
    EditBox edt_DataYear{"edt_DataYear"}, edt_DataYear2{"edt_DataYear2"},
        edt_DataYear3{"edt_DataYear3"};
    EditBox edt_IC_year{"edt_IC_year"};
    ComboBox cb_DataMon{"cb_DataMon"}, cb_DataDay{"cb_DataDay"};
    ComboBox cb_DataMon2{"cb_DataMon2"}, cb_DataDay2{"cb_DataDay2"};
    // The temperature boxes of the toto sheet and the match entry's data box.
    std::array<std::unique_ptr<EditBox>, 13> edt_Temp;
    EditBox edt_DataTemp{"edt_DataTemp"};

    void SetDigitsOnly();
    // Today's year in every year box, today's month and day in the lists.
    void SetToday(const Date& today);

    // The day list for the chosen month of the year in the year box.
    void cb_DataMonChange();
    void cb_DataMon2Change();
};

// "1" ... the number of days of `month` in `year`.
void FillDayList(ComboBox& days, int year, int month);

}  // namespace ks::ui
