#pragma once
// The rankings of the national panel: a country's all-time record
// (cb_Info_08), the competition and World Cup rankings (cb_Info_09,
// cb_Info_10) and a country's record against every country (cb_Info_11),
// with the leader lists beside them.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ks::ui {

class ComboBox;
class LeaderLists;
class WindowModel;

// The views the rankings put on the sheet.
enum class CountryRanking {
    AllTime,              // the country of cb_Info_08 in every competition
    CompetitionWinRate,   // the countries by win rate in one competition
    WorldCup,             // the World Cup by points, scoring or defence rate
    WorldCupBigScores,    // the big-scoring World Cup matches
    WorldCupCleanSheets,  // the World Cup clean sheets
    VersusAll,            // the country of cb_Info_11 against every country
};

class CountryRankings {
  public:
    explicit CountryRankings(WindowModel& w);
    ~CountryRankings();

    // Puts `view` on the sheet. `which` is the competition's place among
    // the named competitions (CompetitionWinRate) or the World Cup key
    // 0-2: points, scoring, defence (WorldCup).
    void Show(CountryRanking view, int which = 0);

    void cb_Info_08Change();
    void cb_Info_09Change();
    void cb_Info_10Change();
    void cb_Info_11Change();

    // The choice between the national leader lists.
    void rg_Status2Click();

    std::unique_ptr<LeaderLists> leaders;

  private:
    // The blinking "集計中" in edt_Info02, drawn at most every 50 ms.
    void Blink();
    // The countries of the national team list: its items after the first,
    // up to the first empty one, at most 300.
    std::vector<std::string> Countries() const;
    // A national panel list: its first entry only resets the caption; any
    // other runs `view` between "処理中" and the default cell style.
    void NationalView(ComboBox& list, const std::function<void()>& view);

    WindowModel& w_;
    bool blinkOn_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace ks::ui
