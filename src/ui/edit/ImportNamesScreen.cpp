#include "ui/edit/ImportNamesScreen.h"

#include <system_error>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "import/NameTables.h"
#include "import/OpenDataImport.h"
#include "store/WriteGate.h"
#include "ui/WindowModel.h"
#include "ui/edit/RegistryEditPanel.h"
#include "ui/frame/ColourSets.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Modes.h"
#include "ui/frame/Shell.h"

namespace ks::ui {
namespace {

constexpr const char* kFolder = "Data\\Data_Search\\";
// The rg_SheetType item of the import tables' columns.
constexpr int kImportStyle = 5;
// The sheet shows up to six names of a row, whichever the table.
constexpr int kShownNames = 6;

struct TableInfo {
    const char* file;
    const char* kind;  // the rg_ImportSet item
    import::NameTableShape shape;
};
const TableInfo kTables[] = {
    {"J_League.txt", "チーム名", import::kTeamTable},
    {"J_Studium.txt", "スタジアム名", import::kStadiumTable},
    {import::kOpenDataTableName, "オープンデータ", import::kOpenDataTable},
};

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
};

}  // namespace

ImportNamesScreen::ImportNamesScreen(WindowModel& w)
    : pnl_ImportSet("pnl_ImportSet", Sj("インポート用ファイル設定")),
      rg_ImportSet("rg_ImportSet", Sj("保存するファイル")),
      btn_Save5("btn_Save5", Sj("保存")),
      w_(w) {
    std::vector<const char*> help(std::begin(kHelp), std::end(kHelp));
    SetUpEditPanel(w, pnl_ImportSet, Memo9, help);
    btn_Save5.SetParent(pnl_ImportSet.Name());
    btn_Save5.SetGeometry({8, 8, 120, 34});
    btn_Save5.OnClick = [this] { btn_Save5Click(); };
    for (const TableInfo& t : kTables) rg_ImportSet.AddItem(Sj(t.kind));
    rg_ImportSet.SetIndex(kTeams);
    rg_ImportSet.SetColumns(3);
    rg_ImportSet.SetParent(pnl_ImportSet.Name());
    rg_ImportSet.SetGeometry({8, 48, 412, 44});
    w.controls.Add(rg_ImportSet);
    w.controls.Add(btn_Save5);
    w.colourSets->AttachPressedLook(btn_Save5);
    // Nothing to save until a table is shown.
    EnableSave(false);

    w.shell->Menu("N4").OnClick = [this] { N4Click(); };
    w.shell->Menu("N6").OnClick = [this] { N6Click(); };
    w.shell->Menu("N9").OnClick = [this] { Open(kOpenData); };
    w.commands.Register(60, [this](SheetContext, int arg) { TableView(arg); });
    w.commands.Register(61, [this](SheetContext, int arg) { TableSave(arg); });
}

void ImportNamesScreen::N4Click() { Open(kTeams); }
void ImportNamesScreen::N6Click() { Open(kStadiums); }

void ImportNamesScreen::Open(Table table) {
    w_.modes->HideEditPanels();
    pnl_ImportSet.SetVisible(true);
    // The copy panel shares the place beside the sheet; its button opens it
    // again.
    w_.ShowControl("pnl_CopyMode", false);
    if (Control* b = w_.controls.Find("btn_CopyMode")) b->SetCaption(Sj("取込"));
    w_.SheetCommand(1, 0);
    w_.SheetCommand(10, 0);
    w_.SheetCommand(60, table);
    w_.dataSheetPanel->UseCellStyle(kImportStyle);
    rg_ImportSet.SetIndex(table);
}

void ImportNamesScreen::btn_Save5Click() {
    const int table = rg_ImportSet.Index();
    if (table >= kTeams && table <= kOpenData) w_.SheetCommand(61, table);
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
    const TableInfo& info = kTables[table];
    const fs::path folder = w_.root.Resolve(kFolder);
    const fs::path file = w_.root.Resolve(std::string(kFolder) + info.file);
    std::string data;
    std::error_code ec;
    // The open-data table starts from its built-in rows; saving writes it.
    if (table == kOpenData && !fs::exists(file, ec) && fs::is_directory(folder, ec)) {
        data = JoinLines(import::BuiltInOpenDataRows());
    } else if (!LoadTextFile(w_.host, file, folder, data)) {
        w_.host.ShowMessage(Sj(info.file) + Sj(" ファイルがありません。"));
        return;
    }
    // The sheet shows the table and nothing else: whatever stood there
    // before must not be saved as names.
    w_.sheet.ClearCells();
    if (table != kStadiums)
        SetHeader(w_, {"名称1", "名称2", "名称3", "名称4", "名称5", "名称6", nullptr, nullptr,
                       nullptr, "行番"});
    else
        SetHeader(w_, {"名称1", "名称2", "名称3", "名称4", nullptr, nullptr, nullptr, nullptr,
                       nullptr, "行番"});
    const import::NameTable names = import::ParseNameTable(data, {info.shape.rows, kShownNames});
    for (int i = 0; i < info.shape.rows; ++i) {
        const int row = i + 1;
        for (int col = 0; col < kShownNames; ++col)
            w_.sheet.At(row, col).text =
                i < static_cast<int>(names.rows.size()) ? names.rows[i][col] : std::string();
        w_.sheet.At(row, 9).text = IntToStr(row);
    }
    w_.sheet.Touch();
    shown_ = Shown{static_cast<Table>(table), file, StampOf(data)};
    EnableSave(true);
}

void ImportNamesScreen::TableSave(int table) {
    if (table < kTeams || table > kOpenData) return;
    const TableInfo& info = kTables[table];
    if (!shown_) {
        w_.host.ShowMessage(
            Sj("データシートにはインポート用の表が表示されていません。保存を中止しました。"));
        return;
    }
    // Club names saved over the stadium table (or the other way round)
    // would be lost to the import.
    if (shown_->table != table) {
        w_.host.ShowMessage(
            Sj("シートに表示しているのは") + Sj(kTables[shown_->table].kind) +
            Sj("の表です。保存するファイルの種類（チーム名／スタジアム名）を合わせて"
               "ください。保存を中止しました。"));
        return;
    }

    // The rows down to the first one without a first name; those below it
    // are deleted.
    const int width = info.shape.width;
    std::vector<std::string> lines;
    int lastRow = 0;
    for (int row = 1; row < DataSheet::kRows && !w_.sheet.At(row, 0).text.empty(); ++row) {
        std::vector<std::string> names;
        for (int col = 0; col < width; ++col) names.push_back(w_.sheet.At(row, col).text);
        lines.push_back(import::FormatNameRow(names, width));
        lastRow = row;
    }
    std::vector<int> cols;
    for (int col = 0; col < width; ++col) cols.push_back(col);
    if (lastRow > 0 && RefuseBrokenCells(w_, cols, lastRow, false)) return;

    // The file as it is now must be the file shown: what was written since
    // would be lost, and so would what lies past a NUL byte. A file removed
    // meanwhile is written anew.
    const std::string name = Sj(info.file);
    if (!shown_->stamp.readWhole) {
        w_.host.ShowMessage(StopsEarlyMessage(name));
        return;
    }
    std::string current;
    std::error_code ec;
    if (fs::exists(shown_->file, ec)) {
        std::optional<std::string> data;
        if (fs::is_regular_file(shown_->file, ec)) data = ReadWholeFile(shown_->file);
        if (!data || StampOf(*data) != shown_->stamp) {
            w_.host.ShowMessage(
                Sj("「") + name +
                Sj("」は表示した後で変更されています。ファイルをもう一度表示してから"
                   "編集してください。保存を中止しました。"));
            return;
        }
        current = std::move(*data);
    }
    // The lines past the row limit never reach the sheet; they stay after
    // the rows saved.
    const std::vector<std::string_view> fileLines = SplitLines(current);
    for (size_t i = info.shape.rows; i < fileLines.size(); ++i) lines.emplace_back(fileLines[i]);

    const std::string out = JoinLines(lines);
    std::string error;
    GatedWrite write(FileKind::ImportNames, shown_->file, out);
    if (std::optional<std::string> refused = CheckWrite(write)) {
        w_.host.ShowMessage(*refused);
        return;
    }
    if (!GateWrite(write, &error)) {
        w_.host.ShowMessage(Sj(msg::kWriteFailed) + "\n" + error);
        return;
    }
    shown_->stamp = StampOf(out);
    w_.host.ShowMessage(Sj("保存しました。"));
}

}  // namespace ks::ui
