#pragma once
// The overlays over the window: the version, the key help and the display
// data choice (the topic menu and the colour dialog are closed with them).
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class Overlays {
  public:
    explicit Overlays(WindowModel& w);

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

    // The label of the data column: "気温", "順位" or "観客数".
    void RelabelDataColumn();
    // Hides the overlays (version, topic menu, key help, display data) and
    // closes the colour dialog as "Cancel" does, giving back whatever each
    // of them had disabled: an overlay opened over another leaves nothing
    // locked or previewed behind it.
    void HideOverlays();
    // Shows `overlay` alone over the window, the main controls locked when
    // `lockControls`.
    void ShowOverlay(Control& overlay, bool lockControls);

  private:
    void LockForOverlay(bool locked);

    WindowModel& w_;
};

}  // namespace ks::ui
