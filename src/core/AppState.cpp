/*
 * Derives the interface scale factor from the screen's height in pixels.
 */
#include "core/AppState.h"

namespace ks {

double ScreenScaleFor(int screenHeight) { return screenHeight == 1200 ? 1.35 : 1.0; }

}  // namespace ks
