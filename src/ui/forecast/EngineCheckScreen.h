#pragma once
// "予想エンジンの検証" of the data menu: every engine walked forward over the
// J1 matches of the data, the six newest seasons before this year's (a
// season before them is the engines' first history), one row per engine
// and season and one for all of them on the sheet, and beside it the
// reliability of the best engine (how often what it gave a chance of x per
// cent happened).
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class EngineCheckScreen {
  public:
    explicit EngineCheckScreen(WindowModel& w);

    Chart Chart_Reliability{"Chart_Reliability"};

    void m4_9Click();

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
