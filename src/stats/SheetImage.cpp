#include "stats/SheetImage.h"

namespace ks::stats {

SheetImage::SheetImage(std::string buffer) : buffer_(std::move(buffer)) {
    const std::string_view buf = buffer_;
    const size_t end = buf.size();
    size_t pos = 0;
    int k = 0;
    while (k < DataSheet::kCells && pos < end && buf[pos] != '\0') {
        size_t comma = pos;
        while (comma < end && buf[comma] != ',' && buf[comma] != '\0') ++comma;
        if (comma >= end || buf[comma] == '\0') {
            // Data ending without a final comma: the rest is one more field
            // unless it is only a line end.
            std::string_view rest = buf.substr(pos, comma - pos);
            while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
                rest.remove_suffix(1);
            if (!rest.empty()) cells_[k++] = {pos, rest.size()};
            pos = comma;
            break;
        }
        cells_[k++] = {pos, comma - pos};
        pos = comma + 1;
        if (pos < end && buf[pos] == '\r') {
            ++pos;
            if (pos < end && buf[pos] == '\n') ++pos;
        }
    }
    stop_ = pos;
}

}  // namespace ks::stats
