// kicksight-cli: the program's bookkeeping for scripts, on the same data
// root as the window (or --root), without a window.
//
//   kicksight-cli [--root DIR] [--today YYYY-MM-DD] import-openfootball FILE...
//   kicksight-cli [--root DIR] [--today YYYY-MM-DD] backtest --engine classic|elo|dc|best
//                 --from YEAR --to YEAR [--league J1]
//   kicksight-cli tickets --budget YEN [--pool toto|mini|goal3] < PROBABILITIES
//
// Results go to standard output, errors to standard error with a non-zero
// exit.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/Cp932.h"
#include "core/SilentHost.h"
#include "store/DataLocation.h"
#include "store/Journal.h"

namespace {

// Messages of the core go to standard error; a question (a write a
// stopped run left half-done) is told there and answered Yes, as the
// driver answers it.
class CliHost : public ks::SilentHost {
  public:
    explicit CliHost(ks::Date today) : SilentHost(today, true) {}
    void ShowMessage(const std::string& text) override { std::cerr << ks::ToUtf8(text) << "\n"; }
    void ShowError(const std::string& text) override { std::cerr << ks::ToUtf8(text) << "\n"; }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        std::cerr << ks::ToUtf8(caption) << ": " << ks::ToUtf8(text) << " -> yes\n";
        return true;
    }
};

int Usage() {
    std::cerr
        << "usage: kicksight-cli [--root DIR] [--today YYYY-MM-DD] import-openfootball FILE...\n"
           "       kicksight-cli [--root DIR] [--today YYYY-MM-DD] backtest --engine "
           "classic|elo|dc|best"
           " --from YEAR --to YEAR [--league J1]\n"
           "       kicksight-cli tickets --budget YEN [--pool toto|mini|goal3] < PROBABILITIES\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root = ks::LocateDataRoot(KICKSIGHT_INSTALL_BINDIR).root;
    ks::Date today = ks::SystemToday();
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "--today" && i + 1 < argc) {
            if (!ks::ParseDate(argv[++i], today)) return Usage();
        } else if (a.rfind("--", 0) == 0) {
            return Usage();
        } else {
            break;
        }
    }
    if (i >= argc) return Usage();
    const std::string command = argv[i++];
    const std::vector<std::string> args(argv + i, argv + argc);
    // The ticket plan needs no data folder: only the probabilities it reads.
    if (command == "tickets") return ks::cli::Tickets(args, std::cin, std::cout, std::cerr);
    root = std::filesystem::absolute(root).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << "kicksight-cli: no data folder at " << root.string() << "\n";
        return 1;
    }
    CliHost host(today);
    // A run marks the data root as the window does, and first finishes
    // what a stopped run left.
    ks::Session session(root);
    session.Recover(host);
    if (command == "import-openfootball")
        return ks::cli::ImportOpenFootball(host, root, today, args, std::cout, std::cerr);
    if (command == "backtest")
        return ks::cli::Backtest(host, root, today, args, std::cout, std::cerr);
    return Usage();
}
