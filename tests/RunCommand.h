#pragma once
// Runs a shell command line for a test; its standard output in `out`, the
// exit status returned (-1 when it did not exit).
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "TestSupport.h"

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

// kicksight-cli tickets with `input` on standard input; its standard error
// in `err`.
struct TicketsCli {
    TempDir dir;
    std::string err;
    int Run(const std::string& args, const std::string& input, std::string& out) {
        const fs::path in = dir.Path() / "in.txt", errFile = dir.Path() / "err.txt";
        WriteBytes(in, input);
        const std::string cmd = std::string(KICKSIGHT_CLI_PATH) + " tickets " + args + " <'" +
                                in.string() + "' 2>'" + errFile.string() + "'";
        const int status = RunCommand(cmd, out);
        err = ReadBytes(errFile);
        return status;
    }
};

}  // namespace ks::test
