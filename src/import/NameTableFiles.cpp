#include "import/NameTableFiles.h"

#include <system_error>

#include "import/OpenDataImport.h"
#include "store/WriteGate.h"

namespace ks::import {
namespace {

constexpr const char* kFolder = "Data\\Data_Search\\";

const NameTableFileInfo kTables[] = {
    {"J_League.txt", kTeamTable},
    {"J_Studium.txt", kStadiumTable},
    {kOpenDataTableName, kOpenDataTable},
};

}  // namespace

const NameTableFileInfo& InfoOf(NameTableKind kind) { return kTables[static_cast<int>(kind)]; }

std::optional<EditedNameTable> LoadNameTableForEdit(Host& host, const DataRoot& root,
                                                    NameTableKind kind, int shownNames) {
    const NameTableFileInfo& info = InfoOf(kind);
    const fs::path folder = root.Resolve(kFolder);
    EditedNameTable out;
    out.file = root.Resolve(std::string(kFolder) + info.file);
    std::string data;
    std::error_code ec;
    if (kind == NameTableKind::OpenData && !fs::exists(out.file, ec)) {
        data = JoinLines(BuiltInOpenDataRows());
        out.missing = true;
    } else if (!LoadTextFile(host, out.file, folder, data)) {
        // A file that is there but cannot be read is not replaced by an
        // empty table.
        if (fs::exists(out.file, ec) || ec) return std::nullopt;
        data.clear();
        out.missing = true;
    }
    out.names = ParseNameTable(data, {info.shape.rows, shownNames});
    out.stamp = StampOf(data);
    return out;
}

std::optional<NameTable> LoadNameTable(Host& host, const DataRoot& root, NameTableKind kind) {
    std::optional<EditedNameTable> t =
        LoadNameTableForEdit(host, root, kind, InfoOf(kind).shape.width);
    if (!t || (t->missing && kind != NameTableKind::OpenData)) return std::nullopt;
    return std::move(t->names);
}

NameTableSave SaveNameTable(NameTableKind kind, const fs::path& file, const FileStamp& stamp,
                            const std::vector<std::vector<std::string>>& rows) {
    const NameTableFileInfo& info = InfoOf(kind);
    NameTableSave out;
    if (!stamp.readWhole) {
        out.status = NameTableSave::Status::ReadPartly;
        return out;
    }
    std::string current;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::optional<std::string> data;
        if (fs::is_regular_file(file, ec)) data = ReadWholeFile(file);
        if (!data || StampOf(*data) != stamp) {
            out.status = NameTableSave::Status::ChangedSince;
            return out;
        }
        current = std::move(*data);
    }
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : rows)
        lines.push_back(FormatNameRow(row, info.shape.width));
    const std::vector<std::string_view> fileLines = SplitLines(current);
    for (size_t i = info.shape.rows; i < fileLines.size(); ++i) lines.emplace_back(fileLines[i]);
    const std::string text = JoinLines(lines);
    fs::create_directories(file.parent_path(), ec);
    if (!GateWrite(GatedWrite(FileKind::ImportNames, file, text), &out.error)) {
        out.status = NameTableSave::Status::WriteFailed;
        return out;
    }
    out.stamp = StampOf(text);
    return out;
}

}  // namespace ks::import
