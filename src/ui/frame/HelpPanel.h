#pragma once
// The topic menu: five entries, their pages and the link under them.
#include <array>
#include <memory>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;
namespace help {
struct Page;
}

class HelpPanel {
  public:
    explicit HelpPanel(WindowModel& w);

    Panel p_TopicTitle{"p_TopicTitle"};
    std::array<std::unique_ptr<Label>, 5> lb_Topic;
    Label lb_TopicEnd;
    Memo m_Topic{"m_Topic"};

    void lb_TopicClick(int entry);
    void lb_TopicEndClick();
    void TopicMouseMove(Control& label);
    void pnl_TopicMenuMouseMove();

  private:
    void ShowPage(const help::Page& page);
    WindowModel& w_;
};

}  // namespace ks::ui
