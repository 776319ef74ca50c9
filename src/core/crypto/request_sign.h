#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// HMAC-SHA-256 (OpenSSL) of the message's bytes under the key's bytes, as 64 lower-case hexadecimal digits.
[[nodiscard]] std::string HmacSha256Hex(std::string_view key, std::string_view message);

/// The request signature of the "sign" header, agreed between the client's platform bridge and the game
/// server: `HmacSha256Hex` keyed with the key text over the session id, a line feed and the zone tag (neither
/// header value can hold a line feed, so no two pairs sign alike).
[[nodiscard]] std::string RequestSign(std::string_view session, std::string_view zoneTag, std::string_view keyText);

/// Whether `sign` is the signature of a request under that cipher key, the key taken as the client's transport
/// hands it to the bridge (`Utf8Lossy`). Compared in constant time, so the answer's timing tells nothing of
/// the expected signature.
[[nodiscard]] bool IsRequestSign(std::string_view sign, std::string_view session, std::string_view zoneTag,
                                 std::span<const uint8_t> key);
} // namespace zev
