#include "ui/edit/ImportNamesScreen.h"

#include <system_error>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "import/NameTables.h"
#include "import/OpenDataImport.h"
#include "ui/WindowModel.h"
#include "ui/edit/RegistryEditPanel.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Shell.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// The rg_SheetType item of the import tables' columns.
constexpr int kImportStyle = 5;
// The sheet shows up to six names of a row, whichever the table.
constexpr int kShownNames = 6;

// The rg_ImportSet items, in the order of the tables.
const char* const kKinds[] = {"チーム名", "スタジアム名", "オープンデータ"};

const import::NameTableFileInfo& InfoOf(int table) {
    return import::InfoOf(static_cast<import::NameTableKind>(table));
}

const char* const kHelp[] = {
    "Webサイトから試合結果をインポートするとき、",
    "サイトに書かれたクラブ名とスタジアム名を、",
    "登録してある名前に照らし合わせるための表です。",
    "",
    "各サイトに書かれている名前を登録してください。",
    "サイトごとに書き方が少しずつ違います。",
    "スタジアム名は正式名・略称など3通りほどの長さで",
    "書かれることがあります。",
    "全角と半角の文字は別の文字として扱われます。",
    "表にない名前は照合できません。",
    "",
    "1行に1つのクラブ（スタジアム）の名前を並べ、",
    "そのうち1つは試合データ追加で選ぶ名前と",
    "同じ書き方にしてください。",
    "名称1が空いた行から下は保存されません。",
    "名前にカンマ（,）は使えません。",
    "表のファイルがないときは、保存で作成します。",
};

}  // namespace

ImportNamesScreen::ImportNamesScreen(WindowModel& w)
    : pnl_ImportSet("pnl_ImportSet", Sj("インポート用ファイル設定")),
      rg_ImportSet("rg_ImportSet", Sj("保存するファイル")),
      btn_Save5("btn_Save5", Sj("保存")),
      w_(w) {
    std::vector<const char*> help(std::begin(kHelp), std::end(kHelp));
    SetUpEditPanel(w, pnl_ImportSet, Memo9, help);
    btn_Save5.OnClick = [this] { btn_Save5Click(); };
    for (const char* kind : kKinds) rg_ImportSet.AddItem(Sj(kind));
    rg_ImportSet.SetIndex(kTeams);
    rg_ImportSet.SetColumns(3);
    Place(w.controls, {{rg_ImportSet, pnl_ImportSet.Name(), {8, 48, 412, 44}},
                       {btn_Save5, pnl_ImportSet.Name(), {8, 8, 120, 34}}});
    w.colourSets->AttachPressedLook(btn_Save5);
    // Nothing to save until a table is shown.
    EnableSave(false);

    w.shell->Menu("N4").OnClick = [this] { N4Click(); };
    w.shell->Menu("N6").OnClick = [this] { N6Click(); };
    w.shell->Menu("N9").OnClick = [this] { Open(kOpenData); };
    w.commands.Register(Cmd::ImportNames, [this](SheetContext, int arg) { TableView(arg); });
    w.commands.Register(Cmd::SaveImportNames, [this](SheetContext, int arg) { TableSave(arg); });
}

void ImportNamesScreen::N4Click() { Open(kTeams); }
void ImportNamesScreen::N6Click() { Open(kStadiums); }

void ImportNamesScreen::Open(Table table) {
    w_.HideEditPanels();
    pnl_ImportSet.SetVisible(true);
    // The copy panel shares the place beside the sheet; its button opens it
    // again.
    w_.ShowControl("pnl_CopyMode", false);
    if (Control* b = w_.controls.Find("btn_CopyMode")) b->SetCaption(Sj("取込"));
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::Editable, 0);
    w_.SheetCommand(Cmd::ImportNames, table);
    w_.UseCellStyle(kImportStyle);
    rg_ImportSet.SetIndex(table);
}

void ImportNamesScreen::btn_Save5Click() {
    const int table = rg_ImportSet.Index();
    if (table >= kTeams && table <= kOpenData) w_.SheetCommand(Cmd::SaveImportNames, table);
}

void ImportNamesScreen::EnableSave(bool on) {
    btn_Save5.SetEnabled(on);
    btn_Save5.SetFontColor(on ? colors::kBlack : colors::kGray);
}

void ImportNamesScreen::ForgetTable() {
    shown_.reset();
    EnableSave(false);
}

void ImportNamesScreen::TableView(int table) {
    if (table < kTeams || table > kOpenData) return;
    const import::NameTableFileInfo& info = InfoOf(table);
    const std::optional<import::EditedNameTable> loaded = import::LoadNameTableForEdit(
        w_.host, w_.root, static_cast<import::NameTableKind>(table), kShownNames);
    // A table that is not there yet is told, then shown empty: its save
    // creates it.
    if (!loaded || (loaded->missing && table != kOpenData))
        w_.host.ShowMessage(Sj(info.file) + Sj(" ファイルがありません。"));
    if (!loaded) return;
    // The sheet shows the table and nothing else: whatever stood there
    // before must not be saved as names.
    w_.sheet.ClearCells();
    if (table != kStadiums)
        SetHeader(w_, {"名称1", "名称2", "名称3", "名称4", "名称5", "名称6", nullptr, nullptr,
                       nullptr, "行番"});
    else
        SetHeader(w_, {"名称1", "名称2", "名称3", "名称4", nullptr, nullptr, nullptr, nullptr,
                       nullptr, "行番"});
    const import::NameTable& names = loaded->names;
    for (int i = 0; i < info.shape.rows; ++i) {
        const int row = i + 1;
        for (int col = 0; col < kShownNames; ++col)
            w_.sheet.At(row, col).text =
                i < static_cast<int>(names.rows.size()) ? names.rows[i][col] : std::string();
        w_.sheet.At(row, 9).text = IntToStr(row);
    }
    w_.sheet.Touch();
    shown_ = Shown{static_cast<Table>(table), loaded->file, loaded->stamp};
    EnableSave(true);
}

void ImportNamesScreen::TableSave(int table) {
    if (table < kTeams || table > kOpenData) return;
    const import::NameTableFileInfo& info = InfoOf(table);
    if (!shown_) {
        w_.host.ShowMessage(
            Sj("データシートにはインポート用の表が表示されていません。保存を中止しました。"));
        return;
    }
    // Club names saved over the stadium table (or the other way round)
    // would be lost to the import.
    if (shown_->table != table) {
        w_.host.ShowMessage(
            Sj("シートに表示しているのは") + Sj(kKinds[shown_->table]) +
            Sj("の表です。保存するファイルの種類（チーム名／スタジアム名）を合わせて"
               "ください。保存を中止しました。"));
        return;
    }

    // The rows down to the first one without a first name; those below it
    // are deleted.
    const int width = info.shape.width;
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row < DataSheet::kRows && !w_.sheet.At(row, 0).text.empty(); ++row) {
        std::vector<std::string> names;
        for (int col = 0; col < width; ++col) names.push_back(w_.sheet.At(row, col).text);
        rows.push_back(std::move(names));
    }
    const int lastRow = static_cast<int>(rows.size());
    std::vector<int> cols;
    for (int col = 0; col < width; ++col) cols.push_back(col);
    if (lastRow > 0 && RefuseBrokenCells(w_, cols, lastRow, false)) return;

    // The file as it is now must be the file shown: what was written since
    // would be lost, and so would what lies past a NUL byte.
    const std::string name = Sj(info.file);
    const import::NameTableSave saved = import::SaveNameTable(
        static_cast<import::NameTableKind>(table), shown_->file, shown_->stamp, rows);
    switch (saved.status) {
        case import::NameTableSave::Status::ReadPartly:
            w_.host.ShowMessage(StopsEarlyMessage(name));
            return;
        case import::NameTableSave::Status::ChangedSince:
            w_.host.ShowMessage(
                Sj("「") + name +
                Sj("」は表示した後で変更されています。ファイルをもう一度表示してから"
                   "編集してください。保存を中止しました。"));
            return;
        case import::NameTableSave::Status::WriteFailed:
            w_.host.ShowMessage(Sj(msg::kWriteFailed) + "\n" + saved.error);
            return;
        case import::NameTableSave::Status::Saved:
            break;
    }
    shown_->stamp = saved.stamp;
    w_.host.ShowMessage(Sj("保存しました。"));
}

}  // namespace ks::ui
