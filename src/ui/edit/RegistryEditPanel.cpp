/*
 * Helpers shared by the edit screens that work on the data sheet: placing a hidden instruction
 * panel, marking the header row, and reading the typed rows back. Rows 1 to maxRow are always
 * clipped to the sheet's row count, so an oversized maxRow is harmless.
 */
#include "ui/edit/RegistryEditPanel.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "ui/WindowModel.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

// The panel is placed at the top level and the memo inside it; both start hidden until a screen
// shows the panel.
void SetUpEditPanel(WindowModel& w, Panel& panel, Memo& memo,
                    const std::vector<const char*>& instructions) {
    // In the place of the screen panels, the instructions below the buttons.
    Place(w.controls,
          {{panel, "", {652, 152, 428, 440}}, {memo, panel.Name(), {8, 100, 412, 330}}});
    panel.SetColor({221, 221, 221});
    panel.SetVisible(false);
    std::vector<std::string> lines;
    // The instruction literals are converted with Sj before the memo holds them.
    for (const char* l : instructions) lines.push_back(Sj(l));
    memo.SetLines(std::move(lines));
}

// Every header cell is coloured and bolded, including those past the end of `texts`. A cell whose
// entry is missing or null keeps whatever text it already had.
void SetHeader(WindowModel& w, const std::vector<const char*>& texts) {
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        Cell& cell = w.sheet[c];
        if (c < static_cast<int>(texts.size()) && texts[c]) cell.text = Sj(texts[c]);
        cell.background = {255, 238, 0};
        cell.bold = true;
    }
    w.sheet.Touch();
}

std::vector<std::string> ColumnTexts(WindowModel& w, int col, int maxRow) {
    std::vector<std::string> out;
    // Empty cells are dropped, which closes up gaps: rows "A", "", "B" give {"A", "B"}.
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row)
        if (!w.sheet.At(row, col).text.empty()) out.push_back(w.sheet.At(row, col).text);
    return out;
}

std::vector<std::vector<std::string>> RowFields(WindowModel& w, int columns, int maxRow) {
    std::vector<std::vector<std::string>> lines;
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row) {
        // A row whose column 0 is empty is skipped whole, even if later cells hold text.
        if (w.sheet.At(row, 0).text.empty()) continue;
        std::vector<std::string> fields;
        for (int col = 0; col < columns; ++col) fields.push_back(w.sheet.At(row, col).text);
        lines.push_back(std::move(fields));
    }
    return lines;
}

std::vector<std::string> RowNames(WindowModel& w, int maxRow) {
    std::vector<std::string> names;
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row)
        if (!w.sheet.At(row, 0).text.empty()) names.push_back(w.sheet.At(row, 0).text);
    return names;
}

// Stops at the first bad cell in row order, so the message names the lowest such row.
bool RefuseBrokenCells(WindowModel& w, const std::vector<int>& cols, int maxRow,
                       bool namedRowsOnly) {
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row) {
        if (namedRowsOnly && w.sheet.At(row, 0).text.empty()) continue;
        for (int col : cols) {
            // Neither byte is ever the second byte of a double-byte character.
            if (w.sheet.At(row, col).text.find_first_of(",\r\n") == std::string::npos) continue;
            w.host.ShowMessage(Sj("カンマ（,）または改行を含むセルがあります（") + IntToStr(row) +
                               Sj("行目）。保存を中止しました。"));
            return true;
        }
    }
    return false;
}

}  // namespace ks::ui
