#pragma once
// The data sheet and what stands beside it: the summary grid, the cell
// style choice, the two full-display toggles, the small status boxes, the
// data-edit boxes that remember which file is shown, and the status bars
// and trend charts that clearing the sheet resets.
#include <array>
#include <memory>
#include <vector>

#include "core/Cmd.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class DataSheetPanel {
  public:
    explicit DataSheetPanel(WindowModel& w);

    Panel scb_DataSheet_Head{"scb_DataSheet_Head"};
    Panel scb_DataSheet{"scb_DataSheet"};
    StringGrid SG_2{"SG_2", 6, 8};
    RadioGroup rg_SheetType;
    Button btn_DataSheet, btn_TotoSheet;
    EditBox edt_Info01{"edt_Info01"}, edt_Info02{"edt_Info02"}, edt_Info03{"edt_Info03"},
        edt_Info04{"edt_Info04"};
    EditBox edt_FilePath{"edt_FilePath"}, edt_FileName{"edt_FileName"}, edt_FileCnt{"edt_FileCnt"};
    Button btn_ResultSave;
    Panel pStatus{"pStatus"};
    // Status bar segments p_ST1_1 ... p_ST5_20: [bar 0..4][segment 0..19].
    std::array<std::array<std::unique_ptr<Panel>, 20>, 5> statusBars;
    Chart Chart1{"Chart1"}, Chart3{"Chart3"}, Chart4{"Chart4"}, Chart5{"Chart5"};

    // Sheet command 1.
    void ClearSheet();
    // Puts the file in the shared buffer onto the sheet and remembers in
    // edt_FileCnt where the part that did not fit begins.
    void FillSheetFromFileBuffer();
    void ApplyLayoutCommand(Cmd command);

    void rg_SheetTypeClick();
    // Chooses cell style `item` and applies its layout, unless its columns
    // are the ones laid out last. (Item 5, the import names, is applied
    // only this way, never by the choice itself.)
    void UseCellStyle(int item);
    void btn_DataSheetClick();
    void btn_TotoSheetClick();
    // The sheet boxes back where start-up found them.
    void RestoreSavedLayout();

  private:
    // The mode panel and the data sheet back where start-up found them.
    void RestoreDataSheet();

    WindowModel& w_;
    // The column layout command last applied; LayoutSheet at start-up gives
    // the default columns.
    Cmd appliedLayout_ = Cmd::LayoutDefault;
};

}  // namespace ks::ui
