#pragma once
// Whole seasons from openfootball files into the club match files: each
// match written into both clubs' files as the match entry writes it
// (category from the source's league, the venue or the home club's first
// home stadium, "無" for the data), seasons before the current year into
// the archives "Old\<club><year>.txt" as the year switch would have put
// them, the current season (and a past season the year switch has not yet
// moved) into "<club>.txt". The source's team names are matched to the
// registered names through the editable table
// "Data\Data_Search\J_OpenData.txt" (one row per club: the registered name, then the
// source's spellings; accents are folded, "Júbilo" is "Jubilo"), written
// with the built-in rows the first time it is needed. A match already in a
// club's file (same date, same opponent) is not written twice. After the
// files, each imported league season's standings file is computed and
// saved as the standings screen would.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Convert.h"
#include "core/Host.h"
#include "import/NameTables.h"
#include "store/DataRoot.h"

namespace ks::import {

namespace fs = std::filesystem;

// The name table: up to 100 rows of up to six names.
constexpr NameTableShape kOpenDataTable{100, 6};
// "Data\\Data_Search\\" and "J_OpenData.txt".
constexpr const char* kOpenDataFolder = "Data\\Data_Search\\";
constexpr const char* kOpenDataTableName = "J_OpenData.txt";

// The built-in rows (CP932 lines "鹿島,Kashima Antlers"): every J1, J2 and
// J3 club of recent seasons, under the short names of the built-in tables.
const std::vector<std::string>& BuiltInOpenDataRows();

// A source name as the table compares it: accents folded to ASCII, then
// CP932; nullopt when a character has no CP932 form.
std::optional<std::string> FoldSourceName(std::string_view utf8);

struct OpenImportReport {
    struct Source {
        std::string file;    // the file's name (UTF-8)
        std::string league;  // "J1" ...
        int year = 0;        // the season, from the title or the first match
        int matches = 0, fixtures = 0;
    };
    std::vector<Source> sources;
    int written = 0;                        // matches written (at least one side)
    int duplicates = 0;                     // matches every side of which was there already
    int future = 0;                         // matches dated after today, not written
    std::vector<std::string> unknownNames;  // UTF-8 source names, once each
    std::vector<std::string> unsafeNames;   // registered names no file can carry (CP932)
    std::vector<std::string> malformed;     // "2019_jp1.txt:12" (UTF-8)
    // Matches a club's file could not take (its name fits no file, or the
    // file is unreadable), with the club named: the other club's file may
    // hold the match alone (UTF-8).
    std::vector<std::string> oneSided;
    std::vector<std::string> newClubs;   // clubs whose file was made (CP932)
    std::vector<std::string> standings;  // standings files written, "J1 2019"
    std::vector<std::string> errors;     // files not read or not written (UTF-8)
    bool tableWritten = false;           // the name table was made from the built-in rows
    bool ok() const { return errors.empty(); }
};

// Imports `files` (UTF-8 openfootball texts) into the data tree of `root`;
// `today` decides which seasons are past. All match files are written
// together (a stopped import is completed or undone at the next start).
OpenImportReport ImportOpenFootball(Host& host, const DataRoot& root,
                                    const std::vector<fs::path>& files, const Date& today);

// The report as lines for a person (UTF-8).
std::vector<std::string> ReportLines(const OpenImportReport& report);

}  // namespace ks::import
