/*
 * Builds the income entry panel, places the shared year box inside it and registers
 * Cmd::IncomeBook to show the chosen year's book. "書込" passes Entry()'s texts and the year to
 * AddIncomeEntry and names the book file only when it was written; "更新" refills cb_Info_04 from
 * the books on disk. Choosing a year runs the clear and book commands under FirstError, then
 * resets the cell style, so the failure is rethrown only after the status box is emptied. ShowBook
 * stores a loaded book's buffer, arms it for saving through the data edit screen, then fills SG_2
 * with the book's totals.
 */
#include "ui/records/IncomeScreen.h"

#include "core/Cp932.h"
#include "core/FirstError.h"
#include "ui/WindowModel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

IncomeScreen::IncomeScreen(WindowModel& w)
    : gb_Data2("gb_Data2", Sj("toto 収支データ")),
      btn_DataSave3("btn_DataSave3", Sj("書込")),
      btn_DataRead2("btn_DataRead2", Sj("更新")),
      l_IC_year("l_IC_year", Sj("年度")),
      l_IC_cnt1("l_IC_cnt1", Sj("第")),
      l_IC_cnt2("l_IC_cnt2", Sj("回")),
      l_IC_stake("l_IC_stake", Sj("購入金額")),
      l_IC_win("l_IC_win", Sj("当選金額")),
      l_IC_toto("l_IC_toto", "toto"),
      l_IC_miniA("l_IC_miniA", "mini toto A"),
      l_IC_miniB("l_IC_miniB", "mini toto B"),
      l_IC_goal("l_IC_goal", "toto GOAL3"),
      l_IC_Note1("l_IC_Note1", Sj("書込で、入力した回の収支を年度のファイルの先頭に追加します。")),
      l_IC_Note2("l_IC_Note2",
                 Sj("更新で、ｔｏｔｏ 実践データの「収支データ」に年度の一覧を読み直します。")),
      w_(w) {
    // The eight amount boxes start at "0"; the round box edt_IC_cnt starts empty.
    for (EditBox* e : {&edt_IC_toto1, &edt_IC_toto2, &edt_IC_miniA1, &edt_IC_miniA2, &edt_IC_miniB1,
                       &edt_IC_miniB2, &edt_IC_goal1, &edt_IC_goal2})
        e->SetText("0");
    btn_DataSave3.OnClick = [this] { btn_DataSave3Click(); };
    btn_DataRead2.OnClick = [this] { btn_DataRead2Click(); };

    // The forecast area, which the entry modes leave free, as the match
    // entry uses it; the group box fills the scroll box. The year and the
    // round on the first line; below them one line per pool with its stake
    // and its winnings.
    sb_Data2.SetVisible(false);
    const std::string_view g = gb_Data2.Name();
    // The year box belongs to w.dates and is placed in gb_Data2 with Join::Adopt.
    Place(w.controls, {
                          {sb_Data2, "", {4, 4, 640, 322}},
                          {gb_Data2, sb_Data2.Name(), {0, 0, 640, 322}},
                          {l_IC_year, g, {16, 30, 36, 20}},
                          {l_IC_cnt1, g, {160, 30, 18, 20}},
                          {edt_IC_cnt, g, {180, 26, 70, 24}},
                          {l_IC_cnt2, g, {256, 30, 18, 20}},
                          {l_IC_stake, g, {130, 66, 110, 20}},
                          {l_IC_win, g, {250, 66, 110, 20}},
                          {l_IC_toto, g, {16, 94, 110, 20}},
                          {edt_IC_toto1, g, {130, 90, 110, 24}},
                          {edt_IC_toto2, g, {250, 90, 110, 24}},
                          {l_IC_miniA, g, {16, 124, 110, 20}},
                          {edt_IC_miniA1, g, {130, 120, 110, 24}},
                          {edt_IC_miniA2, g, {250, 120, 110, 24}},
                          {l_IC_miniB, g, {16, 154, 110, 20}},
                          {edt_IC_miniB1, g, {130, 150, 110, 24}},
                          {edt_IC_miniB2, g, {250, 150, 110, 24}},
                          {l_IC_goal, g, {16, 184, 110, 20}},
                          {edt_IC_goal1, g, {130, 180, 110, 24}},
                          {edt_IC_goal2, g, {250, 180, 110, 24}},
                          {btn_DataSave3, g, {16, 220, 120, 32}},
                          {btn_DataRead2, g, {144, 220, 120, 32}},
                          {l_IC_Note1, g, {16, 264, 608, 18}},
                          {l_IC_Note2, g, {16, 284, 608, 18}},
                          {w.dates->edt_IC_year, g, {56, 26, 70, 24}, Join::Adopt},
                      });

    // cb_Info_04Change reaches this through w.SheetCommand.
    w.commands.Register(Cmd::IncomeBook, [this](SheetContext, int) { ShowBook(); });
}

records::IncomeEntry IncomeScreen::Entry() const {
    records::IncomeEntry e;
    e.round = edt_IC_cnt.Text();
    // Pairs of stake then winnings per pool, in the order toto, mini A, mini B, GOAL3.
    e.amounts = {edt_IC_toto1.Text(),  edt_IC_toto2.Text(),  edt_IC_miniA1.Text(),
                 edt_IC_miniA2.Text(), edt_IC_miniB1.Text(), edt_IC_miniB2.Text(),
                 edt_IC_goal1.Text(),  edt_IC_goal2.Text()};
    return e;
}

void IncomeScreen::btn_DataSave3Click() {
    const std::string& year = w_.dates->edt_IC_year.Text();
    // Any result other than Written shows nothing here.
    if (records::AddIncomeEntry(w_.host, w_.root, year, Entry()) == records::IncomeWrite::Written)
        w_.SayDone({records::IncomeBookName(year) + ".txt"});
}

void IncomeScreen::btn_DataRead2Click() { FillYearList(); }

void IncomeScreen::FillYearList() {
    ComboBox& list = w_.sideBar->cb_Info_04;
    list.SetItems(records::IncomeYearList(w_.root));
    // Item 0 is the title item, so ShowBook does nothing until a year is chosen.
    list.SetIndex(0);
}

void IncomeScreen::cb_Info_04Change() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.edt_Info03.SetText(Sj("処理中"));
    w_.host.Repaint();
    // A book whose totals stop at a bad cell stays on the sheet in the
    // default columns; the error is shown once the status box is empty.
    FirstError error;
    // With the title item chosen, only the busy text shows and is emptied again.
    if (w_.sideBar->cb_Info_04.Index() > 0) {
        // Each Run keeps the first failure, so the cell style is still reset after a failed book
        // command.
        error.Run([&] {
            w_.SheetCommand(Cmd::ClearSheet, 0);
            w_.SheetCommand(Cmd::IncomeBook, 0);
        });
        error.Run([&] { s.UseCellStyle(0); });
    }
    s.edt_Info03.SetText("");
    error.Rethrow();
}

void IncomeScreen::ShowBook() {
    const ComboBox& list = w_.sideBar->cb_Info_04;
    // The list's title item names no book.
    if (list.Index() <= 0) return;
    StringGrid& grid = w_.dataSheetPanel->SG_2;
    // The grid is emptied before the read, so a book that fails to read leaves it empty.
    grid.ClearCells();
    records::IncomeBookView v = records::ShowIncomeBook(w_.host, w_.root, list.Text(), w_.sheet);
    if (v.loaded) {
        w_.state.FileBuffer = v.buffer;
        w_.dataEdit->ArmSave(DataEditScreen::kIncomeFile, v.file.folder, v.file.name,
                             v.file.byteCount, v.source, v.buffer);
    } else if (!v.file.name.empty()) {
        return;  // the book could not be read; its message was shown
    }
    const stats::SummaryGrid totals = records::IncomeTotals(w_.sheet);
    // Both loops stop at the grid's own size, so a smaller grid shows only part of the totals.
    for (int r = 0; r < stats::kSummaryRows && r < grid.RowCount(); ++r)
        for (int c = 0; c < stats::kSummaryColumns && c < grid.ColCount(); ++c)
            grid.SetCell(c, r, totals[r][c]);
}

}  // namespace ks::ui
