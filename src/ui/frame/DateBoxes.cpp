/*
 * Keeps the date entry boxes: the year edit boxes, and two month/day pairs whose day list is
 * rebuilt from the year and month whenever the month changes. It also owns the thirteen
 * temperature boxes lent to the toto sheet lines. SetToday writes today's year into every year box
 * before choosing the month, so the day list it builds counts the right number of days.
 */
#include "ui/frame/DateBoxes.h"

#include "core/Convert.h"
#include "ui/WindowModel.h"
#include "ui/club/StandingsScreen.h"

namespace ks::ui {

void FillDayList(ComboBox& days, int year, int month) {
    std::vector<std::string> items;
    // There is one item per day, from "1" up to DaysInMonth, and index 0 is then chosen, so any
    // earlier day choice is lost.
    for (int d = 1; d <= DaysInMonth(year, month); ++d) items.push_back(IntToStr(d));
    days.SetItems(std::move(items));
    days.SetIndex(0);
}

DateBoxes::DateBoxes(WindowModel& w) {
    for (ComboBox* c : {&cb_DataMon, &cb_DataMon2}) {
        for (int m = 1; m <= 12; ++m) c->AddItem(IntToStr(m));
        c->SetIndex(0);
    }
    // Until SetToday runs, both day lists hold January 2000's 31 days.
    FillDayList(cb_DataDay, 2000, 1);
    FillDayList(cb_DataDay2, 2000, 1);
    cb_DataMon.OnChange = [this] { cb_DataMonChange(); };
    cb_DataMon2.OnChange = [this] { cb_DataMon2Change(); };
    // The standings season follows the year typed here.
    edt_DataYear3.OnChange = [&w] { w.standingsScreen->KeepSeasonInStep(); };
    for (int i = 0; i < 13; ++i)
        edt_Temp[i] = std::make_unique<EditBox>("edt_Temp" + IntToStr(i + 1));

    ControlRegistry& r = w.controls;
    for (Control* c :
         std::initializer_list<Control*>{&edt_NewYear, &edt_NewYear2, &edt_NewYear4, &edt_DataYear,
                                         &edt_DataYear2, &edt_DataYear3, &edt_IC_year, &cb_DataMon,
                                         &cb_DataDay, &cb_DataMon2, &cb_DataDay2, &edt_DataTemp})
        r.Add(*c);
    for (auto& e : edt_Temp) r.Add(*e);
}

void DateBoxes::SetDigitsOnly() {
    for (auto& e : edt_Temp) e->SetDigitsOnly(true);
    edt_DataTemp.SetDigitsOnly(true);
}

void DateBoxes::SetToday(const Date& today) {
    std::string year = IntToStr(today.year);
    // The years go in first, because each rebuild below reads edt_DataYear or edt_DataYear2.
    for (EditBox* e : {&edt_NewYear, &edt_NewYear2, &edt_NewYear4, &edt_DataYear2, &edt_DataYear3,
                       &edt_IC_year, &edt_DataYear})
        e->SetText(year);
    const std::string month = IntToStr(today.month), day = IntToStr(today.day);
    struct Pair {
        ComboBox& mon;
        ComboBox& day;
        void (DateBoxes::*rebuild)();
    };
    for (Pair p : {Pair{cb_DataMon, cb_DataDay, &DateBoxes::cb_DataMonChange},
                   Pair{cb_DataMon2, cb_DataDay2, &DateBoxes::cb_DataMon2Change}}) {
        p.mon.SetIndex(0);
        // Steps forward until the text matches or the last item is reached, so a value never found
        // leaves the last item chosen.
        while (p.mon.Text() != month && p.mon.Index() + 1 < p.mon.Count())
            p.mon.SetIndex(p.mon.Index() + 1);
        (this->*p.rebuild)();
        p.day.SetIndex(0);
        while (p.day.Text() != day && p.day.Index() + 1 < p.day.Count())
            p.day.SetIndex(p.day.Index() + 1);
    }
}

void DateBoxes::cb_DataMonChange() {
    // The month list is indexed from 0, so index 0 means month 1.
    FillDayList(cb_DataDay, StrToInt(edt_DataYear.Text()), cb_DataMon.Index() + 1);
}

void DateBoxes::cb_DataMon2Change() {
    FillDayList(cb_DataDay2, StrToInt(edt_DataYear2.Text()), cb_DataMon2.Index() + 1);
}

}  // namespace ks::ui
