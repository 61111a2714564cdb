#pragma once
// The trend chart of the club whose match list is on the data sheet (sheet
// command 4): the temperature at its home league matches, its league rank,
// or the attendance at its home league matches, as the data column holds
// them.
#include <string>
#include <vector>

#include "core/DataSheet.h"

namespace ks::stats {

// A chart holds at most this many match values.
constexpr int kTrendValueLimit = 49;

struct TrendPoint {
    std::string label;  // CP932
    double value = 0;
};

struct TrendChart {
    // The display form of the data column the chart is for: 0 temperature
    // (Chart1), 1 rank (Chart3), 2 attendance (Chart4).
    int form = 0;
    std::string title;  // CP932
    std::vector<TrendPoint> points;
};

// Reads column 9 of body rows 1 to 101 (newest first) until the first empty
// cell or 49 values; "無" is skipped. Temperature and attendance take the
// home matches (their data cell shaded by HomeMatchShading) of "J1" and
// "J2"; rank takes every "J1" and "J2" match. The values run oldest first,
// labelled "1", "2", ...; the temperature chart starts with a point 0
// labelled "0". Temperatures and ranks are held in the range -127..127,
// attendances as 32-bit numbers. A value that is not an integer throws
// ConversionError.
TrendChart ClubTrendChart(const DataSheet& sheet, int dataMode);

// Sheet command 54: the same for a national team, every competition. Form
// 0 is the temperature at its home matches (shaded rows), form 1 the FIFA
// ranking at every match (Chart5: the ranks as they are, on the inverted
// axis, after a leading point 25 labelled "0"), form 2 the attendance at
// every match. Temperature and attendance start with a point 0 labelled
// "0".
TrendChart NationalTrendChart(const DataSheet& sheet, int dataMode);

}  // namespace ks::stats
