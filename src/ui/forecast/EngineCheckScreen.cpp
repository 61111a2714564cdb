/*
 * Backtests each engine in kEngines over the J1 seasons of the played match data. It writes one
 * sheet row per engine and season, plus a bold overall row, then plots the reliability bins of the
 * best engine on Chart_Reliability. The constructor configures the chart, hides it and hooks the
 * data-menu item; m4_9Click performs the whole check in one pass. Best has no backtest of its own:
 * it is built from the Elo and Dixon-Coles reports kept as the loop passes them.
 */
#include "ui/forecast/EngineCheckScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Cp932.h"
#include "forecast/EngineBacktest.h"
#include "ui/WindowModel.h"
#include "ui/edit/DataEditScreen.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/frame/Modes.h"
#include "ui/frame/Shell.h"
#include "ui/kit/BusyBox.h"

namespace ks::ui {
namespace {

struct EngineRow {
    forecast::BacktestChoice engine;
    const char* name;
};
// Order matters: Best must come after Elo and DixonColes, whose reports the loop has already
// stored by the time it reaches Best.
constexpr EngineRow kEngines[] = {
    {forecast::BacktestChoice::Classic, "従来"},
    {forecast::BacktestChoice::BaseRates, "過去の比率"},
    {forecast::BacktestChoice::AlwaysHome, "常に1"},
    {forecast::BacktestChoice::Elo, "Elo"},
    {forecast::BacktestChoice::DixonColes, "DC"},
    {forecast::BacktestChoice::Best, "最良"},
};
// The seasons the view scores.
constexpr int kSeasons = 6;

// Fixed decimals in printf style, e.g. Fixed(52.37, 1) gives 52.4; the optional overload shows -
// when there is no value.
std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
std::string Fixed(const std::optional<double>& v, int decimals) {
    return v ? Fixed(*v, decimals) : "-";
}

}  // namespace

EngineCheckScreen::EngineCheckScreen(WindowModel& w) : w_(w) {
    Chart& c = Chart_Reliability;
    c.SetCaption(Sj("確率の信頼度（最良）"));
    c.SetGeometry({652, 160, 424, 436});
    c.leftAxis = {false, 0, 100, false, Sj("実際の割合 %")};
    c.bottomAxis = {false, 0, 100, false, Sj("予想した確率 %")};
    c.legendVisible = true;
    c.pointMarks = true;
    c.lineColor = {0, 96, 192};
    c.lineWidth = 2;
    // Series 0 holds the observed rates and series 1 the diagonal where prediction equals outcome.
    c.AddSeries(Sj("実際"));
    c.AddSeries(Sj("ぴったり"));
    c.SetSeriesColor(1, {160, 160, 160});
    // The chart stays hidden until a check has filled it.
    c.SetVisible(false);
    w.controls.Add(c);
    w.shell->Menu("m4_9").OnClick = [this] { m4_9Click(); };
}

void EngineCheckScreen::m4_9Click() {
    w_.modes->HideEditPanels();
    w_.modes->EnterMode(0);
    // The busy box lives to the end of the method, covering the load and every backtest.
    BusyBox busy(w_.dataSheetPanel->edt_Info01, w_.host);
    w_.SheetCommand(1, 0);
    const forecast::PlayedData data = forecast::LoadPlayedData(w_.host, w_.root);
    // Seasons before this one that have J1 matches; the oldest is history only.
    const int thisYear = w_.host.Today().year;
    std::vector<int> seasons;
    for (const stats::PlayedMatch& m : data.played)
        if (m.competition == "J1" && m.date.year < thisYear &&
            (seasons.empty() || seasons.back() != m.date.year))
            seasons.push_back(m.date.year);
    std::sort(seasons.begin(), seasons.end());
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    // With a single season there would be nothing left to score after the history season.
    if (seasons.size() < 2) {
        w_.shell->p_Mode1.SetCaption(Sj("参考データ"));
        w_.host.ShowMessage(
            Sj("J1の試合データが2シーズン以上ないため、予想エンジンを検証できません。"));
        return;
    }
    model::BacktestOptions options;
    options.league = "J1";
    options.lastSeason = seasons.back();
    options.firstSeason =
        seasons[std::max<size_t>(1, seasons.size() > kSeasons ? seasons.size() - kSeasons : 1)];

    DataSheet& sheet = w_.sheet;
    const char* header[] = {"エンジン", "シーズン", "試合",    "的中率%", "RPS",
                            "Brier",    "対数損失", "引分率%", "引分予想"};
    for (int c = 0; c < 9; ++c) {
        sheet.At(0, c).text = Sj(header[c]);
        sheet.At(0, c).bold = true;
    }
    int row = 1;
    model::BacktestReport best, elo, dixonColes;
    for (const EngineRow& e : kEngines) {
        // The best engine is the blend of the two before it: blended from
        // their forecasts, not fitted again.
        model::BacktestReport report =
            e.engine == forecast::BacktestChoice::Best
                ? forecast::BestFromParts(data, dixonColes, elo)
                : forecast::RunEngineBacktest(w_.root, data, e.engine, options);
        auto put = [&](const std::string& season, const model::Scores& s) {
            // Rows past the sheet's end are dropped silently, and the row counter then stops
            // growing.
            if (row >= DataSheet::kRows) return;
            const std::string cells[] = {Sj(e.name),           season,
                                         IntToStr(s.n),        Fixed(100 * s.accuracy, 1),
                                         Fixed(s.rps, 4),      Fixed(s.brier, 4),
                                         Fixed(s.logLoss, 4),  Fixed(100 * s.drawRate, 1),
                                         IntToStr(s.drawPicks)};
            for (int c = 0; c < 9; ++c) sheet.At(row, c).text = cells[c];
            ++row;
        };
        for (const model::SeasonScores& s : report.seasons) put(IntToStr(s.season), s.scores);
        put(Sj("全体"), report.overall);
        // Bolds the last row written, which is the overall one while the sheet has room.
        for (int c = 0; c < 9; ++c) sheet.At(row - 1, c).bold = true;
        if (e.engine == forecast::BacktestChoice::Elo) elo = std::move(report);
        if (e.engine == forecast::BacktestChoice::DixonColes) dixonColes = std::move(report);
        if (e.engine == forecast::BacktestChoice::Best) best = std::move(report);
    }
    sheet.Touch();

    Chart& chart = Chart_Reliability;
    chart.ClearSeries(0);
    chart.ClearSeries(1);
    for (const model::ReliabilityBin& b : best.reliability)
        if (b.count > 0)
            chart.AddPoint(0, {IntToStr(std::lround(100 * b.meanPredicted)), 100 * b.observed, {}});
    chart.AddPoint(1, {"0", 0, {}});
    chart.AddPoint(1, {"100", 100, {}});
    chart.SetVisible(true);

    w_.shell->p_Mode1.SetCaption(Sj("予想エンジンの検証（J1 ") + IntToStr(options.firstSeason) +
                                 "-" + IntToStr(options.lastSeason) +
                                 Sj("、試合前の結果だけで予想）"));
    w_.dataEdit->EnableEditButtons(false);
    w_.dataSheetPanel->UseCellStyle(0);
}

}  // namespace ks::ui
