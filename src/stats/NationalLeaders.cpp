/*
 * Keeps the three national leader files up to date from one country's current match file, and
 * turns their lines into list box entries. UpdateNationalLeaders reads the country's file, derives
 * its run and averages with LeaderValuesOf, puts each value into the matching file's lines, sorts
 * them by SortKey and writes each changed file back; ReadNationalLeaders only reads. One index, 0
 * to 2, is shared by kFiles, kSuffixes, the sort direction and the values array.
 */
#include "stats/NationalLeaders.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "matches/SheetImage.h"
#include "stats/ViewContext.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::stats {
namespace {

const char* const kFiles[] = {"TotalData1.txt", "TotalData2.txt", "TotalData3.txt"};
const char* const kSuffixes[] = {"連勝", "得点", "失点"};

struct LeaderLine {
    std::string country, value;
};

fs::path LeaderFile(const DataRoot& root, int list) {
    return root.Resolve(std::string(kWorldFolder) + kFiles[list]);
}

// A missing or unreadable file gives no lines. A line whose first field is empty is dropped, so
// blank lines vanish when the file is rewritten.
std::vector<LeaderLine> ParseLines(const std::optional<std::string>& data) {
    std::vector<LeaderLine> lines;
    if (!data) return lines;
    for (std::string_view line : SplitLines(*data)) {
        FieldReader fields(line);
        LeaderLine l;
        l.country = std::string(fields.Next());
        l.value = std::string(fields.Next());
        if (!l.country.empty()) lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<LeaderLine> ReadLines(const DataRoot& root, int list) {
    return ParseLines(ReadWholeFile(LeaderFile(root, list)));
}

// The value of a line as a number: the run as an integer; an average by
// its integer part, then its decimals read as thousandths ("2.0" is
// 2.000, "1.5" written by hand 1.500).
long long SortKey(int list, const std::string& value) {
    // For example, "1.5" has the decimals "5", padded to "500", which gives the key 1500. "1.2345"
    // keeps "234" and gives 1234. "2." has no decimals and throws.
    if (list == 0) return StrToInt(value);
    const size_t point = value.find('.');
    const long long whole = StrToInt(std::string_view(value).substr(0, point));
    if (point == std::string::npos) return whole * 1000;
    std::string decimals = value.substr(point + 1, 3);
    if (decimals.empty() || value.find_first_not_of("0123456789", point + 1) != std::string::npos)
        throw ConversionError(value);
    while (decimals.size() < 3) decimals += '0';
    return whole * 1000 + StrToInt(decimals);
}

std::vector<std::string> Entries(const std::vector<LeaderLine>& lines, int list,
                                 bool runsAboveOne) {
    std::vector<std::string> entries;
    // The limit of 32 counts file lines, not entries: a run of 1 skipped within the first 32 lines
    // does not let a 33rd line in.
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kLeaderLines); ++i) {
        if (runsAboveOne && list == 0) {
            int run = 0;
            if (!TryStrToInt(lines[i].value, run) || run <= 1) continue;
        }
        entries.push_back(lines[i].country + " " + lines[i].value + Sj(kSuffixes[list]));
    }
    return entries;
}

}  // namespace

// Integer thousandths: 2000 gives "2.0" and 1666 gives "1.666".
std::string AverageText(long long thousandths) {
    if (thousandths % 1000 == 0) return IntToStr(thousandths / 1000) + ".0";
    return FormatRatio(thousandths, 1000, 3);
}

LeaderValues LeaderValuesOf(const std::string& currentFile) {
    const SheetImage image(currentFile);
    LeaderValues v;
    const std::string win = Sj("○");
    // Counts wins from row 1 up to the first other mark, an empty cell included.
    for (int r = 1; r < DataSheet::kRows && image.At(r, MatchCol::Mark) == win; ++r) ++v.run;
    long long scored = 0, conceded = 0;
    int matches = 0;
    for (int r = 1; r < DataSheet::kRows; ++r) {
        if (image.At(r, MatchCol::GoalsFor).empty() || image.At(r, MatchCol::GoalsAgainst).empty())
            break;
        scored += StrToInt(image.At(r, MatchCol::GoalsFor));
        conceded += StrToInt(image.At(r, MatchCol::GoalsAgainst));
        ++matches;
    }
    // Integer division truncates: 5 goals in 3 matches give 1000 x 5 / 3 = 1666, which is stored
    // as "1.666".
    if (matches >= 2) {
        v.scored = 1000 * scored / matches;
        v.conceded = 1000 * conceded / matches;
    }
    return v;
}

std::optional<LeaderEntries> UpdateNationalLeaders(const DataRoot& root, std::string_view country) {
    if (!root.FolderExists(kWorldFolder)) return std::nullopt;
    std::optional<std::string> current;
    if (auto file = root.File(kWorldFolder, country, ".txt")) current = ReadWholeFile(*file);
    // Nothing is written in this case, and the entries still drop runs of 1 or less, as the update
    // view always does.
    if (!current) {
        LeaderEntries unchanged;
        for (int list = 0; list < 3; ++list)
            unchanged.lists[list] = Entries(ReadLines(root, list), list, true);
        return unchanged;
    }
    const LeaderValues v = LeaderValuesOf(*current);
    const std::string values[] = {IntToStr(v.run), AverageText(v.scored), AverageText(v.conceded)};

    // All three files are sorted before any is written, so a value that is
    // no number in one of them leaves all three as they were.
    std::array<std::optional<std::string>, 3> before;
    std::array<std::vector<LeaderLine>, 3> read, kept;
    for (int list = 0; list < 3; ++list) {
        before[list] = ReadWholeFile(LeaderFile(root, list));
        read[list] = ParseLines(before[list]);
        // A copy is edited, so `read` keeps the file's lines in case the write fails. Only the
        // first line with the country's exact name is replaced; any later duplicates stay.
        std::vector<LeaderLine> lines = read[list];
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const LeaderLine& l) { return l.country == country; });
        if (it != lines.end())
            it->value = values[list];
        else
            lines.push_back({std::string(country), values[list]});
        std::vector<std::pair<long long, LeaderLine>> keyed;
        for (LeaderLine& l : lines) keyed.emplace_back(SortKey(list, l.value), std::move(l));
        // List 2 is the conceded average and is sorted smallest first. The stable sort keeps file
        // order among equal values, so a newly added country lands after the existing countries
        // that share its value.
        const bool ascending = list == 2;
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : a.first > b.first;
        });
        // Lines beyond 32 are dropped, so a country sorted below them leaves the file.
        for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(kLeaderLines); ++i)
            kept[list].push_back(std::move(keyed[i].second));
    }
    LeaderEntries entries;
    for (int list = 0; list < 3; ++list) {
        Records text(FileKind::NationalLeaders);
        for (const LeaderLine& l : kept[list]) text.Fields({l.country, l.value});
        // A file that cannot be written keeps what it held, and the list
        // shows that rather than values that were never stored.
        // A file that already holds exactly this is left alone: choosing a
        // country again writes nothing.
        const std::string& content = text.Text();
        // The comparison is made first, so an unchanged file never reaches GateWrite, while a file
        // that did not exist always goes to GateWrite.
        const bool written = (before[list] && *before[list] == content) ||
                             GateWrite(GatedWrite(LeaderFile(root, list), text));
        entries.lists[list] = Entries(written ? kept[list] : read[list], list, true);
    }
    return entries;
}

std::optional<LeaderEntries> ReadNationalLeaders(const DataRoot& root) {
    if (!root.FolderExists(kWorldFolder)) return std::nullopt;
    LeaderEntries entries;
    for (int list = 0; list < 3; ++list)
        entries.lists[list] = Entries(ReadLines(root, list), list, false);
    return entries;
}

}  // namespace ks::stats
