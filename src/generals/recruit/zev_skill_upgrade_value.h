#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
/// One upgrade line of a skill: a value that grows by a step per level, with an optional whole-number
/// extra, written into the line's effect format at "{0}". A plain value.
struct ZevSkillUpgradeValue
{
    Text wuJiangSkill;
    Text effect;
    bool isPercent = false;
    float initialValue = 0;
    float initialUpgrade = 0;
    int32_t additionalValue = 0;
    int32_t additionalUpgrade = 0;

    /// A value written with "%" as its last character is a percentage (its step then loses its last
    /// character too). Unreadable numbers read as 0.
    [[nodiscard]] static ZevSkillUpgradeValue FromStr(const Text& wuJiangSkillStr, const Text& effectStr,
                                                      const Text& initialValueStr, const Text& initialUpgradeStr,
                                                      const Text& additionalValueStr, const Text& additionalUpgradeStr);
    /// The effect at a level: the value rounded to 2 decimals ("%" after it for a percentage), then,
    /// when the extra is 1 or more, "+" and the extra (a percentage's "%" stands before that "+").
    [[nodiscard]] Text formDesp(int32_t level) const;
};
} // namespace zev
