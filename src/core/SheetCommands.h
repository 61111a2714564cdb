#pragma once
// The sheet commands. Every view asks for a command by name; the window
// model registers each command it implements. A command without a
// registration does nothing.
#include <array>
#include <functional>

#include "core/Cmd.h"
#include "core/DataSheet.h"

namespace ks {

class SheetCommands {
  public:
    using Command = std::function<void(SheetContext, int arg)>;

    explicit SheetCommands(DataSheet& sheet) : sheet_(sheet) {}

    void Register(Cmd cmd, Command command);
    bool Has(Cmd cmd) const;
    // Runs `cmd` with `arg`; a command not registered does nothing.
    void Run(Cmd cmd, int arg);

  private:
    DataSheet& sheet_;
    std::array<Command, 256> table_{};
};

}  // namespace ks
