#pragma once

#include <string>

namespace zev
{
/// A new random (version 4) GUID in its 36-character lower-case text form, 8-4-4-4-12 hexadecimal
/// digits, drawn from OpenSSL's random source.
[[nodiscard]] std::string NewGuidText();
} // namespace zev
