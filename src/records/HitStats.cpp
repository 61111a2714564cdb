/*
 * Draws saved pool rounds onto the data sheet and totals their hits. ShowRound copies one round
 * file's fields into the sheet, paints names through the club colour index, then colours the match
 * lines whose column 7 holds "○" and bolds the summary rows where each of the pool's sheets ends.
 * SummarizeRounds reads up to a hundred round files newest first, parses each with ParseRound,
 * writes one row per round with its J1 and J2 counts, and colours the prize rows. The running
 * totals then fill the SG_2 grid and the overall rates.
 */
#include "records/HitStats.h"

#include <algorithm>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/TextFile.h"

namespace ks::records {
namespace {

constexpr Rgb kHitLine{0xFF, 0xDD, 0xDD};   // a hit line, a first prize
constexpr Rgb kSecond{0xFF, 0xEE, 0xDD};    // a second prize
constexpr Rgb kThird{0xFF, 0xFF, 0xDD};     // a toto third prize
constexpr Rgb kGoalRest{0xFF, 0xEE, 0xEE};  // a GOAL3 second prize past its first two cells
// Passed to RoundFilesBetween as its limit; the sheet's row count can stop the loop sooner.
constexpr size_t kMostRounds = 100;

// Titles fill columns from 0 in order, but colour and bold go to every column, so columns past the
// titles still look like header cells.
void SetHeader(DataSheet& sheet, Pool pool, std::initializer_list<const char*> titles) {
    int c = 0;
    for (const char* t : titles) sheet.At(0, c++).text = Sj(t);
    for (c = 0; c < DataSheet::kColumns; ++c) {
        sheet.At(0, c).background = PoolHeaderColor(pool);
        sheet.At(0, c).bold = true;
    }
}

void ColorRow(DataSheet& sheet, int row, Rgb color, int from = 0) {
    for (int c = from; c < DataSheet::kColumns; ++c) sheet.At(row, c).background = color;
}

// J1 and J2 matches and hits of a round's lines; other competitions count
// neither.
struct LeagueCounts {
    int j1 = 0, j1Hits = 0, j2 = 0, j2Hits = 0;
    int Matches() const { return j1 + j2; }
    int Hits() const { return j1Hits + j2Hits; }
    void Add(const LeagueCounts& o) {
        j1 += o.j1, j1Hits += o.j1Hits, j2 += o.j2, j2Hits += o.j2Hits;
    }
};

// Only lines whose category is exactly "J1" or "J2" count, and a hit is a mark equal to "○"; other
// marks and blank marks count as misses.
LeagueCounts CountLeagues(const PoolRound& r) {
    // Static, so the CP932 conversion runs once for all rounds.
    static const std::string hit = Sj("○");
    LeagueCounts n;
    for (const PickLine& l : r.lines) {
        if (l.category == "J1") {
            ++n.j1;
            n.j1Hits += l.mark == hit ? 1 : 0;
        } else if (l.category == "J2") {
            ++n.j2;
            n.j2Hits += l.mark == hit ? 1 : 0;
        }
    }
    return n;
}

// Field 1 of line 1: "第512回".
std::string RoundField(std::string_view data) {
    std::vector<std::string_view> lines = SplitLines(data);
    if (lines.empty()) return {};
    std::vector<std::string_view> fields = SplitFields(lines[0]);
    return fields.size() > 1 ? std::string(fields[1]) : std::string();
}

// Integer division truncates: 9 hits of 13 gives 900 / 13 = 69, so "69%"; a zero total gives "0%"
// instead of dividing by zero.
std::string Rate(int hits, int total) { return IntToStr(total > 0 ? hits * 100 / total : 0) + "%"; }

void PutCounts(DataSheet& sheet, int row, const LeagueCounts& n) {
    sheet.At(row, 1).text = IntToStr(n.j1);
    sheet.At(row, 2).text = IntToStr(n.j1Hits);
    sheet.At(row, 3).text = IntToStr(n.j2);
    sheet.At(row, 4).text = IntToStr(n.j2Hits);
}

// SG_2: the pool's title, the J1/J2 sums, then matches, hits, the rate and
// the prize counts under their names.
void SummaryGrid(stats::SummaryGrid& g, std::initializer_list<const char*> title,
                 const LeagueCounts& total,
                 std::initializer_list<std::pair<const char*, int>> prizes) {
    // Rows 0 to 2 hold the title, the league heads and their sums, and rows 4 and 5 the totals.
    // The prize names and counts start at column 3, after matches, hits and rate.
    int c = 0;
    for (const char* t : title) g[0][c++] = Sj(t);
    const char* heads[] = {"J1投票", "J1的中", "J2投票", "J2的中"};
    for (c = 0; c < 4; ++c) g[1][c] = Sj(heads[c]);
    // The row is assigned whole, so columns 4 and 5 end up empty.
    g[2] = {IntToStr(total.j1),
            IntToStr(total.j1Hits),
            IntToStr(total.j2),
            IntToStr(total.j2Hits),
            "",
            ""};
    g[4][0] = Sj("投票");
    g[4][1] = Sj("的中");
    g[4][2] = Sj("的中率");
    g[5][0] = IntToStr(total.Matches());
    g[5][1] = IntToStr(total.Hits());
    g[5][2] = Rate(total.Hits(), total.Matches());
    c = 3;
    for (const auto& [name, count] : prizes) {
        g[4][c] = Sj(name);
        g[5][c++] = IntToStr(count);
    }
}

}  // namespace

// Toto and any value the switch does not return for fall through to the yellow.
Rgb PoolHeaderColor(Pool pool) {
    switch (pool) {
        case Pool::Mini:
            return {0x22, 0x88, 0xDD};
        case Pool::Goal3:
            return {0x44, 0xAA, 0x77};
        case Pool::Toto:
            break;
    }
    return {0xFF, 0xEE, 0x00};
}

std::optional<int> PercentOf(std::string_view text) {
    if (text.size() < 2 || text.back() != '%') return std::nullopt;
    int v = 0;
    if (!TryStrToInt(text.substr(0, text.size() - 1), v)) return std::nullopt;
    return v;
}

void ShowRound(Pool pool, std::string_view data, DataSheet& sheet, const ClubColorTable& colors,
               const ClubNameTable& names) {
    const std::string hit = Sj("○");
    const std::vector<std::string_view> lines = SplitLines(data);
    const std::shared_ptr<const ClubColorIndex> paint = ClubColorIndexFor(colors, names);
    for (int row = 0; row < static_cast<int>(lines.size()) && row < DataSheet::kRows; ++row) {
        const std::vector<std::string_view> fields = SplitFields(lines[row]);
        // Only the first eight fields of a line are shown, and file lines past the sheet's last
        // row are dropped.
        for (int c = 0; c < 8 && c < static_cast<int>(fields.size()); ++c) {
            Cell& cell = sheet.At(row, c);
            cell.text = std::string(fields[c]);
            paint->Apply(cell);
        }
    }
    // The match (team) lines follow the title line; the summaries stand
    // where each sheet of the pool ends.
    const int firstLine = 2, matchLines = InfoOf(pool).lines;
    // Row 0 is the title line and row 1 the column header. Toto's 13 lines fill rows 2 to 14 and
    // its summary is row 16. Mini toto's sheet A fills rows 2 to 6 with its summary on row 7, and
    // sheet B fills rows 8 to 12 with its summary on row 13. GOAL3's six lines fill rows 2 to 7
    // and its summary is row 8.
    std::vector<int> summaryRows;
    if (pool == Pool::Toto) summaryRows = {16};
    if (pool == Pool::Mini) summaryRows = {7, 13};
    if (pool == Pool::Goal3) summaryRows = {8};
    // The hit colour leaves out column 1 for GOAL3, and columns 1 and 2 for the other pools.
    const std::vector<int> hitColumns = pool == Pool::Goal3 ? std::vector<int>{0, 2, 3, 4, 5, 6, 7}
                                                            : std::vector<int>{0, 3, 4, 5, 6, 7};
    // Two rows past the match lines, so mini toto's rows 2 to 13 are all covered; the summary rows
    // inside that range are skipped.
    for (int row = firstLine; row < firstLine + matchLines + 2 && row < DataSheet::kRows; ++row) {
        if (std::find(summaryRows.begin(), summaryRows.end(), row) != summaryRows.end()) continue;
        if (sheet.At(row, 7).text != hit) continue;
        for (int c : hitColumns) sheet.At(row, c).background = kHitLine;
    }
    // Runs after the club colouring, so the header row always ends in the pool's colour.
    for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(0, c).background = PoolHeaderColor(pool);
    sheet.At(0, 0).bold = sheet.At(0, 1).bold = true;
    for (int row : summaryRows)
        for (int c = 0; c < DataSheet::kColumns; ++c) sheet.At(row, c).bold = true;
    sheet.Touch();
}

HundredRounds SummarizeRounds(const DataRoot& root, Pool pool, int newest, int oldest,
                              DataSheet& sheet) {
    HundredRounds out;
    // Toto and GOAL3 never go below round 1; mini toto may read round 0
    // but, starting above 50, never 50 or lower.
    int lowest = std::max(oldest, pool == Pool::Mini ? 0 : 1);
    // For example, newest 60 and oldest 0 give lowest 51, while newest 40 leaves lowest at 0.
    if (pool == Pool::Mini && newest > 50) lowest = std::max(lowest, 51);
    const auto rounds = RoundFilesBetween(root, pool, newest, lowest, kMostRounds);

    switch (pool) {
        case Pool::Toto:
            SetHeader(sheet, pool,
                      {"回", "J1試合", "J1的中", "J2試合", "J2的中", "的中数", "的中率"});
            break;
        case Pool::Mini:
            SetHeader(sheet, pool,
                      {"回", "J1試合", "J1的中", "J2試合", "J2的中", "A的中数", "A的中率",
                       "B的中数", "B的中率"});
            break;
        case Pool::Goal3:
            SetHeader(sheet, pool,
                      {"回", "J1試合", "J1的中", "J2試合", "J2的中", "的中数", "的中率"});
            break;
    }

    LeagueCounts total;
    int first = 0, second = 0, third = 0, won = 0;
    int sumA = 0, knownA = 0, sumB = 0, knownB = 0;
    int row = 1;
    // A file that cannot be read or parsed takes no row and is not counted in out.rounds.
    for (const auto& [n, path] : rounds) {
        if (row >= DataSheet::kRows) break;
        const std::optional<std::string> data = ReadWholeFile(path);
        if (!data) continue;
        const std::optional<PoolRound> round = ParseRound(pool, *data);
        if (!round) continue;
        const LeagueCounts counts = CountLeagues(*round);
        total.Add(counts);
        sheet.At(row, 0).text = RoundField(*data);
        PutCounts(sheet, row, counts);
        // A missing summary gives empty texts, so its cells stay blank and the rate comparisons
        // below fail.
        auto summary = [&](size_t k) {
            return k < round->summaries.size() ? round->summaries[k] : HitSummary{};
        };
        if (pool == Pool::Toto) {
            sheet.At(row, 5).text = IntToStr(counts.Hits()) + "/" + IntToStr(counts.Matches());
            // The rate is always taken over 13, whatever Matches returns, and prizes go by hits
            // alone: 12 hits gives "92%" and a second prize.
            sheet.At(row, 6).text = IntToStr(counts.Hits() * 100 / 13) + "%";
            if (counts.Hits() == 13) ++first, ColorRow(sheet, row, kHitLine);
            if (counts.Hits() == 12) ++second, ColorRow(sheet, row, kSecond);
            if (counts.Hits() == 11) ++third, ColorRow(sheet, row, kThird);
        } else if (pool == Pool::Mini) {
            const HitSummary a = summary(0), b = summary(1);
            sheet.At(row, 5).text = a.count;
            sheet.At(row, 6).text = a.rate;
            sheet.At(row, 7).text = b.count;
            sheet.At(row, 8).text = b.rate;
            // Each sheet at "100%" counts one win, so a round that wins both sheets adds two.
            for (const HitSummary* s : {&a, &b})
                if (s->rate == "100%") ++won, ColorRow(sheet, row, kHitLine);
            if (auto r = PercentOf(a.rate)) sumA += *r, ++knownA;
            if (auto r = PercentOf(b.rate)) sumB += *r, ++knownB;
        } else {
            const HitSummary s = summary(0);
            sheet.At(row, 5).text = s.count;
            sheet.At(row, 6).text = s.rate;
            // The rates are compared as text exactly as the file holds them.
            if (s.rate == "100%") ++first, ColorRow(sheet, row, kHitLine);
            if (s.rate == "83%") {
                ++second;
                ColorRow(sheet, row, kSecond);
                // Overwrites the row from column 2 onward, so only columns 0 and 1 keep the
                // second-prize colour.
                ColorRow(sheet, row, kGoalRest, 2);
            }
        }
        ++row;
        ++out.rounds;
    }
    sheet.Touch();

    switch (pool) {
        case Pool::Toto:
            SummaryGrid(out.grid, {"toto", "トータル"}, total,
                        {{"1等", first}, {"2等", second}, {"3等", third}});
            // The rate is taken over J1 and J2 matches only: 90 hits of 130 gives 69.
            out.rate = total.Matches() > 0 ? total.Hits() * 100 / total.Matches() : 0;
            break;
        case Pool::Mini:
            SummaryGrid(out.grid, {"mini", "toto", "トータル"}, total, {});
            // The prize list is empty, so column 3 stays blank and the win count sits in column 4.
            out.grid[4][4] = Sj("当選");
            out.grid[5][4] = IntToStr(won);
            // The integer average truncates: rates of 60, 80 and 90 give 230 / 3 = 76.
            if (knownA > 0) out.rateA = sumA / knownA;
            if (knownB > 0) out.rateB = sumB / knownB;
            break;
        case Pool::Goal3:
            SummaryGrid(out.grid, {"Goal3", "トータル"}, total, {{"1等", first}, {"2等", second}});
            out.rate = total.Matches() > 0 ? total.Hits() * 100 / total.Matches() : 0;
            break;
    }
    return out;
}

}  // namespace ks::records
