#pragma once
// Walk-forward backtests of the engines on past results.
//
// The results are walked in date order. On each day that has matches to
// score, the engine is fitted on every result dated strictly before that
// day (all leagues) and forecasts that day's matches; only matches of the
// chosen seasons (season = calendar year) and league are scored. Nothing
// dated on or after a day reaches its forecasts, so a season's figures do
// not change when later seasons are added to the data.
//
// Scores of a forecast (p1, p0, p2) against the outcome (o1, o0, o2):
//   RPS     ((p1 - o1)^2 + (p1 + p0 - o1 - o0)^2) / 2
//   Brier   sum of (p - o)^2 over the three outcomes
//   log loss -ln p(outcome), p at least 1e-15
// each averaged over the matches; accuracy is the share of picks equal
// to the outcome.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Model.h"

namespace ks::model {

struct BacktestOptions {
    int firstSeason = 0, lastSeason = 9999;  // inclusive
    std::string league;                      // empty: every league
    DrawRule drawRule{};
};

struct Scores {
    int n = 0;
    int hits = 0;
    int draws = 0;      // matches that ended level
    int drawPicks = 0;  // picks of "0"
    double accuracy = 0;
    double drawRate = 0;
    // Absent for an engine that only picks.
    std::optional<double> rps, brier, logLoss;
};

struct SeasonScores {
    int season;
    Scores scores;
};

// Forecast probabilities in [lo, hi) (the last bin includes 1) against how
// often the outcome happened, over all three outcomes of every match.
struct ReliabilityBin {
    double lo = 0, hi = 0;
    int count = 0;
    double meanPredicted = 0;
    double observed = 0;  // share of the count that happened
};

// One scored match.
struct ScoredMatch {
    size_t index;  // into the results
    int outcome;
    int pick;
    std::optional<Forecast> forecast;
};

struct BacktestReport {
    std::vector<SeasonScores> seasons;  // ascending, seasons with matches only
    Scores overall;
    std::array<ReliabilityBin, 10> reliability{};  // empty for an engine that only picks
    std::vector<ScoredMatch> matches;              // in date order
};

// `results` in date order (std::invalid_argument otherwise, and for the
// classic engine, which the forecast layer runs).
BacktestReport RunBacktest(std::span<const Result> results, EngineKind engine,
                           const BacktestOptions& options = {});
// The same with a caller's model (for instance with other settings).
BacktestReport RunBacktest(std::span<const Result> results, Model& model,
                           const BacktestOptions& options = {});

// An engine that only picks: called for each scored match with the past
// results (all dated before the match's day) and the match itself, its
// goals set to -1; returns 0, 1 or 2 (kHomeWin, kDraw, kAwayWin).
using PickFunction = std::function<int(const Result& match, std::span<const Result> past)>;
BacktestReport RunPickBacktest(std::span<const Result> results, const PickFunction& pick,
                               const BacktestOptions& options = {});

// The scores and bins of scored matches (for instance forecasts combined
// after the runs); `results` are the ones the indices refer to.
BacktestReport Summarize(std::span<const Result> results, std::vector<ScoredMatch> matches);

}  // namespace ks::model
