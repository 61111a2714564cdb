#include "ui/frame/HelpPanel.h"

#include "core/Cp932.h"
#include "ui/WindowModel.h"
#include "ui/frame/HelpPages.h"
#include "ui/frame/Shell.h"

namespace ks::ui {
namespace {

const char* const kEntries[] = {"①Jリーグについて", "②バージョンアップについて",
                                "③ｔｏｔｏの予想手順", "④試合データの登録",
                                "⑤予想アルゴリズム詳細"};
constexpr Rgb kRed{255, 0, 0};

}  // namespace

HelpPanel::HelpPanel(WindowModel& w) : lb_TopicEnd("lb_TopicEnd", Sj("トピックを終了する")), w_(w) {
    Panel& menu = w.shell->pnl_TopicMenu;
    menu.SetGeometry({menu.Geometry().left, menu.Geometry().top, 640, 401});
    menu.SetColor({187, 204, 204});
    menu.OnMouseMove = [this] { pnl_TopicMenuMouseMove(); };

    p_TopicTitle.SetParent("pnl_TopicMenu");
    p_TopicTitle.SetGeometry({0, 0, 640, 30});
    p_TopicTitle.SetColor({34, 68, 187});
    p_TopicTitle.SetFontColor(colors::kYellow);
    p_TopicTitle.SetBold(true);
    p_TopicTitle.SetCaption(Sj("トピック・メニュー"));
    ControlRegistry& r = w.controls;
    r.Add(p_TopicTitle);
    for (int i = 0; i < 5; ++i) {
        lb_Topic[i] = std::make_unique<Label>("lb_Topic0" + std::to_string(i + 1), Sj(kEntries[i]));
        Label& l = *lb_Topic[i];
        l.SetParent("pnl_TopicMenu");
        l.SetGeometry({60, 60 + 40 * i, 400, 26});
        l.SetFontSize(12);
        l.OnClick = [this, i] { lb_TopicClick(i); };
        l.OnMouseMove = [this, &l] { TopicMouseMove(l); };
        r.Add(l);
    }
    m_Topic.SetParent("pnl_TopicMenu");
    m_Topic.SetGeometry({10, 36, 620, 320});
    m_Topic.SetVisible(false);
    r.Add(m_Topic);
    lb_TopicEnd.SetParent("pnl_TopicMenu");
    lb_TopicEnd.SetGeometry({440, 366, 190, 24});
    lb_TopicEnd.OnClick = [this] { lb_TopicEndClick(); };
    lb_TopicEnd.OnMouseMove = [this] { TopicMouseMove(lb_TopicEnd); };
    r.Add(lb_TopicEnd);
}

void HelpPanel::ShowPage(const help::Page& page) {
    p_TopicTitle.SetCaption(Sj(page.title));
    std::vector<std::string> lines;
    for (const char* l : page.lines) lines.push_back(Sj(l));
    m_Topic.SetLines(std::move(lines));
    m_Topic.SetVisible(true);
    lb_TopicEnd.SetCaption(Sj(page.link));
}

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
    if (p_TopicTitle.Caption() == Sj(help::JLeague1().title)) {
        ShowPage(help::JLeague2());
    } else if (lb_TopicEnd.Caption() == Sj("トピック・メニューに戻る")) {
        p_TopicTitle.SetCaption(Sj("トピック・メニュー"));
        m_Topic.SetVisible(false);
        lb_TopicEnd.SetCaption(Sj("トピックを終了する"));
    } else if (p_TopicTitle.Caption() == Sj("トピック・メニュー")) {
        w_.EnableMainControls(true);
        w_.shell->pnl_TopicMenu.SetVisible(false);
    }
}

void HelpPanel::TopicMouseMove(Control& label) { label.SetFontColor(kRed); }

void HelpPanel::pnl_TopicMenuMouseMove() {
    for (auto& l : lb_Topic) l->SetFontColor(colors::kBlack);
    lb_TopicEnd.SetFontColor(colors::kBlack);
}

}  // namespace ks::ui
