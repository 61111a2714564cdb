#pragma once
// The marker and journal of a run that was killed, given another process
// id: as after a restart of the machine, when the id is a live process's,
// or while the dead run is a zombie.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace ks::test {

inline void GiveNamesPid(const std::filesystem::path& root, pid_t pid) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(root)) {
        const std::string name = e.path().filename().string();
        for (const std::string prefix : {".kicksight-session-", ".kicksight-journal-"}) {
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string rest = name.substr(prefix.size());
            const size_t digits = rest.find_first_not_of("0123456789");
            fs::rename(e.path(), root / (prefix + std::to_string(pid) +
                                         (digits == std::string::npos ? "" : rest.substr(digits))));
        }
    }
}

}  // namespace ks::test
