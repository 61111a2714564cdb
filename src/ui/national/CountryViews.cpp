/*
 * Handles the national panel's country lists and the switch between club and national-team modes
 * for the forecast sheets. Changing the country, year or opponent list clears the sheet and runs
 * registered sheet commands through w_.SheetCommand. Those commands read the side bar, mostly ask
 * stats for the data with Context(), and hand the result to the club views or the charts. The mode
 * menu items first check MayEmptySheets, then refill every forecast team list, clear all picks and
 * set WorldCupMode.
 */
#include "ui/national/CountryViews.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/HeadToHead.h"
#include "stats/NationalViews.h"
#include "stats/TrendChart.h"
#include "ui/WindowModel.h"
#include "ui/club/ClubViews.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/DateBoxes.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/PickPopups.h"
#include "ui/frame/SelectionListFiller.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/BusyBox.h"
#include "ui/records/RoundFiles.h"

namespace ks::ui {
namespace {

// This caption is shown whenever no country view is on the sheet.
const char* const kNothingShown = "参考データ";
constexpr int kNationalStyle = 4;  // "代表試合結果"

}  // namespace

CountryViews::CountryViews(WindowModel& w) : w_(w) {
    Shell& f = *w.shell;
    // The handlers and the four sheet commands capture this. The object must therefore outlive the
    // shell menus and the command table.
    f.Menu("m5_5").OnClick = [this] { m5_5Click(); };
    f.Menu("m5_4").OnClick = [this] { m5_4Click(); };

    // Opponents sorted on the sheet in the World Cup mode keep the
    // country colours.
    w.dataEdit->paintNationalName = stats::PaintCountry;

    SheetCommands& c = w.commands;
    // Each command ignores its context and argument and reads the side bar itself.
    c.Register(Cmd::CountryFile, [this](SheetContext, int) { CurrentFile(); });
    c.Register(Cmd::CountryArchivedYear, [this](SheetContext, int) { ArchivedYear(); });
    c.Register(Cmd::CountryHeadToHead, [this](SheetContext, int) { HeadToHead(); });
    c.Register(Cmd::CountryTrendChart, [this](SheetContext, int) { TrendChart(); });
}

// Context is built fresh on each call, so the data-mode label and the year follow the current
// state.
stats::ViewContext CountryViews::Context() const {
    const AppState& st = w_.state;
    return {w_.root,
            w_.host,
            st.ClubNames,
            st.Venues,
            stats::PaintCountry,
            stats::NationalDataModeLabel(w_.DisplayForm()),
            st.CurrentYear};
}

void CountryViews::SetTitle(const std::string& cp932) { w_.SetSheetTitle(cp932); }

void CountryViews::CurrentYearTitle() {
    SetTitle(w_.sideBar->cb_TeamW1.Text() + Sj("代表 の ") + IntToStr(w_.state.CurrentYear) +
             Sj("年の成績"));
}

// ---- The national panel -------------------------------------------------

void CountryViews::cb_TeamW1Change() {
    SideBar& sb = *w_.sideBar;
    w_.HideEditPanels();
    BusyBox busy(w_.NationalStatusBox(), w_.host);
    // Index 0 means no country is chosen. The year list, the opponent list and btnDA stay disabled
    // until a country is chosen.
    if (sb.cb_TeamW1.Index() <= 0) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        for (Control* c : std::initializer_list<Control*>{&sb.cb_TeamW1R, &sb.cb_TeamW3, &sb.btnDA})
            c->SetEnabled(false);
        SetTitle(Sj(kNothingShown));
        return;
    }
    // The order is: clear, refresh the leader files for this country, clear again, then the
    // current file. The trend chart comes last because it reads the sheet that the current file
    // just filled.
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::UpdateLeaders, 0);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::CountryFile, 0);
    w_.SheetCommand(Cmd::CountryTrendChart, 0);
    for (Control* c : std::initializer_list<Control*>{&sb.cb_TeamW1R, &sb.cb_TeamW3, &sb.btnDA})
        c->SetEnabled(true);
    // The opponent is reset and the year list rebuilt, so no year or opponent from the previous
    // country stays selected.
    sb.cb_TeamW3.SetIndex(0);
    ArchiveYearList();
    CurrentYearTitle();
    w_.UseCellStyle(kNationalStyle);
}

void CountryViews::cb_TeamW1RChange() {
    SideBar& sb = *w_.sideBar;
    SetTitle(Sj(kNothingShown));
    BusyBox busy(w_.NationalStatusBox(), w_.host);
    // No country chosen: nothing to show (the list is disabled then).
    if (sb.cb_TeamW1.Index() <= 0) return;
    // Year index 0 is "年度", the current file. It is drawn as in cb_TeamW1Change, but without the
    // leader refresh.
    if (sb.cb_TeamW1R.Index() <= 0) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        w_.SheetCommand(Cmd::CountryFile, 0);
        w_.SheetCommand(Cmd::CountryTrendChart, 0);
        CurrentYearTitle();
        w_.UseCellStyle(kNationalStyle);
        return;
    }
    w_.state.CurrentLeague = 0;
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(Cmd::CountryArchivedYear, 0);
    w_.SheetCommand(Cmd::CountryTrendChart, 0);
    SetTitle(sb.cb_TeamW1.Text() + Sj("代表 の ") + sb.cb_TeamW1R.Text() + Sj("年の成績"));
    w_.UseCellStyle(kNationalStyle);
}

void CountryViews::cb_TeamW3Change() {
    SideBar& sb = *w_.sideBar;
    w_.HideEditPanels();
    BusyBox busy(w_.NationalStatusBox(), w_.host);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    // Both a country and an opponent are needed. The sheet is cleared first either way.
    if (sb.cb_TeamW1.Index() <= 0 || sb.cb_TeamW3.Index() <= 0) {
        SetTitle(Sj(kNothingShown));
        return;
    }
    w_.SheetCommand(Cmd::CountryHeadToHead, 0);
    SetTitle(sb.cb_TeamW1.Text() + Sj("代表 と ") + sb.cb_TeamW3.Text() + Sj("代表 の対戦成績"));
    w_.UseCellStyle(kNationalStyle);
}

void CountryViews::ArchiveYearList() {
    SideBar& sb = *w_.sideBar;
    // "年度" is always the first item, so SetIndex(0) below stays valid with no country or no
    // archived years.
    std::vector<std::string> items{Sj("年度")};
    if (sb.cb_TeamW1.Index() > 0)
        for (int year :
             stats::NationalArchiveYears(w_.root, sb.cb_TeamW1.Text(), w_.state.CurrentYear))
            items.push_back(IntToStr(year));
    sb.cb_TeamW1R.SetItems(std::move(items));
    sb.cb_TeamW1R.SetIndex(0);
}

// ---- Sheet commands -----------------------------------------------------

void CountryViews::CurrentFile() {
    const ComboBox& country = w_.sideBar->cb_TeamW1;
    if (country.Index() <= 0) return;
    stats::NationalFileView view = stats::NationalCurrentFile(
        Context(), country.Text(), w_.dates->edt_NewYear2.Text(), w_.sheet);
    // ShowFile runs whether or not the file loaded; the summary is shown only when it did.
    w_.clubViews->ShowFile(view, true);
    if (view.loaded) w_.clubViews->ShowSummary(view.summary);
}

void CountryViews::ArchivedYear() {
    const SideBar& sb = *w_.sideBar;
    if (sb.cb_TeamW1.Index() <= 0 || sb.cb_TeamW1R.Index() <= 0) return;
    stats::NationalFileView view = stats::NationalArchivedYear(
        Context(), sb.cb_TeamW1.Text(), StrToInt(sb.cb_TeamW1R.Text()), w_.sheet);
    w_.clubViews->ShowFile(view, true);
    if (view.loaded) w_.clubViews->ShowSummary(view.summary);
}

void CountryViews::HeadToHead() {
    const SideBar& sb = *w_.sideBar;
    if (sb.cb_TeamW1.Index() <= 0 || sb.cb_TeamW3.Index() <= 0) return;
    w_.clubViews->ShowSummary(
        stats::NationalHeadToHead(Context(), sb.cb_TeamW1.Text(), sb.cb_TeamW3.Text(), w_.sheet)
            .summary);
}

void CountryViews::TrendChart() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    // Series 0 of all four charts is cleared. data.form then picks the chart that gets the points:
    // 0 gives Chart1, 1 gives Chart5 and 2 gives Chart4. Chart3 is cleared and hidden here but
    // never filled, and only the filled chart stays visible.
    Chart* const all[] = {&s.Chart1, &s.Chart3, &s.Chart4, &s.Chart5};
    for (Chart* c : all) c->ClearSeries(0);
    const stats::TrendChart data = stats::NationalTrendChart(w_.sheet, w_.DisplayForm());
    Chart* const byForm[] = {&s.Chart1, &s.Chart5, &s.Chart4};
    Chart& chart = *byForm[data.form];
    chart.SetCaption(data.title);
    const Rgb kPointColor{0, 0, 255};
    for (const stats::TrendPoint& p : data.points)
        chart.AddPoint(0, {p.label, p.value, kPointColor});
    for (Chart* c : all) c->SetVisible(c == &chart);
    s.pStatus.SetVisible(false);
}

// ---- The mode switch ----------------------------------------------------

void CountryViews::FillForecastLists(const std::vector<std::string>& items) {
    TotoSheet& f = *w_.totoSheet;
    // Both sides of the toto sheet hold a set of lists, and each list takes the same items.
    for (auto* side : {&f.cb_TotoHome, &f.cb_TotoAway})
        for (auto& list : *side) {
            list->SetItems(items);
            list->SetIndex(0);
        }
    std::vector<std::string> names;
    // The names are built for lookup: 5 numbers times 4 sides give 20 mini lists such as
    // "cb_MiniAHome1", plus "cb_GoalTeam1" to "cb_GoalTeam6". A name with no matching control is
    // skipped.
    for (int i = 1; i <= 5; ++i)
        for (const char* side : {"cb_MiniAHome", "cb_MiniAAway", "cb_MiniBHome", "cb_MiniBAway"})
            names.push_back(side + IntToStr(i));
    for (int i = 1; i <= 6; ++i) names.push_back("cb_GoalTeam" + IntToStr(i));
    for (const std::string& n : names)
        if (auto* c = w_.controls.FindAs<ComboBox>(n)) {
            c->SetItems(items);
            c->SetIndex(0);
        }
    // Every sheet's lines are back on "選択", and what was on them goes
    // too: the picks, and the chances and plans reckoned for their clubs.
    ClassicRun& runner = *w_.classicRun;
    runner.ClearPicks();
    runner.MiniClearPicks();
    runner.Goal3Clear();
    // Line counts are indexed by the pool's value in the order Toto, Mini, Goal3, giving 13, 10
    // and 6. Each line then reports that its clubs changed.
    constexpr int kLines[] = {13, 10, 6};
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3}) {
        w_.shown.LinesReset(pool);
        for (int line = 0; line < kLines[static_cast<int>(pool)]; ++line)
            w_.events.lineClubsChanged(pool, line);
    }
}

bool CountryViews::MayEmptySheets() {
    static const char* const kPoolNames[] = {"toto", "mini toto", "toto Goal3"};
    std::string pools;
    // Unsaved pools are joined with "・", so Toto and Goal3 give "toto・toto Goal3". When none is
    // unsaved, the method returns true without asking.
    for (Pool pool : {Pool::Toto, Pool::Mini, Pool::Goal3})
        if (w_.roundFiles->Unsaved(pool))
            pools += (pools.empty() ? "" : Sj("・")) + Sj(kPoolNames[static_cast<int>(pool)]);
    if (pools.empty()) return true;
    return w_.host.AskYesNo(
        Sj("警告"), pools + Sj(" の予想シートに保存していない予想があります。モードを切り替えると、"
                               "シートのクラブと予想は消えます。切り替えますか？"));
}

void CountryViews::m5_5Click() {
    if (!MayEmptySheets()) return;
    ComboBox& countries = w_.sideBar->cb_TeamW1;
    // The country list is put on its first entry before its items are copied. The forecast lists
    // get every item, that first one included.
    countries.SetIndex(0);
    FillForecastLists(countries.Items());
    // The mode flag changes only after the lists are refilled. A No answer leaves the lists, the
    // picks and the mode as they were.
    w_.state.WorldCupMode = true;
    w_.SetCaption(Sj("Kicksight Jリーグ版 ワールドカップモード"));
}

void CountryViews::m5_4Click() {
    if (!MayEmptySheets()) return;
    FillForecastLists(w_.selectionLists->AllClubItems());
    w_.state.WorldCupMode = false;
    w_.SetCaption(Sj("Kicksight Jリーグ版 Ｊリーグモード"));
}

}  // namespace ks::ui
