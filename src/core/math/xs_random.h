#pragma once

#include <cstdint>

namespace zev::LocalUtils::AdditionalMath
{
/// The seeded generator of a battle's chance tests (xorshift128+, seeded through fmix64). The same seed
/// gives the same draws bit for bit on every machine. One instance per battle, main thread only.
class XSRandom final
{
public:
    static constexpr double NORM_53 = 1.1102230246251565e-16; // 2^-53
    static constexpr double NORM_24 = 5.960464477539063e-08;  // 2^-24

    /// A 32-bit level seed is widened with its sign (-1 becomes all ones). Seed 0 stands for INT64_MAX.
    explicit XSRandom(int64_t seed);

    [[nodiscard]] int64_t MurmurHash3(int64_t y) const;

    /// The step and the draws sit in the header: battles and their benchmarks draw in tight loops.
    int64_t Randl()
    {
        // Unsigned arithmetic throughout: the state words are bit patterns, every shift is logical.
        uint64_t x = static_cast<uint64_t>(s[0]);
        const uint64_t y = static_cast<uint64_t>(s[1]);
        s[0] = static_cast<int64_t>(y);
        x ^= x << 23;
        const uint64_t next = x ^ y ^ (x >> 17) ^ (y >> 26);
        s[1] = static_cast<int64_t>(next);
        return static_cast<int64_t>(next + y);
    }

    /// Uniform on [0, 1) in steps of 2^-24; one step.
    float Randf() { return static_cast<float>(static_cast<double>(static_cast<uint64_t>(Randl()) >> 40) * NORM_24); }

    /// Uniform on [0, 1) in steps of 2^-53; one step.
    double Randd() { return static_cast<double>(static_cast<uint64_t>(Randl()) >> 11) * NORM_53; }

    int64_t s[2] = {0, 0};
};
} // namespace zev::LocalUtils::AdditionalMath
