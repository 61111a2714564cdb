#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ks::test {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kicksight-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const auto& l : utf8Lines) bytes += Sj(l) + "\r\n";
    WriteBytes(file, bytes);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace ks::test
