#include "forecast/ForecastTables.h"

#include <utility>
#include <vector>

#include "core/Cp932.h"

namespace ks::forecast {
namespace {

struct SeasonalRow {
    const char* club;
    std::array<int, 6> values;
};
const SeasonalRow kSeasonal[] = {
    {"鹿島", {3, 2, 1, 1, 2, 3}},   {"川崎F", {3, 3, 3, 2, 3, 3}},  {"G大阪", {2, 3, 3, 3, 3, 2}},
    {"広島", {2, 2, 2, 2, 2, 2}},   {"FC東京", {2, 2, 1, 1, 1, 2}}, {"浦和", {2, 2, 2, 2, 2, 2}},
    {"清水", {2, 2, 2, 2, 2, 2}},   {"新潟", {2, 2, 2, 2, 2, 2}},   {"名古屋", {2, 2, 2, 2, 2, 2}},
    {"横浜FM", {2, 1, 1, 1, 1, 2}}, {"磐田", {1, 2, 2, 2, 2, 1}},   {"京都", {1, 1, 1, 2, 1, 0}},
    {"大宮", {1, 1, 0, 0, 1, 1}},   {"神戸", {2, 2, 1, 0, 1, 2}},   {"山形", {2, 1, 1, 1, 1, 2}},
    {"C大阪", {3, 3, 2, 2, 2, 3}},  {"仙台", {3, 3, 2, 1, 1, 2}},   {"湘南", {2, 2, 1, 1, 2, 2}},
    {"横浜C", {1, 2, 2, 2, 2, 1}},  {"徳島", {1, 1, 0, 0, 1, 1}},   {"熊本", {0, 0, 0, 0, 0, 0}},
    {"柏", {1, 1, 1, 1, 1, 1}},     {"福岡", {2, 2, 1, 1, 1, 2}},   {"大分", {2, 1, 1, 0, 2, 2}},
    {"水戸", {2, 3, 3, 3, 2, 2}},   {"千葉", {1, 2, 2, 2, 2, 1}},   {"岡山", {0, 1, 2, 2, 1, 0}},
    {"愛媛", {2, 2, 3, 3, 3, 2}},   {"甲府", {3, 3, 2, 2, 2, 3}},   {"札幌", {2, 1, 0, 0, 1, 2}},
    {"北九州", {0, 0, 0, 0, 0, 0}}, {"岐阜", {0, 1, 2, 2, 1, 0}},   {"鳥栖", {0, 1, 2, 2, 1, 0}},
    {"栃木", {0, 0, 0, 0, 0, 0}},   {"東京V", {1, 2, 3, 3, 3, 2}},  {"富山", {0, 0, 1, 2, 1, 0}},
    {"草津", {0, 0, 1, 1, 1, 0}},
};

// Climate groups and their bonus in the temperature bands >= 35, 30-34,
// 25-29, 11-24, 6-10, 1-5 and <= 0.
struct ClimateGroup {
    std::array<const char*, 4> clubs;
    std::array<int, 7> bonus;
};
const ClimateGroup kClimate[] = {
    {{"京都", "C大阪"}, {8, 6, 3, 0, 0, 0, 0}},
    {{"北九州", "熊本", "大分", "福岡"}, {6, 4, 2, 0, 0, 0, 0}},
    {{"G大阪", "神戸", "広島"}, {4, 2, 1, 0, 0, 0, 0}},
    {{"岡山", "徳島", "鳥栖", "愛媛"}, {3, 1, 0, 0, 0, 0, 0}},
    {{"山形"}, {0, 0, 0, 0, 3, 4, 6}},
    {{"仙台", "新潟"}, {0, 0, 0, 0, 2, 3, 4}},
};

int TemperatureBand(int t) {
    if (t >= 35) return 0;
    if (t >= 30) return 1;
    if (t >= 25) return 2;
    if (t >= 11) return 3;
    if (t >= 6) return 4;
    if (t >= 1) return 5;
    return 6;
}

}  // namespace

SeasonalTable BuildSeasonalTable() {
    SeasonalTable table;
    size_t i = 0;
    for (const SeasonalRow& row : kSeasonal) {
        table[i].name = Sj(row.club);
        table[i].values = row.values;
        ++i;
    }
    return table;
}

int SeasonalPeriod(int month) { return (month % 12) / 2; }

int SeasonalValue(const SeasonalTable& table, std::string_view club, int month) {
    if (club.empty() || month < 1 || month > 12) return 0;
    for (const SeasonalEntry& e : table)
        if (e.name == club) return e.values[SeasonalPeriod(month)];
    return 0;
}

int ClimateBonus(std::string_view club, int temperature) {
    // The names converted once, in the order of kClimate.
    static const std::vector<std::pair<std::string, int>> kNames = [] {
        std::vector<std::pair<std::string, int>> names;
        for (size_t g = 0; g < std::size(kClimate); ++g)
            for (const char* name : kClimate[g].clubs)
                if (name) names.emplace_back(Sj(name), static_cast<int>(g));
        return names;
    }();
    for (const auto& [name, group] : kNames)
        if (name == club) return kClimate[group].bonus[TemperatureBand(temperature)];
    return 0;
}

}  // namespace ks::forecast
