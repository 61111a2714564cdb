#pragma once
// "オープンデータの取り込み" of the data menu: an openfootball season file
// chosen in the open dialog is imported into the club files, the standings
// year lists are filled again and the import's report is shown.
namespace ks::ui {

class WindowModel;

class OpenDataImportScreen {
  public:
    explicit OpenDataImportScreen(WindowModel& w);

    void m4_10Click();

  private:
    WindowModel& w_;
};

}  // namespace ks::ui
