#pragma once

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>

namespace zev
{
class GameObject;

/// Behaviour base of components that report the scene objects occluding the view.
class IOcclusion : public Behaviour
{
public:
    /// Null in the base.
    [[nodiscard]] virtual List<Handle<GameObject>> GetOcclusions() { return {}; }
};

/// Reports the occluding objects set in its template.
class OcclusionList final : public IOcclusion
{
public:
    List<Handle<GameObject>> occlusions = List<Handle<GameObject>>::New();

    /// The list itself (shared), not a copy.
    [[nodiscard]] List<Handle<GameObject>> GetOcclusions() override { return occlusions; }
};

/// Marks a two-component field as a range between two limits; only an editor would read it.
struct MinMaxRangeAttribute final
{
    MinMaxRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
    float minLimit;
    float maxLimit;
};

/// A boxed integer.
class IntInfo final
{
public:
    int32_t Value = 0;
};
} // namespace zev
