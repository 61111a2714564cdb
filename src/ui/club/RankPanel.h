#pragma once
// The league records on the rank side panel (F1, "ランク表示"): five lists
// of the league chosen in rg_RankDisp (winning, unbeaten and clean-sheet
// runs, season points, titles), one shown at a time as chosen in
// rg_RankDisp2, and "再計算", which computes them again from the match and
// standings files and writes the record files.
#include <string>
#include <vector>

#include "stats/LeagueRecords.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class RankPanel {
  public:
    explicit RankPanel(WindowModel& w);

    // The panel over the side bar and its league choice.
    Panel pnl_Rank{"pnl_Rank"};
    RadioGroup rg_RankDisp;
    RadioGroup rg_RankDisp2;
    Label lb_Rank1, lb_Rank2, lb_Rank3, lb_Rank4, lb_Rank5;
    ListBox lb_LeagueRank1{"lb_LeagueRank1"}, lb_LeagueRank2{"lb_LeagueRank2"},
        lb_LeagueRank3{"lb_LeagueRank3"}, lb_LeagueRank4{"lb_LeagueRank4"},
        lb_LeagueRank5{"lb_LeagueRank5"};
    Button btn_Read6;

    // The five record files of the chosen league into the lists; a missing
    // file leaves its list empty.
    void ShowLeagueRecords();
    // Shows the panel (the window widened to hold it) or hides it.
    void ToggleRankPanel();
    void rg_RankDispClick() { ShowLeagueRecords(); }
    // Shows the chosen list and its title, hides the other four.
    void rg_RankDisp2Click();
    // "再計算": both computations under the busy caption.
    void btn_Read6Click();

    // The points and titles records of the chosen league from its
    // standings files: computed, written and listed. False when a file
    // could not be written (the person has been told).
    bool PointsAndTitlesRecords();
    // The run records of the chosen league from the match files of the
    // all-clubs list: computed, written and listed; then the J1 club
    // selector is filled again and its view refreshed. False when a file
    // could not be written.
    bool StreakRecords();

  private:
    int League() const;
    ListBox& List(stats::RecordList list);
    // Writes one record file and lists its lines.
    bool Publish(int league, stats::RecordList list, const std::vector<std::string>& lines);

    WindowModel& w_;
};

}  // namespace ks::ui
