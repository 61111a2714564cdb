/*
 * Builds the rank panel, the version, display-data and key-help overlays, and switches the frame
 * between the 19 modes that rg_Mode holds by number. Menu items and keys map to mode numbers.
 * SwitchMode resets the frame, then applies the kModes row and the per-number lists: captions,
 * numbered sheet commands, sheet visibility, the SheetHead notification and one-time list
 * fillings. ShowOverlay closes the pop-ups and any open overlay, then shows one, optionally
 * locking the toto lists, forecast buttons and side groups. The close buttons and HideOverlays
 * undo what was set, and forecastButtonsOn_ lets an unlock restore what the last forecast or
 * result mode chose.
 */
#include "ui/frame/Modes.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/edit/ResultImportScreen.h"
#include "ui/edit/StadiumScreens.h"
#include "ui/forecast/SheetHead.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/national/NationalEntryScreen.h"

namespace ks::ui {
namespace {

enum class SheetUse { ReadOnly, ReadOnlyCleared, EditableKept, EditableCleared };
enum class Area { None, Toto, Mini, Goal, Unchanged };

struct ModeInfo {
    const char* caption;  // nullptr: the window caption stays
    const char* panelText;
    SheetUse sheet;
    Area area;
    const char* screen;  // the data screen or edit panel shown, if any
    // -1 means no command. Any other value is passed to SheetCommand with 0 at the end of
    // SwitchMode.
    int command;         // sheet command run on entry, or -1
};

// Row i is mode number i, the rg_Mode index. The In() lists in SwitchMode and FormKeyDown also
// name modes by number, so adding or moving a row means changing them as well.
const ModeInfo kModes[19] = {
    {"Kicksight Jリーグ版 toto予想", "参考データ", SheetUse::ReadOnly, Area::Toto, nullptr, -1},
    {"Kicksight Jリーグ版 試合データ追加", "参考データ", SheetUse::ReadOnly, Area::None, "sb_Data1",
     -1},
    {"Kicksight Jリーグ版 toto予想データの編集", "参考データ", SheetUse::ReadOnly, Area::Toto,
     nullptr, -1},
    {"Kicksight Jリーグ版 データ編集", "データ編集", SheetUse::EditableKept, Area::Unchanged,
     "pnl_DataWriteMode", -1},
    {"Kicksight Jリーグ版 収支データ更新", "参考データ", SheetUse::ReadOnly, Area::None, "sb_Data2",
     -1},
    {"Kicksight Jリーグ版 代表データの追加", "参考データ", SheetUse::ReadOnly, Area::None,
     "sb_Data3", -1},
    {"Kicksight Jリーグ版 試合データの年度切替", "参考データ", SheetUse::ReadOnlyCleared,
     Area::None, "sb_Data4", -1},
    {nullptr, "チーム登録", SheetUse::EditableCleared, Area::Toto, "pnl_TeamEditMode", 22},
    {"Kicksight Jリーグ版 toto予想", "スタジアム登録", SheetUse::EditableCleared, Area::Toto,
     "pnl_StudiumEditMode", 24},
    {nullptr, "クラブカラー設定", SheetUse::EditableCleared, Area::Toto, "pnl_ClubEditMode", 26},
    {nullptr, "試合カテゴリー設定", SheetUse::EditableCleared, Area::Toto, "pnl_CateEditMode", 29},
    {"Kicksight Jリーグ版 mini toto 予想", "参考データ", SheetUse::ReadOnly, Area::Mini, nullptr,
     -1},
    {"Kicksight Jリーグ版 mini toto予想結果編集", "参考データ", SheetUse::ReadOnly, Area::Mini,
     nullptr, -1},
    {"Kicksight Jリーグ版 toto Gaol3 予想", "参考データ", SheetUse::ReadOnly, Area::Goal, nullptr,
     -1},
    {"Kicksight Jリーグ版 toto Gaol3 予想結果編集", "参考データ", SheetUse::ReadOnly, Area::Goal,
     nullptr, -1},
    {"Kicksight Jリーグ版 代表データの年度切替", "参考データ", SheetUse::ReadOnlyCleared,
     Area::None, "sb_Data5", -1},
    {"Kicksight Jリーグ版 Ｊクラブ情報閲覧", "参考データ", SheetUse::ReadOnlyCleared, Area::Toto,
     "pnl_DataPageMode", -1},
    {"Kicksight Jリーグ版 試合データの移動", "参考データ", SheetUse::ReadOnlyCleared, Area::None,
     "sb_Data6", -1},
    {nullptr, "クラブネーム登録", SheetUse::EditableCleared, Area::Toto, "pnl_ClubNameMode", 64},
};

const char* const kEditPanels[] = {"pnl_DataWriteMode", "pnl_TeamEditMode", "pnl_StudiumEditMode",
                                   "pnl_ClubEditMode",  "pnl_CateEditMode", "pnl_DataPageMode",
                                   "pnl_ImportSet"};
const char* const kSidePanels[] = {
    "pStatus", "pnl_RadarChart", "ListBox5", "ListBox6",          "Chart1",
    "Chart3",  "Chart4",         "Chart5",   "Chart_Reliability", "pnl_Tickets"};
const char* const kDataScreens[] = {"sb_Data1", "sb_Data2", "sb_Data3",
                                    "sb_Data4", "sb_Data5", "sb_Data6"};
const char* const kForecastButtons[] = {"btn_TotoOutput", "btn_TotoClear", "btn_TotoGo",
                                        "btn_TotoAndGo",  "btn_ProbGo",    "btn_Tickets",
                                        "btn_Optimise",   "lst_Plans"};

// True when mode appears in the list, found by a linear scan.
bool In(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

}  // namespace

// Each control gets its name and its Sj-converted caption here. The constructor body registers
// them so they can be found by name.
Modes::Modes(WindowModel& w)
    : rg_RankDisp("rg_RankDisp", ""),
      lb_VersionTitle("lb_VersionTitle", Sj("Kicksight Jリーグ版 ")),
      lb_Version("lb_Version", Sj("バージョン")),
      lb_Release("lb_Release", Sj("リリース")),
      lb_ReleaseDate("lb_ReleaseDate", Sj("： 2014年06月22日")),
      lb_DataDate("lb_DataDate", Sj("データ更新日")),
      lb_DataDateValue("lb_DataDateValue", Sj("： 2014年06月22日")),
      GroupBox5("GroupBox5", ""),
      btn_Close1("btn_Close1", Sj("閉じる")),
      rg_DataMode("rg_DataMode", Sj("試合データの表示形式")),
      btn_Close2("btn_Close2", Sj("閉じる")),
      Button2("Button2", Sj("閉じる")),
      w_(w) {
    Shell& f = *w.shell;
    ControlRegistry& r = w.controls;

    // The record panel lies over the side bar: the window keeps a width
    // that fits the screen.
    pnl_Rank.SetGeometry({1084, 38, 248, 556});
    pnl_Rank.SetColor({221, 221, 221});
    pnl_Rank.SetVisible(false);
    // The items start at J1 in three columns. The list stays disabled until the panel is shown.
    for (const char* item : {"J1", "J2", "J3"}) rg_RankDisp.AddItem(item);
    rg_RankDisp.SetIndex(0);
    rg_RankDisp.SetColumns(3);
    rg_RankDisp.SetParent("pnl_Rank");
    rg_RankDisp.SetGeometry({8, 8, 232, 40});
    rg_RankDisp.SetEnabled(false);

    // The version overlay.
    f.p_Version.SetColor({221, 221, 221});
    f.p_Version.SetCaption("");
    GroupBox5.SetParent("p_Version");
    GroupBox5.SetGeometry({12, 8, 336, 108});
    // Each rect is relative to GroupBox5, which becomes the parent of each label.
    struct Placed {
        Label* l;
        Rect r;
    } labels[] = {{&lb_VersionTitle, {12, 18, 300, 20}}, {&lb_Version, {12, 42, 100, 20}},
                  {&lb_Release, {12, 62, 100, 20}},      {&lb_ReleaseDate, {120, 62, 200, 20}},
                  {&lb_DataDate, {12, 82, 100, 20}},     {&lb_DataDateValue, {120, 82, 200, 20}}};
    for (Placed& p : labels) {
        p.l->SetParent("GroupBox5");
        p.l->SetGeometry(p.r);
    }
    lb_VersionTitle.SetBold(true);
    // Label51 belongs to the shell, but it is placed in the group box and then adopted under
    // GroupBox5 in the registry.
    f.Label51.SetGeometry({120, 42, 200, 20});
    btn_Close1.SetParent("p_Version");
    btn_Close1.SetGeometry({130, 122, 100, 28});
    // This undoes the lock from m7_1, which opens this overlay with lockControls true.
    btn_Close1.OnClick = [this] {
        w_.shell->p_Version.SetVisible(false);
        LockForOverlay(false);
    };

    // The display-data overlay.
    f.p_DataMode.SetColor({221, 221, 221});
    // Item order gives the index that is saved and that RelabelDataColumn uses (0, 1, 2).
    for (const char* item : {"気温 （Ver.2.35 までの初期設定）", "順位", "観客数"})
        rg_DataMode.AddItem(Sj(item));
    rg_DataMode.SetIndex(0);
    rg_DataMode.SetParent("p_DataMode");
    rg_DataMode.SetGeometry({20, 16, 380, 110});
    btn_Close2.SetParent("p_DataMode");
    btn_Close2.SetGeometry({160, 150, 100, 30});
    // A failed save shows a message, but the column is still relabelled and the overlay closed, so
    // the label follows the choice either way.
    btn_Close2.OnClick = [this] {
        if (!WriteDisplayForm(w_.root, rg_DataMode.Index()))
            w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
        RelabelDataColumn();
        w_.shell->p_DataMode.SetVisible(false);
        LockForOverlay(false);
    };

    // The key help.
    f.pnl_KeyMenu.SetColor({221, 221, 221});
    Memo18.SetParent("pnl_KeyMenu");
    Memo18.SetGeometry({20, 16, 380, 220});
    std::vector<std::string> keys;
    for (const char* line :
         {"ESCキー      編集モード", "Ｆ1キー        ランク表示", "Ｆ2キー        試合データ追加",
          "Ｆ3キー        代表データ追加", "Ｆ4キー        試合データの年度切替",
          "Ｆ5キー        試合データの移動", "Ｆ6キー        代表データの年度切替"})
        keys.push_back(Sj(line));
    Memo18.SetLines(std::move(keys));
    Button2.SetParent("pnl_KeyMenu");
    Button2.SetGeometry({160, 250, 100, 30});
    // This reverses the EnableMainControls(false) from m7_3. This overlay was never locked, so
    // there is no LockForOverlay call.
    Button2.OnClick = [this] {
        w_.shell->pnl_KeyMenu.SetVisible(false);
        w_.EnableMainControls(true);
    };

    for (Control* c : std::initializer_list<Control*>{
             &pnl_Rank, &rg_RankDisp, &Memo18, &Button2, &rg_DataMode, &btn_Close2, &GroupBox5,
             &lb_VersionTitle, &lb_Version, &lb_Release, &lb_ReleaseDate, &lb_DataDate,
             &lb_DataDateValue, &btn_Close1})
        r.Add(*c);
    // Label51 is adopted rather than added, since it belongs to the shell.
    r.Adopt(f.Label51, "GroupBox5");
    SetupMenu();
}

void Modes::SetupMenu() {
    Shell& f = *w_.shell;
    auto on = [&f](const char* name, std::function<void()> h) {
        f.Menu(name).OnClick = std::move(h);
    };
    on("m3_3", [this] { ToggleRankPanel(); });
    // Mode numbers follow kModes: for example 16 is the club-information row and 1 the match-entry
    // row.
    on("m4_1", [this] { MenuMode(16); });
    on("m4_2", [this] { MenuMode(1); });
    on("m4_3", [this] { MenuMode(5); });
    on("m4_4", [this] { MenuMode(4); });
    on("m4_5", [this] { MenuMode(6); });
    on("m4_6", [this] { MenuMode(17); });
    on("m4_7", [this] { MenuMode(15); });
    on("m4_8", [this] {
        // The data-edit screen waits while a registry screen is open.
        if (In(w_.shell->rg_Mode.Index(), {7, 8, 9, 10})) return;
        MenuMode(3);
    });
    // Leaves an rg_Copy index of 1 or 2 alone when keepMini is set; otherwise it sets value,
    // provided the control exists.
    auto setCopy = [this](int value, bool keepMini) {
        auto* copy = w_.controls.FindAs<ItemList>("rg_Copy");
        if (!copy) return;
        if (keepMini && (copy->Index() == 1 || copy->Index() == 2)) return;
        copy->SetIndex(value);
    };
    on("m5_1", [this, setCopy] {
        MenuMode(0);
        setCopy(0, false);
    });
    on("m5_2", [this, setCopy] {
        MenuMode(11);
        setCopy(1, true);
    });
    on("m5_3", [this, setCopy] {
        MenuMode(13);
        setCopy(3, false);
    });
    on("m6_2", [this] { RunEditScreenMenu(7); });
    on("m6_3", [this] { RunEditScreenMenu(8); });
    on("m6_4", [this] { RunEditScreenMenu(9); });
    on("m6_5", [this] { RunEditScreenMenu(10); });
    on("N8", [this] { RunEditScreenMenu(18); });
    on("m6_6", [this] { ShowOverlay(w_.shell->p_DataMode, true); });
    on("m7_1", [this] { ShowOverlay(w_.shell->p_Version, true); });
    on("m7_2", [this] {
        ShowOverlay(w_.shell->pnl_TopicMenu, false);
        w_.EnableMainControls(false);
    });
    on("m7_3", [this] {
        ShowOverlay(w_.shell->pnl_KeyMenu, false);
        w_.EnableMainControls(false);
    });
}

// Unlike a direct EnterMode, this also hides pnl_Import, pnl_ClubNameMode and pnl_ImportSet.
void Modes::MenuMode(int mode) {
    HideEditPanels();
    EnterMode(mode);
}

void Modes::RunEditScreenMenu(int mode) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    // The text is shown and the window repainted before the work, then emptied at the end.
    s.edt_Info01.SetText(Sj("処理中"));
    w_.host.Repaint();
    HideEditPanels();
    auto& style = s.rg_SheetType;
    // The layout commands run after EnterMode, and so after the row's clear and entry command. The
    // stadium venues load before it. rg_SheetType is set after each layout.
    switch (mode) {
        case 7:
        case 9:
            EnterMode(mode);
            s.UseCellStyle(0);
            break;
        case 18:
            EnterMode(mode);
            // The layout command runs only when the sheet type is not 0, and then sets it to 1.
            if (style.Index() != 0) {
                w_.SheetCommand(46, 0);
                style.SetIndex(1);
            }
            break;
        case 8:
            w_.stadiumScreens->LoadRegionVenues();
            EnterMode(mode);
            w_.SheetCommand(48, 0);
            style.SetIndex(2);
            break;
        case 10:
            EnterMode(mode);
            w_.SheetCommand(49, 0);
            style.SetIndex(3);
            break;
        default:
            break;
    }
    s.edt_Info01.SetText("");
}

void Modes::EnterMode(int mode) {
    w_.shell->rg_Mode.SetIndex(mode);
    SwitchMode();
}

void Modes::HidePopups() { w_.pickPopups->HideAll(); }

void Modes::HideEditPanels() {
    for (const char* n : kEditPanels) w_.ShowControl(n, false);
    for (const char* n : kSidePanels) w_.ShowControl(n, false);
    for (const char* n : {"pnl_Import", "pnl_ClubNameMode", "pnl_ImportSet"})
        w_.ShowControl(n, false);
    if (w_.resultImport && w_.resultImport->Running()) {
        w_.resultImport->btn_Import.SetCaption(Sj("インポート"));
        w_.dataSheetPanel->btn_DataSheet.SetEnabled(true);
        w_.dataSheetPanel->btn_TotoSheet.SetEnabled(true);
    }
}

void Modes::SwitchMode() {
    Shell& f = *w_.shell;
    DataSheetPanel& s = *w_.dataSheetPanel;
    const int mode = f.rg_Mode.Index();
    // Any index outside 0..18 makes the whole switch a no-op; even the pop-ups stay.
    if (mode < 0 || mode >= 19) return;
    const ModeInfo& info = kModes[mode];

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
    // Runs after the captions are reset to their normal texts.
    s.RestoreSavedLayout();
    // 4. The copy panel closed in the editing modes.
    if (In(mode, {2, 3, 7, 8, 9, 10, 12, 14, 16})) {
        w_.ShowControl("pnl_CopyMode", false);
        if (auto* b = w_.controls.Find("btn_CopyMode")) b->SetCaption(Sj("取込"));
    }
    // 5. The display toggles where a sheet can be enlarged.
    bool toggles = In(mode, {0, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 16});
    for (Control* c : std::initializer_list<Control*>{&f.Menu("m3_1"), &f.Menu("m3_2")})
        c->SetEnabled(toggles);
    // The data-edit screen waits while a registry screen is open: its menu
    // item is greyed there.
    f.Menu("m4_8").SetEnabled(!In(mode, {7, 8, 9, 10}));
    if (toggles) {
        s.btn_DataSheet.SetFontColor(colors::kBlack);
        s.btn_TotoSheet.SetFontColor(colors::kBlack);
    }
    // 6. The forecast buttons work in the forecast modes only.
    if (In(mode, {0, 11, 13, 2, 12, 14})) {
        bool forecast = In(mode, {0, 11, 13});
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
    // ReadOnly sends 11 and EditableKept sends 10. The two cleared kinds send 1 first and then the
    // same command as their uncleared kind.
    switch (info.sheet) {
        case SheetUse::ReadOnly:
            w_.SheetCommand(11, 0);
            break;
        case SheetUse::ReadOnlyCleared:
            w_.SheetCommand(1, 0);
            w_.SheetCommand(11, 0);
            break;
        case SheetUse::EditableKept:
            w_.SheetCommand(10, 0);
            break;
        case SheetUse::EditableCleared:
            w_.SheetCommand(1, 0);
            w_.SheetCommand(10, 0);
            break;
    }
    // Unchanged (row 3) keeps the sheet that was showing. None hides the head and all three
    // sheets.
    if (info.area != Area::Unchanged) {
        f.scb_TotoSheetHead.SetVisible(info.area == Area::Toto || info.area == Area::Mini ||
                                       info.area == Area::Goal);
        f.scb_TotoSheet.SetVisible(info.area == Area::Toto);
        f.scb_MiniTotoSheet.SetVisible(info.area == Area::Mini);
        f.scb_GoalTotoSheet.SetVisible(info.area == Area::Goal);
    }
    if (info.screen) w_.ShowControl(info.screen, true);
    // pnl_TotoBtn is shown for mode 1 but is not hidden for the others.
    if (mode == 1) w_.ShowControl("pnl_TotoBtn", true);
    // The standings computation stands beside the match entry.
    w_.ShowControl("pnl_ResultMake", mode == 1);
    // Only modes 0 (caption 気温) and 2 (caption スコア) relabel the column.
    if (auto* column = w_.controls.Find("pnl_Toto1"); column && In(mode, {0, 2}))
        column->SetCaption(Sj(mode == 0 ? "気温" : "スコア"));
    w_.ShowControl("btn_TotoSave", mode == 2);
    w_.ShowControl("btn_MiniSave", mode == 12);
    // The Goal3 controls are set only in modes 13 and 14; elsewhere they keep their last state.
    if (mode == 13 || mode == 14) {
        w_.ShowControl("pnl_GoalBtn", mode == 13);
        for (const char* n : {"btn_GoalSave", "pnl_GoalScore", "pnl_GoalResult"})
            w_.ShowControl(n, mode == 14);
    }

    // SheetHead may be absent, in which case no notification is sent.
    if (w_.sheetHead) w_.sheetHead->ModeEntered(mode);

    // One-time fillings.
    SelectionListFiller& lists = *w_.selectionLists;
    // The first toto home list is the source for the copies, with its items as they are at the
    // first entry.
    const ComboBox& teams = *w_.totoSheet->cb_TotoHome[0];
    // Each flag is set once for the object's life, so the lists are filled on the first entry only
    // and never refreshed.
    if (mode == 1 && !entryFilled_) {
        // The clubs, whichever mode the forecast lists are in.
        entryFilled_ = true;
        const std::vector<std::string> clubs = lists.AllClubItems();
        for (const char* n : {"cb_DataHome", "cb_DataAway"})
            if (auto* c = w_.controls.FindAs<ComboBox>(n)) {
                c->SetItems(clubs);
                c->SetIndex(0);
            }
    }
    // Either mini mode fills the 20 lists cb_MiniAHome1 to cb_MiniBAway5. A missing name is
    // skipped.
    if ((mode == 11 || mode == 12) && !miniFilled_) {
        miniFilled_ = true;
        for (int i = 1; i <= 5; ++i)
            for (const char* side :
                 {"cb_MiniAHome", "cb_MiniAAway", "cb_MiniBHome", "cb_MiniBAway"})
                if (auto* c = w_.controls.FindAs<ComboBox>(side + std::to_string(i)))
                    SelectionListFiller::CopyList(teams, *c);
    }
    if ((mode == 13 || mode == 14) && !goalFilled_) {
        goalFilled_ = true;
        for (int i = 1; i <= 6; ++i)
            if (auto* c = w_.controls.FindAs<ComboBox>("cb_GoalTeam" + std::to_string(i)))
                SelectionListFiller::CopyList(teams, *c);
    }
    // Runs on every entry to mode 5, unlike the flagged fillings.
    if (mode == 5) w_.nationalEntry->Prepare();
    if (mode == 15 && !worldFilled_) {
        worldFilled_ = true;
        if (auto* c = w_.controls.FindAs<ComboBox>("cb_TeamW2")) lists.LoadCountryList(*c, 0);
    }
    // Last step, so the command acts on a sheet already cleared and made editable.
    if (info.command >= 0) w_.SheetCommand(info.command, 0);
}

void Modes::FormKeyDown(const std::string& key) {
    if (key == "ESC") {
        // With a pick-list open, ESC closes it and does nothing else.
        if (w_.pickPopups->AnyOpen()) {
            w_.pickPopups->HideAll();
            return;
        }
        // In the registry modes 7 to 10, ESC only closes an open pick-list.
        if (In(w_.shell->rg_Mode.Index(), {7, 8, 9, 10})) return;
        MenuMode(3);
    } else if (key == "F1") {
        ToggleRankPanel();
    } else if (key == "F2") {
        MenuMode(1);
    } else if (key == "F3") {
        MenuMode(5);
    } else if (key == "F4") {
        MenuMode(6);
    } else if (key == "F5") {
        MenuMode(17);
    } else if (key == "F6") {
        MenuMode(15);
    }
}

// The window width switches between pnl_Width2's width (panel shown) and pnl_Width1's width
// (hidden).
void Modes::ToggleRankPanel() {
    Shell& f = *w_.shell;
    if (!pnl_Rank.Visible()) {
        f.Form1.SetWidth(f.pnl_Width2.Geometry().width);
        pnl_Rank.SetVisible(true);
        rg_RankDisp.SetEnabled(true);
        // On show, rg_RankDisp's click handler runs, if one is set, as if its current item had
        // been clicked.
        if (rg_RankDisp.OnClick) rg_RankDisp.OnClick();
    } else {
        f.Form1.SetWidth(f.pnl_Width1.Geometry().width);
        pnl_Rank.SetVisible(false);
        rg_RankDisp.SetEnabled(false);
    }
}

void Modes::HideOverlays() {
    Shell& f = *w_.shell;
    // Visibility is read before hiding, because the undo depends on what was open. The version and
    // display-data overlays lock controls; the topic and key menus disable the main controls.
    const bool locked = f.p_Version.Visible() || f.p_DataMode.Visible();
    const bool disabled = f.pnl_TopicMenu.Visible() || f.pnl_KeyMenu.Visible();
    // Hiding p_DataMode here does not save its choice; only btn_Close2 writes the settings.
    for (Control* c : std::initializer_list<Control*>{&f.p_Version, &f.pnl_TopicMenu,
                                                      &f.pnl_KeyMenu, &f.p_DataMode})
        c->SetVisible(false);
    if (locked) LockForOverlay(false);
    if (disabled) w_.EnableMainControls(true);
    // The colour dialog's preview is not kept by hiding it: the window
    // takes the active set's colour again and the controls come back.
    if (w_.colourSets && w_.colourSets->pnl_ColorSetting.Visible())
        w_.colourSets->btn_SetCancelClick();
}

// HideOverlays runs first, so the previous overlay's lock or disable is undone before the new one
// is applied. Opening the version overlay over key help therefore does not leave the main controls
// disabled.
void Modes::ShowOverlay(Control& overlay, bool lockControls) {
    w_.pickPopups->HideAll();
    HideOverlays();
    overlay.SetVisible(true);
    if (lockControls) LockForOverlay(true);
}

// Locking disables every toto home and away list, the forecast buttons, three side-bar groups and
// gb_Data1.
void Modes::LockForOverlay(bool locked) {
    for (auto& c : w_.totoSheet->cb_TotoHome) c->SetEnabled(!locked);
    for (auto& c : w_.totoSheet->cb_TotoAway) c->SetEnabled(!locked);
    // Unlocked, the forecast buttons are as the mode wants them: a result
    // editing mode keeps the forecast save and the engines off.
    for (const char* n : kForecastButtons) w_.EnableControl(n, !locked && forecastButtonsOn_);
    SideBar& sb = *w_.sideBar;
    for (Control* c : std::initializer_list<Control*>{&sb.gb_J, &sb.gb_Toto, &sb.gb_National,
                                                      &w_.shell->gb_Data1})
        c->SetEnabled(!locked);
}

void Modes::RelabelDataColumn() {
    static const char* const kLabels[] = {"気温", "順位", "観客数"};
    int form = rg_DataMode.Index();
    // An index outside 0..2, such as -1 with nothing chosen, falls back to the first label.
    if (form < 0 || form > 2) form = 0;
    if (auto* l = w_.controls.Find("l_DataSet")) l->SetCaption(Sj(kLabels[form]));
}

}  // namespace ks::ui
