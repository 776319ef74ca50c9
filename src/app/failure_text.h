#pragma once

#include <string>
#include <string_view>

namespace zev
{
/// A failure as the transport reports it, for a person: a bare number (a server code, a client
/// code or an HTTP status) followed by what it means, "933 (wrong password)"; any other text as it is.
[[nodiscard]] std::string DescribeFailure(std::string_view failure);

/// Text from the server as it may reach the terminal: control characters escaped, invalid UTF-8 replaced.
[[nodiscard]] std::string EscapedText(std::string_view text);
} // namespace zev
