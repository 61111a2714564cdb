#pragma once
// A club's record in the user's saved pool rounds: every round, newest
// first, in which the club was forecast, with its picks, score and hit
// mark, and the counts of hits by single, double and triple picks. The
// all-clubs table sets each club's hit rate side by side and keeps the
// five best in the pool's total file.
//
// The round files are parsed once into `HistoryRounds`; any number of
// club histories are then taken from that without reading again.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "core/DataSheet.h"
#include "records/ForecastFile.h"
#include "stats/SummaryGrid.h"
#include "store/DataRoot.h"

namespace ks::records {

// Where a history scan starts: the highest toto round found by the last
// scan of the toto folder (for all three pools), and the oldest toto round
// of the settings, below which the toto and mini toto scans end.
struct HistoryStart {
    int newest = 0;
    int totoOldest = 0;
};

// The round numbers a history visits, newest first. After each round the
// scan ends when the next number is below 1; toto and mini toto also end
// below `totoOldest`, GOAL3 when the next number is above 1000 (so a scan
// that starts above 1001 reads one round only).
std::vector<int> HistoryRoundNumbers(Pool pool, HistoryStart start);

struct NumberedRound {
    int number = 0;
    PoolRound round;
};
// The files of the visited rounds that exist and carry the pool's tag,
// each read whole once, in visiting order.
struct HistoryRounds {
    Pool pool = Pool::Toto;
    std::vector<NumberedRound> rounds;
};
// `more`, when given, sees each round as it is added and ends the reading
// by returning false.
HistoryRounds ReadHistoryRounds(const DataRoot& root, Pool pool, HistoryStart start,
                                const std::function<bool(const NumberedRound&)>& more = {});

enum PickKind { kSingle = 0, kDouble = 1, kTriple = 2 };

// One listed round. Toto and mini toto: the match line (home and away as
// the file has them, three picks). GOAL3: the club's own team line, with
// the two teams of its pair as home and away and four goal picks.
struct HistoryLine {
    int round = 0;
    std::string category, home, away;
    std::vector<bool> picks;
    std::string score, mark;
};

struct ClubHistory {
    std::vector<HistoryLine> lines;
    int matches = 0, hits = 0;
    // By pick kind. Toto and mini toto count the hits of single and double
    // picks only; GOAL3 counts all three, and a line with all four goal
    // boxes ticked has no kind.
    std::array<int, 3> kinds{}, kindHits{};
    // hits * 100 / matches, truncated; 0 without matches.
    int Rate() const { return matches > 0 ? hits * 100 / matches : 0; }
};

// At most this many matches are listed: one sheet row each below the
// header.
constexpr int kHistoryCap = 100;

ClubHistory HistoryOf(const HistoryRounds& rounds, std::string_view club);
// One club's history read from the pool's folder: the reading stops once
// the history is full, so a club forecast every round costs a hundred
// files, not all of them.
ClubHistory ReadClubHistory(const DataRoot& root, Pool pool, HistoryStart start,
                            std::string_view club);

// The history on the sheet (cleared beforehand by the caller): the
// header in the pool's colour, one row per listed line, club colouring
// on home and away, and for toto and mini toto the running number in
// column 9.
void DrawHistory(const ClubHistory& h, Pool pool, DataSheet& sheet, const ClubColorTable& colors,
                 const ClubNameTable& names);
// The summary grid of a history: its title, totals and counts by kind.
stats::SummaryGrid HistorySummary(const ClubHistory& h, Pool pool, std::string_view club);

struct ClubRate {
    std::string name;
    int matches = 0, hits = 0, rate = 0;
};
// Every club's totals, in list order, from the same parsed rounds.
std::vector<ClubRate> ClubRates(const HistoryRounds& rounds, const std::vector<std::string>& clubs);

// The all-clubs table on the sheet: clubs 1-18 in columns 0-2, 19-40 in
// columns 3-5, the rest in columns 6-8, each with its hits "/" matches and
// its coloured rate. Returns the five best as the total file holds them
// ("鹿島67%"), best first; a club enters only with a rate above the
// current fifth, so a tie keeps the earlier club.
std::vector<std::string> DrawAllClubs(const std::vector<ClubRate>& rates, Pool pool,
                                      DataSheet& sheet, const ClubColorTable& colors,
                                      const ClubNameTable& names);

// The pool's total file: TotalToto.txt, TotalMini.txt, TotalGoal.txt in
// its round folder.
fs::path TotalsFile(const DataRoot& root, Pool pool);
// The five lines written whole; nothing is written (false) when the
// pool's folder is missing.
bool WriteTotals(const DataRoot& root, Pool pool, const std::vector<std::string>& lines);
// The lines of an existing total file; nullopt when there is none.
std::optional<std::vector<std::string>> ReadTotals(const DataRoot& root, Pool pool);

}  // namespace ks::records
