#pragma once
// Sheet command 16: a match sheet sorted newest first.
#include <functional>

#include "core/DataSheet.h"

namespace ks {

// Sorts the body rows newest first by year, month and day as integers,
// stably, so rows of one date keep their order. A row with an empty year
// is never moved: it splits the sheet into runs that are sorted each on
// their own. The ten texts of a row move together; the opponent cell
// (column 3) takes its colours along and is then painted by
// `paintOpponent` (club or national colours). A date cell that is not an
// integer throws ConversionError; runs above it stay sorted, its own run
// is left as it was.
void SortMatchSheet(DataSheet& sheet, const std::function<void(Cell&)>& paintOpponent);

}  // namespace ks
