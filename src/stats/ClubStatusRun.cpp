#include "stats/ClubStatusRun.h"

#include "core/FirstError.h"
#include "matches/StatusMath.h"
#include "stats/SeasonMatches.h"
#include "store/TextFile.h"

namespace ks::stats {

std::array<int, 6> ComputeClubValues(const DataRoot& root, Host& host, StandingsFiles& standings,
                                     std::string_view club, const Date& today,
                                     std::span<const std::string> domestic) {
    std::array<int, 6> values{};
    // A missing file leaves an empty match window: every value 0.
    if (std::optional<SheetImage> matches = LoadSeasonMatches(root, host, club)) {
        MatchWindowStatus s = MatchWindowStatusOf(*matches, domestic);
        values[kAttack] = s.attack;
        values[kDefence] = s.defence;
        values[kMomentum] = s.momentum;
        values[kStability] = s.stability;
        values[kLosingRun] = s.losingRun;
    }
    values[kOrganisation] = OrganisationOf(ReadSeasonHistory(standings, club, today));
    return values;
}

int ComputeAllClubStatus(const DataRoot& root, Host& host, const Date& today,
                         const LeagueClubLists& clubs, std::span<const std::string> domestic,
                         ClubStatusTable& table, const std::function<void()>& step) {
    StandingsFiles standings(root, host);
    // A club whose files cannot be read keeps zeros; every other club is
    // still computed, and the first error is raised at the end.
    FirstError error;
    int written = 0;
    for (const std::vector<std::string>& league : clubs) {
        for (const std::string& club : league) {
            if (club.empty() || written >= kStatusEntryLimit) break;
            std::array<int, 6> values{};
            error.Run(
                [&] { values = ComputeClubValues(root, host, standings, club, today, domestic); });
            table[written].name = club;
            table[written].values = values;
            ++written;
            if (step) step();
        }
    }
    error.Rethrow();
    return written;
}

const ClubStatus* FindClubStatus(const ClubStatusTable& table, std::string_view club) {
    if (club.empty()) return nullptr;
    for (const ClubStatus& s : table)
        if (s.name == club) return &s;
    return nullptr;
}

StatusBarColours StatusBars(const ClubStatusTable& table, std::string_view club) {
    StatusBarColours bars;
    for (auto& bar : bars) bar.fill(colors::kBarOff);
    const ClubStatus* s = FindClubStatus(table, club);
    if (!s) return bars;
    const int shown[5] = {s->values[kOrganisation], s->values[kStability], s->values[kMomentum],
                          s->values[kDefence], s->values[kAttack]};
    for (int b = 0; b < 5; ++b)
        for (int seg = 0; seg < 20 && seg < shown[b]; ++seg) bars[b][seg] = kBarOn;
    return bars;
}

std::vector<std::string> ReadDomesticCompetitions(const DataRoot& root) {
    std::vector<std::string> names;
    auto file = root.Resolve("Data\\Data_Category\\GameCate.txt");
    auto data = ReadWholeFile(file);
    if (!data) return names;
    for (std::string_view line : SplitLines(*data)) {
        if (names.size() == 20) break;
        names.emplace_back(line);
    }
    return names;
}

}  // namespace ks::stats
