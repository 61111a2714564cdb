// Reading openfootball match files.
#include "import/OpenFootball.h"

#include <array>
#include <cctype>
#include <optional>

namespace ks::import {
namespace {

// A carriage return counts as a blank, so the CR of a CRLF line end is trimmed away with the
// spaces. Lines are split on "\n" before any of these helpers see them.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Runs of blanks inside a name become one space.
std::string Tidy(std::string_view s) {
    // A blank is added only after a non-blank, so "Cerezo \t Osaka" gives "Cerezo Osaka". Because
    // the text is trimmed first, no blank can end up at either end.
    std::string out;
    for (char c : Trim(s)) {
        if (IsSpace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The leading integer of `s` (at most `maxDigits` digits), or nullopt.
std::optional<int> LeadingInt(std::string_view s, size_t& used, size_t maxDigits = 3) {
    // "used" reports how many digits were taken. A further digit after the limit fails the whole
    // read: with maxDigits 2, "123" gives nullopt, not 12.
    used = 0;
    int v = 0;
    while (used < s.size() && used < maxDigits && IsDigit(s[used])) v = v * 10 + (s[used++] - '0');
    if (used == 0 || (used < s.size() && IsDigit(s[used]))) return std::nullopt;
    return v;
}

const std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                             "jul", "aug", "sep", "oct", "nov", "dec"};
const std::array<const char*, 7> kDays = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

int MonthOf(std::string_view word) {
    if (word.size() < 3) return 0;
    // Only the first three letters are compared, in any case, so "February", "FEB" and "Feb" all
    // give 2. Anything else gives 0.
    const std::string w = Lower(word.substr(0, 3));
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (w == kMonths[i]) return static_cast<int>(i) + 1;
    return 0;
}

bool IsWeekday(std::string_view word) {
    if (word.size() < 3) return false;
    const std::string w = Lower(word.substr(0, 3));
    for (const char* d : kDays)
        if (w == d) return true;
    return false;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !IsSpace(s[j])) ++j;
        if (j > i) words.push_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

// A date line: "[Fri] Feb 22 [2019]", brackets, dots and commas allowed
// ("[Sat Feb/23]" forms are not). Month and day, and the year when given.
struct DateLine {
    int month = 0, day = 0, year = 0;
};
std::optional<DateLine> ParseDateLine(std::string_view line) {
    std::string s;
    // Brackets, commas and dots become blanks, so "[Fri] Feb 22, 2019." splits into the four words
    // "Fri", "Feb", "22" and "2019".
    for (char c : line) s += (c == '[' || c == ']' || c == ',' || c == '.') ? ' ' : c;
    std::vector<std::string_view> w = Words(s);
    size_t i = 0;
    // A leading weekday is skipped. After it, two or three words must remain: month, day and an
    // optional year.
    if (i < w.size() && IsWeekday(w[i]) && MonthOf(w[i]) == 0) ++i;
    if (i + 2 > w.size() || w.size() > i + 3) return std::nullopt;
    DateLine d;
    d.month = MonthOf(w[i]);
    // A month word longer than nine bytes is refused; "September" has nine.
    if (d.month == 0 || w[i].size() > 9) return std::nullopt;
    size_t used;
    std::optional<int> day = LeadingInt(w[i + 1], used, 2);
    if (!day || used != w[i + 1].size() || *day < 1 || *day > 31) return std::nullopt;
    d.day = *day;
    if (i + 3 == w.size()) {
        std::optional<int> year = LeadingInt(w[i + 2], used, 4);
        // The year must be exactly four digits.
        if (!year || used != 4) return std::nullopt;
        d.year = *year;
    }
    return d;
}

// A score "H-A" starting at `s[pos]`, a whole word (blank or end on both
// sides): its two numbers and its length.
struct Score {
    int home = 0, away = 0;
    size_t pos = 0, length = 0;
};
std::optional<Score> ScoreAt(std::string_view s, size_t pos) {
    // A score must start a word or follow "(". This lets FindScore, starting at index 1, read the
    // "1-1" in "(1-1, 1-0)".
    if (pos > 0 && !IsSpace(s[pos - 1]) && s[pos - 1] != '(') return std::nullopt;
    size_t used1, used2;
    std::optional<int> h = LeadingInt(s.substr(pos), used1);
    if (!h || pos + used1 >= s.size() || s[pos + used1] != '-') return std::nullopt;
    std::optional<int> a = LeadingInt(s.substr(pos + used1 + 1), used2);
    if (!a) return std::nullopt;
    const size_t end = pos + used1 + 1 + used2;
    // A score may end at a blank, a comma or ")". Any other byte, as in "1-0x", rejects it.
    if (end < s.size() && !IsSpace(s[end]) && s[end] != ',' && s[end] != ')') return std::nullopt;
    return Score{*h, *a, pos, end - pos};
}

// The first whole-word score at or after `from`.
std::optional<Score> FindScore(std::string_view s, size_t from = 0) {
    // Each digit is tried in turn. In "Team2 1-0", the "2" fails because "m" precedes it, and the
    // score at "1" is returned.
    for (size_t i = from; i < s.size(); ++i)
        if (IsDigit(s[i]))
            if (std::optional<Score> sc = ScoreAt(s, i)) return sc;
    return std::nullopt;
}

// What follows a score: "a.e.t." with the ninety-minute score in brackets,
// half-time brackets, a penalty shoot-out. Returns the rest of the line
// and puts the ninety-minute score into `score`.
std::string_view SkipScoreTail(std::string_view rest, Score& score) {
    rest = Trim(rest);
    bool extraTime = false;
    // Longer forms are tried first. If "a.e.t" matched "a.e.t.", the stray "." would be left in
    // the rest.
    for (const char* aet : {"a.e.t.", "a.e.t", "aet"}) {
        if (StartsWith(Lower(rest), aet)) {
            extraTime = true;
            rest = Trim(rest.substr(std::string_view(aet).size()));
            break;
        }
    }
    if (!rest.empty() && rest.front() == '(') {
        const size_t close = rest.find(')');
        if (close != std::string_view::npos) {
            // Only after extra time does the bracket's first score replace the result. "1-1 a.e.t.
            // (1-1, 1-0)" keeps 1-1, while "1-0 (0-0)" keeps 1-0 and just drops the bracket.
            if (extraTime)
                if (std::optional<Score> ninety = FindScore(rest.substr(0, close), 1)) {
                    score.home = ninety->home;
                    score.away = ninety->away;
                }
            rest = Trim(rest.substr(close + 1));
        }
    }
    if (!rest.empty() && rest.front() == ',') rest = Trim(rest.substr(1));
    // A shoot-out score is consumed only when a penalty word follows it. Otherwise the rest is
    // returned with the score still in it.
    if (std::optional<Score> pen = ScoreAt(rest, 0)) {
        std::string_view after = Trim(rest.substr(pen->length));
        for (const char* p : {"pen.", "pen", "p.s.o.", "pso"})
            if (StartsWith(Lower(after), p)) {
                rest = Trim(after.substr(std::string_view(p).size()));
                break;
            }
    }
    return rest;
}

// " v ", " vs ", " vs. " between two names, or npos.
size_t FindVersus(std::string_view s, size_t& length) {
    // The blanks around each form keep a "v" inside a word from matching. The first form in list
    // order that occurs anywhere in the line wins.
    for (const char* v : {" v ", " vs. ", " vs "}) {
        const size_t at = s.find(v);
        if (at != std::string_view::npos) {
            length = std::string_view(v).size();
            return at;
        }
    }
    return std::string_view::npos;
}

enum class LineKind { Match, Fixture, Malformed };

LineKind ParseMatchLine(std::string_view line, OpenMatch& m) {
    std::string_view s = line;
    // An optional kick-off time: "19:30", "19.30", "19h30".
    {
        size_t used;
        // The time is dropped only when two minute digits follow the separator and then a blank or
        // the end. "19:30  Cerezo" loses "19:30", while "1-0" stays because "-" is no time
        // separator.
        if (LeadingInt(s, used, 2) && used < s.size() &&
            (s[used] == ':' || s[used] == '.' || s[used] == 'h')) {
            size_t used2;
            if (LeadingInt(s.substr(used + 1), used2, 2) && used2 == 2 &&
                (used + 3 == s.size() || IsSpace(s[used + 3])))
                s = Trim(s.substr(used + 3));
        }
    }
    std::string_view venue;
    // The venue is cut off before teams and scores are looked for, so digits or a "v" inside it
    // are not read. A line that begins with "@" names no teams.
    if (const size_t at = s.find(" @ "); at != std::string_view::npos) {
        venue = Trim(s.substr(at + 3));
        s = Trim(s.substr(0, at));
    } else if (!s.empty() && s.front() == '@') {
        return LineKind::Malformed;
    }
    size_t vlen = 0;
    const size_t vs = FindVersus(s, vlen);
    std::optional<Score> score;
    std::string_view home, away, rest;
    // With "v", the score follows the away name. Without it, the score sits between the two names,
    // and the away name is whatever SkipScoreTail leaves.
    if (vs != std::string_view::npos) {
        home = s.substr(0, vs);
        std::string_view right = s.substr(vs + vlen);
        score = FindScore(right);
        if (!score) {
            away = right;
        } else {
            away = right.substr(0, score->pos);
            rest = SkipScoreTail(right.substr(score->pos + score->length), *score);
        }
    } else {
        score = FindScore(s);
        if (!score) return LineKind::Malformed;
        home = s.substr(0, score->pos);
        away = SkipScoreTail(s.substr(score->pos + score->length), *score);
    }
    m.home = Tidy(home);
    m.away = Tidy(away);
    m.venue = Tidy(venue);
    // In the "v" layout, any text left after the score tail makes the line malformed. "Kobe v
    // Osaka" with no score passes on as a fixture.
    if (m.home.empty() || m.away.empty() || !Trim(rest).empty()) return LineKind::Malformed;
    // Only the "v" layout can reach this point without a score; the other layout returned
    // Malformed earlier.
    if (!score) return LineKind::Fixture;
    m.homeGoals = score->home;
    m.awayGoals = score->away;
    return LineKind::Match;
}

int YearIn(std::string_view title) {
    // A candidate must begin a digit run, and a fifth digit fails LeadingInt. So "20190" gives
    // nothing, and "1000" falls outside the accepted range.
    for (size_t i = 0; i + 4 <= title.size(); ++i) {
        if ((i > 0 && IsDigit(title[i - 1])) || !IsDigit(title[i])) continue;
        size_t used;
        std::optional<int> y = LeadingInt(title.substr(i), used, 4);
        if (y && used == 4 && *y >= 1850 && *y <= 2200) return *y;
    }
    return 0;
}

std::string LeagueIn(std::string_view title) {
    for (size_t i = 0; i + 2 <= title.size(); ++i) {
        // Only an upper-case "J" followed by 1 to 3, with no letter or digit on either side,
        // counts. "J1 League 2019" gives "J1"; "J10" and "DJ1" give nothing.
        if (title[i] != 'J' || (i > 0 && std::isalnum(static_cast<unsigned char>(title[i - 1]))))
            continue;
        const char n = title[i + 1];
        if (n < '1' || n > '3') continue;
        if (i + 2 < title.size() && std::isalnum(static_cast<unsigned char>(title[i + 2])))
            continue;
        return std::string("J") + n;
    }
    return {};
}

}  // namespace

OpenSeason ParseOpenFootball(std::string_view text) {
    OpenSeason season;
    Date current{0, 0, 0};
    int lineNo = 0;
    size_t pos = 0;
    // "<=" lets a last line without "\n" be read. The check after the split stops at the empty
    // piece that follows a final newline: "a\n" is one line, and empty text is none.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (pos > text.size() && raw.empty()) break;
        std::string_view line = Trim(raw);
        // Lines in brackets are goal-scorer lists, and "#" lines are comments.
        if (line.empty() || line.front() == '#' || line.front() == '(') continue;
        if (line.front() == '=') {
            // Only the first "=" line sets the title, league and year. That year also seeds the
            // date for date lines that give none.
            if (season.title.empty()) {
                // "=" alone is a title line without a title.
                const size_t start = line.find_first_not_of('=');
                std::string_view t =
                    start == std::string_view::npos ? std::string_view() : Trim(line.substr(start));
                // A "#" comment after the title is removed before the year and league are looked
                // for.
                if (const size_t hash = t.find('#'); hash != std::string_view::npos)
                    t = Trim(t.substr(0, hash));
                season.title = std::string(t);
                season.year = YearIn(t);
                season.league = LeagueIn(t);
                current.year = season.year;
            }
            continue;
        }
        // Round headings ("▪ Matchday 1", "» Group A"), and group lists.
        if (StartsWith(line, "\xE2\x96\xAA") || StartsWith(line, "\xC2\xBB") ||
            line.find('|') != std::string_view::npos)
            continue;
        if (std::optional<DateLine> d = ParseDateLine(line)) {
            if (d->year != 0) {
                current.year = d->year;
            } else if (current.month != 0 && d->month < current.month - 5) {
                ++current.year;  // the season crossed into a new year
            }
            current.month = d->month;
            current.day = d->day;
            continue;
        }
        const std::string lower = Lower(line);
        // Headings written without a mark are skipped here; none of them could have parsed as a
        // date.
        if (StartsWith(lower, "matchday") || StartsWith(lower, "round ") ||
            StartsWith(lower, "group "))
            continue;
        OpenMatch m;
        m.line = lineNo;
        const LineKind kind = ParseMatchLine(line, m);
        if (kind == LineKind::Fixture) {
            ++season.fixtures;
        } else if (kind == LineKind::Malformed || current.year == 0 || current.month == 0 ||
                   current.day > DaysInMonth(current.year, current.month)) {
            season.malformedLines.push_back(lineNo);
        } else {
            m.date = current;
            season.matches.push_back(std::move(m));
        }
    }
    return season;
}

std::string LeagueFromFileName(std::string_view fileName) {
    const std::string lower = Lower(fileName);
    // The first hint found in list order wins, and case is folded, so "2019_JP2.txt" gives "J2".
    // hint[2] is the hint's digit.
    for (const char* hint : {"jp1", "jp2", "jp3"})
        if (lower.find(hint) != std::string::npos) return std::string("J") + hint[2];
    return {};
}

}  // namespace ks::import
