#include "core/math/xs_random.h"

#include <cfloat>
#include <limits>

// Battle rolls compare floats computed here and in the shapes: no excess precision anywhere.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to float at every step");

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
uint64_t Fmix64(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}
} // namespace

XSRandom::XSRandom(int64_t seed)
{
    // fmix64 maps only 0 to 0; replacing seed 0 keeps the state from ever being all zero.
    if (seed == 0)
        seed = std::numeric_limits<int64_t>::max();
    const uint64_t first = Fmix64(static_cast<uint64_t>(seed));
    s[0] = static_cast<int64_t>(first);
    s[1] = static_cast<int64_t>(Fmix64(first));
}

int64_t XSRandom::MurmurHash3(int64_t y) const
{
    return static_cast<int64_t>(Fmix64(static_cast<uint64_t>(y)));
}
} // namespace zev::LocalUtils::AdditionalMath
