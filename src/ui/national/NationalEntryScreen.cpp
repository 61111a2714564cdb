/*
 * Builds and runs the national match entry form. The constructor fills the region, score and
 * placeholder lists, binds the events and places the controls inside gb_Data3. Prepare, which acts
 * only once, loads the European countries and venues. Region changes reload their country or venue
 * list, and choosing a home country preselects its home venue from homeVenues_. Saving validates
 * the form, gathers it with Form(), writes it through WriteMatch and refreshes the leader files
 * when the home file took the match.
 */
#include "ui/national/NationalEntryScreen.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "edit/RegistryTables.h"
#include "stats/ViewContext.h"
#include "ui/WindowModel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

const char* const kChoose = "選択";
// Index 0 of each region list is the "地域" heading, and indexes 1-4 are the region numbers passed
// to the country and venue loaders.
const char* const kRegions[] = {"地域", "欧州", "中南米オセアニア", "アジア", "アフリカ"};

}  // namespace

NationalEntryScreen::NationalEntryScreen(WindowModel& w)
    : gb_Data3("gb_Data3", "National_Team_Games"),
      btn_DataSave2("btn_DataSave2", Sj("書込")),
      btnIH2("btnIH2", Sj("…")),
      btnIA2("btnIA2", Sj("…")),
      btnIST("btnIST", Sj("…")),
      l_Year("l_DataYear2", Sj("年度")),
      l_Mon("l_DataMon2", Sj("月")),
      l_Day("l_DataDay2", Sj("日")),
      l_Home("l_DataHome2", Sj("ホーム")),
      l_Away("l_DataAway2", Sj("アウェイ")),
      l_TypedAway("l_DataTextAway2", Sj("一覧にない相手")),
      l_Score("l_DataScore2", Sj("スコア")),
      l_Cate("l_DataGameCate2", Sj("大会")),
      l_Venue("l_DataStudiam2", Sj("開催地")),
      l_TypedVenue("l_DataTextStudiam2", Sj("一覧にない開催地")),
      l_Note1("l_DataNote5",
              Sj("一覧にない相手は、アウェイを「チーム選択」にして国名を入力してください。")),
      l_Note2("l_DataNote6",
              Sj("入力した相手のファイルは書き込みません（ホームのファイルだけに書き込みます）。")),
      l_Note3("l_DataNote7",
              Sj("一覧にない開催地は、開催地を「選択」にして名前を入力してください。")),
      w_(w) {
    // The three region lists share one order, so cb_HomeAreaChange can copy the home index to
    // cb_StArea.
    for (ComboBox* c : {&cb_HomeArea, &cb_AwayArea, &cb_StArea}) {
        for (const char* r : kRegions) c->AddItem(Sj(r));
        c->SetIndex(0);
    }
    for (ComboBox* c : {&cb_DataScore3, &cb_DataScore4}) {
        // The goal lists run 0-29, thirty items whose index equals the goal count.
        for (int g = 0; g <= 29; ++g) c->AddItem(IntToStr(g));
        c->SetIndex(0);
    }
    // Each pick list holds only its placeholder until Prepare or a region change fills it.
    cb_DataHome2.SetItems({Sj(kChoose)});
    cb_DataHome2.SetIndex(0);
    cb_DataAway2.SetItems({Sj("チーム選択")});
    cb_DataAway2.SetIndex(0);
    cb_NationalStadium.SetItems({Sj(kChoose)});
    cb_NationalStadium.SetIndex(0);
    // Until WorldCate.txt is read, the competitions the screen was designed
    // with.
    for (const char* s : {"Friendly", "KirinCup", "WorldCup", "EURO", "CopaAmerica", "AsianCup",
                          "GulfCup", "GoldCup", "AfricaCup"})
        cb_DataGameCate2.AddItem(s);
    cb_DataGameCate2.SetIndex(0);

    cb_HomeArea.OnChange = [this] { cb_HomeAreaChange(); };
    cb_AwayArea.OnChange = [this] { cb_AwayAreaChange(); };
    cb_DataHome2.OnChange = [this] { cb_DataHome2Change(); };
    cb_StArea.OnChange = [this] { cb_StAreaChange(); };
    btn_DataSave2.OnClick = [this] { btn_DataSave2Click(); };
    // The pick-lists open a little below and right of their button.
    auto popup = [this](ComboBox& list, Button& button, int height, const char* caption,
                        bool fire) {
        // The offsets are scaled by ScreenScale. At a scale of 1.5, the popup opens 30 px right of
        // and 45 px below the button's top-left corner.
        Rect b = w_.AbsoluteGeometry(button);
        const double s = w_.state.ScreenScale;
        w_.pickPopups->OpenStadiumPopup(list, b.left + static_cast<int>(20 * s),
                                        b.top + static_cast<int>(30 * s), height, caption, fire);
    };
    // Only the home pick passes fire as true.
    btnIH2.OnClick = [this, popup] { popup(cb_DataHome2, btnIH2, 400, "ホームチーム選択", true); };
    btnIA2.OnClick = [this, popup] { popup(cb_DataAway2, btnIA2, 400, "対戦チーム選択", false); };
    btnIST.OnClick = [this, popup] { popup(cb_NationalStadium, btnIST, 650, "開催地選択", false); };

    // The forecast area, which the entry mode leaves free; the group box
    // fills the scroll box and holds every control of the screen, the date
    // boxes among them.
    sb_Data3.SetVisible(false);
    DateBoxes& d = *w.dates;
    const std::string_view g = gb_Data3.Name();
    // The date boxes belong to DateBoxes and are joined with Join::Adopt. All other entries are
    // members of this screen.
    Place(w.controls, {
                          {sb_Data3, "", {4, 4, 640, 322}},
                          {gb_Data3, sb_Data3.Name(), {0, 0, 640, 322}},
                          {l_Year, g, {12, 26, 36, 20}},
                          {l_Mon, g, {118, 26, 20, 20}},
                          {l_Day, g, {200, 26, 20, 20}},
                          {l_Home, g, {12, 58, 70, 20}},
                          {cb_HomeArea, g, {84, 54, 130, 24}},
                          {cb_DataHome2, g, {218, 54, 150, 24}},
                          {btnIH2, g, {370, 54, 26, 24}},
                          {cb_DataScore3, g, {470, 54, 52, 24}},
                          {l_Score, g, {420, 58, 44, 20}},
                          {l_Away, g, {12, 90, 70, 20}},
                          {cb_AwayArea, g, {84, 86, 130, 24}},
                          {cb_DataAway2, g, {218, 86, 150, 24}},
                          {btnIA2, g, {370, 86, 26, 24}},
                          {cb_DataScore4, g, {470, 86, 52, 24}},
                          {l_TypedAway, g, {84, 122, 130, 20}},
                          {edt_DataTextAway2, g, {218, 118, 150, 24}},
                          {l_Venue, g, {12, 154, 70, 20}},
                          {cb_StArea, g, {84, 150, 130, 24}},
                          {cb_NationalStadium, g, {218, 150, 150, 24}},
                          {btnIST, g, {370, 150, 26, 24}},
                          {l_TypedVenue, g, {84, 186, 130, 20}},
                          {edt_DataStudiam2, g, {218, 182, 150, 24}},
                          {l_Cate, g, {420, 154, 44, 20}},
                          {cb_DataGameCate2, g, {470, 150, 150, 24}},
                          {btn_DataSave2, g, {12, 216, 120, 32}},
                          {l_Note1, g, {12, 256, 616, 18}},
                          {l_Note2, g, {12, 274, 616, 18}},
                          {l_Note3, g, {12, 296, 616, 18}},
                          {d.edt_DataYear2, g, {50, 22, 60, 24}, Join::Adopt},
                          {d.cb_DataMon2, g, {140, 22, 52, 24}, Join::Adopt},
                          {d.cb_DataDay2, g, {222, 22, 52, 24}, Join::Adopt},
                      });
}

void NationalEntryScreen::Prepare() {
    // prepared_ makes every later call do nothing, so choices made after the first showing are
    // kept.
    if (prepared_) return;
    prepared_ = true;
    constexpr int kEurope = 1;
    cb_HomeArea.SetIndex(kEurope);
    cb_AwayArea.SetIndex(kEurope);
    cb_StArea.SetIndex(kEurope);
    FillCountries(cb_DataHome2, kEurope, kChoose);
    FillCountries(cb_DataAway2, kEurope, "チーム選択");
    FillVenues(kEurope);
    w_.selectionLists->LoadCompetitions();
}

void NationalEntryScreen::FillCountries(ComboBox& list, int region, const char* first) {
    w_.selectionLists->LoadCountryList(list, region);
    // When the loader gives items, item 0 is renamed to the placeholder. An empty list gets no
    // placeholder, but SetIndex(0) still runs.
    if (list.Count() > 0) list.SetItem(0, Sj(first));
    list.SetIndex(0);
}

void NationalEntryScreen::FillVenues(int region) {
    std::vector<std::string> names;
    std::vector<std::string> items{Sj(kChoose)};
    // A failed read leaves only "選択" in the list.
    if (edit::ReadVenueNames(w_.host, w_.root, region, names))
        items.insert(items.end(), names.begin(), names.end());
    cb_NationalStadium.SetItems(std::move(items));
    cb_NationalStadium.SetIndex(0);
    // StadiumCount is the number of names read, and cb_DataHome2Change scans that many rows of
    // homeVenues_.
    w_.state.StadiumCount = static_cast<int>(names.size());
    edit::ReadVenueTable(w_.host, w_.root, region, homeVenues_);
}

void NationalEntryScreen::cb_HomeAreaChange() {
    const int region = cb_HomeArea.Index();
    // Index 0, the "地域" heading, changes nothing.
    if (region <= 0) return;
    FillCountries(cb_DataHome2, region, kChoose);
    // The venue region follows the home region, and its venues are reloaded.
    cb_StArea.SetIndex(region);
    FillVenues(region);
}

void NationalEntryScreen::cb_AwayAreaChange() {
    const int region = cb_AwayArea.Index();
    if (region > 0) FillCountries(cb_DataAway2, region, "チーム選択");
}

void NationalEntryScreen::cb_StAreaChange() {
    const int region = cb_StArea.Index();
    if (region > 0) FillVenues(region);
}

void NationalEntryScreen::cb_DataHome2Change() {
    // The home country's first home venue, when its row names one that the
    // venue list offers; else "選択".
    cb_NationalStadium.SetIndex(0);
    if (cb_DataHome2.Index() <= 0) return;
    const std::string& country = cb_DataHome2.Text();
    const std::string unregistered = Sj("未登録");
    // The scan is capped at kClubTableSize so it stays inside homeVenues_.
    const int rows = std::min<int>(w_.state.StadiumCount, kClubTableSize);
    for (int i = 0; i < rows; ++i) {
        const VenueRow& row = homeVenues_[i];
        if (row[0] != country) continue;
        if (!row[1].empty() && row[1] != unregistered) {
            const int at = cb_NationalStadium.Find(row[1]);
            // Only a position past the placeholder is taken.
            if (at > 0) cb_NationalStadium.SetIndex(at);
        }
        // The first row for the country decides. The loop stops there whether or not a venue was
        // selected.
        break;
    }
}

MatchEntryForm NationalEntryScreen::Form() const {
    const DateBoxes& d = *w_.dates;
    MatchEntryForm f;
    f.folder = stats::kWorldFolder;
    f.year = d.edt_DataYear2.Text();
    f.month = d.cb_DataMon2.Text();
    f.day = d.cb_DataDay2.Text();
    f.home = cb_DataHome2.Text();
    // Away index 0 means the opponent was typed, so the edit box's text is used. The venue follows
    // the same rule.
    f.away = cb_DataAway2.Index() > 0 ? cb_DataAway2.Text() : edt_DataTextAway2.Text();
    f.homeGoals = cb_DataScore3.Text();
    f.awayGoals = cb_DataScore4.Text();
    f.competition = cb_DataGameCate2.Text();
    f.stadium =
        cb_NationalStadium.Index() > 0 ? cb_NationalStadium.Text() : edt_DataStudiam2.Text();
    f.data = Sj("無");
    return f;
}

void NationalEntryScreen::btn_DataSave2Click() {
    Host& host = w_.host;
    // The checks run in order: home chosen, opponent chosen or typed, text accepted, folder
    // present. Each failure stops the save before anything is written.
    if (cb_DataHome2.Index() <= 0) {
        host.ShowMessage(Sj("ホームチームを選択してください。"));
        return;
    }
    const bool awayChosen = cb_DataAway2.Index() > 0;
    if (!awayChosen && edt_DataTextAway2.Text().empty()) {
        host.ShowMessage(Sj("対戦チーム名を入力してください。"));
        return;
    }
    const MatchEntryForm form = Form();
    // A comma or line break in a typed name would split the record; the
    // match is refused for both files.
    if (RefuseEntryText(host, w_.state.EntryFailed, form)) return;
    bool& failed = w_.state.EntryFailed;
    if (!w_.root.FolderExists(stats::kWorldFolder)) {
        host.ShowMessage(Sj("試合データフォルダが存在しません！"));
        // Only the missing folder sets the flag here; RefuseEntryText and WriteMatch receive the
        // same flag.
        failed = true;
        return;
    }
    // A typed opponent has no file of its own.
    const MatchOutcome written = WriteMatch(host, w_.root, failed, form, awayChosen);
    const EntryOutcome home = written.home, away = written.away;
    // The leader files are refreshed only when the home file took the match, with the sheet
    // cleared before and after.
    if (home == EntryOutcome::Written) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        w_.SheetCommand(Cmd::UpdateLeaders, 0);
        w_.SheetCommand(Cmd::ClearSheet, 0);
    }
    // Said only when every file the match belongs in took it; a refused
    // side has said why, and a match that only one country's file took is
    // told as such.
    if (home == EntryOutcome::Written && away == EntryOutcome::Written)
        host.ShowMessage(Sj("データを書込みました。"));
    else if (awayChosen && (home == EntryOutcome::Written || away == EntryOutcome::Written)) {
        // If the home file took the match and the away file refused it, the message names the home
        // country as written and the away country as not. The partial message needs a chosen
        // opponent.
        const bool homeOnly = home == EntryOutcome::Written;
        host.ShowMessage(
            (homeOnly ? form.home : form.away) + Sj("のファイルだけに書き込みました。") +
            (homeOnly ? form.away : form.home) + Sj("のファイルには書き込んでいません。"));
    }
}

}  // namespace ks::ui
