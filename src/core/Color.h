/*
 * Declares the 8-bit RGB colour that cells and the club tables store, its equality and hex text,
 * and the fixed colours shared by sheet cells, bars and buttons.
 */
#pragma once
#include <cstdint>
#include <string>

namespace ks {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// "#RRGGBB"
std::string ToHex(Rgb c);

namespace colors {
constexpr Rgb kEmptyCell{240, 240, 240};
constexpr Rgb kDataCell{221, 221, 221};
constexpr Rgb kBarOff{85, 85, 85};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGray{128, 128, 128};
constexpr Rgb kButtonFace{240, 240, 240};
}  // namespace colors

}  // namespace ks
