#pragma once
// The DataSheet: a header row of ten cells and 101 body rows of ten cells,
// addressed by one index k = 10 * row + column (0..1019). Every view fills
// it; the edit screens read it back.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/ClubTables.h"
#include "core/Cmd.h"
#include "core/Color.h"

namespace ks {

struct Cell {
    std::string text;  // CP932
    Rgb background = colors::kEmptyCell;
    Rgb textColor = colors::kBlack;
    bool bold = false;
    bool readOnly = true;
    // Geometry in design pixels; the top comes from the row.
    int left = 0;
    int width = 63;
};

class DataSheet {
  public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 102;  // header + 101 body rows
    static constexpr int kCells = kColumns * kRows;

    DataSheet();

    Cell& operator[](int k) { return cells_[k]; }
    const Cell& operator[](int k) const { return cells_[k]; }
    Cell& At(int row, int col) { return cells_[row * kColumns + col]; }
    const Cell& At(int row, int col) const { return cells_[row * kColumns + col]; }

    // Changes made through the accessors above must be announced, so the
    // screen knows to redraw; the helpers below do it themselves.
    void Touch() { ++version_; }
    uint64_t Version() const { return version_; }

    // Height of one cell (the header cell's height) and its font size.
    int CellHeight() const { return cellHeight_; }
    int FontSize() const { return fontSize_; }
    // Top of a row in the scrolling body (rows share their border line);
    // the header row sits in its own box at 0.
    int RowTop(int row) const { return row <= 1 ? 0 : (row - 1) * (cellHeight_ - 1); }

    // Every cell's text emptied, background 240,240,240, black, not bold.
    void ClearCells();
    void SetAllReadOnly(bool readOnly);
    // The start-up layout: body cells take the header cell's size and
    // column positions, read-only, with empty texts.
    void LayoutSheet();

  private:
    std::array<Cell, kCells> cells_;
    int cellHeight_ = 21;
    int fontSize_ = 9;
    uint64_t version_ = 1;
};

// The ordered list of the 1,020 cells handed to every sheet command.
using SheetContext = std::span<Cell, DataSheet::kCells>;

// Column layouts: the template row's left edges and widths, applied band
// by band with a repaint after each band.
struct SheetLayout {
    Cmd command;
    const char* styleName;  // UTF-8, the rg_SheetType item
    std::array<int, 10> lefts;
    std::array<int, 10> widths;
    std::array<int, 5> bands;
};
const SheetLayout* FindLayout(Cmd command);
void ApplyLayout(DataSheet& sheet, const SheetLayout& layout, const std::function<void()>& repaint);

// Splits `buffer` into the sheet's cells without touching a sheet: `cell`
// gets each cell index with the byte position and length of its field,
// as cell(k, pos, len). Returns where reading stopped (see
// FillSheetFromBuffer).
template <typename OnCell>
size_t SplitSheetFields(std::string_view buf, OnCell&& cell) {
    size_t pos = 0;
    const size_t end = buf.size();
    int k = 0;
    while (k < DataSheet::kCells && pos < end && buf[pos] != '\0') {
        size_t comma = pos;
        while (comma < end && buf[comma] != ',' && buf[comma] != '\0') ++comma;
        if (comma >= end || buf[comma] == '\0') {
            // The data ends without a final comma: what is left is one more
            // field, unless it is only a line end.
            std::string_view rest = buf.substr(pos, comma - pos);
            while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
                rest.remove_suffix(1);
            if (!rest.empty()) cell(k++, pos, rest.size());
            pos = comma;
            break;
        }
        cell(k++, pos, comma - pos);
        pos = comma + 1;
        if (pos < end && buf[pos] == '\r') {
            ++pos;
            if (pos < end && buf[pos] == '\n') ++pos;
        }
    }
    return pos;
}

// Fills cells from cell 0 on with the fields of `buffer` (each field is the
// bytes up to ","; ",CR LF" ends a line), stopping at the end of the data,
// at a NUL byte, or after cell 1019. Returns the byte position where
// reading stopped: the start of what did not fit on the sheet.
size_t FillSheetFromBuffer(DataSheet& sheet, std::string_view buffer);

// Hit and win rates coloured by band.
Rgb RateColorOf(int percent);
void RateColor(Cell& cell, int percent);

// Paints a club name in its club's colours; a former name listed in the
// name table takes the current club's colours. Unknown names stay as they
// are.
void ApplyClubColor(Cell& cell, const ClubColorTable& colors, const ClubNameTable& names);

}  // namespace ks
