#pragma once

#include <string>
#include <string_view>

namespace zev
{
/// The text as a value of an address query: every byte but the unreserved ones (letters, digits, "-", "_",
/// ".", "~") becomes "%" and two upper-case hexadecimal digits; a blank is "%20".
[[nodiscard]] std::string PercentEncode(std::string_view text);
} // namespace zev
