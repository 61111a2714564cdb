/*
 * Finds the club's file in the games folder, shows the unsafe-name message when no path can be
 * built, then reads the file whole with LoadTextFile and wraps the text as a SheetImage.
 */
#include "stats/SeasonMatches.h"

#include "store/TextFile.h"

namespace ks::stats {

std::optional<SheetImage> LoadSeasonMatches(const DataRoot& root, Host& host,
                                            std::string_view club) {
    auto file = root.File(kGamesFolder, club, ".txt");
    if (!file) {
        host.ShowMessage(UnsafeNameMessage(club));
        return std::nullopt;
    }
    std::string buffer;
    if (!LoadTextFile(host, *file, root.Resolve(kGamesFolder), buffer)) return std::nullopt;
    return SheetImage(std::move(buffer));
}

}  // namespace ks::stats
