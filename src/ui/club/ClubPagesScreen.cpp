#include "ui/club/ClubPagesScreen.h"

#include "core/Cp932.h"
#include "stats/HometownPages.h"
#include "ui/WindowModel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

ClubPagesScreen::ClubPagesScreen(WindowModel& w) : w_(w) {
    pnl_DataPageMode.SetColor({221, 221, 221});
    pnl_DataPageMode.SetVisible(false);
    for (const char* item : {"Ｊ League ホームタウン情報", "北海道・東北・上越", "関東Ａ", "関東Ｂ",
                             "信越・中部", "関西", "中国・四国", "九州"})
        cb_Info_01.AddItem(Sj(item));
    cb_Info_01.SetIndex(0);
    cb_Info_01.OnChange = [this] { cb_Info_01Change(); };

    // The edit-panel area beside the data sheet, which the mode shows.
    Place(w.controls, {{pnl_DataPageMode, "", {652, 152, 428, 440}},
                       {cb_Info_01, pnl_DataPageMode.Name(), {8, 8, 240, 24}}});
}

void ClubPagesScreen::cb_Info_01Change() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.edt_Info01.SetText(Sj("処理中"));
    w_.host.Repaint();
    w_.SheetCommand(Cmd::ClearSheet, 0);
    // The page is no file: nothing on it may be sorted or saved back.
    w_.dataEdit->rg_FileType.SetIndex(-1);
    stats::DrawHometownPage(w_.sheet, cb_Info_01.Index(), w_.state.ClubColors, w_.state.ClubNames);
    s.UseCellStyle(0);
    s.edt_Info01.SetText("");
}

}  // namespace ks::ui
