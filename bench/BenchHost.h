#pragma once
// The host of the benchmarks: every box is counted and answered at once
// (Yes to every question), and today is a fixed date so the generated data
// always fits it.
#include <string>

#include "core/SilentHost.h"

namespace ks::bench {

class BenchHost : public SilentHost {
  public:
    explicit BenchHost(Date today) : SilentHost(today, true) {}
    void ShowMessage(const std::string&) override { ++messages; }
    void ShowError(const std::string&) override { ++messages; }

    int messages = 0;
};

}  // namespace ks::bench
