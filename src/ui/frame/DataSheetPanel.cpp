/*
 * Builds the data sheet area: the head and sheet boxes, the six-by-eight summary grid SG_2, the
 * cell-style radio group, the two full-display toggles, the status-bar segments and the charts. It
 * also registers the sheet commands that clear the sheet, switch it read-only or editable, and
 * apply column layouts. Style choices reach ApplyLayoutCommand through w.SheetCommand, which
 * records the last layout applied so that UseCellStyle can skip laying out the same columns again.
 * The two toggles read their state from their own captions, and each click moves the mode panel
 * and sheets either to guide geometry or back to the layout saved at start-up.
 */
#include "ui/frame/DataSheetPanel.h"

#include <cstdio>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/club/StandingsScreen.h"
#include "ui/frame/Mode.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// rg_SheetType item -> layout command
constexpr Cmd kStyleLayouts[] = {Cmd::LayoutDefault, Cmd::LayoutMatchResults, Cmd::LayoutStadiums,
                                 Cmd::LayoutCategories, Cmd::LayoutNationalResults};
// rg_SheetType's sixth item (index 5) has no entry in kStyleLayouts, so only UseCellStyle lays it
// out.
constexpr int kImportStyle = 5;
constexpr Cmd kImportLayout = Cmd::LayoutImportNames;
// The captions double as state: a button showing kFullOff is the one whose sheet is enlarged.
const char* const kFullData = "Data全表示";
const char* const kFullToto = "toto全表示";
const char* const kFullOff = "全表示解除";

}  // namespace

DataSheetPanel::DataSheetPanel(WindowModel& w)
    : rg_SheetType("rg_SheetType", Sj("セルスタイル")),
      btn_DataSheet("btn_DataSheet", Sj(kFullData)),
      btn_TotoSheet("btn_TotoSheet", Sj(kFullToto)),
      btn_ResultSave("btn_ResultSave", Sj("保存")),
      w_(w) {
    scb_DataSheet_Head.SetColor(colors::kEmptyCell);
    scb_DataSheet.SetColor(colors::kEmptyCell);

    // Six columns of 70 pixels and eight rows of 18 give the placed size of 6·70 + 4 = 424 by 8·18
    // + 4 = 148.
    for (int c = 0; c < 6; ++c) SG_2.SetColWidth(c, 70);

    for (const char* item : {"デフォルト", "試合結果", "スタジアム設定", "大会名称", "代表試合結果",
                             "インポート用設定"})
        rg_SheetType.AddItem(Sj(item));
    rg_SheetType.SetIndex(0);
    rg_SheetType.SetColumns(3);
    rg_SheetType.OnClick = [this] { rg_SheetTypeClick(); };

    btn_DataSheet.OnClick = [this] { btn_DataSheetClick(); };
    btn_TotoSheet.OnClick = [this] { btn_TotoSheetClick(); };
    btn_ResultSave.OnClick = [&w] { w.standingsScreen->btn_ResultSaveClick(); };

    for (EditBox* e : {&edt_Info01, &edt_Info02, &edt_Info03, &edt_Info04, &edt_FilePath,
                       &edt_FileName, &edt_FileCnt})
        e->SetReadOnly(true);

    btn_ResultSave.SetEnabled(false);
    btn_ResultSave.SetFontColor(colors::kGray);

    // 5 bars of 20 segments, all inside pStatus, start in the off colour that ClearSheet restores.
    for (int bar = 0; bar < 5; ++bar)
        for (int seg = 0; seg < 20; ++seg) {
            char name[16];
            std::snprintf(name, sizeof name, "p_ST%d_%d", bar + 1, seg + 1);
            statusBars[bar][seg] = std::make_unique<Panel>(name);
            statusBars[bar][seg]->SetParent("pStatus");
            statusBars[bar][seg]->SetColor(colors::kBarOff);
        }
    Chart1.AddSeries("Series1");
    Chart3.AddSeries("C3_Series1");
    Chart4.AddSeries("C4_Series1");
    Chart5.AddSeries("C5_Series1");
    for (Chart* c : {&Chart1, &Chart3, &Chart4, &Chart5}) c->SetVisible(false);

    // The small grid has eight rows of 18 pixels: the titles and seven
    // seasons above the status panel. The controls after the sheet's own are
    // placed by the screens that show them.
    ControlRegistry& r = w.controls;
    Place(r, {{scb_DataSheet_Head, "", {4, 356, 640, 22}},
              {scb_DataSheet, "", {4, 378, 640, 298}},
              {SG_2, "", {652, 4, 6 * 70 + 4, 8 * 18 + 4}},
              {rg_SheetType, "", {652, 600, 424, 72}},
              {btn_DataSheet, "", {1084, 600, 120, 34}},
              {btn_TotoSheet, "", {1084, 638, 120, 34}},
              {edt_Info01, "", {1212, 604, 120, 24}}});
    // These are registered without a place; the screens that show them place them.
    for (Control* c : std::initializer_list<Control*>{
             &edt_Info02, &edt_Info03, &edt_Info04, &edt_FilePath, &edt_FileName, &edt_FileCnt,
             &btn_ResultSave, &pStatus, &Chart1, &Chart3, &Chart4, &Chart5})
        r.Add(*c);
    for (auto& bar : statusBars)
        for (auto& seg : bar) r.Add(*seg);

    SheetCommands& cmds = w.commands;
    cmds.Register(Cmd::ClearSheet, [this](SheetContext, int) { ClearSheet(); });
    cmds.Register(Cmd::Editable, [&w](SheetContext, int) { w.sheet.SetAllReadOnly(false); });
    cmds.Register(Cmd::ReadOnly, [&w](SheetContext, int) { w.sheet.SetAllReadOnly(true); });
    cmds.Register(Cmd::LayoutSheet, [&w](SheetContext, int) { w.sheet.LayoutSheet(); });
    // Every style command goes through ApplyLayoutCommand, so appliedLayout_ follows whichever
    // route laid out the columns.
    for (Cmd n : kStyleLayouts)
        cmds.Register(n, [this, n](SheetContext, int) { ApplyLayoutCommand(n); });
    cmds.Register(kImportLayout, [this](SheetContext, int) { ApplyLayoutCommand(kImportLayout); });

    // The menu items do what the buttons do.
    w.shell->Menu("m3_1").OnClick = [this] { btn_TotoSheetClick(); };
    w.shell->Menu("m3_2").OnClick = [this] { btn_DataSheetClick(); };
}

void DataSheetPanel::ClearSheet() {
    w_.sheet.ClearCells();
    for (auto& bar : statusBars)
        for (auto& seg : bar) seg->SetColor(colors::kBarOff);
    SG_2.ClearCells();
    Chart1.ClearSeries(0);
    Chart3.ClearSeries(0);
    Chart4.ClearSeries(0);
    // The result-save button goes back to the disabled grey it had at construction.
    btn_ResultSave.SetEnabled(false);
    btn_ResultSave.SetFontColor(colors::kGray);
}

void DataSheetPanel::FillSheetFromFileBuffer() {
    // pos is the buffer offset where filling stopped, and it is shown as a decimal number.
    size_t pos = FillSheetFromBuffer(w_.sheet, w_.state.FileBuffer);
    edt_FileCnt.SetText(IntToStr(static_cast<long long>(pos)));
}

void DataSheetPanel::ApplyLayoutCommand(Cmd command) {
    // An unknown command leaves both the sheet and appliedLayout_ unchanged.
    if (const SheetLayout* l = FindLayout(command)) {
        ApplyLayout(w_.sheet, *l, [this] { w_.host.Repaint(); });
        appliedLayout_ = command;
    }
}

void DataSheetPanel::rg_SheetTypeClick() {
    int item = rg_SheetType.Index();
    // The import-name screens apply their own layout; choosing its style
    // here applies none.
    if (item < 0 || item >= static_cast<int>(std::size(kStyleLayouts))) return;
    edt_Info01.SetText(Sj("処理中"));
    // Repainting first makes the busy note visible while the layout runs; the note is cleared
    // afterwards.
    w_.host.Repaint();
    w_.SheetCommand(kStyleLayouts[item], 0);
    edt_Info01.SetText("");
}

void DataSheetPanel::UseCellStyle(int item) {
    // The import-name style is laid out only by its own screens, through
    // here.
    Cmd layout;
    if (item == kImportStyle)
        layout = kImportLayout;
    else if (item >= 0 && item < static_cast<int>(std::size(kStyleLayouts)))
        layout = kStyleLayouts[item];
    else
        return;
    // The columns as last laid out count, not the choice shown: a screen
    // may have laid out its own columns without changing the choice.
    if (appliedLayout_ != layout) w_.SheetCommand(layout, 0);
    rg_SheetType.SetIndex(item);
}

void DataSheetPanel::RestoreSavedLayout() {
    Shell& f = *w_.shell;
    // All three forecast sheet boxes take the one saved height.
    for (Panel* p : {&f.scb_TotoSheet, &f.scb_MiniTotoSheet, &f.scb_GoalTotoSheet})
        p->SetHeight(w_.state.SavedLayout.totoSheetHeight);
    RestoreDataSheet();
}

void DataSheetPanel::RestoreDataSheet() {
    const SavedLayoutValues& s = w_.state.SavedLayout;
    w_.shell->p_Mode1.SetTop(s.modePanelTop);
    scb_DataSheet_Head.SetTop(s.dataSheetHeadTop);
    scb_DataSheet.SetTop(s.dataSheetTop);
    scb_DataSheet.SetHeight(s.dataSheetHeight);
}

void DataSheetPanel::btn_DataSheetClick() {
    w_.HidePopups();
    Shell& f = *w_.shell;
    const std::string full = Sj(kFullData), off = Sj(kFullOff);
    bool dataEnlarged = btn_DataSheet.Caption() == off;
    bool totoEnlarged = btn_TotoSheet.Caption() == off;
    // Enlarging works only from the normal view. From an enlarged data sheet the click restores
    // it; from an enlarged forecast sheet nothing happens.
    if (!dataEnlarged && !totoEnlarged) {
        btn_DataSheet.SetCaption(off);
        f.Menu("m3_2").SetCaption(off);
        // The mode panel moves to the top, the head sits right below it and the sheet right below
        // the head, with guide 1's height.
        f.p_Mode1.SetTop(0);
        scb_DataSheet_Head.SetTop(f.p_Mode1.Geometry().top + f.p_Mode1.Geometry().height);
        scb_DataSheet.SetTop(scb_DataSheet_Head.Geometry().top +
                             scb_DataSheet_Head.Geometry().height);
        scb_DataSheet.SetHeight(f.Guide(1).Geometry().height);
    } else if (dataEnlarged) {
        btn_DataSheet.SetCaption(full);
        f.Menu("m3_2").SetCaption(full);
        RestoreDataSheet();
    }
    // While the forecast sheet is enlarged this button does nothing.
}

void DataSheetPanel::btn_TotoSheetClick() {
    w_.HidePopups();
    Shell& f = *w_.shell;
    const std::string off = Sj(kFullOff);
    bool dataEnlarged = btn_DataSheet.Caption() == off;
    bool totoEnlarged = btn_TotoSheet.Caption() == off;

    struct ModeGeometry {
        Mode mode;
        Panel* box;
        int guides[3];
    };
    // For each mode the guides give, in order: the sheet box height, the mode panel top, and the
    // data sheet's top and height. A mode with no row here matches nothing and moves no box.
    const ModeGeometry table[] = {
        {Mode::TotoForecast, &f.scb_TotoSheet, {2, 4, 5}},
        {Mode::TotoResultEdit, &f.scb_TotoSheet, {8, 9, 10}},
        {Mode::MiniForecast, &f.scb_MiniTotoSheet, {3, 6, 7}},
        {Mode::MiniResultEdit, &f.scb_MiniTotoSheet, {11, 12, 13}},
        {Mode::GoalResultEdit, &f.scb_GoalTotoSheet, {14, 15, 16}},
    };
    auto applyModeGeometry = [&] {
        for (const ModeGeometry& g : table) {
            if (ModeAt(f.rg_Mode.Index()) != g.mode) continue;
            g.box->SetHeight(f.Guide(g.guides[0]).Geometry().height);
            f.p_Mode1.SetTop(f.Guide(g.guides[1]).Geometry().top);
            scb_DataSheet_Head.SetTop(f.p_Mode1.Geometry().top + f.p_Mode1.Geometry().height);
            scb_DataSheet.SetTop(f.Guide(g.guides[2]).Geometry().top);
            scb_DataSheet.SetHeight(f.Guide(g.guides[2]).Geometry().height);
        }
    };

    if (!totoEnlarged || dataEnlarged) {
        btn_TotoSheet.SetCaption(off);
        f.Menu("m3_1").SetCaption(off);
        // Taking over from an enlarged data sheet also resets the data toggle, so only one toggle
        // shows the off caption.
        if (dataEnlarged) {
            btn_DataSheet.SetCaption(Sj(kFullData));
            f.Menu("m3_2").SetCaption(Sj(kFullData));
        }
        // GoalForecast has no row in the table, so when leaving an enlarged data sheet in that
        // mode the boxes go back to the saved layout.
        if (dataEnlarged && ModeAt(f.rg_Mode.Index()) == Mode::GoalForecast)
            RestoreSavedLayout();
        else
            applyModeGeometry();
    } else {
        // A second click on an enlarged forecast sheet undoes it.
        btn_TotoSheet.SetCaption(Sj(kFullToto));
        f.Menu("m3_1").SetCaption(Sj(kFullToto));
        RestoreSavedLayout();
    }
}

}  // namespace ks::ui
