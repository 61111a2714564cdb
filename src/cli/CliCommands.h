#pragma once
// The commands of kicksight-cli, each given its arguments after the
// command word; each returns the exit status.
#include <filesystem>
#include <istream>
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

// tickets --budget YEN [--pool toto|mini|goal3]: reads one line per line
// of the pool from `in`, its outcome probabilities separated by blanks
// (toto and mini toto "p1 p0 p2", GOAL3 the four goal counts 0 1 2 3+;
// blank lines are skipped), and prints the plan with the highest P(all
// right) within the budget: "line K: 1 0" per line (the covered outcomes
// in the pool's order), then "cost=YEN p13=… p12=… p11=…" (one pN per
// prize class, six decimals). Exit 2 for bad arguments or input.
int Tickets(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace ks::cli
