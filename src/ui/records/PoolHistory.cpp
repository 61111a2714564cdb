#include "ui/records/PoolHistory.h"

#include "core/Cp932.h"
#include "core/FirstError.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

constexpr Cmd kHistoryCommand = Cmd::PoolClubHistory, kGoal3HistoryCommand = Cmd::Goal3ClubHistory;
constexpr Cmd kAllClubsCommand = Cmd::PoolAllClubs, kGoal3AllClubsCommand = Cmd::Goal3AllClubs;
constexpr int kFirstClubItem = 2;

// The sheet-command argument of toto (0) and mini toto (1).
int PoolArg(Pool pool) { return pool == Pool::Mini ? 1 : 0; }
Pool PoolOfArg(int arg) { return arg == 1 ? Pool::Mini : Pool::Toto; }

// Shows the pool box's busy text for as long as the work runs, and empties
// it however the work ends, a conversion error included.
class BusyText {
  public:
    BusyText(EditBox& box, Host& host) : box_(box) {
        box_.SetText(Sj("集計中"));
        host.Repaint();
    }
    ~BusyText() { box_.SetText(""); }
    BusyText(const BusyText&) = delete;
    BusyText& operator=(const BusyText&) = delete;

  private:
    EditBox& box_;
};

}  // namespace

PoolHistory::PoolHistory(WindowModel& w)
    : l_Best1("l_Best1", "toto"), l_Best2("l_Best2", "mini"), l_Best3("l_Best3", "Goal3"), w_(w) {
    // Below the club lists, side by side in their order: a caption and the
    // five best lines of each pool.
    const std::string_view g = "gb_Toto";
    Place(w.controls, {{l_Best1, g, {8, 296, 76, 18}},
                       {ListBox1, g, {8, 316, 76, 96}},
                       {l_Best2, g, {86, 296, 76, 18}},
                       {ListBox2, g, {86, 316, 76, 96}},
                       {l_Best3, g, {164, 296, 76, 18}},
                       {ListBox3, g, {164, 316, 76, 96}}});

    SheetCommands& c = w.commands;
    c.Register(kHistoryCommand, [this](SheetContext, int arg) { ClubHistoryView(PoolOfArg(arg)); });
    c.Register(kGoal3HistoryCommand, [this](SheetContext, int) { ClubHistoryView(Pool::Goal3); });
    c.Register(kAllClubsCommand, [this](SheetContext, int arg) { AllClubsView(PoolOfArg(arg)); });
    c.Register(kGoal3AllClubsCommand, [this](SheetContext, int) { AllClubsView(Pool::Goal3); });
}

ComboBox& PoolHistory::ClubList(Pool pool) const {
    SideBar& sb = *w_.sideBar;
    switch (pool) {
        case Pool::Mini:
            return sb.cb_Info_14;
        case Pool::Goal3:
            return sb.cb_Info_15;
        default:
            return sb.cb_Info_13;
    }
}

ListBox& PoolHistory::BestList(Pool pool) {
    switch (pool) {
        case Pool::Mini:
            return ListBox2;
        case Pool::Goal3:
            return ListBox3;
        default:
            return ListBox1;
    }
}

records::HistoryStart PoolHistory::Start() const {
    return {w_.roundFiles->TotoRoundFound(), w_.state.TotoRoundOldest};
}

void PoolHistory::ClubListChange(Pool pool) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    ComboBox& list = ClubList(pool);
    // The sheet keeps the default columns whatever the handler ends with.
    FirstError error;
    error.Run([&] { s.UseCellStyle(0); });
    error.Run([&] {
        BusyText busy(s.edt_Info03, w_.host);
        const int item = list.Index();
        if (item <= 0) {
            w_.SheetCommand(Cmd::ClearSheet, 0);
        } else if (item == 1) {
            // No second choice while every club is counted.
            list.SetEnabled(false);
            FirstError table;
            table.Run([&] {
                w_.SheetCommand(pool == Pool::Goal3 ? kGoal3AllClubsCommand : kAllClubsCommand,
                                PoolArg(pool));
            });
            list.SetEnabled(true);
            table.Rethrow();
        } else {
            w_.SheetCommand(pool == Pool::Goal3 ? kGoal3HistoryCommand : kHistoryCommand,
                            PoolArg(pool));
        }
        // The pool statistics are reference data, not a file or a season.
        w_.SetSheetTitle(Sj("参考データ"));
    });
    error.Run([&] { s.UseCellStyle(0); });
    error.Rethrow();
}

void PoolHistory::ClubHistoryView(Pool pool) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.ClearSheet();
    const ComboBox& list = ClubList(pool);
    if (list.Index() < kFirstClubItem) return;
    // A missing pool folder shows nothing.
    if (!w_.root.FolderExists(records::InfoOf(pool).folder)) return;
    const std::string club = list.Text();
    const records::ClubHistory h = records::ReadClubHistory(w_.root, pool, Start(), club);
    records::DrawHistory(h, pool, w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
    const stats::SummaryGrid g = records::HistorySummary(h, pool, club);
    for (int r = 0; r < stats::kSummaryRows && r < s.SG_2.RowCount(); ++r)
        for (int c = 0; c < stats::kSummaryColumns && c < s.SG_2.ColCount(); ++c)
            s.SG_2.SetCell(c, r, g[r][c]);
}

void PoolHistory::AllClubsView(Pool pool) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    ComboBox& list = ClubList(pool);
    s.ClearSheet();
    if (!w_.root.FolderExists(records::InfoOf(pool).folder)) return;
    // The club items up to the first empty one (the rates stop at 100).
    std::vector<std::string> clubs;
    for (int i = kFirstClubItem; i < list.Count() && !list.Items()[i].empty(); ++i)
        clubs.push_back(list.Items()[i]);
    const std::vector<records::ClubRate> rates =
        records::ClubRates(records::ReadHistoryRounds(w_.root, pool, Start()), clubs);
    const std::vector<std::string> best =
        records::DrawAllClubs(rates, pool, w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
    list.SetIndex(1);
    BestList(pool).SetItems(best);
    records::WriteTotals(w_.root, pool, best);
    s.edt_Info03.SetText("");
}

void PoolHistory::LoadTotals() {
    FirstError error;
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        error.Run([&] {
            if (std::optional<std::vector<std::string>> lines =
                    records::ReadTotals(w_.root, pool)) {
                BestList(pool).SetItems(std::move(*lines));
                return;
            }
            w_.SheetCommand(pool == Pool::Goal3 ? kGoal3AllClubsCommand : kAllClubsCommand,
                            PoolArg(pool));
            ClubList(pool).SetEnabled(true);
            // Start-up clears the sheet afterwards: the list does not claim
            // to show the table.
            ClubList(pool).SetIndex(0);
        });
    }
    error.Rethrow();
}

}  // namespace ks::ui
