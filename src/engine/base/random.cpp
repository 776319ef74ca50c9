/*
 * Steps a four-word xorshift state and derives floats, integer ranges and sphere points from its
 * draws, so the same seed and call order repeat the same results.
 */
#include "engine/base/random.h"

#include "engine/base/math.h"
#include "engine/base/mathf.h"

namespace zev
{
void Random::InitState(int32_t seed)
{
    // The usual 1812433253 spreading step, so neighbouring seeds give unrelated streams.
    s0 = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zero, which xorshift could not leave: seed 0
    // gives s1 = 1.
    s1 = s0 * 1812433253u + 1u;
    s2 = s1 * 1812433253u + 1u;
    s3 = s2 * 1812433253u + 1u;
}

uint32_t Random::NextUInt()
{
    uint32_t t = s0 ^ (s0 << 11);
    s0 = s1;
    s1 = s2;
    s2 = s3;
    s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);
    return s3;
}

float Random::value()
{
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int32_t Random::Range(int32_t min, int32_t max)
{
    if (max <= min)
        return min;
    // The span needs 64 bits, since the full int32 range is 4294967295 wide.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * value();
}

Vector3 Random::OnUnitSphere()
{
    // Archimedes: a uniform height and a uniform angle give a uniform point on the surface.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = math::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * math::Cos(angle), r * math::Sin(angle), z};
}

Vector3 Random::InsideUnitSphere()
{
    const Vector3 onSurface = OnUnitSphere();
    // Volume grows with the radius cubed, so a draw of 0.125 gives radius 0.5.
    return onSurface * math::Cbrt(value());
}

Random& Random::Global()
{
    static Random random;
    return random;
}
} // namespace zev
