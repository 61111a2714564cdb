#pragma once
// The mode switch: the menu and the function keys that choose a mode, and
// the switch that shows one screen at a time.
#include <string>

#include "ui/frame/Mode.h"

namespace ks::ui {

class WindowModel;

class ModeSwitch {
  public:
    explicit ModeSwitch(WindowModel& w);

    // The mode rg_Mode holds.
    Mode Current() const;
    // Applies the mode held by rg_Mode.
    void SwitchMode();
    // Sets rg_Mode to `mode` and switches.
    void EnterMode(Mode mode);
    void HideEditPanels();
    void HidePopups();
    void FormKeyDown(const std::string& key);
    // Whether the forecast buttons work, as the last forecast or result
    // editing mode set them: an overlay's unlock gives them back that.
    bool ForecastButtonsOn() const { return forecastButtonsOn_; }

  private:
    void MenuMode(Mode mode);
    void SetupMenu();
    void RunEditScreenMenu(Mode mode);

    WindowModel& w_;
    // One-time fillings done by the modes that have them.
    bool entryFilled_ = false, miniFilled_ = false, goalFilled_ = false, worldFilled_ = false;
    bool forecastButtonsOn_ = true;
};

}  // namespace ks::ui
