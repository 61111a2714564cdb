#include "edit/SheetSaves.h"

#include <system_error>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/Messages.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "store/WriteGate.h"

namespace ks {
namespace {

constexpr const char* kSheetEmpty = "表示セルにデータが存在しません。";
constexpr const char* kSaved = "編集内容をファイルに保存しました。";
constexpr const char* kNothingShown =
    "データシートにはファイルが表示されていません。保存を中止しました。";
constexpr const char* kChangedSinceShown =
    "」は表示した後で変更されています。ファイルをもう一度表示してから編集してください。保存を中止し"
    "ました。";
// The title line the data-edit save writes over an income book.
constexpr const char* kIncomeEditTitle =
    "回,toto購入金額,toto当選金額,miniA購入金額,miniA当選金額,miniB購入金額,miniB当選金額,"
    "goal購入金額,goal当選金額,収支,";
constexpr int kLastRow = DataSheet::kRows - 1;  // 101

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

std::vector<std::string> RowFields(const DataSheet& sheet, int row) {
    std::vector<std::string> fields;
    fields.reserve(DataSheet::kColumns);
    for (int c = 0; c < DataSheet::kColumns; ++c) fields.push_back(sheet.At(row, c).text);
    return fields;
}

bool RowShown(const DataSheet& sheet, int row) {
    for (int c = 0; c < DataSheet::kColumns; ++c)
        if (!sheet.At(row, c).text.empty()) return true;
    return false;
}

// The content and the rows checked before anything is asked: a question
// answered Yes must lead to a write.
bool Refused(Host& host, const GatedWrite& draft) {
    std::optional<std::string> bad = CheckWrite(draft);
    if (bad) host.ShowMessage(*bad);
    return bad.has_value();
}

// A refusal is shown by the gate; a failed write here.
bool Write(Host& host, GatedWrite& write, ShownFile& shown, const DataRoot& root, bool chosen) {
    std::error_code ec;
    if (chosen) write.dialogRoot = &root;
    if (shown.source && fs::equivalent(write.file, *shown.source, ec)) write.shown = shown.stamp;
    if (!GateWrite(host, write, Sj(msg::kWriteFailed))) return false;
    shown.written = write.file;
    return true;
}

// The file the sheet shows, read again: it must be the file as it was when
// the sheet was filled, and one the readers took in whole. Otherwise a
// save would drop what was written since (a match entered meanwhile) or
// what lies past a NUL byte. `current` receives its content.
bool SourceUnchanged(Host& host, const ShownFile& shown, std::string& current) {
    if (!shown.source) {
        host.ShowMessage(Sj(kNothingShown));
        return false;
    }
    if (!shown.stamp.readWhole) {
        host.ShowMessage(StopsEarlyMessage(shown.name));
        return false;
    }
    std::error_code ec;
    std::optional<std::string> data;
    if (fs::is_regular_file(*shown.source, ec)) data = ReadWholeFile(*shown.source);
    if (!data || StampOf(*data) != shown.stamp) {
        host.ShowMessage(Sj("「") + shown.name + Sj(kChangedSinceShown));
        return false;
    }
    current = std::move(*data);
    return true;
}

// The save of a sheet that shows one file whole: every body row that has
// something in column 0, under `header`; the part of the shown file that
// did not fit on the sheet follows unchanged.
bool SaveShownRows(Host& host, const DataRoot& root, const DataSheet& sheet, bool silent,
                   FileKind kind, const std::string& header, ShownFile& shown) {
    // Everything that can refuse the save is checked before anything is
    // asked: a question answered Yes must lead to a write.
    const bool book = kind == FileKind::IncomeBook;
    bool anyRow = false;
    for (int row = 1; row <= kLastRow; ++row) {
        if (sheet.At(row, 0).text.empty()) {
            // A book's row is not lost with its round: amounts without a
            // round would vanish from the book and its totals unseen.
            if (book && RowShown(sheet, row)) {
                host.ShowMessage(Sj("シートの") + IntToStr(row) +
                                 Sj("行目は「回」が空ですが、ほかのセルにデータがあります。この行を"
                                    "消すときは、行のすべてのセルを空にしてください。保存を中止しま"
                                    "した。"));
                return false;
            }
            continue;
        }
        anyRow = true;
        if (RowBreaksRecords(sheet, row)) {
            ShowBrokenRow(host, row);
            return false;
        }
    }
    if (!anyRow) {
        host.ShowMessage(Sj(kSheetEmpty));
        return false;
    }
    std::string current;
    if (!SourceUnchanged(host, shown, current)) return false;
    const int from = StrToInt(shown.byteCount);

    // A row without column 0 is left out (clearing the year deletes a
    // match); the rows after it are kept.
    Records records(kind);
    records.Line(header);
    SheetRows rows;
    for (int row = 1; row <= kLastRow; ++row) {
        if (RowShown(sheet, row)) rows.shown.push_back(row);
        if (sheet.At(row, 0).text.empty()) {
            rows.leftOut.push_back(row);
            continue;
        }
        records.Fields(RowFields(sheet, row));
        rows.written.push_back(row);
    }
    const size_t shownPart = records.Text().size();
    // The part of the file that did not fit on the sheet follows unchanged.
    // It is taken from the file the sheet shows, whatever name the sheet is
    // saved under: the byte position belongs to that file, and a copy saved
    // under a new name keeps every line.
    const std::string_view buffer = current;
    const bool rest = from >= 0 && static_cast<size_t>(from) < buffer.size();
    if (rest)
        for (std::string_view line : SplitLines(buffer.substr(from))) records.Line(line);
    GatedWrite write(fs::path(), records);
    write.sheet = &rows;
    if (Refused(host, write)) return false;
    std::optional<fs::path> target;
    if (silent) {
        target = shown.source;
    } else {
        target = ChooseTxtSaveFile(host, ResolveFolderText(root, shown.folder), shown.name, book);
        if (!target) return false;
    }

    write.file = *target;
    if (!Write(host, write, shown, root, !silent)) return false;
    std::error_code ec;
    if (fs::equivalent(*target, *shown.source, ec)) {
        // Edits on the sheet change the length of the part it shows.
        shown.byteCount = IntToStr(static_cast<long long>(shownPart));
        shown.stamp = StampOf(write.data);
    }
    // A full sheet says so; a short one is saved without a word.
    if (rest || !sheet.At(kLastRow, 0).text.empty()) host.ShowMessage(Sj(kSaved));
    return true;
}

}  // namespace

fs::path ResolveFolderText(const DataRoot& root, std::string_view folderText) {
    if (!folderText.empty() && folderText[0] == '/') return fs::path(ToUtf8(folderText));
    return root.Resolve(folderText);
}

std::optional<fs::path> ChooseTxtSaveFile(Host& host, const fs::path& folder,
                                          const std::string& proposedName, bool onlyInFolder) {
    std::error_code ec;
    const fs::path home = fs::weakly_canonical(folder, ec);
    for (;;) {
        auto chosen = host.SaveDialog(folder, proposedName);
        if (!chosen) return std::nullopt;
        const std::string& s = chosen->native();
        if (s.size() < 3 || s.compare(s.size() - 3, 3, "txt") != 0) *chosen = fs::path(s + ".txt");
        if (onlyInFolder) {
            const fs::path name = chosen->filename();
            if (name.empty() || name == "." || name == ".." ||
                fs::weakly_canonical(chosen->parent_path(), ec) != home) {
                host.ShowMessage(Sj("保存先は「") +
                                 FromUtf8(folder.filename().string()).value_or("") +
                                 Sj("」フォルダの中のファイルに限ります。"));
                continue;
            }
        }
        if (!fs::exists(*chosen, ec) || ConfirmOverwrite(host)) return chosen;
    }
}

bool SaveMatchSheet(Host& host, const DataRoot& root, const DataSheet& sheet, AppState& state,
                    ShownFile& shown) {
    return SaveShownRows(host, root, sheet, state.SilentSave, FileKind::SheetSave,
                         MatchFileHeader(), shown);
}

bool SaveIncomeSheet(Host& host, const DataRoot& root, const DataSheet& sheet, ShownFile& shown) {
    return SaveShownRows(host, root, sheet, false, FileKind::IncomeBook, Sj(kIncomeEditTitle),
                         shown);
}

namespace {

// The standings rows down to the first gap; `rows`, when given, learns
// which body rows the sheet shows and which are written.
Records StandingsRecords(const DataSheet& sheet, SheetRows* rows = nullptr) {
    Records records(FileKind::Standings);
    int row = 0;
    for (; row <= kLastRow; ++row) {
        records.Fields(RowFields(sheet, row));
        if (rows && row > 0) rows->written.push_back(row);
        if (row == kLastRow || DateCellsEmpty(sheet, row + 1)) break;
    }
    // The table ends at the first row without a date; what stands below
    // it is left out.
    if (rows)
        for (int r = 1; r <= kLastRow; ++r) {
            if (!RowShown(sheet, r)) continue;
            rows->shown.push_back(r);
            if (r > row) rows->leftOut.push_back(r);
        }
    return records;
}

}  // namespace

std::string StandingsText(const DataSheet& sheet) { return StandingsRecords(sheet).Text(); }

bool SaveStandingsSheet(Host& host, const DataRoot& root, const DataSheet& sheet,
                        ShownFile& shown) {
    if (DateCellsEmpty(sheet, 1)) {
        host.ShowMessage(Sj(kSheetEmpty));
        return false;
    }
    for (int row = 0; row <= kLastRow; ++row) {
        if (RowBreaksRecords(sheet, row)) {
            ShowBrokenRow(host, row);
            return false;
        }
        if (row == kLastRow || DateCellsEmpty(sheet, row + 1)) break;
    }
    std::string current;
    if (shown.source && !SourceUnchanged(host, shown, current)) return false;
    SheetRows rows;
    GatedWrite write(fs::path(), StandingsRecords(sheet, &rows));
    write.sheet = &rows;
    if (Refused(host, write)) return false;
    auto target = ChooseTxtSaveFile(host, ResolveFolderText(root, shown.folder), shown.name);
    if (!target) return false;
    write.file = *target;
    if (!Write(host, write, shown, root, true)) return false;
    std::error_code ec;
    if (shown.source && fs::equivalent(*target, *shown.source, ec))
        shown.stamp = StampOf(write.data);
    host.ShowMessage(Sj(kSaved));
    return true;
}

}  // namespace ks
