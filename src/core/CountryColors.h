#pragma once
// The colours of the national teams: a cell whose whole text is a country's
// name takes that country's background and text colour and a bold font.
// The table is ordered and the first entry with the name wins (two names
// stand twice; their second entries never apply).
#include <span>
#include <string_view>

#include "core/DataSheet.h"

namespace ks {

struct CountryColor {
    const char* name;  // UTF-8
    Rgb background;
    Rgb text;
};

// The whole table in its order (199 entries).
std::span<const CountryColor> CountryColorTable();

// The entry for a CP932 name, or null when no entry has exactly that name.
const CountryColor* FindCountryColor(std::string_view cp932Name);

// Paints `cell` when its text is a country of the table; other cells are
// left as they are. True when the cell was painted.
bool ApplyCountryColor(Cell& cell);

}  // namespace ks
