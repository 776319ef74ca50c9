/*
 * Computes MD5 digests, whole or in pieces, through one state that holds the chaining words, the
 * byte count and an unfinished block. Input passes through Add, which compresses each full 64-byte
 * block and keeps the rest; Finish feeds the padding and the length through the same Add, reads
 * the digest out and resets. The one-shot functions use a local state, the stream class one on the
 * heap.
 */
#include "core/crypto/md5.h"

#include <algorithm>
#include <cstring>

namespace zev
{
namespace
{
// Our own, not libcrypto's: its digests are fetched from a provider, whose first fetch costs a quarter of a
// millisecond at every start, more than all the digests a run takes.
constexpr uint32_t Shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,
                                 14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                 4,  11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr uint32_t Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must lie in 1 to 31, since a shift by 32 is undefined for a 32-bit value; Shifts runs from 4
// to 23.
constexpr uint32_t RotateLeft(uint32_t x, uint32_t n)
{
    return (x << n) | (x >> (32 - n));
}

struct Md5State
{
    uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    uint64_t length = 0; // bytes added
    uint8_t block[64] = {};

    void Reset() { *this = Md5State(); }

    void Compress(const uint8_t* bytes)
    {
        uint32_t words[16];
        // Built byte by byte, so the words are little-endian on every host and the input needs no
        // alignment: 61 62 63 80 reads as 0x80636261.
        for (int i = 0; i < 16; ++i)
            words[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
                       uint32_t(bytes[4 * i + 3]) << 24;
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i)
        {
            uint32_t f = 0;
            int g = 0;
            if (i < 16)
            {
                f = (b & c) | (~b & d);
                g = i;
            }
            else if (i < 32)
            {
                f = (d & b) | (~d & c);
                // Steps 16, 17 and 18 read words 1, 6 and 11; the odd multiplier makes the round
                // visit each word once.
                g = (5 * i + 1) % 16;
            }
            else if (i < 48)
            {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            }
            else
            {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The old d is kept because d is overwritten first; a must stay untouched until b has
            // taken it in.
            const uint32_t next = d;
            d = c;
            c = b;
            b += RotateLeft(a + f + Sines[i] + words[g], Shifts[i]);
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    void Add(std::span<const uint8_t> bytes)
    {
        // Read before length grows. With 60 bytes held and 10 added, 4 complete the block and the
        // last 6 start the next.
        std::size_t used = length % 64;
        length += bytes.size();
        std::size_t at = 0;
        if (used > 0)
        {
            const std::size_t take = std::min(bytes.size(), 64 - used);
            std::memcpy(block + used, bytes.data(), take);
            at = take;
            used += take;
            if (used < 64)
                return;
            Compress(block);
        }
        for (; bytes.size() - at >= 64; at += 64)
            Compress(bytes.data() + at);
        if (at < bytes.size())
            std::memcpy(block, bytes.data() + at, bytes.size() - at);
    }

    std::array<uint8_t, 16> Finish()
    {
        // Taken before the padding, which Add also counts into length.
        const uint64_t bits = length * 8;
        static constexpr uint8_t Padding[64] = {0x80};
        const std::size_t used = length % 64;
        // Pads to 56 bytes into a block, leaving 8 for the length: after 3 bytes 53 are added,
        // after 60 another 60, which runs into a second block. The count stays within 1 to 64, the
        // size of Padding.
        Add(std::span(Padding, used < 56 ? 56 - used : 120 - used));
        uint8_t tail[8];
        for (int i = 0; i < 8; ++i)
            tail[i] = static_cast<uint8_t>(bits >> (8 * i));
        Add(tail);
        std::array<uint8_t, 16> digest{};
        for (int i = 0; i < 16; ++i)
            digest[i] = static_cast<uint8_t>(state[i / 4] >> (8 * (i % 4)));
        Reset();
        return digest;
    }
};
} // namespace

struct Md5Stream::Impl : Md5State
{
};

std::array<uint8_t, 16> Md5Digest(std::span<const uint8_t> bytes)
{
    Md5State digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5Hex(std::string_view text)
{
    return Md5HexOf(Md5Digest(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

Md5Stream::Md5Stream() : impl(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Md5Stream::~Md5Stream() = default;

void Md5Stream::Add(std::span<const uint8_t> bytes)
{
    impl->Add(bytes);
}

std::array<uint8_t, 16> Md5Stream::Finish()
{
    return impl->Finish();
}

std::string Md5HexOf(const std::array<uint8_t, 16>& digest)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (const uint8_t b : digest)
    {
        hex.push_back(Digits[b >> 4]);
        hex.push_back(Digits[b & 15]);
    }
    return hex;
}
} // namespace zev
