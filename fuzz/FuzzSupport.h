#pragma once
// What every fuzz target shares: a data tree of its own below the system's
// temporary folder (made once per process, removed at exit), the fuzz input
// written into it as a file, and the tests' recording host, which answers
// every question without a dialog.
//
// A target is one function, LLVMFuzzerTestOneInput. With clang and
// KICKSIGHT_FUZZ it is linked with libFuzzer; in the normal build the same
// function is linked with ReplayMain.cpp, which feeds it every file of the
// target's corpus folder (a CTest test).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "TestHost.h"
#include "core/Convert.h"
#include "store/DataRoot.h"

namespace ks::fuzz {

namespace fs = std::filesystem;

// The process's data tree (an empty folder until a target puts files in).
const fs::path& Root();
// A DataRoot over Root().
const DataRoot& Data();

// Writes `bytes` as the file at `utf8Path` ("Data\\Data_Team\\...", the
// program's path spelt in UTF-8 as the source holds it, resolved below
// Root()), creating its folders. PutCp932 takes the path as the program
// computes it (CP932).
fs::path Put(std::string_view utf8Path, std::string_view bytes);
fs::path PutCp932(std::string_view cp932Path, std::string_view bytes);
// The same for a path the program has already resolved.
void PutPath(const fs::path& file, std::string_view bytes);
// Writes `utf8Lines` as CP932 lines with CR LF.
fs::path PutLines(std::string_view utf8Path, std::initializer_list<const char*> utf8Lines);

// The input as text, and the input split at its first byte: `Pick()` takes
// a choice from the front, the rest stays the file's contents.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
    // The first byte's value modulo `n` (0 when the input is empty); the
    // byte is consumed.
    int Pick(int n) {
        if (bytes_.empty()) return 0;
        int v = static_cast<unsigned char>(bytes_.front()) % n;
        bytes_.remove_prefix(1);
        return v;
    }
    std::string_view Rest() const { return bytes_; }

  private:
    std::string_view bytes_;
};

// Runs `body`; a ConversionError (the documented answer to a text that had
// to be an integer) ends it quietly, anything else escapes and is a crash.
template <typename F>
void Guarded(F&& body) {
    try {
        body();
    } catch (const ConversionError&) {
    }
}

}  // namespace ks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
