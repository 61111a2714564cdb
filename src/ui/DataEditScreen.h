#pragma once
// The data-edit screen: the panel beside the data sheet from which the
// file the sheet shows is sorted and saved back. The file-box texts
// (edt_FilePath, edt_FileName, edt_FileCnt) belong to the sheet screen,
// which the views fill; this panel shows them.
#include <functional>

#include "core/DataSheet.h"
#include "store/SheetSaves.h"
#include "ui/Controls.h"

namespace ks::ui {

class Window;

class DataEditScreen {
  public:
    explicit DataEditScreen(Window& w);

    Panel pnl_DataWriteMode{"pnl_DataWriteMode"};
    RadioGroup rg_FileType;
    Label l_FilePath, l_FileName, l_FileCnt;
    Button btn_Sort, btn_DataWrite;
    Memo Memo1{"Memo1"};

    // What entering the data-edit mode does for this panel: the panel is
    // shown and every sheet cell becomes editable.
    void Enter();
    // Sort and save are offered only while the sheet mirrors one file.
    void EnableEditButtons(bool on);

    // Sort and save by file type: match data, standings, income.
    void btn_SortClick();
    void btn_DataWriteClick();

    // The file the sheet shows, as the data-edit boxes name it.
    ShownFile Shown() const;

    // World Cup mode paints opponents in national colours; the national
    // part sets this. Unset, or outside World Cup mode, club colours apply.
    std::function<void(Cell&)> paintNationalName;

  private:
    void PaintOpponent(Cell& cell) const;
    Window& w_;
};

}  // namespace ks::ui
