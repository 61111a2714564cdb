#pragma once
// The window itself and what frames every screen: the caption, the mode
// panel, the busy panel, the overlays, the menu, the main group boxes, the
// forecast-sheet boxes and the invisible guide panels that give the
// enlarged sheet geometry.
#include <array>
#include <memory>
#include <vector>

#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class Shell {
  public:
    explicit Shell(WindowModel& w);

    Panel Form1{"Form1"};
    Timer Timer1{"Timer1"};
    Panel p_Mode1{"p_Mode1"};
    Panel p_Save{"p_Save"};
    Panel p_Version{"p_Version"};
    Label Label51{"Label51", ""};
    Panel p_DataMode{"p_DataMode"};
    Panel pnl_TopicMenu{"pnl_TopicMenu"};
    Panel pnl_KeyMenu{"pnl_KeyMenu"};
    // The status line at the foot of the window: what the last write that
    // succeeded wrote. The front end draws it as the window's status bar.
    Panel p_Status{"p_Status"};
    RadioGroup rg_Mode;

    // The main menu: titles, then their items.
    std::vector<std::unique_ptr<MenuItem>> menu;
    MenuItem& Menu(const std::string& name);

    GroupBox gb_Data1;
    Panel scb_TotoSheetHead{"scb_TotoSheetHead"};
    Panel scb_TotoSheet{"scb_TotoSheet"};
    Panel scb_MiniTotoSheet{"scb_MiniTotoSheet"};
    Panel scb_GoalTotoSheet{"scb_GoalTotoSheet"};

    // Guide panels back01 ... back16 and the two window widths.
    std::vector<std::unique_ptr<Panel>> guides;
    Panel& Guide(int n) { return *guides[n - 1]; }
    Panel pnl_Width1{"pnl_Width1"};
    Panel pnl_Width2{"pnl_Width2"};

    // Centres the window on the screen and the overlays on the window.
    void Centre(int screenWidth, int screenHeight);
};

}  // namespace ks::ui
