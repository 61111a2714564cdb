#include "ui/kit/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace ks::ui {
namespace {

// The smallest of 1, 2, 5, 10, 20, 50 … that is at least `want`.
double WholeStep(double want) {
    double step = 1;
    while (step < want) {
        if (step * 2 >= want) return step * 2;
        if (step * 5 >= want) return step * 5;
        step *= 10;
    }
    return step;
}

}  // namespace

AxisScale ScaleAxis(const ChartAxis& look, bool any, double lo, double hi, int maxTicks) {
    AxisScale s;
    if (!look.automatic) {
        s.minimum = look.minimum;
        s.maximum = look.maximum;
        if (look.fitted && any) {
            // The points' own stretch, never beyond the fixed range.
            s.minimum = std::clamp(lo, look.minimum, look.maximum);
            s.maximum = std::clamp(hi, look.minimum, look.maximum);
            if (s.maximum <= s.minimum) s.maximum = s.minimum + 1;
        }
    } else {
        if (!any) {
            lo = 0;
            hi = 1;
        } else if (lo == hi) {
            lo -= 1;
            hi += 1;
        }
        s.minimum = lo;
        s.maximum = hi;
    }
    s.step = WholeStep((s.maximum - s.minimum) / std::max(1, maxTicks));
    if (look.automatic) {
        // A fitted range starts and ends on a tick.
        s.minimum = std::floor(s.minimum / s.step) * s.step;
        s.maximum = std::ceil(s.maximum / s.step) * s.step;
    }
    s.anchor = std::ceil(s.minimum / s.step) * s.step;
    return s;
}

}  // namespace ks::ui
