#pragma once
// The national panel's country views (a country's current file, one of its
// archived years, the record between two countries: sheet commands 14, 35
// and 36), the national trend chart (54), and the switch between the
// J-League and the World Cup mode, which puts the clubs or the national
// teams into every team list of the forecast sheets.
#include <string>
#include <vector>

#include "stats/ViewContext.h"

namespace ks::ui {

class WindowModel;

class CountryViews {
  public:
    explicit CountryViews(WindowModel& w);

    // A country chosen in cb_TeamW1, a year in cb_TeamW1R ("年度" is the
    // current file), an opponent in cb_TeamW3.
    void cb_TeamW1Change();
    void cb_TeamW1RChange();
    void cb_TeamW3Change();

    // "ワールドカップモード" and "Ｊリーグモード".
    void m5_5Click();
    void m5_4Click();

    // Rebuilds cb_TeamW1R for the chosen country: "年度", then its archived
    // years newest first.
    void ArchiveYearList();

    // What the statistics need for a national view: the country colours
    // and the national data title.
    stats::ViewContext Context() const;

  private:
    void CurrentFile();
    void ArchivedYear();
    void HeadToHead();
    void TrendChart();
    // Every team list of the forecast sheets takes `items` and shows its
    // first entry.
    void FillForecastLists(const std::vector<std::string>& items);
    // Whether the sheets may be emptied: yes when none holds unsaved
    // picks, else the player is asked.
    bool MayEmptySheets();
    void SetTitle(const std::string& cp932);
    void CurrentYearTitle();

    WindowModel& w_;
};

}  // namespace ks::ui
