#include "ui/frame/SelectionListFiller.h"

#include "core/Cp932.h"
#include "core/FirstError.h"
#include "core/Messages.h"
#include "edit/RegistryTables.h"
#include "ui/WindowModel.h"
#include "ui/club/StandingsScreen.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/SideBar.h"
#include "ui/records/IncomeScreen.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

int Slot(int league) { return league == 10 || league > 2 ? 3 : league; }

}  // namespace

SelectionListFiller::SelectionListFiller(WindowModel& w) : w_(w) {
    // The competitions offered before GameCate.txt is read.
    for (const char* c : {"J1", "J2", "J3", "JFL", "ACL", "天皇杯", "ナビスコ", "親善試合"})
        domestic_.push_back(Sj(c));
}

void SelectionListFiller::ForgetLeagues() {
    for (bool& r : read_) r = false;
}

const std::vector<std::string>& SelectionListFiller::League(int league) {
    int slot = Slot(league);
    if (!read_[slot]) {
        read_[slot] = true;
        ListStatus status = edit::ReadLeagueClubs(w_.root, league, leagues_[slot]);
        if (status == ListStatus::NoFile) w_.host.ShowMessage(Sj(msg::kNoFile));
    }
    return leagues_[slot];
}

void SelectionListFiller::LoadLeagueList(int league, ComboBox& list) {
    std::vector<std::string> items{Sj("選択")};
    const auto& names = League(league);
    items.insert(items.end(), names.begin(), names.end());
    list.SetItems(std::move(items));
    list.SetIndex(0);
    int count = static_cast<int>(names.size());
    if (league == 0) w_.state.ClubCountJ1 = count;
    if (league == 1) w_.state.ClubCountJ2 = count;
    if (league == 2) w_.state.ClubCountJ3 = count;
}

void SelectionListFiller::ReloadLeagueList(int league, ComboBox& list) {
    read_[Slot(league)] = false;
    LoadLeagueList(league, list);
}

void SelectionListFiller::AppendLeagueList(int league, ComboBox& list) {
    for (const std::string& n : League(league)) list.AddItem(n);
}

void SelectionListFiller::LoadCountryList(ComboBox& list, int region) {
    std::vector<std::string> names;
    ListStatus status = edit::ReadRegionCountries(w_.root, region, names);
    if (status == ListStatus::NoFile) w_.host.ShowMessage(Sj(msg::kNoFile));
    std::vector<std::string> items{Sj("選択")};
    items.insert(items.end(), names.begin(), names.end());
    list.SetItems(std::move(items));
    list.SetIndex(0);
    w_.state.CountryCount = static_cast<int>(names.size());
}

void SelectionListFiller::CopyList(const ComboBox& source, ComboBox& target) {
    target.SetItems(source.Items());
    target.SetIndex(0);
}

void SelectionListFiller::LoadStadiumList(ComboBox& list) {
    std::vector<std::string> names;
    edit::ReadStadiumPickList(w_.host, w_.root, names);
    std::vector<std::string> items{Sj("選択")};
    items.insert(items.end(), names.begin(), names.end());
    list.SetItems(std::move(items));
    list.SetIndex(0);
    w_.state.VenueCount = static_cast<int>(names.size());
}

void SelectionListFiller::LoadCompetitions() {
    AppState& s = w_.state;
    s.DomesticCompetitions.fill("");
    if (auto names = edit::ReadCompetitions(w_.root, false)) {
        for (size_t i = 0; i < names->size() && i < s.DomesticCompetitions.size(); ++i)
            s.DomesticCompetitions[i] = (*names)[i];
        domestic_ = *names;
        if (auto* list = w_.controls.FindAs<ComboBox>("cb_DataGameCate")) {
            list->SetItems(*names);
            list->SetIndex(0);
        }
    }
    if (auto names = edit::ReadCompetitions(w_.root, true)) {
        s.InternationalCompetitions.fill("");
        for (size_t i = 0; i < names->size() && i < s.InternationalCompetitions.size(); ++i)
            s.InternationalCompetitions[i] = (*names)[i];
        international_ = *names;
        if (auto* list = w_.controls.FindAs<ComboBox>("cb_DataGameCate2")) {
            list->SetItems(*names);
            list->SetIndex(0);
        }
    }
}

std::vector<std::string> SelectionListFiller::AllClubItems() {
    std::vector<std::string> items{Sj("選択")};
    for (int league : {0, 1, 2, 10}) {
        const auto& names = League(league);
        items.insert(items.end(), names.begin(), names.end());
    }
    return items;
}

void SelectionListFiller::RefillLeagueLists() {
    ForgetLeagues();
    SideBar& sb = *w_.sideBar;
    LoadLeagueList(0, sb.cb_TeamJ1);
    LoadLeagueList(1, sb.cb_TeamJ2);
    LoadLeagueList(2, sb.cb_TeamJ3);
    FillTotoLists(AllClubItems());
}

void SelectionListFiller::FillTotoLists(const std::vector<std::string>& items) {
    for (auto* side : {&w_.totoSheet->cb_TotoHome, &w_.totoSheet->cb_TotoAway})
        for (auto& list : *side) {
            list->SetItems(items);
            list->SetIndex(0);
        }
    // Every line of the toto sheet is back on "選択": a round loaded onto it
    // is no longer what it shows.
    w_.shown.LinesReset(Pool::Toto);
}

void SelectionListFiller::FillSelectionLists() {
    AppState& s = w_.state;
    SideBar& sb = *w_.sideBar;
    ForgetLeagues();
    // 1. Empty status table, summary grid and venue table.
    for (ClubStatus& c : s.ClubStatus) c = ClubStatus{};
    w_.dataSheetPanel->SG_2.ClearCells();
    for (VenueRow& row : s.Venues) row.fill("");

    // 2. The three league lists.
    LoadLeagueList(0, sb.cb_TeamJ1);
    LoadLeagueList(1, sb.cb_TeamJ2);
    LoadLeagueList(2, sb.cb_TeamJ3);

    // 3. The opponent lists: J1, then J2, J3 and JFL.
    std::vector<std::string> all = AllClubItems();
    for (ComboBox* c : {&sb.cb_TeamJ1_2, &sb.cb_TeamJ2_2, &sb.cb_TeamJ3_2}) {
        c->SetItems(all);
        c->SetIndex(0);
    }

    // 4. The all-clubs lists of the rankings and the pool histories.
    auto withFirst = [&](ComboBox& c, const char* first) {
        std::vector<std::string> items = all;
        items[0] = Sj(first);
        c.SetItems(std::move(items));
        c.SetIndex(0);
    };
    withFirst(sb.cb_Info_02, "通算成績");
    withFirst(sb.cb_Info_12, "対戦成績");
    withFirst(sb.cb_TeamAll, "選択");
    for (ComboBox* c : {&sb.cb_Info_13, &sb.cb_Info_14, &sb.cb_Info_15}) {
        std::vector<std::string> items{Sj("的中率"), Sj("全チーム")};
        items.insert(items.end(), all.begin() + 1, all.end());
        c->SetItems(std::move(items));
        c->SetIndex(0);
    }

    // A step that fails on a bad file (a colour that is not a number ...)
    // does not keep the later ones from filling their lists; its error is
    // raised once all have run.
    FirstError error;

    // 5. The competitions, and the international win-rate rankings.
    error.Run([&] { LoadCompetitions(); });
    std::vector<std::string> rankings{Sj("国際大会ランキング")};
    for (const std::string& n : s.InternationalCompetitions)
        if (!n.empty()) rankings.push_back(n + Sj(" 勝率ランク"));
    sb.cb_Info_09.SetItems(std::move(rankings));
    sb.cb_Info_09.SetIndex(0);

    // 6. The toto sheet's team lists and the national-team lists.
    FillTotoLists(all);
    error.Run([&] {
        LoadCountryList(sb.cb_TeamW1, 0);
        CopyList(sb.cb_TeamW1, sb.cb_TeamW3);
    });

    // 7. Stadiums and the J-League home-stadium table.
    error.Run([&] {
        if (auto* stadiums = w_.controls.FindAs<ComboBox>("cb_DataStudiam"))
            LoadStadiumList(*stadiums);
    });
    error.Run([&] { edit::ReadVenueTable(w_.host, w_.root, 0, s.Venues); });

    // 8. Club colours and names.
    error.Run([&] { edit::ReadColourTable(w_.root, w_.state.ClubColors); });
    error.Run([&] { edit::ReadNameTable(w_.root, w_.state.ClubNames); });

    // 9. The standings year lists.
    error.Run([&] {
        for (int league = 0; league < 3; ++league) w_.standingsScreen->StandingsYearList(league);
    });

    // 10. The round lists of the three pools and the income years.
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3})
        error.Run([&] { w_.roundFiles->FillRoundList(pool); });
    error.Run([&] { w_.incomeScreen->FillYearList(); });

    // 11. The club table of the status computation: J1, J2, J3 in order,
    // each list from its second item to the first empty one.
    int k = 0;
    for (ComboBox* c : {&sb.cb_TeamJ1, &sb.cb_TeamJ2, &sb.cb_TeamJ3}) {
        for (int i = 1; i < c->Count() && k < kClubTableSize; ++i) {
            if (c->Items()[i].empty()) break;
            s.ClubStatus[k++].name = c->Items()[i];
        }
    }
    error.Rethrow();
}

std::vector<std::string> SelectionListFiller::ItemsFromOne(const std::vector<std::string>& items,
                                                           int limit) {
    std::vector<std::string> out;
    for (size_t i = 1;
         i < items.size() && static_cast<int>(out.size()) < limit && !items[i].empty(); ++i)
        out.push_back(items[i]);
    return out;
}

}  // namespace ks::ui
