/*
 * Compares, lowers and trims text byte by byte, independent of the locale. The case-blind
 * comparisons fold through the one-character AsciiLower, so bytes outside A to Z must match
 * exactly.
 */
#include "engine/base/ascii.h"

namespace zev
{
std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}

bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

bool AsciiStartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    // The length test comes first, as substr would quietly shorten its result.
    return text.size() >= prefix.size() && AsciiEqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Returns a view into the caller's text, so that text must outlive it.
std::string_view AsciiTrimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Blank or empty text has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}
} // namespace zev
