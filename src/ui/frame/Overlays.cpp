/*
 * Builds the three overlays that sit over the window on panels the shell owns: the version box,
 * the display-data choice and the key help. It places their controls and wires their close
 * buttons. ShowOverlay first closes the pick pop-ups and every other overlay, then shows one
 * overlay, optionally locking the main controls through LockForOverlay. The version and
 * display-data overlays lock and unlock through LockForOverlay. The key help and the topic menu go
 * through the window's EnableMainControls instead. HideOverlays undoes whichever of the two was in
 * force.
 */
#include "ui/frame/Overlays.h"

#include "core/Cp932.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
Overlays::Overlays(WindowModel& w)
    : lb_VersionTitle("lb_VersionTitle", Sj("Kicksight Jリーグ版 ")),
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

    // The version overlay.
    f.p_Version.SetColor({221, 221, 221});
    f.p_Version.SetCaption("");
    lb_VersionTitle.SetBold(true);
    // Closing the version box only hides its panel and unlocks; nothing is saved.
    btn_Close1.OnClick = [this] {
        w_.shell->p_Version.SetVisible(false);
        LockForOverlay(false);
    };

    // The display-data overlay.
    f.p_DataMode.SetColor({221, 221, 221});
    // The item order gives the saved index its meaning: 0, 1 and 2 select the labels that
    // RelabelDataColumn looks up in the same order.
    for (const char* item : {"気温 （Ver.2.35 までの初期設定）", "順位", "観客数"})
        rg_DataMode.AddItem(Sj(item));
    rg_DataMode.SetIndex(0);
    btn_Close2.OnClick = [this] {
        // A failed save only shows a message: the column is still relabelled from the radio group
        // and the overlay still closes, so the choice holds for this session.
        if (!WriteDisplayForm(w_.root, rg_DataMode.Index()))
            w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
        RelabelDataColumn();
        w_.shell->p_DataMode.SetVisible(false);
        LockForOverlay(false);
    };

    // The key help.
    f.pnl_KeyMenu.SetColor({221, 221, 221});
    std::vector<std::string> keys;
    for (const char* line :
         {"ESCキー      編集モード", "Ｆ1キー        ランク表示", "Ｆ2キー        試合データ追加",
          "Ｆ3キー        代表データ追加", "Ｆ4キー        試合データの年度切替",
          "Ｆ5キー        試合データの移動", "Ｆ6キー        代表データの年度切替"})
        keys.push_back(Sj(line));
    Memo18.SetLines(std::move(keys));
    // The key help is closed by re-enabling the main controls rather than by LockForOverlay,
    // matching how HideOverlays treats pnl_KeyMenu.
    Button2.OnClick = [this] {
        w_.shell->pnl_KeyMenu.SetVisible(false);
        w_.EnableMainControls(true);
    };

    // The controls of the key help, the display-data overlay and the version
    // overlay (whose version number the shell owns).
    Place(r, {{Memo18, "pnl_KeyMenu", {20, 16, 380, 220}},
              {Button2, "pnl_KeyMenu", {160, 250, 100, 30}},
              {rg_DataMode, "p_DataMode", {20, 16, 380, 110}},
              {btn_Close2, "p_DataMode", {160, 150, 100, 30}},
              {GroupBox5, "p_Version", {12, 8, 336, 108}},
              {lb_VersionTitle, "GroupBox5", {12, 18, 300, 20}},
              {lb_Version, "GroupBox5", {12, 42, 100, 20}},
              {lb_Release, "GroupBox5", {12, 62, 100, 20}},
              {lb_ReleaseDate, "GroupBox5", {120, 62, 200, 20}},
              {lb_DataDate, "GroupBox5", {12, 82, 100, 20}},
              {lb_DataDateValue, "GroupBox5", {120, 82, 200, 20}},
              {btn_Close1, "p_Version", {130, 122, 100, 28}},
              {f.Label51, "GroupBox5", {120, 42, 200, 20}, Join::Adopt}});
}

void Overlays::HideOverlays() {
    Shell& f = *w_.shell;
    // Visibility is read before everything is hidden, since afterwards there is no telling which
    // kind of lock was in force; only that kind is then released.
    const bool locked = f.p_Version.Visible() || f.p_DataMode.Visible();
    const bool disabled = f.pnl_TopicMenu.Visible() || f.pnl_KeyMenu.Visible();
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

void Overlays::ShowOverlay(Control& overlay, bool lockControls) {
    // Open pick pop-ups are closed first so none is left floating over the overlay.
    w_.pickPopups->HideAll();
    HideOverlays();
    overlay.SetVisible(true);
    if (lockControls) LockForOverlay(true);
}

void Overlays::LockForOverlay(bool locked) {
    // Locking disables every home and away list of the toto sheet, the forecast buttons and the
    // side-bar groups; unlocking passes the same flag back inverted.
    for (auto& c : w_.totoSheet->cb_TotoHome) c->SetEnabled(!locked);
    for (auto& c : w_.totoSheet->cb_TotoAway) c->SetEnabled(!locked);
    // Unlocked, the forecast buttons are as the mode wants them: a result
    // editing mode keeps the forecast save and the engines off.
    for (const char* n : kForecastButtons)
        w_.EnableControl(n, !locked && w_.modeSwitch->ForecastButtonsOn());
    SideBar& sb = *w_.sideBar;
    for (Control* c : std::initializer_list<Control*>{&sb.gb_J, &sb.gb_Toto, &sb.gb_National,
                                                      &w_.shell->gb_Data1})
        c->SetEnabled(!locked);
}

void Overlays::RelabelDataColumn() {
    static const char* const kLabels[] = {"気温", "順位", "観客数"};
    int form = rg_DataMode.Index();
    // An index outside 0..2, such as -1 for no selection, falls back to the first label "気温".
    if (form < 0 || form > 2) form = 0;
    if (auto* l = w_.controls.Find("l_DataSet")) l->SetCaption(Sj(kLabels[form]));
}

}  // namespace ks::ui
