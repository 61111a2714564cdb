#pragma once
// Where the program keeps its data tree (Data/ and Setting/).
//
// A copy of the program in a folder of its own (unpacked, or a build) is
// portable: its data lives beside the executable, as it always has. An
// installed program cannot write there and keeps its data in the user's
// data folder, $XDG_DATA_HOME/kicksight (~/.local/share/kicksight).
#include <filesystem>
#include <string_view>

namespace ks {

namespace fs = std::filesystem;

// What is known about the folder of the running executable.
struct ProgramFolder {
    fs::path path;
    bool holdsData = false;  // a Data folder is already there
    bool writable = false;
};

struct DataLocation {
    fs::path root;  // empty when there is nowhere to keep the data
    bool portable = false;
};

// The rule, without touching the disk or the environment:
//  - the program's folder when it already holds a Data folder, or when it
//    is writable and is not the installed bin folder (a portable copy);
//  - otherwise <data home>/kicksight, the data home being `xdgDataHome`
//    when that is an absolute path and `home`/.local/share else;
//  - an empty root when `home` is no absolute path either.
DataLocation ChooseDataRoot(const ProgramFolder& program, const fs::path& installedBinDir,
                            std::string_view xdgDataHome, std::string_view home);

// The rule applied to this process: the executable's folder as it is on
// disk, XDG_DATA_HOME and HOME (the password database when HOME is unset or
// no absolute path).
DataLocation LocateDataRoot(const fs::path& installedBinDir);

}  // namespace ks
