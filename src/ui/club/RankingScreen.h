#pragma once
// The rankings started from the J-League panel: a club's all-time record
// (cb_Info_02), the league rankings by rate (cb_Info_07) and a club's record
// against every club (cb_Info_12), as operations of one dispatcher; and the
// national panel's: a country's all-time record (cb_Info_08), the
// competition and World Cup rankings (cb_Info_09, cb_Info_10) and a
// country's record against every country (cb_Info_11), with the leader
// lists beside them.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ks::ui {

class ComboBox;
class EditBox;
class LeaderLists;
class WindowModel;

class RankingScreen {
  public:
    explicit RankingScreen(WindowModel& w);
    ~RankingScreen();

    // 0 all-time record, 2-4 win, scoring and defence rankings of the
    // league `league` (0 J1, 1 J2, 2 J3), 11 record against all, 12 and 13
    // the league records of the record panel. The national views: 5 a
    // country's all-time record, 6 the win-rate ranking of the national
    // competition `league` (its place among the named competitions), 7 the
    // World Cup ranking by points, scoring or defence rate (`league` 0-2),
    // 8 the big-scoring World Cup matches, 9 the World Cup clean sheets, 10
    // a country's record against every country. Other selectors do nothing.
    void RankingCommand(int selector, int league = 0);
    // The league records of the record panel, set by the panel.
    std::function<void()> pointsAndTitles, streaks;

    void cb_Info_02Change();
    void cb_Info_12Change();
    void cb_Info_07Change();
    void cb_Info_08Change();
    void cb_Info_09Change();
    void cb_Info_10Change();
    void cb_Info_11Change();
    // The choice between the national leader lists.
    void rg_Status2Click();

    std::unique_ptr<LeaderLists> leaders;

  private:
    // Items 1 on of the list, up to `limit` and the first empty one.
    static std::vector<std::string> ItemsFromOne(const std::vector<std::string>& items, int limit);
    // The blinking "集計中" in `box`, drawn at most every 50 ms.
    void Blink(EditBox& box);
    // The countries of the national team list: its items after the first,
    // up to the first empty one, at most 300.
    std::vector<std::string> Countries() const;
    // A national panel list: its first entry only resets the caption; any
    // other runs `view` between "処理中" and the default cell style.
    void NationalView(ComboBox& list, const std::function<void()>& view);
    // "処理中", the view, the default layout; the status box emptied after.
    void Run(const std::function<void()>& view);
    // The view of the club chosen in `list`, captioned with its name and
    // `captionAfterClub`; item 0 clears the sheet.
    void ClubView(ComboBox& list, int selector, const char* captionAfterClub);

    WindowModel& w_;
    bool blinkOn_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace ks::ui
