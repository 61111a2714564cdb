/*
 * Builds three season panels that share the forecast area: a league's year switch, one club's year
 * move and the national teams' year switch. The constructor borrows the year edit boxes from the
 * date boxes and cb_TeamAll from the side bar, and places them inside its group boxes. Each run
 * button passes the raw year text and the chosen clubs or countries to the season/ functions.
 * ProposeNewYear refills the new year when the category changes, when the SeasonSwitch mode opens,
 * and when the league format changes while sb_Data4 shows. storedLeagueStyle_ keeps the settings
 * file from being rewritten with a value it already holds.
 */
#include "ui/edit/SeasonScreens.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "season/SeasonSwitch.h"
#include "store/Settings.h"
#include "ui/WindowModel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/Mode.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

namespace {

// The clubs or countries of a pick-list: its items after "選択" up to the first empty one.
std::vector<std::string> ClubsOf(const ComboBox& list) {
    // Example: items {"選択", "A", "B", "", "C"} give {A, B}; entries after the first empty one are
    // never returned.
    std::vector<std::string> clubs;
    const std::vector<std::string>& items = list.Items();
    for (size_t i = 1; i < items.size() && !items[i].empty(); ++i) clubs.push_back(items[i]);
    return clubs;
}

}  // namespace

SeasonScreens::SeasonScreens(WindowModel& w)
    : gb_Data4("gb_Data4", Sj("試合データの年度切替")),
      rg_LeagueStyle("rg_LeagueStyle", Sj("リーグ形式")),
      btn_Run("btn_Run", Sj("実行")),
      l_NewYear("l_NewYear", Sj("新年度")),
      l_Category("l_Category", Sj("カテゴリ")),
      l_Note4a(
          "l_Note4a",
          Sj("この機能は試合データを新年度と旧年度のファイルに分けて保存するためのものです。")),
      l_Note4b("l_Note4b",
               Sj("終わったシーズンの試合を Old フォルダの旧年度のファイルに移します。")),
      l_Note4c("l_Note4c", Sj("該当シーズン以外のデータが残ります。")),
      gb_Data6("gb_Data6", Sj("試合データの移動")),
      btnJ8("btnJ8", Sj("▼")),
      btn_Run4("btn_Run4", Sj("実行")),
      l_Year4("l_Year4", Sj("年度")),
      l_Club4("l_Club4", Sj("クラブ")),
      l_Note6a(
          "l_Note6a",
          Sj("クラブの試合データから、指定された年度の試合をオールドデータとして保存します。")),
      l_Note6b("l_Note6b", Sj("該当年度以外のデータが残ります。")),
      gb_Data5("gb_Data5", Sj("代表データの年度切替")),
      btn_Run2("btn_Run2", Sj("一括実行")),
      btnDN("btnDN", Sj("▼")),
      btn_Run3("btn_Run3", Sj("指定実行")),
      l_Year2("l_Year2", Sj("年度")),
      l_Country2("l_Country2", Sj("代表")),
      l_Note5a("l_Note5a",
               Sj("代表データから、指定された年度の試合をオールドデータとして保存します。")),
      l_Note5b("l_Note5b", Sj("各国のデータを一括で処理します。")),
      w_(w) {
    for (const char* item : {"J1", "J2", "J3"}) cb_Category.AddItem(item);
    cb_Category.SetIndex(0);
    // Index 1 is passed on to the season functions as a true flag; every other index, -1 included,
    // is passed as false.
    for (const char* item : {"春秋制", "秋春制"}) rg_LeagueStyle.AddItem(Sj(item));
    rg_LeagueStyle.SetIndex(0);
    rg_LeagueStyle.SetColumns(2);
    // A fixed starting text that ProposeNewYear replaces when the SeasonSwitch mode opens.
    w.dates->edt_NewYear.SetText("2010");

    btn_Run.OnClick = [this] { btn_RunClick(); };
    btn_Run4.OnClick = [this] { btn_Run4Click(); };
    btn_Run2.OnClick = [this] { btn_Run2Click(); };
    btn_Run3.OnClick = [this] { btn_Run3Click(); };
    btnDN.OnClick = [this] { w_.pickPopups->OpenTeamPopup(cb_TeamW2, btnDN); };
    // Filled from the national team list the first time the mode opens.
    cb_TeamW2.SetItems({Sj("選択")});
    cb_TeamW2.SetIndex(0);
    rg_LeagueStyle.OnClick = [this] { rg_LeagueStyleClick(); };
    // The new year proposed is the season after the newest one moved, each
    // time the screen opens or another league or format is chosen.
    cb_Category.OnChange = [this] { ProposeNewYear(); };
    // Only a change to the SeasonSwitch mode recomputes the proposal; other modes are ignored.
    modeChanged_ = w.events.modeChanged.Connect([this](Mode mode) {
        if (mode == Mode::SeasonSwitch) ProposeNewYear();
    });
    ComboBox& clubs = w.sideBar->cb_TeamAll;
    // Captures the side bar's list by reference; the same list is adopted into gb_Data6 below and
    // read by btn_Run4Click.
    btnJ8.OnClick = [this, &clubs] { w_.pickPopups->OpenTeamPopup(clubs, btnJ8); };

    // The three screens take the forecast area, which the data modes leave
    // free; each screen's controls lie in its group box, the year boxes and
    // the club list borrowed from the date boxes and the side bar.
    for (Panel* p : {&sb_Data4, &sb_Data6, &sb_Data5}) p->SetVisible(false);
    clubs.SetVisible(true);
    DateBoxes& d = *w.dates;
    const std::string_view g4 = gb_Data4.Name(), g6 = gb_Data6.Name(), g5 = gb_Data5.Name();
    Place(w.controls, {
                          {sb_Data4, "", {4, 4, 640, 322}},
                          {sb_Data6, "", {4, 4, 640, 322}},
                          {sb_Data5, "", {4, 4, 640, 322}},
                          {gb_Data4, sb_Data4.Name(), {0, 0, 640, 322}},
                          {gb_Data6, sb_Data6.Name(), {0, 0, 640, 322}},
                          {gb_Data5, sb_Data5.Name(), {0, 0, 640, 322}},
                          // The year switch.
                          {l_Note4a, g4, {16, 26, 608, 18}},
                          {l_Note4b, g4, {16, 46, 608, 18}},
                          {l_NewYear, g4, {16, 86, 60, 20}},
                          {l_Category, g4, {16, 122, 60, 20}},
                          {cb_Category, g4, {80, 118, 90, 24}},
                          {rg_LeagueStyle, g4, {200, 76, 220, 70}},
                          {btn_Run, g4, {16, 164, 120, 32}},
                          {l_Note4c, g4, {16, 212, 608, 18}},
                          {d.edt_NewYear, g4, {80, 82, 90, 24}, Join::Adopt},
                          // The move of a club's old seasons.
                          {l_Note6a, g6, {16, 26, 608, 18}},
                          {l_Year4, g6, {16, 66, 60, 20}},
                          {l_Club4, g6, {16, 102, 60, 20}},
                          {btnJ8, g6, {252, 98, 24, 24}},
                          {btn_Run4, g6, {16, 144, 120, 32}},
                          {l_Note6b, g6, {16, 192, 608, 18}},
                          {d.edt_NewYear4, g6, {80, 62, 90, 24}, Join::Adopt},
                          // The national year switch.
                          {l_Note5a, g5, {16, 26, 608, 18}},
                          {l_Year2, g5, {16, 66, 60, 20}},
                          {l_Note5b, g5, {16, 100, 608, 18}},
                          {btn_Run2, g5, {16, 124, 120, 32}},
                          {l_Country2, g5, {16, 180, 60, 20}},
                          {cb_TeamW2, g5, {80, 176, 168, 24}},
                          {btnDN, g5, {252, 176, 24, 24}},
                          {btn_Run3, g5, {16, 214, 120, 32}},
                          {d.edt_NewYear2, g5, {80, 62, 90, 24}, Join::Adopt},
                          {clubs, g6, {80, 98, 168, 24}, Join::Adopt},
                      });
}

std::vector<std::string> SeasonScreens::LeagueClubs() const {
    const SideBar& sb = *w_.sideBar;
    const ComboBox* const leagues[] = {&sb.cb_TeamJ1, &sb.cb_TeamJ2, &sb.cb_TeamJ3};
    // Example: index 1 returns cb_TeamJ2's clubs; an index outside 0 to 2 returns an empty list.
    const int league = cb_Category.Index();
    return league >= 0 && league < 3 ? ClubsOf(*leagues[league]) : std::vector<std::string>{};
}

void SeasonScreens::ProposeNewYear() {
    const season::SwitchYears years = season::ClubSwitchYears(w_.root, rg_LeagueStyle.Index() == 1,
                                                              LeagueClubs(), w_.state.CurrentYear);
    // Shows only the proposed year from what season::ClubSwitchYears returns.
    w_.dates->edt_NewYear.SetText(IntToStr(years.proposed));
}

void SeasonScreens::btn_RunClick() {
    // The year is passed as typed, unparsed; the category's text goes along with the club list.
    season::ClubYearSwitch(w_.host, w_.root, w_.dates->edt_NewYear.Text(),
                           rg_LeagueStyle.Index() == 1, LeagueClubs(), w_.state.CurrentYear,
                           cb_Category.Text());
}

void SeasonScreens::btn_Run4Click() {
    season::ClubDataMove(w_.host, w_.root, w_.dates->edt_NewYear4.Text(),
                         w_.sideBar->cb_TeamAll.Text());
}

void SeasonScreens::btn_Run2Click() {
    // Every country in cb_TeamW2 after "選択", up to its first empty entry.
    season::NationalYearSwitchAll(w_.host, w_.root, w_.dates->edt_NewYear2.Text(),
                                  ClubsOf(cb_TeamW2));
}

void SeasonScreens::btn_Run3Click() {
    // Index 0 is the "選択" entry and -1 is no selection; neither names a country.
    if (cb_TeamW2.Index() <= 0) {
        w_.host.ShowMessage(Sj("国を選択してください。"));
        return;
    }
    season::NationalYearSwitchOne(w_.host, w_.root, w_.dates->edt_NewYear2.Text(),
                                  cb_TeamW2.Text());
}

void SeasonScreens::rg_LeagueStyleClick() {
    const int item = rg_LeagueStyle.Index();
    // Clicking the stored value again writes nothing, which is what lets start-up run this handler
    // after NoteStoredLeagueStyle.
    if (item == storedLeagueStyle_) return;
    if (!WriteLeagueStyle(w_.root, item)) {
        w_.host.ShowMessage(Sj("Setting.dat ファイルに保存できませんでした。"));
        // storedLeagueStyle_ stays as it was, so the next click with this value tries the write
        // again; no new year is proposed.
        return;
    }
    storedLeagueStyle_ = item;
    // A hidden year-switch panel is left alone; it gets a fresh proposal when the mode opens.
    if (sb_Data4.Visible()) ProposeNewYear();
}

}  // namespace ks::ui
