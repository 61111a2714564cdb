#include "stats/ViewContext.h"

#include "core/Cp932.h"

namespace ks::stats {

std::string DataModeLabel(int dataMode) {
    static const char* const kLabels[] = {"気温", "順位", "観客数"};
    return Sj(kLabels[dataMode >= 0 && dataMode <= 2 ? dataMode : 0]);
}

}  // namespace ks::stats
