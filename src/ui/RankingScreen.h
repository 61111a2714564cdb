#pragma once
// The rankings started from the J-League panel: a club's all-time record
// (cb_Info_02), the league rankings by rate (cb_Info_07) and a club's record
// against every club (cb_Info_12), as operations of one dispatcher.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ks::ui {

class ComboBox;
class Window;

class RankingScreen {
public:
    explicit RankingScreen(Window& w);

    // 0 all-time record, 2-4 win, scoring and defence rankings of the
    // league `league` (0 J1, 1 J2, 2 J3), 11 record against all, 12 and 13
    // the league records of the record panel. Other selectors do nothing.
    void RankingCommand(int selector, int league = 0);
    // The league records of the record panel, set by the panel.
    std::function<void()> pointsAndTitles, streaks;

    void cb_Info_02Change();
    void cb_Info_12Change();
    void cb_Info_07Change();

private:
    // Items 1 on of the list, up to `limit` and the first empty one.
    static std::vector<std::string> ItemsFromOne(const std::vector<std::string>& items, int limit);
    // The blinking "集計中", drawn at most every 50 ms.
    void Blink();
    // "処理中", the view, the default layout; the status box emptied after.
    void Run(const std::function<void()>& view);
    // The view of the club chosen in `list`, captioned with its name and
    // `captionAfterClub`; item 0 clears the sheet.
    void ClubView(ComboBox& list, int selector, const char* captionAfterClub);

    Window& w_;
    bool blinkOn_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace ks::ui
