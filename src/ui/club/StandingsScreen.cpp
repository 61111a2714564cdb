/*
 * Builds the standings panel beside the match entry and registers the sheet commands that load a
 * saved table, sort it, compute one from the match files and write each club's rank into its
 * newest match file. The button and list handlers drive these commands through
 * WindowModel::SheetCommand, and those that show a table clear the sheet first. A loaded standings
 * view arms the data-edit save, so the shown table can be saved back. The league index 0-2 picks
 * both a side bar year list and a club list, and CurrentLeague carries it from the handlers into
 * the registered commands, so it must be set before they run.
 */
#include "ui/club/StandingsScreen.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/Standings.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// Collects the names in a side bar club list from item 1 onward and stops at the first empty item.
// Item 0 is skipped because an index of 0 means that no club is chosen. For example, items {item
// 0, A, B, "", C} give {A, B}.
std::vector<std::string> ClubsOf(const ComboBox& list) {
    std::vector<std::string> clubs;
    for (int i = 1; i < list.Count() && !list.Items()[i].empty(); ++i)
        clubs.push_back(list.Items()[i]);
    return clubs;
}

}  // namespace

StandingsScreen::StandingsScreen(WindowModel& w)
    : lb_ResultMake("lb_ResultMake", Sj("順位表を作成（更新）")),
      lb_ResultMake2("lb_ResultMake2", Sj("現在のJ1順位を試合データに反映させる")),
      lb_Season("lb_Season", Sj("～")),
      rg_LeagueStyle2("rg_LeagueStyle2", ""),
      btn_ResultMake("btn_ResultMake", Sj("実行")),
      btn_ResultMake2("btn_ResultMake2", Sj("実行")),
      w_(w) {
    // Beside the match entry, which fills the forecast area; the mode
    // switch shows both together.
    pnl_ResultMake.SetColor({221, 221, 221});
    pnl_ResultMake.SetVisible(false);
    // The league chooser starts on J1, and every handler here also reads a negative index as J1.
    for (const char* l : {"J1", "J2", "J3"}) cb_DataCate3.AddItem(l);
    cb_DataCate3.SetIndex(0);
    // Item 0 is spring-autumn and item 1 is autumn-spring. ComputeStandings and KeepSeasonInStep
    // both treat Index() == 1 as autumn-spring.
    for (const char* item : {"春秋制", "秋春制"}) rg_LeagueStyle2.AddItem(Sj(item));
    rg_LeagueStyle2.SetIndex(0);
    rg_LeagueStyle2.SetColumns(2);
    // KeepSeasonInStep derives these boxes, so the user edits only the start year.
    for (EditBox* e : {&edt_DataMon3, &edt_DataDay3, &edt_DataYear4, &edt_DataMon4, &edt_DataDay4})
        e->SetReadOnly(true);

    // The start year box belongs to the date boxes, the save button and the
    // status box to the data sheet.
    DataSheetPanel& s = *w.dataSheetPanel;
    const std::string_view p = pnl_ResultMake.Name();
    Place(w.controls, {
                          {pnl_ResultMake, "", {652, 376, 428, 216}},
                          {lb_ResultMake, p, {8, 6, 300, 18}},
                          {cb_DataCate3, p, {8, 30, 70, 24}},
                          {rg_LeagueStyle2, p, {90, 24, 200, 40}},
                          {w.dates->edt_DataYear3, p, {8, 72, 56, 24}, Join::Adopt},
                          {edt_DataMon3, p, {68, 72, 32, 24}},
                          {edt_DataDay3, p, {104, 72, 32, 24}},
                          {lb_Season, p, {142, 74, 20, 20}},
                          {edt_DataYear4, p, {164, 72, 56, 24}},
                          {edt_DataMon4, p, {224, 72, 32, 24}},
                          {edt_DataDay4, p, {260, 72, 32, 24}},
                          {btn_ResultMake, p, {8, 108, 100, 32}},
                          {s.btn_ResultSave, p, {116, 108, 100, 32}, Join::Adopt},
                          {s.edt_Info04, p, {224, 112, 120, 24}, Join::Adopt},
                          {lb_ResultMake2, p, {8, 158, 400, 18}},
                          {btn_ResultMake2, p, {8, 180, 100, 32}},
                      });

    cb_DataCate3.OnChange = [this] { cb_DataCate3Change(); };
    rg_LeagueStyle2.OnClick = [this] { rg_LeagueStyle2Click(); };
    btn_ResultMake.OnClick = [this] { btn_ResultMakeClick(); };
    btn_ResultMake2.OnClick = [this] { btn_ResultMake2Click(); };

    SheetCommands& c = w.commands;
    // Loads the saved table for the year chosen in the current league's year list into the sheet,
    // using the club colours and names.
    c.Register(Cmd::Standings, [this](SheetContext, int) {
        const int league = w_.state.CurrentLeague;
        auto result = stats::StandingsView(w_.root, w_.host, league, YearList(league).Text(),
                                           w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
        DataSheetPanel& s = *w_.dataSheetPanel;
        // If the load fails, the file boxes still name the expected folder and file, and the file
        // type is switched to standings. The command returns before ArmSave, so sort and save stay
        // withdrawn.
        if (!result.loaded) {
            s.edt_FilePath.SetText(Sj(stats::StandingsFolderPath(league)));
            s.edt_FileName.SetText(result.file.name);
            w_.dataEdit->rg_FileType.SetIndex(DataEditScreen::kStandingsFile);
            return;
        }
        // The data-edit save is armed for exactly this file, with its byte count and the text as
        // read, so a later save can write it back.
        w_.dataEdit->ArmSave(DataEditScreen::kStandingsFile, Sj(stats::StandingsFolderPath(league)),
                             result.file.name, IntToStr(static_cast<long long>(result.fileCnt)),
                             result.source, result.buffer);
        // The summary grid receives the totals. SetCell takes the column first, while the totals
        // array is indexed by row first.
        for (int row = 0; row < stats::kSummaryRows; ++row)
            for (int col = 0; col < stats::kSummaryColumns; ++col)
                s.SG_2.SetCell(col, row, result.totals[row][col]);
    });
    // Sorts the standings on the sheet using the club colours and names. The data-edit sort button
    // reaches this command for a standings file.
    c.Register(Cmd::SortStandings, [this](SheetContext, int) {
        stats::SortStandings(w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
    });
    // The `league` value comes from cb_DataCate3, and any value outside 0-2 does nothing. The
    // league becomes the current one so that the later Standings and ClubSeasonFile commands use
    // the same lists.
    c.Register(Cmd::ComputeStandings, [this](SheetContext, int league) {
        if (league < 0 || league > 2) return;
        w_.state.CurrentLeague = league;
        stats::StandingsSeason season;
        // Only the form and the two year texts are passed. The read-only month and day boxes just
        // display the period that the form implies.
        season.form = rg_LeagueStyle2.Index() == 1 ? stats::SeasonForm::AutumnSpring
                                                   : stats::SeasonForm::SpringAutumn;
        season.year1 = w_.dates->edt_DataYear3.Text();
        season.year2 = edt_DataYear4.Text();
        auto file =
            stats::ComputeStandings(w_.root, w_.host, league, ClubsOf(ClubList(league)), season,
                                    w_.sheet, w_.state.ClubColors, w_.state.ClubNames);
        // When no file results, the file boxes keep whatever they named before.
        if (!file) return;
        w_.dataSheetPanel->edt_FilePath.SetText(Sj(stats::StandingsFolderPath(league)));
        w_.dataSheetPanel->edt_FileName.SetText(file->name);
    });
    c.Register(Cmd::ClubSeasonFile, [this](SheetContext, int) {
        const int league = w_.state.CurrentLeague;
        auto save = [this](const stats::SheetFile& file, size_t fileCnt, std::string_view asRead) {
            // The sheet shows this club's whole file: its save is armed for
            // it alone, and runs without dialog or prompt.
            w_.dataEdit->ArmSave(DataEditScreen::kMatchFile, file.folderText, file.name,
                                 IntToStr(static_cast<long long>(fileCnt)), file.source, asRead);
            // SilentSave is reset on both the normal path and the exception path. Without this, a
            // failed save would leave every later match save without its dialog.
            w_.state.SilentSave = true;
            try {
                w_.SheetCommand(Cmd::SaveMatchSheet, 0);
            } catch (...) {
                w_.state.SilentSave = false;
                throw;
            }
            w_.state.SilentSave = false;
        };
        // The `last` string receives the last club written and stays empty when no club was
        // written.
        std::string last;
        stats::WriteRanksToMatches(w_.root, w_.host, ClubsOf(ClubList(league)), w_.sheet, save,
                                   &last);
        // The sheet is left showing the last club's season as its own view
        // shows it.
        if (!last.empty()) w_.clubViews->ShowSeasonOf(last);
    });
    // Fills the second year and the period boxes from the start year once, at construction.
    KeepSeasonInStep();
}

// League 1 maps to J2 and league 2 to J3. Every other value, including a negative one, falls back
// to J1.
ComboBox& StandingsScreen::YearList(int league) {
    SideBar& sb = *w_.sideBar;
    return league == 1 ? sb.cb_ResultJ2 : league == 2 ? sb.cb_ResultJ3 : sb.cb_ResultJ1;
}

// Uses the same mapping as YearList: any value other than 1 or 2 gives J1's club list.
ComboBox& StandingsScreen::ClubList(int league) {
    SideBar& sb = *w_.sideBar;
    return league == 1 ? sb.cb_TeamJ2 : league == 2 ? sb.cb_TeamJ3 : sb.cb_TeamJ1;
}

// Reloads one league's year list from the saved tables up to the current year. It then selects
// item 0 in all three lists, so no year stays chosen in any league.
void StandingsScreen::StandingsYearList(int league) {
    YearList(league).SetItems(stats::StandingsYearList(w_.root, league, w_.state.CurrentYear));
    for (int l = 0; l < 3; ++l) YearList(l).SetIndex(0);
}

// Item 0, or no selection, clears the sheet under the reference caption. A year shows that
// league's saved table; for example, league 1 with year text Y is captioned Y + "年のJ2順位".
void StandingsScreen::cb_ResultChange(int league) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    w_.HideEditPanels();
    // The forced repaint makes "処理中" visible while the work runs, and the box is emptied at the
    // end.
    s.edt_Info01.SetText(Sj("処理中"));
    w_.host.Repaint();
    ComboBox& list = YearList(league);
    if (list.Index() <= 0) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        w_.SetSheetTitle(Sj("参考データ"));
    } else {
        // CurrentLeague is set before Standings runs, because that command reads the league from
        // the state.
        w_.state.CurrentLeague = league;
        w_.SheetCommand(Cmd::ClearSheet, 0);
        w_.SheetCommand(Cmd::Standings, 0);
        w_.SetSheetTitle(list.Text() + Sj("年のJ" + std::to_string(league + 1) + "順位"));
        w_.UseCellStyle(0);
    }
    s.edt_Info01.SetText("");
}

// A negative index counts as J1. The caption names the league that the reflect button will use.
void StandingsScreen::cb_DataCate3Change() {
    int league = cb_DataCate3.Index() < 0 ? 0 : cb_DataCate3.Index();
    lb_ResultMake2.SetCaption(
        Sj("現在のJ" + std::to_string(league + 1) + "順位を試合データに反映させる"));
}

// Spring-autumn gives 1 January to 31 December of the start year. Autumn-spring gives 1 July of
// start year N to 30 June of N+1. An unreadable start year leaves the second year box unchanged,
// but the month and day boxes are still set.
void StandingsScreen::KeepSeasonInStep() {
    int year;
    bool autumn = rg_LeagueStyle2.Index() == 1;
    if (TryStrToInt(w_.dates->edt_DataYear3.Text(), year))
        edt_DataYear4.SetText(IntToStr(autumn ? year + 1 : year));
    edt_DataMon3.SetText(autumn ? "7" : "1");
    edt_DataDay3.SetText("1");
    edt_DataMon4.SetText(autumn ? "6" : "12");
    edt_DataDay4.SetText(autumn ? "30" : "31");
}

void StandingsScreen::rg_LeagueStyle2Click() {
    // The period starts in the year of the match being entered; a year box
    // that reads no number leaves the start year as it is.
    int year;
    if (TryStrToInt(w_.dates->edt_DataYear.Text(), year))
        w_.dates->edt_DataYear3.SetText(IntToStr(year));
    KeepSeasonInStep();
}

// Computes a fresh table into a cleared sheet for the league shown in cb_DataCate3. "集計中" is
// repainted first so it stays visible during the run. Afterwards the save button is enabled in
// black.
void StandingsScreen::btn_ResultMakeClick() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    w_.HideEditPanels();
    s.edt_Info04.SetText(Sj("集計中"));
    w_.host.Repaint();
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::ComputeStandings, cb_DataCate3.Index() < 0 ? 0 : cb_DataCate3.Index());
    w_.UseCellStyle(0);
    s.btn_ResultSave.SetEnabled(true);
    s.btn_ResultSave.SetFontColor(colors::kBlack);
    s.edt_Info04.SetText("");
}

// Only after a written save does the club order follow the new standings. Every league's year list
// is then rebuilt, which also resets all three lists to item 0.
void StandingsScreen::btn_ResultSaveClick() {
    w_.SheetCommand(Cmd::SaveStandings, 0);
    // A cancelled or refused save changes nothing, the club order included.
    if (!w_.dataEdit->LastSaveWrote()) return;
    w_.SheetCommand(Cmd::ListFromStandings, cb_DataCate3.Index() < 0 ? 0 : cb_DataCate3.Index());
    for (int league = 0; league < 3; ++league) StandingsYearList(league);
}

// Runs only when the display form is 1. The first message is a notice only, and the run continues
// after it. The command shows the chosen league's table at year list item 1 and writes its ranks
// into each club's newest match.
void StandingsScreen::btn_ResultMake2Click() {
    if (w_.DisplayForm() != 1) {
        w_.host.ShowMessage(Sj("表示データが順位に設定されているときだけ実行できます。"));
        return;
    }
    const int league = cb_DataCate3.Index() < 0 ? 0 : cb_DataCate3.Index();
    w_.host.ShowMessage(Sj("現在のJ" + std::to_string(league + 1) +
                           "の順位を各クラブの最新試合データに反映させます。"));
    w_.state.CurrentLeague = league;
    ComboBox& years = YearList(league);
    // When the list has nothing beyond item 0, the current index is left as it is, and Standings
    // loads whatever that index selects.
    if (years.Count() > 1) years.SetIndex(1);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::Standings, 0);
    w_.SheetCommand(Cmd::ClubSeasonFile, 0);
}

}  // namespace ks::ui
