#pragma once
// The team pick-lists of the toto sheet: the home and away club of each of
// the 13 matches.
#include <array>
#include <memory>

#include "ui/Controls.h"

namespace ks::ui {

class Window;

class ForecastLists {
public:
    explicit ForecastLists(Window& w);

    std::array<std::unique_ptr<ComboBox>, 13> cb_TotoHome, cb_TotoAway;
    std::array<std::unique_ptr<Label>, 13> rowNumbers;
};

}  // namespace ks::ui
