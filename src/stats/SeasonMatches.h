#pragma once
// A club's current-season match file as the club view loads it: the file
// in Data\Data_Team\Games\ named after the club, read whole, seen as the
// sheet would show it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Host.h"
#include "matches/SheetImage.h"
#include "store/DataRoot.h"

namespace ks::stats {

// The folder of the current-season files.
inline constexpr const char* kGamesFolder = "Data\\Data_Team\\Games\\";

// The club's file; nullopt after the message the view shows: "ディレクトリ
// が存在しません。" or "ファイルが存在しません。" when the folder or file is
// missing, and the unsafe-name message for a name that cannot be a file
// name.
std::optional<SheetImage> LoadSeasonMatches(const DataRoot& root, Host& host,
                                            std::string_view club);

}  // namespace ks::stats
