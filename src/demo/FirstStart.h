#pragma once
// Readies the data folder before the window is built.
#include "core/Host.h"
#include "store/DataLocation.h"

namespace ks {

// A portable copy's folder is used as it is. The user's data folder is
// created when missing, and while it holds no Data folder yet the user is
// asked whether the demonstration database should be laid there (a "no"
// leaves the folder empty: the program builds a bare tree itself). False,
// after an error shown through `host`, when there is nowhere to save: the
// program must then not start.
bool PrepareDataFolder(const DataLocation& location, Host& host);

}  // namespace ks
