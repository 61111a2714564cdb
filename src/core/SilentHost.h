#pragma once
// A host for work done without a person watching: messages are dropped,
// questions get a fixed answer, dialogs are cancelled.
#include <filesystem>
#include <optional>
#include <string>

#include "core/Host.h"

namespace ks {

class SilentHost : public Host {
  public:
    explicit SilentHost(Date today = {}, bool answer = false) : today_(today), answer_(answer) {}
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return answer_; }
    std::optional<std::filesystem::path> SaveDialog(const std::filesystem::path&,
                                                    const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> OpenDialog(const std::filesystem::path&) override {
        return std::nullopt;
    }
    void Repaint() override {}
    Date Today() override { return today_; }
    void Quit() override {}

  private:
    Date today_;
    bool answer_;
};

}  // namespace ks
