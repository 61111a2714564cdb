#pragma once
// The one way the core talks back to a person. The Qt program implements
// it with real dialogs; the driver and the tests with a script.
#include <filesystem>
#include <optional>
#include <string>

#include "core/Convert.h"

namespace ks {

class Host {
  public:
    virtual ~Host() = default;

    // All texts are CP932 bytes.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // A Yes/No box; true for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // A はい/いいえ/キャンセル box. A host that cannot offer Cancel asks
    // Yes/No.
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(const std::string& caption, const std::string& text) {
        return AskYesNo(caption, text) ? Answer::Yes : Answer::No;
    }
    // The save dialog opened on `folder` with `proposedName` (CP932) in its
    // name box; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> SaveDialog(const std::filesystem::path& folder,
                                                            const std::string& proposedName) = 0;
    virtual std::optional<std::filesystem::path> OpenDialog(
        const std::filesystem::path& folder) = 0;
    // Long work calls this between steps so that busy captions show.
    virtual void Repaint() = 0;
    virtual Date Today() = 0;
    // The user asked to end the program.
    virtual void Quit() = 0;
};

}  // namespace ks
