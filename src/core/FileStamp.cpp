#include "core/FileStamp.h"

namespace ks {

FileStamp StampOf(std::string_view data) {
    // FNV-1a, 64 bits: enough to tell an edited file from the one shown.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : data) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return {data.size(), h, !StopsEarly(data)};
}

}  // namespace ks
