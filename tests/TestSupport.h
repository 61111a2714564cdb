#pragma once
// Shared helpers of the tests: a temporary data root and a host that
// records what it was asked to show (TestHost.h), CP932 fixture files
// written byte-exact.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestHost.h"
#include "core/Cp932.h"
#include "core/Host.h"

namespace ks::test {

namespace fs = std::filesystem;

// Writes `utf8Lines` as CP932, each line followed by CR LF; folders are
// created as needed.
void WriteLines(const fs::path& file, const std::vector<std::string>& utf8Lines);
void WriteBytes(const fs::path& file, const std::string& bytes);
std::string ReadBytes(const fs::path& file);

}  // namespace ks::test
