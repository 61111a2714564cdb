/*
 * Draws the national panel's ranking views on the sheet from the cb_Info_08 to cb_Info_11 lists.
 * Each change handler goes through NationalView, which does nothing but retitle on the list's
 * first entry, and otherwise clears the sheet, runs a lambda that calls Show, then disables the
 * edit buttons and applies cell style 0. Show gathers the view context and the country list, calls
 * the matching stats ranking with Blink as its progress callback, and titles the sheet with any
 * caption the ranking returns. The leader lists are owned here and only receive forwarded clicks.
 */
#include "ui/national/CountryRankings.h"

#include <optional>

#include "core/Cp932.h"
#include "stats/NationalRankings.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/BusyBox.h"
#include "ui/national/LeaderLists.h"

namespace ks::ui {

// The leader lists live as long as this object, and rg_Status2Click only forwards to them.
CountryRankings::CountryRankings(WindowModel& w) : w_(w) {
    leaders = std::make_unique<LeaderLists>(w);
}

CountryRankings::~CountryRankings() = default;

void CountryRankings::rg_Status2Click() { leaders->rg_Status2Click(); }

std::vector<std::string> CountryRankings::Countries() const {
    return SelectionListFiller::ItemsFromOne(w_.sideBar->cb_TeamW1.Items(), 300);
}

// Every ranking calls this as its progress callback. Each call flips the status text, but the host
// repaints at most once per 50 ms. lastDrawn_ starts at the clock's epoch, so the first call
// repaints. Calls closer together than 50 ms change the text without drawing it.
void CountryRankings::Blink() {
    blinkOn_ = !blinkOn_;
    w_.NationalStatusBox().SetText(blinkOn_ ? Sj("集計中") : "");
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < std::chrono::milliseconds(50)) return;
    lastDrawn_ = now;
    w_.host.Repaint();
}

void CountryRankings::Show(CountryRanking view, int which) {
    SideBar& sb = *w_.sideBar;
    const stats::ViewContext ctx = w_.clubViews->Context();
    const stats::RankingProgress blink = [this] { Blink(); };
    if (view == CountryRanking::AllTime) {
        if (sb.cb_Info_08.Index() > 0) {
            std::vector<std::string> competitions;
            // Competitions are taken up to the first empty name: {A, "", B} gives only {A} here,
            // while the win-rate case below skips the gap and offers {A, B}.
            for (const std::string& name : w_.state.InternationalCompetitions) {
                if (name.empty()) break;
                competitions.push_back(name);
            }
            stats::NationalAllTimeRecord(ctx, competitions, sb.cb_Info_08.Text(), w_.sheet, blink);
        }
        // AllTime returns before the country-list reset and the disabling below, and leaves the
        // title to its caller.
        return;
    }
    const std::vector<std::string> countries = Countries();
    std::optional<std::string> caption;
    switch (view) {
        case CountryRanking::CompetitionWinRate: {
            // The competitions as cb_Info_09 lists them: the named ones.
            std::vector<std::string> named;
            for (const std::string& name : w_.state.InternationalCompetitions)
                if (!name.empty()) named.push_back(name);
            // which is cb_Info_09's index minus one, so list item 1 picks named[0]. An
            // out-of-range value leaves caption empty and the sheet as NationalView cleared it.
            if (which >= 0 && which < static_cast<int>(named.size()))
                caption =
                    stats::CompetitionWinRanking(ctx, named[which], countries, w_.sheet, blink);
            break;
        }
        case CountryRanking::WorldCup:
            if (which >= 0 && which <= 2)
                caption = stats::WorldCupRanking(ctx, static_cast<stats::WorldCupKey>(which),
                                                 countries, w_.sheet, blink);
            break;
        case CountryRanking::WorldCupBigScores:
            caption = stats::WorldCupBigScores(ctx, countries, w_.sheet, blink);
            break;
        case CountryRanking::WorldCupCleanSheets:
            caption = stats::WorldCupCleanSheets(ctx, countries, w_.sheet, blink);
            break;
        case CountryRanking::VersusAll:
            if (sb.cb_Info_11.Index() > 0)
                stats::NationalVersusAll(ctx, sb.cb_Info_11.Text(), countries, w_.sheet, blink);
            break;
        case CountryRanking::AllTime:
            break;
    }
    // The walk through the country list ends on its first entry; its
    // change event does not run, but what needs a country waits for one
    // again.
    sb.cb_TeamW1.SetIndex(0);
    for (Control* c : std::initializer_list<Control*>{&sb.cb_TeamW1R, &sb.cb_TeamW3, &sb.btnDA})
        c->SetEnabled(false);
    // Only rankings that return a caption retitle the sheet. VersusAll's title is set by
    // cb_Info_11Change instead.
    if (caption) w_.SetSheetTitle(*caption);
}

void CountryRankings::NationalView(ComboBox& list, const std::function<void()>& view) {
    // On the first entry, or on no selection (-1), the sheet is neither cleared nor redrawn.
    if (list.Index() <= 0) {
        w_.SetSheetTitle(Sj("参考データ"));
        return;
    }
    BusyBox busy(w_.NationalStatusBox(), w_.host);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    // view runs after the clear and while busy is held. The edit buttons and the cell style are
    // reset only after it returns.
    view();
    w_.dataEdit->EnableEditButtons(false);
    w_.UseCellStyle(0);
}

void CountryRankings::cb_Info_08Change() {
    ComboBox& list = w_.sideBar->cb_Info_08;
    NationalView(list, [&] {
        const std::string country = list.Text();
        // The title is set after Show, because AllTime returns no caption.
        Show(CountryRanking::AllTime);
        w_.SetSheetTitle(country + Sj("代表 の通算成績"));
    });
}

void CountryRankings::cb_Info_09Change() {
    ComboBox& list = w_.sideBar->cb_Info_09;
    NationalView(list, [&] { Show(CountryRanking::CompetitionWinRate, list.Index() - 1); });
}

void CountryRankings::cb_Info_10Change() {
    // Points, scoring and defence rate, then the big scores and the clean
    // sheets.
    ComboBox& list = w_.sideBar->cb_Info_10;
    NationalView(list, [&] {
        const int item = list.Index();
        // Items 1-3 become World Cup keys 0-2, item 4 the big scores, and any higher item the
        // clean sheets. Item 0 never reaches this lambda.
        if (item <= 3)
            Show(CountryRanking::WorldCup, item - 1);
        else
            Show(item == 4 ? CountryRanking::WorldCupBigScores
                           : CountryRanking::WorldCupCleanSheets);
    });
}

void CountryRankings::cb_Info_11Change() {
    ComboBox& list = w_.sideBar->cb_Info_11;
    NationalView(list, [&] {
        const std::string country = list.Text();
        Show(CountryRanking::VersusAll);
        w_.SetSheetTitle(country + Sj("代表 と各国代表の対戦成績"));
    });
}

}  // namespace ks::ui
