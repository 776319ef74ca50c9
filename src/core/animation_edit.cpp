/*
 * Exposes the component's curve as a template property, converted to and from a Variant.
 */
#include "core/animation_edit.h"

#include "engine/type_registry.h"

namespace zev
{
namespace
{
void WriteCurve(AnimationEdit& self, const Variant& value)
{
    auto curve = ui::AnimationCurve::FromVariant(value);
    if (!curve)
    {
        detail::WarnPropertyValue("aniCurve", value);
        return;
    }
    // Assigned only after a successful parse, so a rejected value leaves the previous curve
    // untouched.
    self.aniCurve = std::move(*curve);
}
} // namespace

ZEV_REGISTER_TYPE(AnimationEdit)
    .Property(
        "aniCurve", [](const AnimationEdit& self) { return self.aniCurve.ToVariant(); }, &WriteCurve);
} // namespace zev
