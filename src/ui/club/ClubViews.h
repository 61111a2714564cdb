#pragma once
// The club match views of the J-League panel (a club's season, an archived
// season, the record against an opponent), the forecast-row views (the
// latest ten matches of both sides, their mutual record, fetching a
// finished match's score) and the trend chart of the listed club: sheet
// commands 3, 4, 7, 21, 38, 39 and 44 and the handlers of the panel's
// selectors.
#include <string>
#include <vector>

#include "core/Cmd.h"
#include "stats/MatchListViews.h"
#include "stats/SummaryGrid.h"
#include "stats/ViewContext.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class ClubViews {
  public:
    explicit ClubViews(WindowModel& w);

    // A club chosen, per league (J1, J2, J3).
    void cb_TeamJ1Change() { ClubChange(0); }
    void cb_TeamJ2Change() { ClubChange(1); }
    void cb_TeamJ3Change() { ClubChange(2); }
    // An archived season chosen ("年度" is the current season).
    void cb_TeamJ1RChange() { YearChange(0); }
    void cb_TeamJ2RChange() { YearChange(1); }
    void cb_TeamJ3RChange() { YearChange(2); }
    // An opponent chosen.
    void cb_TeamJ1_2Change() { OpponentChange(0); }
    void cb_TeamJ2_2Change() { OpponentChange(1); }
    void cb_TeamJ3_2Change() { OpponentChange(2); }

    // Rebuilds the league's year selector for its selected club: "年度",
    // then every year from the current one down to 1993 with an archived
    // season under one of the club's names. Nothing happens without the
    // archive folder.
    void ArchiveYearList(int league);
    // The club's current season on the sheet as its view shows it, armed
    // for the data-edit save (the rank writer leaves the last club so).
    void ShowSeasonOf(const std::string& club);
    // Every league's club selector back on "選択", its year and opponent
    // selectors and picker disabled, no title.
    void ResetClubSelectors();

    // The buttons of forecast row 0-25: "最近" (latest ten of both sides),
    // "対戦" (their mutual record) and "取得" (the finished match's score).
    void LatestTenClick(int row);
    void RowHeadToHeadClick(int row);
    void ResultFetchClick(int row);

    // The home and away selectors of a forecast row; null where that sheet
    // has not been built.
    struct RowSides {
        ComboBox* home = nullptr;
        ComboBox* away = nullptr;
    };
    RowSides ForecastRowSides(int row) const;
    // The score boxes of a forecast row: one for rows 0-22 ("2-1"), the
    // home and away boxes for the GOAL3 rows 23-25; null where the sheet
    // has not been built.
    std::vector<EditBox*> RowScoreBoxes(int row) const;

    // What the statistics need of the window: the tree, the host, the club
    // tables and the club colours.
    stats::ViewContext Context() const;

    // The data-edit boxes name the file a view loaded; a view of one whole
    // file (`wholeFile`) also arms the data-edit save for it.
    void ShowFile(const stats::MatchFileView& view, bool wholeFile);
    void ShowSummary(const stats::SummaryGrid& grid);

  private:
    struct LeagueControls {
        ComboBox& club;
        ComboBox& year;
        ComboBox& opponent;
        Button& picker;
    };
    LeagueControls League(int league) const;

    void ClubChange(int league);
    void YearChange(int league);
    void OpponentChange(int league);
    // The selectors of the mini toto and GOAL3 rows 13-25, found by name:
    // those sheets are built by their own screen part.
    RowSides MiniAndGoal3RowSides(int row) const;
    // Both sides chosen, else the message for the first missing one.
    bool SidesChosen(const RowSides& sides) const;
    // A view of both sides of a forecast row by sheet `command`, titled
    // "<home> と <away>" and `what`; nothing but the message while a side
    // is missing.
    void ShowRowPair(int row, Cmd command, const char* what);

    // Sheet commands.
    void SeasonMatchList();
    void ClubTrendChart();
    void LatestTenPair(int row);
    void ArchivedSeason();
    void ClubHeadToHead(int league);
    void RowHeadToHead(int row);
    void FetchRowResult(int row);

    // Applies layout 46 (style 1, "試合結果") or 47 (style 0, "デフォルト")
    // unless that style is already chosen.
    // Reruns the status/chart switch, where the status panel has one.
    void ApplyStatusSwitch();
    void SetTitle(const std::string& cp932);
    void SetupCharts();

    WindowModel& w_;
};

}  // namespace ks::ui
