#pragma once
// The host of the benchmarks: every box is counted and answered at once,
// and today is a fixed date so the generated data always fits it.
#include <filesystem>
#include <optional>
#include <string>

#include "core/Host.h"

namespace ks::bench {

class BenchHost : public Host {
public:
    explicit BenchHost(Date today) : today_(today) {}
    void ShowMessage(const std::string&) override { ++messages; }
    void ShowError(const std::string&) override { ++messages; }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    std::optional<std::filesystem::path> SaveDialog(const std::filesystem::path&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> OpenDialog(const std::filesystem::path&) override { return std::nullopt; }
    void Repaint() override {}
    Date Today() override { return today_; }
    void Quit() override {}

    int messages = 0;

private:
    Date today_;
};

}  // namespace ks::bench
