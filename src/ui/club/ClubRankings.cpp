/*
 * Puts the J-League panel's ranking views on the data sheet. Each selector handler runs its view
 * through Run, which holds a BusyBox on the club status box while the view works. Show then picks
 * the stats call for the chosen ClubRanking and passes it the view context from ClubViews and the
 * shared sheet. The rate rankings report progress through Blink, whose repaints are spaced out by
 * lastDrawn_. The points-and-titles and streak views are handed on to the rank panel.
 */
#include "ui/club/ClubRankings.h"

#include "core/Cp932.h"
#include "stats/Rankings.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/club/RankPanel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/BusyBox.h"

namespace ks::ui {

ClubRankings::ClubRankings(WindowModel& w) : w_(w) {}

// Called back by the rate ranking while it works. The caption text flips on every call, but a
// repaint happens only when 50 ms have passed since the last one, so a fast loop does not spend
// its time drawing. lastDrawn_ starts at the clock's epoch, so the first call always repaints.
void ClubRankings::Blink() {
    blinkOn_ = !blinkOn_;
    w_.ClubStatusBox().SetText(blinkOn_ ? Sj("集計中") : "");
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < std::chrono::milliseconds(50)) return;
    lastDrawn_ = now;
    w_.host.Repaint();
}

void ClubRankings::Show(ClubRanking view, int league) {
    SideBar& sb = *w_.sideBar;
    const stats::ViewContext ctx = w_.clubViews->Context();
    switch (view) {
        case ClubRanking::AllTime:
            if (sb.cb_Info_02.Index() > 0) {
                std::vector<std::string> tournaments;
                // The competition names are taken only up to the first empty one; any entries
                // after a gap are not passed on.
                for (const std::string& name : w_.state.DomesticCompetitions) {
                    if (name.empty()) break;
                    tournaments.push_back(name);
                }
                stats::ClubAllTimeRecord(ctx, tournaments, sb.cb_Info_02.Text(), w_.sheet);
            }
            break;
        case ClubRanking::WinRate:
        case ClubRanking::ScoringRate:
        case ClubRanking::DefenceRate: {
            const std::string& name = w_.state.DomesticCompetitions[league];
            const stats::RateKind kind = view == ClubRanking::WinRate ? stats::RateKind::Win
                                         : view == ClubRanking::ScoringRate
                                             ? stats::RateKind::Scoring
                                             : stats::RateKind::Defence;
            auto caption = stats::RateRanking(
                ctx, kind, name, SelectionListFiller::ItemsFromOne(sb.cb_Info_02.Items(), 100),
                w_.sheet, [this] { Blink(); });
            // After a rate ranking, the club selector goes back to its first item.
            sb.cb_Info_02.SetIndex(0);
            if (caption) w_.SetSheetTitle(*caption);
            break;
        }
        case ClubRanking::VersusAll:
            if (sb.cb_Info_12.Index() > 0) {
                stats::ClubVersusAll(ctx, sb.cb_Info_12.Text(),
                                     SelectionListFiller::ItemsFromOne(sb.cb_TeamAll.Items(), 300),
                                     w_.sheet);
                sb.cb_TeamAll.SetIndex(0);
            }
            break;
        case ClubRanking::PointsAndTitles:
            w_.rankPanel->PointsAndTitlesRecords();
            break;
        case ClubRanking::Streaks:
            w_.rankPanel->StreakRecords();
            break;
    }
}

void ClubRankings::Run(const std::function<void()>& view) {
    // The BusyBox lives only for the view call, so the status box is released as Run returns.
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    view();
}

void ClubRankings::ClubView(ComboBox& list, ClubRanking view, const char* captionAfterClub) {
    Run([&] {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        if (list.Index() <= 0) {
            w_.SetSheetTitle(Sj("参考データ"));
            return;
        }
        const std::string club = list.Text();
        Show(view);
        // The club caption is set after Show, so it replaces any title the view itself set.
        w_.SetSheetTitle(club + Sj(captionAfterClub));
        w_.UseCellStyle(0);
    });
}

void ClubRankings::cb_Info_02Change() {
    ClubView(w_.sideBar->cb_Info_02, ClubRanking::AllTime, " の通算成績");
}

void ClubRankings::cb_Info_12Change() {
    ClubView(w_.sideBar->cb_Info_12, ClubRanking::VersusAll, "と各クラブとの対戦成績");
}

void ClubRankings::cb_Info_07Change() {
    // Nine items after the first: win, scoring and defence rate, each of
    // J1, J2 and J3.
    static constexpr ClubRanking kRates[] = {ClubRanking::WinRate, ClubRanking::ScoringRate,
                                             ClubRanking::DefenceRate};
    const int item = w_.sideBar->cb_Info_07.Index();
    Run([&] {
        if (item < 1 || item > 9) return;
        w_.SheetCommand(Cmd::ClearSheet, 0);
        // Items 1 to 9 map row by row. For example, item 5 gives (5-1)/3 = 1, which is
        // ScoringRate, and (5-1)%3 = 1, which is J2. Item 0, or anything past 9, returns before
        // the sheet is cleared, so the sheet keeps what it showed.
        Show(kRates[(item - 1) / 3], (item - 1) % 3);
        w_.UseCellStyle(0);
    });
}

}  // namespace ks::ui
