/*
 * Keeps one command per Cmd value in a fixed table of 256 slots and runs it over all 1,020 cells
 * of the shared sheet.
 */
#include "core/SheetCommands.h"

namespace ks {

void SheetCommands::Register(Cmd cmd, Command command) { table_[Number(cmd)] = std::move(command); }

bool SheetCommands::Has(Cmd cmd) const { return table_[Number(cmd)] != nullptr; }

void SheetCommands::Run(Cmd cmd, int arg) {
    if (!Has(cmd)) return;
    // The span covers every cell of the sheet in index order.
    SheetContext ctx(&sheet_[0], DataSheet::kCells);
    table_[Number(cmd)](ctx, arg);
}

}  // namespace ks
