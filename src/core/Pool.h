#pragma once
// The three pools: toto (13 matches), mini toto (two sheets of five) and
// toto GOAL3 (the goals of six teams). The values index per-pool tables.
namespace ks {

enum class Pool { Toto = 0, Mini = 1, Goal3 = 2 };

}  // namespace ks
