/*
 * Turns values into text under composite formats such as "{0,8:F2}". Compose walks the format
 * once, copies literal text and gives an item to FormatItem, which picks the argument, asks
 * FormatOne for its text and pads it. For most formats a number becomes a Decimal, a digit string
 * with a scale, so rounding and layout work on decimal digits instead of binary values. A refused
 * format travels back as an empty optional: Format then leaves the item as written, TryFormat
 * returns an error and FormatArg::ToString falls back to the default text.
 */
#include "core/format.h"

#include "engine/base/utf16.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace zev
{
namespace
{
// The runtime's limits for an argument index and an alignment width.
constexpr int32_t MaxIndex = 1000000;
// ReadNumber treats its limit as exclusive, so 999999 is the largest width it accepts.
constexpr int32_t MaxWidth = 1000000;
constexpr int32_t MaxPrecision = 99;

// A decimal of up to 15 significant digits survives a trip through a double, while 17 digits are
// enough to tell two different doubles apart.
constexpr int32_t DoubleDigits = 15;
constexpr int32_t DoubleRoundTripDigits = 17;
constexpr int32_t FloatDigits = 7;
// Nine digits identify a float exactly; seven often do, which is why RoundTrip tries the shorter
// text first.
constexpr int32_t FloatRoundTripDigits = 9;

/// A number as sign, significant digits and the place of the decimal point: 0.digits x 10^scale.
struct Decimal
{
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    // 12.5 is "125" with scale 2, and 0.05 is "5" with scale -1.
    int32_t scale = 0;
};

// Trailing zeros go without touching the scale, since they add nothing after the point; each
// leading zero removed lowers it by one. "0050" with scale 3 becomes "5" with scale 1, which is
// still 5.
void Normalise(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int32_t>(lead);
    if (d.digits.empty())
    {
        d.scale = 0;
        d.negative = false; // a value that shows as zero shows without a sign
    }
}

Decimal FromInteger(int64_t v)
{
    Decimal d;
    d.negative = v < 0;
    // Negating as unsigned gives the most negative int64_t a magnitude too, where a signed
    // negation would overflow.
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, r.ptr);
    // The scale is the digit count before Normalise trims zeros: 1200 ends as "12" with scale 4.
    d.scale = static_cast<int32_t>(d.digits.size());
    Normalise(d);
    return d;
}

/// `significant` correctly rounded digits of a finite value, read from to_chars (never locale-dependent).
template <class F> Decimal FromFloating(F v, int32_t significant)
{
    // The value must be finite, as the letters of "inf" or "nan" would be collected as digits.
    // With at most 17 digits the longest text takes 24 characters, so the buffer cannot run short.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    Decimal d;
    const char* p = buf;
    if (*p == '-')
    {
        d.negative = true;
        ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            d.digits.push_back(*p);
    int32_t exponent = 0;
    if (p < r.ptr)
    {
        ++p; // 'e'
        const bool negative = *p == '-';
        // from_chars accepts no leading '+', so the exponent's sign is stepped over here and
        // applied afterwards.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, r.ptr, exponent);
        exponent = negative ? -exponent : exponent;
    }
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // 2.5e+00 becomes "25" with scale 1.
    d.scale = exponent + 1;
    Normalise(d);
    return d;
}

/// Keeps `keep` significant digits, rounding half away from zero on the decimal digits.
void RoundAt(Decimal& d, int32_t keep)
{
    // A negative count means the value lies below a tenth of the last place kept, so it rounds to
    // zero: 0.09 with no decimals has scale -1 and keep -1.
    if (keep < 0)
    {
        d.digits.clear();
        Normalise(d);
        return;
    }
    if (static_cast<int32_t>(d.digits.size()) <= keep)
        return;
    // The first dropped digit alone decides. With keep 0 this still works: 0.5 without decimals
    // drops its '5', runs out of digits and becomes 1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up)
    {
        // A nine that takes the carry turns into zero, and trailing zeros are not stored, so it is
        // removed. 9.99 to one decimal keeps "99", loses both and ends as "1" with scale 2, which
        // is 10.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty())
        {
            d.digits.assign(1, '1');
            d.scale += 1;
        }
        else
        {
            d.digits.back() = static_cast<char>(d.digits.back() + 1);
        }
    }
    Normalise(d);
}

char DigitAt(const Decimal& d, int32_t position) // position 0 is the first significant digit
{
    // Zeros outside the stored digits are implied. 1200, kept as "12", reads '0' at positions 2
    // and 3; 0.05, kept as "5" with scale -1, reads '0' at position -1.
    return position >= 0 && position < static_cast<int32_t>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(position)]
               : '0';
}

// Empty for a value below 1, because the scale is then zero or negative; the caller decides
// whether a "0" is shown.
std::string IntegerDigits(const Decimal& d)
{
    std::string out;
    for (int32_t i = 0; i < d.scale; ++i)
        out.push_back(DigitAt(d, i));
    return out;
}

std::string Grouped(const std::string& integerDigits)
{
    std::string out;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // A comma goes in wherever a multiple of three digits is left: in "1234567" before the
        // digits at 1 and 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out.push_back(',');
        out.push_back(integerDigits[i]);
    }
    return out;
}

// Does no rounding itself: the caller must have cut the digits with RoundAt to the same number of
// decimals, or the rest is simply dropped.
std::string Fixed(const Decimal& d, int32_t decimals, bool group)
{
    std::string out = d.negative ? "-" : "";
    std::string whole = IntegerDigits(d);
    if (whole.empty())
        whole.push_back('0');
    out += group ? Grouped(whole) : whole;
    if (decimals > 0)
    {
        out.push_back('.');
        for (int32_t i = 0; i < decimals; ++i)
            out.push_back(DigitAt(d, d.scale + i));
    }
    return out;
}

// The minimum pads the exponent with zeros: 5 gives E+05 for two digits and E+005 for three.
std::string ExponentText(int32_t exponent, int32_t minDigits, char letter)
{
    std::string out(1, letter);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int32_t>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

/// "G": fixed while the exponent lies in (-5, precision), else "d.dddE+dd"; trailing zeros never shown.
std::string General(Decimal d, int32_t precision, char expLetter)
{
    // Rounding comes first because a carry can change the exponent and with it the layout: 999.96
    // at precision 3 becomes 1000, whose exponent 3 is no longer below 3, so it shows as 1E+03.
    RoundAt(d, precision);
    if (d.digits.empty())
        return "0";
    const int32_t exponent = d.scale - 1;
    std::string out = d.negative ? "-" : "";
    if (exponent > -5 && exponent < precision)
    {
        std::string whole = IntegerDigits(d);
        out += whole.empty() ? "0" : whole;
        // Digits are left over for a fraction. For 0.0001 the scale is -3, so the loop starts at
        // position -3 and DigitAt supplies the three zeros ahead of the 1.
        if (static_cast<int32_t>(d.digits.size()) > d.scale)
        {
            out.push_back('.');
            for (int32_t i = d.scale; i < static_cast<int32_t>(d.digits.size()); ++i)
                out.push_back(DigitAt(d, i));
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1)
    {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    return out + ExponentText(exponent, 2, expLetter);
}

std::string Scientific(Decimal d, int32_t decimals, char expLetter)
{
    // One digit stands before the point, so the number of digits kept is one more than the
    // decimals: 12345.678 with two decimals gives 1.23E+004.
    RoundAt(d, decimals + 1);
    std::string out = d.negative ? "-" : "";
    out.push_back(DigitAt(d, 0));
    if (decimals > 0)
    {
        out.push_back('.');
        for (int32_t i = 1; i <= decimals; ++i)
            out.push_back(DigitAt(d, i));
    }
    // Zero has no digits and scale 0, which would give exponent -1, so its exponent is set to 0
    // here.
    return out + ExponentText(d.digits.empty() ? 0 : d.scale - 1, 3, expLetter);
}

std::string Hex(uint64_t bits, int32_t minDigits, bool upper)
{
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs at least once, so zero yields "0" and not an empty text.
    do
    {
        out.insert(out.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int32_t>(out.size()) < minDigits)
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
}

bool IsInteger(FormatArg::Kind kind)
{
    return kind == FormatArg::Kind::Int32 || kind == FormatArg::Kind::Int64;
}

/// The digits a number is formatted from: integers exactly, floating values from their runtime precision
/// (more when a format asks for more significant digits than that).
Decimal DigitsOf(const FormatArg& arg, int32_t wantSignificant)
{
    if (IsInteger(arg.GetKind()))
        return FromInteger(arg.AsInteger());
    // Callers that ask for 0 get the default digits, which hides binary noise: the double sum of
    // 0.1 and 0.2 reads as 0.3 under F17, but as 0.30000000000000004 under G17.
    if (arg.GetKind() == FormatArg::Kind::Float)
        return FromFloating(arg.AsFloat(), wantSignificant > FloatDigits ? FloatRoundTripDigits : FloatDigits);
    return FromFloating(arg.AsDouble(), wantSignificant > DoubleDigits ? DoubleRoundTripDigits : DoubleDigits);
}

int32_t DefaultGeneralPrecision(FormatArg::Kind kind)
{
    // The integer values are the digit counts of the largest int32_t and int64_t, so a plain "G"
    // neither rounds an integer nor moves it to exponent form.
    switch (kind)
    {
    case FormatArg::Kind::Int32:
        return 10;
    case FormatArg::Kind::Int64:
        return 19;
    case FormatArg::Kind::Float:
        return FloatDigits;
    default:
        return DoubleDigits;
    }
}

std::optional<std::string> NonFinite(const FormatArg& arg)
{
    // Widening a float to double keeps NaN and the infinities, so one pair of tests serves both
    // kinds.
    const double v = arg.GetKind() == FormatArg::Kind::Float ? static_cast<double>(arg.AsFloat()) : arg.AsDouble();
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string RoundTrip(const FormatArg& arg)
{
    if (arg.GetKind() == FormatArg::Kind::Float)
    {
        const float v = arg.AsFloat();
        std::string shortText = General(FromFloating(v, FloatDigits), FloatDigits, 'E');
        float back = 0;
        std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
        // The short text stands if it parses back to the same float, as 0.1 does. One third does
        // not survive at seven digits and shows as 0.333333343.
        if (back == v)
            return shortText;
        return General(FromFloating(v, FloatRoundTripDigits), FloatRoundTripDigits, 'E');
    }
    const double v = arg.AsDouble();
    std::string shortText = General(FromFloating(v, DoubleDigits), DoubleDigits, 'E');
    double back = 0;
    std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
    if (back == v)
        return shortText;
    return General(FromFloating(v, DoubleRoundTripDigits), DoubleRoundTripDigits, 'E');
}

/// A custom pattern of '0' (digit or zero), '#' (digit if any), '.', ',' (grouping between digit places),
/// '%' (times 100), quoted or backslash-escaped literals and any other character as itself. Sections (';'),
/// exponents and scaling commas are not supported and fail.
// The digit places a custom pattern asks for; read once before the digits are laid out.
struct PatternPlaces
{
    int32_t intPlaces = 0;
    int32_t firstZeroFromPoint = -1; // integer places from the first '0' to the point
    int32_t decimalPlaces = 0;
    int32_t requiredDecimals = 0;
    bool seenPoint = false;
    bool group = false;
    bool percent = false;
};

// Empty for what this formatter does not support: sections, exponents, scaling commas, an open quote.
std::optional<PatternPlaces> ReadPattern(std::string_view pattern)
{
    PatternPlaces places;
    // These names are references into places, so assigning to them fills the struct that is
    // returned.
    auto& [intPlaces, firstZeroFromPoint, decimalPlaces, requiredDecimals, seenPoint, group, percent] = places;
    bool seenDigitPlace = false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '\\')
        {
            // The escaped character is skipped, so an escaped '0' does not count as a digit place.
            ++i;
            continue;
        }
        if (c == '\'' || c == '"')
        {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            i = close;
            continue;
        }
        // A bare 'e' refuses the whole pattern, even inside a word: "0 items" fails, while "0
        // 'items'" works.
        if (c == ';' || c == 'E' || c == 'e')
            return std::nullopt;
        if (c == '%')
            percent = true;
        if (c == '0' || c == '#')
        {
            seenDigitPlace = true;
            if (seenPoint)
            {
                ++decimalPlaces;
                // The last '0' after the point sets how many decimals must show, whatever stands
                // before it: "0.0#" requires one, "0.#0" two.
                if (c == '0')
                    requiredDecimals = decimalPlaces;
            }
            else
            {
                if (c == '0' && firstZeroFromPoint < 0)
                    firstZeroFromPoint = intPlaces;
                ++intPlaces;
            }
        }
        else if (c == '.' && !seenPoint)
        {
            seenPoint = true;
        }
        else if (c == ',' && !seenPoint && seenDigitPlace)
        {
            // The comma must stand directly before a digit place: "#,##0" groups, while "0,." is
            // refused.
            const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
            if (next != '0' && next != '#')
                return std::nullopt; // a scaling comma
            group = true;
        }
    }
    return places;
}

// Works in two passes: ReadPattern counts the places so that the value can be rounded first, then
// a second walk over the same pattern writes digits and literals. Both passes must skip escapes
// and quotes alike, or the counts no longer fit the output.
std::optional<std::string> Custom(const FormatArg& arg, std::string_view pattern)
{
    const std::optional<PatternPlaces> read = ReadPattern(pattern);
    if (!read)
        return std::nullopt;
    const int32_t intPlaces = read->intPlaces;
    const int32_t firstZeroFromPoint = read->firstZeroFromPoint;
    const int32_t decimalPlaces = read->decimalPlaces;
    const int32_t requiredDecimals = read->requiredDecimals;
    const bool seenPoint = read->seenPoint;
    const bool group = read->group; // a lambda below reads it, which a structured binding would not allow everywhere
    const bool percent = read->percent;
    // The subtracted value is the number of places before the first '0'. "#00" has three places
    // with one ahead of it, so at least two digits show and 7 becomes "07".
    const int32_t minIntDigits = firstZeroFromPoint < 0 ? 0 : intPlaces - firstZeroFromPoint;

    Decimal d = DigitsOf(arg, 0);
    // Shifting the scale multiplies by 100 without a floating-point step.
    if (percent && !d.digits.empty())
        d.scale += 2;
    // The digits kept are those before the point plus the decimals. The whole part is read
    // afterwards, since a carry may have lengthened it.
    RoundAt(d, d.scale + decimalPlaces);
    const std::string whole = IntegerDigits(d);
    std::string fraction;
    for (int32_t i = 0; i < decimalPlaces; ++i)
        fraction.push_back(DigitAt(d, d.scale + i));
    // Zeros beyond the required decimals are dropped: 2.5 under "0.0##" has the fraction "500" and
    // keeps "5".
    while (static_cast<int32_t>(fraction.size()) > requiredDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    // The sign goes ahead of the entire pattern, literals included: -5 under "(0)" gives "-(5)".
    std::string out = d.negative ? "-" : "";
    const auto n = static_cast<int32_t>(whole.size());
    int32_t intSeen = 0;
    int32_t decSeen = 0;
    bool inFraction = false;
    // Positions count from the ones digit at 0, so a separator follows the digits at 3, 6 and so
    // on: in 1234 it comes right after the 1.
    auto emitWholeDigit = [&](int32_t fromRight)
    {
        out.push_back(whole[static_cast<std::size_t>(n - 1 - fromRight)]);
        if (group && fromRight > 0 && fromRight % 3 == 0)
            out.push_back(',');
    };
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '\\')
        {
            if (i + 1 < pattern.size())
                out.push_back(pattern[++i]);
            continue;
        }
        if (c == '\'' || c == '"')
        {
            // The closing quote must exist here, because ReadPattern has refused a pattern with an
            // open one.
            const std::size_t close = pattern.find(c, i + 1);
            out.append(pattern.substr(i + 1, close - i - 1));
            i = close;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction)
        {
            const int32_t fromRight = intPlaces - 1 - intSeen;
            // For 12345 under "00" the first place stands for position 1, so positions 4 to 2
            // write "123" before the two places add "45".
            if (intSeen == 0)
                for (int32_t r = n - 1; r > fromRight; --r)
                    emitWholeDigit(r); // digits beyond the pattern's places all go at its first place
            // A place to the left of the number writes '0' when it lies within the required digits
            // and nothing otherwise, so zero under "#" gives an empty text.
            if (fromRight < n)
                emitWholeDigit(fromRight);
            else if (fromRight < minIntDigits)
                out.push_back('0');
            ++intSeen;
        }
        else if ((c == '0' || c == '#') && inFraction)
        {
            if (decSeen < static_cast<int32_t>(fraction.size()))
                out.push_back(fraction[static_cast<std::size_t>(decSeen)]);
            ++decSeen;
        }
        else if (c == '.' && !inFraction && seenPoint)
        {
            inFraction = true;
            // Without a digit place before the point nothing has written the whole part yet: 12.5
            // under ".00" gives 12.50.
            if (intPlaces == 0)
                for (int32_t r = n - 1; r >= 0; --r)
                    emitWholeDigit(r);
            // The point vanishes with an empty fraction: 3 under "0.#" is "3".
            if (!fraction.empty())
                out.push_back('.');
        }
        else if (c != ',' || inFraction)
        {
            out.push_back(c);
        }
    }
    return out;
}

struct Spec
{
    // Keeps the case it was written in, which later chooses between 'e' and 'E' and between the
    // two hexadecimal alphabets.
    char letter = 0;
    int32_t precision = -1; // -1: none given
};

// Recognises one ASCII letter followed by nothing but digits, as in "F2". An empty result is not
// an error: FormatNumber then reads the text as a custom pattern.
std::optional<Spec> StandardSpec(std::string_view format)
{
    if (format.empty())
        return Spec{'G', -1};
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return std::nullopt;
    Spec spec{c, -1};
    for (std::size_t i = 1; i < format.size(); ++i)
    {
        if (format[i] < '0' || format[i] > '9')
            return std::nullopt;
        // Past the limit stays past it, without overflow.
        spec.precision = std::min(std::max(spec.precision, 0) * 10 + (format[i] - '0'), MaxPrecision + 1);
    }
    return spec;
}

/// A number's text under `format`, or nothing when the format does not apply to it.
std::optional<std::string> FormatNumber(const FormatArg& arg, std::string_view format)
{
    const bool integer = IsInteger(arg.GetKind());
    // This test comes before the format is looked at, so NaN and the infinities show as words even
    // under a format that would be refused.
    if (!integer)
        if (auto special = NonFinite(arg))
            return special;
    const std::optional<Spec> spec = StandardSpec(format);
    if (!spec)
        return Custom(arg, format);
    // Clearing this bit turns a lower-case ASCII letter into upper case; StandardSpec lets no
    // other character through.
    const char upper = static_cast<char>(spec->letter & ~0x20);
    const int32_t p = spec->precision;
    if (p > MaxPrecision)
        return std::nullopt;
    switch (upper)
    {
    case 'G':
    {
        // "G0" counts as no precision given and takes the default of the argument's kind.
        const int32_t precision = p > 0 ? p : DefaultGeneralPrecision(arg.GetKind());
        return General(DigitsOf(arg, precision), precision, spec->letter == 'g' ? 'e' : 'E');
    }
    case 'F':
    case 'N':
    {
        const int32_t decimals = p >= 0 ? p : 2;
        Decimal d = DigitsOf(arg, 0);
        // 1234.567 under N1 has scale 4, so five digits are kept and the result is 1,234.6.
        RoundAt(d, d.scale + decimals);
        return Fixed(d, decimals, upper == 'N');
    }
    case 'P':
    {
        const int32_t decimals = p >= 0 ? p : 2;
        Decimal d = DigitsOf(arg, 0);
        // Zero must keep scale 0, or two empty places would print as "00.00 %". 0.256 moves from
        // scale 0 to 2 and gives 25.60 %.
        if (!d.digits.empty())
            d.scale += 2;
        RoundAt(d, d.scale + decimals);
        return Fixed(d, decimals, true) + " %";
    }
    case 'E':
    {
        const int32_t decimals = p >= 0 ? p : 6;
        return Scientific(DigitsOf(arg, decimals + 1), decimals, spec->letter);
    }
    case 'D':
    {
        if (!integer)
            return std::nullopt;
        const Decimal d = FromInteger(arg.AsInteger());
        std::string digits = d.digits.empty() ? "0" : IntegerDigits(d);
        // The sign does not count towards the padding: -7 under D3 is -007.
        if (static_cast<int32_t>(digits.size()) < p)
            digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
        return (d.negative ? "-" : "") + digits;
    }
    case 'X':
    {
        if (!integer)
            return std::nullopt;
        // A 32-bit value is narrowed before it is widened, so -1 gives eight F digits; widening it
        // directly would extend the sign to sixteen.
        const uint64_t bits = arg.GetKind() == FormatArg::Kind::Int32
                                  ? static_cast<uint32_t>(static_cast<int32_t>(arg.AsInteger()))
                                  : static_cast<uint64_t>(arg.AsInteger());
        return Hex(bits, p, spec->letter == 'X');
    }
    case 'R':
        return integer ? std::to_string(arg.AsInteger()) : RoundTrip(arg);
    default:
        return std::nullopt;
    }
}

/// The argument under `format`; nothing when the format does not apply (only numbers can refuse one).
std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view format)
{
    // Null, Bool and Text ignore the format, so "{0:F2}" on a text prints the text unchanged.
    switch (arg.GetKind())
    {
    case FormatArg::Kind::Null:
        return std::string();
    case FormatArg::Kind::Bool:
        return std::string(arg.AsInteger() != 0 ? "True" : "False");
    case FormatArg::Kind::Text:
        return arg.AsText().str();
    case FormatArg::Kind::Level:
        if (format == "D" || format == "d")
            return std::to_string(arg.AsInteger());
        return LogLevelName(arg.AsLevel());
    default:
        return FormatNumber(arg, format);
    }
}

struct Failure
{
    // Counted in bytes from the start of the format text; an item's failure points at its '{'.
    std::size_t offset;
    std::string reason;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view f, std::size_t& i)
{
    while (i < f.size() && f[i] == ' ')
        ++i;
}

/// Reads a decimal number below `limit`; false when there is no digit or the number is too large.
bool ReadNumber(std::string_view f, std::size_t& i, int32_t limit, int32_t& out)
{
    if (i >= f.size() || !IsDigit(f[i]))
        return false;
    int64_t v = 0;
    while (i < f.size() && IsDigit(f[i]))
    {
        // The value is below the limit before each step, so the multiplication cannot overflow
        // however long the run of digits is.
        v = v * 10 + (f[i] - '0');
        if (v >= limit)
            return false;
        ++i;
    }
    out = static_cast<int32_t>(v);
    return true;
}

/// Formats one item starting at f[start] == '{'; on success `end` is one past its '}'.
std::optional<Failure> FormatItem(std::string_view f, std::size_t start, std::span<const FormatArg> args,
                                  std::string& out, std::size_t& end)
{
    // The order is fixed: index, optional comma with a width, optional colon with a format.
    // "{0,-8:F1}" means argument 0, left-aligned in 8 units, with one decimal.
    std::size_t i = start + 1;
    int32_t index = 0;
    if (!ReadNumber(f, i, MaxIndex, index))
        return Failure{start, "an item must start with an argument index"};
    SkipBlanks(f, i);
    int32_t width = 0;
    bool leftAlign = false;
    if (i < f.size() && f[i] == ',')
    {
        ++i;
        SkipBlanks(f, i);
        if (i < f.size() && f[i] == '-')
        {
            // The minus sign chooses the side and is not part of the number, so the width itself
            // stays positive.
            leftAlign = true;
            ++i;
        }
        if (!ReadNumber(f, i, MaxWidth, width))
            return Failure{start, "bad alignment"};
        SkipBlanks(f, i);
    }
    std::string_view spec;
    if (i < f.size() && f[i] == ':')
    {
        const std::size_t from = ++i;
        // An opening brace also ends the format, and the item then fails below; braces cannot be
        // escaped inside it.
        while (i < f.size() && f[i] != '}' && f[i] != '{')
            ++i;
        spec = f.substr(from, i - from);
    }
    if (i >= f.size())
        return Failure{start, "unclosed '{'"};
    if (f[i] != '}')
        return Failure{start, "unexpected character in an item"};
    end = i + 1;
    if (static_cast<std::size_t>(index) >= args.size())
        return Failure{start, "argument index " + std::to_string(index) + " but " + std::to_string(args.size()) +
                                  " arguments"};
    std::optional<std::string> text = FormatOne(args[static_cast<std::size_t>(index)], spec);
    if (!text)
        return Failure{start, "format \"" + std::string(spec) + "\" does not apply to the argument"};
    // Widths count UTF-16 units, as the game's texts do.
    const std::size_t length = Utf16Length(*text);
    // The comparison keeps the unsigned subtraction from wrapping when the text is longer than the
    // width. A width of 5 and "ab" give three blanks.
    const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (!leftAlign)
        out.append(pad, ' ');
    out += *text;
    if (leftAlign)
        out.append(pad, ' ');
    return std::nullopt;
}

/// The one formatting walk; a failed item is copied as written (and reported once, the first).
std::string Compose(std::string_view f, std::span<const FormatArg> args, std::optional<Failure>& firstFailure)
{
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < f.size())
    {
        const char c = f[i];
        if (c == '{' || c == '}')
        {
            // Doubled braces are tested before items, so "{{0}}" comes out as "{0}" and takes no
            // argument.
            if (i + 1 < f.size() && f[i + 1] == c)
            {
                out.push_back(c);
                i += 2;
                continue;
            }
            if (c == '}')
            {
                if (!firstFailure)
                    firstFailure = Failure{i, "lone '}'"};
                out.push_back(c);
                ++i;
                continue;
            }
            std::size_t end = 0;
            const std::size_t mark = out.size();
            if (auto failure = FormatItem(f, i, args, out, end))
            {
                if (!firstFailure)
                    firstFailure = failure;
                out.resize(mark);
                // Copy the bad item through its closing brace, or only the brace when it has none.
                const std::size_t close = f.find('}', i + 1);
                const std::size_t next = f.find('{', i + 1);
                // When another '{' comes before the next '}', the brace alone is copied and the
                // walk goes on right behind it. In "{1 {0}" the second item is therefore still
                // filled.
                const std::size_t stop = (close != std::string_view::npos && close < next) ? close + 1 : i + 1;
                out.append(f.substr(i, stop - i));
                i = stop;
                continue;
            }
            i = end;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}
} // namespace

FormatArg::FormatArg(uint64_t v) : kind(Kind::Int64)
{
    // Values above the int64_t maximum are clamped to it, since the argument stores its integer as
    // signed.
    integer = v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                             : static_cast<int64_t>(v);
}

std::string FormatArg::ToString() const
{
    // Reading the optional unchecked relies on FormatOne accepting an empty format for every kind;
    // a new kind must keep to that.
    return *FormatOne(*this, std::string_view());
}

std::string FormatArg::ToString(std::string_view format) const
{
    // A format that does not apply falls back to the default text: 2.5 under "D" gives "2.5".
    if (auto text = FormatOne(*this, format))
        return *text;
    return ToString();
}

std::string Format(NullableView format, std::span<const FormatArg> args)
{
    std::optional<Failure> failure;
    return Compose(format.view(), args, failure);
}

std::string Format(NullableView format, std::initializer_list<FormatArg> args)
{
    // The list's backing array lives until this call returns, so the span over it stays valid
    // throughout.
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

Result<std::string> TryFormat(NullableView format, std::span<const FormatArg> args)
{
    std::optional<Failure> failure;
    std::string text = Compose(format.view(), args, failure);
    // One bad item discards the whole text, and the error names the first failure met from the
    // left.
    if (failure)
        return MakeError("format text at offset " + std::to_string(failure->offset) + ": " + failure->reason);
    return text;
}

std::string ShortNumber(int64_t value)
{
    // Negative values end here too and are written in full: -5000 stays "-5000".
    if (value < 1000)
        return std::to_string(value);
    // One decimal is shown even when it is zero, rounded half away from zero: 1250 gives 1.3K and
    // 2000 gives 2.0K.
    if (value < 1000000)
        return FormatArg(static_cast<double>(value) / 1000.0).ToString("F1") + "K";
    return FormatArg(static_cast<double>(value) / 1000000.0).ToString("F1") + "M";
}

std::string DurationText(int64_t milliseconds)
{
    // Negated as unsigned, so the most negative span has a magnitude too.
    const bool negative = milliseconds < 0;
    const uint64_t ms = negative ? 0 - static_cast<uint64_t>(milliseconds) : static_cast<uint64_t>(milliseconds);
    const uint64_t seconds = ms / 1000;
    const uint64_t days = seconds / 86400;
    char clock[32];
    // Hours wrap at 24 because whole days are written separately in front: 90061005 ms is
    // 1.01:01:01.0050000.
    std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", static_cast<unsigned>(seconds / 3600 % 24),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    std::string text = negative ? "-" : "";
    if (days > 0)
        text += std::to_string(days) + ".";
    text += clock;
    // Whole seconds carry no fraction; otherwise three digits of milliseconds are followed by four
    // zeros.
    if (const uint64_t rest = ms % 1000; rest != 0)
    {
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, ".%03u0000", static_cast<unsigned>(rest)); // ticks of 100 ns
        text += fraction;
    }
    return text;
}
} // namespace zev
