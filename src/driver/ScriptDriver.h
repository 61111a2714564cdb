#pragma once
// Scripted use of the window model: the driver program and the end-to-end
// tests replay user actions by control name and print what a person would
// have seen.
#include <deque>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/Host.h"

namespace ks {
namespace ui {
class WindowModel;
}

// A host that answers from queues and prints every box it is asked to show.
class ScriptHost : public Host {
  public:
    ScriptHost(std::ostream& out, std::filesystem::path root, Date today);

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::filesystem::path> SaveDialog(const std::filesystem::path& folder,
                                                    const std::string& proposedName) override;
    std::optional<std::filesystem::path> OpenDialog(const std::filesystem::path& folder) override;
    void Repaint() override {}
    Date Today() override { return today_; }
    void Quit() override { quit_ = true; }

    bool QuitRequested() const { return quit_; }
    // Queued answers to questions; a Cancel given to a Yes/No question
    // answers No, as closing its box would.
    std::deque<Answer> answers;
    // Queued dialog answers: a name or path (UTF-8), or nullopt to cancel.
    std::deque<std::optional<std::string>> saveAnswers, openAnswers;

    // A path as the script shows it: relative to the data root when inside.
    std::string Show(const std::filesystem::path& p) const;

  private:
    Answer NextAnswer();
    std::ostream& out_;
    std::filesystem::path root_;
    Date today_;
    bool quit_ = false;
};

// Replays script lines against a window that already exists.
class ScriptRunner {
  public:
    ScriptRunner(ui::WindowModel& w, ScriptHost& host, std::ostream& out,
                 const std::filesystem::path& root);
    ~ScriptRunner();
    // Runs one line; false with `reason` when it cannot be understood.
    bool RunLine(const std::string& line, std::string& reason);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct DriverOptions {
    std::filesystem::path root;
    Date today;
    int screenWidth = 1366, screenHeight = 768;
};

// Runs a whole script: builds the window, runs the deferred start-up, then
// the actions. Returns 0 when the script ran to its end, 2 when a line
// could not be understood (the reason goes to `err`).
int RunScript(const DriverOptions& options, std::istream& script, std::ostream& out,
              std::ostream& err);

}  // namespace ks
