#pragma once
// Every played club match of the data tree, once each: read from the clubs'
// current-season files and their archives, the two clubs' lines of a match
// taken together. The files do not say which side was at home; the
// stadium does: the side whose home stadiums (the J-League home-stadium
// table) hold the match's stadium is the home side; of two clubs that
// share a ground, the one that lists it earlier. A ground neither lists
// belongs to a club that has no home ground on the table at all, when just
// one of the two has none. Otherwise (a neutral ground, a ground both list
// in the same place) the club whose line is read first is taken as the
// home side.
#include <string>
#include <vector>

#include "core/ClubTables.h"
#include "core/Convert.h"
#include "store/DataRoot.h"

namespace ks::stats {

struct PlayedMatch {
    Date date;
    std::string competition;  // CP932, as the file has it ("J1")
    std::string home, away;   // current names (CP932)
    int homeGoals = 0, awayGoals = 0;
};

// Oldest first (then by home club's name). Former names become the
// current name of their row in `names`; lines whose date or goals are not
// numbers are passed over.
std::vector<PlayedMatch> ReadPlayedMatches(const DataRoot& root, const ClubNameTable& names,
                                           const VenueTable& venues);

}  // namespace ks::stats
