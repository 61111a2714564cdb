#pragma once
// The hometown pages: a fixed reference sheet per region of Japan with
// each J-League club's full name, the years it joined the league and was
// founded, its home towns and their populations, the climate and the
// average temperature. The content is built in; nothing is read from disk.
#include <array>

#include "core/ClubTables.h"
#include "core/DataSheet.h"

namespace ks::stats {

// A home town and its population in the page's two years; 0 where the
// figure is not known (the cell stays empty).
struct HomeTown {
    const char* name;  // UTF-8
    long first = 0;    // 2000
    long second = 0;   // 2010, or the club's own later year
};

// One club's block on its page. Texts are UTF-8; a '|' separates the
// pieces that go into neighbouring cells.
struct HometownClub {
    int page;               // 1..7
    const char* club;       // the short name the colour table knows
    const char* nameParts;  // the full name in cell-sized pieces (columns 0..5)
    const char* joined;     // "" when the club never joined the league
    const char* founded;
    std::array<HomeTown, 5> towns;
    const char* climateParts;  // two pieces (columns 8 and 9)
    const char* temperature;
    const char* secondYear = "2010年";
};

// Clubs per page at most: six rows each below the title row.
constexpr int kHometownClubsPerPage = 8;

// The title row, then for page 1..7 each club's six rows; page 0 (the
// selector's title item) draws the title row alone. Club rows take the
// colours that the club's short name has in `colors`.
void DrawHometownPage(DataSheet& sheet, int page, const ClubColorTable& colors,
                      const ClubNameTable& names);

}  // namespace ks::stats
