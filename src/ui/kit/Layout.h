#pragma once
// Where a screen's controls sit, as data: one row per control with its
// parent and its place, set from one table so that a constructor reads as
// the layout it builds. Placed into the registry, the table's order is the
// order the controls join it (and so the tab and drawing order).
#include <initializer_list>
#include <span>
#include <string_view>

#include "ui/kit/ControlRegistry.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

// How a row's control joins the registry when its table is placed into one.
enum class Join {
    Add,    // the screen's own control, registered here
    Adopt,  // a control another part owns and has registered: moved under the parent
    None,   // only placed: registered elsewhere, or not at all
};

struct Placed {
    Control& control;
    // The containing control's name; empty for the window (or to leave the
    // control's parent as it is).
    std::string_view parent;
    Rect rect;
    Join join = Join::Add;
};

// Gives each row's control its place and, where the row names one, its
// parent. Nothing is registered.
void Place(std::span<const Placed> rows);
inline void Place(std::initializer_list<Placed> rows) {
    Place(std::span<const Placed>(rows.begin(), rows.size()));
}

// Places each row as above and joins its control to `registry` as the row
// says, in the table's order.
void Place(ControlRegistry& registry, std::span<const Placed> rows);
inline void Place(ControlRegistry& registry, std::initializer_list<Placed> rows) {
    Place(registry, std::span<const Placed>(rows.begin(), rows.size()));
}

}  // namespace ks::ui
