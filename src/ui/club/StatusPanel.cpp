/*
 * Lays out the club status panel beside the sheet and registers three sheet commands. The first
 * computes every club's status into the shared ClubStatus, the second fills the summary grid with
 * the chosen club's season history, and the third colours the five bars. DrawBars only reads what
 * ComputeAll left in ClubStatus. SeasonHistory and DrawBars both use the club chosen in the
 * current league's side bar list.
 */
#include "ui/club/StatusPanel.h"

#include "core/Cp932.h"
#include "stats/ClubStatusRun.h"
#include "stats/SeasonHistory.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Each bar segment sits 18 pixels after the previous one but is drawn 16 pixels wide, which leaves
// a 2-pixel gap. The bars start 52 pixels in, after their labels.
constexpr int kSegment = 18;
constexpr int kBarLeft = 52;

}  // namespace

StatusPanel::StatusPanel(WindowModel& w)
    : lb_StatusTitle("lb_StatusTitle", Sj("チームステータス")), w_(w) {
    DataSheetPanel& s = *w.dataSheetPanel;
    ControlRegistry& r = w.controls;
    s.pStatus.SetColor({34, 34, 34});
    s.pStatus.SetVisible(false);
    lb_StatusTitle.SetFontColor({220, 220, 220});
    lb_StatusTitle.SetBold(true);
    // Beside the sheet, under the summary grid; a view of a club shows it.
    // The data sheet owns the panel and the bars' segments.
    const std::string_view p = s.pStatus.Name();
    Place(r, {{s.pStatus, "", {652, 152, 428, 152}, Join::None},
              {lb_StatusTitle, p, {8, 4, 200, 18}}});
    // Bar 1 (organisation) on top, bar 5 (attack) at the bottom.
    const char* const kNames[] = {"組織", "安定", "勢い", "守備", "攻撃"};
    for (int bar = 0; bar < 5; ++bar) {
        // Bars are 22 pixels apart, starting at 26: bar 1 is at 26 and bar 5 at 114.
        const int top = 26 + 22 * bar;
        barLabels[bar] =
            std::make_unique<Label>("lb_ST" + std::to_string(bar + 1), Sj(kNames[bar]));
        barLabels[bar]->SetFontColor({220, 220, 220});
        Place(r, {{*barLabels[bar], p, {8, top, 40, 18}}});
        // Each bar has twenty segments, with segment k at 52 + 18k. The last segment starts at 394
        // and ends at 410, inside the 428-wide panel.
        for (int seg = 0; seg < 20; ++seg)
            Place(r, {{*s.statusBars[bar][seg],
                       p,
                       {kBarLeft + kSegment * seg, top, kSegment - 2, 18},
                       Join::Adopt}});
    }
    // Scale marks sit at the left edge of segments 1, 5, 10, 15 and 20. Mark 20 is at 52 + 18 × 19
    // = 394, and y 134 lies just below the last bar, which ends at 132.
    const int kScale[] = {1, 5, 10, 15, 20};
    for (int i = 0; i < 5; ++i) {
        scaleLabels[i] = std::make_unique<Label>("lb_STScale" + std::to_string(kScale[i]),
                                                 std::to_string(kScale[i]));
        scaleLabels[i]->SetFontColor({220, 220, 220});
        Place(r, {{*scaleLabels[i], p, {kBarLeft + kSegment * (kScale[i] - 1), 134, 24, 14}}});
    }

    SheetCommands& c = w.commands;
    c.Register(Cmd::StatusRun, [this](SheetContext, int) { ComputeAll(); });
    c.Register(Cmd::SeasonHistory, [this](SheetContext, int) { SeasonHistory(); });
    c.Register(Cmd::StatusBars, [this](SheetContext, int) { DrawBars(); });
}

// An out-of-range CurrentLeague reads J1's list. An index of 0 or below means no club and gives an
// empty name.
std::string StatusPanel::SelectedClub() const {
    SideBar& sb = *w_.sideBar;
    ComboBox* lists[] = {&sb.cb_TeamJ1, &sb.cb_TeamJ2, &sb.cb_TeamJ3};
    int league = w_.state.CurrentLeague;
    const ComboBox& list = *lists[league >= 0 && league < 3 ? league : 0];
    return list.Index() > 0 ? list.Text() : std::string();
}

// Gathers each league's clubs from item 1 up to the first empty item. BlinkBusy is passed as the
// run's progress callback.
void StatusPanel::ComputeAll() {
    SideBar& sb = *w_.sideBar;
    stats::LeagueClubLists clubs;
    ComboBox* lists[] = {&sb.cb_TeamJ1, &sb.cb_TeamJ2, &sb.cb_TeamJ3};
    for (int league = 0; league < 3; ++league) {
        const auto& items = lists[league]->Items();
        for (size_t i = 1; i < items.size() && !items[i].empty(); ++i)
            clubs[league].push_back(items[i]);
    }
    std::vector<std::string> domestic(w_.state.DomesticCompetitions.begin(),
                                      w_.state.DomesticCompetitions.end());
    stats::ComputeAllClubStatus(w_.root, w_.host, w_.host.Today(), clubs, domestic,
                                w_.state.ClubStatus, [this] { w_.BlinkBusy(); });
    // The run leaves the last league's list as the current one.
    w_.state.CurrentLeague = 2;
}

// With no club chosen, the summary grid is left untouched. Otherwise it is overwritten cell by
// cell with the history up to today.
void StatusPanel::SeasonHistory() {
    std::string club = SelectedClub();
    if (club.empty()) return;
    stats::SummaryGrid grid =
        stats::SeasonHistoryGrid(stats::ReadSeasonHistory(w_.root, w_.host, club, w_.host.Today()));
    StringGrid& g = w_.dataSheetPanel->SG_2;
    for (int row = 0; row < stats::kSummaryRows; ++row)
        for (int col = 0; col < stats::kSummaryColumns; ++col) g.SetCell(col, row, grid[row][col]);
}

// Every one of the 5 × 20 segments takes the colour that the status gives it. Chart1 is then
// hidden and the bar panel shown, so the bars take the chart's place.
void StatusPanel::DrawBars() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    stats::StatusBarColours bars = stats::StatusBars(w_.state.ClubStatus, SelectedClub());
    for (int bar = 0; bar < 5; ++bar)
        for (int seg = 0; seg < 20; ++seg) s.statusBars[bar][seg]->SetColor(bars[bar][seg]);
    s.Chart1.SetVisible(false);
    s.pStatus.SetVisible(true);
}

// Item 0 shows the bars and hides all four charts. Any other item hides the bars and Chart5, then
// shows only the chart matching display form 0, 1 or 2; other forms show none.
void StatusPanel::rg_StatusClick() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    if (w_.sideBar->rg_Status.Index() == 0) {
        s.pStatus.SetVisible(true);
        for (Chart* c : {&s.Chart1, &s.Chart3, &s.Chart4, &s.Chart5}) c->SetVisible(false);
        return;
    }
    s.pStatus.SetVisible(false);
    // The national FIFA-ranking chart has no place in the J-League panel.
    s.Chart5.SetVisible(false);
    const int form = w_.DisplayForm();
    s.Chart1.SetVisible(form == 0);
    s.Chart3.SetVisible(form == 1);
    s.Chart4.SetVisible(form == 2);
}

}  // namespace ks::ui
