#include "import/MatchListImport.h"

#include <utility>

#include "core/Cp932.h"

namespace ks::import {
namespace {

struct NameRow {
    const char* pasted;
    const char* name;
    const char* also;
};
// The purchase page writes some clubs with full-width letters or under
// an older name.
const NameRow kTotoNames[] = {
    {"Ｇ大阪", "G大阪", nullptr},  {"Ｃ大阪", "C大阪", nullptr}, {"Ｆ東京", "FC東京", nullptr},
    {"横浜Ｍ", "横浜FM", nullptr}, {"横浜Ｃ", "横浜C", nullptr}, {"川崎Ｆ", "川崎F", "川崎"},
    {"川崎", "川崎F", "川崎Ｆ"},   {"東京Ｖ", "東京V", nullptr}, {"松本", "松本山", nullptr},
    {"群馬", "草津", nullptr},
};
const NameRow kGoalNames[] = {
    {"Ｇ大阪", "G大阪", nullptr},  {"Ｃ大阪", "C大阪", nullptr},  {"Ｆ東京", "F東京", "FC東京"},
    {"F東京", "Ｆ東京", "FC東京"}, {"横浜Ｍ", "横浜M", "横浜FM"}, {"横浜M", "横浜Ｍ", "横浜FM"},
    {"横浜Ｃ", "横浜C", nullptr},  {"川崎Ｆ", "川崎", "川崎F"},   {"川崎", "川崎Ｆ", "川崎F"},
    {"東京Ｖ", "東京V", nullptr},  {"松本", "松本山", nullptr},   {"群馬", "草津", nullptr},
};

struct Names {
    std::string pasted;
    SearchNames search;
};
template <size_t N>
std::vector<Names> Convert(const NameRow (&rows)[N]) {
    std::vector<Names> out;
    for (const NameRow& r : rows)
        out.push_back({Sj(r.pasted), {Sj(r.name), r.also ? Sj(r.also) : ""}});
    return out;
}

SearchNames Lookup(const std::vector<Names>& table, std::string_view pasted) {
    for (const Names& n : table)
        if (n.pasted == pasted) return n.search;
    return {std::string(pasted), ""};
}

// The pasted lines without the marks of characters CP932 lacks (a "▶"
// before a club's name): the layouts count the bytes of what is left.
std::vector<std::string> Unmarked(const std::vector<std::string>& memo) {
    std::vector<std::string> out(memo);
    for (std::string& line : out) std::erase(line, kNoCp932Form);
    return out;
}

// The line as the 100-byte buffer holds it; a line past the end is empty.
std::string_view LineAt(const std::vector<std::string>& memo, size_t i) {
    if (i >= memo.size()) return {};
    std::string_view line = memo[i];
    return line.substr(0, kLineBytes);
}

unsigned char ByteAt(std::string_view line, size_t i) {
    return i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The fixture's date opens an IE match line: "3/05" or "10/23".
bool IsDateLine(std::string_view line) {
    return (IsDigit(ByteAt(line, 0)) && ByteAt(line, 2) == '/') ||
           (IsDigit(ByteAt(line, 1)) && ByteAt(line, 3) == '/');
}

// Advances past every byte in `set` (a NUL in the line counts as an empty
// byte); tab, blank, "/" and digits are never the second byte of a
// double-byte character.
size_t Skip(std::string_view line, size_t p, std::string_view set) {
    while (p < line.size() && set.find(line[p]) != std::string_view::npos) ++p;
    return p;
}

// The bytes from `p` up to the first byte in `stops` or the end.
std::string TakeUntil(std::string_view line, size_t& p, std::string_view stops) {
    size_t start = std::min(p, line.size());
    size_t end = start;
    while (end < line.size() && stops.find(line[end]) == std::string_view::npos) ++end;
    p = end;
    return std::string(line.substr(start, end - start));
}

const std::string_view kTab("\t", 1);
const std::string_view kTabBlank("\t ", 2);
const std::string_view kTabsAndVs("\tsv", 3);
const std::string_view kIeFiller("\t \0sv", 5);
const std::string_view kIeDateFiller("0123456789\t /\0", 14);
const std::string_view kIeBlankFiller("\t \0", 3);

// Chrome and Fire Fox: the home name is the second field; after it come
// tabs and "vs", then the away name.
ParsedLine ParseTabbed(std::string_view line, bool blankEndsAway) {
    ParsedLine out;
    size_t p = line.find('\t');
    if (p == std::string_view::npos) return out;
    ++p;
    out.home = TakeUntil(line, p, kTab);
    p = Skip(line, p, kTabsAndVs);
    out.away = TakeUntil(line, p, blankEndsAway ? kTabBlank : kTab);
    return out;
}

ParsedLine ParseIe(std::string_view line) {
    ParsedLine out;
    if (!IsDateLine(line)) return out;
    out.dateLine = true;
    size_t p = Skip(line, 7, kIeDateFiller);
    out.home = TakeUntil(line, p, kTabBlank);
    p = Skip(line, p, kIeFiller);
    out.away = TakeUntil(line, p, kTabBlank);
    return out;
}

bool Usable(const ParsedLine& l) {
    return !l.home.empty() && l.home != Sj("ホーム") && !l.away.empty();
}

}  // namespace

SearchNames NormaliseTotoName(std::string_view pasted) {
    static const std::vector<Names> table = Convert(kTotoNames);
    return Lookup(table, pasted);
}

SearchNames NormaliseGoalName(std::string_view pasted) {
    static const std::vector<Names> table = Convert(kGoalNames);
    return Lookup(table, pasted);
}

ParsedLine ParseTotoLine(std::string_view line, Browser browser) {
    line = line.substr(0, kLineBytes);
    switch (browser) {
        case Browser::Chrome:
            return ParseTabbed(line, false);
        case Browser::FireFox:
            return ParseTabbed(line, true);
        case Browser::IE:
            return ParseIe(line);
    }
    return {};
}

bool SearchForward(TeamList& list, const SearchNames& names) {
    const int count = list.items ? static_cast<int>(list.items->size()) : 0;
    for (int step = 1; step <= 80; ++step) {
        int i = list.index + step;
        if (i >= count) {
            list.index = -1;
            return false;
        }
        const std::string& item = (*list.items)[i];
        if (item == names.name || (!names.also.empty() && item == names.also)) {
            list.index = i;
            return true;
        }
    }
    list.index = 0;
    return false;
}

void ImportMatchList(const std::vector<std::string>& pasted, Browser browser,
                     std::span<TeamPair> lines, int lineCap) {
    const std::vector<std::string> memo = Unmarked(pasted);
    size_t target = 0;
    size_t next = 0;
    for (int read = 0; read < lineCap && target < lines.size() && next < memo.size(); ++read) {
        ParsedLine l = ParseTotoLine(LineAt(memo, next++), browser);
        // The rest of an IE match's block holds nothing for the list.
        if (l.dateLine) next += 20;
        if (!Usable(l)) continue;
        TeamPair& pair = lines[target];
        SearchForward(pair.home, NormaliseTotoName(l.home));
        if (SearchForward(pair.away, NormaliseTotoName(l.away))) ++target;
    }
}

void ImportGoal3(const std::vector<std::string>& pasted, Browser browser,
                 std::span<TeamPair, 3> matches) {
    const std::vector<std::string> memo = Unmarked(pasted);
    size_t match = 0;
    size_t next = 0;
    for (int iteration = 0; iteration < 100 && match < matches.size(); ++iteration) {
        const size_t at = next++;
        std::string_view line = LineAt(memo, at);
        std::string home, away;
        switch (browser) {
            case Browser::Chrome:
            case Browser::FireFox: {
                const bool fireFox = browser == Browser::FireFox;
                size_t p = line.find('\t');
                if (p != std::string_view::npos) {
                    p = Skip(line, p, kTabsAndVs);
                    home = TakeUntil(line, p, fireFox ? kTabBlank : kTab);
                }
                std::string_view awayLine = LineAt(memo, at + 5);
                size_t q = fireFox ? 0 : Skip(awayLine, 0, kTabsAndVs);
                away = TakeUntil(awayLine, q, fireFox ? kTabBlank : kTab);
                next = at + 10;
                break;
            }
            case Browser::IE: {
                if (!IsDateLine(line)) break;
                size_t p = Skip(line, 6, kIeDateFiller);
                home = TakeUntil(line, p, kTabBlank);
                // The away name stands on the first line with text from 26
                // lines below the date on.
                size_t a = at + 26;
                auto blank = [](std::string_view l) { return l.empty() || l == " " || l == "\t"; };
                while (a < 15000 && blank(LineAt(memo, a))) ++a;
                std::string_view awayLine = LineAt(memo, a);
                size_t q = Skip(awayLine, 6, kIeBlankFiller);
                away = TakeUntil(awayLine, q, kTabBlank);
                next = a + 10;
                break;
            }
        }
        if (home.empty() || home == Sj("ホーム") || away.empty()) continue;
        TeamPair& pair = matches[match];
        SearchForward(pair.home, NormaliseGoalName(home));
        if (SearchForward(pair.away, NormaliseGoalName(away))) ++match;
    }
}

}  // namespace ks::import
