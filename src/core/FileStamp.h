#pragma once
// What a reader saw of a file, to tell later whether the file is still the
// one shown.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ks {

// What a reader saw of a file: its size and a hash of its bytes, and
// whether the whole of it was taken in (readers stop at a NUL byte, so a
// file holding one was read only up to it). A writer that rewrites a file
// it read compares stamps first, so that nothing written in between and
// nothing past the NUL is lost.
struct FileStamp {
    size_t size = 0;
    uint64_t hash = 0;
    bool readWhole = true;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(std::string_view data);
// The data ends before its last byte for the line and field readers.
inline bool StopsEarly(std::string_view data) { return data.find('\0') != std::string_view::npos; }

}  // namespace ks
