#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// The MD5 digest (OpenSSL) of raw bytes.
[[nodiscard]] std::array<uint8_t, 16> Md5Digest(std::span<const uint8_t> bytes);
/// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string Md5Hex(std::string_view text);
} // namespace zev
