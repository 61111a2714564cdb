#pragma once
// The GOAL3 sheet: three matches of two team lines each, a goal-count pick
// (0, 1, 2, 3 or more) for every team, and the score and hit columns and
// row buttons of the result editing.
#include <array>
#include <memory>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class GoalSheet {
  public:
    explicit GoalSheet(WindowModel& w);

    // Team lines 1 to 6 at 0 to 5; match m is line 2m-1 against line 2m.
    struct TeamLine {
        std::unique_ptr<ComboBox> cate, team, result;
        std::unique_ptr<Button> button;
        std::array<std::unique_ptr<CheckBox>, 4> goals;
        std::unique_ptr<EditBox> score;
    };
    std::array<TeamLine, 6> teams;
    // Per match: its number, "最近10試合", "過去対戦" and "取得".
    std::array<std::unique_ptr<Label>, 3> matchNumbers;
    std::array<std::unique_ptr<Button>, 3> btn_GoalData1, btn_GoalData2, btn_GoalResu;
    Panel pnl_GoalScore{"pnl_GoalScore"}, pnl_GoalResult{"pnl_GoalResult"},
        pnl_GoalBtn{"pnl_GoalBtn"};
    Label lb_GoalHits, lb_GoalRate, lb_GoalHint;
    EditBox edt_GoalChg1{"edt_GoalChg1"}, edt_GoalChg2{"edt_GoalChg2"};
    Button btn_GoalSave;

    ComboBox& Team(int line) { return *teams[line - 1].team; }
    // Recounts the six hit marks: "4/6" and "67%".
    void UpdateHits();
    // Team line `t`'s (0-5) hit mark from its goal count and goal boxes:
    // "○" when the box of the count is ticked, "×" when not, no mark for a
    // score box that is empty or no goal count.
    void MarkFromScore(int t);
    // Unticks all 24 goal boxes and makes them plain.
    void Clear();
    // A goal box ticked by an engine or by a ticket plan carries that one's
    // colour; the player's own ticks keep the plain look. MarkBox ticks an
    // unticked box in `colour`; UndoMarks unticks the coloured boxes of
    // team line `t` (0-5), leaving the player's ticks.
    static void MarkBox(CheckBox& box, Rgb colour);
    void UndoMarks(int t);
    static int ContentHeight();
};

}  // namespace ks::ui
