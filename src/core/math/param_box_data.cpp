/*
 * Copies shape records and turns them into range shapes. CreateRangeBox first asks NeededParams
 * how many values the type reads, then checks the list against that count, and only then indexes
 * it. A type added to the second switch must also be added to NeededParams, or it is turned away
 * as needing 0 parameters.
 */
#include "core/math/param_box_data.h"

#include "core/math/range_box_2d.h"
#include "engine/base/log.h"

#include <string>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
/// Parameters each type reads, by type; 0 for the types that build nothing.
int32_t NeededParams(int32_t type)
{
    switch (type)
    {
    case ParamBoxData::TYPE_CIRCLE:
    case ParamBoxData::TYPE_SEMICIRCLE:
    case ParamBoxData::TYPE_SECTOR90:
        return 1;
    case ParamBoxData::TYPE_AABB:
    case ParamBoxData::TYPE_RECT:
        return 2;
    case ParamBoxData::TYPE_SECTOR:
        return 3;
    default:
        return 0;
    }
}
} // namespace

Ref<ParamBoxData> ParamBoxData::Create(const Ref<ParamBoxData>& refI)
{
    if (!refI)
        return nullptr;
    auto copy = MakeRef<ParamBoxData>();
    copy->type = refI->type;
    // The clone keeps later edits of one record out of the other; a null list becomes an empty
    // one.
    copy->param = refI->param.IsNull() ? List<float>::New() : refI->param.Clone();
    return copy;
}

Ref<RangeBox2D> ParamBoxData::CreateRangeBox() const
{
    const int32_t needed = NeededParams(type);
    // A type without a shape is a normal answer, so it returns before the logged check.
    if (needed == 0)
        return nullptr;
    // A malformed skill row must not read past its parameters; the skill then has no area.
    if (param.Count() < static_cast<std::size_t>(needed))
    {
        LogError("ParamBoxData: type " + std::to_string(type) + " needs " + std::to_string(needed) + " params, has " +
                 std::to_string(param.Count()));
        return nullptr;
    }
    switch (type)
    {
    case TYPE_CIRCLE:
        return MakeRef<Circle2D>(param[0]);
    case TYPE_SECTOR:
        return MakeRef<Sector2D>(param[0], param[1], param[2]);
    case TYPE_AABB:
        return MakeRef<AABB2D>(param[0], param[1]);
    case TYPE_RECT:
        return MakeRef<Rectangle2D>(param[0], param[1]);
    case TYPE_SEMICIRCLE:
        // The one parameter is the outer radius; the inner radius 0 makes the wedge start at the
        // centre.
        return MakeRef<Sector2D>(180.0f, 0.0f, param[0]);
    case TYPE_SECTOR90:
        return MakeRef<Sector2D>(90.0f, 0.0f, param[0]);
    default:
        return nullptr;
    }
}
} // namespace zev::LocalUtils::AdditionalMath
