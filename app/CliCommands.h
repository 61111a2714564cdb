#pragma once
// The commands of kicksight-cli, each given its arguments after the
// command word; each returns the exit status.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/Convert.h"
#include "core/Host.h"

namespace ks::cli {

// import-openfootball FILE...: the report, one line each (UTF-8); exit 1
// when a file could not be read or written.
int ImportOpenFootball(Host& host, const std::filesystem::path& root, const Date& today,
                       const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// backtest --engine classic|elo|dc|best --from YEAR --to YEAR [--league J1]:
// "season YYYY n=N accuracy=A rps=R brier=B logloss=L" per season, then
// "all n=…" (fractions with four decimals; "-" where the engine gives no
// probabilities).
int Backtest(Host& host, const std::filesystem::path& root, const Date& today,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ks::cli
