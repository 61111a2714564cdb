#pragma once
// A small demonstration database: the data folders, the settings files,
// the league lists and club match files holding a few played rounds.
#include <filesystem>
#include <string>

#include "core/Convert.h"

namespace ks::demo {

// Lays the demo tree below `root`. Refuses (false, with `error`) when
// `root` already holds a Data folder: a user's data is never overwritten.
bool MakeDemoTree(const std::filesystem::path& root, const Date& today, std::string* error);

}  // namespace ks::demo
