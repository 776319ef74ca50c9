#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zev
{
/// The bytes decoded as UTF-8 and written back as UTF-8: every byte that does not start or continue a
/// well-formed sequence (a lone continuation, an overlong or surrogate form, a cut sequence, F5 to FF)
/// becomes U+FFFD on its own. The client hands its cipher key to the request signature in this form, so
/// the server must decode the key alike.
[[nodiscard]] std::string Utf8Lossy(std::span<const uint8_t> bytes);
} // namespace zev
