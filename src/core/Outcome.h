#pragma once
// A match's outcome as toto marks it: "1" home win, "0" draw, "2" home
// defeat. The values index per-outcome tables (probabilities, pick boxes)
// in that order.
namespace ks {

enum Outcome : int { kHomeWin = 0, kDraw = 1, kAwayWin = 2 };

}  // namespace ks
