#pragma once
// The result import: the text of a results page, copied from a football
// site and pasted into m_Data2, becomes matches written through the
// match-entry panel, exactly as if each had been typed there.
#include <string>

#include "import/NameTables.h"
#include "import/ResultImport.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class ResultImportScreen {
  public:
    explicit ResultImportScreen(WindowModel& w);

    // On the match-entry screen: opens and closes the import panel.
    Button btn_Import;
    Panel pnl_Import{"pnl_Import"};
    Memo Memo8{"Memo8"};
    RadioGroup rg_WEB, rg_Browser2, rg_CopyMode;
    Button btn_Copy2, btn_MemoClear2;
    Memo m_Data2{"m_Data2"};
    Label lb_CopyEnd;
    Memo m_CopyEnd{"m_CopyEnd"};

    void btn_ImportClick();
    // Whether the import panel is open ("終了" on its button): the sheet's
    // display toggles stay off meanwhile.
    bool Running() const;
    void rg_WEBClick();
    void rg_Browser2Click();
    void rg_CopyModeClick();
    void btn_Copy2Click();
    void btn_MemoClear2Click();

    // Stores the browser and web-site choices of both import screens in
    // Setting.dat (a message when it cannot be written).
    void SaveChoices();

  private:
    struct Tables {
        import::NameTable teams, stadiums;
    };
    // Both name tables, or a message and false.
    bool LoadTables(Tables& t);
    // Selects the entry of `list` whose text is `text`, searching at most
    // 50 steps on from the selected one as the list's own search does;
    // false when no entry has that text.
    static bool SearchDate(ComboBox& list, const std::string& text);
    // The first entry of `list` (at most `limit` of them) equal to a name
    // of `row`.
    static bool SelectRowName(ComboBox& list, const import::NameRow& row, int limit);
    // One match: mapped through the tables and written into the files
    // that do not hold it yet. Yes: both files (or the home file, for an
    // opponent outside the registry) took it; Partial: one file took it,
    // the other held it already; Present: every file held it; No: passed
    // over; Refused: the writer refused a file (the run stops). Every
    // outcome but Yes has put its line in the report, naming `match`.
    enum class Written { No, Present, Yes, Partial, Refused };
    Written WriteMatch(import::Site site, const import::ImportStep& step, const Tables& t,
                       const std::string& match);
    void Log(const std::string& line);

    WindowModel& w_;
};

}  // namespace ks::ui
