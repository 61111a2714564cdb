// CP932 text at the edges, strict integers, truncated rates and dates.
#include "TestSupport.h"
#include "core/Convert.h"
#include "core/Cp932.h"

namespace ks {
namespace {

TEST(Cp932, RoundTripKeepsEveryByte) {
    // "ソ" is 0x83 0x5C, "表" is 0x95 0x5C: the second byte is a backslash.
    const std::string bytes = "\x83\x5C\x83\x6A\x81\x5B\x90\xE5\x91\xE4\x95\x5C";
    EXPECT_EQ(ToUtf8(bytes), "ソニー仙台表");
    EXPECT_EQ(FromUtf8("ソニー仙台表"), bytes);
    // ContainsChar has to step over whole double-byte characters, so the trailing 0x5C bytes above
    // are not found as backslashes.
    EXPECT_FALSE(ContainsChar(bytes, '\\'));
    EXPECT_TRUE(ContainsChar("a\\b", '\\'));
}

TEST(Cp932, DecodesTheVendorRows) {
    // The wave dash 0x8160, NEC row 13 "①" and an IBM extension kanji.
    EXPECT_EQ(ToUtf8("\x81\x60"), "～");
    EXPECT_EQ(ToUtf8("\x87\x40"), "①");
    EXPECT_EQ(ToUtf8("\xFA\x5C"), "纊");
}

// FromUtf8 gives no value both for characters CP932 lacks and for bytes that are not UTF-8 at all.
TEST(Cp932, RefusesWhatItCannotEncode) {
    for (const char* text : {"café", "€", "😀", "\xFF\xFE"})
        EXPECT_FALSE(FromUtf8(text).has_value()) << text;
}

// A lead byte with no trail byte decodes to the Unicode replacement character instead of failing.
TEST(Cp932, DamagedBytesStillShow) { EXPECT_EQ(ToUtf8("a\x81"), "a\xEF\xBF\xBD"); }

// Leading spaces and a sign are accepted; trailing spaces, fractions, hex and values beyond the
// int range throw. The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit
// an int.
TEST(Convert, StrictIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"18", true, 18},
        {"-3", true, -3},
        {"+7", true, 7},
        {" 5", true, 5},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},
        {"5 ", false, 0},
        {"1.5", false, 0},
        {"無", false, 0},
        {"12a", false, 0},
        {"2147483648", false, 0},
        {"-", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        std::string text = Sj(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(text), c.value) << c.text;
        } else {
            EXPECT_THROW(StrToInt(text), ConversionError) << c.text;
        }
    }
}

TEST(Convert, ConversionErrorNamesTheText) {
    try {
        StrToInt(Sj("無"));
        // This line is reached only if StrToInt returns instead of throwing.
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(ToUtf8(e.Message()), "'無' is not a valid integer value.");
    }
}

// 29/20 is exactly 1.45; 2/3 = 0.666... shows as 0.66 and -2/3 as -0.66, cut toward zero; a zero
// divisor gives zero; 9/13 = 69.2% gives 69.
TEST(Convert, RatesAreCutNotRounded) {
    EXPECT_EQ(FormatRatio(29, 20, 2), "1.45");
    EXPECT_EQ(FormatRatio(3, 2, 1), "1.5");
    EXPECT_EQ(FormatRatio(3, 2, 2), "1.50");
    EXPECT_EQ(FormatRatio(21, 2, 1), "10.5");
    EXPECT_EQ(FormatRatio(2, 3, 2), "0.66");
    EXPECT_EQ(FormatRatio(-2, 3, 2), "-0.66");
    EXPECT_EQ(FormatRatio(1, 0, 2), "0.00");
    EXPECT_EQ(FormatTrunc(0.999, 2), "0.99");
    EXPECT_DOUBLE_EQ(TruncTo(1.239, 2), 1.23);
    EXPECT_EQ(PercentTrunc(9, 13), 69);
    EXPECT_EQ(PercentTrunc(1, 0), 0);
    EXPECT_EQ(Pad2(4), "04");
    EXPECT_EQ(Pad2(11), "11");
}

// 2000 is a leap year as a multiple of 400; 2100 is not, being a multiple of 100 only.
TEST(Convert, DatesCompareYearFirstAndKnowLeapYears) {
    EXPECT_LT(CompareDate({2009, 12, 31}, {2010, 1, 1}), 0);
    EXPECT_GT(CompareDate({2010, 4, 17}, {2010, 4, 1}), 0);
    EXPECT_EQ(CompareDate({2010, 4, 17}, {2010, 4, 17}), 0);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2012, 2), 29);
    EXPECT_EQ(DaysInMonth(2010, 2), 28);
    EXPECT_EQ(DaysInMonth(2010, 4), 30);
    EXPECT_EQ(DaysInMonth(2010, 12), 31);
}

}  // namespace
}  // namespace ks
