#pragma once
// Shift-JIS (code page 932) is the program's one text form: every text that
// is stored, compared or shown in a cell is a std::string of CP932 bytes.
// These helpers are the edge where bytes meet UTF-8 (the screen, typed or
// pasted text, file names on disk).
#include <optional>
#include <string>
#include <string_view>

namespace ks {

// True for the first byte of a double-byte CP932 character.
inline bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// CP932 bytes to UTF-8. Bytes that are not valid CP932 become U+FFFD, so a
// damaged file can still be looked at.
std::string ToUtf8(std::string_view cp932);

// UTF-8 to CP932; nullopt when the text is not valid UTF-8, holds a
// character CP932 cannot encode (é, €, emoji ...) or one whose bytes would
// decode to another character or to nothing (¥, tag characters). Such text
// is refused, never written as replacement bytes. The JIS characters that
// Unicode spells twice (〜 and ～, − and －, ¢ £ ¬ — ‖) are accepted in
// either spelling.
std::optional<std::string> FromUtf8(std::string_view utf8);

// A pasted page (a results page, a fixture list) as CP932, never refused
// whole: a no-break space becomes a blank, and every other character CP932
// cannot encode (©, ▶, the en dash, emoji), or a byte that is not UTF-8,
// becomes the one byte kNoCp932Form, which no CP932 text holds. The readers
// of pasted pages leave such bytes out and pass over a name or a number
// they stood in.
constexpr char kNoCp932Form = '\x7F';
std::string FromUtf8Page(std::string_view utf8);

// A fixed text of the program, written in the source as UTF-8, as CP932.
// The literals are all encodable; a literal that is not is a programming
// error and aborts loudly.
std::string Sj(std::string_view utf8);

// Splits CP932 text on a single-byte separator without ever matching the
// trail byte of a double-byte character (0x5C is the trail byte of "ソ").
bool ContainsChar(std::string_view cp932, char c);

}  // namespace ks
