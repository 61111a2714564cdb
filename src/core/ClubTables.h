#pragma once
// The program-wide club tables that the sheet helpers read. They are
// created empty before the window and filled by the registry loaders.
#include <array>
#include <string>

#include "core/Color.h"

namespace ks {

struct ClubColor {
    std::string name;
    Rgb background{255, 255, 255};
    Rgb text{0, 0, 0};
    bool operator==(const ClubColor&) const = default;
};
constexpr int kClubTableSize = 100;
using ClubColorTable = std::array<ClubColor, kClubTableSize>;

// Row: the current name, then up to nine former names; two names are the
// same club when they stand in the same row.
using ClubNameRow = std::array<std::string, 10>;
using ClubNameTable = std::array<ClubNameRow, kClubTableSize>;

// Row: a club (or national team) and its home stadiums 1 to 5.
using VenueRow = std::array<std::string, 6>;
using VenueTable = std::array<VenueRow, kClubTableSize>;

struct ClubStatus {
    std::string name;
    std::array<int, 6> values{};
};
using ClubStatusTable = std::array<ClubStatus, kClubTableSize>;

}  // namespace ks
