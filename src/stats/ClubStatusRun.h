#pragma once
// The status of every registered club (sheet command 99) and the status
// bars of one club (sheet command 6).
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "core/Color.h"
#include "core/Convert.h"
#include "core/Host.h"
#include "stats/SeasonHistory.h"
#include "store/DataRoot.h"

namespace ks::stats {

// The table holds at most this many computed clubs.
constexpr int kStatusEntryLimit = 81;

// The clubs of J1, J2 and J3 in list order (CP932 names, without the
// "選択" item); each list is read up to its first empty name.
using LeagueClubLists = std::array<std::vector<std::string>, 3>;

// One club's six values, in the order of StatusField: its match window
// from its current-season file and its organisation from the standings
// files. A missing club file (its message shown) gives 0 for the match
// values; a goals or position cell that is not an integer throws
// ConversionError.
std::array<int, 6> ComputeClubValues(const DataRoot& root, Host& host, StandingsFiles& standings,
                                     std::string_view club, const Date& today,
                                     std::span<const std::string> domestic);

// Recomputes `table` from its first entry on: J1, J2, then J3 clubs, each
// club's name and values into the next entry, until 81 entries are filled;
// entries past the last one written keep what they held. `step` runs after
// each club (the busy caption blinks there). A club whose files raise a
// ConversionError gets zeros and the run goes on; the first such error is
// raised once every club has been computed. Returns the number of entries
// written.
int ComputeAllClubStatus(const DataRoot& root, Host& host, const Date& today,
                         const LeagueClubLists& clubs, std::span<const std::string> domestic,
                         ClubStatusTable& table, const std::function<void()>& step);

// The entry of a club, by exact name; nullptr for an unknown or empty name.
const ClubStatus* FindClubStatus(const ClubStatusTable& table, std::string_view club);

// The colours of the status bar segments p_ST1_1 .. p_ST5_20, [bar][segment]:
// bar 0 (p_ST1) organisation, 1 stability, 2 momentum, 3 defence, 4
// attack; the first `value` segments blue, the rest grey. A club not in
// the table gets all grey; values above 20 colour the whole bar.
using StatusBarColours = std::array<std::array<Rgb, 20>, 5>;
constexpr Rgb kBarOn{0x44, 0x99, 0xCC};
StatusBarColours StatusBars(const ClubStatusTable& table, std::string_view club);

// The domestic competition table the weights are read from: the lines of
// Data\Data_Category\GameCate.txt, at most 20, in order; empty when the
// file is missing.
std::vector<std::string> ReadDomesticCompetitions(const DataRoot& root);

}  // namespace ks::stats
