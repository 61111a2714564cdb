#pragma once
// The saved rounds of the three pools: the forecast and result saves of
// the forecast sheets, the menu items that load a saved round back onto a
// sheet, and the round lists of the toto side bar.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/ForecastFile.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Event.h"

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
    void btn_TotoSaveClick() { SaveRound(Pool::Toto, true); }
    void btn_MiniSaveClick() { SaveRound(Pool::Mini, true); }
    void btn_GoalSaveClick() { SaveRound(Pool::Goal3, true); }
    // The menu items m2_2 ... m2_7: a file chosen in the open dialog and
    // carrying the pool's tag clears the sheet's picks, switches to its
    // forecast (or result editing) mode and is loaded onto the sheet.
    void LoadRound(Pool pool, bool edited);

    // Whether a pool's sheet holds work that no file holds: a club chosen
    // or a pick ticked, and the sheet changed since it was last loaded or
    // saved (or never loaded nor saved).
    bool Unsaved(Pool pool) const;
    // Saves a pool's sheet as its last mode showed it, a forecast or a
    // result editing, through the save dialog; true when it was written.
    bool SaveShown(Pool pool);

    // Rescans a pool's folder into its round list (the folder is created
    // when missing) and records the rounds found.
    void FillRoundList(Pool pool);
    // The lowest (and, for toto, highest) round the last scan found.
    int LowestFound(Pool pool) const { return lowest_[static_cast<int>(pool)]; }
    int TotoRoundFound() const { return totoHighest_; }

  private:
    // Writes the pool's sheet as a round file through the save dialog,
    // with the ticket plan or the engine's chances beside it. A forecast
    // save then rescans the list and records the range of the pool's round
    // files for the next start. True when the file was written.
    bool SaveRound(Pool pool, bool edited);
    // What saving the pool's sheet over `file` would lose when it is the
    // file the sheet shows: the clubs the sheet put back on "選択", or what
    // was written to the file since it was read. The question to ask, or
    // none when nothing would be lost.
    std::optional<std::string> LossOverShownFile(Pool pool, const fs::path& file) const;
    records::PoolRound FromSheet(Pool pool, bool edited) const;
    // All a pool's sheet holds (clubs, categories, picks, scores, marks,
    // hit boxes) as one text, to tell whether it changed.
    std::string Content(Pool pool) const;
    bool HoldsWork(Pool pool) const;
    // The round onto the sheet (a category the list does not offer is
    // "なし", and named); the saved clubs the lists no longer hold.
    std::vector<std::string> ToSheet(const records::PoolRound& round, bool edited);
    ComboBox& RoundList(Pool pool);
    int& NewestBound(Pool pool);
    int& OldestBound(Pool pool);

    WindowModel& w_;
    std::array<int, 3> lowest_{};
    // What each sheet held when it was last loaded or saved.
    std::array<std::optional<std::string>, 3> kept_;
    // Whether each sheet was last shown for result editing.
    std::array<bool, 3> resultEditing_{};
    Connection modeChanged_;
    int totoHighest_ = 0;
};

}  // namespace ks::ui
