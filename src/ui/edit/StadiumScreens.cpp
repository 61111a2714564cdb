#include "ui/edit/StadiumScreens.h"

#include <algorithm>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/Registry.h"
#include "store/TextFile.h"
#include "store/Venues.h"
#include "ui/WindowModel.h"
#include "ui/edit/RegistryEditPanel.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

constexpr int kNameRows = 100;
constexpr int kTableRows = 79;
const char* const kWeights[] = {"1.0", "0.7", "0.5", "0.9", "0.5", "0.8", "0.5"};

}  // namespace

StadiumScreens::StadiumScreens(WindowModel& w)
    : btn_StudiumEditSave("btn_StudiumEditSave", Sj("保存")),
      rg_Studium2("rg_Studium2", Sj("地域")),
      btn_CateEditSave("btn_CateEditSave", Sj("保存")),
      w_(w) {
    SetUpEditPanel(w, pnl_StudiumEditMode, Memo5,
                   {"スタジアムとホームスタジアムを登録します。", "",
                    "「一覧(1)」「一覧(2)」の列が試合データ追加で選べる",
                    "スタジアム名です（合わせて200件まで）。",
                    "「Home①」～「Home⑤」には各クラブのホームスタジアムを", "入力してください。",
                    "空いた欄は「未登録」にしてください。"});
    SetUpEditPanel(
        w, pnl_CateEditMode, Memo3,
        {"試合のカテゴリー（大会名称）を登録します。", "",
         "「国内大会」は20件、「国際大会」は50件まで登録できます。",
         "「重み」はステータス計算で使う各行の重みで、", "表示のみです（変更・保存はできません）。",
         "新しく加えた国際大会は重み1.0で数えます。"});
    for (const char* item : {"Ｊリーグ", "欧州", "中南米オセアニア", "アジア", "アフリカ"})
        rg_Studium2.AddItem(Sj(item));
    rg_Studium2.SetIndex(0);
    rg_Studium2.SetColumns(3);
    rg_Studium2.OnClick = [this] { rg_Studium2Click(); };
    Place(w.controls, {{rg_Studium2, "pnl_StudiumEditMode", {8, 44, 412, 56}},
                       {btn_StudiumEditSave, "pnl_StudiumEditMode", {8, 8, 120, 34}},
                       {btn_CateEditSave, "pnl_CateEditMode", {8, 8, 120, 34}}});
    btn_StudiumEditSave.OnClick = [&w] { w.SheetCommand(Cmd::SaveStadiums, 0); };
    btn_CateEditSave.OnClick = [&w] { w.SheetCommand(Cmd::SaveCategories, 0); };

    SheetCommands& c = w.commands;
    c.Register(Cmd::Stadiums, [this](SheetContext, int) { StadiumView(); });
    c.Register(Cmd::SaveStadiums, [this](SheetContext, int) { StadiumSave(); });
    c.Register(Cmd::Categories, [this](SheetContext, int) { CategoryView(); });
    c.Register(Cmd::SaveCategories, [this](SheetContext, int) { CategorySave(); });
}

void StadiumScreens::LoadRegionVenues() {
    LoadVenueTable(w_.host, w_.root, Region(), w_.state.Venues);
}

void StadiumScreens::rg_Studium2Click() {
    w_.SheetCommand(Cmd::ClearSheet, 0);
    LoadRegionVenues();
    w_.SheetCommand(Cmd::Stadiums, 0);
}

void StadiumScreens::StadiumView() {
    const int region = Region();
    fs::path folder = w_.root.Resolve(kStadiumFolder);
    std::string data;
    // The list names are Japanese for the regions: UTF-8 on disk.
    if (!LoadTextFile(w_.host, *w_.root.File(kStadiumFolder, StadiumScreenListName(region)), folder,
                      data))
        return;
    SetHeader(w_, {"クラブ名", "Home①", "Home②", "Home③", "Home④", "Home⑤", nullptr, "一覧(1)",
                   "一覧(2)", "行"});
    int k = 0;
    for (std::string_view name : SplitLines(data)) {
        int row = 1 + k % kNameRows, col = k < kNameRows ? 7 : 8;
        if (k >= 2 * kNameRows) break;
        w_.sheet.At(row, col).text = std::string(name);
        ++k;
    }
    for (int row = 1; row <= kNameRows; ++row) w_.sheet.At(row, 9).text = IntToStr(row);

    // The clubs (or the region's teams) down column 0, in their colours.
    std::vector<std::string> teams;
    if (region == 0) {
        for (int league : {0, 1, 2}) {
            std::vector<std::string> names;
            ReadNameList(w_.root, LeagueListName(league), names);
            teams.insert(teams.end(), names.begin(), names.end());
        }
    } else {
        ReadNameList(w_.root, CountryListName(region), teams);
    }
    const std::shared_ptr<const ClubColorIndex> paint =
        ClubColorIndexFor(w_.state.ClubColors, w_.state.ClubNames);
    for (int row = 1; row <= static_cast<int>(teams.size()) && row < DataSheet::kRows; ++row) {
        Cell& c = w_.sheet.At(row, 0);
        c.text = teams[row - 1];
        paint->Apply(c);
    }
    const std::string unregistered = Sj("未登録");
    for (int row = 1; row <= kTableRows; ++row) {
        const std::string& name = w_.sheet.At(row, 0).text;
        if (name.empty()) continue;
        const VenueRow* found = nullptr;
        for (const VenueRow& v : w_.state.Venues)
            if (v[0] == name) {
                found = &v;
                break;
            }
        for (int h = 1; h <= 5; ++h) w_.sheet.At(row, h).text = found ? (*found)[h] : unregistered;
    }
    w_.sheet.Touch();
}

void StadiumScreens::StadiumSave() {
    if (RefuseBrokenCells(w_, {7, 8}, kNameRows, false) ||
        RefuseBrokenCells(w_, {0, 1, 2, 3, 4, 5}, DataSheet::kRows - 1, true))
        return;
    const int region = Region();
    fs::path folder = w_.root.Resolve(kStadiumFolder);
    std::vector<std::string> names = ColumnTexts(w_, 7, kNameRows);
    std::vector<std::string> more = ColumnTexts(w_, 8, kNameRows);
    names.insert(names.end(), more.begin(), more.end());
    const std::string listFile = StadiumScreenListName(region);
    if (AskAndWrite(w_, FileKind::Stadiums, listFile + Sj(" ファイルに保存します。"),
                    *w_.root.File(kStadiumFolder, listFile), names, Sj("ファイルに保存しました。"),
                    Sj(" ファイルの保存を中断しました。"))) {
        if (auto* list = w_.controls.FindAs<ComboBox>("cb_DataStudiam"))
            w_.selectionLists->LoadStadiumList(*list);
    }

    const std::string tableFile = VenueTableName(region);
    // Clubs the screen does not list (JFL clubs, former members) keep their
    // home stadiums: their lines follow the rows shown.
    const fs::path tablePath = *w_.root.File(kStadiumFolder, tableFile);
    std::optional<std::vector<std::string>> kept;
    std::error_code ec;
    if (fs::exists(tablePath, ec)) {
        kept = LinesNotShown(tablePath, RowNames(w_, DataSheet::kRows - 1));
    } else {
        // Without the file the screen showed the built-in table.
        kept.emplace();
        const std::vector<std::string> shown = RowNames(w_, DataSheet::kRows - 1);
        const std::string unregistered = Sj("未登録");
        for (const VenueRow& row : BuiltInVenueTable())
            if (!row[0].empty() && row[0] != unregistered &&
                std::find(shown.begin(), shown.end(), row[0]) == shown.end())
                kept->push_back(JoinFields({row.begin(), row.end()}));
    }
    if (!kept) {
        w_.host.ShowMessage(StopsEarlyMessage(tableFile));
        w_.host.ShowMessage(Sj("処理を完了します。"));
        return;
    }
    std::vector<std::string> table = RowLines(w_, 6, DataSheet::kRows - 1);
    table.insert(table.end(), kept->begin(), kept->end());
    if (AskAndWrite(w_, FileKind::Stadiums, tableFile + Sj(" ファイルに保存します。"),
                    *w_.root.File(kStadiumFolder, tableFile), table, Sj("ファイルに保存しました。"),
                    Sj("ファイルの保存を中断しました。"))) {
        // The table of the region just saved is the one on screen.
        LoadVenueTable(w_.host, w_.root, region, w_.state.Venues);
    }
    w_.host.ShowMessage(Sj("処理を完了します。"));
}

void StadiumScreens::CategoryView() {
    SetHeader(w_, {"国内大会", "重み", nullptr, nullptr, "国際大会", nullptr, nullptr, nullptr,
                   nullptr, "行"});
    const auto& domestic = w_.selectionLists->DomesticItems();
    const auto& international = w_.selectionLists->InternationalItems();
    for (int i = 0; i < static_cast<int>(domestic.size()) && i < 20; ++i) {
        w_.sheet.At(i + 1, 0).text = domestic[i];
        // The weights of the status computation, shown for information.
        w_.sheet.At(i + 1, 1).text = Sj(i < 7 ? kWeights[i] : "1.0");
    }
    for (int i = 0; i < static_cast<int>(international.size()) && i < 50; ++i)
        w_.sheet.At(i + 1, 4).text = international[i];
    for (int row = 1; row <= 50; ++row) {
        w_.sheet.At(row, 9).text = IntToStr(row);
        w_.sheet.At(row, 1).readOnly = true;
    }
    w_.sheet.Touch();
}

void StadiumScreens::CategorySave() {
    if (RefuseBrokenCells(w_, {0}, 20, false) || RefuseBrokenCells(w_, {4}, 50, false)) return;
    fs::path folder = w_.root.Resolve(kCategoryFolder);
    AskAndWrite(w_, FileKind::Registry,
                Sj("大会名称のデータを GameCate.txt ファイルに保存します。"),
                folder / "GameCate.txt", ColumnTexts(w_, 0, 20),
                Sj("GameCate.txt ファイルに保存しました。"),
                Sj("GameCate.txt ファイルの保存を中断しました。"));
    AskAndWrite(w_, FileKind::Registry,
                Sj("国際大会名称のデータを WorldCate.txt ファイルに保存します。"),
                folder / "WorldCate.txt", ColumnTexts(w_, 4, 50),
                Sj("WorldCate.txt ファイルに保存しました。"),
                Sj("WorldCate.txt ファイルの保存を中断しました。"));
    w_.selectionLists->LoadCompetitions();
}

}  // namespace ks::ui
