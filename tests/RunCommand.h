#pragma once
// Runs a shell command line for a test; its standard output in `out`, the
// exit status returned (-1 when it did not exit).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace ks::test {

inline int RunCommand(const std::string& command, std::string& out) {
    FILE* p = ::popen(command.c_str(), "r");
    out.clear();
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ks::test
