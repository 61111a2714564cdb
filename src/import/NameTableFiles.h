#pragma once
// The import name tables as files in Data\Data_Search\: the club table
// (J_League.txt), the stadium table (J_Studium.txt) and the open-data table
// (J_OpenData.txt), read for editing with a stamp of what was read, and
// written back only when the file still is what was read.
#include <optional>
#include <string>
#include <vector>

#include "core/Host.h"
#include "import/NameTables.h"
#include "store/DataRoot.h"
#include "store/TextFile.h"

namespace ks::import {

enum class NameTableKind { Teams = 0, Stadiums = 1, OpenData = 2 };

struct NameTableFileInfo {
    const char* file;  // "J_League.txt"
    NameTableShape shape;
};
const NameTableFileInfo& InfoOf(NameTableKind kind);

// A table as read for editing: its rows (as many as the table's shape
// reads, each `shownNames` wide) and a stamp of what was read.
struct EditedNameTable {
    fs::path file;
    NameTable names;
    FileStamp stamp;
    // The file is not there yet: the table starts empty (the open-data
    // table from its built-in rows) and its save creates it.
    bool missing = false;
};
// Reads a table. A missing folder or file is told through `host` ("ディレク
// トリが存在しません。", "ファイルが存在しません。") and gives an empty table
// marked missing; the open-data table, missing, starts from its built-in
// rows without a word. A file that is there but cannot be read gives
// nullopt.
std::optional<EditedNameTable> LoadNameTableForEdit(Host& host, const DataRoot& root,
                                                    NameTableKind kind, int shownNames);

// A table as the imports read it (its shape's rows and width); nullopt, as
// above, when its folder or file is missing (the open-data table: its
// built-in rows).
std::optional<NameTable> LoadNameTable(Host& host, const DataRoot& root, NameTableKind kind);

struct NameTableSave {
    enum class Status { Saved, ReadPartly, ChangedSince, WriteFailed } status = Status::Saved;
    FileStamp stamp;    // Saved: what the file now holds
    std::string error;  // WriteFailed: why
};
// Writes `rows` (CP932 names, each formatted as FormatNameRow does) over
// the table file read with `stamp`. Refused when that read stopped early
// (a NUL byte) or the file changed since; a missing file (one removed
// meanwhile, or never there) is written anew, its folder made when
// missing. The lines past the table's row limit, which an editor never
// sees, stay after the rows written.
NameTableSave SaveNameTable(NameTableKind kind, const fs::path& file, const FileStamp& stamp,
                            const std::vector<std::vector<std::string>>& rows);

}  // namespace ks::import
