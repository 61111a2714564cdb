#pragma once
// The archived seasons of a folder ("Games\Old\", "Data_World\Old\"): a
// season is "<name><year>.txt" under any name the team has carried.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClubTables.h"
#include "store/DataRoot.h"
#include "store/DirIndex.h"

namespace ks::stats {

// The folder's listing is taken once (and kept while the folder is
// unchanged). The head-to-head views probe every year back to 1901 under
// every name, and each probe of a missing file would otherwise scan the
// folder again for a name in other letter case.
class ArchiveFolder {
  public:
    ArchiveFolder(const DataRoot& root, std::string_view folderPath);

    bool Exists() const { return listing_->exists; }
    // The season `year` under the first of `names` (in order) that has one;
    // letter case is ignored as everywhere in the data tree. Names that
    // cannot be part of a path have no seasons.
    std::optional<fs::path> Find(std::span<const std::string> names, int year) const;
    // The years from `newest` down to `oldest` with a season under one of
    // `names`, newest first.
    std::vector<int> Years(std::span<const std::string> names, int newest, int oldest) const;
    // A file of the folder by its name on disk (UTF-8), in any letter case.
    std::optional<fs::path> FindFile(const std::string& utf8Name) const;

  private:
    std::shared_ptr<const DirListing> listing_;
};

// The names a club's seasons are filed under: its row of the name table
// (the first row whose current name is the club), current name first, or
// the club alone when it has no row. "未登録" marks an empty slot, not a
// name.
std::vector<std::string> ArchiveNamesOf(const ClubNameTable& names, std::string_view club);

// Whether the clubs' archive folder (Games\Old) is there.
bool ClubArchivesExist(const DataRoot& root);
// The years of the club's archived seasons, under any of its names, from
// `newest` down to the oldest season the program keeps, newest first.
std::vector<int> ClubArchiveYears(const DataRoot& root, const ClubNameTable& names,
                                  std::string_view club, int newest);

// The former names 1 to 9 of the club's row; none when it has no row.
std::vector<std::string> FormerNamesOf(const ClubNameTable& names, std::string_view club);

}  // namespace ks::stats
