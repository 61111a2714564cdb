#pragma once
// The events several parts of the window listen to. A part raises the
// event of something its own controls or its own work did; whoever needs
// to follow it connects a listener and keeps the handle for as long as it
// lives, so no part sets the handlers of another part's controls and the
// order in which the parts are built does not matter.
#include "records/ForecastFile.h"
#include "ui/frame/Mode.h"
#include "ui/kit/Event.h"

namespace ks::ui {

struct ScreenEvents {
    // A line of a pool's sheet got another category or club, by the
    // player's choice or a pick list: the line in round-file order (GOAL3:
    // the team line, 0-5).
    Event<Pool, int> lineClubsChanged;
    // The player ticked or unticked a pick box of a pool's sheet.
    Event<Pool> pickTicked;
    // A saved round was loaded onto a pool's sheet.
    Event<Pool> roundLoaded;
    // The mode switch showed a mode.
    Event<Mode> modeChanged;
};

}  // namespace ks::ui
