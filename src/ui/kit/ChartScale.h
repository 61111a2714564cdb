#pragma once
// The scale of a chart axis: its range and a whole-number tick step, so the
// labels read 0, 10, 20 … rather than 12.5 or −2.5.
#include "ui/kit/Controls.h"

namespace ks::ui {

struct AxisScale {
    double minimum = 0, maximum = 1;
    double step = 1;    // a whole 1, 2 or 5 times a power of ten
    double anchor = 0;  // the first tick: the first multiple of `step` in range
    bool operator==(const AxisScale&) const = default;
};

// The scale of `look` for points from `lo` to `hi` (`any` false when the
// axis has no points), with at most `maxTicks` steps across it.
AxisScale ScaleAxis(const ChartAxis& look, bool any, double lo, double hi, int maxTicks);

}  // namespace ks::ui
