#pragma once
// The data-edit saves: the DataSheet written back as a club match file, a
// standings file or an income book. The sheet mirrors one file that a view loaded; the
// view left the file's folder, its name and the byte position where the
// sheet stopped reading in the data-edit boxes.
#include <optional>
#include <string>
#include <string_view>

#include "core/AppState.h"
#include "core/DataSheet.h"
#include "core/Host.h"
#include "store/DataRoot.h"
#include "store/TextFile.h"

namespace ks {

// The texts of the data-edit boxes (CP932) and the file the sheet was
// filled from.
struct ShownFile {
    // edt_FilePath: the folder as the program spells it relative to the data
    // root ("Data\\Data_Team\\Games\\"), or an absolute path.
    std::string folder;
    std::string name;       // edt_FileName: "鹿島.txt"
    std::string byteCount;  // edt_FileCnt: where the part that did not fit begins
    // The file whose whole content the sheet shows, and what was read of it;
    // unset while the sheet mirrors no file. (An archived season found under
    // a former name is read from that file and named after the current one.)
    std::optional<fs::path> source;
    FileStamp stamp;
    // Set by a save that wrote: the file written.
    fs::path written;
};

// The folder a data-edit box names, found on disk.
fs::path ResolveFolderText(const DataRoot& root, std::string_view folderText);

// The save dialog of the data-edit saves: a chosen path that does not end
// with the letters "txt" (case-sensitive) gets ".txt"; an existing file
// needs a Yes to the overwrite prompt, a No opens the dialog again.
// nullopt when the dialog is cancelled. With `onlyInFolder`, a path that
// leads out of the dialog's folder ("..\\x", an absolute path, a subfolder)
// is refused with a message before any question, and the dialog opens
// again.
std::optional<fs::path> ChooseTxtSaveFile(Host& host, const fs::path& folder,
                                          const std::string& proposedName,
                                          bool onlyInFolder = false);

// Sheet command 12: every body row that has a year, under the fixed
// header; a row without a year is left out and the rows after it are kept.
// Nothing is asked or written when no row has a year, when a cell holds a
// comma or a line break, when no file is shown, or when the shown file has
// changed since it was read or was read only up to a NUL byte. With
// state.SilentSave the shown file is replaced without dialog or prompt.
// When the shown file goes on past what the sheet holds, that rest is
// appended unchanged and "saved" is shown; a shorter file is saved
// silently. True when a file was written; then, when it was the shown file,
// `shown` describes it as now written, so that a second save of the same
// sheet appends the same lines. A non-integer byte count throws
// ConversionError before anything is written.
bool SaveMatchSheet(Host& host, const DataRoot& root, const DataSheet& sheet, AppState& state,
                    ShownFile& shown);

// Sheet command 20: the income book on the sheet written back as sheet
// command 12 writes a match file (without the silent form), under the
// title line "回,toto購入金額,...,goal購入金額,goal当選金額,収支,". Two
// differences: a row is left out only when it is empty whole (a row whose
// round was emptied but that still holds amounts is named and the save
// refused), and the file chosen stays in the book's folder.
bool SaveIncomeSheet(Host& host, const DataRoot& root, const DataSheet& sheet, ShownFile& shown);

// A standings file's text: the header row and the rows below it, down to
// the last row before one whose first three cells are empty.
std::string StandingsText(const DataSheet& sheet);

// Sheet command 13: the header row and the rows below it, down to the last
// row before one whose first three cells are empty, through the save
// dialog. A computed table (no file shown) may be saved under any name; a
// shown file that changed since it was read is not saved over. True when a
// file was written.
bool SaveStandingsSheet(Host& host, const DataRoot& root, const DataSheet& sheet, ShownFile& shown);

}  // namespace ks
