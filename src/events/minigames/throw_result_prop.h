#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class Routine;
/// A floating label of a ten-throw showing one throw's steps: it rises 350 units in 0.6 s of real time and hides
/// itself, its panel back at depth 2. Part: label 0; the panel is the object's own.
class ThrowResultProp final : public Behaviour
{
public:
    static constexpr float MoveTime = 0.6f;
    static constexpr float Rise = 350.f;
    static constexpr int32_t RestDepth = 2;

    Handle<ui::Label> despLab;

    void Awake() override;
    /// A label bound while its window is hidden is reset and hidden at once instead of rising.
    void BindValue(int32_t steps);

private:
    void TakeLabel();
    void Rest();
    static Routine ObjFloat(Handle<ThrowResultProp> self);
};
} // namespace zev
