#pragma once
// A club's league seasons as the standings files remember them: the season
// record grid of the club view (sheet command 5) and the source of the
// organisation status value.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Convert.h"
#include "core/Host.h"
#include "stats/SummaryGrid.h"
#include "store/DataRoot.h"

namespace ks::stats {

// One season row: the year, "J1" or "J2", and the club's position, wins,
// draws and losses as the standings file gives them (CP932 texts).
struct SeasonRow {
    int year = 0;
    std::string category, position, wins, draws, losses;
};
using SeasonHistory = std::vector<SeasonRow>;

// The J1 and J2 standings files (Data\Data_Result\J1\<year>.txt ...), each
// read once per run: the status run asks for the same few files for every
// club. A missing folder or file shows its message every time it is asked
// for, as each club's season search reports it.
class StandingsFiles {
  public:
    StandingsFiles(const DataRoot& root, Host& host) : root_(root), host_(host) {}
    // Its files' club index points into the files' text it holds.
    StandingsFiles(const StandingsFiles&) = delete;
    StandingsFiles& operator=(const StandingsFiles&) = delete;

    // The fields of the club's line (field 1 equal to `club`, the first
    // such line after the header) in `leagueFolder` ("J1", "J2") of
    // `year`; an empty list when the club is not in the file. False when
    // the folder or file is missing (after its message: once per missing
    // file for the life of this object, so a run over every club reports
    // a missing season once, not once per club).
    bool FindClub(std::string_view leagueFolder, int year, std::string_view club,
                  std::vector<std::string>& fields);

  private:
    struct File {
        bool present = false;
        bool folderMissing = false;
        bool reported = false;
        std::string data;
        // Club name -> its line, both within `data`.
        std::unordered_map<std::string_view, std::string_view> clubs;
    };
    File& Get(std::string_view leagueFolder, int year);

    const DataRoot& root_;
    Host& host_;
    std::map<std::pair<std::string, int>, File> files_;
};

// The season the grid starts with: this year, or the previous one from
// January to May.
int NewestSeason(const Date& today);

// Up to seven seasons, newest first: each year is looked up in the J1 file,
// then in the J2 file when the club is not in J1; a season in neither gets
// no row. The search stops at the first missing J1 file, or J2 file when
// needed.
SeasonHistory ReadSeasonHistory(StandingsFiles& files, std::string_view club, const Date& today);
SeasonHistory ReadSeasonHistory(const DataRoot& root, Host& host, std::string_view club,
                                const Date& today);

// The season record grid: titles in row 0, one season per row from row 1,
// newest first, as many as the grid's rows hold.
SummaryGrid SeasonHistoryGrid(const SeasonHistory& history);

// The organisation value from season rows 1 to 5. A position that is not
// an integer throws ConversionError.
int OrganisationOf(const SeasonHistory& history);

}  // namespace ks::stats
