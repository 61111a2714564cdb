/*
 * Builds the cell map by splitting the buffer once, keeping each cell's byte span.
 */
#include "matches/SheetImage.h"

namespace ks::stats {

SheetImage::SheetImage(std::string buffer) : buffer_(std::move(buffer)) {
    stop_ = SplitSheetFields(buffer_, [this](int k, size_t pos, size_t len) {
        cells_[k] = {pos, len};
    });
}

}  // namespace ks::stats
