#pragma once
// The screen of the import name tables: the site spellings of the clubs
// (J_League.txt) and of the stadiums (J_Studium.txt) shown on the data
// sheet, edited there and saved back.
#include <filesystem>
#include <optional>

#include "import/NameTableFiles.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class WindowModel;

class ImportNamesScreen {
  public:
    explicit ImportNamesScreen(WindowModel& w);

    Panel pnl_ImportSet;
    Memo Memo9{"Memo9"};
    RadioGroup rg_ImportSet;
    Button btn_Save5;

    // rg_ImportSet items and the argument of sheet commands 60 and 61.
    enum Table { kTeams = 0, kStadiums = 1, kOpenData = 2 };

    // The menu items "インポート用チーム設定" and "インポート用スタジアム設定".
    void N4Click();
    void N6Click();
    // Saves the sheet into the table chosen in rg_ImportSet.
    void btn_Save5Click();

    // Sheet command 60: the table on the sheet, its header and row numbers.
    void TableView(int table);
    // Sheet command 61: the sheet's rows written into the table.
    void TableSave(int table);

    // The save writes only the table the sheet shows: every command that
    // fills the sheet with anything else forgets it (WindowModel::SheetCommand).
    void ForgetTable();
    bool TableShown() const { return shown_.has_value(); }

  private:
    void Open(Table table);
    void EnableSave(bool on);

    WindowModel& w_;
    // The table on the sheet, the file it came from and what was read of it.
    struct Shown {
        Table table;
        std::filesystem::path file;
        FileStamp stamp;
    };
    std::optional<Shown> shown_;
};

}  // namespace ks::ui
