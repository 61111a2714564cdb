#pragma once
// The numbered sheet commands. Every view asks for a command by number;
// the window model registers each command it implements. Numbers without
// a command do nothing.
#include <array>
#include <cstdint>
#include <functional>

#include "core/DataSheet.h"

namespace ks {

class SheetCommands {
  public:
    using Command = std::function<void(SheetContext, int arg)>;

    explicit SheetCommands(DataSheet& sheet) : sheet_(sheet) {}

    void Register(uint8_t number, Command command);
    bool Has(int number) const;
    // Runs command `number` with `arg`; numbers outside 0..255 or without a
    // command do nothing.
    void Run(int number, int arg);

    // Numbers the program reserves (0..65 and 99); the others never get a
    // command.
    static bool IsReserved(int number);

  private:
    DataSheet& sheet_;
    std::array<Command, 256> table_{};
};

}  // namespace ks
