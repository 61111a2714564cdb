/*
 * Builds a club's forecast record from the saved round files of one pool. ReadHistoryRounds lists
 * the pool's folder once, parses the files whose numbers HistoryRoundNumbers visits, and keeps
 * them in visiting order. HistoryOf then takes each round's line for the club through LineOf and
 * tallies it with Count; ClubRates runs HistoryOf for many clubs over the same parsed rounds.
 * DrawHistory and HistorySummary show one history, DrawAllClubs lays out every club and returns
 * the top five, and WriteTotals and ReadTotals store and load those five lines.
 */
#include "records/ClubHistory.h"

#include <algorithm>
#include <unordered_map>

#include "core/ClubColorIndex.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks::records {
namespace {

constexpr Rgb kTotoHeader{0xFF, 0xEE, 0x00};
constexpr Rgb kMiniHeader{0x22, 0x88, 0xDD};
constexpr Rgb kGoal3Header{0x44, 0xAA, 0x77};
// GOAL3 scans end once the next number would be above this: a start of 1001 visits 1001, then 1000
// down to 1.
constexpr int kGoal3Top = 1000;
// Caps both the clubs ClubRates keeps and the clubs DrawAllClubs places on the sheet.
constexpr int kMaxClubs = 100;

// Any pool other than mini toto and GOAL3 takes the toto colour.
Rgb HistoryHeaderColor(Pool pool) {
    switch (pool) {
        case Pool::Mini:
            return kMiniHeader;
        case Pool::Goal3:
            return kGoal3Header;
        default:
            return kTotoHeader;
    }
}

const char* TotalsName(Pool pool) {
    switch (pool) {
        case Pool::Mini:
            return "TotalMini.txt";
        case Pool::Goal3:
            return "TotalGoal.txt";
        default:
            return "TotalToto.txt";
    }
}

// The round files of a folder by number.
std::unordered_map<int, fs::path> RoundFilesByNumber(const fs::path& folder, Pool pool) {
    // emplace keeps the first path listed when two files give the same number.
    std::unordered_map<int, fs::path> files;
    for (auto& [n, path] : ListRoundFiles(folder, pool)) files.emplace(n, std::move(path));
    return files;
}

int PickCount(const std::vector<bool>& picks) {
    return static_cast<int>(std::count(picks.begin(), picks.end(), true));
}

// The kind of a line's picks, or -1 for none (GOAL3 with every box ticked).
int KindOf(Pool pool, const std::vector<bool>& picks) {
    // Zero or one tick both count as single; two as double; three or more as triple, except
    // GOAL3's four.
    const int n = PickCount(picks);
    if (pool == Pool::Goal3 && n >= 4) return -1;
    return n >= 3 ? kTriple : n == 2 ? kDouble : kSingle;
}

void Count(ClubHistory& h, Pool pool, const HistoryLine& l, const std::string& hitMark) {
    const bool hit = l.mark == hitMark;
    ++h.matches;
    if (hit) ++h.hits;
    const int kind = KindOf(pool, l.picks);
    // A kindless GOAL3 line still counts in matches and hits, only not in the kind counts.
    if (kind < 0) return;
    ++h.kinds[kind];
    // For toto and mini toto a triple pick never adds to kindHits; GOAL3 counts hits of every
    // kind.
    if (hit && (pool == Pool::Goal3 || kind != kTriple)) ++h.kindHits[kind];
}

// The club's line of one round, if it was forecast there. Toto and mini
// toto: the first match line with the club on either side (a club on both
// mini sheets is taken once). GOAL3: the team lines in pairs, home first;
// the club's own line of the first pair it plays in.
std::optional<HistoryLine> LineOf(const NumberedRound& nr, std::string_view club) {
    const PoolRound& r = nr.round;
    if (r.pool != Pool::Goal3) {
        for (const PickLine& l : r.lines)
            if (l.home == club || l.away == club)
                return HistoryLine{nr.number, l.category, l.home, l.away, l.picks, l.score, l.mark};
        return std::nullopt;
    }
    // Lines go in pairs (0,1), (2,3), (4,5) for six lines; p + 1 < size leaves out an unpaired
    // last line. Home and away come from the pair's two home fields, the picks, score and mark
    // from the club's own line.
    for (size_t p = 0; p + 1 < r.lines.size(); p += 2) {
        const PickLine& home = r.lines[p];
        const PickLine& away = r.lines[p + 1];
        const PickLine* own = home.home == club ? &home : away.home == club ? &away : nullptr;
        if (own)
            return HistoryLine{nr.number,  own->category, home.home, away.home,
                               own->picks, own->score,    own->mark};
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> HistoryRoundNumbers(Pool pool, HistoryStart start) {
    std::vector<int> numbers;
    // Round 0 does not exist: no toto round found means nothing to read.
    if (start.newest < 1) return numbers;
    // Example: toto with newest 50 and totoOldest 45 visits 50, 49, ... 45, then stops because 44
    // is below 45.
    for (int n = start.newest;; --n) {
        numbers.push_back(n);
        const int next = n - 1;
        if (next < 1) break;
        // GOAL3 ignores totoOldest; only the 1000 bound and round 1 end it.
        if (pool == Pool::Goal3 ? next > kGoal3Top : next < start.totoOldest) break;
    }
    return numbers;
}

HistoryRounds ReadHistoryRounds(const DataRoot& root, Pool pool, HistoryStart start,
                                const std::function<bool(const NumberedRound&)>& more) {
    HistoryRounds out;
    out.pool = pool;
    const std::unordered_map<int, fs::path> files =
        RoundFilesByNumber(root.Resolve(InfoOf(pool).folder), pool);
    if (files.empty()) return out;
    // Missing, unreadable or unparsable rounds are skipped silently and are never shown to `more`.
    for (int n : HistoryRoundNumbers(pool, start)) {
        auto it = files.find(n);
        if (it == files.end()) continue;
        const std::optional<std::string> data = ReadWholeFile(it->second);
        if (!data) continue;
        std::optional<PoolRound> r = ParseRound(pool, *data);
        if (!r) continue;
        out.rounds.push_back({n, std::move(*r)});
        // `more` sees the round after it is added, so a false return keeps that round.
        if (more && !more(out.rounds.back())) break;
    }
    return out;
}

ClubHistory HistoryOf(const HistoryRounds& rounds, std::string_view club) {
    ClubHistory h;
    static const std::string hitMark = Sj("○");
    for (const NumberedRound& nr : rounds.rounds) {
        std::optional<HistoryLine> l = LineOf(nr, club);
        if (!l) continue;
        Count(h, rounds.pool, *l, hitMark);
        h.lines.push_back(std::move(*l));
        // The sheet has a row for each listed match below its header.
        if (h.matches >= kHistoryCap || static_cast<int>(h.lines.size()) >= DataSheet::kRows - 1)
            break;
    }
    return h;
}

ClubHistory ReadClubHistory(const DataRoot& root, Pool pool, HistoryStart start,
                            std::string_view club) {
    int listed = 0;
    // Counts only rounds where the club appears; after the kHistoryCap-th such round the reading
    // stops, and that round is still kept.
    const HistoryRounds rounds = ReadHistoryRounds(root, pool, start, [&](const NumberedRound& nr) {
        if (LineOf(nr, club)) ++listed;
        return listed < kHistoryCap;
    });
    return HistoryOf(rounds, club);
}

void DrawHistory(const ClubHistory& h, Pool pool, DataSheet& sheet, const ClubColorTable& colors,
                 const ClubNameTable& names) {
    static const char* const kMatchHeads[] = {"回",       "カテゴリ", "ホーム",
                                              "アウェイ", "90分勝ち", "引き分け",
                                              "90分負け", "スコア",   "的中"};
    static const char* const kGoalHeads[] = {"回",  "カテゴリ", "ホーム", "アウェイ", "0点",
                                             "1点", "2点",      "3点",    "結果",     "的中"};
    const bool goal = pool == Pool::Goal3;
    // The header count matches the size of the chosen heading array.
    const int heads = goal ? 10 : 9;
    for (int c = 0; c < heads; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.text = Sj(goal ? kGoalHeads[c] : kMatchHeads[c]);
        cell.background = HistoryHeaderColor(pool);
    }
    const std::string mark = Sj("○");
    const std::shared_ptr<const ClubColorIndex> paint = ClubColorIndexFor(colors, names);
    // Never writes past the sheet: row i + 1 must stay below kRows.
    for (size_t i = 0; i < h.lines.size() && static_cast<int>(i) + 1 < DataSheet::kRows; ++i) {
        const HistoryLine& l = h.lines[i];
        const int row = static_cast<int>(i) + 1;
        sheet.At(row, 0).text = Sj("第") + IntToStr(l.round) + Sj("回");
        sheet.At(row, 1).text = l.category;
        sheet.At(row, 2).text = l.home;
        sheet.At(row, 3).text = l.away;
        for (int c : {2, 3}) paint->Apply(sheet.At(row, c));
        int col = 4;
        // Picks fill from column 4: toto's three picks take 4-6, score 7, mark 8, leaving 9 for
        // the running number; GOAL3's four picks take 4-7, score 8, mark 9.
        for (bool p : l.picks) sheet.At(row, col++).text = p ? mark : std::string();
        sheet.At(row, col++).text = l.score;
        sheet.At(row, col++).text = l.mark;
        if (!goal) sheet.At(row, 9).text = IntToStr(row);
    }
    sheet.Touch();
}

stats::SummaryGrid HistorySummary(const ClubHistory& h, Pool pool, std::string_view club) {
    stats::SummaryGrid g;
    std::vector<std::string> title;
    switch (pool) {
        case Pool::Toto:
            title = {"toto"};
            break;
        case Pool::Mini:
            title = {"mini", "toto"};
            break;
        case Pool::Goal3:
            title = {"toto", "Goal3"};
            break;
    }
    title.emplace_back(club);
    title.push_back(Sj("の予想"));
    title.push_back(Sj("傾向"));
    // Title parts beyond kSummaryColumns are dropped.
    for (size_t c = 0; c < title.size() && c < stats::kSummaryColumns; ++c) g[0][c] = title[c];

    g[1] = {Sj("トータル"), Sj("的中回数"), Sj("的中率")};
    g[2] = {IntToStr(h.matches), IntToStr(h.hits), IntToStr(h.Rate()) + "%"};
    g[4][0] = Sj("内訳");
    const char* const kKinds[] = {"シングル", "ダブル", "トリプル"};
    for (int k = 0; k < 3; ++k) {
        // Kinds fill rows 5-7 in the order single, double, triple; row 3 stays blank.
        auto& row = g[5 + k];
        row[0] = Sj(kKinds[k]);
        row[1] = IntToStr(h.kinds[k]);
        // Toto and mini toto keep no hits of triple picks: they cannot miss.
        if (pool == Pool::Goal3 || k != kTriple) {
            row[2] = Sj("的中回数");
            row[3] = IntToStr(h.kindHits[k]);
        }
    }
    return g;
}

std::vector<ClubRate> ClubRates(const HistoryRounds& rounds,
                                const std::vector<std::string>& clubs) {
    std::vector<ClubRate> rates;
    rates.reserve(std::min<size_t>(clubs.size(), kMaxClubs));
    for (const std::string& club : clubs) {
        // The first empty name ends the list, as does reaching kMaxClubs; later clubs are not
        // read.
        if (club.empty() || static_cast<int>(rates.size()) >= kMaxClubs) break;
        const ClubHistory h = HistoryOf(rounds, club);
        rates.push_back({club, h.matches, h.hits, h.Rate()});
    }
    return rates;
}

std::vector<std::string> DrawAllClubs(const std::vector<ClubRate>& rates, Pool pool,
                                      DataSheet& sheet, const ClubColorTable& colors,
                                      const ClubNameTable& names) {
    static const char* const kHeads[] = {"J1",     "的中回", "的中率", "J2",    "的中回",
                                         "的中率", "J3&他",  "的中回", "的中率"};
    for (int c = 0; c < 9; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.text = Sj(kHeads[c]);
        cell.bold = true;
        cell.background = pool == Pool::Mini ? kMiniHeader : kTotoHeader;
    }
    // The five best, best first; an empty name is a free place.
    struct Best {
        std::string name;
        int rate = -1;
    };
    std::array<Best, 5> best{};
    const std::shared_ptr<const ClubColorIndex> paint = ClubColorIndexFor(colors, names);
    for (size_t i = 0; i < rates.size() && static_cast<int>(i) < kMaxClubs; ++i) {
        const ClubRate& r = rates[i];
        const int n = static_cast<int>(i);
        // Clubs 0-17 go to column 0, rows 1-18; clubs 18-39 to column 3, rows 1-22; clubs 40 on to
        // column 6, rows 1 on, skipped once the row reaches kRows.
        const int col = n < 18 ? 0 : n < 40 ? 3 : 6;
        const int row = n < 18 ? n + 1 : n < 40 ? n - 17 : n - 39;
        if (row >= DataSheet::kRows) continue;
        Cell& name = sheet.At(row, col);
        name.text = r.name;
        paint->Apply(name);
        sheet.At(row, col + 1).text = IntToStr(r.hits) + "/" + IntToStr(r.matches);
        Cell& rate = sheet.At(row, col + 2);
        rate.text = IntToStr(r.rate) + "%";
        RateColor(rate, r.rate);

        // Places start at rate -1, so the first five clubs enter even at 0%. Example with rates
        // 70,60,50,50,40 and a new 55: `at` walks from 4 up past the two 50s to 2, those shift
        // down dropping 40, and 55 lands at index 2. A new 50 stops at 4, after the equal ones.
        if (r.rate > best.back().rate) {
            size_t at = best.size() - 1;
            while (at > 0 && best[at - 1].rate < r.rate) --at;
            std::move_backward(best.begin() + static_cast<long>(at), best.end() - 1, best.end());
            best[at] = {r.name, r.rate};
        }
    }
    sheet.Touch();
    std::vector<std::string> lines;
    for (const Best& b : best)
        lines.push_back(b.name.empty() ? std::string() : b.name + IntToStr(b.rate) + "%");
    return lines;
}

fs::path TotalsFile(const DataRoot& root, Pool pool) {
    // The name is appended to the folder string as it stands, so the folder text must end with its
    // separator.
    return root.Resolve(std::string(InfoOf(pool).folder) + TotalsName(pool));
}

bool WriteTotals(const DataRoot& root, Pool pool, const std::vector<std::string>& lines) {
    // Returns false without writing when the folder is missing; otherwise the result of the gated
    // write.
    if (!root.FolderExists(InfoOf(pool).folder)) return false;
    Records records(FileKind::ClubHistory);
    records.Lines(lines);
    return GateWrite(GatedWrite(TotalsFile(root, pool), records));
}

std::optional<std::vector<std::string>> ReadTotals(const DataRoot& root, Pool pool) {
    const std::optional<std::string> data = ReadWholeFile(TotalsFile(root, pool));
    if (!data) return std::nullopt;
    std::vector<std::string> lines;
    // The lines are copied into owned strings because SplitLines gives views into `data`, which
    // ends with this function.
    for (std::string_view l : SplitLines(*data)) lines.emplace_back(l);
    return lines;
}

}  // namespace ks::records
