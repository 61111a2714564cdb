/*
 * Formats colours as text; the buffer fits '#', six hex digits and the NUL.
 */
#include "core/Color.h"

#include <cstdio>

namespace ks {

std::string ToHex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

}  // namespace ks
