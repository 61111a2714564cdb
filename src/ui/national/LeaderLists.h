#pragma once
// The national leader lists of the side bar: the current winning runs
// (ListBox4), the average goals scored (ListBox5) and conceded (ListBox6),
// kept in the leader files and shown one at a time by rg_Status2.
namespace ks::ui {

class WindowModel;

class LeaderLists {
  public:
    explicit LeaderLists(WindowModel& w);

    // Sheet command 62: the country of the national entry (cb_DataHome2),
    // or the side bar's country when the entry has none, into the leader
    // files; the lists refilled.
    void UpdateLeaders();
    // Sheet command 63: the lists from the files as they are.
    void ShowLeaders();
    // "連勝", "攻撃力" or "守備力" shows its list and hides the others;
    // "年間" hides all three.
    void rg_Status2Click();

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
