#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zev
{
/// The bytes decoded as UTF-8 and written back as UTF-8, ill-formed parts replaced the standard way (the
/// Unicode standard's "maximal subparts"): each longest start of a well-formed sequence that is cut short
/// becomes one U+FFFD, and so does each byte that starts none (a lone continuation, C0, C1, F5 to FF, or
/// the second byte of an overlong, surrogate or too-large form). The client hands its cipher key to the
/// request signature in this form and the development server checks it with this same function, so
/// any decoder that follows the standard agrees with both.
[[nodiscard]] std::string Utf8Lossy(std::span<const uint8_t> bytes);
/// The offset of the first byte of the first ill-formed part of the bytes as UTF-8; bytes.size() when
/// they are well-formed throughout.
[[nodiscard]] std::size_t FirstIllFormedUtf8(std::span<const uint8_t> bytes);
} // namespace zev
