/*
 * Builds the topic menu inside the shell's menu panel and moves between its pages. Each of the
 * five entry labels opens a page by index. ShowPage copies a help::Page into the title panel, the
 * memo and the link label. A click on the link then reads the current captions to choose one of
 * three actions: turn to the second page of entry 1, go back to the menu, or close the panel.
 * Hovering turns a label red, and moving over the bare panel turns them all black again.
 */
#include "ui/frame/HelpPanel.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/frame/HelpPages.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Captions in lb_Topic order: entry i becomes the label lb_Topic0(i+1), and its click passes i to
// lb_TopicClick.
const char* const kEntries[] = {"①Jリーグについて", "②バージョンアップについて",
                                "③ｔｏｔｏの予想手順", "④試合データの登録",
                                "⑤予想アルゴリズム詳細"};
constexpr Rgb kRed{255, 0, 0};

}  // namespace

HelpPanel::HelpPanel(WindowModel& w) : lb_TopicEnd("lb_TopicEnd", Sj("トピックを終了する")), w_(w) {
    Panel& menu = w.shell->pnl_TopicMenu;
    menu.SetColor({187, 204, 204});
    menu.OnMouseMove = [this] { pnl_TopicMenuMouseMove(); };
    p_TopicTitle.SetColor({34, 68, 187});
    p_TopicTitle.SetFontColor(colors::kYellow);
    p_TopicTitle.SetBold(true);
    p_TopicTitle.SetCaption(Sj("トピック・メニュー"));
    for (int i = 0; i < 5; ++i) {
        lb_Topic[i] = std::make_unique<Label>("lb_Topic0" + std::to_string(i + 1), Sj(kEntries[i]));
        Label& l = *lb_Topic[i];
        l.SetFontSize(12);
        l.OnClick = [this, i] { lb_TopicClick(i); };
        // The lambda keeps a reference to the heap label owned by lb_Topic[i], which stays valid
        // while the array holds it.
        l.OnMouseMove = [this, &l] { TopicMouseMove(l); };
    }
    m_Topic.SetVisible(false);
    lb_TopicEnd.OnClick = [this] { lb_TopicEndClick(); };
    lb_TopicEnd.OnMouseMove = [this] { TopicMouseMove(lb_TopicEnd); };

    // The shell's menu panel (kept where the shell centres it) takes the
    // title, the topics one under another, the page and the way out.
    const std::string_view p = menu.Name();
    const Rect at = menu.Geometry();
    // The menu keeps its current left and top and only takes the 640x401 size. The other controls
    // are placed inside it, with the topics 40 pixels apart from y 60.
    Place(w.controls, {{menu, "", {at.left, at.top, 640, 401}, Join::None},
                       {p_TopicTitle, p, {0, 0, 640, 30}},
                       {*lb_Topic[0], p, {60, 60, 400, 26}},
                       {*lb_Topic[1], p, {60, 100, 400, 26}},
                       {*lb_Topic[2], p, {60, 140, 400, 26}},
                       {*lb_Topic[3], p, {60, 180, 400, 26}},
                       {*lb_Topic[4], p, {60, 220, 400, 26}},
                       {m_Topic, p, {10, 36, 620, 320}},
                       {lb_TopicEnd, p, {440, 366, 190, 24}}});
}

void HelpPanel::ShowPage(const help::Page& page) {
    p_TopicTitle.SetCaption(Sj(page.title));
    std::vector<std::string> lines;
    for (const char* l : page.lines) lines.push_back(Sj(l));
    m_Topic.SetLines(std::move(lines));
    m_Topic.SetVisible(true);
    // lb_TopicEndClick later compares this caption, so the page's link text decides what the next
    // click on the link does.
    lb_TopicEnd.SetCaption(Sj(page.link));
}

// Entry 0 opens the first of two pages, and its link leads on to JLeague2. Entries 1 to 4 open one
// page each, and any other index does nothing.
void HelpPanel::lb_TopicClick(int entry) {
    switch (entry) {
        case 0:
            ShowPage(help::JLeague1());
            break;
        case 1:
            ShowPage(help::Updates());
            break;
        case 2:
            ShowPage(help::Procedure());
            break;
        case 3:
            ShowPage(help::Entry());
            break;
        case 4:
            ShowPage(help::Algorithm());
            break;
        default:
            break;
    }
}

void HelpPanel::lb_TopicEndClick() {
    // The first-page title is tested before the link caption, so on JLeague1 the link always turns
    // the page. Captions are compared after Sj because they were set through Sj.
    if (p_TopicTitle.Caption() == Sj(help::JLeague1().title)) {
        ShowPage(help::JLeague2());
    } else if (lb_TopicEnd.Caption() == Sj("トピック・メニューに戻る")) {
        p_TopicTitle.SetCaption(Sj("トピック・メニュー"));
        m_Topic.SetVisible(false);
        lb_TopicEnd.SetCaption(Sj("トピックを終了する"));
    } else if (p_TopicTitle.Caption() == Sj("トピック・メニュー")) {
        // This undoes the EnableMainControls(false) that the m7_2 menu item made when it opened
        // the panel.
        w_.EnableMainControls(true);
        w_.shell->pnl_TopicMenu.SetVisible(false);
    }
}

void HelpPanel::TopicMouseMove(Control& label) { label.SetFontColor(kRed); }

// A label that turned red stays red until the pointer passes over the panel itself.
void HelpPanel::pnl_TopicMenuMouseMove() {
    for (auto& l : lb_Topic) l->SetFontColor(colors::kBlack);
    lb_TopicEnd.SetFontColor(colors::kBlack);
}

}  // namespace ks::ui
