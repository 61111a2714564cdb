#pragma once
// The selection pop-ups: a tall radio-group copy of a pick-list opened by
// the small button beside it, so a club or stadium is chosen with one click.
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class PickPopups {
  public:
    explicit PickPopups(WindowModel& w);

    RadioGroup rgTeam, rgTeam2, rgTeam4, rgStudium;

    // Toggles the team pop-up for `list` below `button`. `offsetX` and
    // `offsetY` are added (already scaled) for buttons that place it
    // elsewhere.
    void OpenTeamPopup(ComboBox& list, const Control& button, int offsetX = 0, int offsetY = 0);
    // The team pop-up at a place the caller computed (window coordinates).
    void OpenTeamPopupAt(ComboBox& list, int left, int top);
    // The second team pop-up of the side-bar pickers.
    void OpenSideTeamPopup(ComboBox& list, const Control& button, const Control& group);
    // The stadium pop-up (also the national-team pop-up), `height` pixels
    // tall, at the caller's position.
    void OpenStadiumPopup(ComboBox& list, int left, int top, int height, const char* utf8Caption,
                          bool fireChange = false);
    void OpenPoolPopup(ComboBox& list, int left, int top, const char* utf8Caption);
    void HideAll();
    // True while one of the pick-lists is open.
    bool AnyOpen() const;

  private:
    void Open(RadioGroup& popup, ComboBox& list, Rect where, bool fireChange);
    void ItemClick(RadioGroup& popup);
    int Slot(const RadioGroup& popup) const;

    WindowModel& w_;
    ComboBox* target_[4] = {nullptr, nullptr, nullptr, nullptr};
    bool fire_[4] = {false, false, false, false};
    RadioGroup* all_[4];
};

}  // namespace ks::ui
