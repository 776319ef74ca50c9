#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
/// The engine's general generator (xorshift128): UI, presentation and other unseeded draws. Battle
/// chances never use it (they have XSRandom and a battle-owned Random). Main thread only.
class Random final
{
public:
    static constexpr int32_t DefaultSeed = 0x5EED;

    explicit Random(int32_t seed = DefaultSeed) { InitState(seed); }
    void InitState(int32_t seed);

    [[nodiscard]] uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included.
    [[nodiscard]] float value();
    /// Uniform in [min, max), or min when max <= min.
    [[nodiscard]] int32_t Range(int32_t min, int32_t max);
    /// Uniform in [min, max], both ends included.
    [[nodiscard]] float Range(float min, float max);
    /// A point on the unit sphere, uniform over its surface; always two draws (height, then angle).
    [[nodiscard]] Vector3 OnUnitSphere();
    /// A point in the unit ball, uniform over its volume; always three draws (OnUnitSphere, radius).
    [[nodiscard]] Vector3 InsideUnitSphere();

    /// The process-wide instance; every Engine re-seeds it with DefaultSeed when it starts, so a
    /// test's draws do not depend on the tests before it.
    static Random& Global();

private:
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;
};
} // namespace zev
