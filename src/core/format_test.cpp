/*
 * Runs tables of inputs through Format, TryFormat, FormatArg::ToString and DurationText and
 * compares the resulting text with exact strings. Tables of one-argument rows share a helper,
 * while the tests for several arguments, malformed items and errors loop over rows of their own
 * against one argument list. The locale test changes process-wide state, so it saves the old
 * locales first and puts them back before it checks anything.
 */
#include "core/format.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace zev
{
namespace
{
struct FormatCase
{
    std::string format;
    FormatArg arg;
    std::string want;
};

// Uses EXPECT rather than ASSERT, so a failing row does not hide the rows after it; the trace
// tells which row failed.
void ExpectAll(const std::vector<FormatCase>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format + " -> " + c.want);
        EXPECT_EQ(Format(c.format, {c.arg}), c.want);
    }
}
} // namespace

TEST(FormatTest, WritesEachKindInItsDefaultForm)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The kind decides how many digits show: 16777216.0f has eight, so seven significant digits
    // turn it into 1.677722E+07, and 1e15 needs sixteen, one more than a double shows. Negative
    // zero loses its sign.
    ExpectAll({
        {"{0}", 42, "42"},
        {"{0}", int64_t{-7000000000}, "-7000000000"},
        {"{0}", 0.1 + 0.2, "0.3"}, // 15 significant digits hide the binary error
        {"{0}", 1.0 / 3.0, "0.333333333333333"},
        {"{0}", 100.0, "100"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -2.5, "-2.5"},
        {"{0}", -0.0, "0"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 16777216.0f, "1.677722E+07"},
        {"{0}", nan, "NaN"},
        {"{0}", -inf, "-Infinity"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"[{0}]", Text(), "[]"},
        {"[{0}]", nullptr, "[]"},
        {"{0}", "text", "text"},
        {"{0}", LogLevel::Warning, "Warning"},
        {"{0}", std::size_t{12}, "12"},
    });
}

TEST(FormatTest, FixedAndGroupedFormatsRoundTheShownDigitHalfAwayFromZero)
{
    // 0.125 is an exact tie in binary, so "0.13" tells rounding away from zero from rounding to
    // even, which gives 0.12. A value that rounds to zero, such as -0.001, drops its sign. The
    // smallest int64_t is written as a subtraction because its magnitude does not fit a signed
    // 64-bit literal.
    ExpectAll({
        {"{0:F2}", 2.675, "2.68"}, // 2.67499999... in binary, 2.67500000000000 in 15 digits
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F2}", 9.995, "10.00"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F2}", 1234.5, "1234.50"},
        {"{0:F}", 3.14159, "3.14"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", 12.45, "12.5"},
        {"{0:F2}", 5, "5.00"},
        {"{0:F2}", 0.1f, "0.10"},
        {"{0:F2}", 1.005f, "1.01"}, // the float's 7 digits are 1.005000
        {"{0:F2}", 1e20, "100000000000000000000.00"},
        {"{0:N2}", 1234567.891, "1,234,567.89"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -1234.5, "-1,235"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:N0}", 0, "0"},
        {"{0:N}", 123, "123.00"},
        {"{0:N0}", int64_t{-9223372036854775807 - 1}, "-9,223,372,036,854,775,808"},
    });
}

TEST(FormatTest, WritesIntegerAndOtherStandardFormats)
{
    // Hex width follows the stored kind: -1 gives eight digits as Int32 and sixteen as Int64, so
    // the two must stay apart. The D count leaves out the sign, hence "-005". E writes at least
    // three exponent digits, G at least two. A level prints its name by default but its number
    // under D.
    ExpectAll({
        {"{0:D2}", 5, "05"},
        {"{0:D3}", -5, "-005"},
        {"{0:D2}", 123, "123"},
        {"{0:D}", int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:G3}", 1234.5678, "1.23E+03"},
        {"{0:G}", 0.000012345, "1.2345E-05"},
        {"{0:E2}", 1234.5678, "1.23E+003"},
        {"{0:e}", 1234.5678, "1.234568e+003"},
        {"{0:P1}", 0.125, "12.5 %"},
        {"{0:P0}", 0.5, "50 %"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0:R}", 0.5, "0.5"},
        {"{0:F2}", "not a number", "not a number"}, // texts and bools ignore the format
        {"{0:D2}", true, "True"},
        {"{0:D}", LogLevel::Error, "5"},
    });
}

TEST(FormatTest, WritesCustomNumberPatterns)
{
    // '0' forces a digit and '#' shows only a significant one, so "#.#" turns 0.5 into ".5" and
    // 0.0 into nothing. '%' multiplies before rounding: 0.256 becomes 25.6, then "26%". The minus
    // sign goes ahead of quoted text, as in "-x5".
    ExpectAll({
        {"{0:#.#}", 12.3456f, "12.3"}, {"{0:#.#}", 15.0f, "15"},    {"{0:#.#}", 0.5, ".5"},
        {"{0:#.#}", 0.0, ""},          {"{0:0.0}", 3.14159, "3.1"}, {"{0:0.0}", 2, "2.0"},
        {"{0:0.0}", 0.05, "0.1"},      {"{0:0.0}", -0.04, "0.0"},   {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:00}", 5, "05"},           {"{0:00}", 12345, "12345"},  {"{0:0%}", 0.256, "26%"},
        {"{0:'#'0}", 7, "#7"},         {"{0:0.00#}", 1.5, "1.50"},  {"{0:.00}", 12.345, "12.35"},
        {"{0:0.##}", 1.5, "1.5"},      {"{0:0.##}", 2, "2"},        {"{0:#,0.00}", 1234.5, "1,234.50"},
        {"{0:#,##0.00}", 0.5, "0.50"}, {"{0:'x'0}", -5, "-x5"},     {"{0:0 pts}", 12.6, "13 pts"},
    });
    EXPECT_EQ(FormatArg(1.25).ToString("0.0"), "1.3");
    EXPECT_EQ(FormatArg(7).ToString("D3"), "007");
    // Format treats the same mismatch differently: it copies the item as written.
    EXPECT_EQ(FormatArg(2.5).ToString("D3"), "2.5"); // a format that does not apply gives the default form
}

TEST(FormatTest, PlacesSeveralArgumentsWithAlignmentAndEscapedBraces)
{
    const std::vector<FormatArg> args = {"ab", 3.14159, 7};
    struct Row
    {
        std::string format;
        std::string want;
    };
    // A positive width pads on the left, a negative one on the right, and a width shorter than the
    // text never cuts it. "{{{2}}}" reads as an escaped brace, the item, then another escaped
    // brace.
    const Row rows[] = {
        {"{0}-{1}-{2}-{0}", "ab-3.14159-7-ab"},
        {"[{2,4}]", "[   7]"},
        {"[{0,-4}]", "[ab  ]"},
        {"[{1,7:F2}]", "[   3.14]"},
        {"[{0,1}]", "[ab]"},
        {"[{2 , 3}]", "[  7]"},
        {"{{0}} {{{2}}}", "{0} {7}"},
        {"a}}b{{", "a}b{"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.format);
        EXPECT_EQ(Format(r.format, args), r.want);
    }
    EXPECT_EQ(Format(Text("{0}!"), {Text("game text")}), "game text!");
    EXPECT_EQ(Format(std::string("{0:D2}:{1:D2}"), {4, 30}), "04:30");
    // Widths count UTF-16 units: two CJK characters take two places.
    EXPECT_EQ(Format("[{0,4}]", {"\xE5\x88\x98\xE5\xA4\x87"}), "[  \xE5\x88\x98\xE5\xA4\x87]");
}

TEST(FormatTest, CopiesMalformedItemsAsWrittenAndFormatsTheRest)
{
    const std::vector<FormatArg> args = {"a", 2.5};
    struct Row
    {
        std::string format;
        std::string want;
    };
    // A bad item costs only itself: in "{ {0}" the first brace is copied alone and the item after
    // it is still formatted. Argument 1 is a double, so "D2" does not apply to it.
    const Row rows[] = {
        {"{0", "{0"},
        {"x{0", "x{0"},
        {"{", "{"},
        {"}", "}"},
        {"{0}}", "a}"},
        {"{0}{5}{0}", "a{5}a"},
        {"{a}", "{a}"},
        {"{ {0}", "{ a"},
        {"{-1}", "{-1}"},
        {"{0,x}", "{0,x}"},
        {"{1000000}", "{1000000}"},
        {"{0,1000000}", "{0,1000000}"},
        {"{1:D2}", "{1:D2}"},
        {"{1:Q}", "{1:Q}"},
        {"{1:F100}", "{1:F100}"},
        {"{1:0;0}", "{1:0;0}"},
        {"{1:0,}", "{1:0,}"},
        {"{1:0E0}", "{1:0E0}"},
        {"{1:'x0}", "{1:'x0}"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.format);
        EXPECT_EQ(Format(r.format, args), r.want);
    }
    EXPECT_EQ(Format("{0}", std::span<const FormatArg>()), "{0}");
    EXPECT_EQ(Format(Text(), {1}), "");
}

TEST(FormatTest, TryFormatSaysWhereAndWhyAnItemIsMalformed)
{
    const std::vector<FormatArg> args = {1};
    struct Row
    {
        std::string format;
        std::string fragment;
    };
    // The offset is that of the offending brace, even when the fault lies further inside the item,
    // as with "{0:Q}".
    const Row rows[] = {
        {"ab{0", "offset 2: unclosed '{'"},
        {"ab{3}", "offset 2: argument index 3 but 1 arguments"},
        {"x}", "offset 1: lone '}'"},
        {"{0:Q}", "offset 0: format \"Q\" does not apply"},
        {"{x}", "offset 0: an item must start with an argument index"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.format);
        const auto result = TryFormat(r.format, args);
        // Must be an ASSERT: error() is read next and needs a failed result.
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().message.find(r.fragment), std::string::npos) << result.error().message;
    }
    // The first closing brace ends the item and the remaining two form the escape, so the format
    // is "D3" alone.
    const auto good = TryFormat("{{{0:D3}}}", args);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, "{001}");
}

TEST(FormatTest, IgnoresTheProcessLocale)
{
    // Copied into a string because later setlocale calls may overwrite the returned buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup.sh generates it)";
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    // German swaps the two separators, so a locale leak would show as "1.234,50".
    const std::string grouped = Format("{0:N2}|{1}|{2:F1}|{3:E1}|{4:0.0}", {1234.5, 2.5, 0.25f, 1500.0, 0.75});
    const std::string plain = FormatArg(1.5).ToString();
    std::locale::global(previous);
    // Comes last because std::locale::global may itself set the C locale.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(grouped, "1,234.50|2.5|0.3|1.5E+003|0.8");
    EXPECT_EQ(plain, "1.5");
}

TEST(DurationText, WritesDaysAndFractionsOnlyWhenThereAreAny)
{
    // The fraction counts units of 100 ns, so 999 ms reads "9990000". 26 hours split into one day
    // and two hours, while one millisecond short of a day shows no day part.
    const struct
    {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {59'000, "00:00:59"},
        {26LL * 3'600'000, "1.02:00:00"},
        {1'500, "00:00:01.5000000"},
        {360'000, "00:06:00"},
        {86'399'999, "23:59:59.9990000"},
        {3LL * 86'400'000 + 61'001, "3.00:01:01.0010000"},
        {-90'000, "-00:01:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.ms), c.text) << c.ms;
}
} // namespace zev

