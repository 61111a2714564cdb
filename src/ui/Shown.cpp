#include "ui/Shown.h"

namespace ks::ui {

void Shown::ModeEntered(int mode, std::optional<Pool> forecast, bool keepsForecast,
                        bool editsData) {
    mode_ = mode;
    if (!keepsForecast) {
        pool_ = forecast.value_or(Pool::Toto);
        sheet_ = forecast ? SheetOf(*forecast) : SheetKind::Data;
    }
    if (editsData) sheet_ = SheetKind::Data;
}

void Shown::RoundLoaded(Pool pool, std::filesystem::path path, FileStamp stamp,
                        std::vector<std::string> lost) {
    const bool reset = !lost.empty();
    files_[static_cast<int>(pool)] = File{std::move(path), stamp, reset, std::move(lost)};
}

void Shown::RoundSaved(Pool pool, std::filesystem::path path, FileStamp stamp) {
    files_[static_cast<int>(pool)] = File{std::move(path), stamp, false, {}};
}

void Shown::LinesReset(Pool pool) {
    if (std::optional<File>& f = files_[static_cast<int>(pool)]) {
        f->reset = true;
        // Every line lost its clubs, whatever was named before.
        f->lost.clear();
    }
}

void Shown::DataFileShown(std::filesystem::path path, FileStamp stamp) {
    files_[static_cast<int>(SheetKind::Data)] = File{std::move(path), stamp, false, {}};
}

void Shown::DataFileDropped() { files_[static_cast<int>(SheetKind::Data)].reset(); }

}  // namespace ks::ui
