#pragma once
// What the window shows, in one place: the screen mode, the forecast sheet
// in view (toto, mini toto or GOAL3) or the data sheet alone, and for each
// sheet the file it shows (its path and its stamp as read). The mode
// switch and the loaders change it (a round loaded onto a forecast sheet,
// a view that shows one whole file on the data sheet, a refill of the
// forecast sheets' club lists); every other part reads it. A save writes
// only the file the state says its sheet shows.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileStamp.h"
#include "records/ForecastFile.h"

namespace ks::ui {

enum class SheetKind { Toto, Mini, Goal3, Data };

constexpr SheetKind SheetOf(Pool pool) { return static_cast<SheetKind>(pool); }

class Shown {
  public:
    // A file a sheet shows.
    struct File {
        std::filesystem::path path;
        FileStamp stamp;
        // The sheet's lines were reset since the file was loaded (a refill
        // of the club lists, a saved club no longer in the list put back on
        // "選択"): the sheet no longer shows all of it.
        bool reset = false;
        // What the file held that the sheet lost (CP932 club names); empty
        // when a refill reset every line.
        std::vector<std::string> lost;
    };

    // The mode shown, as rg_Mode numbers it; -1 before the first switch.
    int Mode() const { return mode_; }
    // The sheet in view: the forecast sheet of the mode, or the data sheet
    // when the mode shows no forecast sheet (or edits the data sheet).
    SheetKind Sheet() const { return sheet_; }
    // The pool of the forecast sheet in view; toto when the mode shows none
    // (the forecast buttons act on the toto sheet then).
    Pool PoolInView() const { return pool_; }
    // The file a sheet shows; null when it shows none.
    const File* FileOf(SheetKind sheet) const {
        const std::optional<File>& f = files_[static_cast<int>(sheet)];
        return f ? &*f : nullptr;
    }
    const File* FileOf(Pool pool) const { return FileOf(SheetOf(pool)); }

    // The mode switch: `forecast` is the forecast sheet the mode shows,
    // nullopt when it shows none; `keepsForecast` when the mode leaves the
    // forecast area as it was. `editsData`: the mode edits the data sheet.
    void ModeEntered(int mode, std::optional<Pool> forecast, bool keepsForecast, bool editsData);
    // A round file loaded onto a pool's sheet; `lost` names the saved clubs
    // the sheet's lists no longer hold.
    void RoundLoaded(Pool pool, std::filesystem::path path, FileStamp stamp,
                     std::vector<std::string> lost);
    // A round saved from a pool's sheet: the sheet shows what was written.
    void RoundSaved(Pool pool, std::filesystem::path path, FileStamp stamp);
    // The club lists of a pool's sheet were refilled: every line is back on
    // "選択".
    void LinesReset(Pool pool);
    // A view showed the whole of one file on the data sheet, or a save
    // wrote what the data sheet shows to it.
    void DataFileShown(std::filesystem::path path, FileStamp stamp);
    // The data sheet was filled with anything else.
    void DataFileDropped();

  private:
    int mode_ = -1;
    SheetKind sheet_ = SheetKind::Toto;
    Pool pool_ = Pool::Toto;
    std::array<std::optional<File>, 4> files_;
};

}  // namespace ks::ui
