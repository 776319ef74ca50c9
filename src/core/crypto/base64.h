#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Standard Base64 with padding (OpenSSL).
[[nodiscard]] std::string Base64Encode(std::span<const uint8_t> bytes);
/// Strict: only the standard alphabet, whole quads, padding only at the end; no white space.
[[nodiscard]] Result<std::vector<uint8_t>> Base64Decode(std::string_view text);
} // namespace zev
