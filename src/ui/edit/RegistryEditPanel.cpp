#include "ui/edit/RegistryEditPanel.h"

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/kit/Layout.h"

namespace ks::ui {

void SetUpEditPanel(WindowModel& w, Panel& panel, Memo& memo,
                    const std::vector<const char*>& instructions) {
    // In the place of the screen panels, the instructions below the buttons.
    Place(w.controls,
          {{panel, "", {652, 152, 428, 440}}, {memo, panel.Name(), {8, 100, 412, 330}}});
    panel.SetColor({221, 221, 221});
    panel.SetVisible(false);
    std::vector<std::string> lines;
    for (const char* l : instructions) lines.push_back(Sj(l));
    memo.SetLines(std::move(lines));
}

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
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row)
        if (!w.sheet.At(row, col).text.empty()) out.push_back(w.sheet.At(row, col).text);
    return out;
}

std::vector<std::string> RowLines(WindowModel& w, int columns, int maxRow) {
    std::vector<std::string> lines;
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row) {
        if (w.sheet.At(row, 0).text.empty()) continue;
        std::vector<std::string> fields;
        for (int col = 0; col < columns; ++col) fields.push_back(w.sheet.At(row, col).text);
        lines.push_back(JoinFields(fields));
    }
    return lines;
}

std::vector<std::string> RowNames(WindowModel& w, int maxRow) {
    std::vector<std::string> names;
    for (int row = 1; row <= maxRow && row < DataSheet::kRows; ++row)
        if (!w.sheet.At(row, 0).text.empty()) names.push_back(w.sheet.At(row, 0).text);
    return names;
}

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

bool AskAndWrite(WindowModel& w, FileKind kind, const std::string& question,
                 const std::filesystem::path& file, const std::vector<std::string>& lines,
                 const std::string& saved, const std::string& abandoned) {
    Records records(kind);
    records.Lines(lines);
    const GatedWrite write(file, records);
    // Checked before the question: a Yes must lead to a write.
    if (std::optional<std::string> refused = CheckWrite(write)) {
        w.host.ShowMessage(*refused);
        return false;
    }
    if (!w.host.AskYesNo(Sj(msg::kWarningCaption), question)) {
        w.host.ShowMessage(abandoned);
        return false;
    }
    std::string error;
    if (!WriteLinesFile(kind, file, lines, &error)) {
        w.host.ShowMessage(Sj(msg::kWriteFailed) + "\n" + error);
        return false;
    }
    w.host.ShowMessage(saved);
    return true;
}

}  // namespace ks::ui
