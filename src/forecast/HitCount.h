#pragma once
// The hit boxes of a forecast sheet: how many of its result lists show a
// hit, as "9/13" and as a whole percentage "69%".
#include <string>

namespace ks::forecast {

// "n/total".
std::string HitCountText(int hits, int total);
// hits x 100 / total rounded to the nearest whole number, halves upward,
// and "%"; "0%" when total is 0.
std::string HitRateText(int hits, int total);

}  // namespace ks::forecast
