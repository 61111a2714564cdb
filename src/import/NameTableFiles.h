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
};
// Reads a table; a missing folder or file is told through `host` ("ディレク
// トリが存在しません。", "ファイルが存在しません。") and gives nullopt. The
// open-data table, missing in a folder that is there, starts from its
// built-in rows.
std::optional<EditedNameTable> LoadNameTableForEdit(Host& host, const DataRoot& root,
                                                    NameTableKind kind, int shownNames);

// A table as the imports read it (its shape's rows and width); nullopt, as
// above, when its folder or file is missing.
std::optional<NameTable> LoadNameTable(Host& host, const DataRoot& root, NameTableKind kind);

struct NameTableSave {
    enum class Status { Saved, ReadPartly, ChangedSince, WriteFailed } status = Status::Saved;
    FileStamp stamp;    // Saved: what the file now holds
    std::string error;  // WriteFailed: why
};
// Writes `rows` (CP932 names, each formatted as FormatNameRow does) over
// the table file read with `stamp`. Refused when that read stopped early
// (a NUL byte) or the file changed since; a file removed meanwhile is
// written anew. The lines past the table's row limit, which an editor
// never sees, stay after the rows written.
NameTableSave SaveNameTable(NameTableKind kind, const fs::path& file, const FileStamp& stamp,
                            const std::vector<std::vector<std::string>>& rows);

}  // namespace ks::import
