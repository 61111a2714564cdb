// kicksight-make-demo [--small] [--clubs N] [--seasons N] [--countries N]
//                     [--years N] [--rounds N] [--today YYYY-MM-DD] ROOT
// Lays the demonstration database below ROOT unless ROOT already holds
// one: the rich one the program offers on its first start (its sizes can
// be changed for benchmarks), or with --small the small tree the tests use.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "demo/DemoData.h"
#include "demo/RichDemo.h"

namespace {

ks::Date Today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

int Usage() {
    std::cerr << "usage: kicksight-make-demo [--small] [--clubs N] [--seasons N] [--countries N] "
                 "[--years N] "
                 "[--rounds N] [--today YYYY-MM-DD] ROOT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ks::demo::DemoSize size;
    ks::Date today = Today();
    bool small = false;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            const long v = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || v < 0 || v > 100000) return false;
            out = static_cast<int>(v);
            return true;
        };
        if (a == "--small") {
            small = true;
        } else if (a == "--clubs" || a == "--seasons" || a == "--countries" || a == "--years" ||
                   a == "--rounds") {
            int& field = a == "--clubs"       ? size.clubs
                         : a == "--seasons"   ? size.seasons
                         : a == "--countries" ? size.countries
                         : a == "--years"     ? size.years
                                              : size.rounds;
            if (!number(field)) return Usage();
        } else if (a == "--today" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d-%d", &today.year, &today.month, &today.day) != 3)
                return Usage();
        } else if (!a.empty() && a[0] != '-' && root.empty()) {
            root = a;
        } else {
            return Usage();
        }
    }
    if (root.empty()) return Usage();
    std::string error;
    const bool made = small ? ks::demo::MakeDemoTree(root, today, &error)
                            : ks::demo::MakeRichDemo(root, today, &error, size);
    if (!made) {
        std::cerr << "kicksight-make-demo: " << error << "\n";
        return 1;
    }
    return 0;
}
