/*
 * Converts between text and numbers the way the data files spell them. Fractions are formatted by
 * truncating rather than rounding. It also compares, validates and parses calendar dates.
 */
#include "core/Convert.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace ks {

ConversionError::ConversionError(std::string text)
    : std::runtime_error("not a valid integer value"), text_(std::move(text)) {}

std::string ConversionError::Message() const {
    return "'" + text_ + "' is not a valid integer value.";
}

// The whole text must be one number: leading blanks, a leading '+' or trailing characters such as
// "0.5 " give nullopt.
std::optional<double> ParseDouble(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Leading spaces and tabs and one sign are skipped, but trailing blanks fail. out is written only
// on success.
bool TryStrToInt(std::string_view s, int& out) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping at INT_MAX + 1 keeps v from overflowing and still lets "-2147483648" through to
        // the range check below.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view s) {
    int v;
    if (!TryStrToInt(s, v)) throw ConversionError(std::string(s));
    return v;
}

std::string IntToStr(long long v) { return std::to_string(v); }

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Pad2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

double TruncTo(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::trunc(v * scale) / scale;
}

// FormatTrunc(-1.239, 2) gives units = -123, so "1" and "23" make "-1.23". A value under one unit,
// such as -0.004, prints "0.00" with no sign.
std::string FormatTrunc(double v, int decimals) {
    // Work in whole units of the last place so that printing cannot round up.
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long units = static_cast<long long>(std::trunc(v * static_cast<double>(scale)));
    bool neg = units < 0;
    if (neg) units = -units;
    std::string s = std::to_string(units / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(units % scale);
        s += "." + std::string(decimals - frac.size(), '0') + frac;
    }
    return neg ? "-" + s : s;
}

// A zero denominator prints zero; a negative one moves its sign to num.
std::string FormatRatio(long long num, long long den, int decimals) {
    if (den == 0) return FormatTrunc(0, decimals);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // FormatRatio(1, 16, 3) gives units = 1000 / 16 = 62, printed as "0." plus the zero-padded
    // "062". FormatRatio(-1, 3, 2) gives "-0.33".
    long long units = num * scale / den;  // C++ division truncates toward zero
    bool neg = units < 0;
    if (units < 0) units = -units;
    std::string s = std::to_string(units / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(units % scale);
        s += "." + std::string(decimals - frac.size(), '0') + frac;
    }
    return neg ? "-" + s : s;
}

// Truncates toward zero: 2 of 3 gives 66, and a zero denominator gives 0.
int PercentTrunc(long long num, long long den) {
    if (den == 0) return 0;
    return static_cast<int>(num * 100 / den);
}

// Orders by year, then month, then day, returning -1, 0 or 1.
int CompareDate(const Date& a, const Date& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Any month other than 2, 4, 6, 9 and 11 counts 31 days, out-of-range numbers included.
int DaysInMonth(int year, int month) {
    switch (month) {
        case 2:
            return IsLeapYear(year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

Date SystemToday() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// Accepts "Y-M-D" with '-' separators and nothing after the day, such as "2010-4-17". "2010-02-30"
// fails the day check, and d is left unchanged on any failure.
bool ParseDate(const std::string& s, Date& d) {
    int y, m, day;
    char a, b;
    std::istringstream in(s);
    if (!(in >> y >> a >> m >> b >> day) || a != '-' || b != '-' || !in.eof()) return false;
    if (m < 1 || m > 12 || day < 1 || day > DaysInMonth(y, m)) return false;
    d = {y, m, day};
    return true;
}

}  // namespace ks
