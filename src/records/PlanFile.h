#pragma once
// The ticket plan of a saved round, kept beside the round file ("第512回.txt"
// -> "第512回.plan") so that the round file itself stays exactly as every
// reader of rounds knows it. CP932, CR LF after every line, every field
// followed by a comma:
//
//   plan,toto,第512回,
//   engine,最良,
//   goal,0,
//   budget,1600,
//   line,1,鹿島,浦和,0.452,0.268,0.28,100,
//   ...                                    one line per line of the pool
//
// A line holds its clubs (GOAL3: the team, then the opponent it was
// reckoned against), the outcome probabilities the plan was made from, in
// the pool's order, written so that they read back to the same doubles,
// per outcome "1" where the plan ticked the box itself ("0" for a box
// the player ticked or left empty), and per outcome the engine's mark:
// "1" a box the engine ticked itself, "2" the player's tick the engine
// agreed with, "0" none (files written before the marks were kept end
// after the plan's ticks and read as "0").
//
// A round saved after "確率" without a ticket plan keeps the engine's
// chances and marks in the same file, its first line ending "chances,";
// a line without chances has its probabilities empty:
//
//   plan,toto,第512回,chances,
//   engine,最良,
//   goal,0,
//   budget,0,
//   line,1,鹿島,浦和,0.452,0.268,0.28,000,100,
//   line,2,選択,選択,,,,000,000,
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ForecastFile.h"

namespace ks::records {

// An engine's mark on a pick box.
enum class EngineMark : char { None = '0', Own = '1', Agreed = '2' };

struct PlanLine {
    std::string home, away;  // CP932
    // Empty for a line the engine gave no chances (only without a plan).
    std::vector<double> probabilities;
    std::vector<bool> planTicks;
    // Per outcome; all None when the engine marked nothing.
    std::vector<EngineMark> engineMarks;
};

struct PlanFile {
    Pool pool = Pool::Toto;
    // False: the engine's chances and marks alone, no ticket plan.
    bool ticketPlan = true;
    std::string round;   // as the round box held it
    std::string engine;  // CP932: the engine's name as the sheet offers it
    int goal = 0;        // 0: the best chance of the top prize, 1: the best prize score
    long long budget = 0;
    std::vector<PlanLine> lines;
};

// The file as records of its kind (a comma in a club or engine name is
// remembered there, and refused by the write gate).
Records PlanRecords(const PlanFile& plan);
std::string FormatPlan(const PlanFile& plan);
// Nullopt for anything that is not a plan of `pool` with one well-formed
// line per line of the pool.
std::optional<PlanFile> ParsePlan(Pool pool, std::string_view data);

// Where the plan of a round file lives.
fs::path PlanPathFor(const fs::path& roundFile);

}  // namespace ks::records
