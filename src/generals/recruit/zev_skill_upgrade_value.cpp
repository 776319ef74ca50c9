/*
 * Turns a skill's table strings into numbers and writes its effect text for a given level. FromStr
 * parses once, and formDesp then computes from the stored fields without changing them.
 */
#include "generals/recruit/zev_skill_upgrade_value.h"

#include "core/format.h"
#include "core/parse.h"

#include <cmath>
#include <string>

namespace zev
{
namespace
{
std::string WithoutLast(const Text& text)
{
    const std::string& s = text.str();
    return s.empty() ? s : s.substr(0, s.size() - 1);
}

int32_t IntOrZero(const Text& text)
{
    return text.IsNullOrEmpty() ? 0 : ParseInt32Or(text.view(), 0);
}
} // namespace

ZevSkillUpgradeValue ZevSkillUpgradeValue::FromStr(const Text& wuJiangSkillStr, const Text& effectStr,
                                                   const Text& initialValueStr, const Text& initialUpgradeStr,
                                                   const Text& additionalValueStr, const Text& additionalUpgradeStr)
{
    ZevSkillUpgradeValue v;
    v.wuJiangSkill = wuJiangSkillStr;
    v.effect = effectStr;
    // The initial value alone decides for both numbers: "12.5%" with step "1.5%" is stored as 12.5
    // and 1.5, and formDesp puts the sign back.
    v.isPercent = initialValueStr.str().find('%') != std::string::npos;
    if (v.isPercent)
    {
        v.initialValue = ParseFloatOr(WithoutLast(initialValueStr), 0);
        v.initialUpgrade = ParseFloatOr(WithoutLast(initialUpgradeStr), 0);
    }
    else
    {
        v.initialValue = ParseFloatOr(initialValueStr.view(), 0);
        v.initialUpgrade = ParseFloatOr(initialUpgradeStr.view(), 0);
    }
    v.additionalValue = IntOrZero(additionalValueStr);
    v.additionalUpgrade = IntOrZero(additionalUpgradeStr);
    return v;
}

// Level 1 gives the initial values, since growth counts from level - 1. With 5 + 1.25 per level, a
// percentage, and extra 0 + 1 per level, level 3 gives 7.5 and 2, written as "7.5%+2".
Text ZevSkillUpgradeValue::formDesp(int32_t level) const
{
    const float raw = initialValue + static_cast<float>(level - 1) * initialUpgrade;
    const float value = std::round(raw * 100.0f) / 100.0f;
    const int32_t extra = additionalValue + (level - 1) * additionalUpgrade;
    std::string text = Format("{0}", {value});
    if (isPercent)
        text += "%";
    // An extra of 0 or below is left out of the text.
    if (extra >= 1)
        text += "+" + std::to_string(extra);
    return Text(Format(effect.view(), {Text(text)}));
}
} // namespace zev
