#pragma once
// The ticket panel beside the forecast sheets: for the sheet in view (toto,
// mini toto A and B, GOAL3) it finds which outcomes to cover on each line
// within a budget, from the chances the engine chosen in the sheet head
// gives each line, and marks the covering on the sheet's tick boxes in a
// colour of its own. The player's own ticks are kept: a ticked outcome is
// always covered. The figures (cost, the chance of each prize, the
// expected number of right lines and their distribution) are those of the
// ticks on the sheet, so they follow every box the player ticks or unticks
// afterwards. "クリア", another club on a line, an engine run or a loaded
// round end what the panel knew of the sheet; a round saved with a plan
// keeps it beside the round file and shows it again when loaded.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Tickets.h"
#include "records/PlanFile.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Event.h"

namespace ks::ui {

class WindowModel;

class TicketPanel {
  public:
    explicit TicketPanel(WindowModel& w);

    Button btn_Tickets;  // "買い目" in the sheet head: opens the panel
    Panel pnl_Tickets{"pnl_Tickets"};
    Label lb_TicketTitle{"lb_TicketTitle", ""}, lb_Budget, lb_Yen,
        lb_TicketNote{"lb_TicketNote", ""};
    EditBox edt_Budget{"edt_Budget"};
    ComboBox cb_TicketGoal{"cb_TicketGoal"};
    Button btn_Optimise, btn_TicketClose;
    ListBox lst_Plans{"lst_Plans"};
    StringGrid SG_Tickets{"SG_Tickets", 6, 3};
    Chart Chart_Rights{"Chart_Rights"};

    void btn_TicketsClick();
    void btn_OptimiseClick();
    void lst_PlansClick();
    void btn_TicketCloseClick();

    // The panel forgets what it knew of the sheet in view (its chances and
    // plans); the marks on the sheet stay as they are.
    void ForgetShown();
    // The plan of a pool's sheet as it stands, for saving beside its round
    // file; none when the panel knows no chances for that sheet.
    std::optional<records::PlanFile> PlanOf(Pool pool, const std::string& round) const;
    // A loaded round's plan: its plan marks coloured again (where the sheet
    // holds the same clubs and the marked boxes are ticked), its chances
    // shown, and the panel opened on it. False when `plan` does not fit the
    // sheet, which is then left as loaded.
    bool Restore(const records::PlanFile& plan);

  private:
    struct PoolState {
        bool known = false;
        // Per sheet line, the outcome chances in the pool's order.
        std::vector<model::LineProbabilities> chances;
        // Per group of lines (mini toto: A, B), the plans offered.
        std::vector<std::vector<model::PlanFigures>> offered;
        // Per sheet line, the category and clubs the chances are for.
        std::vector<std::array<std::string, 3>> clubs;
        std::string engine;
        int goal = 0;
        long long budget = 0;
    };

    // Whether the panel knows chances for the pool's sheet as it stands:
    // clubs put on a line by any means (a fixture list read in, say) make
    // the chances it had wrong, and they are forgotten.
    bool Knows(Pool pool);
    bool StillFits(Pool pool) const;
    PoolState& State(Pool pool) { return state_[static_cast<int>(pool)]; }
    const PoolState& State(Pool pool) const { return state_[static_cast<int>(pool)]; }
    // The title, list, figures and chart for the sheet in view.
    void Refresh();
    void ShowFigures();
    void ClearFigures();
    // A tick box of the pool's sheet was ticked or unticked by the player.
    void BoxClicked(Pool pool);
    // Chooses in the list the first plan the sheet in view holds, if any.
    void SelectPlanOnSheet();

    WindowModel& w_;
    std::array<PoolState, 3> state_;
    // Per item of lst_Plans: the group and the plan.
    std::vector<std::pair<int, int>> listed_;
    std::array<Connection, 2> listening_;
};

}  // namespace ks::ui
