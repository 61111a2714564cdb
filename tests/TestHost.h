#pragma once
// The temporary folder and the recording host the tests share; without
// GoogleTest, so that the fuzz targets' replay programs use them too.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Cp932.h"
#include "core/Host.h"

namespace ks::test {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// A host that records every message and answers from queues (Yes when a
// question finds none).
class RecordingHost : public Host {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(ToUtf8(text)); }
    void ShowError(const std::string& text) override { errors.push_back(ToUtf8(text)); }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        questions.push_back(ToUtf8(caption) + ": " + ToUtf8(text));
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    Answer AskYesNoCancel(const std::string& caption, const std::string& text) override {
        questions.push_back(ToUtf8(caption) + ": " + ToUtf8(text));
        if (choices.empty()) return Answer::Yes;
        Answer a = choices.front();
        choices.pop_front();
        return a;
    }
    std::optional<fs::path> SaveDialog(const fs::path& folder,
                                       const std::string& proposed) override {
        saveDialogs.push_back((folder / ToUtf8(proposed)).string());
        if (saveAnswers.empty()) return folder / ToUtf8(proposed);
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    std::optional<fs::path> OpenDialog(const fs::path&) override { return std::nullopt; }
    void Repaint() override { ++repaints; }
    Date Today() override { return today; }
    void Quit() override { quitRequested = true; }

    std::vector<std::string> messages, errors, questions, saveDialogs;
    std::deque<bool> answers;
    // Answers to the はい/いいえ/キャンセル questions.
    std::deque<Answer> choices;
    std::deque<std::optional<fs::path>> saveAnswers;
    int repaints = 0;
    Date today{2010, 4, 17};
    bool quitRequested = false;
};

}  // namespace ks::test
