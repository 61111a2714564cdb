#include "forecast/HitCount.h"

#include "core/Convert.h"

namespace ks::forecast {

std::string HitCountText(int hits, int total) { return IntToStr(hits) + "/" + IntToStr(total); }

std::string HitRateText(int hits, int total) {
    // In integers: (200 n + N) / 2N is n x 100 / N rounded half up.
    int rate = total > 0 ? (200 * hits + total) / (2 * total) : 0;
    return IntToStr(rate) + "%";
}

namespace {

// The CP932 text with full-width digits and "－" as ASCII and the blanks
// dropped; nullopt when it holds anything but digits and "-".
std::optional<std::string> Narrowed(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == ' ') continue;
        if ((c >= '0' && c <= '9') || c == '-') {
            out += static_cast<char>(c);
        } else if (c == 0x82 && next >= 0x4F && next <= 0x58) {  // ０ … ９
            out += static_cast<char>('0' + (next - 0x4F));
            ++i;
        } else if (c == 0x81 && next == 0x7C) {  // －
            out += '-';
            ++i;
        } else if (c == 0x81 && next == 0x40) {  // a full-width blank
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<int> Goals(std::string_view digits) {
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = 10 * n + (c - '0');
    }
    return n;
}

}  // namespace

std::optional<int> OutcomeOfScore(std::string_view score) {
    const std::optional<std::string> text = Narrowed(score);
    if (!text) return std::nullopt;
    const size_t dash = text->find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::optional<int> home = Goals(std::string_view(*text).substr(0, dash));
    const std::optional<int> away = Goals(std::string_view(*text).substr(dash + 1));
    if (!home || !away) return std::nullopt;
    return *home > *away ? 0 : *home == *away ? 1 : 2;
}

std::optional<int> GoalBoxOfScore(std::string_view goals) {
    const std::optional<std::string> text = Narrowed(goals);
    if (!text) return std::nullopt;
    const std::optional<int> n = Goals(*text);
    if (!n) return std::nullopt;
    return *n < 3 ? *n : 3;
}

}  // namespace ks::forecast
