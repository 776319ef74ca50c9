#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zev
{
/// XXTEA (corrected block TEA) with the framing of the transport and the data files: the plaintext
/// is zero-padded to whole little-endian words and one word holding its byte length is appended.
namespace Xxtea
{
/// A key of exactly 16 bytes: a longer one is cut, a shorter one padded with zero bytes.
[[nodiscard]] std::vector<uint8_t> NormaliseKey(std::span<const uint8_t> key);

/// Empty input stays empty; otherwise 4 * (ceil(n / 4) + 1) bytes.
[[nodiscard]] std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key);
/// Fails when the length word is outside 4w - 7 .. 4w - 4 (w words, a short last word zero-padded).
/// Input of fewer than two words is not deciphered, only length-checked.
[[nodiscard]] Result<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key);
/// Decrypt where the bytes lie (a file as read): on success they are cut to the plaintext; on failure their
/// contents are undefined.
[[nodiscard]] Result<void> DecryptInPlace(std::vector<uint8_t>& bytes, std::span<const uint8_t> key);

/// The block cipher itself over n >= 2 words, in place; fewer words are left as they are.
void EncryptWords(std::span<uint32_t> words, const uint32_t (&key)[4]);
void DecryptWords(std::span<uint32_t> words, const uint32_t (&key)[4]);
} // namespace Xxtea
} // namespace zev
