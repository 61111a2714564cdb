#include "ui/RankingScreen.h"

#include "core/Cp932.h"
#include "stats/Rankings.h"
#include "ui/ClubViews.h"
#include "ui/Frame.h"
#include "ui/SheetScreen.h"
#include "ui/SideBar.h"
#include "ui/Window.h"

namespace ks::ui {

RankingScreen::RankingScreen(Window& w) : w_(w) {
    SideBar& sb = *w.sideBar;
    sb.cb_Info_02.OnChange = [this] { cb_Info_02Change(); };
    sb.cb_Info_12.OnChange = [this] { cb_Info_12Change(); };
    sb.cb_Info_07.OnChange = [this] { cb_Info_07Change(); };
}

std::vector<std::string> RankingScreen::ItemsFromOne(const std::vector<std::string>& items, int limit) {
    std::vector<std::string> out;
    for (size_t i = 1; i < items.size() && static_cast<int>(out.size()) < limit && !items[i].empty(); ++i)
        out.push_back(items[i]);
    return out;
}

void RankingScreen::Blink() {
    blinkOn_ = !blinkOn_;
    w_.sheetScreen->edt_Info01.SetText(blinkOn_ ? Sj("集計中") : "");
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < std::chrono::milliseconds(50)) return;
    lastDrawn_ = now;
    w_.host.Repaint();
}

void RankingScreen::RankingCommand(int selector, int league) {
    SideBar& sb = *w_.sideBar;
    const stats::ViewContext ctx = w_.clubViews->Context();
    switch (selector) {
        case 0:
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
            const auto kind = static_cast<stats::RateKind>(selector - 2);
            auto caption = stats::RateRanking(ctx, kind, name, ItemsFromOne(sb.cb_Info_02.Items(), 100), w_.sheet,
                                              [this] { Blink(); });
            sb.cb_Info_02.SetIndex(0);
            if (caption) w_.frame->p_Mode1.SetCaption(*caption);
            break;
        }
        case 11:
            if (sb.cb_Info_12.Index() > 0) {
                stats::ClubVersusAll(ctx, sb.cb_Info_12.Text(), ItemsFromOne(sb.cb_TeamAll.Items(), 300), w_.sheet);
                sb.cb_TeamAll.SetIndex(0);
            }
            break;
        case 12:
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
    EditBox& status = w_.sheetScreen->edt_Info01;
    status.SetText(Sj("処理中"));
    w_.host.Repaint();
    struct Done {
        EditBox& box;
        ~Done() { box.SetText(""); }
    } done{status};
    view();
}

void RankingScreen::ClubView(ComboBox& list, int selector, const char* captionAfterClub) {
    Run([&] {
        w_.SheetCommand(1, 0);
        if (list.Index() <= 0) {
            w_.frame->p_Mode1.SetCaption(Sj("参考データ"));
            return;
        }
        const std::string club = list.Text();
        RankingCommand(selector);
        w_.frame->p_Mode1.SetCaption(club + Sj(captionAfterClub));
        w_.sheetScreen->UseCellStyle(0);
    });
}

void RankingScreen::cb_Info_02Change() { ClubView(w_.sideBar->cb_Info_02, 0, " の通算成績"); }

void RankingScreen::cb_Info_12Change() { ClubView(w_.sideBar->cb_Info_12, 11, "と各クラブとの対戦成績"); }

void RankingScreen::cb_Info_07Change() {
    const int item = w_.sideBar->cb_Info_07.Index();
    Run([&] {
        if (item < 1 || item > 9) return;
        w_.SheetCommand(1, 0);
        RankingCommand(2 + (item - 1) / 3, (item - 1) % 3);
        w_.sheetScreen->UseCellStyle(0);
    });
}

}  // namespace ks::ui
