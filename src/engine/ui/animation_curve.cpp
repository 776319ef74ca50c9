/*
 * Evaluates a keyed curve and converts it to and from nested number lists. FromVariant validates
 * the whole list and sorts the keys by time, the order Evaluate's forward walk relies on; code
 * that fills keys directly has to keep that order itself. ToVariant writes the four numbers in the
 * order FromVariant reads them.
 */
#include "engine/ui/animation_curve.h"

#include "engine/base/variant.h"

#include <algorithm>
#include <cmath>

namespace zev::ui
{
float AnimationCurve::Evaluate(float t) const
{
    if (keys.empty())
        return 0;
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    size_t i = 1;
    // Stops at the first key at or after t. With times 0, 1, 1, 2, t = 1 gives the first of the
    // pair and anything just above starts from the second, so the value can jump.
    while (keys[i].time < t)
        ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span rescales them to s, which runs from 0 to 1.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

Variant AnimationCurve::ToVariant() const
{
    VariantList out;
    out.reserve(keys.size());
    for (const Keyframe& k : keys)
        out.emplace_back(VariantList{k.time, k.value, k.inTangent, k.outTangent});
    return Variant(std::move(out));
}

std::optional<AnimationCurve> AnimationCurve::FromVariant(const Variant& value)
{
    if (value.kind() != Variant::Kind::List)
        return std::nullopt;
    AnimationCurve curve;
    for (const Variant& item : value.AsList())
    {
        if (item.kind() != Variant::Kind::List || item.AsList().size() != 4)
            return std::nullopt;
        float numbers[4];
        for (size_t i = 0; i < 4; ++i)
        {
            const Variant& n = item.AsList()[i];
            if (!n.IsNumber() || !std::isfinite(n.AsFloat()))
                return std::nullopt;
            numbers[i] = n.AsFloat();
        }
        curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // Evaluate walks the keys in time order.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return curve;
}
} // namespace zev::ui
