/*
 * Holds the sheet's six column layouts and the operations that fill, clear, lay out and colour its
 * cells. Each operation that changes cells calls Touch() once at its end so the screen redraws.
 * Layouts are looked up by command with FindLayout and then applied with ApplyLayout.
 */
#include "core/DataSheet.h"

#include <array>

namespace ks {
namespace {

// Each row gives a command, a style name, ten left edges, ten widths and five band bounds; band i
// covers cells bands[i] to bands[i+1]-1, e.g. the default layout's bands 0,100,210,500,1020 give
// the ranges 0-99, 100-209, 210-499 and 500-1019.
constexpr std::array<SheetLayout, 6> kLayouts{{
    {Cmd::LayoutDefault,
     "デフォルト",
     {0, 62, 124, 186, 248, 310, 372, 434, 496, 558},
     {63, 63, 63, 63, 63, 63, 63, 63, 63, 63},
     {0, 100, 210, 500, 1020}},
    {Cmd::LayoutMatchResults,
     "試合結果",
     {0, 49, 98, 137, 226, 275, 324, 373, 456, 552},
     {50, 50, 40, 90, 50, 50, 50, 84, 97, 63},
     {0, 100, 210, 400, 1020}},
    {Cmd::LayoutStadiums,
     "スタジアム設定",
     {0, 72, 145, 218, 291, 364, 437, 441, 512, 583},
     {73, 74, 74, 74, 74, 74, 5, 72, 72, 30},
     {0, 100, 310, 550, 1010}},
    {Cmd::LayoutCategories,
     "大会名称",
     {0, 219, 275, 289, 303, 522, 531, 540, 549, 558},
     {220, 57, 15, 15, 220, 10, 10, 10, 10, 32},
     {0, 100, 310, 550, 510}},
    {Cmd::LayoutNationalResults,
     "代表試合結果",
     {0, 48, 79, 110, 214, 253, 292, 331, 446, 573},
     {49, 32, 32, 105, 40, 40, 40, 116, 128, 50},
     {0, 100, 210, 350, 1020}},
    {Cmd::LayoutImportNames,
     "インポート用設定",
     {0, 83, 166, 249, 332, 415, 498, 536, 555, 574},
     {84, 84, 84, 84, 84, 84, 39, 20, 20, 31},
     {0, 100, 210, 350, 1020}},
}};

}  // namespace

DataSheet::DataSheet() {
    // The header cells carry the designed default column positions.
    const SheetLayout& def = kLayouts[0];
    // k % kColumns gives every cell of a column the same left and width, so all 1,020 cells start
    // in the default layout, not only the header.
    for (int k = 0; k < kCells; ++k) {
        cells_[k].left = def.lefts[k % kColumns];
        cells_[k].width = def.widths[k % kColumns];
    }
}

void DataSheet::ClearCells() {
    for (Cell& c : cells_) {
        c.text.clear();
        c.background = colors::kEmptyCell;
        c.textColor = colors::kBlack;
        c.bold = false;
    }
    Touch();
}

void DataSheet::SetAllReadOnly(bool readOnly) {
    for (Cell& c : cells_) c.readOnly = readOnly;
    Touch();
}

void DataSheet::LayoutSheet() {
    // Starting at kColumns leaves the ten header cells untouched.
    for (int k = kColumns; k < kCells; ++k) {
        Cell& c = cells_[k];
        const Cell& head = cells_[k % kColumns];
        c.text.clear();
        // Every body cell takes cell 0's width, whatever its column.
        c.width = cells_[0].width;
        c.left = k % kColumns == 0 ? 0 : head.left;
        c.readOnly = true;
    }
    Touch();
}

const SheetLayout* FindLayout(Cmd command) {
    for (const SheetLayout& l : kLayouts)
        if (l.command == command) return &l;
    return nullptr;
}

void ApplyLayout(DataSheet& sheet, const SheetLayout& layout,
                 const std::function<void()>& repaint) {
    // A repaint after each band lets the upper rows show before the rest is laid out.
    for (int band = 0; band < 4; ++band) {
        int from = layout.bands[band], to = layout.bands[band + 1];
        // A band that ends below its start changes nothing.
        for (int k = from; k < to && k < DataSheet::kCells; ++k) {
            int col = k % DataSheet::kColumns;
            // Column 0 is pinned to the left edge whatever lefts[0] holds.
            sheet[k].left = col == 0 ? 0 : layout.lefts[col];
            sheet[k].width = layout.widths[col];
        }
        sheet.Touch();
        if (repaint) repaint();
    }
}

size_t FillSheetFromBuffer(DataSheet& sheet, std::string_view buf) {
    size_t pos = SplitSheetFields(
        buf, [&](int k, size_t at, size_t len) { sheet[k].text.assign(buf.substr(at, len)); });
    sheet.Touch();
    return pos;
}

// Bands are checked from the highest down, so each percent gets the first band it reaches: 72
// gives 255,102,0; anything below 15, negatives included, gives 119,119,204.
Rgb RateColorOf(int p) {
    if (p >= 85) return {255, 0, 0};
    if (p >= 70) return {255, 102, 0};
    if (p >= 50) return {0, 170, 0};
    if (p >= 30) return {0, 136, 170};
    if (p >= 15) return {51, 51, 255};
    return {119, 119, 204};
}

void RateColor(Cell& cell, int percent) { cell.textColor = RateColorOf(percent); }

void ApplyClubColor(Cell& cell, const ClubColorTable& colors, const ClubNameTable& names) {
    const std::string& text = cell.text;
    if (text.empty()) return;
    // Most of the thousand names differ in length or first byte: those are
    // passed over without comparing the rest.
    auto same = [&text](const std::string& n) {
        return n.size() == text.size() && n[0] == text[0] && n == text;
    };
    // Current names of every name row that lists this text.
    std::array<const std::string*, kClubTableSize> current{};
    size_t found = 0;
    // Only the first matching name in a row is counted, so each row adds at most one entry, its
    // row[0], taken as that club's current name.
    for (const ClubNameRow& row : names)
        for (const std::string& n : row)
            if (same(n)) {
                current[found++] = &row[0];
                break;
            }
    // The colour table is scanned in order and the first entry whose name is the cell's own text
    // or one of the found current names wins.
    for (const ClubColor& c : colors) {
        bool match = same(c.name);
        for (size_t i = 0; i < found && !match; ++i) match = c.name == *current[i];
        if (match) {
            cell.background = c.background;
            cell.textColor = c.text;
            cell.bold = true;
            return;
        }
    }
}

}  // namespace ks
