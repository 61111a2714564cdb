#include "core/SheetCommands.h"

#include <stdexcept>

namespace ks {

bool SheetCommands::IsReserved(int n) {
    if (n == 99) return true;
    if (n < 0 || n > 65) return false;
    return n != 52 && n != 53 && !(n >= 56 && n <= 59);
}

void SheetCommands::Register(uint8_t number, Command command) {
    if (!IsReserved(number)) throw std::logic_error("sheet command number not in the table");
    table_[number] = std::move(command);
}

bool SheetCommands::Has(int number) const {
    return number >= 0 && number < 256 && table_[number] != nullptr;
}

void SheetCommands::Run(int number, int arg) {
    if (!Has(number)) return;
    SheetContext ctx(&sheet_[0], DataSheet::kCells);
    table_[number](ctx, arg);
}

}  // namespace ks
