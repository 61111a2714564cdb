#include "forecast/HitCount.h"

#include "core/Convert.h"

namespace ks::forecast {

std::string HitCountText(int hits, int total) { return IntToStr(hits) + "/" + IntToStr(total); }

std::string HitRateText(int hits, int total) {
    // In integers: (200 n + N) / 2N is n x 100 / N rounded half up.
    int rate = total > 0 ? (200 * hits + total) / (2 * total) : 0;
    return IntToStr(rate) + "%";
}

}  // namespace ks::forecast
