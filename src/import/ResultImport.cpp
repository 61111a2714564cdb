#include "import/ResultImport.h"

#include <algorithm>
#include <deque>

#include "core/Cp932.h"

namespace ks::import {
namespace {

constexpr char kTab = '\t';

// One buffered line as the readers see it: the pasted line without its
// control bytes and the marks of characters CP932 lacks, with the places
// where such bytes were left out, and the step's flag for a text read
// across one of them.
struct LineView {
    std::string_view text;
    const std::vector<size_t>* dropped = nullptr;
    bool* unreadable = nullptr;
};

// A cursor over one buffered line. Reading past the end gives NUL bytes
// and empty texts; the position never moves beyond the end. A name or a
// number read across a left-out byte is marked unreadable (one left out
// before or after it is not part of it).
class Cursor {
  public:
    explicit Cursor(LineView line, size_t pos = 0)
        : l_(line.text), v_(line), pos_(std::min(pos, line.text.size())) {}

    char At(size_t i) const { return i < l_.size() ? l_[i] : '\0'; }
    size_t Pos() const { return pos_; }
    size_t Size() const { return l_.size(); }
    void Skip(size_t n) { pos_ = std::min(pos_ + n, l_.size()); }
    void SkipIf(char c) {
        if (At(pos_) == c) Skip(1);
    }
    void SkipAny(std::string_view set) {
        while (pos_ < l_.size() && set.find(l_[pos_]) != std::string_view::npos) ++pos_;
    }
    void SkipTo(char c) {
        while (pos_ < l_.size() && l_[pos_] != c) ++pos_;
    }
    // Bytes "0" to "?"; in the official site's score lines "?" ends the run.
    std::string DigitRun(bool questionEnds = false) {
        const size_t start = pos_;
        while (pos_ < l_.size() && l_[pos_] >= '0' && l_[pos_] <= '?' &&
               !(questionEnds && l_[pos_] == '?'))
            ++pos_;
        return Taken(start);
    }
    // Up to the next byte of `stops` or the line end.
    std::string Until(std::string_view stops) {
        const size_t start = pos_;
        while (pos_ < l_.size() && stops.find(l_[pos_]) == std::string_view::npos) ++pos_;
        return Taken(start);
    }
    std::string Cell() { return Until("\t"); }
    std::string Word() { return Until("\t "); }
    void SkipCell() { SkipTo(kTab); }
    // Two bytes at a time up to a stop byte (a tab, or for Fire Fox a space
    // too) or the line end, leaving out the full-width brackets.
    std::string BracketFree(std::string_view stops) {
        static const std::string open = Sj("（"), close = Sj("）");
        const size_t start = pos_;
        Marked marked(*this, start);
        std::string out;
        while (pos_ < l_.size() && stops.find(l_[pos_]) == std::string_view::npos) {
            if (pos_ + 1 >= l_.size() || stops.find(l_[pos_ + 1]) != std::string_view::npos) {
                out += l_[pos_++];
                break;
            }
            std::string_view piece = l_.substr(pos_, 2);
            if (piece != open && piece != close) out += piece;
            pos_ += 2;
        }
        return out;
    }

  private:
    // Marks the step when a byte was left out strictly inside [start, pos_).
    void Check(size_t start) const {
        if (!v_.dropped || !v_.unreadable) return;
        for (size_t at : *v_.dropped)
            if (at > start && at < pos_) *v_.unreadable = true;
    }
    std::string Taken(size_t start) {
        Check(start);
        return std::string(l_.substr(start, pos_ - start));
    }
    // Checks on leaving a read that builds its text piece by piece.
    struct Marked {
        Cursor& c;
        size_t start;
        Marked(Cursor& cursor, size_t from) : c(cursor), start(from) {}
        ~Marked() { c.Check(start); }
    };

    std::string_view l_;
    LineView v_;
    size_t pos_;
};

bool Digitish(char c) { return c >= '0' && c <= '?'; }

// The pages repeat a club's name twice in one cell: its last n/2 bytes.
std::string SecondHalf(const std::string& cell) {
    return cell.substr(cell.size() - cell.size() / 2);
}

// The lines of the paste, read one after another.
class Lines {
  public:
    Lines(const std::vector<std::string>& lines, size_t& index, bool& unreadable)
        : lines_(lines), index_(index), unreadable_(unreadable) {}
    // The line at `at`, buffered; every line up to it counts as read.
    LineView At(size_t at) {
        index_ = std::max(index_, at + 1);
        if (at >= lines_.size()) return {};
        Kept& k = kept_.emplace_back();
        const std::string& line = lines_[at];
        for (size_t i = 0; i < line.size(); ++i) {
            if (LeftOut(line[i])) {
                if (k.dropped.empty() || k.dropped.back() != k.text.size())
                    k.dropped.push_back(k.text.size());
                continue;
            }
            k.text += line[i];
        }
        return {ResultBufferLine(k.text), &k.dropped, &unreadable_};
    }

  private:
    struct Kept {
        std::string text;
        std::vector<size_t> dropped;
    };
    const std::vector<std::string>& lines_;
    size_t& index_;
    bool& unreadable_;
    std::deque<Kept> kept_;
};

// The sports-news date heading with full-width digits ("２０２５年３月１６日")
// read as with plain ones.
std::string PlainDigits(std::string_view line) {
    static const std::string zero = Sj("０");
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (i + 1 < line.size() && line[i] == zero[0] &&
            static_cast<unsigned char>(line[i + 1]) >= static_cast<unsigned char>(zero[1]) &&
            static_cast<unsigned char>(line[i + 1]) <= static_cast<unsigned char>(zero[1]) + 9) {
            out += static_cast<char>('0' + (line[i + 1] - zero[1]));
            i += 2;
            continue;
        }
        const size_t width = IsLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
        out += line.substr(i, width);
        i += width;
    }
    return out;
}

// "第…" heads the official site's date line with the round.
bool StartsWithRound(std::string_view line) { return line.substr(0, 2) == Sj("第"); }

void ReadJLeague(Browser b, Lines& in, size_t d, ImportStep& s) {
    const LineView line = in.At(d);
    Cursor c(line);
    const bool round = StartsWithRound(line.text);
    switch (b) {
        case Browser::Chrome:
            if (round) {
                c.SkipTo(kTab);
                c.SkipAny("\t");
            }
            break;
        case Browser::IE:
            if (round) c.SkipTo(' ');
            c.SkipAny(" ");
            break;
        case Browser::FireFox:
            if (round) c.SkipTo(' ');
            c.SkipAny(" \t");
            break;
    }
    if (!Digitish(c.At(c.Pos())) || c.At(c.Pos() + 2) == ':') return;
    s.dateLine = true;
    c.SkipIf('0');
    c.DigitRun();
    c.Skip(1);
    s.month = c.DigitRun();
    c.Skip(1);
    c.SkipIf('0');
    s.day = c.DigitRun();

    auto scores = [&](LineView l, size_t gap) {
        Cursor sc(l);
        s.homeGoals = sc.DigitRun(true);
        sc.Skip(gap);
        s.awayGoals = sc.DigitRun(true);
    };
    if (b == Browser::IE) {
        s.home = SecondHalf(Cursor(in.At(d + 4)).Cell());
        scores(in.At(d + 7), 1);
        s.away = SecondHalf(Cursor(in.At(d + 9)).Cell());
        s.stadium = Cursor(in.At(d + 11), 2).BracketFree("\t");
        return;
    }
    // Chrome and Fire Fox: the home club in the third cell after the date.
    c.SkipTo(kTab);
    c.Skip(1);
    c.SkipCell();
    c.Skip(1);
    if (b == Browser::Chrome) {
        s.home = SecondHalf(c.Cell());
    } else {
        Cursor cell = c;
        const size_t n = cell.Cell().size();
        c.Skip(n - std::min(n, n / 2 + 1));
        s.home = c.Until("\t ");
    }
    scores(in.At(d + 1), b == Browser::Chrome ? 1 : 2);
    const LineView clubs = in.At(d + 2);
    if (b == Browser::Chrome) {
        s.away = SecondHalf(Cursor(clubs).Cell());
        const size_t tab = clubs.text.find(kTab);
        if (tab != std::string_view::npos) s.stadium = Cursor(clubs, tab + 3).BracketFree("\t");
    } else {
        // The first blank from byte 1 ends the doubled away name.
        Cursor blank(clubs, 1);
        blank.Until("\t ");
        const size_t m = blank.Pos();
        s.away = Cursor(clubs, m - m / 2).Until("\t ");
        s.stadium = Cursor(clubs, m + 1).BracketFree("\t ");
    }
}

void ReadSportsNavi(Browser b, Lines& in, size_t d, bool j3, ImportStep& s) {
    LineView buffer = in.At(d);
    size_t t = d;
    auto dateLine = [](const Cursor& c) {
        return Digitish(c.At(2)) && Digitish(c.At(3)) && Digitish(c.At(6));
    };
    // A heading written in full-width digits is read as written in plain
    // ones.
    const std::string plain = PlainDigits(buffer.text);
    const LineView heading =
        dateLine(Cursor(buffer)) ? buffer : LineView{plain, nullptr, buffer.unreadable};
    if (dateLine(Cursor(heading))) {
        s.dateLine = true;
        Cursor c(heading);
        s.year = c.DigitRun();
        c.Skip(2);
        s.month = c.DigitRun();
        c.Skip(2);
        s.day = c.DigitRun();
        t = d + (b == Browser::IE ? 3 : 1);
        buffer = in.At(t);
    }
    if (!Digitish(Cursor(buffer).At(0)) || !Digitish(Cursor(buffer).At(1))) return;
    if (b == Browser::Chrome && j3) return;
    // How far below line `t` each browser's copy puts the home club, the
    // score (with the gap between its two numbers), the away club and the
    // stadium (with the byte its name starts at).
    struct Layout {
        size_t home, score, gap, away, stadium, stadiumFrom;
    };
    static const Layout kLayouts[] = {
        {2, 3, 3, 5, 6, 0},     // Chrome
        {8, 11, 3, 17, 19, 0},  // IE
        {1, 4, 4, 6, 8, 1},     // FireFox
    };
    const Layout& at = kLayouts[static_cast<int>(b)];
    s.home = Cursor(in.At(t + at.home)).Word();
    Cursor score(in.At(t + at.score));
    s.homeGoals = score.DigitRun();
    score.Skip(at.gap);
    s.awayGoals = score.DigitRun();
    s.away = Cursor(in.At(t + at.away)).Word();
    s.stadium = Cursor(in.At(t + at.stadium), at.stadiumFrom).Word();
}

void ReadYahoo(Browser b, Lines& in, size_t d, ImportStep& s) {
    Cursor date(in.At(d));
    if (!Digitish(date.At(0)) || (b != Browser::Chrome && date.At(2) == ':')) return;
    s.dateLine = true;
    s.month = date.DigitRun();
    date.Skip(1);
    s.day = date.DigitRun();
    const std::string_view blank = b == Browser::FireFox ? " \t" : "\t";
    switch (b) {
        case Browser::Chrome:
        case Browser::FireFox: {
            Cursor home(in.At(d + 1));
            home.SkipCell();
            home.SkipAny(blank);
            s.home = b == Browser::Chrome ? home.Cell() : home.Word();
            home.SkipAny(blank);
            s.homeGoals = home.DigitRun();
            home.SkipAny(b == Browser::Chrome ? "-\t" : "-\t ");
            s.awayGoals = home.DigitRun();
            Cursor away(in.At(d + 2));
            away.SkipCell();
            away.SkipAny(blank);
            s.away = b == Browser::Chrome ? away.Cell() : away.Word();
            away.SkipAny(blank);
            s.stadium = b == Browser::Chrome ? away.Cell() : away.Word();
            break;
        }
        case Browser::IE: {
            Cursor home(in.At(d + 3));
            home.SkipAny("-\t");
            s.home = home.Cell();
            Cursor score(in.At(d + 5));
            s.homeGoals = score.DigitRun();
            score.SkipAny("-\t");
            s.awayGoals = score.DigitRun();
            s.away = Cursor(in.At(d + 8)).Cell();
            Cursor stadium(in.At(d + 10));
            stadium.SkipAny("\t");
            s.stadium = stadium.Cell();
            break;
        }
    }
}

void ReadJsGoal(Browser b, Lines& in, size_t d, ImportStep& s) {
    const LineView line = in.At(d);
    Cursor c(line);
    if (!Digitish(c.At(0))) return;
    s.dateLine = true;
    s.month = c.DigitRun();
    c.Skip(2);
    s.day = c.DigitRun();
    if (b == Browser::IE) {
        s.home = Cursor(in.At(d + 2)).Cell();
        Cursor score(in.At(d + 4));
        s.homeGoals = score.DigitRun();
        score.SkipAny("-");
        s.awayGoals = score.DigitRun();
        s.away = Cursor(in.At(d + 6)).Cell();
        s.stadium = Cursor(in.At(d + 8)).Cell();
        in.At(d + 9);
        return;
    }
    // Chrome and Fire Fox: the whole match on the date line.
    const std::string_view blank = b == Browser::Chrome ? "\t" : "\t ";
    Cursor m(line);
    m.SkipCell();
    m.SkipAny(blank);
    s.home = b == Browser::Chrome ? m.Cell() : m.Word();
    m.SkipAny(blank);
    s.homeGoals = m.DigitRun();
    m.SkipAny("-");
    s.awayGoals = m.DigitRun();
    m.SkipAny(blank);
    s.away = b == Browser::Chrome ? m.Cell() : m.Word();
    m.SkipAny(blank);
    s.stadium = m.Cell();
    in.At(d + 1);  // read and passed over
}

}  // namespace

bool LeftOut(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != kTab) || c == kNoCp932Form;
}

std::string_view ResultBufferLine(std::string_view line) {
    if (line.size() <= kResultLineBytes) return line;
    // Walk the characters so that a double-byte one is never cut.
    size_t i = 0;
    while (i < kResultLineBytes) {
        const size_t width = IsLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
        if (i + width > kResultLineBytes) break;
        i += width;
    }
    return line.substr(0, i);
}

int MaxIterations(Site site) { return site == Site::SportsNavi ? 50 : 100; }

ImportStep ReadImportStep(Site site, Browser browser, const std::vector<std::string>& lines,
                          size_t& index, bool j3) {
    ImportStep step;
    Lines in(lines, index, step.unreadable);
    const size_t d = index;
    switch (site) {
        case Site::JLeague:
            ReadJLeague(browser, in, d, step);
            break;
        case Site::SportsNavi:
            ReadSportsNavi(browser, in, d, j3, step);
            break;
        case Site::Yahoo:
            ReadYahoo(browser, in, d, step);
            break;
        case Site::JsGoal:
            ReadJsGoal(browser, in, d, step);
            break;
    }
    // Every step moves on by a line at least, so that reading a whole
    // paste always ends.
    if (index <= d) index = d + 1;
    return step;
}

}  // namespace ks::import
