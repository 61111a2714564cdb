#pragma once
// A club's match file: "Data\Data_Team\Games\<club>.txt" holds the current
// season newest first below a fixed header line; "Games\Old\<name><year>.txt"
// holds one archived season under the club's current or any former name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "core/Convert.h"
#include "store/DataRoot.h"

namespace ks {

// The folders of the club match files, as the program spells them.
inline constexpr const char* kGamesFolder = "Data\\Data_Team\\Games\\";
inline constexpr const char* kGamesArchiveFolder = "Data\\Data_Team\\Games\\Old\\";
// The first J-League season: the oldest any yearly scan looks at.
inline constexpr int kOldestSeason = 1993;

// " ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温," as CP932 bytes.
const std::string& MatchFileHeader();

// One match line, every field as the file holds it (CP932 text): numbers
// stay text so that a line read and written back is byte-identical.
struct MatchRecord {
    std::string year;   // four digits
    std::string month;  // two digits, "04"
    std::string day;    // two digits
    std::string opponent;
    std::string goalsFor;
    std::string goalsAgainst;
    std::string result;  // "○", "△" or "×"
    std::string competition;
    std::string stadium;
    std::string data;  // temperature, rank or attendance; "無" for none

    static constexpr int kFields = 10;

    // The fields in file order.
    std::vector<std::string> Fields() const;
    // The ten fields, each followed by "," (no line end).
    std::string ToLine() const;
    // Year, month and day as integers; ConversionError when one is not.
    Date GetDate() const;
};

// The columns of a match line, in file order: the field index of a line
// and the column of the sheet that shows the file (club and national match
// files alike).
struct MatchCol {
    enum : int {
        Year = 0,
        Month = 1,
        Day = 2,
        Opponent = 3,
        GoalsFor = 4,
        GoalsAgainst = 5,
        Mark = 6,  // "○", "△" or "×"
        Competition = 7,
        Stadium = 8,
        Data = 9,  // temperature, rank or attendance
    };
};

// The fields of one line in order; a line with fewer than ten fields
// leaves the rest empty, fields past the tenth are ignored.
MatchRecord ParseMatchLine(std::string_view line);

// "○" when the club scored more, "△" when level, "×" when it scored less
// (CP932).
std::string ResultMark(int goalsFor, int goalsAgainst);

// The current-season file of `club`; nullopt when the name cannot be part
// of a path.
std::optional<fs::path> ClubMatchFile(const DataRoot& root, std::string_view club);

// Every name the club has carried: the row of `names` that lists `club`
// (current name first), or `club` alone when no row lists it.
std::vector<std::string> ClubNamesOf(const ClubNameTable& names, std::string_view club);

// The archived season `year` of `club`, found under any of its names;
// nullopt when none of them has a file for that year.
std::optional<fs::path> FindClubArchive(const DataRoot& root, const ClubNameTable& names,
                                        std::string_view club, int year);

// The seasons from `currentYear` down to 1993 for which the club has an
// archive under one of its names, newest first.
std::vector<int> ClubArchiveYears(const DataRoot& root, const ClubNameTable& names,
                                  std::string_view club, int currentYear);

}  // namespace ks
