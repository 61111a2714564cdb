#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/Cp932.h"

namespace ks::fuzz {

namespace {

// Made on first use and removed by its destructor at exit (libFuzzer ends
// with exit(), which runs it; a crash leaves the folder for a look).
struct Tree {
    test::TempDir dir;
    DataRoot data{dir.Path()};
};

Tree& TheTree() {
    static Tree tree;
    return tree;
}

}  // namespace

const fs::path& Root() { return TheTree().dir.Path(); }
const DataRoot& Data() { return TheTree().data; }

fs::path Put(std::string_view utf8Path, std::string_view bytes) {
    return PutCp932(Sj(utf8Path), bytes);
}

fs::path PutCp932(std::string_view cp932Path, std::string_view bytes) {
    fs::path file = Data().Resolve(cp932Path);
    PutPath(file, bytes);
    return file;
}

void PutPath(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("fuzz: cannot write " + file.string());
}

fs::path PutLines(std::string_view utf8Path, std::initializer_list<const char*> utf8Lines) {
    std::string bytes;
    for (const char* l : utf8Lines) bytes += Sj(l) + "\r\n";
    return Put(utf8Path, bytes);
}

}  // namespace ks::fuzz
