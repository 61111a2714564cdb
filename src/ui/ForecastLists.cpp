/*
 * Builds 13 rows, each a number label and home and away combo boxes named by the row number,
 * parents them to scb_TotoSheet and registers each with the window's controls.
 */
#include "ui/ForecastLists.h"

#include "core/Convert.h"
#include "ui/Window.h"

namespace ks::ui {

ForecastLists::ForecastLists(Window& w) {
    for (int i = 0; i < 13; ++i) {
        const std::string n = IntToStr(i + 1);
        rowNumbers[i] = std::make_unique<Label>("lb_TotoNo" + n, n);
        cb_TotoHome[i] = std::make_unique<ComboBox>("cb_TotoHome" + n);
        cb_TotoAway[i] = std::make_unique<ComboBox>("cb_TotoAway" + n);
        // Rows sit 22 apart and are 21 high, so the thirteenth row starts at 266.
        int top = 2 + 22 * i;
        rowNumbers[i]->SetGeometry({6, top, 20, 21});
        cb_TotoHome[i]->SetGeometry({28, top, 110, 21});
        cb_TotoAway[i]->SetGeometry({144, top, 110, 21});
        for (Control* c : std::initializer_list<Control*>{rowNumbers[i].get(), cb_TotoHome[i].get(),
                                                           cb_TotoAway[i].get()}) {
            c->SetParent("scb_TotoSheet");
            w.controls.Add(*c);
        }
    }
}

}  // namespace ks::ui
