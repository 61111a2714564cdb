#include "season/SeasonSplit.h"

#include <algorithm>

#include "core/Convert.h"
#include "store/TextFile.h"

namespace ks::season {

bool InSeason(std::string_view line, SeasonRule rule, int year) {
    const int y = StrToInt(line.substr(0, 4));
    if (rule == SeasonRule::CalendarYear) return y == year;
    // In 64 bits, so that no typed year overflows.
    const long long previous = static_cast<long long>(year) - 1;
    if (y != year && y != previous) return false;
    // A line too short to hold a month reads an empty month, which is no
    // number either.
    const int month = StrToInt(line.substr(std::min<size_t>(5, line.size()), 2));
    return y == year ? month <= 6 : month >= 7;
}

SplitFile Split(std::string_view data, SeasonRule rule, int year) {
    SplitFile s;
    LineReader reader(data);
    std::string_view line;
    if (!reader.Next(line)) return s;
    s.header = line;
    while (reader.Next(line)) {
        if (line.empty()) continue;
        (InSeason(line, rule, year) ? s.moved : s.kept).emplace_back(line);
    }
    return s;
}

namespace {

std::string WithHeader(const std::string& header, const std::vector<std::string>& lines) {
    std::vector<std::string> all;
    all.reserve(lines.size() + 1);
    all.push_back(header);
    all.insert(all.end(), lines.begin(), lines.end());
    return JoinLines(all);
}

}  // namespace

std::string ArchiveText(const SplitFile& s) { return WithHeader(s.header, s.moved); }
std::string RemainingText(const SplitFile& s) { return WithHeader(s.header, s.kept); }

std::string MergedArchiveText(const SplitFile& s, std::string_view oldArchive) {
    std::vector<std::string_view> old;
    LineReader reader(oldArchive);
    std::string_view line;
    if (reader.Next(line))  // the old header is dropped
        while (reader.Next(line))
            if (!line.empty()) old.push_back(line);
    // A line the archive already holds is not added again (a season moved
    // once more after a switch that stopped half-way).
    std::vector<std::string_view> sorted = old;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> added{s.header};
    for (const std::string& l : s.moved)
        if (!std::binary_search(sorted.begin(), sorted.end(), std::string_view(l)))
            added.push_back(l);
    std::string out = JoinLines(added);
    for (std::string_view l : old) out.append(l).append("\r\n");
    return out;
}

}  // namespace ks::season
