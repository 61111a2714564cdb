#pragma once
// The sheet commands by name. Each value is the command's number in the
// program (the driver's "command N ARG" takes these numbers); the table
// below holds one row per command with what it does to the shown file.
#include <cstdint>
#include <optional>

namespace ks {

enum class Cmd : uint8_t {
    FillSelectionLists = 0,
    ClearSheet = 1,
    Standings = 2,        // the chosen season's standings file
    SeasonMatches = 3,    // the club's season, newest first
    TrendChart = 4,       // the club's trend chart
    SeasonHistory = 5,    // the club's seasons on the status panel
    StatusBars = 6,       // the club's status bars
    LatestTenPair = 7,    // the latest ten of a row's two clubs
    PoolClubHistory = 8,  // toto / mini toto: a club's lines in the saved rounds
    TotoRound = 9,        // a saved toto round
    Editable = 10,        // every cell editable
    ReadOnly = 11,        // every cell read-only
    SaveMatchSheet = 12,  // the sheet back to its match file
    SaveStandings = 13,   // the sheet back to its standings file
    CountryFile = 14,     // a country's current match file
    SortStandings = 15,   // the standings sheet sorted
    SortMatchSheet = 16,  // the match sheet sorted by date
    TotoSummary = 17,     // a hundred toto rounds' summary
    IncomeBook = 18,      // the income book's year
    SortIncome = 19,      // the income sheet sorted
    SaveIncome = 20,      // the sheet back to its income file
    ArchivedSeason = 21,  // an archived season of the club
    TeamList = 22,        // the club registry
    SaveTeamList = 23,
    Stadiums = 24,  // the stadium registry
    SaveStadiums = 25,
    ClubColours = 26,      // the club colours
    TestClubColours = 27,  // the club colours tried on the sheet
    SaveClubColours = 28,
    Categories = 29,  // the competition names
    SaveCategories = 30,
    MiniRound = 31,     // a saved mini toto round
    MiniSummary = 32,   // a hundred mini toto rounds' summary
    Goal3Round = 33,    // a saved GOAL3 round
    Goal3Summary = 34,  // a hundred GOAL3 rounds' summary
    CountryArchivedYear = 35,
    CountryHeadToHead = 36,
    Goal3AllClubs = 37,      // GOAL3: every club's lines in the saved rounds
    ClubHeadToHead = 38,     // the club against the chosen opponent
    RowHeadToHead = 39,      // a row's two clubs against each other
    PoolAllClubs = 40,       // toto / mini toto: every club's lines
    Goal3ClubHistory = 41,   // GOAL3: a club's lines in the saved rounds
    ComputeStandings = 42,   // a league's standings computed from its match files
    ListFromStandings = 43,  // the club registry's order from the standings sheet
    FetchRowResult = 44,     // a row's result from the other club's file
    LayoutSheet = 45,        // the template row's columns to every row
    LayoutMatchResults = 46,
    LayoutDefault = 47,
    LayoutStadiums = 48,
    LayoutCategories = 49,
    LayoutNationalResults = 50,
    LayoutImportNames = 51,
    CountryTrendChart = 54,
    ClubSeasonFile = 55,  // the club's whole season file, its save armed
    ImportNames = 60,     // an import name table
    SaveImportNames = 61,
    UpdateLeaders = 62,  // the national leader lists computed
    ShowLeaders = 63,    // the national leader lists shown
    ClubNames = 64,      // the club name registry
    SaveClubNames = 65,
    StatusRun = 99,  // every club's status computed
};

constexpr int Number(Cmd c) { return static_cast<int>(c); }

struct CmdTraits {
    Cmd cmd;
    // What the sheet shows stays the file the data-edit boxes name: the
    // command does not fill the sheet with something else (the saves, the
    // sorts, the layouts, the read-only switch, the side displays).
    bool keepsShownFile;
};

inline constexpr CmdTraits kCmdTraits[] = {
    {Cmd::FillSelectionLists, true},
    {Cmd::ClearSheet, false},
    {Cmd::Standings, false},
    {Cmd::SeasonMatches, false},
    {Cmd::TrendChart, true},
    {Cmd::SeasonHistory, true},
    {Cmd::StatusBars, true},
    {Cmd::LatestTenPair, false},
    {Cmd::PoolClubHistory, false},
    {Cmd::TotoRound, false},
    {Cmd::Editable, true},
    {Cmd::ReadOnly, true},
    {Cmd::SaveMatchSheet, true},
    {Cmd::SaveStandings, true},
    {Cmd::CountryFile, false},
    {Cmd::SortStandings, true},
    {Cmd::SortMatchSheet, true},
    {Cmd::TotoSummary, false},
    {Cmd::IncomeBook, false},
    {Cmd::SortIncome, true},
    {Cmd::SaveIncome, true},
    {Cmd::ArchivedSeason, false},
    {Cmd::TeamList, false},
    {Cmd::SaveTeamList, false},
    {Cmd::Stadiums, false},
    {Cmd::SaveStadiums, false},
    {Cmd::ClubColours, false},
    {Cmd::TestClubColours, false},
    {Cmd::SaveClubColours, false},
    {Cmd::Categories, false},
    {Cmd::SaveCategories, false},
    {Cmd::MiniRound, false},
    {Cmd::MiniSummary, false},
    {Cmd::Goal3Round, false},
    {Cmd::Goal3Summary, false},
    {Cmd::CountryArchivedYear, false},
    {Cmd::CountryHeadToHead, false},
    {Cmd::Goal3AllClubs, false},
    {Cmd::ClubHeadToHead, false},
    {Cmd::RowHeadToHead, false},
    {Cmd::PoolAllClubs, false},
    {Cmd::Goal3ClubHistory, false},
    {Cmd::ComputeStandings, false},
    {Cmd::ListFromStandings, true},
    {Cmd::FetchRowResult, false},
    {Cmd::LayoutSheet, true},
    {Cmd::LayoutMatchResults, true},
    {Cmd::LayoutDefault, true},
    {Cmd::LayoutStadiums, true},
    {Cmd::LayoutCategories, true},
    {Cmd::LayoutNationalResults, true},
    {Cmd::LayoutImportNames, true},
    {Cmd::CountryTrendChart, true},
    {Cmd::ClubSeasonFile, false},
    {Cmd::ImportNames, false},
    {Cmd::SaveImportNames, true},
    {Cmd::UpdateLeaders, true},
    {Cmd::ShowLeaders, true},
    {Cmd::ClubNames, false},
    {Cmd::SaveClubNames, false},
    {Cmd::StatusRun, false},
};

constexpr bool EachCommandOnce() {
    for (const CmdTraits& a : kCmdTraits) {
        int seen = 0;
        for (const CmdTraits& b : kCmdTraits) seen += a.cmd == b.cmd;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(EachCommandOnce(), "one row a command");

// The row of `c`; every command has one.
constexpr const CmdTraits& Traits(Cmd c) {
    for (const CmdTraits& t : kCmdTraits)
        if (t.cmd == c) return t;
    return kCmdTraits[0];  // not reached: the table holds every command
}

// The command of a number, if the program has one.
constexpr std::optional<Cmd> CmdFromNumber(int n) {
    for (const CmdTraits& t : kCmdTraits)
        if (Number(t.cmd) == n) return t.cmd;
    return std::nullopt;
}

}  // namespace ks
