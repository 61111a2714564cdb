#include "import/NameTables.h"

#include <algorithm>

#include "store/TextFile.h"

namespace ks::import {

const NameRow* NameTable::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const NameRow& row : rows)
        if (std::find(row.begin(), row.end(), name) != row.end()) return &row;
    return nullptr;
}

NameTable ParseNameTable(std::string_view bytes, NameTableShape shape) {
    NameTable table;
    for (std::string_view line : SplitLines(bytes)) {
        if (static_cast<int>(table.rows.size()) == shape.rows) break;
        NameRow row(shape.width);
        FieldReader fields(line);
        for (int i = 0; i < shape.width && !fields.AtEnd(); ++i)
            row[i] = std::string(fields.Next());
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string FormatNameRow(const std::vector<std::string>& names, int width) {
    std::string line;
    for (int i = 0; i < width && i < static_cast<int>(names.size()) && !names[i].empty(); ++i) {
        if (i > 0) line += ',';
        line += names[i];
    }
    return line;
}

}  // namespace ks::import
