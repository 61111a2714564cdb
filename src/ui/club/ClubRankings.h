#pragma once
// The rankings of the J-League panel: a club's all-time record
// (cb_Info_02), the league rankings by rate (cb_Info_07) and a club's record
// against every club (cb_Info_12); the league records of the rank side
// panel run through here too.
#include <chrono>
#include <functional>
#include <string>

namespace ks::ui {

class ComboBox;
class EditBox;
class WindowModel;

// The views the rankings put on the sheet.
enum class ClubRanking {
    AllTime,          // the club of cb_Info_02 in every domestic competition
    WinRate,          // the league's clubs by win rate
    ScoringRate,      // ... by goals scored a match
    DefenceRate,      // ... by goals conceded a match
    VersusAll,        // the club of cb_Info_12 against every club
    PointsAndTitles,  // the rank panel's points and titles records
    Streaks,          // the rank panel's run records
};

class ClubRankings {
  public:
    explicit ClubRankings(WindowModel& w);

    // Puts `view` on the sheet; the rate rankings are of league `league`
    // (0 J1, 1 J2, 2 J3).
    void Show(ClubRanking view, int league = 0);

    void cb_Info_02Change();
    void cb_Info_12Change();
    void cb_Info_07Change();

  private:
    // The blinking "集計中" in edt_Info01, drawn at most every 50 ms.
    void Blink();
    // "処理中", the view, the default layout; the status box emptied after.
    void Run(const std::function<void()>& view);
    // The view of the club chosen in `list`, captioned with its name and
    // `captionAfterClub`; item 0 clears the sheet.
    void ClubView(ComboBox& list, ClubRanking view, const char* captionAfterClub);

    WindowModel& w_;
    bool blinkOn_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace ks::ui
