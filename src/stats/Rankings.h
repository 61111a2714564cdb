#pragma once
// The long view over the archived seasons: a club's all-time record split
// by home and away, competition and region with its biggest wins and
// defeats; the rankings of all clubs by win rate, scoring rate and defence
// rate in one league; and a club's record against every other club. Every
// operation lists the archive folder once and reads each season file
// straight from disk, as the data sheet would show it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataSheet.h"
#include "stats/ViewContext.h"

namespace ks::stats {

// Called after each season file a ranking reads (the blinking progress
// sign).
using RankingProgress = std::function<void()>;

// `club`'s all-time record over its archived seasons onto `sheet` (which
// the caller has cleared). `tournaments` is the domestic tournament list
// up to its first empty name. False, and the sheet untouched, when the
// archive folder does not exist.
bool ClubAllTimeRecord(const ViewContext& ctx, const std::vector<std::string>& tournaments,
                       std::string_view club, DataSheet& sheet);

enum class RateKind { Win, Scoring, Defence };

// The ranking of `clubs` by `kind` over their matches of the competition
// `league` (a name of the tournament list) onto `sheet`; the caption for
// p_Mode1, or nullopt when the archive folder does not exist.
std::optional<std::string> RateRanking(const ViewContext& ctx, RateKind kind,
                                       const std::string& league,
                                       const std::vector<std::string>& clubs, DataSheet& sheet,
                                       const RankingProgress& progress = {});

// The rate text of a ranking row: "53.3%" for the win rate, "1.450" for
// the scoring and defence rates (truncated, never rounded).
std::string RankingRateText(RateKind kind, long long count, int matches);

// `club`'s record against each of `opponents` over its current season and
// every archived season onto `sheet`; false when a match folder is missing.
bool ClubVersusAll(const ViewContext& ctx, std::string_view club,
                   const std::vector<std::string>& opponents, DataSheet& sheet);

}  // namespace ks::stats
