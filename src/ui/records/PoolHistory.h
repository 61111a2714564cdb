#pragma once
// The club half of the pool statistics: the club lists of the pool side
// bar (a club's history in the saved rounds, or every club's hit rate),
// the three lists of the five best clubs and the pool total files behind
// them: sheet commands 8, 37, 40 and 41.
#include "records/ClubHistory.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class PoolHistory {
  public:
    explicit PoolHistory(WindowModel& w);

    // The five best clubs of toto, mini toto and GOAL3.
    ListBox ListBox1{"ListBox1"}, ListBox2{"ListBox2"}, ListBox3{"ListBox3"};
    Label l_Best1, l_Best2, l_Best3;

    // A club list changed: item 0 clears the sheet, item 1 ("全チーム")
    // builds the all-clubs table, a club shows its history.
    void cb_Info_13Change() { ClubListChange(Pool::Toto); }
    void cb_Info_14Change() { ClubListChange(Pool::Mini); }
    void cb_Info_15Change() { ClubListChange(Pool::Goal3); }

    // Start-up: each pool's five best from its total file, or, without
    // one, from the all-clubs table (which writes the file).
    void LoadTotals();

  private:
    void ClubListChange(Pool pool);
    // Sheet commands 8 and 41: the history of the club chosen in the
    // pool's list.
    void ClubHistoryView(Pool pool);
    // Sheet commands 40 and 37: every club of the pool's list.
    void AllClubsView(Pool pool);

    ComboBox& ClubList(Pool pool) const;
    ListBox& BestList(Pool pool);
    // Where the history scans start: the highest toto round found.
    records::HistoryStart Start() const;

    WindowModel& w_;
};

}  // namespace ks::ui
