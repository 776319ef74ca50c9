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

// The words of a span, as they are.
struct NativeWords
{
    uint32_t* words;
    [[nodiscard]] uint32_t Get(size_t i) const { return words[i]; }
    void Set(size_t i, uint32_t w) const { words[i] = w; }
};

// The little-endian words of a byte buffer, read and written where they lie: the data files are megabytes, and a
// copy into words and back out would be two more passes over them.
struct LittleEndianBytes
{
    uint8_t* bytes;
    [[nodiscard]] uint32_t Get(size_t i) const
    {
        uint32_t w;
        std::memcpy(&w, bytes + 4 * i, 4);
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap32(w);
        return w;
    }
    void Set(size_t i, uint32_t w) const
    {
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap32(w);
        std::memcpy(bytes + 4 * i, &w, 4);
    }
};

template <class Words> void EncryptIn(Words v, size_t n, const uint32_t (&k)[4])
{
    if (n < 2)
        return;
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = 0;
    uint32_t z = v.Get(n - 1);
    while (rounds-- > 0)
    {
        sum += Delta;
        const uint32_t e = (sum >> 2) & 3;
        // The wrap-around word outside the loop: no division per word.
        for (size_t p = 0; p + 1 < n; ++p)
        {
            z = v.Get(p) + Mx(sum, v.Get(p + 1), z, static_cast<uint32_t>(p), e, k);
            v.Set(p, z);
        }
        z = v.Get(n - 1) + Mx(sum, v.Get(0), z, static_cast<uint32_t>(n - 1), e, k);
        v.Set(n - 1, z);
    }
}

// y << 2 through a shift: GCC writes it as a scaled lea, which takes a cycle more on some cores (AMD's), on the one
// chain the decipher waits for.
[[gnu::always_inline]] inline uint32_t TimesFour(uint32_t y)
{
#if defined(__x86_64__) && !defined(__clang__)
    asm("shll $2, %0" : "+r"(y));
    return y;
#else
    return y << 2;
#endif
}

// One step of a decipher round: word p from its old value, the word after it as deciphered (y), the word before it
// as it still is (z) and the round's key word of p.
[[gnu::always_inline]] inline uint32_t Unmix(uint32_t word, uint32_t sum, uint32_t y, uint32_t z, uint32_t key)
{
    return word - ((((z >> 5) ^ TimesFour(y)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key ^ z)));
}

// Every word waits for the one before it, through all rounds: the loop runs at the latency of one step a word and
// round, so it keeps only y in flight and reads each word once per round. Four words a pass, whose key words are
// fixed by their place, leave the key's index and load out of the step.
template <class Words> void DecryptIn(Words v, size_t n, const uint32_t (&k)[4])
{
    if (n < 2)
        return;
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = rounds * Delta;
    uint32_t y = v.Get(0);
    while (rounds-- > 0)
    {
        const uint32_t e = (sum >> 2) & 3;
        const uint32_t key[4] = {k[e], k[1 ^ e], k[2 ^ e], k[3 ^ e]}; // by p & 3
        size_t p = n - 1;
        for (; p > 0 && (p & 3) != 3; --p)
        {
            y = Unmix(v.Get(p), sum, y, v.Get(p - 1), key[p & 3]);
            v.Set(p, y);
        }
        for (; p >= 4; p -= 4)
        {
            y = Unmix(v.Get(p), sum, y, v.Get(p - 1), key[3]);
            v.Set(p, y);
            y = Unmix(v.Get(p - 1), sum, y, v.Get(p - 2), key[2]);
            v.Set(p - 1, y);
            y = Unmix(v.Get(p - 2), sum, y, v.Get(p - 3), key[1]);
            v.Set(p - 2, y);
            y = Unmix(v.Get(p - 3), sum, y, v.Get(p - 4), key[0]);
            v.Set(p - 3, y);
        }
        for (; p > 0; --p)
        {
            y = Unmix(v.Get(p), sum, y, v.Get(p - 1), key[p & 3]);
            v.Set(p, y);
        }
        y = Unmix(v.Get(0), sum, y, v.Get(n - 1), key[0]);
        v.Set(0, y);
        sum -= Delta;
    }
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
    EncryptIn(NativeWords{v.data()}, v.size(), k);
}

void DecryptWords(std::span<uint32_t> v, const uint32_t (&k)[4])
{
    DecryptIn(NativeWords{v.data()}, v.size(), k);
}

std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key)
{
    if (plain.empty())
        return {};
    const size_t dataWords = (plain.size() + 3) / 4;
    std::vector<uint8_t> out(plain.begin(), plain.end());
    out.resize(4 * (dataWords + 1), 0);
    uint32_t k[4];
    KeyWords(key, k);
    const LittleEndianBytes words{out.data()};
    words.Set(dataWords, static_cast<uint32_t>(plain.size()));
    EncryptIn(words, dataWords + 1, k);
    return out;
}

Result<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key)
{
    std::vector<uint8_t> bytes(cipher.begin(), cipher.end());
    auto deciphered = DecryptInPlace(bytes, key);
    if (!deciphered)
        return deciphered.error();
    return bytes;
}

Result<void> DecryptInPlace(std::vector<uint8_t>& bytes, std::span<const uint8_t> key)
{
    if (bytes.empty())
        return {};
    const size_t w = (bytes.size() + 3) / 4;
    bytes.resize(4 * w, 0);
    uint32_t k[4];
    KeyWords(key, k);
    const LittleEndianBytes words{bytes.data()};
    DecryptIn(words, w, k);
    const auto length = static_cast<int64_t>(static_cast<int32_t>(words.Get(w - 1)));
    const auto wordCount = static_cast<int64_t>(w);
    if (length < 0 || length < 4 * wordCount - 7 || length > 4 * wordCount - 4)
        return MakeError("deciphered length " + std::to_string(length) + " does not fit " + std::to_string(w) +
                         " words");
    bytes.resize(static_cast<size_t>(length));
    return {};
}
} // namespace Xxtea
} // namespace zev
