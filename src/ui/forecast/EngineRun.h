#pragma once
// The probabilistic engines on the sheets: the engine chosen in cb_Engine
// ("最良", "DC", "Elo") fitted on every match played before today, then on
// "確率" each toto or mini toto line with both clubs gets its pick marked
// as the engine's own (taken back by the next run or by "クリア", the
// user's ticks kept) and its three chances shown beside it ("52 26 22":
// per cent for "1", "0", "2"); on the GOAL3 sheet each team gets its most
// likely goal count ticked and the chances of 0, 1, 2 and 3+ goals shown.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/PlanFile.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Event.h"

namespace ks::model {
class Model;
}

namespace ks::ui {

class WindowModel;

class EngineRun {
  public:
    explicit EngineRun(WindowModel& w);

    ComboBox cb_Engine{"cb_Engine"};
    Button btn_ProbGo;
    std::array<std::unique_ptr<Label>, 13> lb_TotoProb;
    std::array<std::array<std::unique_ptr<Label>, 5>, 2> lb_MiniProb;
    std::array<std::unique_ptr<Label>, 6> lb_GoalProb;
    std::unique_ptr<Label> lb_ProbHead, lb_GoalProbHead;

    void btn_ProbGoClick();
    // The shown chances of the sheet in view are emptied (with its picks).
    void ClearShown();

    // The engine chosen in cb_Engine fitted on every match played before
    // today; null, after a message, when there is none.
    std::unique_ptr<model::Model> FitChosen();
    // The chosen engine's name as cb_Engine shows it.
    std::string EngineName() const;

    // What a round saved from the pool's sheet keeps of the engines: the
    // ticket plan given (when there is one) with the engines' marks on its
    // lines, or the last run's chances and the marks alone; none when the
    // sheet has neither chances nor marks.
    std::optional<records::PlanFile> WithChances(Pool pool, const std::string& round,
                                                 std::optional<records::PlanFile> plan) const;
    // A loaded round's chances and engine marks, on the lines whose clubs
    // are those they were reckoned for (a mark only on a ticked box).
    void Restore(const records::PlanFile& plan);

  private:
    // The chances shown beside line `line` of the pool's sheet.
    void ShowChances(Pool pool, int line, std::vector<double> chances);

    WindowModel& w_;
    Connection clubsChanged_;
    // Per pool and sheet line, the chances shown (empty: none), and the
    // engine that gave them.
    std::array<std::vector<std::vector<double>>, 3> chances_;
    std::array<std::string, 3> engines_;
};

// "52 26 22": the chances in whole per cent, in the order given.
std::string ChanceText(const std::vector<double>& chances);

}  // namespace ks::ui
