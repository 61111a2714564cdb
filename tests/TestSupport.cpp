/*
 * Writes fixture files in binary mode, creating parent folders first, and reads a whole file back.
 * WriteLines passes each line through Sj and ends it with CR LF.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ks::test {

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
    // A file that cannot be opened reads back as an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace ks::test
