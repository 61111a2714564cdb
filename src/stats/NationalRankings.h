#pragma once
// The national teams' long view over their current files and yearly
// archives: a country's all-time record by competition and region with its
// World Cup extremes; the win-rate ranking of every country in one
// competition; the World Cup rankings by points, scoring and defence rate;
// the World Cup matches of five goals or more; the World Cup clean sheets;
// and a country's record against every country. Each operation lists the
// two national folders once and reads every file straight from disk, as
// the data sheet would show it (header line and the first 101 match lines).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataSheet.h"
#include "stats/Rankings.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// The archives are looked for above these years: the record views and the
// clean sheets go back to the first international matches, the rankings to
// 1900.
constexpr int kNationalRecordBound = 1871;
constexpr int kNationalRankingBound = 1900;

// The most matches the big-scoring list collects.
constexpr int kBigScoreLimit = 65;

// `country`'s all-time record onto `sheet` (cleared by the caller);
// `competitions` are the national competition names up to the first empty
// one. False, and the sheet untouched, without the national folder.
bool NationalAllTimeRecord(const ViewContext& ctx, const std::vector<std::string>& competitions,
                           std::string_view country, DataSheet& sheet,
                           const RankingProgress& progress = {});

// The ranking of `countries` by win rate in `competition`; the caption for
// p_Mode1, or nullopt without the national folder.
std::optional<std::string> CompetitionWinRanking(const ViewContext& ctx,
                                                 const std::string& competition,
                                                 const std::vector<std::string>& countries,
                                                 DataSheet& sheet,
                                                 const RankingProgress& progress = {});

enum class WorldCupKey { Points, Scoring, Defence };

// The World Cup ranking of `countries` by `key`; the caption, or nullopt
// without the national folder.
std::optional<std::string> WorldCupRanking(const ViewContext& ctx, WorldCupKey key,
                                           const std::vector<std::string>& countries,
                                           DataSheet& sheet, const RankingProgress& progress = {});

// The World Cup matches in which a country scored five or more.
std::optional<std::string> WorldCupBigScores(const ViewContext& ctx,
                                             const std::vector<std::string>& countries,
                                             DataSheet& sheet,
                                             const RankingProgress& progress = {});

// The countries by World Cup matches without a goal against.
std::optional<std::string> WorldCupCleanSheets(const ViewContext& ctx,
                                               const std::vector<std::string>& countries,
                                               DataSheet& sheet,
                                               const RankingProgress& progress = {});

// `country`'s record against each of `countries`; false without the
// national folder.
bool NationalVersusAll(const ViewContext& ctx, std::string_view country,
                       const std::vector<std::string>& countries, DataSheet& sheet,
                       const RankingProgress& progress = {});

// A win rate in tenths of a percent: "66.6%", "0.0%", and "100%" for a
// perfect record.
std::string TenthsPercentText(long long tenths);
// Thousandths with three decimals: 1500 is "1.500", 833 is "0.833".
std::string ThousandthsText(long long thousandths);

}  // namespace ks::stats
