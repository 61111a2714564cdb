#pragma once
// The saved rounds of the three pools: the forecast and result saves of
// the forecast sheets, the menu items that load a saved round back onto a
// sheet, and the round lists of the toto side bar.
#include <array>
#include <optional>
#include <string>

#include "records/ForecastFile.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class RoundFiles {
  public:
    explicit RoundFiles(WindowModel& w);

    // The round lists: two title items, then the saved rounds, newest
    // first (their views are the hit statistics').
    ComboBox cb_Info_03{"cb_Info_03"}, cb_Info_05{"cb_Info_05"}, cb_Info_06{"cb_Info_06"};

    // "保存" on the sheet header: the sheet in view as a forecast file.
    void btn_TotoOutputClick();
    // "保存" of the result editing: the sheet with scores and hit marks.
    void btn_TotoSaveClick() { SaveRound(records::Pool::Toto, true); }
    void btn_MiniSaveClick() { SaveRound(records::Pool::Mini, true); }
    void btn_GoalSaveClick() { SaveRound(records::Pool::Goal3, true); }
    // The menu items m2_2 ... m2_7: a file chosen in the open dialog and
    // carrying the pool's tag clears the sheet's picks, switches to its
    // forecast (or result editing) mode and is loaded onto the sheet.
    void LoadRound(records::Pool pool, bool edited);

    // Rescans a pool's folder into its round list (the folder is created
    // when missing) and records the rounds found.
    void FillRoundList(records::Pool pool);
    // The lowest (and, for toto, highest) round the last scan found.
    int LowestFound(records::Pool pool) const { return lowest_[static_cast<int>(pool)]; }
    int TotoRoundFound() const { return totoHighest_; }

  private:
    // Writes the pool's sheet as a round file through the save dialog. A
    // forecast save then records the round range and rescans the list.
    void SaveRound(records::Pool pool, bool edited);
    records::PoolRound FromSheet(records::Pool pool, bool edited) const;
    void ToSheet(const records::PoolRound& round, bool edited);
    ComboBox& RoundList(records::Pool pool);
    int& NewestBound(records::Pool pool);
    int OldestBound(records::Pool pool) const;

    WindowModel& w_;
    std::array<int, 3> lowest_{};
    int totoHighest_ = 0;
};

}  // namespace ks::ui
