#pragma once

#include "core/log_level.h"
#include "core/text.h"
#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zev
{
/// One argument of composite formatting: null, a bool, a 32- or 64-bit integer, a float, a double, a text or
/// a log level. It owns its text, so argument lists can be kept and passed on.
class FormatArg final
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Int32,
        Int64,
        Float,
        Double,
        Text,
        Level,
    };

    FormatArg() = default; // null
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind(Kind::Bool), integer(v ? 1 : 0) {}
    FormatArg(int32_t v) : kind(Kind::Int32), integer(v) {}
    FormatArg(uint32_t v) : kind(Kind::Int64), integer(v) {}
    FormatArg(int64_t v) : kind(Kind::Int64), integer(v) {}
    FormatArg(long long v) : kind(Kind::Int64), integer(static_cast<int64_t>(v)) {} // int64_t is long here
    FormatArg(uint64_t v); // sizes and counts; saturates at INT64_MAX
    FormatArg(float v) : kind(Kind::Float), single(v) {}
    FormatArg(double v) : kind(Kind::Double), real(v) {}
    FormatArg(const char* v) : kind(Kind::Text), text(v) {}
    FormatArg(std::string_view v) : kind(Kind::Text), text(v) {}
    FormatArg(const std::string& v) : kind(Kind::Text), text(v) {}
    FormatArg(Text v) : kind(Kind::Text), text(std::move(v)) {}
    FormatArg(LogLevel v) : kind(Kind::Level), integer(static_cast<int32_t>(v)) {}
    FormatArg(char) = delete;        // would silently format as a number
    FormatArg(const void*) = delete; // any other pointer would silently become a bool

    [[nodiscard]] Kind GetKind() const { return kind; }
    [[nodiscard]] bool IsNull() const { return kind == Kind::Null || (kind == Kind::Text && text.IsNull()); }
    /// The level of a Level argument (None for any other kind).
    [[nodiscard]] LogLevel AsLevel() const
    {
        return kind == Kind::Level ? static_cast<LogLevel>(integer) : LogLevel::None;
    }
    [[nodiscard]] int64_t AsInteger() const { return integer; } // Bool, Int32, Int64, Level
    [[nodiscard]] float AsFloat() const { return single; }
    [[nodiscard]] double AsDouble() const { return real; }
    [[nodiscard]] const Text& AsText() const { return text; }

    /// The default text form: integers in decimal, a double with 15 significant digits and a float with 7
    /// ("0.3", "1E+15"), "True"/"False", a level's name, the empty text for null.
    [[nodiscard]] std::string ToString() const;
    /// The text form under a format such as "F2", "N0", "D2", "X8", "G", "E3", "P1" or "0.0"; a text, bool
    /// or null ignores the format; a format that does not apply to a number gives the default form.
    [[nodiscard]] std::string ToString(std::string_view format) const;

private:
    Kind kind = Kind::Null;
    int64_t integer = 0;
    float single = 0;
    double real = 0;
    Text text;
};

// Composite formatting: "{0}", "{1,-6}", "{0:F2}", "{2,8:N0}"; "{{" and "}}" stand for single braces. Always
// culture-invariant: '.' decimal point, ',' thousands separator, whatever the process locale.
// Fixed and grouped formats of a double start from its 15 significant digits (7 for a float) and round the
// last shown digit half away from zero, so 2.675 with "F2" gives "2.68".

/// A null format reads as empty. A malformed item (an unclosed or lone brace, an index past the arguments, an
/// unknown number format) is copied to the result as written, and the rest is still formatted.
[[nodiscard]] std::string Format(NullableView format, std::span<const FormatArg> args);
[[nodiscard]] std::string Format(NullableView format, std::initializer_list<FormatArg> args);

/// The same, but a malformed item fails, with its offset in the format text and the reason.
[[nodiscard]] Result<std::string> TryFormat(NullableView format, std::span<const FormatArg> args);

/// A count in short: below 1000 (negatives included) the integer; below a million the thousands with one
/// decimal and "K" (12,345 gives "12.3K", 999,999 "1000.0K"); above, the millions with one decimal and "M".
[[nodiscard]] std::string ShortNumber(int64_t value);

/// A span of milliseconds as the standard duration text "[-][d.]hh:mm:ss[.fffffff]": the days and a point
/// only from one day, the seven fractional digits only when the span is not whole seconds.
[[nodiscard]] std::string DurationText(int64_t milliseconds);
} // namespace zev
