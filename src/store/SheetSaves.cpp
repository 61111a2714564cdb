/*
 * Writes the data-edit sheet back to disk as a club match file or as a standings file. Both saves
 * refuse a sheet whose row 1 has no date cells. They then pick a target, either the shown file
 * itself or a path from the save dialog. Each builds its content as lines of comma-ended fields
 * and hands them to the atomic writer. A match save of a full sheet also reads the shown file into
 * state.FileBuffer and uses the byte count in `shown`; after rewriting that same file it updates
 * the count.
 */
#include "store/SheetSaves.h"

#include <system_error>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace ks {
namespace {

constexpr const char* kSheetEmpty = "表示セルにデータが存在しません。";
constexpr const char* kSaved = "編集内容をファイルに保存しました。";
constexpr int kLastRow = DataSheet::kRows - 1;  // 101

// A row counts as empty when its first three cells are all empty; both saves use this to find
// where the rows end.
bool DateCellsEmpty(const DataSheet& sheet, int row) {
    return sheet.At(row, 0).text.empty() && sheet.At(row, 1).text.empty() &&
           sheet.At(row, 2).text.empty();
}

// A comma or a line break inside a cell would split it into fields or
// lines of their own and shift the rest of the record.
bool RowBreaksRecords(const DataSheet& sheet, int row) {
    for (int c = 0; c < DataSheet::kColumns; ++c)
        if (sheet.At(row, c).text.find_first_of(",\r\n") != std::string::npos) return true;
    return false;
}

void ShowBrokenRow(Host& host, int row) {
    host.ShowMessage(Sj("カンマ（,）または改行を含むセルがあります（") + IntToStr(row) +
                     Sj("行目）。保存を中止しました。"));
}

// Every cell, empty ones included, is followed by a comma, so each line holds DataSheet::kColumns
// commas, the same shape JoinFields gives.
std::string RowLine(const DataSheet& sheet, int row) {
    std::string line;
    for (int c = 0; c < DataSheet::kColumns; ++c) {
        line += sheet.At(row, c).text;
        line += ',';
    }
    return line;
}

// Shows the write-failure message itself, so callers only need to return on false.
bool Write(Host& host, const fs::path& file, const std::vector<std::string>& lines) {
    if (WriteFileAtomic(file, JoinLines(lines))) return true;
    host.ShowMessage(Sj(msg::kWriteFailed));
    return false;
}

}  // namespace

// A leading '/' marks an absolute folder, converted with ToUtf8 as given; any other text goes
// through the data root's Resolve.
fs::path ResolveFolderText(const DataRoot& root, std::string_view folderText) {
    if (!folderText.empty() && folderText[0] == '/') return fs::path(ToUtf8(folderText));
    return root.Resolve(folderText);
}

std::optional<fs::path> ShownFilePath(const DataRoot& root, const ShownFile& shown) {
    // A name that fails IsSafeName gives no path at all, so a silent match save stops with the
    // unsafe-name message.
    if (!IsSafeName(shown.name)) return std::nullopt;
    if (!shown.folder.empty() && shown.folder[0] == '/')
        return ResolveFolderText(root, shown.folder) / ToUtf8(shown.name);
    return root.File(shown.folder, shown.name);
}

std::optional<fs::path> ChooseTxtSaveFile(Host& host, const fs::path& folder,
                                          const std::string& proposedName) {
    for (;;) {
        auto chosen = host.SaveDialog(folder, proposedName);
        if (!chosen) return std::nullopt;
        const std::string& s = chosen->native();
        // Example: "a" becomes "a.txt" and "a.txt" is kept; only the last three bytes of the
        // native path are compared.
        if (s.size() < 3 || s.compare(s.size() - 3, 3, "txt") != 0) *chosen = fs::path(s + ".txt");
        std::error_code ec;
        // An error from exists counts as no file, so no prompt is shown; a No loops back to the
        // dialog.
        if (!fs::exists(*chosen, ec) || ConfirmOverwrite(host)) return chosen;
    }
}

bool SaveMatchSheet(Host& host, const DataRoot& root, const DataSheet& sheet, AppState& state,
                    ShownFile& shown) {
    // Row 0 is the header row, so a sheet whose row 1 has no date cells holds no data.
    if (DateCellsEmpty(sheet, 1)) {
        host.ShowMessage(Sj(kSheetEmpty));
        return false;
    }
    const std::optional<fs::path> source = ShownFilePath(root, shown);
    std::optional<fs::path> target;
    if (state.SilentSave) {
        if (!source) {
            host.ShowMessage(UnsafeNameMessage(shown.name));
            return false;
        }
        target = source;
    } else {
        target = ChooseTxtSaveFile(host, ResolveFolderText(root, shown.folder), shown.name);
        if (!target) return false;
    }

    // The part of the file that did not fit on the sheet is taken from the
    // file the sheet shows, whatever name it is saved under: the byte
    // position belongs to that file, and a copy saved under a new name
    // keeps every match.
    state.FileBuffer.clear();
    // A source that cannot be read leaves the buffer empty, so a full sheet then gets nothing
    // appended.
    if (source) state.FileBuffer = ReadWholeFile(*source).value_or(std::string());

    std::vector<std::string> lines{MatchFileHeader()};
    // A row with an empty first cell is skipped but does not end the loop. The loop ends after the
    // last row before one with empty date cells, writing what was gathered without the saved
    // message.
    for (int row = 1; row <= kLastRow; ++row) {
        if (!sheet.At(row, 0).text.empty()) {
            if (RowBreaksRecords(sheet, row)) {
                ShowBrokenRow(host, row);
                return false;
            }
            lines.push_back(RowLine(sheet, row));
        }
        if (row < kLastRow && DateCellsEmpty(sheet, row + 1)) return Write(host, *target, lines);
    }

    // The sheet was full: the rest of the file follows unchanged.
    const int from = StrToInt(shown.byteCount);
    // Example: if the header and the 101 rows join to 6000 bytes, the appended tail starts at byte
    // 6000 of the new file, which is the count stored below.
    const size_t shownPart = JoinLines(lines).size();
    const std::string_view buffer = state.FileBuffer;
    // A negative position, or one at or past the buffer's end, appends nothing.
    if (from >= 0 && static_cast<size_t>(from) < buffer.size())
        for (std::string_view line : SplitLines(buffer.substr(from))) lines.emplace_back(line);
    if (!Write(host, *target, lines)) return false;
    // Edits on the sheet change the length of the part it shows.
    std::error_code ec;
    // Only when the target is the shown file itself; a copy under another name leaves the count,
    // which still refers to the unchanged source.
    if (source && fs::equivalent(*target, *source, ec))
        shown.byteCount = IntToStr(static_cast<long long>(shownPart));
    host.ShowMessage(Sj(kSaved));
    return true;
}

bool SaveStandingsSheet(Host& host, const DataRoot& root, const DataSheet& sheet,
                        const ShownFile& shown) {
    if (DateCellsEmpty(sheet, 1)) {
        host.ShowMessage(Sj(kSheetEmpty));
        return false;
    }
    auto target = ChooseTxtSaveFile(host, ResolveFolderText(root, shown.folder), shown.name);
    if (!target) return false;
    std::vector<std::string> lines;
    // Starts at row 0, so the header row is written as a sheet row and no fixed header is added;
    // unlike the match save, a row with an empty first cell is still written.
    for (int row = 0; row <= kLastRow; ++row) {
        if (RowBreaksRecords(sheet, row)) {
            ShowBrokenRow(host, row);
            return false;
        }
        lines.push_back(RowLine(sheet, row));
        // Stops after row 101, or before the first row whose date cells are empty.
        if (row == kLastRow || DateCellsEmpty(sheet, row + 1)) break;
    }
    if (!Write(host, *target, lines)) return false;
    host.ShowMessage(Sj(kSaved));
    return true;
}

}  // namespace ks
