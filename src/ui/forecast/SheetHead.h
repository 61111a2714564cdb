#pragma once
// The head of the forecast sheets, shared by the three pools: the pool
// buttons "toto", "mini", "Goal3", the round number, the forecast buttons
// and the column titles of the sheet in view.
#include <array>
#include <memory>
#include <vector>

#include "ui/frame/Mode.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Event.h"

namespace ks::ui {

class WindowModel;

class SheetHead {
  public:
    explicit SheetHead(WindowModel& w);

    Panel Panel29{"Panel29"};
    Panel btn_TotoChg{"btn_TotoChg", "toto"}, btn_MiniChg{"btn_MiniChg", "mini"},
        btn_GoalChg{"btn_GoalChg", "Goal3"};
    Label lb_Round, lb_RoundEnd;
    EditBox edt_TotoCnt{"edt_TotoCnt"};
    Button btn_TotoGo, btn_TotoAndGo, btn_TotoClear, btn_TotoOutput;
    // Column titles of the toto and mini toto lines, and of the GOAL3 lines.
    Panel pnl_TotoHead{"pnl_TotoHead"}, pnl_GoalHead{"pnl_GoalHead"};
    Panel pnl_Toto1{"pnl_Toto1", ""};
    std::vector<std::unique_ptr<Label>> titles;

    // What a screen mode changes on the sheets beyond the mode switch
    // itself: the temperature or score column and the column titles.
    void ModeEntered(Mode mode);

    void btn_TotoChgMouseMove();
    void btn_MiniChgMouseMove();
    void btn_GoalChgMouseMove();
    void Panel29MouseMove();

  private:
    void AddTitle(const char* name, const char* utf8, const std::string& parent, Rect r);

    WindowModel& w_;
    Connection modeChanged_;
};

}  // namespace ks::ui
