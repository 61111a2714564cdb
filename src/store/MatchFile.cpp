/*
 * Reads, locates and lists club match files. ParseMatchLine splits a line into ten text fields,
 * ToLine joins them back, and GetDate turns the first three fields into numbers. Archive lookups
 * start with ClubNamesOf, which turns a club into every name in its row of the name table.
 * FindClubArchive then checks the filesystem name by name, while ClubArchiveYears lists the
 * archive folder once and compares lower-cased names against it. Names that fail IsSafeName are
 * dropped before any path is built from them.
 */
#include "store/MatchFile.h"

#include <set>
#include <system_error>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/TextFile.h"

namespace ks {
namespace {

// Name and year are joined with nothing between them, so name "X" and year 2005 give "X2005.txt".
std::string ArchiveName(const std::string& name, int year) {
    return name + IntToStr(year) + ".txt";
}

}  // namespace

const std::string& MatchFileHeader() {
    // Built and converted to CP932 on the first call, then shared by every later caller.
    static const std::string header = Sj(" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,");
    return header;
}

std::vector<std::string> MatchRecord::Fields() const {
    return {year, month, day, opponent, goalsFor, goalsAgainst, result, competition, stadium, data};
}

std::string MatchRecord::ToLine() const { return JoinFields(Fields()); }

Date MatchRecord::GetDate() const { return {StrToInt(year), StrToInt(month), StrToInt(day)}; }

MatchRecord ParseMatchLine(std::string_view line) {
    MatchRecord r;
    // The pointer order must follow Fields() and MatchCol, so that a parsed line written back with
    // ToLine keeps its field order.
    std::string* fields[] = {&r.year,         &r.month,  &r.day,         &r.opponent, &r.goalsFor,
                             &r.goalsAgainst, &r.result, &r.competition, &r.stadium,  &r.data};
    FieldReader reader(line);
    for (std::string* f : fields) {
        if (reader.AtEnd()) break;
        f->assign(reader.Next());
    }
    return r;
}

std::string ResultMark(int goalsFor, int goalsAgainst) {
    static const std::string win = Sj("○"), draw = Sj("△"), loss = Sj("×");
    // 2-1 gives the win mark and 1-1 the draw mark; only a lower own score reaches the loss mark.
    if (goalsFor > goalsAgainst) return win;
    return goalsFor == goalsAgainst ? draw : loss;
}

std::optional<fs::path> ClubMatchFile(const DataRoot& root, std::string_view club) {
    return root.File(kGamesFolder, club, ".txt");
}

std::vector<std::string> ClubNamesOf(const ClubNameTable& names, std::string_view club) {
    for (const ClubNameRow& row : names) {
        bool listed = false;
        // Empty cells never match, so one row can list a club only by a non-empty name. The first
        // row that lists the club wins.
        for (const std::string& n : row) listed = listed || (!n.empty() && n == club);
        if (!listed) continue;
        std::vector<std::string> all;
        // Keeps the row's order without its gaps: a row "A", "", "B" gives {"A", "B"}.
        for (const std::string& n : row)
            if (!n.empty()) all.push_back(n);
        return all;
    }
    return {std::string(club)};
}

std::optional<fs::path> FindClubArchive(const DataRoot& root, const ClubNameTable& names,
                                        std::string_view club, int year) {
    for (const std::string& name : ClubNamesOf(names, club)) {
        // A name that cannot be part of a path has no archive.
        if (!IsSafeName(name)) continue;
        auto file = root.File(kGamesArchiveFolder, name + IntToStr(year), ".txt");
        std::error_code ec;
        // Filesystem errors go into ec and count as no file. The first name in row order that has
        // the year's file is returned.
        if (file && fs::is_regular_file(*file, ec)) return file;
    }
    return std::nullopt;
}

std::vector<int> ClubArchiveYears(const DataRoot& root, const ClubNameTable& names,
                                  std::string_view club, int currentYear) {
    // One listing of the archive folder instead of a lookup per name and
    // year: the folder holds every club's seasons.
    std::set<std::string> present;
    std::error_code ec;
    // A missing or unreadable folder ends the loop quietly, so the set stays empty and no year is
    // found.
    for (fs::directory_iterator it(root.Resolve(kGamesArchiveFolder), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec)) present.insert(AsciiLower(it->path().filename().string()));
    }
    std::vector<std::string> clubNames;
    for (const std::string& n : ClubNamesOf(names, club))
        if (IsSafeName(n)) clubNames.push_back(n);

    std::vector<int> years;
    // Counting down gives the newest-first order. A currentYear below kOldestSeason gives an empty
    // list.
    for (int year = currentYear; year >= kOldestSeason; --year) {
        for (const std::string& n : clubNames) {
            // The CP932 name is converted with ToUtf8 before it is compared, and both sides go
            // through AsciiLower, so only ASCII letter case is ignored. The break counts a year
            // once even when two names have a file for it.
            if (present.count(AsciiLower(ToUtf8(ArchiveName(n, year))))) {
                years.push_back(year);
                break;
            }
        }
    }
    return years;
}

}  // namespace ks
