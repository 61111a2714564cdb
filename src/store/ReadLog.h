#pragma once
// The benchmarks set an operation beside the bare read of the files it
// reads: while a log is set, every whole-file read appends the path it
// opened (a file read twice stands twice).
#include <filesystem>
#include <vector>

namespace ks {

void SetReadLog(std::vector<std::filesystem::path>* log);

}  // namespace ks
