#pragma once
// Colours and looks: the fifteen background colour sets and their dialog,
// the caption colours on dark backgrounds, the pressed look of buttons and
// the hover colours.
#include <array>
#include <memory>

#include "core/Color.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

// The colour of set 1 ... 15.
Rgb ColorSetColor(int set);

class ColourSets {
  public:
    explicit ColourSets(WindowModel& w);

    Panel pnl_ColorSetting{"pnl_ColorSetting"};
    Label lb_ColorTitle;
    std::array<std::unique_ptr<Panel>, 15> pnl_Color;
    std::array<std::unique_ptr<CheckBox>, 15> cb_Color;
    Button btn_SetOk, btn_SetCancel;
    Panel p_Test{"p_Test"};

    // The window takes the colour of set `index` + 1, the side-bar captions
    // the colour that reads on it.
    void ApplyColorSet(int index);
    void ApplyCaptionRule(int index);
    // A caption with no background between it and the window.
    bool DrawnOnWindowColour(const Control& c) const;
    // Mode 1 ticks the box of set index + 1; mode 0 unticks every other box.
    void CheckColorBox(int mode, int index);

    void m6_1Click();
    void cb_ColorMouseUp(int box);
    void btn_SetOkClick();
    void btn_SetCancelClick();

    // Gives a button the sinking look while pressed. The pool buttons have
    // their own colours.
    void AttachPressedLook(Control& button, Rgb pressed, Rgb released,
                           bool blackCaptionOnRelease = false);
    void AttachPressedLook(Control& button);
    // The caption of these buttons turns pink under the mouse and black
    // again when the mouse moves over the window.
    void AttachHoverCaption(Control& button);
    void FormMouseMove();

  private:
    WindowModel& w_;
    std::vector<Control*> hoverButtons_;
};

}  // namespace ks::ui
