#pragma once
// The toto sheet: the 13 match lines of a toto round with their club
// lists, pick boxes, temperatures, scores and hit marks, and the hit boxes
// and save button of the result editing.
#include <array>
#include <memory>

#include "ui/forecast/SheetLine.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class TotoSheet {
  public:
    explicit TotoSheet(WindowModel& w);

    std::array<std::unique_ptr<ComboBox>, 13> cb_TotoHome, cb_TotoAway;
    // Lines 1 to 13 (forecast rows 0 to 12).
    std::array<std::unique_ptr<SheetLine>, 13> lines;
    Label lb_TotoHits, lb_TotoRate, lb_TotoHint;
    EditBox edt_TotoChg1{"edt_TotoChg1"}, edt_TotoChg2{"edt_TotoChg2"};
    Button btn_TotoSave;

    // Recounts the hit marks into edt_TotoChg1 ("9/13") and edt_TotoChg2
    // ("69%").
    void UpdateHits();
    // Shows the temperature column, or the score column while results are
    // edited.
    void ShowScores(bool scores);
};

// The height of a match line on the sheets.
constexpr int kLineHeight = 22;

}  // namespace ks::ui
