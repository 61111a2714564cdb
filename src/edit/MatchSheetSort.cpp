/*
 * Sorts the body rows of a match sheet newest first. SortMatchSheet walks down from row 1 and
 * splits the sheet into runs of rows that have a year; SortRun orders each run of two or more rows
 * by date. PaintOpponents then repaints the opponent column and touches the sheet, both after a
 * full sort and before a ConversionError from a date cell is passed on.
 */
#include "edit/MatchSheetSort.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Convert.h"
#include "store/MatchFile.h"

namespace ks {
namespace {

// The opponent column: only its colours and bold follow the row's texts.
constexpr int kOpponentColumn = 3;

// `row` is the row a key was read from, so its texts can be fetched after sorting.
struct RowKey {
    Date date;
    int row;
};

// Sorts rows [first, last) among themselves. Every date is converted
// before anything moves, so a bad cell leaves the run untouched.
void SortRun(DataSheet& sheet, int first, int last) {
    std::vector<RowKey> keys;
    // All dates are converted before any row moves; a cell that is not an integer throws here and
    // the run is left exactly as it was.
    for (int row = first; row < last; ++row)
        keys.push_back({{StrToInt(sheet.At(row, MatchCol::Year).text),
                         StrToInt(sheet.At(row, MatchCol::Month).text),
                         StrToInt(sheet.At(row, MatchCol::Day).text)},
                        row});
    // Descending by date and stable: 2025-3-1, 2026-4-5 (row A), 2026-4-5 (row B) becomes row A,
    // row B, then the 2025 row.
    std::stable_sort(keys.begin(), keys.end(), [](const RowKey& a, const RowKey& b) {
        return CompareDate(a.date, b.date) > 0;
    });

    // Texts are copied out in sorted order before any are written back, since writing in place
    // would overwrite rows not yet read.
    std::vector<std::array<std::string, DataSheet::kColumns>> texts;
    std::vector<Cell> opponents;
    for (const RowKey& k : keys) {
        std::array<std::string, DataSheet::kColumns> t;
        for (int c = 0; c < DataSheet::kColumns; ++c) t[c] = sheet.At(k.row, c).text;
        texts.push_back(std::move(t));
        opponents.push_back(sheet.At(k.row, kOpponentColumn));
    }
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        const int row = first + i;
        for (int c = 0; c < DataSheet::kColumns; ++c)
            sheet.At(row, c).text = std::move(texts[i][c]);
        // Only the style moves: the cell keeps its place and size.
        Cell& opp = sheet.At(row, kOpponentColumn);
        opp.background = opponents[i].background;
        opp.textColor = opponents[i].textColor;
        opp.bold = opponents[i].bold;
    }
}

// Row 0 is the header and is not painted; an empty `paint` leaves the colours as moved, but the
// sheet is still touched.
void PaintOpponents(DataSheet& sheet, const std::function<void(Cell&)>& paint) {
    if (paint)
        for (int row = 1; row < DataSheet::kRows; ++row) paint(sheet.At(row, kOpponentColumn));
    sheet.Touch();
}

}  // namespace

void SortMatchSheet(DataSheet& sheet, const std::function<void(Cell&)>& paintOpponent) {
    try {
        // Row 0 is the header, so the scan starts at row 1.
        int row = 1;
        while (row < DataSheet::kRows) {
            if (sheet.At(row, MatchCol::Year).text.empty()) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < DataSheet::kRows && !sheet.At(row, MatchCol::Year).text.empty()) ++row;
            // A run of one row has nothing to sort.
            if (row - first >= 2) SortRun(sheet, first, row);
        }
    } catch (const ConversionError&) {
        // Runs sorted before the failing one keep their new order; they are painted and touched
        // before the error goes on to the caller.
        PaintOpponents(sheet, paintOpponent);
        throw;
    }
    PaintOpponents(sheet, paintOpponent);
}

}  // namespace ks
