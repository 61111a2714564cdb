#pragma once
// The demonstration database the program lays on its first start, and the
// generated databases of any size the benchmarks run on. Everything in it
// is generated from a fixed seed: the clubs and national teams are real
// names, their results are not.
#include <filesystem>
#include <string>

#include "core/Convert.h"

namespace ks::demo {

struct DemoSize {
    // 0: the clubs of the built-in club tables (with their colours and home
    // stadiums) in J1, J2 and J3, and two JFL clubs; otherwise this many
    // generated clubs, a third in each league.
    int clubs = 0;
    // Finished seasons before the current one.
    int seasons = 7;
    // 0: twelve national teams; otherwise this many generated countries.
    int countries = 0;
    // Finished years of national matches before the current one.
    int years = 8;
    // Saved rounds of each pool.
    int rounds = 40;
};

// Lays the database below `root`: registry, stadiums and competitions,
// every club's archived seasons and current season (played up to `today`),
// the standings of every season, the league records, saved toto, mini toto
// and GOAL3 rounds with their results, an income book, and the national
// teams' matches. Refuses (false, with `error`) when `root` already holds a
// Data folder: a user's data is never overwritten.
bool MakeRichDemo(const std::filesystem::path& root, const Date& today, std::string* error,
                  const DemoSize& size = {});

}  // namespace ks::demo
