/*
 * Builds the data-edit panel and registers the save and sort commands for match, standings and
 * income sheets. A view that fills the sheet with one whole file calls ArmSave, which records the
 * file in WindowModel::shown and snapshots the sheet texts. The sort and save buttons dispatch
 * through tables indexed by file type, and FileTypeFits refuses a type other than the armed one.
 * Every save goes through RunSave, which takes the file from the boxes, records whether it wrote,
 * and re-snapshots the sheet so Unsaved compares against what was last written.
 */
#include "ui/edit/DataEditScreen.h"

#include "core/ClubColorIndex.h"
#include "core/Cp932.h"
#include "edit/MatchSheetSort.h"
#include "records/IncomeBook.h"
#include "ui/WindowModel.h"
#include "ui/frame/DataSheetPanel.h"
#include "ui/kit/Layout.h"

namespace ks::ui {
namespace {

// rg_FileType item -> sheet command: match data, standings, income.
// By rg_FileType item: match data, standings, income.
constexpr Cmd kSortCommands[] = {Cmd::SortMatchSheet, Cmd::SortStandings, Cmd::SortIncome};
// This table uses the same order as kSortCommands and the FileType values, so type_ or an
// rg_FileType index selects the command directly.
constexpr Cmd kSaveCommands[] = {Cmd::SaveMatchSheet, Cmd::SaveStandings, Cmd::SaveIncome};

// Takes only each cell's text, in index order, DataSheet::kCells of them. Two snapshots therefore
// compare cell by cell, and colour-only changes do not count.
std::vector<std::string> TextsOf(const DataSheet& sheet) {
    std::vector<std::string> texts;
    texts.reserve(DataSheet::kCells);
    for (int k = 0; k < DataSheet::kCells; ++k) texts.push_back(sheet[k].text);
    return texts;
}

const char* const kNote[] = {
    "データシートに表示中のファイルを編集して保存します。",
    "ファイルの種類を選び、ソートで新しい順（日付・回）に並べ替え、",
    "保存でファイルに書き戻します。",
    "試合データは、1列目が空の行を保存しません。",
    "収支データの行を消すときは、行のすべてのセルを空にします。",
};

}  // namespace

DataEditScreen::DataEditScreen(WindowModel& w)
    : rg_FileType("rg_FileType", Sj("ファイルの種類")),
      l_FilePath("l_FilePath", Sj("ファイルパス")),
      l_FileName("l_FileName", Sj("ファイル名")),
      l_FileCnt("l_FileCnt", Sj("データバイト数")),
      btn_Sort("btn_Sort", Sj("ソート")),
      btn_DataWrite("btn_DataWrite", Sj("保存")),
      w_(w) {
    // The area of the screen panels beside the data sheet; the mode switch
    // shows it.
    pnl_DataWriteMode.SetVisible(false);

    for (const char* item : {"試合データ", "順位表", "収支データ"}) rg_FileType.AddItem(Sj(item));
    rg_FileType.SetIndex(0);
    btn_Sort.OnClick = [this] { btn_SortClick(); };
    btn_DataWrite.OnClick = [this] { btn_DataWriteClick(); };
    std::vector<std::string> note;
    for (const char* line : kNote) note.push_back(Sj(line));
    Memo1.SetLines(std::move(note));
    // Until a view shows one whole file there is nothing to sort or save.
    EnableEditButtons(false);

    // The file's path, name and size boxes belong to the data sheet.
    DataSheetPanel& s = *w.dataSheetPanel;
    const std::string_view p = pnl_DataWriteMode.Name();
    Place(w.controls, {{pnl_DataWriteMode, "", {652, 152, 428, 440}},
                       {rg_FileType, p, {8, 8, 200, 96}},
                       {l_FilePath, p, {8, 114, 100, 20}},
                       {l_FileName, p, {8, 144, 100, 20}},
                       {l_FileCnt, p, {8, 174, 100, 20}},
                       {btn_Sort, p, {220, 16, 96, 34}},
                       {btn_DataWrite, p, {324, 16, 96, 34}},
                       {Memo1, p, {8, 206, 412, 226}},
                       {s.edt_FilePath, p, {110, 110, 310, 24}, Join::Adopt},
                       {s.edt_FileName, p, {110, 140, 310, 24}, Join::Adopt},
                       {s.edt_FileCnt, p, {110, 170, 120, 24}, Join::Adopt}});

    SheetCommands& cmds = w.commands;
    // Each save lambda captures nothing, so it converts to the function pointer that RunSave
    // takes. The screen is passed back to it as `e`.
    cmds.Register(Cmd::SaveMatchSheet, [this](SheetContext, int) {
        RunSave([](DataEditScreen& e, ShownFile& shown) {
            return SaveMatchSheet(e.w_.host, e.w_.root, e.w_.sheet, e.w_.state, shown);
        });
    });
    cmds.Register(Cmd::SaveStandings, [this](SheetContext, int) {
        RunSave([](DataEditScreen& e, ShownFile& shown) {
            return SaveStandingsSheet(e.w_.host, e.w_.root, e.w_.sheet, shown);
        });
    });
    cmds.Register(Cmd::SortMatchSheet, [this](SheetContext, int) {
        // The colour index is built once per sort and captured by reference for every cell that
        // the sort repaints.
        const std::shared_ptr<const ClubColorIndex> colors =
            ClubColorIndexFor(w_.state.ClubColors, w_.state.ClubNames);
        SortMatchSheet(w_.sheet, [this, &colors](Cell& c) { PaintOpponent(c, *colors); });
    });
    cmds.Register(Cmd::SortIncome,
                  [this](SheetContext, int) { records::SortIncomeSheet(w_.sheet); });
    cmds.Register(Cmd::SaveIncome, [this](SheetContext, int) {
        RunSave([](DataEditScreen& e, ShownFile& shown) {
            return SaveIncomeSheet(e.w_.host, e.w_.root, e.w_.sheet, shown);
        });
    });
}

void DataEditScreen::Enter() {
    pnl_DataWriteMode.SetVisible(true);
    w_.SheetCommand(Cmd::Editable, 0);
}

void DataEditScreen::EnableEditButtons(bool on) {
    for (Button* b : {&btn_Sort, &btn_DataWrite}) {
        b->SetEnabled(on);
        b->SetFontColor(on ? colors::kBlack : colors::kGray);
    }
}

// The order of steps matters. The stamp of the text as read is recorded with the file, and then
// the sheet's current texts become the baseline for Unsaved. Calling this before the sheet is
// filled would make the fresh view count as changed.
void DataEditScreen::ArmSave(FileType type, std::string folderText, std::string name,
                             std::string byteCount, const std::filesystem::path& source,
                             std::string_view asRead) {
    DataSheetPanel& s = *w_.dataSheetPanel;
    s.edt_FilePath.SetText(std::move(folderText));
    s.edt_FileName.SetText(std::move(name));
    s.edt_FileCnt.SetText(std::move(byteCount));
    rg_FileType.SetIndex(type);
    w_.shown.DataFileShown(source, StampOf(asRead));
    type_ = type;
    kept_ = TextsOf(w_.sheet);
    EnableEditButtons(true);
}

void DataEditScreen::DisarmSave() {
    DataSheetPanel& s = *w_.dataSheetPanel;
    for (EditBox* e : {&s.edt_FilePath, &s.edt_FileName, &s.edt_FileCnt}) e->SetText("");
    w_.shown.DataFileDropped();
    kept_.clear();
    EnableEditButtons(false);
}

// Armed is read from WindowModel::shown, not from the boxes. A view that leaves text in the boxes
// therefore arms nothing.
bool DataEditScreen::Armed() const { return w_.shown.FileOf(SheetKind::Data) != nullptr; }

// lastSaveWrote_ is cleared first, so a cancelled or refused save reads as false. Only after a
// write does the sheet become the new baseline and the message name the written file.
void DataEditScreen::RunSave(bool (*save)(DataEditScreen&, ShownFile&)) {
    ShownFile shown = Shown();
    lastSaveWrote_ = false;
    if (!save(*this, shown)) return;
    lastSaveWrote_ = true;
    kept_ = TextsOf(w_.sheet);
    // A file name that does not convert from UTF-8 is reported as empty.
    w_.SayDone({FromUtf8(shown.written.filename().string()).value_or("")});
    // When the save reports its source, the shown stamp and byte count are refreshed, so the next
    // save starts from this write's stamp.
    if (shown.source) {
        w_.shown.DataFileShown(*shown.source, shown.stamp);
        w_.dataSheetPanel->edt_FileCnt.SetText(shown.byteCount);
    }
}

// For example, typing into one cell or a sort that moves rows makes the snapshots differ. A sheet
// that is not armed never counts as unsaved.
bool DataEditScreen::Unsaved() const { return Armed() && TextsOf(w_.sheet) != kept_; }

// Uses the armed file's own type rather than the radio button, so a changed rg_FileType cannot
// write the file in another format. With nothing armed, it returns false without running any
// command.
bool DataEditScreen::SaveShown() {
    lastSaveWrote_ = false;
    if (!Armed()) return false;
    w_.SheetCommand(kSaveCommands[type_], 0);
    return lastSaveWrote_;
}

// An item out of range, such as -1 for no selection, is refused without a message. With nothing
// armed, any valid type passes. A mismatch shows the armed type's name.
bool DataEditScreen::FileTypeFits(int item) const {
    if (item < 0 || item >= static_cast<int>(std::size(kSaveCommands))) return false;
    // A standings sheet sorted or saved as match data (or the other way
    // round) would be rewritten in another file's format.
    if (!Armed() || item == type_) return true;
    w_.host.ShowMessage(Sj("表示中のファイルは「") + rg_FileType.Items()[type_] +
                        Sj("」です。ファイルの種類を合わせてからやり直してください。"));
    return false;
}

void DataEditScreen::btn_SortClick() {
    int item = rg_FileType.Index();
    if (FileTypeFits(item)) w_.SheetCommand(kSortCommands[item], 0);
}

void DataEditScreen::btn_DataWriteClick() {
    int item = rg_FileType.Index();
    if (FileTypeFits(item)) w_.SheetCommand(kSaveCommands[item], 0);
}

// The path, name and byte count come from the boxes. The source and stamp are filled only while a
// data file is shown; otherwise they stay empty.
ShownFile DataEditScreen::Shown() const {
    const DataSheetPanel& s = *w_.dataSheetPanel;
    ShownFile shown{s.edt_FilePath.Text(), s.edt_FileName.Text(), s.edt_FileCnt.Text(), {}, {}};
    if (const Shown::File* f = w_.shown.FileOf(SheetKind::Data)) {
        shown.source = f->path;
        shown.stamp = f->stamp;
    }
    return shown;
}

// National colours apply only in World Cup mode, and only when paintNationalName is set; in every
// other case club colours are used.
void DataEditScreen::PaintOpponent(Cell& cell, const ClubColorIndex& colors) const {
    if (w_.state.WorldCupMode && paintNationalName)
        paintNationalName(cell);
    else
        colors.Apply(cell);
}

}  // namespace ks::ui
