/*
 * Keeps the side bar's three national leader lists. The constructor binds two sheet commands that
 * both refill the lists through Fill: UpdateLeaders after recording a country into the leader
 * files, and ShowLeaders from the files as stored. rg_Status2Click only changes which list is
 * visible.
 */
#include "ui/national/LeaderLists.h"

#include <optional>

#include "core/Cp932.h"
#include "stats/NationalLeaders.h"
#include "ui/WindowModel.h"
#include "ui/frame/SideBar.h"

namespace ks::ui {
namespace {

// The lists with their headings only, then the entries when there are any.
void Fill(SideBar& sb, const std::optional<stats::LeaderEntries>& entries) {
    ListBox* boxes[] = {&sb.ListBox4, &sb.ListBox5, &sb.ListBox6};
    const char* const kHeadings[] = {"連勝記録更新中", "1試合平均得点", "1試合平均失点"};
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> items{Sj(kHeadings[i])};
        if (entries) items.insert(items.end(), entries->lists[i].begin(), entries->lists[i].end());
        boxes[i]->SetItems(std::move(items));
    }
}

}  // namespace

LeaderLists::LeaderLists(WindowModel& w) : w_(w) {
    w.commands.Register(Cmd::UpdateLeaders, [this](SheetContext, int) { UpdateLeaders(); });
    w.commands.Register(Cmd::ShowLeaders, [this](SheetContext, int) { ShowLeaders(); });
}

void LeaderLists::UpdateLeaders() {
    SideBar& sb = *w_.sideBar;
    // The national entry's home country when one is chosen there.
    const ComboBox* entry = w_.controls.FindAs<ComboBox>("cb_DataHome2");
    // If cb_DataHome2 cannot be found, or sits on its first entry, cb_TeamW1 decides instead. With
    // neither list on a country, the lists are left unchanged.
    const ComboBox& list = entry && entry->Index() > 0 ? *entry : sb.cb_TeamW1;
    if (list.Index() <= 0) return;
    Fill(sb, stats::UpdateNationalLeaders(w_.root, list.Text()));
}

void LeaderLists::ShowLeaders() { Fill(*w_.sideBar, stats::ReadNationalLeaders(w_.root)); }

void LeaderLists::rg_Status2Click() {
    SideBar& sb = *w_.sideBar;
    const int choice = sb.rg_Status2.Index();
    ListBox* boxes[] = {&sb.ListBox4, &sb.ListBox5, &sb.ListBox6};
    // Choices 1-3 show ListBox4-6 in turn; for example, 2 shows ListBox5 alone.
    for (int i = 0; i < 3; ++i) boxes[i]->SetVisible(choice == i + 1);
}

}  // namespace ks::ui
