/*
 * Runs the ranking and record views of the side-bar selectors onto the sheet. Each change handler
 * checks its selector, wraps the work in a BusyBox, runs sheet command 1, and calls RankingCommand
 * with a selector number, plus a league or competition index where one is needed. RankingCommand
 * collects competition names or side-bar items and calls the matching stats routine, which fills
 * w_.sheet. It then resets the side-bar lists that routine walked through and sets the caption
 * returned by the routine as the sheet title. While the computation runs, Blink alternates the
 * text of a status box.
 */
#include "ui/club/RankingScreen.h"

#include <optional>

#include "core/Cp932.h"
#include "stats/NationalRankings.h"
#include "stats/Rankings.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/BusyBox.h"
#include "ui/national/LeaderLists.h"

namespace ks::ui {

RankingScreen::RankingScreen(WindowModel& w) : w_(w) { leaders = std::make_unique<LeaderLists>(w); }

RankingScreen::~RankingScreen() = default;

void RankingScreen::rg_Status2Click() { leaders->rg_Status2Click(); }

std::vector<std::string> RankingScreen::ItemsFromOne(const std::vector<std::string>& items,
                                                     int limit) {
    std::vector<std::string> out;
    // Starts after the placeholder at index 0 and stops at the first empty item or at `limit`. For
    // example {"選択","A","","B"} with limit 300 yields {"A"}.
    for (size_t i = 1;
         i < items.size() && static_cast<int>(out.size()) < limit && !items[i].empty(); ++i)
        out.push_back(items[i]);
    return out;
}

std::vector<std::string> RankingScreen::Countries() const {
    return ItemsFromOne(w_.sideBar->cb_TeamW1.Items(), 300);
}

void RankingScreen::Blink(EditBox& box) {
    // The text alternates on every call, but the window is repainted at most once every 50 ms.
    // lastDrawn_ moves only when a repaint happens.
    blinkOn_ = !blinkOn_;
    box.SetText(blinkOn_ ? Sj("集計中") : "");
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < std::chrono::milliseconds(50)) return;
    lastDrawn_ = now;
    w_.host.Repaint();
}

void RankingScreen::RankingCommand(int selector, int league) {
    SideBar& sb = *w_.sideBar;
    const stats::ViewContext ctx = w_.clubViews->Context();
    const stats::RankingProgress nationalBlink = [this] { Blink(w_.NationalStatusBox()); };
    switch (selector) {
        case 0:
            // Runs only when a club is chosen; the competition names are taken up to the first
            // empty one.
            if (sb.cb_Info_02.Index() > 0) {
                std::vector<std::string> tournaments;
                for (const std::string& name : w_.state.DomesticCompetitions) {
                    if (name.empty()) break;
                    tournaments.push_back(name);
                }
                stats::ClubAllTimeRecord(ctx, tournaments, sb.cb_Info_02.Text(), w_.sheet);
            }
            break;
        case 2:
        case 3:
        case 4: {
            const std::string& name = w_.state.DomesticCompetitions[league];
            // Selectors 2, 3 and 4 become RateKind values 0, 1 and 2. `league` indexes
            // DomesticCompetitions directly.
            const auto kind = static_cast<stats::RateKind>(selector - 2);
            auto caption =
                stats::RateRanking(ctx, kind, name, ItemsFromOne(sb.cb_Info_02.Items(), 100),
                                   w_.sheet, [this] { Blink(w_.ClubStatusBox()); });
            // The club selector is put back on its first item after the ranking, and the title is
            // set only when a caption came back.
            sb.cb_Info_02.SetIndex(0);
            if (caption) w_.SetSheetTitle(*caption);
            break;
        }
        case 5:
            if (sb.cb_Info_08.Index() > 0) {
                std::vector<std::string> competitions;
                for (const std::string& name : w_.state.InternationalCompetitions) {
                    if (name.empty()) break;
                    competitions.push_back(name);
                }
                stats::NationalAllTimeRecord(ctx, competitions, sb.cb_Info_08.Text(), w_.sheet,
                                             nationalBlink);
            }
            break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: {
            const std::vector<std::string> countries = Countries();
            std::optional<std::string> caption;
            if (selector == 6) {
                // The competitions as cb_Info_09 lists them: the named ones.
                std::vector<std::string> named;
                for (const std::string& name : w_.state.InternationalCompetitions)
                    if (!name.empty()) named.push_back(name);
                if (league >= 0 && league < static_cast<int>(named.size()))
                    caption = stats::CompetitionWinRanking(ctx, named[league], countries, w_.sheet,
                                                           nationalBlink);
            } else if (selector == 7 && league >= 0 && league <= 2) {
                // Only keys 0-2 reach WorldCupRanking; any other league value produces no view.
                caption = stats::WorldCupRanking(ctx, static_cast<stats::WorldCupKey>(league),
                                                 countries, w_.sheet, nationalBlink);
            } else if (selector == 8) {
                caption = stats::WorldCupBigScores(ctx, countries, w_.sheet, nationalBlink);
            } else if (selector == 9) {
                caption = stats::WorldCupCleanSheets(ctx, countries, w_.sheet, nationalBlink);
            } else if (selector == 10 && sb.cb_Info_11.Index() > 0) {
                stats::NationalVersusAll(ctx, sb.cb_Info_11.Text(), countries, w_.sheet,
                                         nationalBlink);
            }
            // The walk through the country list ends on its first entry;
            // its change event does not run, but what needs a country waits
            // for one again.
            sb.cb_TeamW1.SetIndex(0);
            for (Control* c :
                 std::initializer_list<Control*>{&sb.cb_TeamW1R, &sb.cb_TeamW3, &sb.btnDA})
                c->SetEnabled(false);
            if (caption) w_.SetSheetTitle(*caption);
            break;
        }
        case 11:
            if (sb.cb_Info_12.Index() > 0) {
                stats::ClubVersusAll(ctx, sb.cb_Info_12.Text(),
                                     ItemsFromOne(sb.cb_TeamAll.Items(), 300), w_.sheet);
                // cb_TeamAll is reset only when the versus view ran.
                sb.cb_TeamAll.SetIndex(0);
            }
            break;
        case 12:
            // Selectors 12 and 13 call the stored callbacks and do nothing when they are unset.
            if (pointsAndTitles) pointsAndTitles();
            break;
        case 13:
            if (streaks) streaks();
            break;
        default:
            break;
    }
}

void RankingScreen::Run(const std::function<void()>& view) {
    // The BusyBox covers the club status box for the length of the view.
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    view();
}

void RankingScreen::ClubView(ComboBox& list, int selector, const char* captionAfterClub) {
    Run([&] {
        // Sheet command 1 runs before the check, so it also runs when no club is chosen.
        w_.SheetCommand(1, 0);
        if (list.Index() <= 0) {
            w_.SetSheetTitle(Sj("参考データ"));
            return;
        }
        const std::string club = list.Text();
        RankingCommand(selector);
        w_.SetSheetTitle(club + Sj(captionAfterClub));
        w_.UseCellStyle(0);
    });
}

void RankingScreen::cb_Info_02Change() { ClubView(w_.sideBar->cb_Info_02, 0, " の通算成績"); }

void RankingScreen::cb_Info_12Change() {
    ClubView(w_.sideBar->cb_Info_12, 11, "と各クラブとの対戦成績");
}

void RankingScreen::cb_Info_07Change() {
    const int item = w_.sideBar->cb_Info_07.Index();
    Run([&] {
        if (item < 1 || item > 9) return;
        w_.SheetCommand(1, 0);
        // Items 1-9 form three groups of three. For example item 5 gives selector 2 + 4/3 = 3 and
        // league 4%3 = 1, and item 9 gives selector 4 and league 2.
        RankingCommand(2 + (item - 1) / 3, (item - 1) % 3);
        w_.UseCellStyle(0);
    });
}

void RankingScreen::NationalView(ComboBox& list, const std::function<void()>& view) {
    // With nothing chosen, only the title changes; no busy box is shown and the sheet command does
    // not run.
    if (list.Index() <= 0) {
        w_.SetSheetTitle(Sj("参考データ"));
        return;
    }
    BusyBox busy(w_.NationalStatusBox(), w_.host);
    w_.SheetCommand(1, 0);
    view();
    // After every national view the data-edit buttons are disabled.
    w_.dataEdit->EnableEditButtons(false);
    w_.UseCellStyle(0);
}

void RankingScreen::cb_Info_08Change() {
    ComboBox& list = w_.sideBar->cb_Info_08;
    NationalView(list, [&] {
        const std::string country = list.Text();
        RankingCommand(5);
        w_.SetSheetTitle(country + Sj("代表 の通算成績"));
    });
}

void RankingScreen::cb_Info_09Change() {
    ComboBox& list = w_.sideBar->cb_Info_09;
    // Item 1 is the first named international competition, since case 6 indexes the list of named
    // ones.
    NationalView(list, [&] { RankingCommand(6, list.Index() - 1); });
}

void RankingScreen::cb_Info_10Change() {
    ComboBox& list = w_.sideBar->cb_Info_10;
    NationalView(list, [&] {
        const int item = list.Index();
        // Items 1-3 map to World Cup keys 0-2. Item 4 runs the big-score list (8), and item 5 or
        // later runs the clean-sheet list (9).
        if (item <= 3)
            RankingCommand(7, item - 1);
        else
            RankingCommand(item == 4 ? 8 : 9);
    });
}

void RankingScreen::cb_Info_11Change() {
    ComboBox& list = w_.sideBar->cb_Info_11;
    NationalView(list, [&] {
        // The title is the chosen country followed by the caption, set after the ranking has
        // filled the sheet.
        const std::string country = list.Text();
        RankingCommand(10);
        w_.SetSheetTitle(country + Sj("代表 と各国代表の対戦成績"));
    });
}

}  // namespace ks::ui
