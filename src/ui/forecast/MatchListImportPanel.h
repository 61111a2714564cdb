#pragma once
// The match-list import screen: the pool's fixture list pasted from the
// purchase page into m_Data becomes the club selections of the toto, mini
// toto A or B, or GOAL3 sheet.
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class MatchListImportPanel {
  public:
    explicit MatchListImportPanel(WindowModel& w);

    // On the head of the forecast sheets: opens and closes the panel.
    Button btn_CopyMode;
    Panel pnl_CopyMode{"pnl_CopyMode"};
    Memo Memo7{"Memo7"};
    RadioGroup rg_Copy, rg_Browser;
    Button btn_Copy, btn_Clear, btn_MemoClear;
    Memo m_Data{"m_Data"};

    // The targets, as the items of rg_Copy.
    enum Target { kToto = 0, kMiniA = 1, kMiniB = 2, kGoal = 3 };

    void btn_CopyModeClick();
    void rg_CopyClick();
    void rg_BrowserClick();
    void btn_CopyClick();
    void btn_ClearClick();
    void btn_MemoClearClick();

    // The pasted list into the toto sheet or mini toto sheet A or B, whose
    // club lists the caller has set to "選択".
    void ImportMatchList(Target target);
    // The pasted list into the three GOAL3 matches.
    void ImportGoal3();

  private:
    // The target's club lists back on their first item.
    void ResetTarget(int target);

    WindowModel& w_;
};

}  // namespace ks::ui
