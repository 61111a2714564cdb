// kicksight-make-demo ROOT: lays the demonstration database below ROOT
// unless ROOT already holds one.
#include <iostream>

#include <ctime>
#include "DemoData.h"

namespace {

ks::Date Today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kicksight-make-demo ROOT\n";
        return 2;
    }
    std::string error;
    if (!ks::demo::MakeDemoTree(argv[1], Today(), &error)) {
        std::cerr << "kicksight-make-demo: " << error << "\n";
        return 1;
    }
    return 0;
}
