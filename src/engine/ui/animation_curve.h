#pragma once

#include <optional>
#include <vector>

namespace zev
{
class Variant;
}

namespace zev::ui
{
/// A curve through keys with Hermite segments; outside the keys it holds the end values.
struct AnimationCurve
{
    struct Keyframe
    {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    [[nodiscard]] float Evaluate(float t) const;
    /// The template form: a list of [time, value, inTangent, outTangent] keys.
    [[nodiscard]] Variant ToVariant() const;
    /// Keys sorted by time; null when the value is not a list of four finite numbers per key.
    [[nodiscard]] static std::optional<AnimationCurve> FromVariant(const Variant& value);

    std::vector<Keyframe> keys;
};
} // namespace zev::ui
