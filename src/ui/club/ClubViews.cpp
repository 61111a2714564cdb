/*
 * Shows a club's season, its archived seasons, head-to-head records and trend chart on the data
 * sheet, along with the pair views and result fetch of the forecast rows. The constructor
 * registers the work as sheet commands, and the selector and button handlers drive it through
 * SheetCommand after clearing the sheet. The command handlers take the league from
 * state.CurrentLeague, which the handlers set before they issue commands. Each stats call gets a
 * ViewContext from Context plus the shared sheet. Its result comes back through ShowFile, which
 * may arm the data edit screen for saving, and ShowSummary, which fills SG_2.
 */
#include "ui/club/ClubViews.h"

#include <algorithm>
#include <memory>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "stats/ClubArchives.h"
#include "stats/HeadToHead.h"
#include "stats/LatestTen.h"
#include "stats/TrendChart.h"
#include "ui/WindowModel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/forecast/TotoSheet.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/ModeSwitch.h"
#include "ui/frame/Overlays.h"
#include "ui/frame/Shell.h"
#include "ui/frame/SideBar.h"
#include "ui/kit/BusyBox.h"

namespace ks::ui {
namespace {

const char* const kNothingShown = "参考データ";
// The forecast rows run 0 to 25: toto 0–12, mini A 13–17, mini B 18–22 and GOAL3 23–25.
constexpr int kRows = 26;
// The row numbers of each forecast sheet.
constexpr int kMiniAFirst = 13, kMiniBFirst = 18, kGoal3First = 23;

}  // namespace

ClubViews::ClubViews(WindowModel& w) : w_(w) {
    SheetCommands& c = w.commands;
    // Each handler ignores its SheetContext. The int argument is a forecast row, or a league for
    // ClubHeadToHead.
    c.Register(Cmd::SeasonMatches, [this](SheetContext, int) { SeasonMatchList(); });
    c.Register(Cmd::TrendChart, [this](SheetContext, int) { ClubTrendChart(); });
    c.Register(Cmd::LatestTenPair, [this](SheetContext, int row) { LatestTenPair(row); });
    c.Register(Cmd::ArchivedSeason, [this](SheetContext, int) { ArchivedSeason(); });
    c.Register(Cmd::ClubHeadToHead, [this](SheetContext, int league) { ClubHeadToHead(league); });
    c.Register(Cmd::RowHeadToHead, [this](SheetContext, int row) { RowHeadToHead(row); });
    c.Register(Cmd::FetchRowResult, [this](SheetContext, int row) { FetchRowResult(row); });

    SetupCharts();
    // No club chosen yet: a year or an opponent would have nothing to show.
    for (int league = 0; league < 3; ++league) {
        LeagueControls lc = League(league);
        for (Control* c : std::initializer_list<Control*>{&lc.year, &lc.opponent, &lc.picker})
            c->SetEnabled(false);
    }
}

void ClubViews::SetupCharts() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    // The charts share the place of the status panel.
    Rect place = s.pStatus.Geometry();
    // A status panel that is not yet laid out has zero width, so this fixed rectangle is used
    // instead.
    if (place.width == 0) place = {652, 160, 424, 436};
    // A chart wants more height than the bars: it reaches down to the
    // standings computation of the entry screen.
    place.height = std::max(place.height, 220);
    // Holds each chart's axis settings and title. Chart1, Chart3 and Chart4 line up with display
    // forms 0, 1 and 2, as ClubTrendChart indexes them.
    struct Axes {
        Chart* chart;
        const char* title;
        ChartAxis left, bottom;
    } axes[] = {
        // The running numbers of the points along the bottom: 0 to 50 at
        // most, the points spread over the whole width.
        {&s.Chart1, "気温", {false, -20, 50, false, {}}, {false, 0, 50, false, {}, true}},
        {&s.Chart3, "順位", {false, 0, 25, true, {}}, {}},
        {&s.Chart4, "人数", {false, 0, 100000, false, {}}, {false, 0, 50, false, {}, true}},
        {&s.Chart5, "FIFAランク", {false, 0, 100, true, {}}, {}},
    };
    for (Axes& a : axes) {
        Chart& chart = *a.chart;
        chart.leftAxis = a.left;
        chart.leftAxis.title = Sj(a.title);
        chart.bottomAxis = a.bottom;
        // Flat, no legend, no point marks, a dark gradient with silver
        // texts and a blue line.
        chart.legendVisible = false;
        chart.pointMarks = false;
        chart.gradient = true;
        chart.gradientTop = colors::kBlack;
        chart.gradientBottom = {64, 0, 0};
        chart.labelColor = {192, 192, 192};
        chart.lineColor = {0, 128, 255};
        chart.lineWidth = 2;
        // Only a chart with no size of its own takes the shared place; a chart already placed
        // keeps its place.
        if (chart.Geometry().width == 0) chart.SetGeometry(place);
        chart.Touch();
    }
}

ClubViews::LeagueControls ClubViews::League(int league) const {
    SideBar& sb = *w_.sideBar;
    // Any league other than 1 or 2 gets the J1 controls.
    switch (league) {
        case 1:
            return {sb.cb_TeamJ2, sb.cb_TeamJ2R, sb.cb_TeamJ2_2, sb.btnJ2_b};
        case 2:
            return {sb.cb_TeamJ3, sb.cb_TeamJ3R, sb.cb_TeamJ3_2, sb.btnJ3_b};
        default:
            return {sb.cb_TeamJ1, sb.cb_TeamJ1R, sb.cb_TeamJ1_2, sb.btnJ1_b};
    }
}

stats::ViewContext ClubViews::Context() const {
    const AppState& st = w_.state;
    // The club colours as the tables stand for this view.
    std::shared_ptr<const ClubColorIndex> colors = ClubColorIndexFor(st.ClubColors, st.ClubNames);
    // The colour index is fixed when the context is built. WorldCupMode and the national painter,
    // however, are read each time a cell is painted.
    stats::NamePainter paint = [this, colors](Cell& cell) {
        DataEditScreen& edit = *w_.dataEdit;
        if (w_.state.WorldCupMode && edit.paintNationalName) {
            edit.paintNationalName(cell);
            return;
        }
        colors->Apply(cell);
    };
    return {w_.root,       w_.host,          st.ClubNames,
            st.Venues,     std::move(paint), stats::DataModeLabel(w_.DisplayForm()),
            st.CurrentYear};
}

void ClubViews::SetTitle(const std::string& cp932) { w_.SetSheetTitle(cp932); }

void ClubViews::ApplyStatusSwitch() {
    // Reruns the click handler of rg_Status, when that control exists and has one, so that the
    // switch's current choice is applied again after the view changes.
    if (Control* c = w_.controls.Find("rg_Status"); c && c->OnClick) c->OnClick();
}

void ClubViews::ShowFile(const stats::MatchFileView& view, bool wholeFile) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    // Any file that loaded becomes state.FileBuffer, whether or not it is armed for saving.
    if (view.loaded) w_.state.FileBuffer = view.buffer;
    // A whole file that loaded is armed for saving with its folder, name, size and source, and the
    // method returns. A partial view, or a file that failed to load, only gets its name shown in
    // the boxes.
    if (view.loaded && wholeFile) {
        w_.dataEdit->ArmSave(DataEditScreen::kMatchFile, view.file.folder, view.file.name,
                             view.file.byteCount, view.source, view.buffer);
        return;
    }
    // Named for the reader, but not offered for saving.
    s.edt_FilePath.SetText(view.file.folder);
    s.edt_FileName.SetText(view.file.name);
    if (view.loaded) s.edt_FileCnt.SetText(view.file.byteCount);
    w_.dataEdit->rg_FileType.SetIndex(DataEditScreen::kMatchFile);
}

void ClubViews::ShowSummary(const stats::SummaryGrid& grid) {
    StringGrid& g = w_.dataSheetPanel->SG_2;
    // Copies only the overlap between the summary's size and SG_2's current rows and columns.
    for (int r = 0; r < stats::kSummaryRows && r < g.RowCount(); ++r)
        for (int c = 0; c < stats::kSummaryColumns && c < g.ColCount(); ++c)
            g.SetCell(c, r, grid[r][c]);
}

// ---- The J-League panel -------------------------------------------------

void ClubViews::ClubChange(int league) {
    w_.HideEditPanels();
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    LeagueControls lc = League(league);
    SetTitle(Sj(kNothingShown));
    // Item 0 is the placeholder. The sheet is cleared, and the dependent year, opponent and picker
    // controls stay disabled until a club is chosen.
    if (lc.club.Index() <= 0) {
        w_.SheetCommand(Cmd::ClearSheet, 0);
        for (Control* c : std::initializer_list<Control*>{&lc.year, &lc.opponent, &lc.picker})
            c->SetEnabled(false);
        SetTitle(Sj(kNothingShown));
    } else {
        // Set before the commands run, because SeasonMatchList and ArchivedSeason take their club
        // list from CurrentLeague.
        w_.state.CurrentLeague = league;
        w_.SheetCommand(Cmd::ClearSheet, 0);
        w_.SheetCommand(Cmd::SeasonMatches, 0);
        w_.SheetCommand(Cmd::SeasonHistory, 0);
        // TrendChart reads the sheet, so it runs after the season matches and history are on it.
        w_.SheetCommand(Cmd::TrendChart, 0);
        w_.SheetCommand(Cmd::StatusBars, 0);
        for (Control* c : std::initializer_list<Control*>{&lc.year, &lc.opponent, &lc.picker})
            c->SetEnabled(true);
        ArchiveYearList(league);
        SetTitle(lc.club.Text() + Sj(" の ") + IntToStr(w_.state.CurrentYear) + Sj("年の成績"));
        w_.UseCellStyle(1);
    }
    // Runs on both branches, including when the club has just been cleared.
    ApplyStatusSwitch();
}

// Puts every league's club selector back to item 0 and disables its dependent controls. The sheet
// itself is not touched.
void ClubViews::ResetClubSelectors() {
    for (int league = 0; league < 3; ++league) {
        LeagueControls lc = League(league);
        lc.club.SetIndex(0);
        for (Control* c : std::initializer_list<Control*>{&lc.year, &lc.opponent, &lc.picker})
            c->SetEnabled(false);
    }
    SetTitle(Sj(kNothingShown));
}

void ClubViews::YearChange(int league) {
    w_.HideEditPanels();
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    LeagueControls lc = League(league);
    SetTitle(Sj(kNothingShown));
    w_.state.CurrentLeague = league;
    w_.SheetCommand(Cmd::ClearSheet, 0);
    // No club chosen: nothing to show (the selector is disabled then).
    if (lc.club.Index() <= 0) return;
    // Year item 0 means the current season, built as in ClubChange but without the status bars. A
    // chosen year reads the archive instead.
    if (lc.year.Index() <= 0) {
        w_.SheetCommand(Cmd::SeasonMatches, 0);
        w_.SheetCommand(Cmd::SeasonHistory, 0);
        w_.SheetCommand(Cmd::TrendChart, 0);
        SetTitle(lc.club.Text() + Sj(" の ") + IntToStr(w_.state.CurrentYear) + Sj("年の成績"));
        return;
    }
    w_.SheetCommand(Cmd::ArchivedSeason, 0);
    w_.SheetCommand(Cmd::TrendChart, 0);
    SetTitle(lc.club.Text() + Sj(" の ") + lc.year.Text() + Sj("年の成績"));
    w_.UseCellStyle(1);
}

void ClubViews::OpponentChange(int league) {
    w_.HideEditPanels();
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    LeagueControls lc = League(league);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    if (lc.club.Index() <= 0 || lc.opponent.Index() <= 0) {
        SetTitle(Sj(kNothingShown));
        return;
    }
    // The league is passed as the command's argument, and ClubHeadToHead range-checks it.
    w_.SheetCommand(Cmd::ClubHeadToHead, league);
    SetTitle(lc.club.Text() + Sj(" と ") + lc.opponent.Text() + Sj(" の対戦成績"));
    w_.UseCellStyle(1);
}

void ClubViews::ArchiveYearList(int league) {
    // When no archives exist, the year list is left as it was.
    if (!stats::ClubArchivesExist(w_.root)) return;
    LeagueControls lc = League(league);
    // Item 0 is the 年度 heading, so years start at index 1. This matches the Index() <= 0 checks
    // used elsewhere.
    std::vector<std::string> items{Sj("年度")};
    if (lc.club.Index() > 0)
        for (int year : stats::ClubArchiveYears(w_.root, w_.state.ClubNames, lc.club.Text(),
                                                w_.state.CurrentYear))
            items.push_back(IntToStr(year));
    lc.year.SetItems(std::move(items));
    lc.year.SetIndex(0);
}

void ClubViews::SeasonMatchList() {
    ComboBox& club = League(w_.state.CurrentLeague).club;
    if (club.Index() <= 0) return;
    ShowFile(stats::SeasonMatchList(Context(), club.Text(), w_.sheet), true);
}

void ClubViews::ShowSeasonOf(const std::string& club) {
    // Clears the cells directly rather than through Cmd::ClearSheet, and shows the named club
    // whatever the selectors hold.
    w_.sheet.ClearCells();
    ShowFile(stats::SeasonMatchList(Context(), club, w_.sheet), true);
    w_.UseCellStyle(1);
}

void ClubViews::ArchivedSeason() {
    LeagueControls lc = League(w_.state.CurrentLeague);
    if (lc.club.Index() <= 0 || lc.year.Index() <= 0) return;
    stats::ArchivedSeasonView view =
        stats::ArchivedSeason(Context(), lc.club.Text(), StrToInt(lc.year.Text()), w_.sheet);
    ShowFile(view, true);
    // The summary grid is filled only when the archive file loaded.
    if (view.loaded) ShowSummary(view.summary);
}

void ClubViews::ClubHeadToHead(int league) {
    if (league < 0 || league > 2) return;
    LeagueControls lc = League(league);
    if (lc.club.Index() <= 0 || lc.opponent.Index() <= 0) return;
    ShowSummary(
        stats::ClubHeadToHead(Context(), lc.club.Text(), lc.opponent.Text(), w_.sheet).summary);
}

void ClubViews::ClubTrendChart() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    Chart* const charts[] = {&s.Chart1, &s.Chart3, &s.Chart4};
    // Series 0 of the three trend charts is emptied before the new points go in; Chart5 is only
    // hidden.
    for (Chart* c : charts) c->ClearSeries(0);
    const stats::TrendChart data = stats::ClubTrendChart(w_.sheet, w_.DisplayForm());
    // The display form picks the chart; for example, form 1 (rank) draws into Chart3.
    Chart& chart = *charts[data.form];
    chart.SetCaption(data.title);
    const Rgb kPointColor{0, 0, 255};
    for (const stats::TrendPoint& p : data.points)
        chart.AddPoint(0, {p.label, p.value, kPointColor});
    // Only the drawn chart stays visible. The status panel, whose place the charts share, is
    // hidden.
    for (Chart* c : {&s.Chart1, &s.Chart3, &s.Chart4, &s.Chart5}) c->SetVisible(c == &chart);
    s.pStatus.SetVisible(false);
}

// ---- The forecast rows --------------------------------------------------

ClubViews::RowSides ClubViews::ForecastRowSides(int row) const {
    // A row out of range gives null sides, which SidesChosen reports as a missing home team.
    if (row < 0 || row >= kRows) return {};
    if (row < kMiniAFirst) {
        TotoSheet& f = *w_.totoSheet;
        return {f.cb_TotoHome[row].get(), f.cb_TotoAway[row].get()};
    }
    return MiniAndGoal3RowSides(row);
}

ClubViews::RowSides ClubViews::MiniAndGoal3RowSides(int row) const {
    std::string home, away;
    if (row < kMiniBFirst) {
        // For example, row 15 is mini A match 3, which gives cb_MiniAHome3 and cb_MiniAAway3.
        const std::string n = IntToStr(row - kMiniAFirst + 1);
        home = "cb_MiniAHome" + n;
        away = "cb_MiniAAway" + n;
    } else if (row < kGoal3First) {
        const std::string n = IntToStr(row - kMiniBFirst + 1);
        home = "cb_MiniBHome" + n;
        away = "cb_MiniBAway" + n;
    } else {
        // GOAL3 match k pairs teams 2k - 1 and 2k.
        const int k = row - kGoal3First + 1;
        // For example, row 24 gives k = 2, so the teams are cb_GoalTeam3 and cb_GoalTeam4.
        home = "cb_GoalTeam" + IntToStr(2 * k - 1);
        away = "cb_GoalTeam" + IntToStr(2 * k);
    }
    return {w_.controls.FindAs<ComboBox>(home), w_.controls.FindAs<ComboBox>(away)};
}

std::vector<EditBox*> ClubViews::RowScoreBoxes(int row) const {
    std::vector<std::string> names;
    if (row < 0 || row >= kRows) return {};
    if (row < kMiniAFirst)
        names = {"edt_Score" + IntToStr(row + 1)};
    else if (row < kMiniBFirst)
        names = {"edt_MiniAScore" + IntToStr(row - kMiniAFirst + 1)};
    else if (row < kGoal3First)
        names = {"edt_MiniBScore" + IntToStr(row - kMiniBFirst + 1)};
    else {
        const int k = row - kGoal3First + 1;
        // A GOAL3 row has one score box per team; for example, row 25 gives edt_GoalScore5 and
        // edt_GoalScore6. Every other row has a single box.
        names = {"edt_GoalScore" + IntToStr(2 * k - 1), "edt_GoalScore" + IntToStr(2 * k)};
    }
    std::vector<EditBox*> boxes;
    for (const std::string& n : names) boxes.push_back(w_.controls.FindAs<EditBox>(n));
    return boxes;
}

bool ClubViews::SidesChosen(const RowSides& sides) const {
    // Home is checked first, so when both sides are missing only the home message is shown.
    if (!sides.home || sides.home->Index() <= 0) {
        w_.host.ShowMessage(Sj("ホームチームを選択してください。"));
        return false;
    }
    if (!sides.away || sides.away->Index() <= 0) {
        w_.host.ShowMessage(Sj("アウェイチームを選択してください。"));
        return false;
    }
    return true;
}

void ClubViews::LatestTenClick(int row) {
    ShowRowPair(row, Cmd::LatestTenPair, " の最近10試合の成績");
}

void ClubViews::RowHeadToHeadClick(int row) { ShowRowPair(row, Cmd::RowHeadToHead, " の対戦成績"); }

void ClubViews::ShowRowPair(int row, Cmd command, const char* what) {
    const RowSides sides = ForecastRowSides(row);
    // The sides are checked before the busy box is raised and the sheet is cleared, so a missing
    // team leaves the sheet as it was.
    if (!SidesChosen(sides)) return;
    BusyBox busy(w_.ClubStatusBox(), w_.host);
    w_.SheetCommand(Cmd::ClearSheet, 0);
    w_.SheetCommand(command, row);
    SetTitle(sides.home->Text() + Sj(" と ") + sides.away->Text() + Sj(what));
    w_.UseCellStyle(0);
}

void ClubViews::ResultFetchClick(int row) {
    // Checked here so the message appears. FetchRowResult checks again, because its command can
    // also be issued on its own.
    if (!SidesChosen(ForecastRowSides(row))) return;
    w_.SheetCommand(Cmd::FetchRowResult, row);
}

void ClubViews::LatestTenPair(int row) {
    const RowSides sides = ForecastRowSides(row);
    // Unlike the click handlers, the command returns quietly, with no message, when a side is
    // missing.
    if (!sides.home || !sides.away || sides.home->Index() <= 0 || sides.away->Index() <= 0) return;
    stats::LatestTenPair(Context(), sides.home->Text(), sides.away->Text(), w_.state.WorldCupMode,
                         w_.sheet);
}

void ClubViews::RowHeadToHead(int row) {
    const RowSides sides = ForecastRowSides(row);
    if (!sides.home || !sides.away || sides.home->Index() <= 0 || sides.away->Index() <= 0) return;
    ShowSummary(stats::RowHeadToHead(Context(), sides.home->Text(), sides.away->Text(),
                                     w_.state.WorldCupMode, w_.sheet)
                    .summary);
}

void ClubViews::FetchRowResult(int row) {
    const RowSides sides = ForecastRowSides(row);
    if (!SidesChosen(sides)) return;
    stats::RowResultView view = stats::FetchRowResult(
        Context(), sides.home->Text(), sides.away->Text(), w_.state.WorldCupMode, w_.sheet);
    // Sort and save are offered by the club file views only.
    ShowFile(view, false);
    // When no score was found, the file view stays and the row's score boxes are left untouched.
    if (!view.score) return;
    std::vector<EditBox*> boxes = RowScoreBoxes(row);
    // The score goes in as if typed: the line's hit mark follows it.
    auto put = [](EditBox* box, const std::string& text) {
        if (!box) return;
        box->SetText(text);
        if (box->OnChange) box->OnChange();
    };
    if (boxes.size() == 1) {
        // A single box takes both goals, so "2" and "1" become "2-1". A GOAL3 row's two boxes each
        // take one side, and null boxes are skipped.
        put(boxes[0], view.score->first + "-" + view.score->second);
    } else if (boxes.size() == 2) {
        put(boxes[0], view.score->first);
        put(boxes[1], view.score->second);
    }
}

}  // namespace ks::ui
