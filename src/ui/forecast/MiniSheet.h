#pragma once
// The mini toto sheet: two sheets of five match lines, A and B, each with
// its hit boxes, and the save button of the result editing.
#include <array>
#include <memory>

#include "ui/forecast/SheetLine.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class MiniSheet {
  public:
    explicit MiniSheet(WindowModel& w);

    // Index 0 is sheet A, 1 sheet B; lines 1 to 5 at 0 to 4.
    std::array<std::array<std::unique_ptr<ComboBox>, 5>, 2> home, away;
    std::array<std::array<std::unique_ptr<EditBox>, 5>, 2> temp;
    std::array<std::array<std::unique_ptr<SheetLine>, 5>, 2> lines;
    Label lb_MiniA, lb_MiniB, lb_MiniAHits, lb_MiniARate, lb_MiniBHits, lb_MiniBRate, lb_MiniHint;
    EditBox edt_MiniAChg1{"edt_MiniAChg1"}, edt_MiniAChg2{"edt_MiniAChg2"};
    EditBox edt_MiniBChg1{"edt_MiniBChg1"}, edt_MiniBChg2{"edt_MiniBChg2"};
    Button btn_MiniSave;

    // Recounts the hit marks of sheet A (0) or B (1): "3/5" and "60%".
    void UpdateHits(int sheet);
    void ShowScores(bool scores);
    // The height of what the sheet holds.
    static int ContentHeight();
};

}  // namespace ks::ui
