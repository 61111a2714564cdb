#pragma once
// One match line of the toto or mini toto sheet: category, home and away
// club with their pick-list buttons, the three pick boxes in their
// coloured panels, temperature, score, hit mark and the row buttons.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forecast/ForecastEngine.h"
#include "ui/kit/ControlRegistry.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

// The names of a line's own controls; the club lists and the temperature
// box are owned by the sheet and handed in.
struct LineNames {
    std::string number, cate, homeButton, awayButton;
    std::array<std::string, 3> panels, boxes;
    std::string score, result, resultButton, data, data2;
};

class SheetLine {
  public:
    SheetLine(const LineNames& names, ComboBox& home, ComboBox& away, EditBox& temp);

    Label number;
    ComboBox cb_Cate;
    Button homeButton, awayButton;
    std::array<std::unique_ptr<Panel>, 3> panels;
    std::array<std::unique_ptr<CheckBox>, 3> boxes;
    EditBox score;
    ComboBox result;
    Button resultButton, data, data2;
    ComboBox& home;
    ComboBox& away;
    EditBox& temp;

    // Places the line `top` pixels down inside `parent` and registers its
    // own controls (the club lists and the temperature box are placed, the
    // sheet registers them).
    void Place(ControlRegistry& registry, const std::string& parent, int top);
    // Wires the pick-list buttons (the pop-up raised by `raise` pixels) and
    // the row buttons of forecast row `row`.
    void Wire(WindowModel& w, int row, int raise);
    // Calls `clubsChanged` when the player chooses another category or club
    // on the line, `ticked` when a pick box is ticked or unticked.
    void WireChanges(const std::function<void()>& clubsChanged,
                     const std::function<void()>& ticked);

    // The line as the engine sees it: a club list on "選択" or on no item
    // gives no club.
    forecast::MatchRow Row() const;
    // The engine's ticks and colours back into the boxes and panels.
    void SetPicks(const forecast::MatchRow& row);
    bool Hit() const { return result.Index() == 0; }
    // The hit mark from the score and the pick boxes: "○" when the score's
    // outcome is ticked, "×" when it is not, no mark for a score that is
    // empty or no score.
    void MarkFromScore();
};

// The x positions of the line's columns, shared by the sheet header.
namespace columns {
constexpr int kCate = 22, kHome = 86, kAway = 188, kPicks = 290, kPickStep = 28, kTemp = 376,
              kResult = 420, kResultButton = 466, kData = 504, kData2 = 542;
}

// The categories a match line offers; the first is the default.
std::vector<std::string> CategoryItems();
// The hit marks of the result lists: "○", "×" and an empty item that
// takes a mark away.
std::vector<std::string> ResultItems();

}  // namespace ks::ui
