/*
 * Scores a club's recent form from a match sheet image, and its standing from past finishing
 * positions. Each of sheet rows 1 to 10 gets four values (attack, defence, momentum, stability)
 * from its goals and result and from the two rows below it, read as the matches before it. Each
 * value is scaled by a weight picked by the row's category in column 7. The rows are then summed
 * in three age groups with falling multipliers and cut down by ScaledTotal. SeasonPoints and
 * OrganisationOf turn finishing positions into a total in the same way.
 */
#include "matches/StatusMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Convert.h"
#include "core/Cp932.h"

namespace ks::stats {
namespace {

// Columns of a match line on the sheet.
constexpr int kScored = 4, kConceded = 5, kResult = 6, kCategory = 7;

struct Marks {
    std::string win = Sj("○"), draw = Sj("△"), loss = Sj("×");
};
// Built on first call and kept, so the marks are converted once; every result comparison below
// uses these texts.
const Marks& Mark() {
    static const Marks m;
    return m;
}

// The sums run in 64 bits and come back to 32 as the original program's
// integers wrapped: the same for any real match, and no overflow for a file
// that holds goals in the millions.
int Wrap32(int64_t v) { return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(v))); }

// Weights by position 1 to 7 of the domestic competition table.
constexpr CategoryWeight kWeights[8] = {{1.0, 1.0}, {0.9, 0.9}, {0.6, 0.6}, {0.4, 0.4},
                                        {1.0, 1.0}, {0.8, 0.7}, {0.9, 0.9}, {0.7, 0.7}};

// Goals plus a bonus by band (1 → none, 2 → 5, 3–4 → 7, 5–6 → 9, 7 or more → 11), plus 1 when both
// rows below also scored. For example, 3 goals after two scoring matches gives 3 + 7 + 1 = 11. An
// empty cell or no goals gives 0.
int AttackValue(const SheetImage& s, int row) {
    std::string_view g = s.At(row, kScored);
    if (g.empty()) return 0;
    int goals = StrToInt(g);
    if (goals < 1) return 0;
    int64_t value = int64_t{goals} + (goals >= 7   ? 11
                                      : goals >= 5 ? 9
                                      : goals >= 3 ? 7
                                      : goals == 2 ? 5
                                                   : 0);
    std::string_view before = s.At(row + 1, kScored), before2 = s.At(row + 2, kScored);
    if (!before.empty() && !before2.empty() && StrToInt(before) >= 1 && StrToInt(before2) >= 1)
        ++value;
    return Wrap32(value);
}

// A clean sheet earns more the longer the run of 0 or 1 conceded in the rows below, so 0 after 0
// after 0 gives 11 and 0 after 1 after 1 gives 6. An empty earlier cell cuts the run short. Two,
// three and four or more conceded give -1, -2 and -3; a negative count gives 0.
int DefenceValue(const SheetImage& s, int row) {
    std::string_view cell = s.At(row, kConceded);
    if (cell.empty()) return 0;
    int c = StrToInt(cell);
    std::string_view before = s.At(row + 1, kConceded), before2 = s.At(row + 2, kConceded);
    if (c == 0) {
        if (before.empty()) return 4;
        int b = StrToInt(before);
        if (b == 0) {
            if (before2.empty()) return 8;
            int b2 = StrToInt(before2);
            return b2 == 0 ? 11 : b2 == 1 ? 9 : 8;
        }
        if (b == 1) {
            if (before2.empty()) return 5;
            int b2 = StrToInt(before2);
            return b2 == 0 ? 8 : b2 == 1 ? 6 : 5;
        }
        return 4;
    }
    if (c == 1) {
        if (before.empty()) return 3;
        if (StrToInt(before) != 0) return 5;
        return !before2.empty() && StrToInt(before2) == 0 ? 8 : 5;
    }
    if (c == 2) return -1;
    if (c == 3) return -2;
    return c >= 4 ? -3 : 0;
}

// Only a win or a draw right after a win or a draw builds up; the third row picks the column, so
// win, win, win gives 9. A win after anything else gives 2, and a draw after anything else gives
// 0.
int MomentumValue(const SheetImage& s, int row) {
    const Marks& m = Mark();
    std::string_view self = s.At(row, kResult), before = s.At(row + 1, kResult),
                     before2 = s.At(row + 2, kResult);
    // Columns: before2 "○", before2 "△", anything else.
    auto pick = [&](int w, int d, int other) {
        return before2 == m.win ? w : before2 == m.draw ? d : other;
    };
    if (self == m.win) {
        if (before == m.win) return pick(9, 8, 6);
        if (before == m.draw) return pick(7, 5, 4);
        return 2;
    }
    if (self == m.draw) {
        if (before == m.win) return pick(7, 4, 3);
        if (before == m.draw) return pick(3, 2, 1);
    }
    return 0;
}

// A win scores by goals conceded (1 or fewer → 8, 2–3 → 6). A draw scores by its larger score (0–0
// or 1–1 → 4, up to 3 → 2). A loss scores by its margin (up to 1 → 1, 2 → 0, 3 → -1, more → -3).
// Any other mark gives 0.
int StabilityValue(const SheetImage& s, int row) {
    const Marks& m = Mark();
    std::string_view mark = s.At(row, kResult);
    std::string_view scoredCell = s.At(row, kScored), concededCell = s.At(row, kConceded);
    // An empty goals cell carries no data.
    if (mark == m.win) {
        if (concededCell.empty()) return 0;
        int c = StrToInt(concededCell);
        return c <= 1 ? 8 : c <= 3 ? 6 : 0;
    }
    if (mark == m.draw) {
        if (scoredCell.empty() || concededCell.empty()) return 0;
        int most = std::max(StrToInt(scoredCell), StrToInt(concededCell));
        return most <= 1 ? 4 : most <= 3 ? 2 : 0;
    }
    if (mark == m.loss) {
        if (scoredCell.empty() || concededCell.empty()) return 0;
        // Taken in 64 bits, so the difference cannot overflow for any two int goal counts.
        const int64_t margin = int64_t{StrToInt(concededCell)} - StrToInt(scoredCell);
        return margin <= 1 ? 1 : margin == 2 ? 0 : margin == 3 ? -1 : -3;
    }
    return 0;
}

// Both ends are included, and the sum is kept in 64 bits so large values do not overflow before
// Wrap32.
int64_t Sum(const int* m, int from, int to) {
    int64_t s = 0;
    for (int i = from; i <= to; ++i) s += m[i];
    return s;
}

}  // namespace

// Only positions 1 to 7 are tried, so entry 0 of the list is never compared. The first position
// that matches wins, and no match returns a default CategoryWeight.
CategoryWeight WeightOf(std::string_view category, std::span<const std::string> domestic) {
    for (size_t pos = 1; pos <= 7; ++pos) {
        std::string_view name =
            pos < domestic.size() ? std::string_view(domestic[pos]) : std::string_view();
        if (category == name) return kWeights[pos];
    }
    return {};
}

int Weighted(int value, double weight) {
    if (std::abs(value) >= (1 << 10))
        return static_cast<int>(std::trunc(static_cast<long double>(value) * weight));
    // weight = mantissa * 2^(exp - 53) with an integer mantissa below 2^53;
    // the product of a small integer and the mantissa is exact in 64 bits.
    int exp = 0;
    // frexp puts frac in [0.5, 1), so frac × 2^53 is a whole number below 2^53; a zero weight
    // gives mantissa 0 and a result of 0.
    double frac = std::frexp(weight, &exp);
    int64_t mantissa = static_cast<int64_t>(std::ldexp(frac, 53));
    // Because |value| < 2^10, the product stays below 2^63.
    int64_t product = static_cast<int64_t>(value) * mantissa;
    int shift = 53 - exp;
    if (shift <= 0) return static_cast<int>(product << -shift);
    // A shift of 63 or more is not defined for a 64-bit value; the product is below 2^63, so the
    // result is 0 anyway.
    if (shift >= 63) return 0;
    // Cut toward zero: shift the magnitude.
    int64_t magnitude = product < 0 ? -product : product;
    int64_t cut = magnitude >> shift;
    return static_cast<int>(product < 0 ? -cut : cut);
}

// Adds 0.3 to the single-precision N / 100 and truncates, so a fraction of about .7 or more rounds
// up. For example, 1280 gives 13, but 1270 gives 12 because the float nearest 12.7 lies below it.
// A negative total truncates toward zero: -250 gives -2.
int ScaledTotal(int n) {
    if (n == 0) return 0;
    float quotient = static_cast<float>(n) / 100.0f;  // N / 100 correctly rounded to single
    return static_cast<int>(std::trunc(static_cast<double>(quotient) + 0.3));
}

MatchValues MatchValuesOf(const SheetImage& matches, int row) {
    MatchValues v;
    v.attack = AttackValue(matches, row);
    v.defence = DefenceValue(matches, row);
    v.momentum = MomentumValue(matches, row);
    v.stability = StabilityValue(matches, row);
    return v;
}

MatchWindowStatus MatchWindowStatusOf(const SheetImage& matches,
                                      std::span<const std::string> domestic) {
    // m[1] .. m[10]: the weighted values of sheet rows 1 to 10.
    int a[11] = {}, d[11] = {}, mo[11] = {}, st[11] = {};
    // Attack and defence share one weight, momentum and stability the other.
    for (int r = 1; r <= 10; ++r) {
        MatchValues v = MatchValuesOf(matches, r);
        CategoryWeight w = WeightOf(matches.At(r, kCategory), domestic);
        a[r] = Weighted(v.attack, w.attackDefence);
        d[r] = Weighted(v.defence, w.attackDefence);
        mo[r] = Weighted(v.momentum, w.momentumStability);
        st[r] = Weighted(v.stability, w.momentumStability);
    }
    // A group's sum as the 32-bit integer it was, at least 0 where asked.
    auto group = [](const int* m, int from, int to, bool atLeast0) -> int64_t {
        // The sum is brought back to 32 bits before the clamp. The 64-bit result lets the weighted
        // products add up without overflow before the outer Wrap32.
        const int g = Wrap32(Sum(m, from, to));
        return atLeast0 ? std::max(g, 0) : g;
    };
    MatchWindowStatus s;
    // Attack groups rows 1–4 ×40, 5–7 ×35 and 8–10 ×25. With every row's weighted attack at 5:
    // 20×40 + 15×35 + 15×25 = 1700, giving 17. Defence groups rows 1–3, 4–6 and 7–10 instead;
    // defence and stability floor each group at 0, and momentum weighs 60, 30, 10.
    s.attack = ScaledTotal(Wrap32(group(a, 1, 4, false) * 40 + group(a, 5, 7, false) * 35 +
                                  group(a, 8, 10, false) * 25));
    s.defence = ScaledTotal(
        Wrap32(group(d, 1, 3, true) * 40 + group(d, 4, 6, true) * 35 + group(d, 7, 10, true) * 25));
    s.momentum = ScaledTotal(Wrap32(group(mo, 1, 4, false) * 60 + group(mo, 5, 7, false) * 30 +
                                    group(mo, 8, 10, false) * 10));
    s.stability = ScaledTotal(Wrap32(group(st, 1, 4, true) * 40 + group(st, 5, 7, true) * 35 +
                                     group(st, 8, 10, true) * 25));

    const Marks& m = Mark();
    auto lost = [&](int r) { return matches.At(r, kResult) == m.loss; };
    // Losses in rows 1–3 give 5, or 10 with a fourth loss in row 4. Two losses followed by a draw
    // in row 3 also give 5. Otherwise losingRun keeps its default.
    if (lost(1) && lost(2) && lost(3))
        s.losingRun = lost(4) ? 10 : 5;
    else if (lost(1) && lost(2) && matches.At(3, kResult) == m.draw)
        s.losingRun = 5;
    return s;
}

// J1: 1 → 11, 2 → 9, 3–4 → 7, 5–6 → 6, 7–8 → 4, 9–12 → 3, 13–16 → 2. J2: 1 → 8, 2–3 → 6, 4–6 → 4,
// 7–9 → 2, 10–14 → 1. Lower places, other categories and positions below 1 give 0.
int SeasonPoints(std::string_view category, int p) {
    if (p < 1) return 0;
    if (category == "J1") {
        return p == 1    ? 11
               : p == 2  ? 9
               : p <= 4  ? 7
               : p <= 6  ? 6
               : p <= 8  ? 4
               : p <= 12 ? 3
               : p <= 16 ? 2
                         : 0;
    }
    if (category == "J2")
        return p == 1 ? 8 : p <= 3 ? 6 : p <= 6 ? 4 : p <= 9 ? 2 : p <= 14 ? 1 : 0;
    return 0;
}

// Only the first five entries count, with missing ones as 0: the first three ×55, the next two
// ×35. For 11, 9, 7, 6, 4: 27×55 + 10×35 = 1835, giving 18.
int OrganisationOf(std::span<const int> points) {
    int p[5] = {};
    for (size_t i = 0; i < 5 && i < points.size(); ++i) p[i] = points[i];
    return ScaledTotal((p[0] + p[1] + p[2]) * 55 + (p[3] + p[4]) * 35);
}

}  // namespace ks::stats
