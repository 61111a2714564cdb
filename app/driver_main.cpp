// kicksight-driver: runs a script of user actions against the window model
// and prints what a person would have seen.
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "driver/ScriptDriver.h"
#include "store/DataLocation.h"
#include "store/TextFile.h"

namespace {

// Crash trials: with KICKSIGHT_CRASH_AT=N in the environment the driver
// kills itself at the Nth step of its saves (each rename of a written file
// over its target, each removal of a journal), as a power cut or a killed
// process would stop it there.
int g_crashAt = 0;
void CrashAtStep(const char*) {
    if (--g_crashAt == 0) ::raise(SIGKILL);
}

int Usage() {
    std::cerr
        << "usage: kicksight-driver [--root DIR] [--today YYYY-MM-DD] [--screen WxH] SCRIPT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ks::DriverOptions options;
    // Without --root, the data the program itself would use.
    options.root = ks::LocateDataRoot(KICKSIGHT_INSTALL_BINDIR).root;
    options.today = ks::SystemToday();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--root") {
            const char* v = value();
            if (!v) return Usage();
            options.root = v;
        } else if (a == "--today") {
            const char* v = value();
            if (!v || !ks::ParseDate(v, options.today)) return Usage();
        } else if (a == "--screen") {
            const char* v = value();
            if (!v || std::sscanf(v, "%dx%d", &options.screenWidth, &options.screenHeight) != 2)
                return Usage();
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            return Usage();
        }
    }
    if (scriptPath.empty()) return Usage();
    if (const char* at = std::getenv("KICKSIGHT_CRASH_AT"); at && std::atoi(at) > 0) {
        g_crashAt = std::atoi(at);
        ks::SetSaveStepHook(&CrashAtStep);
    }
    options.root = std::filesystem::absolute(options.root).lexically_normal();
    if (scriptPath == "-") return ks::RunScript(options, std::cin, std::cout, std::cerr);
    std::ifstream in(scriptPath);
    if (!in) {
        std::cerr << "cannot read " << scriptPath << "\n";
        return 2;
    }
    return ks::RunScript(options, in, std::cout, std::cerr);
}
