#pragma once
// The record of a set of matches as the rankings count it: results and
// goals, in plain ints so a long career never wraps round; and how the
// ranking sheets write it.
#include <string>
#include <string_view>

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

}  // namespace ks::stats
