// The import name tables, Data\Data_Search\J_League.txt (site spellings of
// the clubs) and J_Studium.txt (of the stadiums): parsed in both shapes,
// every name looked up, every row written back and parsed again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "import/NameTables.h"

using namespace ks;
using namespace ks::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    for (NameTableShape shape : {kTeamTable, kStadiumTable}) {
        const NameTable table = ParseNameTable(file, shape);
        if (table.rows.size() > static_cast<size_t>(shape.rows)) std::abort();
        for (const NameRow& row : table.rows) {
            if (row.size() != static_cast<size_t>(shape.width)) std::abort();
            for (const std::string& name : row) {
                const NameRow* found = table.Find(name);
                // An empty position never matches; a name finds a row
                // that holds it.
                if (name.empty() != (found == nullptr)) std::abort();
            }
            const std::string written = FormatNameRow(row, shape.width);
            (void)ParseNameTable(written, shape);
        }
    }
    return 0;
}
