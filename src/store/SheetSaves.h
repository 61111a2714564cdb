#pragma once
// The data-edit saves: the DataSheet written back as a club match file or
// as a standings file. The sheet mirrors one file that a view loaded; the
// view left the file's folder, its name and the byte position where the
// sheet stopped reading in the data-edit boxes.
#include <optional>
#include <string>
#include <string_view>

#include "core/AppState.h"
#include "core/DataSheet.h"
#include "core/Host.h"
#include "store/DataRoot.h"

namespace ks {

// The texts of the data-edit boxes (CP932).
struct ShownFile {
    // edt_FilePath: the folder as the program spells it relative to the data
    // root ("Data\\Data_Team\\Games\\"), or an absolute path.
    std::string folder;
    std::string name;       // edt_FileName: "鹿島.txt"
    std::string byteCount;  // edt_FileCnt: where the part that did not fit begins
};

// The folder a data-edit box names, found on disk.
fs::path ResolveFolderText(const DataRoot& root, std::string_view folderText);
// The shown file itself; nullopt when its name cannot be part of a path.
std::optional<fs::path> ShownFilePath(const DataRoot& root, const ShownFile& shown);

// The save dialog of the data-edit saves: a chosen path that does not end
// with the letters "txt" (case-sensitive) gets ".txt"; an existing file
// needs a Yes to the overwrite prompt, a No opens the dialog again.
// nullopt when the dialog is cancelled.
std::optional<fs::path> ChooseTxtSaveFile(Host& host, const fs::path& folder,
                                          const std::string& proposedName);

// Sheet command 12: the body rows that have a year, under the fixed
// header. With state.SilentSave the shown file is replaced without dialog
// or prompt. A full sheet gets the shown file's lines that did not fit
// appended and the "saved" message; a shorter one is saved silently.
// True when a file was written. A non-integer byte count of a full sheet
// throws ConversionError before anything is written. When a full sheet
// replaced the shown file, `shown.byteCount` becomes the position where the
// part that did not fit now begins, so that the next save of the same sheet
// appends the same lines.
bool SaveMatchSheet(Host& host, const DataRoot& root, const DataSheet& sheet, AppState& state,
                    ShownFile& shown);

// Sheet command 13: the header row and the rows below it, down to the last
// row before one whose first three cells are empty, through the save
// dialog. True when a file was written.
bool SaveStandingsSheet(Host& host, const DataRoot& root, const DataSheet& sheet,
                        const ShownFile& shown);

}  // namespace ks
