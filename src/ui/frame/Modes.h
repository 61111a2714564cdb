#pragma once
// Screen modes: the menu, the function keys and the mode switch that shows
// one screen at a time; the overlays (version, key help, display data) and
// the rank side panel.
#include <array>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class Modes {
  public:
    explicit Modes(WindowModel& w);

    // The rank side panel and its league choice.
    Panel pnl_Rank{"pnl_Rank"};
    RadioGroup rg_RankDisp;
    // The version overlay's labels and close button.
    Label lb_VersionTitle, lb_Version, lb_Release, lb_ReleaseDate, lb_DataDate, lb_DataDateValue;
    GroupBox GroupBox5;
    Button btn_Close1;
    // The display-data overlay.
    RadioGroup rg_DataMode;
    Button btn_Close2;
    // The key help.
    Memo Memo18{"Memo18"};
    Button Button2;

    // Applies the mode held by rg_Mode.
    void SwitchMode();
    // Sets rg_Mode to `mode` and switches.
    void EnterMode(int mode);
    void HideEditPanels();
    void HidePopups();
    void FormKeyDown(const std::string& key);
    void ToggleRankPanel();
    // The label of the data column: "気温", "順位" or "観客数".
    void RelabelDataColumn();
    // Hides the overlays (version, topic menu, key help, display data) and
    // closes the colour dialog as "Cancel" does, giving back whatever each
    // of them had disabled: an overlay opened over another leaves nothing
    // locked or previewed behind it.
    void HideOverlays();

  private:
    void MenuMode(int mode);
    void SetupMenu();
    void ShowOverlay(Control& overlay, bool lockControls);
    void LockForOverlay(bool locked);
    void RunEditScreenMenu(int mode);

    WindowModel& w_;
    // One-time fillings done by the modes that have them.
    bool entryFilled_ = false, miniFilled_ = false, goalFilled_ = false, worldFilled_ = false;
    // Whether the forecast buttons work, as the last forecast or result
    // editing mode set them: an overlay's unlock gives them back that.
    bool forecastButtonsOn_ = true;
};

}  // namespace ks::ui
