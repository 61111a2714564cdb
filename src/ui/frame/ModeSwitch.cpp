/*
 * Chooses and applies the window's mode. Menu items and function keys pick a Mode, EnterMode
 * writes its index into the hidden list rg_Mode, and SwitchMode reads it back and applies that
 * mode's kModeTraits row. SwitchMode first resets the frame: pop-ups, edit and side panels, sheet
 * toggles, copy panel, forecast buttons and data screens. It then runs the row's own steps:
 * captions, sheet commands, which forecast sheet shows, the shown-state and event notifications,
 * and one-time list fillings guarded by flags. rg_Mode is the shared state, so code that sets its
 * index must call SwitchMode for the frame to follow.
 */
#include "ui/frame/ModeSwitch.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/club/RankPanel.h"
#include "ui/edit/ResultImportScreen.h"
#include "ui/edit/StadiumScreens.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/national/NationalEntryScreen.h"

namespace ks::ui {
namespace {

// Hidden on every switch. The mode's own panel is shown again afterwards, by the name in its
// traits row.
const char* const kEditPanels[] = {"pnl_DataWriteMode", "pnl_TeamEditMode", "pnl_StudiumEditMode",
                                   "pnl_ClubEditMode",  "pnl_CateEditMode", "pnl_DataPageMode",
                                   "pnl_ImportSet"};
const char* const kSidePanels[] = {
    "pStatus", "pnl_RadarChart", "ListBox5", "ListBox6",          "Chart1",
    "Chart3",  "Chart4",         "Chart5",   "Chart_Reliability", "pnl_Tickets"};
// Step 7 hides these selectively, so the current mode's own screen is not hidden and then shown
// again.
const char* const kDataScreens[] = {"sb_Data1", "sb_Data2", "sb_Data3",
                                    "sb_Data4", "sb_Data5", "sb_Data6"};

}  // namespace

ModeSwitch::ModeSwitch(WindowModel& w) : w_(w) { SetupMenu(); }

Mode ModeSwitch::Current() const {
    // An index outside the list, such as -1 with nothing chosen, reads as TotoForecast.
    return ModeAt(w_.shell->rg_Mode.Index()).value_or(Mode::TotoForecast);
}

void ModeSwitch::SetupMenu() {
    Shell& f = *w_.shell;
    // The handler is moved into the named menu item and replaces any earlier one.
    auto on = [&f](const char* name, std::function<void()> h) {
        f.Menu(name).OnClick = std::move(h);
    };
    on("m3_3", [this] { w_.rankPanel->ToggleRankPanel(); });
    on("m4_1", [this] { MenuMode(Mode::ClubInfo); });
    on("m4_2", [this] { MenuMode(Mode::MatchEntry); });
    on("m4_3", [this] { MenuMode(Mode::NationalEntry); });
    on("m4_4", [this] { MenuMode(Mode::IncomeEntry); });
    on("m4_5", [this] { MenuMode(Mode::SeasonSwitch); });
    on("m4_6", [this] { MenuMode(Mode::DataMove); });
    on("m4_7", [this] { MenuMode(Mode::NationalSeasonSwitch); });
    on("m4_8", [this] {
        // The data-edit screen waits while a registry screen is open.
        if (Traits(Current()).registry) return;
        MenuMode(Mode::DataEdit);
    });
    // Sets rg_Copy if that control exists. With keepMini, an index of 1 or 2 that is already held
    // stays: choosing mini toto with rg_Copy at 2 keeps 2, but from 0 it becomes 1.
    auto setCopy = [this](int value, bool keepMini) {
        auto* copy = w_.controls.FindAs<ItemList>("rg_Copy");
        if (!copy) return;
        if (keepMini && (copy->Index() == 1 || copy->Index() == 2)) return;
        copy->SetIndex(value);
    };
    on("m5_1", [this, setCopy] {
        MenuMode(Mode::TotoForecast);
        setCopy(0, false);
    });
    on("m5_2", [this, setCopy] {
        MenuMode(Mode::MiniForecast);
        setCopy(1, true);
    });
    on("m5_3", [this, setCopy] {
        MenuMode(Mode::GoalForecast);
        setCopy(3, false);
    });
    on("m6_2", [this] { RunEditScreenMenu(Mode::TeamRegistry); });
    on("m6_3", [this] { RunEditScreenMenu(Mode::StadiumRegistry); });
    on("m6_4", [this] { RunEditScreenMenu(Mode::ClubColours); });
    on("m6_5", [this] { RunEditScreenMenu(Mode::Categories); });
    on("N8", [this] { RunEditScreenMenu(Mode::ClubNames); });
    on("m6_6", [this] { w_.overlays->ShowOverlay(w_.shell->p_DataMode, true); });
    on("m7_1", [this] { w_.overlays->ShowOverlay(w_.shell->p_Version, true); });
    on("m7_2", [this] {
        w_.overlays->ShowOverlay(w_.shell->pnl_TopicMenu, false);
        w_.EnableMainControls(false);
    });
    on("m7_3", [this] {
        w_.overlays->ShowOverlay(w_.shell->pnl_KeyMenu, false);
        w_.EnableMainControls(false);
    });
}

// Menu and key choices hide the edit panels plus pnl_Import and pnl_ClubNameMode first. SwitchMode
// on its own leaves those two alone.
void ModeSwitch::MenuMode(Mode mode) {
    HideEditPanels();
    EnterMode(mode);
}

void ModeSwitch::RunEditScreenMenu(Mode mode) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    // The busy text is set and the window repainted before the switch, so the text shows while the
    // work runs. It is emptied at the end.
    s.edt_Info01.SetText(Sj("処理中"));
    w_.host.Repaint();
    HideEditPanels();
    auto& style = s.rg_SheetType;
    // In each registry case, the layout command runs after EnterMode, so it follows that entry's
    // clearing and entry command. The stadium venues alone are loaded before EnterMode.
    switch (mode) {
        case Mode::TeamRegistry:
        case Mode::ClubColours:
            EnterMode(mode);
            s.UseCellStyle(0);
            break;
        case Mode::ClubNames:
            EnterMode(mode);
            // The match-result layout runs only when rg_SheetType is not 0, and then sets it to 1.
            // A sheet type of 0 is left as it is.
            if (style.Index() != 0) {
                w_.SheetCommand(Cmd::LayoutMatchResults, 0);
                style.SetIndex(1);
            }
            break;
        case Mode::StadiumRegistry:
            w_.stadiumScreens->LoadRegionVenues();
            EnterMode(mode);
            w_.SheetCommand(Cmd::LayoutStadiums, 0);
            style.SetIndex(2);
            break;
        case Mode::Categories:
            EnterMode(mode);
            w_.SheetCommand(Cmd::LayoutCategories, 0);
            style.SetIndex(3);
            break;
        default:
            break;
    }
    s.edt_Info01.SetText("");
}

void ModeSwitch::EnterMode(Mode mode) {
    w_.shell->rg_Mode.SetIndex(Index(mode));
    SwitchMode();
}

void ModeSwitch::HidePopups() { w_.pickPopups->HideAll(); }

void ModeSwitch::HideEditPanels() {
    for (const char* n : kEditPanels) w_.ShowControl(n, false);
    for (const char* n : kSidePanels) w_.ShowControl(n, false);
    for (const char* n : {"pnl_Import", "pnl_ClubNameMode", "pnl_ImportSet"})
        w_.ShowControl(n, false);
    // If an import is running when the panels close, its button caption is reset and both sheet
    // toggles are enabled again.
    if (w_.resultImport && w_.resultImport->Running()) {
        w_.resultImport->btn_Import.SetCaption(Sj("インポート"));
        w_.dataSheetPanel->btn_DataSheet.SetEnabled(true);
        w_.dataSheetPanel->btn_TotoSheet.SetEnabled(true);
    }
}

void ModeSwitch::SwitchMode() {
    Shell& f = *w_.shell;
    DataSheetPanel& s = *w_.dataSheetPanel;
    // An index outside the mode list makes the whole switch a no-op; even the pop-ups stay open.
    const std::optional<Mode> held = ModeAt(f.rg_Mode.Index());
    if (!held) return;
    const Mode mode = *held;
    const ModeTraits& info = Traits(mode);

    // 1. The pop-ups closed.
    w_.pickPopups->HideAll();
    // 2. The edit panels and the side displays hidden.
    for (const char* n : kEditPanels) w_.ShowControl(n, false);
    for (const char* n : kSidePanels) w_.ShowControl(n, false);
    // 3. The display toggles back to normal, the sheets to their places.
    s.btn_DataSheet.SetEnabled(true);
    s.btn_TotoSheet.SetEnabled(true);
    s.btn_DataSheet.SetCaption(Sj("Data全表示"));
    s.btn_TotoSheet.SetCaption(Sj("toto全表示"));
    f.Menu("m3_2").SetCaption(Sj("Data全表示"));
    f.Menu("m3_1").SetCaption(Sj("toto全表示"));
    // The saved layout is restored after the captions are reset to their normal texts.
    s.RestoreSavedLayout();
    // 4. The copy panel closed in the editing modes.
    if (info.closesCopyPanel) {
        w_.ShowControl("pnl_CopyMode", false);
        if (auto* b = w_.controls.Find("btn_CopyMode")) b->SetCaption(Sj("取込"));
    }
    // 5. The display toggles where a sheet can be enlarged.
    const bool toggles = info.sheetToggles;
    // The toggles are disabled on the entry, season-switch, move and club-name screens. There the
    // two buttons keep whatever font colour they had.
    for (Control* c : std::initializer_list<Control*>{&f.Menu("m3_1"), &f.Menu("m3_2")})
        c->SetEnabled(toggles);
    // The data-edit screen waits while a registry screen is open: its menu
    // item is greyed there.
    f.Menu("m4_8").SetEnabled(!info.registry);
    if (toggles) {
        s.btn_DataSheet.SetFontColor(colors::kBlack);
        s.btn_TotoSheet.SetFontColor(colors::kBlack);
    }
    // 6. The forecast buttons work in the forecast modes only.
    if (info.role != PoolRole::None) {
        const bool forecast = info.role == PoolRole::Forecast;
        forecastButtonsOn_ = forecast;
        for (const char* n : kForecastButtons)
            if (auto* b = w_.controls.Find(n)) {
                b->SetEnabled(forecast);
                b->SetFontColor(forecast ? colors::kBlack : colors::kGray);
            }
    }
    // 7. The data screens of other modes hidden.
    for (const char* n : kDataScreens)
        if (!info.screen || std::string(n) != info.screen) w_.ShowControl(n, false);

    // The mode's own steps.
    if (info.caption) w_.SetCaption(Sj(info.caption));
    f.p_Mode1.SetCaption(Sj(info.panelText));
    // A cleared kind sends ClearSheet before the ReadOnly or Editable command, and every switch
    // sends exactly one of those two.
    if (info.sheet == SheetUse::ReadOnlyCleared || info.sheet == SheetUse::EditableCleared)
        w_.SheetCommand(Cmd::ClearSheet, 0);
    const bool editable =
        info.sheet == SheetUse::EditableKept || info.sheet == SheetUse::EditableCleared;
    w_.SheetCommand(editable ? Cmd::Editable : Cmd::ReadOnly, 0);
    // Unchanged, used only by DataEdit, keeps the forecast sheet that was showing. None hides the
    // head and all three sheets.
    if (info.area != SheetArea::Unchanged) {
        f.scb_TotoSheetHead.SetVisible(info.area != SheetArea::None);
        f.scb_TotoSheet.SetVisible(info.area == SheetArea::Toto);
        f.scb_MiniTotoSheet.SetVisible(info.area == SheetArea::Mini);
        f.scb_GoalTotoSheet.SetVisible(info.area == SheetArea::Goal);
    }
    {
        // The pool is empty for None and Unchanged. ModeEntered also gets the mode as an int,
        // whether the area is unchanged and whether the sheet is kept.
        std::optional<Pool> forecast;
        if (info.area == SheetArea::Toto) forecast = Pool::Toto;
        if (info.area == SheetArea::Mini) forecast = Pool::Mini;
        if (info.area == SheetArea::Goal) forecast = Pool::Goal3;
        w_.shown.ModeEntered(static_cast<int>(mode), forecast, info.area == SheetArea::Unchanged,
                             info.sheet == SheetUse::EditableKept);
    }
    if (info.screen) w_.ShowControl(info.screen, true);
    const bool entry = mode == Mode::MatchEntry;
    // pnl_TotoBtn is shown here but never hidden by the other modes in this method.
    if (entry) w_.ShowControl("pnl_TotoBtn", true);
    // The standings computation stands beside the match entry.
    w_.ShowControl("pnl_ResultMake", entry);
    // Only TotoForecast (caption 気温) and TotoResultEdit (caption スコア) relabel the column. The
    // registry rows on the toto sheet leave it as it was.
    const bool totoSheet = info.area == SheetArea::Toto && info.role != PoolRole::None;
    if (auto* column = w_.controls.Find("pnl_Toto1"); column && totoSheet)
        column->SetCaption(Sj(info.role == PoolRole::Forecast ? "気温" : "スコア"));
    w_.ShowControl("btn_TotoSave", mode == Mode::TotoResultEdit);
    w_.ShowControl("btn_MiniSave", mode == Mode::MiniResultEdit);
    // The Goal3 buttons are touched only in the two Goal3 modes; elsewhere they keep their last
    // state.
    if (info.area == SheetArea::Goal) {
        w_.ShowControl("pnl_GoalBtn", info.role == PoolRole::Forecast);
        for (const char* n : {"btn_GoalSave", "pnl_GoalScore", "pnl_GoalResult"})
            w_.ShowControl(n, info.role == PoolRole::ResultEdit);
    }

    // Listeners hear of the change once the frame is set, but before the one-time fillings and the
    // entry command.
    w_.events.modeChanged(mode);

    // One-time fillings.
    SelectionListFiller& lists = *w_.selectionLists;
    // The first toto home list is the source for the copies, with whatever items it holds at the
    // time of the first entry.
    const ComboBox& teams = *w_.totoSheet->cb_TotoHome[0];
    // Each flag is set once for the life of this object, so later entries do not refresh the
    // lists.
    if (entry && !entryFilled_) {
        // The clubs, whichever mode the forecast lists are in.
        entryFilled_ = true;
        const std::vector<std::string> clubs = lists.AllClubItems();
        for (const char* n : {"cb_DataHome", "cb_DataAway"})
            if (auto* c = w_.controls.FindAs<ComboBox>(n)) {
                c->SetItems(clubs);
                c->SetIndex(0);
            }
    }
    // Five rows times four sides gives cb_MiniAHome1 to cb_MiniBAway5; a name that is not found is
    // skipped.
    if (info.area == SheetArea::Mini && !miniFilled_) {
        miniFilled_ = true;
        for (int i = 1; i <= 5; ++i)
            for (const char* side :
                 {"cb_MiniAHome", "cb_MiniAAway", "cb_MiniBHome", "cb_MiniBAway"})
                if (auto* c = w_.controls.FindAs<ComboBox>(side + std::to_string(i)))
                    SelectionListFiller::CopyList(teams, *c);
        // The mini lines are reset only on this first entry.
        w_.shown.LinesReset(Pool::Mini);
    }
    if (info.area == SheetArea::Goal && !goalFilled_) {
        goalFilled_ = true;
        for (int i = 1; i <= 6; ++i)
            if (auto* c = w_.controls.FindAs<ComboBox>("cb_GoalTeam" + std::to_string(i)))
                SelectionListFiller::CopyList(teams, *c);
        w_.shown.LinesReset(Pool::Goal3);
    }
    // Unlike the flagged fillings, Prepare runs on every entry.
    if (mode == Mode::NationalEntry) w_.nationalEntry->Prepare();
    if (mode == Mode::NationalSeasonSwitch && !worldFilled_) {
        worldFilled_ = true;
        if (auto* c = w_.controls.FindAs<ComboBox>("cb_TeamW2")) lists.LoadCountryList(*c, 0);
    }
    // Runs last, after the clear and the Editable command, in the five rows that have a command.
    if (info.command) w_.SheetCommand(*info.command, 0);
}

void ModeSwitch::FormKeyDown(const std::string& key) {
    if (key == "ESC") {
        // With a pick-list open, ESC closes it and does nothing else.
        if (w_.pickPopups->AnyOpen()) {
            w_.pickPopups->HideAll();
            return;
        }
        // As with the m4_8 menu item, ESC does nothing in a registry mode.
        if (Traits(Current()).registry) return;
        MenuMode(Mode::DataEdit);
    } else if (key == "F1") {
        // The function keys use the same modes as the m3_3 and m4 menu items. Those that change
        // mode hide the edit panels first through MenuMode.
        w_.rankPanel->ToggleRankPanel();
    } else if (key == "F2") {
        MenuMode(Mode::MatchEntry);
    } else if (key == "F3") {
        MenuMode(Mode::NationalEntry);
    } else if (key == "F4") {
        MenuMode(Mode::SeasonSwitch);
    } else if (key == "F5") {
        MenuMode(Mode::DataMove);
    } else if (key == "F6") {
        MenuMode(Mode::NationalSeasonSwitch);
    }
}

}  // namespace ks::ui
