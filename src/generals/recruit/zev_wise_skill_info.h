#pragma once

#include "core/ref.h"

namespace zev
{
struct WiseSkillPassiveInfo;
struct ZevWiseSkillData;

/// A skill of the player's paired with its passive bonuses (absent when the cache has none); the
/// panels of the strategist window bind it. A plain value.
struct ZevWiseSkillInfo
{
    Ref<ZevWiseSkillData> skillData;
    Ref<WiseSkillPassiveInfo> skillPassiveInfo;
};

/// The values of the strategist states.
enum class ZevWiseSkillState : int32_t
{
    inactive = 0,
    intensify = 1,
    advance = 2,
    maxLevel = 3,
};
} // namespace zev
