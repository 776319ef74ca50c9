#include "core/crypto/xxtea.h"

#include <bit>
#include <cstring>
#include <string>

namespace zev
{
namespace Xxtea
{
namespace
{
constexpr uint32_t Delta = 0x9E3779B9u;

uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t (&k)[4])
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void KeyWords(std::span<const uint8_t> key, uint32_t (&k)[4])
{
    const auto bytes = NormaliseKey(key);
    for (int i = 0; i < 4; ++i)
        k[i] = uint32_t{bytes[4 * i]} | uint32_t{bytes[4 * i + 1]} << 8 | uint32_t{bytes[4 * i + 2]} << 16 |
               uint32_t{bytes[4 * i + 3]} << 24;
}

// The data files are megabytes: on a little-endian machine the words are the bytes as they lie.
constexpr bool wordsAreBytes = std::endian::native == std::endian::little;

std::vector<uint32_t> ToWords(std::span<const uint8_t> bytes, size_t wordCount)
{
    std::vector<uint32_t> words(wordCount, 0);
    if constexpr (wordsAreBytes)
    {
        if (!bytes.empty())
            std::memcpy(words.data(), bytes.data(), bytes.size());
        return words;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= uint32_t{bytes[i]} << (8 * (i % 4));
    return words;
}

std::vector<uint8_t> ToBytes(std::span<const uint32_t> words, size_t byteCount)
{
    std::vector<uint8_t> bytes(byteCount);
    if constexpr (wordsAreBytes)
    {
        if (byteCount != 0)
            std::memcpy(bytes.data(), words.data(), byteCount);
        return bytes;
    }
    for (size_t i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}
} // namespace

std::vector<uint8_t> NormaliseKey(std::span<const uint8_t> key)
{
    std::vector<uint8_t> k(16, 0);
    for (size_t i = 0; i < key.size() && i < 16; ++i)
        k[i] = key[i];
    return k;
}

void EncryptWords(std::span<uint32_t> v, const uint32_t (&k)[4])
{
    const size_t n = v.size();
    if (n < 2)
        return;
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    while (rounds-- > 0)
    {
        sum += Delta;
        const uint32_t e = (sum >> 2) & 3;
        // The wrap-around word outside the loop: no division per word.
        for (size_t p = 0; p + 1 < n; ++p)
            z = v[p] += Mx(sum, v[p + 1], z, static_cast<uint32_t>(p), e, k);
        z = v[n - 1] += Mx(sum, v[0], z, static_cast<uint32_t>(n - 1), e, k);
    }
}

void DecryptWords(std::span<uint32_t> v, const uint32_t (&k)[4])
{
    const size_t n = v.size();
    if (n < 2)
        return;
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = rounds * Delta;
    uint32_t y = v[0];
    while (rounds-- > 0)
    {
        const uint32_t e = (sum >> 2) & 3;
        for (size_t p = n - 1; p > 0; --p)
            y = v[p] -= Mx(sum, y, v[p - 1], static_cast<uint32_t>(p), e, k);
        y = v[0] -= Mx(sum, y, v[n - 1], 0, e, k);
        sum -= Delta;
    }
}

std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key)
{
    if (plain.empty())
        return {};
    const size_t dataWords = (plain.size() + 3) / 4;
    auto words = ToWords(plain, dataWords + 1);
    words[dataWords] = static_cast<uint32_t>(plain.size());
    uint32_t k[4];
    KeyWords(key, k);
    EncryptWords(words, k);
    return ToBytes(words, words.size() * 4);
}

Result<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key)
{
    if (cipher.empty())
        return std::vector<uint8_t>{};
    const size_t w = (cipher.size() + 3) / 4;
    auto words = ToWords(cipher, w);
    uint32_t k[4];
    KeyWords(key, k);
    DecryptWords(words, k);
    const auto length = static_cast<int64_t>(static_cast<int32_t>(words[w - 1]));
    const auto wordCount = static_cast<int64_t>(w);
    if (length < 0 || length < 4 * wordCount - 7 || length > 4 * wordCount - 4)
        return MakeError("deciphered length " + std::to_string(length) + " does not fit " + std::to_string(w) +
                         " words");
    return ToBytes(words, static_cast<size_t>(length));
}
} // namespace Xxtea
} // namespace zev
