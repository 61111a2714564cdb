#pragma once
// The record of a set of matches as the rankings count it: results and
// goals, in plain ints so a long career never wraps round; and how the
// ranking sheets write it.
#include <string>
#include <string_view>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"

namespace ks::stats {

struct RecordTally {
    int wins = 0, draws = 0, losses = 0;
    long long scored = 0, conceded = 0;

    int Matches() const { return wins + draws + losses; }
    // "○" a win, "△" a draw, any other mark a loss; the goals must be
    // integers (ConversionError otherwise).
    void Add(std::string_view mark, std::string_view gf, std::string_view ga) {
        static const std::string win = Sj("○"), draw = Sj("△");
        scored += StrToInt(gf);
        conceded += StrToInt(ga);
        if (mark == win)
            ++wins;
        else if (mark == draw)
            ++draws;
        else
            ++losses;
    }
    // 100 x wins / matches, truncated; 0 without matches.
    int Percent() const { return Matches() > 0 ? static_cast<int>(100LL * wins / Matches()) : 0; }
    long long Points() const { return 3LL * wins + draws; }
    long long Difference() const { return scored - conceded; }
    // Goals per match in thousandths, truncated; 0 without matches.
    long long PerMatch(long long goals) const {
        return Matches() > 0 ? 1000LL * goals / Matches() : 0;
    }
};

// The six numbers of a record row from column `firstCol`: matches, wins,
// draws, losses, goals for, goals against.
inline void TallyNumbers(DataSheet& sheet, int row, int firstCol, const RecordTally& t) {
    const long long values[] = {t.Matches(), t.wins, t.draws, t.losses, t.scored, t.conceded};
    for (int i = 0; i < 6; ++i) sheet.At(row, firstCol + i).text = IntToStr(values[i]);
}

// The win rate ("53%"), in its rate colour when `colour`.
inline void TallyWinRate(DataSheet& sheet, int row, int col, const RecordTally& t, bool colour) {
    Cell& cell = sheet.At(row, col);
    cell.text = IntToStr(t.Percent()) + "%";
    if (colour) RateColor(cell, t.Percent());
}

// A header's grey cells.
inline void GreyCells(DataSheet& sheet, int row, int fromCol, int toCol) {
    for (int c = fromCol; c <= toCol; ++c) sheet.At(row, c).background = colors::kDataCell;
}

// The region table of a record sheet from `row`: a grey title row, then a
// row a region (its name in two cells) with its record and win rate.
// Returns the row after it.
template <class RegionList>
int RegionRecords(DataSheet& sheet, int row, const RegionList& regions,
                  const std::vector<RecordTally>& byRegion) {
    const char* const kTitles[] = {"対戦", "地域", "試合数", "勝ち", "分け",
                                   "負け", "得点", "失点",   "勝率"};
    for (int c = 0; c < 9; ++c) sheet.At(row, c).text = Sj(kTitles[c]);
    GreyCells(sheet, row, 0, 8);
    ++row;
    for (size_t i = 0; i < regions.size(); ++i, ++row) {
        sheet.At(row, 0).text = Sj(regions[i].first);
        sheet.At(row, 1).text = Sj(regions[i].second);
        TallyNumbers(sheet, row, 2, byRegion[i]);
        TallyWinRate(sheet, row, 8, byRegion[i], true);
    }
    return row;
}

// One side's record against each of `opponents`: a bold grey title row
// (`firstTitle` over the names), then from row 1 a numbered row an opponent
// with a match while the sheet has room, `self` left out, the name's cell
// drawn by `drawName(cell, name)`.
template <class DrawName>
void VersusAllTable(DataSheet& sheet, const char* firstTitle,
                    const std::vector<std::string>& opponents, std::string_view self,
                    const std::vector<RecordTally>& tallies, DrawName drawName) {
    const char* const kTitles[] = {firstTitle, "試合数", "勝ち", "分け",
                                   "負け",     "得点",   "失点", "勝率"};
    for (int c = 1; c <= 8; ++c) {
        Cell& cell = sheet.At(0, c);
        cell.text = Sj(kTitles[c - 1]);
        cell.bold = true;
        cell.background = colors::kDataCell;
    }
    int row = 1;
    for (size_t i = 0; i < opponents.size() && row < DataSheet::kRows; ++i) {
        if (opponents[i] == self || tallies[i].Matches() == 0) continue;
        sheet.At(row, 0).text = IntToStr(row);
        drawName(sheet.At(row, 1), opponents[i]);
        TallyNumbers(sheet, row, 2, tallies[i]);
        TallyWinRate(sheet, row, 8, tallies[i], true);
        ++row;
    }
}

}  // namespace ks::stats
