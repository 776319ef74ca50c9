#pragma once

#include <string>
#include <string_view>

namespace zev
{
// ASCII-only case folding: type, handler, header and asset short names compare this way, never
// by the process locale.
[[nodiscard]] constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] std::string AsciiLower(std::string_view text);
[[nodiscard]] bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] bool AsciiStartsWithIgnoreCase(std::string_view text, std::string_view prefix);
/// The text without its leading and trailing spaces, tabs and line ends.
[[nodiscard]] std::string_view AsciiTrimmed(std::string_view text);
} // namespace zev
