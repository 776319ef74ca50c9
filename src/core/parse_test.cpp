/*
 * Pins down how the text parsers for numbers and bools treat good, malformed and out-of-range
 * input. The table-driven tests use a fallback that no accepted row yields, so a refusal cannot
 * pass for a parsed value. SCOPED_TRACE adds the input text to a failure message, since all rows
 * of a table share one assertion. The Or functions return the caller's fallback on refusal, while
 * the TryParse functions return false and reset their output.
 */
#include "core/parse.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <string>
#include <string_view>

namespace zev
{
TEST(ParseTest, ReadsInt32OrGivesTheFallback)
{
    struct Case
    {
        std::string_view in;
        int32_t want;
    };
    constexpr int32_t def = -1;
    // Blanks around the number, one leading sign and leading zeros are accepted; a blank after the
    // sign, a second sign, a comma or a fraction fails the whole text. 2147483647 parses and
    // 2147483648 gives def, so values neither wrap nor clamp.
    constexpr Case cases[] = {
        {" 42 ", 42},
        {"\t-17\n", -17},
        {"+5", 5},
        {"00012", 12},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", def},
        {"-2147483649", def},
        {"99999999999", def},
        {"", def},
        {"   ", def},
        {"4x", def},
        {"x4", def},
        {"1.0", def},
        {"1,000", def},
        {"- 5", def},
        {"0x10", def},
        {"+", def},
        {"-", def},
        {"1 2", def},
        {"--1", def},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ParseInt32Or(c.in, def), c.want);
    }
}

TEST(ParseTest, TreatsNullLikeEmptyAndTryParseLeavesZero)
{
    EXPECT_EQ(ParseInt32Or(Text(), 9), 9);
    EXPECT_EQ(ParseInt32Or(static_cast<const char*>(nullptr), 9), 9);
    EXPECT_EQ(ParseInt32Or(Text(" 8 "), 9), 8);
    EXPECT_EQ(ParseInt32Or(std::string("-3"), 9), -3);
    EXPECT_EQ(ParseDoubleOr(Text(), 1.5), 1.5);
    // The outputs start at non-zero values, so finding 0, 0.0 and false afterwards proves that a
    // failed parse writes to them.
    int32_t i = 5;
    EXPECT_FALSE(TryParseInt32("abc", i));
    EXPECT_EQ(i, 0);
    double d = 5;
    EXPECT_FALSE(TryParseDouble(nullptr, d));
    EXPECT_EQ(d, 0.0);
    bool b = true;
    EXPECT_FALSE(TryParseBool("maybe", b));
    EXPECT_FALSE(b);
}

TEST(ParseTest, ReadsInt64AtItsLimits)
{
    struct Case
    {
        std::string_view in;
        int64_t want;
    };
    constexpr int64_t def = 7;
    // 18446744073709551616 is 2^64, which would wrap to 0 in unsigned 64-bit arithmetic; def shows
    // that the overflow is noticed.
    constexpr Case cases[] = {
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {" -9223372036854775808 ", std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", def},
        {"-9223372036854775809", def},
        {"18446744073709551616", def},
        {"-5000000000", -5000000000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ParseInt64Or(c.in, def), c.want);
    }
}

TEST(ParseTest, ReadsDoublesWithSeparatorsAndExponents)
{
    struct Case
    {
        std::string_view in;
        double want;
    };
    constexpr double def = -99;
    // A comma between digits of the whole part is dropped whatever the group size, so "1,2,3" is
    // 123, while ",5" and "1.5,0" are refused. Range errors are not symmetric: 1e-400 becomes 0,
    // but 1e400 gives def.
    constexpr Case cases[] = {
        {" 2.5 ", 2.5}, {"-1.5e3", -1500}, {"1E+2", 100},   {"1,234.5", 1234.5}, {"1,2,3", 123},
        {".5", 0.5},    {"5.", 5},         {"+0.25", 0.25}, {"1e-400", 0},       {"0.1", 0.1},
        {",5", def},    {"1.5,0", def},    {"1.2.3", def},  {"1e", def},         {"1e+", def},
        {"1e400", def}, {"-1e400", def},   {"abc", def},    {"", def},           {".", def},
        {"1.5f", def},  {"0x1p3", def},    {"- 1", def},    {"infinity", def},   {"1 000", def},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ParseDoubleOr(c.in, def), c.want);
    }
    EXPECT_EQ(ParseDoubleOr(" Infinity ", def), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDoubleOr("-Infinity", def), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ParseDoubleOr("NaN", def)));
    EXPECT_TRUE(std::signbit(ParseDoubleOr("-1e-400", def)));
}

TEST(ParseTest, ReadsFloatsAndRefusesOverflow)
{
    struct Case
    {
        std::string_view in;
        float want;
    };
    constexpr float def = -99;
    // 16,777,217 is 2^24 + 1, halfway between the floats 16777216 and 16777218; the tie goes to
    // the even mantissa, 16777216.
    constexpr Case cases[] = {
        {"2.5", 2.5f},
        {"0.1", 0.1f}, // rounded once, straight to float
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e39", def},
        {"1e-50", 0},
        {"16,777,217", 16777216.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ParseFloatOr(c.in, def), c.want);
    }
}

TEST(ParseTest, LongDigitRunsStayExactOrFail)
{
    const std::string zeros(1000, '0');
    EXPECT_EQ(ParseInt32Or(zeros + "12", -1), 12);
    EXPECT_EQ(ParseInt32Or("1" + zeros, -1), -1);
    EXPECT_EQ(ParseDoubleOr("1" + zeros, -1), -1);         // 1e1000 overflows
    EXPECT_EQ(ParseDoubleOr("0." + zeros + "1", -1), 0.0); // 1e-1001 underflows to zero
    EXPECT_EQ(ParseDoubleOr(zeros + "2.5" + zeros, -1), 2.5);
    // These exponents do not fit 64 bits themselves, so the exponent's sign has to decide the
    // result: the fallback for the huge value, zero for the tiny one.
    EXPECT_EQ(ParseDoubleOr("1e99999999999999999999", -1), -1);
    EXPECT_EQ(ParseDoubleOr("1e-99999999999999999999", -1), 0.0);
}

TEST(ParseTest, ReadsBoolsInAnyCase)
{
    struct Case
    {
        std::string_view in;
        int want; // -1: the fallback
    };
    constexpr Case cases[] = {{"True", 1}, {" false ", 0}, {"TRUE", 1},   {"fAlSe", 0}, {"1", -1},
                              {"yes", -1}, {"", -1},       {"truex", -1}, {"tru", -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        bool out = false;
        const bool ok = TryParseBool(c.in, out);
        // Folds the three outcomes into one int: 1 for true, 0 for false, -1 for a refusal
        // whatever out holds.
        EXPECT_EQ(ok ? (out ? 1 : 0) : -1, c.want);
    }
    EXPECT_TRUE(ParseBoolOr("junk", true));
}

TEST(ParseTest, IgnoresTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup.sh generates it)";
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    const double point = ParseDoubleOr("2.5", 0);
    const double grouped = ParseDoubleOr("1,234.5", 0);
    const float single = ParseFloatOr("0.75", 0);
    const double german = ParseDoubleOr("2,5", 0); // a separator, not a decimal comma
    std::locale::global(previous);
    // Restored after the C++ locale, because std::locale::global also sets the C locale when its
    // argument has a name.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(point, 2.5);
    EXPECT_EQ(grouped, 1234.5);
    EXPECT_EQ(single, 0.75f);
    EXPECT_EQ(german, 25.0);
}
} // namespace zev
