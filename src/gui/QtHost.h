#pragma once
// The host of the real program: Qt message boxes and file dialogs, and a
// repaint that draws what changed in the window during long work.
#include <QMessageBox>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "core/Host.h"

namespace ks::gui {

// The program's boxes: a message, an error or a yes/no question (CP932
// texts), captioned "Kicksight" unless a caption is given.
enum class BoxKind { Message, Error, Question };
std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, BoxKind kind, const std::string& text,
                                     const std::string& caption = {});

class QtHost : public Host {
  public:
    void SetWindow(QWidget* window, std::function<void()> sync) {
        window_ = window;
        sync_ = std::move(sync);
    }

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
    std::optional<std::filesystem::path> SaveDialog(const std::filesystem::path& folder,
                                                    const std::string& proposedName) override;
    std::optional<std::filesystem::path> OpenDialog(const std::filesystem::path& folder) override;
    // Brings the widgets up to date and paints what changed, at most once
    // in kRepaintInterval: long work asks many times a second, and a person
    // sees no more than that anyway.
    void Repaint() override;
    static constexpr std::chrono::milliseconds kRepaintInterval{40};
    Date Today() override;
    void Quit() override;
    // Whether the program is ending: the model has allowed the window to
    // close, so its close asks nothing more.
    bool Quitting() const { return quitting_; }

  private:
    QWidget* window_ = nullptr;
    std::function<void()> sync_;
    std::chrono::steady_clock::time_point lastRepaint_{};
    bool quitting_ = false;
};

}  // namespace ks::gui
