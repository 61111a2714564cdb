#include "core/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace ks {
namespace {

// One iconv descriptor per direction for the life of the process; the
// program is single-threaded (tests run their cases one at a time too).
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "iconv cannot convert %s to %s\n", from, to);
            std::abort();
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; on an invalid sequence calls onBad,
    // which may append a replacement and returns how many input bytes to
    // skip, or 0 to give up.
    template <typename OnBad>
    bool Run(std::string_view in, std::string& out, OnBad onBad) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                size_t skip = onBad(out, static_cast<size_t>(srcLeft));
                if (skip == 0) return false;
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& ToUtf8Converter() {
    static Converter c("UTF-8", "CP932");
    return c;
}
Converter& FromUtf8Converter() {
    static Converter c("CP932", "UTF-8");
    return c;
}

// The seven JIS characters that Unicode spells twice: typed in their JIS
// spelling (the wave dash U+301C, the minus sign U+2212 ...) they are the
// same Shift-JIS characters, which decode to the other spelling.
std::string SpelledAsCp932Decodes(std::string_view utf8) {
    static const struct {
        std::string_view jis, cp932;
    } kTwins[] = {
        {"\xC2\xA2", "\xEF\xBF\xA0"},      // ¢ ￠
        {"\xC2\xA3", "\xEF\xBF\xA1"},      // £ ￡
        {"\xC2\xAC", "\xEF\xBF\xA2"},      // ¬ ￢
        {"\xE2\x80\x94", "\xE2\x80\x95"},  // — ―
        {"\xE2\x80\x96", "\xE2\x88\xA5"},  // ‖ ∥
        {"\xE2\x88\x92", "\xEF\xBC\x8D"},  // − －
        {"\xE3\x80\x9C", "\xEF\xBD\x9E"},  // 〜 ～
    };
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        bool twin = false;
        for (const auto& t : kTwins)
            if (utf8.substr(i, t.jis.size()) == t.jis) {
                out += t.cp932;
                i += t.jis.size();
                twin = true;
                break;
            }
        if (!twin) out += utf8[i++];
    }
    return out;
}

// Plain ASCII needs no conversion either way; it is most of every file.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

}  // namespace

std::string ToUtf8(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    ToUtf8Converter().Run(cp932, out, [](std::string& o, size_t) {
        o += "\xEF\xBF\xBD";
        return size_t{1};
    });
    return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    if (!FromUtf8Converter().Run(utf8, out, [](std::string&, size_t) { return size_t{0}; }))
        return std::nullopt;
    // The converter passes over some characters without a word (the tag
    // characters U+E0000 to U+E007F vanish) and maps a few onto others (the
    // yen sign onto the backslash). The bytes must give back what was typed,
    // but for the JIS characters that Unicode spells twice.
    if (ToUtf8(out) != SpelledAsCp932Decodes(utf8)) return std::nullopt;
    return out;
}

std::string FromUtf8Page(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.substr(i, 2) == "\xC2\xA0") {
            text += ' ';
            ++i;
        } else {
            text += utf8[i];
        }
    }
    if (std::optional<std::string> whole = FromUtf8(text)) return *whole;
    // One character at a time: what has no CP932 form is marked.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        bool whole = len > 0 && i + len <= text.size();
        for (size_t k = 1; whole && k < len; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {  // not UTF-8: the byte alone
            out += kNoCp932Form;
            ++i;
            continue;
        }
        const std::optional<std::string> one = FromUtf8(std::string_view(text).substr(i, len));
        out += one && !one->empty() ? *one : std::string(1, kNoCp932Form);
        i += len;
    }
    return out;
}

std::string Sj(std::string_view utf8) {
    // The program's own texts are few and converted again and again (every
    // label of every view): each is converted once.
    static std::mutex lock;
    static std::unordered_map<std::string, std::string> converted;
    constexpr size_t kKept = 8192;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (auto it = converted.find(std::string(utf8)); it != converted.end()) return it->second;
    }
    auto r = FromUtf8(utf8);
    if (!r) {
        std::fprintf(stderr, "fixed text not encodable in CP932: %.*s\n",
                     static_cast<int>(utf8.size()), utf8.data());
        std::abort();
    }
    std::lock_guard<std::mutex> guard(lock);
    if (converted.size() < kKept) converted.emplace(std::string(utf8), *r);
    return *r;
}

bool ContainsChar(std::string_view s, char c) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (IsLeadByte(b) && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (s[i] == c) return true;
    }
    return false;
}

}  // namespace ks
