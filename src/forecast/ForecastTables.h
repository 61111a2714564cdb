#pragma once
// The fixed tables of the toto forecast: the seasonal condition of the
// clubs by two-month period and the home side's climate bonus by
// temperature.
#include <array>
#include <string>
#include <string_view>

namespace ks::forecast {

// One club's condition in the periods Dec-Jan, Feb-Mar, Apr-May, Jun-Jul,
// Aug-Sep and Oct-Nov.
struct SeasonalEntry {
    std::string name;  // CP932; empty = free entry
    std::array<int, 6> values{};
};
constexpr int kSeasonalTableSize = 100;
using SeasonalTable = std::array<SeasonalEntry, kSeasonalTableSize>;

// The program's table: 37 clubs, the other entries free.
SeasonalTable BuildSeasonalTable();
// 0 for December and January, 1 for February and March ... 5 for October
// and November.
int SeasonalPeriod(int month);
// The club's value for `month` (1..12); 0 for a club that is not listed.
int SeasonalValue(const SeasonalTable& table, std::string_view club, int month);

// The bonus a home club (CP932 name) gets at `temperature` degrees: the
// clubs of hot cities gain in the heat, those of cold ones in the cold;
// every other club gets 0.
int ClimateBonus(std::string_view club, int temperature);

}  // namespace ks::forecast
