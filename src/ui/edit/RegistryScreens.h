#pragma once
// The registry's edit screens: the club lists of the four leagues, the
// club colours and the current and former club names.
#include <array>
#include <string>
#include <vector>

#include "edit/RegistryTables.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class RegistryScreens {
  public:
    explicit RegistryScreens(WindowModel& w);

    Panel pnl_TeamEditMode{"pnl_TeamEditMode"};
    Button btn_TeamEditSave;
    Memo Memo4{"Memo4"};
    Panel pnl_ClubEditMode{"pnl_ClubEditMode"};
    Button btn_ClubEditTest, btn_ClubEditSave;
    Memo Memo2{"Memo2"};
    Panel pnl_ClubNameMode{"pnl_ClubNameMode"};
    Button btn_NameSave;
    Memo Memo10{"Memo10"};

    void ClubListView();                 // 22
    void ClubListSave();                 // 23
    void ColorView();                    // 26
    void ColorTest();                    // 27
    void ColorSave();                    // 28
    void ListFromStandings(int league);  // 43
    void NameView();                     // 64
    void NameSave();                     // 65

  private:
    // The J1, J2 and J3 clubs as the pick-lists hold them.
    std::vector<std::string> RegisteredClubs();
    // Refuses, with a message, colour values that are not integers 0 to 255.
    bool RefuseBadColors();
    WindowModel& w_;
    // The club lists as the view read them: a list it could not read showed
    // nothing, and the save leaves its file alone unless names were typed
    // into its column; a list cut at a NUL byte is never saved over.
    edit::LeagueLists listsRead_ = [] {
        edit::LeagueLists lists;
        lists.read.fill(true);
        return lists;
    }();
};

}  // namespace ks::ui
