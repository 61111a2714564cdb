#pragma once
// Filling the selection lists from the registry, stadium and tournament
// files, at start-up and after a save.
#include <string>
#include <vector>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class SelectionListFiller {
  public:
    explicit SelectionListFiller(WindowModel& w);

    // "選択" and the clubs of league 0, 1 or 2; the count goes to
    // ClubCountJ1/2/3. A missing file shows its message once.
    void LoadLeagueList(int league, ComboBox& list);
    // Appends the clubs of league 0, 1, 2 or 10 (JFL).
    void AppendLeagueList(int league, ComboBox& list);
    // As LoadLeagueList, with the registry file read again.
    void ReloadLeagueList(int league, ComboBox& list);
    // "選択" and the national teams of a region (0 all).
    void LoadCountryList(ComboBox& list, int region);
    static void CopyList(const ComboBox& source, ComboBox& target);
    // Items 1 on of a list, up to `limit` and the first empty one.
    static std::vector<std::string> ItemsFromOne(const std::vector<std::string>& items, int limit);
    // "選択" and the names of Studium.txt; their number in VenueCount.
    void LoadStadiumList(ComboBox& list);
    // The two competition tables and the entry screens' competition lists.
    void LoadCompetitions();

    // Every selection list at start-up (sheet command 0).
    void FillSelectionLists();
    // The league pick-lists refilled after the registry changed.
    void RefillLeagueLists();
    // The competition names offered by the club and national match entry.
    const std::vector<std::string>& DomesticItems() const { return domestic_; }
    const std::vector<std::string>& InternationalItems() const { return international_; }
    // "選択" and the J1, J2, J3 and JFL clubs, as the forecast sheet lists
    // hold them.
    std::vector<std::string> AllClubItems();

  private:
    // The 26 team lists of the toto sheet.
    void FillTotoLists(const std::vector<std::string>& items);
    // The lines of a league list, read once per fill; a missing file is
    // reported the first time only.
    const std::vector<std::string>& League(int league);
    void ForgetLeagues();

    WindowModel& w_;
    std::vector<std::string> domestic_, international_;
    bool read_[4] = {false, false, false, false};
    std::vector<std::string> leagues_[4];
};

}  // namespace ks::ui
