#pragma once
// The texts of the summary grid SG_2 beside the data sheet: 8 rows of 6
// columns, [row][column], CP932; an empty text is an empty cell.
#include <array>
#include <string>

namespace ks::stats {

constexpr int kSummaryRows = 8;  // a title row and up to seven seasons
constexpr int kSummaryColumns = 6;
// Declare grids without "{}": clang 14 crashes on value-initialising this
// nested array of strings, and default initialisation gives the same
// empty texts.
using SummaryGrid = std::array<std::array<std::string, kSummaryColumns>, kSummaryRows>;

}  // namespace ks::stats
