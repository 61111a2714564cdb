/*
 * Builds the match-entry screen and places its controls, with the shell's group box and the shared
 * date boxes, inside its own scroll box. The save handler checks the club choices in a fixed order
 * and stops with a message at the first failure. It then gathers the boxes into a MatchEntryForm,
 * refuses text that would split a record, writes the match through WriteMatch and names the club
 * files that were written. The update button reruns the status calculation on the sheet. Changing
 * the home club re-reads the home-stadium table and moves the stadium list to that club's stadium.
 */
#include "ui/edit/MatchEntryScreen.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/FirstError.h"
#include "edit/RegistryTables.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// The list item that means nothing is chosen; as the stadium, it means the name typed in
// edt_DataStudiam is used instead.
const char* const kChoose = "選択";

// Until the stadium and tournament files are read, the lists hold the
// items the screen was designed with.
const char* const kDesignStadiums[] = {"長居",     "味スタ",   "ＮＡＣＫ",
                                       "ベアスタ", "ユアスタ", "その他"};
const char* const kDesignCompetitions[] = {"J1",  "J2",     "J3",       "JFL",
                                           "ACL", "天皇杯", "ナビスコ", "親善試合"};

}  // namespace

MatchEntryScreen::MatchEntryScreen(WindowModel& w)
    : btn_DataSave("btn_DataSave", Sj("書込")),
      btn_DataRead("btn_DataRead", Sj("データ更新")),
      btnIH("btnIH", Sj("…")),
      btnIA("btnIA", Sj("…")),
      btnST("btnST", Sj("…")),
      l_DataYear("l_DataYear", Sj("年度")),
      l_DataMon("l_DataMon", Sj("月")),
      l_DataDay("l_DataDay", Sj("日")),
      l_DataSet("l_DataSet", Sj("気温")),
      l_DataHome("l_DataHome", Sj("ホームチーム")),
      l_DataAway("l_DataAway", Sj("対戦チーム")),
      l_DataScore("l_DataScore", Sj("スコア")),
      l_DataStudiam("l_DataStudiam", Sj("スタジアム")),
      l_DataGameCate("l_DataGameCate", Sj("カテゴリ")),
      l_DataNote1("l_DataNote1", Sj("新たに登録した試合データをチームステータスに反映させるときは、"
                                    "データ更新ボタンを押して")),
      l_DataNote2("l_DataNote2",
                  Sj("ください。試合データを登録しただけではチームステータスに反映されません。")),
      l_DataNote3("l_DataNote3",
                  Sj("リーグ外の対戦チームは、カテゴリを「他」にしてチーム名を入力してください。")),
      l_DataNote4("l_DataNote4",
                  Sj("一覧にないスタジアムは、スタジアムを「選択」にして名前を入力してください。")),
      w_(w) {
    // The home side has only "J"; the away side has "J" at index 0 (a registered club from
    // cb_DataAway) and "他" at index 1 (a name typed into edt_DataTextAway). Form() and the save
    // both depend on index 0 meaning registered.
    cb_DataCate1.AddItem("J");
    cb_DataCate1.SetIndex(0);
    cb_DataCate2.AddItem("J");
    cb_DataCate2.AddItem(Sj("他"));
    cb_DataCate2.SetIndex(0);
    for (ComboBox* c : {&cb_DataScore1, &cb_DataScore2}) {
        // Goals are offered as the items "0" to "30"; the form takes the item text, not the index.
        for (int g = 0; g <= 30; ++g) c->AddItem(IntToStr(g));
        c->SetIndex(0);
    }
    for (const char* s : kDesignStadiums) cb_DataStudiam.AddItem(Sj(s));
    cb_DataStudiam.SetIndex(0);
    for (const char* s : kDesignCompetitions) cb_DataGameCate.AddItem(Sj(s));
    cb_DataGameCate.SetIndex(0);

    btn_DataSave.OnClick = [this] { btn_DataSaveClick(); };
    btn_DataRead.OnClick = [this] { btn_DataReadClick(); };
    cb_DataHome.OnChange = [this] { cb_DataHomeChange(); };
    // The pickers beside the clubs and the stadium: the pop-up opens a
    // little below and right of the button.
    auto popupAt = [this](Control& button) {
        // The offset scales with the screen: at ScreenScale 1.5 the pop-up opens 30 right of and
        // 45 below the button's top-left corner.
        Rect b = w_.AbsoluteGeometry(button);
        double s = w_.state.ScreenScale;
        return std::pair{b.left + static_cast<int>(20 * s), b.top + static_cast<int>(30 * s)};
    };
    btnIH.OnClick = [this, popupAt] {
        auto [x, y] = popupAt(btnIH);
        w_.pickPopups->OpenTeamPopupAt(cb_DataHome, x, y);
    };
    btnIA.OnClick = [this, popupAt] {
        auto [x, y] = popupAt(btnIA);
        w_.pickPopups->OpenTeamPopupAt(cb_DataAway, x, y);
    };
    btnST.OnClick = [this, popupAt] {
        auto [x, y] = popupAt(btnST);
        w_.pickPopups->OpenStadiumPopup(cb_DataStudiam, x, y, 550, "スタジアム選択");
    };

    // The forecast area, which the entry mode leaves free; the group box
    // (the shell's) fills the scroll box and holds every control of the
    // screen, the date boxes among them.
    sb_Data1.SetVisible(false);
    // These controls belong to the shell and the date boxes, not to this screen; the entries
    // marked Join::Adopt place them in this screen's layout.
    Shell& f = *w.shell;
    DateBoxes& d = *w.dates;
    // Every entry below that names `g` is placed in the shell's group box, which is itself placed
    // inside sb_Data1.
    const std::string_view g = f.gb_Data1.Name();
    Place(w.controls, {
                          {sb_Data1, "", {4, 4, 640, 322}},
                          {f.gb_Data1, sb_Data1.Name(), {0, 0, 640, 322}, Join::Adopt},
                          {l_DataYear, g, {12, 26, 36, 20}},
                          {l_DataMon, g, {118, 26, 20, 20}},
                          {l_DataDay, g, {200, 26, 20, 20}},
                          {l_DataSet, g, {290, 26, 56, 20}},
                          {cb_DataCate1, g, {12, 54, 44, 24}},
                          {l_DataHome, g, {62, 58, 84, 20}},
                          {cb_DataHome, g, {148, 54, 150, 24}},
                          {btnIH, g, {300, 54, 26, 24}},
                          {l_DataScore, g, {340, 58, 44, 20}},
                          {cb_DataScore1, g, {388, 54, 52, 24}},
                          {cb_DataCate2, g, {12, 86, 44, 24}},
                          {l_DataAway, g, {62, 90, 84, 20}},
                          {cb_DataAway, g, {148, 86, 150, 24}},
                          {btnIA, g, {300, 86, 26, 24}},
                          {cb_DataScore2, g, {388, 86, 52, 24}},
                          {edt_DataTextAway, g, {452, 86, 150, 24}},
                          {l_DataStudiam, g, {12, 122, 70, 20}},
                          {cb_DataStudiam, g, {86, 118, 150, 24}},
                          {btnST, g, {238, 118, 26, 24}},
                          {edt_DataStudiam, g, {270, 118, 120, 24}},
                          {l_DataGameCate, g, {400, 122, 60, 20}},
                          {cb_DataGameCate, g, {462, 118, 120, 24}},
                          {btn_DataSave, g, {12, 152, 120, 32}},
                          {btn_DataRead, g, {140, 152, 120, 32}},
                          {l_DataNote1, g, {12, 194, 616, 18}},
                          {l_DataNote2, g, {12, 212, 616, 18}},
                          {l_DataNote3, g, {12, 236, 616, 18}},
                          {l_DataNote4, g, {12, 254, 616, 18}},
                          {d.edt_DataYear, g, {50, 22, 60, 24}, Join::Adopt},
                          {d.cb_DataMon, g, {140, 22, 52, 24}, Join::Adopt},
                          {d.cb_DataDay, g, {222, 22, 52, 24}, Join::Adopt},
                          {d.edt_DataTemp, g, {348, 22, 60, 24}, Join::Adopt},
                      });
}

void MatchEntryScreen::Enter(const std::vector<std::string>& teamItems) {
    sb_Data1.SetVisible(true);
    // The lists are filled only once. An empty `teamItems` leaves them unfilled so that a later
    // Enter with names can still fill them.
    if (listsFilled_ || teamItems.empty()) return;
    for (ComboBox* c : {&cb_DataHome, &cb_DataAway}) {
        c->SetItems(teamItems);
        c->SetIndex(0);
    }
    listsFilled_ = true;
}

MatchEntryForm MatchEntryScreen::Form() const {
    const DateBoxes& d = *w_.dates;
    // Index 0 of cb_DataCate2 is "J", so the away club comes from the registered list; otherwise
    // it comes from the free-text box.
    const bool registeredAway = cb_DataCate2.Index() == 0;
    MatchEntryForm f;
    f.year = d.edt_DataYear.Text();
    f.month = d.cb_DataMon.Text();
    f.day = d.cb_DataDay.Text();
    f.home = cb_DataHome.Text();
    f.away = registeredAway ? cb_DataAway.Text() : edt_DataTextAway.Text();
    f.homeGoals = cb_DataScore1.Text();
    f.awayGoals = cb_DataScore2.Text();
    f.competition = cb_DataGameCate.Text();
    // "選択" in the stadium list switches to the typed stadium name. Any other item is taken as it
    // stands.
    f.stadium =
        cb_DataStudiam.Text() == Sj(kChoose) ? edt_DataStudiam.Text() : cb_DataStudiam.Text();
    // The data field is filled from the box placed beside the "気温" label.
    f.data = d.edt_DataTemp.Text();
    return f;
}

void MatchEntryScreen::btn_DataSaveClick() {
    Host& host = w_.host;
    const std::string choose = Sj(kChoose);
    // A list counts as chosen only if it has a selection and that selection is not the "選択"
    // placeholder.
    auto chosen = [&](const ComboBox& c) { return c.Index() >= 0 && c.Text() != choose; };

    // The checks run in this order and each one returns after its message, so only the first
    // problem is reported and nothing is written.
    if (!chosen(cb_DataHome)) {
        host.ShowMessage(Sj("ホームチームを選択してください。"));
        return;
    }
    const bool registeredAway = cb_DataCate2.Index() == 0;
    if (!registeredAway && cb_DataCate2.Text().empty()) {
        host.ShowMessage(Sj("対戦チームを入力してください。"));
        return;
    }
    if (registeredAway && !chosen(cb_DataAway)) {
        host.ShowMessage(Sj("対戦チームを選択してください。"));
        return;
    }
    if (!registeredAway && edt_DataTextAway.Text().empty()) {
        host.ShowMessage(Sj("対戦チーム名を入力してください。"));
        return;
    }
    // The form is built after the checks, so Form() reads the same registeredAway choice that the
    // checks used.
    const MatchEntryForm form = Form();
    // A comma or line break in a typed name would split the record; the
    // match is refused for both files.
    if (RefuseEntryText(host, w_.state.EntryFailed, form)) return;
    // A club outside the registry has no file of its own.
    const MatchOutcome o = WriteMatch(host, w_.root, w_.state.EntryFailed, form, registeredAway);
    // SayDone gets a file name only for a club whose outcome is Written, and an empty string
    // otherwise. A typed away club never gets a name, even when its outcome is Written.
    w_.SayDone({o.home == EntryOutcome::Written ? form.home + ".txt" : "",
                registeredAway && o.away == EntryOutcome::Written ? form.away + ".txt" : ""});
}

void MatchEntryScreen::btn_DataReadClick() {
    // As at start-up: a bad file is reported once, after every step has run
    // and the busy panel is gone.
    FirstError error;
    // The busy panel goes up before the three sheet commands and comes down before the error is
    // rethrown, so a failure never leaves it showing.
    w_.ShowBusy("ステータス計算中");
    // Each step runs even if an earlier one failed; FirstError keeps only the first failure.
    error.Run([&] { w_.SheetCommand(Cmd::StatusRun, 0); });
    error.Run([&] { w_.SheetCommand(Cmd::ClearSheet, 0); });
    // No club view is left showing figures of before: the selectors go back
    // to "選択" and the bars are drawn from the new table.
    w_.clubViews->ResetClubSelectors();
    error.Run([&] { w_.SheetCommand(Cmd::StatusBars, 0); });
    w_.HideBusy();
    error.Rethrow();
}

void MatchEntryScreen::cb_DataHomeChange() { PreselectHomeStadium(); }

void MatchEntryScreen::PreselectHomeStadium() {
    // The J-League home-stadium table, then the home club's first home.
    if (auto* region = w_.controls.FindAs<ItemList>("rg_Studium2")) region->SetIndex(0);
    // The table is read again on every home change, so edits to the file show up without a
    // restart.
    edit::ReadVenueTable(w_.host, w_.root, 0, w_.state.Venues);
    cb_DataStudiam.SetIndex(0);
    const std::string& club = cb_DataHome.Text();
    // Rows beyond kClubTableSize are ignored even if VenueCount is larger.
    const int rows = std::min<int>(w_.state.VenueCount, kClubTableSize);
    for (int i = 0; i < rows; ++i) {
        const VenueRow& row = w_.state.Venues[i];
        // Only the first row for the club is used; the break at the end stops after it whether or
        // not its stadium was found.
        if (row[0] != club) continue;
        // A stadium not in the list leaves the list on its first item.
        for (int step = 0; step < 150 && cb_DataStudiam.Text() != row[1]; ++step) {
            if (cb_DataStudiam.Index() + 1 >= cb_DataStudiam.Count()) {
                cb_DataStudiam.SetIndex(0);
                break;
            }
            cb_DataStudiam.SetIndex(cb_DataStudiam.Index() + 1);
        }
        // A stadium the walk did not reach leaves the list on item 0, not on wherever the walk
        // stopped.
        if (cb_DataStudiam.Text() != row[1]) cb_DataStudiam.SetIndex(0);
        break;
    }
}

}  // namespace ks::ui
