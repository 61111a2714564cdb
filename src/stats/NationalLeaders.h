#pragma once
// The three national leader files in Data\Data_World\: TotalData1.txt
// holds the current winning runs, TotalData2.txt the average goals scored
// per match and TotalData3.txt the average goals conceded. Each line is a
// country and its value, each followed by a comma; a file holds at most 32
// lines, the first two sorted from the largest value, the third from the
// smallest.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/DataRoot.h"

namespace ks::stats {

constexpr int kLeaderLines = 32;

// The list box entries below each list's heading (CP932): the country, a
// blank, the value and "連勝", "得点" or "失点".
struct LeaderEntries {
    std::array<std::vector<std::string>, 3> lists;
};

// What one country's current file gives the leader files.
struct LeaderValues {
    int run = 0;                  // wins from the newest match down
    long long scored = 0;         // average goals for, in thousandths
    long long conceded = 100000;  // average goals against, in thousandths
};

// The values of a current file's contents: fewer than two matches give the
// averages 0 and 100, which keep a country with one match out of the lead.
LeaderValues LeaderValuesOf(const std::string& currentFile);

// Puts `country`'s values into the three files (replacing its line or
// adding one), sorts them and keeps the first 32 lines, each file written
// whole and atomically. The entries list only runs above 1. A country
// without a readable current file (or whose name cannot be a file name)
// changes nothing, and the entries show the files as they are. Nullopt,
// and nothing written, without Data\Data_World\.
std::optional<LeaderEntries> UpdateNationalLeaders(const DataRoot& root, std::string_view country);

// The entries of the files as they are: at most 32 lines each, every run
// listed. Nullopt without Data\Data_World\.
std::optional<LeaderEntries> ReadNationalLeaders(const DataRoot& root);

// An average in thousandths as the files hold it: "1.500", "0.833", and a
// whole average with one decimal, "2.0".
std::string AverageText(long long thousandths);

}  // namespace ks::stats
