/*
 * Runs four radio-group pop-ups, each a tall copy of a ComboBox's items. Open copies the list's
 * items and index into a pop-up, sizes and clamps it inside the form, and records per slot which
 * list it serves and whether to fire that list's OnChange. ItemClick hides the pop-up, writes the
 * clicked index back into the recorded list and fires OnChange if asked. Opening any pop-up closes
 * the others, so at most one is visible at a time.
 */
#include "ui/frame/PickPopups.h"

#include <algorithm>

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {
constexpr int kTeamHeight = 470;
constexpr int kPopupWidth = 150;
}  // namespace

PickPopups::PickPopups(WindowModel& w)
    : rgTeam("rgTeam", Sj("チーム選択")),
      rgTeam2("rgTeam2", Sj("チーム選択")),
      rgTeam4("rgTeam4", ""),
      rgStudium("rgStudium", Sj("スタジアム選択")),
      w_(w) {
    // The slot numbers that Slot returns follow this order: rgTeam 0, rgTeam2 1, rgTeam4 2,
    // rgStudium 3. target_ and fire_ are indexed the same way.
    all_[0] = &rgTeam;
    all_[1] = &rgTeam2;
    all_[2] = &rgTeam4;
    all_[3] = &rgStudium;
    for (RadioGroup* p : all_) {
        p->SetVisible(false);
        p->SetEnabled(false);
        p->SetColor({255, 255, 225});
        p->OnClick = [this, p] { ItemClick(*p); };
        // Each pop-up starts hidden, disabled and at the origin; Open gives it its real geometry.
        Place(w.controls, {{*p, "", {0, 0, kPopupWidth, kTeamHeight}}});
    }
}

bool PickPopups::AnyOpen() const {
    for (const RadioGroup* p : all_)
        if (p->Visible()) return true;
    return false;
}

void PickPopups::HideAll() {
    for (RadioGroup* p : all_) {
        p->SetVisible(false);
        p->SetEnabled(false);
    }
}

void PickPopups::Open(RadioGroup& popup, ComboBox& list, Rect where, bool fireChange) {
    int slot = Slot(popup);
    // The same button again closes its pop-up.
    if (popup.Visible() && target_[slot] == &list) {
        popup.SetVisible(false);
        popup.SetEnabled(false);
        return;
    }
    HideAll();
    // A long list takes two columns; the pop-up stays inside the window.
    bool twoColumns = list.Count() > 34;
    where.width = twoColumns ? 2 * kPopupWidth : kPopupWidth;
    const Rect& form = w_.shell->Form1.Geometry();
    if (where.left + where.width > form.width) where.left = form.width - where.width;
    if (where.left < 0) where.left = 0;
    if (where.top + where.height > form.height) where.top = std::max(0, form.height - where.height);
    popup.SetItems(list.Items());
    popup.SetColumns(twoColumns ? 2 : 1);
    popup.SetGeometry(where);
    // The pop-up opens with the list's current item already checked.
    popup.SetIndex(list.Index());
    target_[slot] = &list;
    fire_[slot] = fireChange;
    popup.SetEnabled(true);
    popup.SetVisible(true);
}

int PickPopups::Slot(const RadioGroup& popup) const {
    int slot = 0;
    while (all_[slot] != &popup) ++slot;
    return slot;
}

void PickPopups::OpenTeamPopup(ComboBox& list, const Control& button, int offsetX, int offsetY) {
    // Below the button, in window coordinates.
    Rect b = w_.AbsoluteGeometry(button);
    // Only the home club of the match entry has work to do on a choice.
    Open(rgTeam, list,
         {b.left + b.height + offsetX, b.top + b.height + offsetY, kPopupWidth, kTeamHeight},
         list.Name() == "cb_DataHome");
}

void PickPopups::OpenTeamPopupAt(ComboBox& list, int left, int top) {
    Open(rgTeam, list, {left, top, kPopupWidth, kTeamHeight}, list.Name() == "cb_DataHome");
}

void PickPopups::OpenSideTeamPopup(ComboBox& list, const Control& button, const Control& group) {
    Rect b = w_.AbsoluteGeometry(button);
    Rect g = w_.AbsoluteGeometry(group);
    // The side pop-up sits left of the group by 140 scaled pixels; at ScreenScale 1.5 that is 210.
    int left = g.left - static_cast<int>(140 * w_.state.ScreenScale);
    Open(rgTeam2, list, {left, b.top + b.height, kPopupWidth, kTeamHeight}, true);
}

void PickPopups::OpenStadiumPopup(ComboBox& list, int left, int top, int height,
                                  const char* utf8Caption, bool fireChange) {
    rgStudium.SetCaption(Sj(utf8Caption));
    Open(rgStudium, list, {left, top, kPopupWidth, height}, fireChange);
}

void PickPopups::OpenPoolPopup(ComboBox& list, int left, int top, const char* utf8Caption) {
    rgTeam4.SetCaption(Sj(utf8Caption));
    Open(rgTeam4, list, {left, top, kPopupWidth, kTeamHeight}, true);
}

void PickPopups::ItemClick(RadioGroup& popup) {
    int slot = Slot(popup);
    ComboBox* list = target_[slot];
    popup.SetVisible(false);
    popup.SetEnabled(false);
    // A pop-up that was never opened for a list only hides.
    if (!list) return;
    list->SetIndex(popup.Index());
    // The index is always copied back, but OnChange runs only when the opener asked for it and the
    // list has a handler.
    if (fire_[slot] && list->OnChange) list->OnChange();
}

}  // namespace ks::ui
