/*
 * Keeps the window's background colour choice: fifteen fixed colours, and a dialog of swatches
 * with tick boxes. Ticking a box previews its colour, OK stores the ticked set and writes it out,
 * and Cancel puts the stored set back. Applying a set colours the main form and the sample panel,
 * then turns the captions drawn straight on the window white or black to suit. The file also gives
 * buttons a pressed look and a pink hover caption, which FormMouseMove turns black again. The
 * stored choice, w.state.ColorSetIndex, is zero-based, while the set numbers passed to
 * ColorSetColor and written to the settings are one-based.
 */
#include "ui/frame/ColourSets.h"

#include "core/Cp932.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Set n is kSets[n - 1].
constexpr Rgb kSets[15] = {{51, 136, 102},  {51, 85, 153},   {136, 85, 153},  {204, 96, 96},
                           {221, 136, 136}, {216, 192, 32},  {170, 187, 187}, {51, 51, 64},
                           {102, 153, 136}, {102, 136, 153}, {119, 102, 68},  {153, 136, 153},
                           {112, 64, 64},   {80, 119, 119},  {153, 102, 68}};
constexpr Rgb kPressed{160, 160, 164};
constexpr Rgb kHoverCaption{255, 68, 170};

// These captions always follow the caption rule; they are looked up by name, and any name not
// registered is skipped.
const char* const kCaptioned[] = {"gb_J",   "gb_National", "gb_Toto",   "lb_001",
                                  "lb_002", "lb_003",      "lb_004",    "lb_006",
                                  "p_Test", "rg_Status",   "rg_Status2"};

// Labels, radio groups, group boxes and check boxes have no background of
// their own: they show whatever they sit on.
bool Transparent(const Control& c) {
    // Radio groups and group boxes count as see-through only when they are not overlays.
    switch (c.GetKind()) {
        case Kind::Label:
        case Kind::Check:
            return true;
        case Kind::Radio:
        case Kind::Group:
            return !c.Overlay();
        default:
            return false;
    }
}

}  // namespace

// Set numbers outside 1 ... 15 fall back to set 1, so both 0 and 16 give kSets[0].
Rgb ColorSetColor(int set) { return kSets[set >= 1 && set <= 15 ? set - 1 : 0]; }

ColourSets::ColourSets(WindowModel& w)
    : lb_ColorTitle("lb_ColorTitle", Sj("背景カラーを選んでください。")),
      btn_SetOk("btn_SetOk", "O  K"),
      btn_SetCancel("btn_SetCancel", "Cancel"),
      w_(w) {
    pnl_ColorSetting.SetColor({221, 221, 221});
    pnl_ColorSetting.SetVisible(false);
    for (int i = 0; i < 15; ++i) {
        const std::string n = std::to_string(i + 1);
        pnl_Color[i] = std::make_unique<Panel>("pnl_Color" + n);
        // The names are padded to two digits: box 0 is "cb_Color_01" and box 9 is "cb_Color_10".
        cb_Color[i] =
            std::make_unique<CheckBox>("cb_Color_" + std::string(i < 9 ? "0" : "") + n, "");
        pnl_Color[i]->SetColor(kSets[i]);
        cb_Color[i]->OnMouseUp = [this, i] { cb_ColorMouseUp(i); };
    }
    btn_SetOk.OnClick = [this] { btn_SetOkClick(); };
    btn_SetCancel.OnClick = [this] { btn_SetCancelClick(); };
    p_Test.SetCaption(Sj("背景色"));

    // The colour sets down the panel, each a swatch with its tick box to
    // the left; below it the sample of the window colour.
    ControlRegistry& r = w.controls;
    const std::string_view p = pnl_ColorSetting.Name();
    Place(r, {{pnl_ColorSetting, "", {0, 0, 300, 560}}, {lb_ColorTitle, p, {20, 10, 260, 22}}});
    // Each row is 31 pixels below the one before, so the last swatch (i = 14) ends at 40 + 434 +
    // 26 = 500, above the buttons at 514.
    for (int i = 0; i < 15; ++i)
        Place(r, {{*pnl_Color[i], p, {60, 40 + 31 * i, 180, 26}},
                  {*cb_Color[i], p, {30, 43 + 31 * i, 22, 20}}});
    Place(r, {{btn_SetOk, p, {40, 514, 100, 30}},
              {btn_SetCancel, p, {160, 514, 100, 30}},
              {p_Test, "", {1212, 634, 120, 34}}});

    w.shell->Menu("m6_1").OnClick = [this] { m6_1Click(); };
    // The two full-display toggles turn their caption black on release, which also clears a pink
    // hover caption.
    for (Button* b : {&w.dataSheetPanel->btn_DataSheet, &w.dataSheetPanel->btn_TotoSheet}) {
        AttachPressedLook(*b, kPressed, colors::kButtonFace, true);
        AttachHoverCaption(*b);
    }
}

void ColourSets::ApplyCaptionRule(int index) {
    int set = index + 1;
    // Sets 2, 8, 11 and 13 are the dark colours in kSets and get white captions; every other set
    // gets black.
    bool dark = set == 2 || set == 8 || set == 11 || set == 13;
    const Rgb caption = dark ? colors::kWhite : colors::kBlack;
    for (const char* n : kCaptioned)
        if (Control* c = w_.controls.Find(n)) c->SetFontColor(caption);
    // Every other caption drawn straight on the window colour follows, unless
    // it has a colour of its own.
    for (Control* c : w_.controls.All())
        if (DrawnOnWindowColour(*c) &&
            (c->FontColor() == colors::kBlack || c->FontColor() == colors::kWhite))
            c->SetFontColor(caption);
}

bool ColourSets::DrawnOnWindowColour(const Control& c) const {
    // Walks up the parent chain as far as the main form: any opaque ancestor means the caption
    // sits on that control. If a parent's name is not found, the walk ends and counts as reaching
    // the window.
    if (!Transparent(c)) return false;
    for (const Control* p = w_.controls.Find(c.Parent()); p && p != &w_.shell->Form1;
         p = w_.controls.Find(p->Parent()))
        if (!Transparent(*p)) return false;
    return true;
}

void ColourSets::ApplyColorSet(int index) {
    Rgb c = ColorSetColor(index + 1);
    w_.shell->Form1.SetColor(c);
    p_Test.SetColor(c);
    ApplyCaptionRule(index);
}

void ColourSets::CheckColorBox(int mode, int index) {
    for (int i = 0; i < 15; ++i) {
        if (i == index) {
            if (mode == 1) cb_Color[i]->SetChecked(true);
        } else if (mode == 0) {
            cb_Color[i]->SetChecked(false);
        }
    }
}

void ColourSets::m6_1Click() {
    w_.HidePopups();
    // The overlays go first, giving back what they locked; the dialog then
    // disables the main controls itself.
    w_.overlays->HideOverlays();
    w_.EnableMainControls(false);
    // Ticking the stored set and then unticking every other box leaves exactly one box ticked.
    CheckColorBox(1, w_.state.ColorSetIndex);
    CheckColorBox(0, w_.state.ColorSetIndex);
    Rect r = pnl_ColorSetting.Geometry();
    // Puts the dialog at the top, as many pixels in from the left as it is wide (300 as placed).
    r.top = 0;
    r.left = r.width;
    pnl_ColorSetting.SetGeometry(r);
    pnl_ColorSetting.SetVisible(true);
}

void ColourSets::cb_ColorMouseUp(int box) {
    // Unticking a box previews nothing; OK then takes whichever box is still ticked, or cancels if
    // none is.
    if (!cb_Color[box]->Checked()) return;
    Rgb c = ColorSetColor(box + 1);
    // This is only a preview: ColorSetIndex, the settings file and the caption colours stay
    // unchanged until OK applies the set.
    w_.shell->Form1.SetColor(c);
    p_Test.SetColor(c);
    w_.host.Repaint();
    // Unticking the rest keeps at most one box ticked.
    CheckColorBox(0, box);
}

void ColourSets::btn_SetOkClick() {
    int chosen = -1;
    // The first ticked box wins.
    for (int i = 0; i < 15 && chosen < 0; ++i)
        if (cb_Color[i]->Checked()) chosen = i;
    if (chosen < 0) {
        btn_SetCancelClick();
        return;
    }
    w_.state.ColorSetIndex = chosen;
    ApplyColorSet(chosen);
    // chosen + 1 writes the one-based set number; if the write fails, the colour still applies for
    // this run.
    if (!WriteColorSet(w_.root, chosen + 1))
        w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
    pnl_ColorSetting.SetVisible(false);
    w_.EnableMainControls(true);
    w_.host.Repaint();
}

void ColourSets::btn_SetCancelClick() {
    // Re-applies the stored set, undoing any preview, and ticks only its box again.
    ApplyColorSet(w_.state.ColorSetIndex);
    CheckColorBox(1, w_.state.ColorSetIndex);
    CheckColorBox(0, w_.state.ColorSetIndex);
    pnl_ColorSetting.SetVisible(false);
    w_.EnableMainControls(true);
}

void ColourSets::AttachPressedLook(Control& b, Rgb pressed, Rgb released,
                                   bool blackCaptionOnRelease) {
    // The handlers hold the control by reference, so the control must outlive them.
    b.OnMouseDown = [&b, pressed] {
        b.SetSunken(true);
        b.SetColor(pressed);
    };
    b.OnMouseUp = [&b, released, blackCaptionOnRelease] {
        b.SetSunken(false);
        b.SetColor(released);
        if (blackCaptionOnRelease) b.SetFontColor(colors::kBlack);
    };
}

void ColourSets::AttachPressedLook(Control& b) {
    AttachPressedLook(b, kPressed, colors::kButtonFace);
}

void ColourSets::AttachHoverCaption(Control& b) {
    b.OnMouseMove = [&b] { b.SetFontColor(kHoverCaption); };
    // Recorded so that FormMouseMove can reset the caption later; attaching the same button twice
    // records it twice.
    hoverButtons_.push_back(&b);
}

void ColourSets::FormMouseMove() {
    for (Control* b : hoverButtons_)
        if (b->FontColor() == kHoverCaption) b->SetFontColor(colors::kBlack);
    // These three pool buttons are set to black by name whatever their colour, but only if they
    // are registered.
    for (const char* n : {"btn_TotoChg", "btn_MiniChg", "btn_GoalChg"})
        if (Control* c = w_.controls.Find(n)) c->SetFontColor(colors::kBlack);
}

}  // namespace ks::ui
