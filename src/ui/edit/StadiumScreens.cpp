/*
 * Builds the stadium and competition edit screens on the shared data sheet and registers their
 * view and save handlers as sheet commands, which the save buttons and the region radio group
 * trigger through WindowModel::SheetCommand. The stadium view lists up to 200 stadium names in
 * columns 7 and 8. For each club in column 0 it also shows the five home stadiums found in
 * w_.state.Venues, and the save reads those same cells back. The competition view and save work
 * the same way on columns 0 and 4; the weights in column 1 are only displayed.
 */
#include "ui/edit/StadiumScreens.h"

#include <algorithm>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "edit/RegistryTables.h"
#include "ui/WindowModel.h"
#include "ui/edit/RegistryEditPanel.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Rows per name column: entries 0 to 99 go to column 7 and 100 to 199 to column 8, each starting
// at sheet row 1.
constexpr int kNameRows = 100;
// Only sheet rows 1 to 79 are looked up in the venue table for their home stadiums.
constexpr int kTableRows = 79;
// Weights for the first seven domestic rows, in row order; rows from the eighth on show 1.0.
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
    edit::ReadVenueTable(w_.host, w_.root, Region(), w_.state.Venues);
}

void StadiumScreens::rg_Studium2Click() {
    // The sheet is cleared first, then the venues are loaded, because StadiumView looks each club
    // up in w_.state.Venues.
    w_.SheetCommand(Cmd::ClearSheet, 0);
    LoadRegionVenues();
    w_.SheetCommand(Cmd::Stadiums, 0);
}

void StadiumScreens::StadiumView() {
    const int region = Region();
    const std::optional<std::vector<std::string>> list =
        edit::ReadStadiumScreenList(w_.host, w_.root, region);
    // With no list for the region, the sheet is left as it is.
    if (!list) return;
    SetHeader(w_, {"クラブ名", "Home①", "Home②", "Home③", "Home④", "Home⑤", nullptr, "一覧(1)",
                   "一覧(2)", "行"});
    // Example: entry 137 lands in row 1 + 37 = 38 of column 8; entries past 200 are dropped.
    for (int k = 0; k < static_cast<int>(list->size()) && k < 2 * kNameRows; ++k)
        w_.sheet.At(1 + k % kNameRows, k < kNameRows ? 7 : 8).text = (*list)[k];
    for (int row = 1; row <= kNameRows; ++row) w_.sheet.At(row, 9).text = IntToStr(row);

    // The clubs (or the region's teams) down column 0, in their colours.
    const std::vector<std::string> teams = edit::RegionTeams(w_.root, region);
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
        // Empty column-0 rows are skipped. A club with no Venues row whose field 0 matches its
        // name exactly gets 未登録 in all five home columns.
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
    // Either check refusing ends the save, and the second runs only when the first passes. The
    // name columns are checked over their 100 rows, and the club and home columns over
    // DataSheet::kRows - 1 rows.
    if (RefuseBrokenCells(w_, {7, 8}, kNameRows, false) ||
        RefuseBrokenCells(w_, {0, 1, 2, 3, 4, 5}, DataSheet::kRows - 1, true))
        return;
    std::vector<std::string> names = ColumnTexts(w_, 7, kNameRows);
    std::vector<std::string> more = ColumnTexts(w_, 8, kNameRows);
    // Column 7 comes before column 8, the order StadiumView splits them in, so unchanged cells
    // keep each name's position.
    names.insert(names.end(), more.begin(), more.end());
    if (edit::SaveStadiumTables(w_.host, w_.root, Region(), names,
                                RowFields(w_, 6, DataSheet::kRows - 1),
                                RowNames(w_, DataSheet::kRows - 1), w_.state.Venues)) {
        // The match-data stadium combo is refilled only after a successful save, and only when
        // that control exists.
        if (auto* list = w_.controls.FindAs<ComboBox>("cb_DataStudiam"))
            w_.selectionLists->LoadStadiumList(*list);
    }
}

void StadiumScreens::CategoryView() {
    SetHeader(w_, {"国内大会", "重み", nullptr, nullptr, "国際大会", nullptr, nullptr, nullptr,
                   nullptr, "行"});
    const auto& domestic = w_.selectionLists->DomesticItems();
    const auto& international = w_.selectionLists->InternationalItems();
    // At most 20 domestic and 50 international names are shown. Example weights: i = 3 shows 0.9
    // and i = 10 shows 1.0.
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
    edit::SaveCompetitionNames(w_.host, w_.root, ColumnTexts(w_, 0, 20), ColumnTexts(w_, 4, 50));
    w_.selectionLists->LoadCompetitions();
}

}  // namespace ks::ui
