/*
 * Turns text into numbers and bools without consulting the locale. Integers are accumulated digit
 * by digit with a range check before each step. Floating text is first scanned against the
 * accepted grammar and copied in a form that from_chars understands, and from_chars then does the
 * exact conversion. The TryParse functions clear their output before parsing, so a failure leaves
 * zero or false, and the ParseOr functions are thin wrappers that swap a failure for the fallback.
 */
#include "core/parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace zev
{
namespace
{
// The range from tab (9) to carriage return (13) also takes in line feed, vertical tab and form
// feed.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns a part of the same storage, so the result lives no longer than the text behind `s`. Text
// of blanks alone becomes empty.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

/// Sign and decimal digits only; the magnitude may reach `maxPositive`, one more for a negative number.
bool ParseInteger(NullableView text, uint64_t maxPositive, bool& negative, uint64_t& magnitude)
{
    std::string_view s = Trimmed(text.view());
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
    {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches a lone sign as well as empty or blank text.
    if (s.empty())
        return false;
    // For int32 this is 2147483647, or 2147483648 after a minus sign, since the negative range
    // reaches one further.
    const uint64_t limit = negative ? maxPositive + 1 : maxPositive;
    magnitude = 0;
    for (const char c : s)
    {
        if (!IsDigit(c))
            return false;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so `magnitude` can't wrap. With limit 2147483647 and
        // 214748364 read so far, a 7 passes (2147483640 / 10 = 214748364), but an 8 fails
        // (2147483639 / 10 = 214748363).
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

// What the scan found. The infinities and NaN are matched as whole words and leave `clean` empty;
// only Number goes on to from_chars.
enum class FloatShape
{
    Bad,
    Number,
    PositiveInfinity,
    NegativeInfinity,
    NaN,
};

/// Checks the grammar and copies the number without separators into `clean` for from_chars. `magnitude`
/// gets the decimal exponent of the first significant digit (meaningless for zero), to tell overflow from
/// underflow when from_chars reports a value out of range.
FloatShape ScanFloat(std::string_view s, std::string& clean, int64_t& magnitude)
{
    s = Trimmed(s);
    if (s == "Infinity" || s == "+Infinity")
        return FloatShape::PositiveInfinity;
    if (s == "-Infinity")
        return FloatShape::NegativeInfinity;
    if (s == "NaN")
        return FloatShape::NaN;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    {
        // Only a minus is copied, because from_chars doesn't accept a leading plus.
        if (s[i] == '-')
            clean.push_back('-');
        ++i;
    }
    int64_t intDigits = 0;
    // The minimum value means that no non-zero digit has been seen, and it still does at the end
    // if the number is zero.
    int64_t firstSignificant = std::numeric_limits<int64_t>::min(); // place of the first non-zero digit
    int64_t place = 0;                                              // digits seen before the point, less those after
    int64_t mantissaDigits = 0;
    for (; i < s.size(); ++i)
    {
        if (IsDigit(s[i]))
        {
            if (s[i] != '0' && firstSignificant == std::numeric_limits<int64_t>::min())
                firstSignificant = place;
            clean.push_back(s[i]);
            ++intDigits;
            ++mantissaDigits;
            ++place;
        }
        else if (s[i] == ',' && intDigits > 0)
        {
            // The size of the groups isn't checked: "1,23" reads as 123.
            continue; // thousands separator: only after a digit and before the point
        }
        else
        {
            break;
        }
    }
    if (i < s.size() && s[i] == '.')
    {
        clean.push_back('.');
        ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i)
        {
            if (s[i] != '0' && firstSignificant == std::numeric_limits<int64_t>::min())
                firstSignificant = place;
            clean.push_back(s[i]);
            ++mantissaDigits;
            ++place;
        }
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass while "." and "-" fail.
    if (mantissaDigits == 0)
        return FloatShape::Bad;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        clean.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        {
            negativeExponent = s[i] == '-';
            clean.push_back(s[i]);
            ++i;
        }
        if (i >= s.size() || !IsDigit(s[i]))
            return FloatShape::Bad;
        for (; i < s.size() && IsDigit(s[i]); ++i)
        {
            clean.push_back(s[i]);
            // Stops growing once it reaches 10^9, so a very long exponent can't overflow int64.
            // `clean` still gets every digit; this value only feeds `magnitude`.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over is an error, such as the x in "1.5x" or a comma after the point.
    if (i != s.size())
        return FloatShape::Bad;
    // Example: "0.0012" has intDigits 1 and its first non-zero digit at place 3, so the magnitude
    // is 1 - 1 - 3 = -3, and the 1 does stand for 10^-3. "120" gives 3 - 1 - 0 = 2.
    const bool isZero = firstSignificant == std::numeric_limits<int64_t>::min();
    // The first significant digit stands for 10^(intDigits - 1 - firstSignificant + exponent).
    magnitude = isZero ? 0 : intDigits - 1 - firstSignificant + exponent;
    return FloatShape::Number;
}

template <class F> bool ParseFloating(NullableView text, F& out)
{
    out = 0;
    if (text.IsNull())
        return false;
    std::string clean;
    int64_t magnitude = 0;
    switch (ScanFloat(text.view(), clean, magnitude))
    {
    case FloatShape::Bad:
        return false;
    case FloatShape::PositiveInfinity:
        out = std::numeric_limits<F>::infinity();
        return true;
    case FloatShape::NegativeInfinity:
        out = -std::numeric_limits<F>::infinity();
        return true;
    case FloatShape::NaN:
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    case FloatShape::Number:
        break;
    }
    F value = 0;
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    // from_chars reports the same error for too large and too small and leaves `value` unset, so
    // the scanned magnitude has to decide. For a double, "1e400" has magnitude 400 and fails,
    // while "1e-400" has -400 and becomes zero.
    if (r.ec == std::errc::result_out_of_range)
    {
        if (magnitude > 0)
            return false; // overflow
        // Underflow keeps the sign, so "-1e-400" gives negative zero.
        value = clean.front() == '-' ? -F(0) : F(0);
    }
    else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size())
    {
        return false;
    }
    out = value;
    return true;
}
} // namespace

bool TryParseInt32(NullableView text, int32_t& out)
{
    out = 0;
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseInteger(text, std::numeric_limits<int32_t>::max(), negative, magnitude))
        return false;
    // Negated as int64, because 2147483648, the magnitude of the smallest int32, doesn't fit in
    // int32.
    out = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

bool TryParseInt64(NullableView text, int64_t& out)
{
    out = 0;
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseInteger(text, std::numeric_limits<int64_t>::max(), negative, magnitude))
        return false;
    // Through unsigned negation: -(2^63) has no positive int64 form.
    out = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

bool TryParseFloat(NullableView text, float& out)
{
    // The type of `out` selects the conversion, so text goes straight to float without rounding
    // through double first. "1e39" fails here but parses as a double.
    return ParseFloating(text, out);
}

bool TryParseDouble(NullableView text, double& out)
{
    return ParseFloating(text, out);
}

bool TryParseBool(NullableView text, bool& out)
{
    // Failure and a parsed "false" both leave false; only the return value tells them apart.
    out = false;
    const std::string_view s = Trimmed(text.view());
    auto equalsIgnoringCase = [s](std::string_view word)
    {
        if (s.size() != word.size())
            return false;
        // Setting bit 0x20 turns an upper-case letter into lower case ('T' 0x54 becomes 't' 0x74),
        // so `word` must be given in lower case.
        for (std::size_t i = 0; i < s.size(); ++i)
            if ((s[i] | 0x20) != word[i])
                return false;
        return true;
    };
    if (equalsIgnoringCase("true"))
    {
        out = true;
        return true;
    }
    return equalsIgnoringCase("false");
}

int32_t ParseInt32Or(NullableView text, int32_t fallback)
{
    int32_t v = 0;
    // The fallback stands for failure alone: "0" returns 0.
    return TryParseInt32(text, v) ? v : fallback;
}

int64_t ParseInt64Or(NullableView text, int64_t fallback)
{
    int64_t v = 0;
    return TryParseInt64(text, v) ? v : fallback;
}

float ParseFloatOr(NullableView text, float fallback)
{
    float v = 0;
    // "NaN" and "Infinity" count as parsed and are returned as such, not replaced by the fallback.
    return TryParseFloat(text, v) ? v : fallback;
}

double ParseDoubleOr(NullableView text, double fallback)
{
    double v = 0;
    return TryParseDouble(text, v) ? v : fallback;
}

bool ParseBoolOr(NullableView text, bool fallback)
{
    bool v = false;
    return TryParseBool(text, v) ? v : fallback;
}
} // namespace zev
