#include "store/DataLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "store/DataRoot.h"

namespace ks {
namespace {

// "/usr/bin/", "/usr//bin" and "/usr/bin" are one folder.
fs::path Normal(const fs::path& p) {
    fs::path n = p.lexically_normal();
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

std::string HomeFromPasswd() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

DataLocation ChooseDataRoot(const ProgramFolder& program, const fs::path& installedBinDir,
                            std::string_view xdgDataHome, std::string_view home) {
    const bool installed =
        !installedBinDir.empty() && Normal(program.path) == Normal(installedBinDir);
    if (program.holdsData || (program.writable && !installed)) return {program.path, true};

    fs::path dataHome(xdgDataHome);
    if (!dataHome.is_absolute()) {
        fs::path homePath(home);
        if (!homePath.is_absolute()) return {};
        dataHome = homePath / ".local" / "share";
    }
    return {Normal(dataHome / "kicksight"), false};
}

DataLocation LocateDataRoot(const fs::path& installedBinDir) {
    ProgramFolder program;
    program.path = ExecutableFolder();
    program.holdsData = DataRoot(program.path).FolderExists("Data");
    program.writable = ::access(program.path.c_str(), W_OK) == 0;

    // The executable's folder comes with its links resolved; so must the
    // installed one (/bin and /usr/bin, a linked prefix).
    std::error_code ec;
    fs::path binDir =
        installedBinDir.empty() ? fs::path() : fs::weakly_canonical(installedBinDir, ec);
    if (ec) binDir = installedBinDir;

    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string homeText = home && fs::path(home).is_absolute() ? home : HomeFromPasswd();
    return ChooseDataRoot(program, binDir, xdg ? xdg : "", homeText);
}

}  // namespace ks
