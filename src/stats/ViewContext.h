#pragma once
// What the club match views need besides the sheet: the data tree, the host
// that shows their messages, the club tables, how a team's name is painted
// and the title of the data column.
#include <functional>
#include <string>

#include "core/ClubTables.h"
#include "core/DataSheet.h"
#include "core/Host.h"
#include "store/DataRoot.h"

namespace ks::stats {

// Paints a cell that holds a team's name: club colours in the J-League
// mode, a country's colours in the World Cup mode.
using NamePainter = std::function<void(Cell&)>;

struct ViewContext {
    const DataRoot& root;
    Host& host;
    const ClubNameTable& names;
    const VenueTable& venues;  // the clubs' home stadiums
    NamePainter paintName;
    std::string dataLabel;  // title of column 9 (CP932)
    int currentYear = 0;
};

// The title of a match list's data column for the display form of the data
// column: "気温" (0), "順位" (1) or "観客数" (2), CP932; other forms read
// as 0.
std::string DataModeLabel(int dataMode);

// The folders of the national-team match files.
inline constexpr const char* kWorldFolder = "Data\\Data_World\\";
inline constexpr const char* kWorldArchiveFolder = "Data\\Data_World\\Old\\";

}  // namespace ks::stats
