/*
 * Registers the sheet commands for three registry screens: the league club lists, the club colours
 * and the club former names. It also wires each screen's buttons to those commands. Each view
 * fills the sheet from files or state. Each save first refuses cells that would break a record and
 * then hands the typed rows to the edit layer. The club-list view keeps what it read in
 * listsRead_, and the club-list save passes it back with the typed lists, so the view must come
 * before the save.
 */
#include "ui/edit/RegistryScreens.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "edit/RegistryTables.h"
#include "ui/WindowModel.h"
#include "ui/edit/RegistryEditPanel.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// How many sheet rows each screen reads: the club lists (40 per league, as the instructions say),
// the colour rows and the name rows.
constexpr int kListRows = 40;
constexpr int kColorRows = 59;
constexpr int kNameRows = 99;
// Columns of J1, J2, J3 and JFL on the club-list screen.
constexpr int kLeagueColumns[] = {0, 2, 4, 7};

}  // namespace

RegistryScreens::RegistryScreens(WindowModel& w)
    : btn_TeamEditSave("btn_TeamEditSave", Sj("保存")),
      btn_ClubEditTest("btn_ClubEditTest", Sj("テスト")),
      btn_ClubEditSave("btn_ClubEditSave", Sj("保存")),
      btn_NameSave("btn_NameSave", Sj("保存")),
      w_(w) {
    SetUpEditPanel(
        w, pnl_TeamEditMode, Memo4,
        {"Ｊリーグ各リーグの所属クラブを登録・入替えします。", "",
         "「J1登録」「J2登録」「J3登録」「JFL登録」の列にクラブ名を",
         "入力してください（各リーグ40クラブまで）。",
         "セルの切り取り・貼り付けで入替えができます。", "空いたセルは保存のときに詰められます。",
         "", "新しいクラブは、保存のときに試合データファイルを", "作成するかどうかを確認します。"});
    SetUpEditPanel(
        w, pnl_ClubEditMode, Memo2,
        {"クラブ名を表示する色を設定します。", "", "背景と文字の色を青（B）・緑（G）・赤（R）の",
         "0～255の数値で入力してください。", "", "「テスト」で入力した色をクラブ名に表示します。",
         "「保存」で Color.txt ファイルに保存します。"});
    SetUpEditPanel(
        w, pnl_ClubNameMode, Memo10,
        {"クラブの現在の名前と旧名を登録します。", "", "旧名で保存された過去の試合データも、",
         "同じクラブのデータとして読み込まれます。",
         "未使用の欄は「未登録」のままにしてください。"});
    Place(w.controls, {{btn_TeamEditSave, pnl_TeamEditMode.Name(), {8, 8, 120, 34}},
                       {btn_ClubEditTest, pnl_ClubEditMode.Name(), {8, 8, 120, 34}},
                       {btn_ClubEditSave, pnl_ClubEditMode.Name(), {136, 8, 120, 34}},
                       {btn_NameSave, pnl_ClubNameMode.Name(), {8, 8, 120, 34}}});
    // The buttons go through SheetCommand, so a click runs the same handler as the command issued
    // any other way.
    btn_TeamEditSave.OnClick = [&w] { w.SheetCommand(Cmd::SaveTeamList, 0); };
    btn_ClubEditTest.OnClick = [&w] { w.SheetCommand(Cmd::TestClubColours, 0); };
    btn_ClubEditSave.OnClick = [&w] { w.SheetCommand(Cmd::SaveClubColours, 0); };
    btn_NameSave.OnClick = [&w] { w.SheetCommand(Cmd::SaveClubNames, 0); };

    SheetCommands& c = w.commands;
    c.Register(Cmd::TeamList, [this](SheetContext, int) { ClubListView(); });
    c.Register(Cmd::SaveTeamList, [this](SheetContext, int) { ClubListSave(); });
    c.Register(Cmd::ClubColours, [this](SheetContext, int) { ColorView(); });
    c.Register(Cmd::TestClubColours, [this](SheetContext, int) { ColorTest(); });
    c.Register(Cmd::SaveClubColours, [this](SheetContext, int) { ColorSave(); });
    c.Register(Cmd::ListFromStandings, [this](SheetContext, int arg) { ListFromStandings(arg); });
    c.Register(Cmd::ClubNames, [this](SheetContext, int) { NameView(); });
    c.Register(Cmd::SaveClubNames, [this](SheetContext, int) { NameSave(); });
}

// Only the J1, J2 and J3 selectors are read, and item 0 of each is skipped, so JFL clubs do not
// appear on the colour or name screens.
std::vector<std::string> RegistryScreens::RegisteredClubs() {
    std::vector<std::string> clubs;
    SideBar& sb = *w_.sideBar;
    for (ComboBox* list : {&sb.cb_TeamJ1, &sb.cb_TeamJ2, &sb.cb_TeamJ3})
        for (int i = 1; i < list->Count(); ++i) clubs.push_back(list->Items()[i]);
    return clubs;
}

void RegistryScreens::ClubListView() {
    SetHeader(w_, {"J1登録", "チーム", "J2登録", "チーム", "J3登録", "チーム", nullptr, "JFL登録",
                   "チーム", "行"});
    // Column 9 ("行") numbers rows 1 to 40, so the league columns show how many clubs each list
    // holds.
    for (int row = 1; row <= kListRows; ++row) w_.sheet.At(row, 9).text = IntToStr(row);
    // Kept for ClubListSave, which passes these lists to the save together with the typed ones.
    listsRead_ = edit::ReadLeagueLists(w_.host, w_.root);
    for (int i = 0; i < edit::kLeagueListCount; ++i) {
        const std::vector<std::string>& names = listsRead_.names[i];
        for (int row = 1; row <= static_cast<int>(names.size()) && row < DataSheet::kRows; ++row)
            w_.sheet.At(row, kLeagueColumns[i]).text = names[row - 1];
    }
    w_.sheet.Touch();
}

// The same four columns that the view fills are checked, over all 40 rows, whether or not column 0
// is empty.
void RegistryScreens::ClubListSave() {
    // Every cell is checked before anything is asked or written; the lists
    // on screen stay as typed to be corrected.
    if (RefuseBrokenCells(w_, {std::begin(kLeagueColumns), std::end(kLeagueColumns)}, kListRows,
                          false))
        return;
    edit::LeagueNames typed;
    for (int i = 0; i < edit::kLeagueListCount; ++i)
        typed[i] = ColumnTexts(w_, kLeagueColumns[i], kListRows);
    edit::SaveLeagueLists(w_.host, w_.root, typed, listsRead_);
    // The selector lists are rebuilt from the saved files so the rest of the window sees the new
    // membership.
    w_.selectionLists->RefillLeagueLists();
}

void RegistryScreens::ListFromStandings(int league) {
    // Only leagues 0 to 2 are accepted; any other argument does nothing.
    if (league < 0 || league > 2) return;
    std::vector<std::string> names;
    // Column 1 is read from row 1 down to the first empty cell; names after a gap are not taken.
    for (int row = 1; row < DataSheet::kRows && !w_.sheet.At(row, 1).text.empty(); ++row)
        names.push_back(w_.sheet.At(row, 1).text);
    if (!edit::SaveLeagueFromStandings(w_.root, league, names))
        w_.host.ShowMessage(Sj(msg::kWriteFailed));
    w_.selectionLists->RefillLeagueLists();
}

void RegistryScreens::ColorView() {
    SetHeader(w_, {"クラブ名", "背景B", "背景G", "背景R", "文字B", "文字G", "文字R"});
    std::vector<std::string> clubs = RegisteredClubs();
    for (int row = 1; row <= static_cast<int>(clubs.size()) && row < DataSheet::kRows; ++row)
        w_.sheet.At(row, 0).text = clubs[row - 1];
    for (int row = 1; row <= kColorRows; ++row) {
        const std::string& name = w_.sheet.At(row, 0).text;
        if (name.empty()) continue;
        // A club with no entry in ClubColors shows a white background and black text.
        Rgb bg{255, 255, 255}, fg{0, 0, 0};
        for (const ClubColor& c : w_.state.ClubColors)
            if (c.name == name) {
                bg = c.background;
                fg = c.text;
                break;
            }
        // The sheet order is B, G, R for the background and then the same for the text, matching
        // the header.
        const int values[] = {bg.b, bg.g, bg.r, fg.b, fg.g, fg.r};
        for (int k = 0; k < 6; ++k) w_.sheet.At(row, k + 1).text = IntToStr(values[k]);
    }
    w_.sheet.Touch();
}

void RegistryScreens::ColorTest() {
    // The text goes through StrToInt and is cast to uint8_t without a range check here; only
    // ColorSave refuses values outside 0 to 255.
    auto component = [this](int row, int col) {
        return static_cast<uint8_t>(StrToInt(w_.sheet.At(row, col).text));
    };
    for (int row = 1; row <= kColorRows; ++row) {
        Cell& name = w_.sheet.At(row, 0);
        if (name.text.empty()) continue;
        // Columns 3, 2 and 1 are passed in R, G, B order, reversing the sheet's B, G, R layout.
        name.background = {component(row, 3), component(row, 2), component(row, 1)};
        name.textColor = {component(row, 6), component(row, 5), component(row, 4)};
        w_.sheet.Touch();
    }
}

bool RegistryScreens::RefuseBadColors() {
    for (int row = 1; row <= kColorRows; ++row) {
        if (w_.sheet.At(row, 0).text.empty()) continue;
        for (int col = 1; col <= 6; ++col) {
            int v = 0;
            // A value passes only if it parses as an integer and lies in 0 to 255. An empty cell
            // fails TryStrToInt.
            if (TryStrToInt(w_.sheet.At(row, col).text, v) && v >= 0 && v <= 255) continue;
            // Color.txt is read at every start-up: a value it cannot take
            // would stop each one.
            w_.host.ShowMessage(
                IntToStr(row) +
                Sj("行目の色の値は 0～255 の整数で入力してください。保存を中止しました。"));
            return true;
        }
    }
    return false;
}

void RegistryScreens::ColorSave() {
    // Broken cells are checked before colour values; either refusal stops the save before anything
    // is written.
    if (RefuseBrokenCells(w_, {0, 1, 2, 3, 4, 5, 6}, kColorRows, true) || RefuseBadColors()) return;
    // The colour table keeps the clubs the screen does not list (JFL clubs,
    // former members): their lines follow the rows on screen.
    edit::SaveColourTable(w_.host, w_.root, RowFields(w_, 7, kColorRows), RowNames(w_, kColorRows),
                          w_.state);
}

void RegistryScreens::NameView() {
    std::vector<const char*> header{"現行名"};
    static const char* const kFormer[] = {"旧名1", "旧名2", "旧名3", "旧名4", "旧名5",
                                          "旧名6", "旧名7", "旧名8", "旧名9"};
    header.insert(header.end(), std::begin(kFormer), std::end(kFormer));
    SetHeader(w_, header);
    std::vector<std::string> clubs = RegisteredClubs();
    for (int row = 1; row <= static_cast<int>(clubs.size()) && row < DataSheet::kRows; ++row)
        w_.sheet.At(row, 0).text = clubs[row - 1];
    const std::string unregistered = Sj("未登録");
    for (int row = 1; row <= kNameRows; ++row) {
        const std::string& name = w_.sheet.At(row, 0).text;
        if (name.empty()) continue;
        const ClubNameRow* found = nullptr;
        for (const ClubNameRow& r : w_.state.ClubNames)
            if (r[0] == name) {
                found = &r;
                break;
            }
        // Columns 1 to 9 take the club's stored former names, or "未登録" in each column when the
        // club has no row in ClubNames.
        for (int k = 1; k < 10; ++k) w_.sheet.At(row, k).text = found ? (*found)[k] : unregistered;
    }
    w_.sheet.Touch();
}

void RegistryScreens::NameSave() {
    // All ten columns are checked, but only on rows that have a current name in column 0.
    if (RefuseBrokenCells(w_, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kNameRows, true)) return;
    // The names of clubs the screen does not list stay, after its rows.
    edit::SaveNameTable(w_.host, w_.root, RowFields(w_, 10, kNameRows), RowNames(w_, kNameRows),
                        w_.state);
}

}  // namespace ks::ui
