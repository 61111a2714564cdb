// The match models' walk-forward figures on openfootball result files
// ("2019_jp1.txt" ...): per season and overall for the base rates, "always
// home", Elo, Dixon-Coles and the blend, then the draw rule's effect. The
// first season of the files is the warm-up; the rest is scored.
//
//   kicksight-model-tune [--tune] [--from Y] [--to Y] [--split Y] FILE...
//
// --tune adds the sweeps the engines' default settings were chosen from.
// --split Y adds each engine's figures over the seasons before Y and from
// Y on, to choose settings on one part and check them on the other.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "import/OpenFootball.h"
#include "model/Backtest.h"
#include "model/Blend.h"
#include "model/DixonColes.h"
#include "model/Elo.h"

using namespace ks;
using namespace ks::model;

namespace {

// The played matches of one openfootball file, in the file's league (from
// its title, else its name; "J1" when neither says).
std::vector<Result> LoadOpenFootball(const std::string& path) {
    // The whole file is read in binary and passed to the parser as one string.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    const import::OpenSeason season = import::ParseOpenFootball(text.str());
    // Malformed lines do not stop the run: their count and the first entry are reported, and the
    // parsed matches are still used.
    if (!season.malformedLines.empty())
        std::fprintf(stderr, "%s: %zu malformed lines (first %d)\n", path.c_str(),
                     season.malformedLines.size(), season.malformedLines.front());
    std::string league = season.league;
    // The league comes from the parsed title first, then from the file name, then falls back to
    // "J1", so every result gets a non-empty league.
    if (league.empty())
        league = import::LeagueFromFileName(std::filesystem::path(path).filename().string());
    if (league.empty()) league = "J1";
    std::vector<Result> out;
    out.reserve(season.matches.size());
    for (const import::OpenMatch& m : season.matches)
        out.push_back({m.date, league, m.home, m.away, m.homeGoals, m.awayGoals});
    return out;
}

std::string Opt(const std::optional<double>& v) {
    // The dash is padded to six characters, the width "%.4f" gives a value below 10, such as
    // 0.1234, so absent scores keep the columns aligned.
    if (!v) return "     -";
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", *v);
    return b;
}

void PrintRow(const std::string& engine, const std::string& season, const Scores& s) {
    // The column order matches the header printed in main: engine, season, n, acc, RPS, Brier,
    // LogLoss, draws, 0pk.
    std::printf("%-12s %-9s %5d  %5.1f%%  %s  %s  %s  %5.1f%%  %4d\n", engine.c_str(),
                season.c_str(), s.n, 100 * s.accuracy, Opt(s.rps).c_str(), Opt(s.brier).c_str(),
                Opt(s.logLoss).c_str(), 100 * s.drawRate, s.drawPicks);
}

void PrintReport(const std::string& engine, const BacktestReport& r, bool seasons) {
    // With seasons set, one row is printed for each scored season, followed by the "all" row; the
    // draw-rule comparison passes false and prints only "all".
    if (seasons)
        for (const SeasonScores& s : r.seasons)
            PrintRow(engine, std::to_string(s.season), s.scores);
    PrintRow(engine, "all", r.overall);
}

// The figures of the scored matches of seasons [first, last].
Scores SeasonsPart(std::span<const Result> results, const BacktestReport& r, int first, int last) {
    std::vector<ScoredMatch> part;
    for (const ScoredMatch& m : r.matches) {
        // m.index refers to a position in `results`, so the same sorted vector that the backtest
        // ran on must be passed here.
        const int y = results[m.index].date.year;
        if (y >= first && y <= last) part.push_back(m);
    }
    // The selected matches are summarised again from scratch, so the part's figures are recomputed
    // rather than taken from the per-season rows.
    return Summarize(results, std::move(part)).overall;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The forecasts of `base` re-picked under `rule`.
BacktestReport Repick(std::span<const Result> results, const BacktestReport& base,
                      const DrawRule& rule) {
    // The matches are copied and only the pick is redone under `rule`; the forecasts stay as they
    // were, so any difference comes from the pick alone.
    std::vector<ScoredMatch> ms = base.matches;
    for (ScoredMatch& m : ms) m.pick = PickOf(*m.forecast, rule);
    return Summarize(results, std::move(ms));
}

BacktestReport Blended(std::span<const Result> results, const BacktestReport& dc,
                       const BacktestReport& elo, double w, const DrawRule& rule) {
    // Matches are paired by position, so this relies on both reports having scored the same
    // matches in the same order, as happens when they come from the same results and options.
    std::vector<ScoredMatch> ms = dc.matches;
    for (size_t i = 0; i < ms.size(); ++i) {
        ms[i].forecast = Blend(*dc.matches[i].forecast, *elo.matches[i].forecast, w);
        ms[i].pick = PickOf(*ms[i].forecast, rule);
    }
    return Summarize(results, std::move(ms));
}

void Sweep(std::span<const Result> results, const BacktestOptions& opt, const std::string& name,
           const std::vector<double>& values,
           const std::function<std::unique_ptr<Model>(double)>& make) {
    // Each value gets a new model and a full backtest; rps and logLoss are dereferenced without a
    // check, so an empty scored set would break here.
    for (double v : values) {
        auto model = make(v);
        const auto r = RunBacktest(results, *model, opt);
        std::printf("  %-22s %8.3f  acc %5.1f%%  RPS %.4f  LL %.4f\n", name.c_str(), v,
                    100 * r.overall.accuracy, *r.overall.rps, *r.overall.logLoss);
    }
}

void Tune(std::span<const Result> results, const BacktestOptions& opt) {
    std::printf("\nDixon-Coles sweeps (others at their defaults)\n");
    // Builds a maker that starts from default DixonColesParams and changes one field, so each
    // sweep varies one setting and leaves the rest at their defaults.
    auto dc = [&](std::function<void(DixonColesParams&, double)> set) {
        return [set](double v) {
            DixonColesParams p;
            set(p, v);
            return std::unique_ptr<Model>(new DixonColesModel(p));
        };
    };
    Sweep(results, opt, "halfLifeDays", {45, 120, 180, 270, 365, 500, 730},
          dc([](auto& p, double v) { p.halfLifeDays = v; }));
    Sweep(results, opt, "homeHalfLifeDays", {60, 90, 120, 180, 270, 365, 730},
          dc([](auto& p, double v) { p.homeHalfLifeDays = v; }));
    Sweep(results, opt, "ridge", {0.5, 1, 2, 3, 5, 8, 12},
          dc([](auto& p, double v) { p.ridge = v; }));
    Sweep(results, opt, "newClubWeight", {0, 2, 4, 8, 12, 20},
          dc([](auto& p, double v) { p.newClubWeight = v; }));
    Sweep(results, opt, "newAttack", {0, -0.05, -0.1, -0.15, -0.2, -0.3},
          dc([](auto& p, double v) { p.newAttack = v; }));
    Sweep(results, opt, "newDefence", {0, -0.05, -0.1, -0.15, -0.2, -0.3},
          dc([](auto& p, double v) { p.newDefence = v; }));
    // A flag setting is swept as 0 and 1 and turned into a bool.
    Sweep(results, opt, "lowScoreCorrection", {0, 1},
          dc([](auto& p, double v) { p.lowScoreCorrection = v != 0; }));

    std::printf("\nElo sweeps (others at their defaults)\n");
    auto elo = [&](std::function<void(EloParams&, double)> set) {
        return [set](double v) {
            EloParams p;
            set(p, v);
            return std::unique_ptr<Model>(new EloModel(p));
        };
    };
    Sweep(results, opt, "k", {10, 15, 20, 25, 30, 40}, elo([](auto& p, double v) { p.k = v; }));
    Sweep(results, opt, "homeBonus", {0, 25, 50, 75, 100},
          elo([](auto& p, double v) { p.homeBonus = v; }));
    Sweep(results, opt, "seasonCarry", {0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
          elo([](auto& p, double v) { p.seasonCarry = v; }));
    Sweep(results, opt, "newClubRating", {0, -30, -60, -90, -120},
          elo([](auto& p, double v) { p.newClubRating = v; }));
    Sweep(results, opt, "calibrationHalfLife", {120, 180, 365, 730, 1500},
          elo([](auto& p, double v) { p.calibrationHalfLifeDays = v; }));
    Sweep(results, opt, "fitCalibration", {0, 1},
          elo([](auto& p, double v) { p.fitCalibration = v != 0; }));
}

}  // namespace

int main(int argc, char** argv) {
    bool tune = false;
    // Zero means unset. atoi returns 0 for text that is not a number, so a bad value falls back to
    // the default; any unknown argument, including an option given last with no value, is taken as
    // a file.
    int from = 0, to = 0, split = 0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--tune"))
            tune = true;
        else if (!std::strcmp(argv[i], "--from") && i + 1 < argc)
            from = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--to") && i + 1 < argc)
            to = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--split") && i + 1 < argc)
            split = std::atoi(argv[++i]);
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::fprintf(
            stderr,
            "usage: kicksight-model-tune [--tune] [--from Y] [--to Y] [--split Y] FILE...\n");
        return 2;
    }
    std::vector<Result> results;
    for (const auto& f : files) {
        auto part = LoadOpenFootball(f);
        results.insert(results.end(), part.begin(), part.end());
    }
    // The files are joined and sorted by date; stable_sort keeps file order for matches on the
    // same date. The walk-forward backtest needs this chronological order.
    std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
        return CompareDate(a.date, b.date) < 0;
    });
    // Without results there is no front or back to read the season range from.
    if (results.empty()) return 1;
    BacktestOptions opt;
    // By default the first year in the data is the warm-up: files covering 2019 to 2023 score 2020
    // to 2023.
    opt.firstSeason = from ? from : results.front().date.year + 1;
    opt.lastSeason = to ? to : results.back().date.year;
    std::printf("%zu results, %d-%d scored\n\n", results.size(), opt.firstSeason, opt.lastSeason);
    std::printf("%-12s %-9s %5s  %6s  %6s  %6s  %6s  %6s  %4s\n", "engine", "season", "n", "acc",
                "RPS", "Brier", "LogLoss", "draws", "0pk");

    struct Run {
        std::string name;
        EngineKind engine;
        BacktestReport report;
        double seconds;
    };
    // The order matters: later code takes Elo, Dixon-Coles and Best by the indices 2, 3 and 4.
    std::vector<Run> runs = {{"base rates", EngineKind::BaseRates, {}, 0},
                             {"always home", EngineKind::AlwaysHome, {}, 0},
                             {"Elo", EngineKind::Elo, {}, 0},
                             {"Dixon-Coles", EngineKind::DixonColes, {}, 0},
                             {"Best", EngineKind::Best, {}, 0}};
    for (Run& r : runs) {
        const auto t0 = std::chrono::steady_clock::now();
        r.report = RunBacktest(results, r.engine, opt);
        r.seconds = Seconds(t0);
        PrintReport(r.name, r.report, true);
        std::printf("\n");
    }
    // A split must leave at least one season on each side: with 2020 to 2023 scored, a split of
    // 2022 prints 2020-2021 and 2022-2023, and a split of 2020 prints nothing.
    if (split > opt.firstSeason && split <= opt.lastSeason) {
        const std::string before =
            std::to_string(opt.firstSeason) + "-" + std::to_string(split - 1);
        const std::string after = std::to_string(split) + "-" + std::to_string(opt.lastSeason);
        for (const Run& r : runs) {
            PrintRow(r.name, before, SeasonsPart(results, r.report, opt.firstSeason, split - 1));
            PrintRow(r.name, after, SeasonsPart(results, r.report, split, opt.lastSeason));
        }
        std::printf("\n");
    }
    std::printf("run time:");
    for (const Run& r : runs) std::printf("  %s %.2f s", r.name.c_str(), r.seconds);
    std::printf("\n");

    const BacktestReport& elo = runs[2].report;
    const BacktestReport& dc = runs[3].report;
    const BacktestReport& best = runs[4].report;

    std::printf("\nThe draw rule (p0 >= %.2f and |p1 - p2| <= %.2f) against arg-max alone\n",
                opt.drawRule.minDraw, opt.drawRule.maxGap);
    // For each of the three engines, the first row re-picks its forecasts by arg-max alone and the
    // second shows its picks under the default draw rule.
    for (int i : {2, 3, 4}) {
        PrintReport(runs[i].name + " argmax", Repick(results, runs[i].report, kArgMaxOnly), false);
        PrintReport(runs[i].name + " rule", runs[i].report, false);
    }

    std::printf("\nReliability of Best (bin, n, mean predicted, observed)\n");
    for (const ReliabilityBin& b : best.reliability)
        std::printf("  [%.1f, %.1f)  %5d  %.3f  %.3f\n", b.lo, b.hi, b.count, b.meanPredicted,
                    b.observed);

    // The blend, grid and sweep sections below run only with --tune.
    if (!tune) return 0;

    std::printf("\nBlend weight on Dixon-Coles (draw rule at its default)\n");
    // Repeatedly adding 0.1 leaves the last step near 1 but not exactly 1, so the slack in the
    // bound keeps w = 1.0 in the run, giving eleven weights.
    for (double w = 0; w <= 1.0001; w += 0.1) {
        const auto r = Blended(results, dc, elo, w, opt.drawRule);
        std::printf("  w %.1f  acc %5.1f%%  RPS %.4f  Brier %.4f  LL %.4f\n", w,
                    100 * r.overall.accuracy, *r.overall.rps, *r.overall.brier, *r.overall.logLoss);
    }

    std::printf("\nDraw rule grid on Best: accuracy (draw picks)\n        gap:");
    const std::vector<double> gaps = {0.0, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.15, 0.20};
    for (double g : gaps) std::printf("  %9.2f", g);
    std::printf("\n");
    // The same slack keeps 0.34 in the run despite the accumulated rounding, giving eleven
    // threshold rows of nine gaps each.
    for (double t = 0.24; t <= 0.3401; t += 0.01) {
        std::printf("  p0>=%.2f  ", t);
        for (double g : gaps) {
            // t is the minimum draw probability and g the largest allowed gap between the other
            // two, matching the order in the draw-rule header above; each cell re-picks Best's
            // unchanged forecasts.
            const auto r = Repick(results, best, DrawRule{t, g});
            std::printf("  %5.1f%%(%3d)", 100 * r.overall.accuracy, r.overall.drawPicks);
        }
        std::printf("\n");
    }
    // The parameter sweeps come last because each one runs a full backtest for every value, making
    // them the slowest part.
    Tune(results, opt);
    return 0;
}
