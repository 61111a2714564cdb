// Text from outside, byte by byte: CP932 to UTF-8 and back, integers as
// the files spell them, and the safe-name rule for names that become file
// paths (club, country and year names from files and typed boxes).
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/Cp932.h"
#include "store/DataLocation.h"
#include "store/TextFile.h"

using namespace ks;

namespace {

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const size_t n = c < 0x80             ? 0
                         : (c & 0xE0) == 0xC0 ? 1
                         : (c & 0xF0) == 0xE0 ? 2
                         : (c & 0xF8) == 0xF0 ? 3
                                              : 9;
        if (n == 9 || i + n >= s.size() + (n == 0)) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string_view bytes = in.Rest();

    // CP932 to UTF-8 always gives UTF-8, damaged bytes included.
    const std::string utf8 = ToUtf8(bytes);
    if (!ValidUtf8(utf8)) std::abort();
    // UTF-8 to CP932: what is accepted comes back the same way.
    if (auto cp = FromUtf8(bytes)) {
        auto again = FromUtf8(ToUtf8(*cp));
        if (!again || *again != *cp) std::abort();
    }
    if (auto cp = FromUtf8(utf8)) (void)ToUtf8(*cp);
    for (char c : {',', '\\', '/', '\0'}) (void)ContainsChar(bytes, c);

    int n = 0;
    (void)TryStrToInt(bytes, n);
    (void)AsciiLower(std::string(bytes));

    // A name from a file or a box: a safe one names a file inside the
    // folder and nowhere else, unless the file name (UTF-8 on disk) is longer
    // than the file system takes.
    (void)UnsafeNameMessage(bytes);
    const auto file = fuzz::Data().File("Data\\Data_Team\\Games\\", bytes, ".txt");
    if (IsSafeName(bytes)) {
        const fs::path folder = fuzz::Data().Resolve("Data\\Data_Team\\Games");
        const bool tooLong = utf8.size() + 4 > NameMax(folder);
        if (file ? tooLong || file->parent_path() != folder : !tooLong) std::abort();
    } else if (file) {
        std::abort();
    }
    // The same text as the data home of the environment.
    (void)ChooseDataRoot({fuzz::Root(), false, false}, "/usr/bin", utf8, utf8);
    return 0;
}
