#pragma once
// Numbers, rates and dates as the program's files and views use them.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ks {

// A text that had to be an integer and was not. The handler that meets it
// stops where it is; the event dispatcher shows Message() in an error box
// and the program goes on.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string cp932Text);
    const std::string& Text() const { return text_; }
    // "'<text>' is not a valid integer value." (CP932 bytes)
    std::string Message() const;

  private:
    std::string text_;
};

// Strict decimal conversion: optional leading blanks, an optional sign,
// then digits only, within the 32-bit range. Anything else throws
// ConversionError.
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& out);
// The whole text as a decimal number ("0.25", "1e-3", also "inf" and
// "nan"), or nullopt.
std::optional<double> ParseDouble(std::string_view text);

std::string IntToStr(long long v);
// Letters A-Z made small; other bytes (CP932 or UTF-8) untouched.
std::string AsciiLower(std::string s);
// Two digits with a leading zero: the month and day of a match date.
std::string Pad2(int v);

// Cuts v at `decimals` places toward zero (rates are cut, not rounded):
// the value times 10^decimals truncated, divided by 10^decimals.
double TruncTo(double v, int decimals);
// v cut at `decimals` places and written with exactly that many places.
std::string FormatTrunc(double v, int decimals);
// num/den cut at `decimals` places, computed in integers so that no
// binary fraction can fall just below the true value (29/20 is "1.45").
std::string FormatRatio(long long num, long long den, int decimals);
// Percentage num/den cut to an integer; 0 when den is 0.
int PercentTrunc(long long num, long long den);

struct Date {
    int year = 0, month = 0, day = 0;
};
// Field by field as integers, year first: <0, 0, >0.
int CompareDate(const Date& a, const Date& b);
bool IsLeapYear(int year);
// Today from the real clock (local time).
Date SystemToday();
// "YYYY-MM-DD" as a real date; false when malformed.
bool ParseDate(const std::string& text, Date& out);
int DaysInMonth(int year, int month);

}  // namespace ks
