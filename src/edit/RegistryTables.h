#pragma once
// The registry and stadium tables as their edit screens show and save
// them: the league club lists, the club colours and former names, the
// stadium lists and home-stadium tables, the competition names. The
// screens hand over the texts of their cells; reading, checking,
// asking and writing the files happens here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/AppState.h"
#include "core/ClubTables.h"
#include "core/Host.h"
#include "store/DataRoot.h"
#include "store/Registry.h"
#include "store/WriteGate.h"

namespace ks::edit {

// One table save as the screens do it: the gate checks the lines before
// the question (so that a Yes always leads to a write); Yes writes them and
// shows `saved`, No shows `abandoned`. True when written.
struct TableSave {
    FileKind kind = FileKind::Registry;
    fs::path file;
    std::vector<std::string> lines;
    std::string question, saved, abandoned;  // CP932
};
bool AskAndSave(Host& host, const TableSave& save);

// The club lists of J1, J2, J3 and JFL, in that order.
constexpr int kLeagueListCount = 4;
using LeagueNames = std::array<std::vector<std::string>, kLeagueListCount>;
struct LeagueLists {
    LeagueNames names;
    std::array<bool, kLeagueListCount> read{};  // the file was there and read
    std::array<bool, kLeagueListCount> cut{};   // it stops early (a NUL byte)
};
// A missing J1 or J2 list is reported; the lists that are there are still
// read, so that a save does not empty them. J3 and JFL may be missing.
LeagueLists ReadLeagueLists(Host& host, const DataRoot& root);
// Saves the lists as typed. Every name is checked first: one that cannot
// be a file name stops the whole save. New clubs are offered their match
// file (header alone). A list that was not read and is typed empty is left
// alone; one that was cut is never written over.
void SaveLeagueLists(Host& host, const DataRoot& root, const LeagueNames& typed,
                     const LeagueLists& asRead);
// The list of `league` (0 = J1 .. 2 = J3) from the standings' clubs. False
// when the write failed.
bool SaveLeagueFromStandings(const DataRoot& root, int league,
                             const std::vector<std::string>& names);

// The colour and former-name tables: `rows` are the rows on screen
// (`shownNames` their clubs); the lines of clubs the screen does not list
// are kept after them. The table in `state` is read again afterwards.
// The rows of a table as the screen shows them, each the texts of its cells.
using TableRows = std::vector<std::vector<std::string>>;
bool SaveColourTable(Host& host, const DataRoot& root, const TableRows& rows,
                     const std::vector<std::string>& shownNames, AppState& state);
bool SaveNameTable(Host& host, const DataRoot& root, const TableRows& rows,
                   const std::vector<std::string>& shownNames, AppState& state);

// The stadium names the screen lists for `region` (0 = J-League); nullopt,
// with the message shown, when the list cannot be read.
std::optional<std::vector<std::string>> ReadStadiumScreenList(Host& host, const DataRoot& root,
                                                              int region);
// The teams whose home stadiums the screen shows: the J1-J3 clubs, or the
// region's countries.
std::vector<std::string> RegionTeams(const DataRoot& root, int region);
// Saves the region's stadium list, then its home-stadium table (`tableRows`
// for the rows shown, `shownNames` their teams; the other teams' lines are
// kept), then reads the table into `venues`. Returns whether the list was
// written (the match-entry list is refilled then).
bool SaveStadiumTables(Host& host, const DataRoot& root, int region,
                       const std::vector<std::string>& listNames, const TableRows& tableRows,
                       const std::vector<std::string>& shownNames, VenueTable& venues);
// GameCate.txt and WorldCate.txt.
void SaveCompetitionNames(Host& host, const DataRoot& root,
                          const std::vector<std::string>& domestic,
                          const std::vector<std::string>& international);

// What the pick lists are filled from.
ListStatus ReadLeagueClubs(const DataRoot& root, int league, std::vector<std::string>& names);
ListStatus ReadRegionCountries(const DataRoot& root, int region, std::vector<std::string>& names);
bool ReadStadiumPickList(Host& host, const DataRoot& root, std::vector<std::string>& names);
std::optional<std::vector<std::string>> ReadCompetitions(const DataRoot& root, bool international);
// The home-stadium table of `region` (built in when there is no file) and
// the region's venue names.
void ReadVenueTable(Host& host, const DataRoot& root, int region, VenueTable& table);
bool ReadVenueNames(Host& host, const DataRoot& root, int region, std::vector<std::string>& names);
// The club colours and the clubs' former names.
void ReadColourTable(const DataRoot& root, ClubColorTable& table);
void ReadNameTable(const DataRoot& root, ClubNameTable& table);

}  // namespace ks::edit
