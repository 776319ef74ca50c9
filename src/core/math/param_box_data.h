#pragma once

#include "core/list.h"
#include "core/message_base.h"
#include "core/ref.h"

#include <cstdint>

namespace zev::LocalUtils::AdditionalMath
{
class RangeBox2D;

/// A skill's area as it travels inside a skill definition: a shape type and its parameters
/// (wire fields: 1 type int32 required, 2 param repeated fixed32 float, not packed).
class ParamBoxData final : public MessageBase
{
public:
    static constexpr int32_t TYPE_NONE = 0;
    static constexpr int32_t TYPE_CIRCLE = 1;
    static constexpr int32_t TYPE_SECTOR = 2;
    static constexpr int32_t TYPE_AABB = 3;
    static constexpr int32_t TYPE_RECT = 4;
    static constexpr int32_t TYPE_SEMICIRCLE = 5;
    static constexpr int32_t TYPE_SECTOR90 = 6;

    /// A copy with its own parameter list; null for null.
    static Ref<ParamBoxData> Create(const Ref<ParamBoxData>& refI);

    /// The shape this record describes, unplaced; null for type 0, an unknown type, or (logged) a
    /// parameter list too short for its type.
    [[nodiscard]] Ref<RangeBox2D> CreateRangeBox() const;

    int32_t type = TYPE_NONE;
    List<float> param = List<float>::New();
};
} // namespace zev::LocalUtils::AdditionalMath
