#pragma once
// Club colours looked up by name in one hash look-up instead of a scan of
// the thousand names of the tables: views paint a hundred cells at a time.
#include <memory>
#include <string>
#include <unordered_map>

#include "core/ClubTables.h"
#include "core/DataSheet.h"

namespace ks {

class ClubColorIndex {
  public:
    ClubColorIndex(const ClubColorTable& colors, const ClubNameTable& names);
    // Whether the index was made from tables equal to these.
    bool MadeFrom(const ClubColorTable& colors, const ClubNameTable& names) const;
    // Paints `cell` exactly as ApplyClubColor does with the tables the
    // index was made from.
    void Apply(Cell& cell) const;

  private:
    ClubColorTable colors_;
    ClubNameTable names_;
    // Name -> the colour entry ApplyClubColor finds for it; names with no
    // colour are not listed.
    std::unordered_map<std::string, const ClubColor*> byName_;
};

// An index for the tables as they are now: the one made last while the
// tables are unchanged, else a new one. Take it once for a whole view.
std::shared_ptr<const ClubColorIndex> ClubColorIndexFor(const ClubColorTable& colors,
                                                        const ClubNameTable& names);

}  // namespace ks
