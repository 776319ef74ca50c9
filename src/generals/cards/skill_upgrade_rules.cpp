/*
 * Decides from plain values whether a skill may level up or break up, and builds the short texts
 * and effect names that go with it. The caller fills a SkillCheckState; the refusal functions test
 * it in a fixed order and return the first failing condition as a localization key, so the order
 * decides which message the player gets. An empty key means that nothing stands in the way.
 */
#include "generals/cards/skill_upgrade_rules.h"

#include "core/parse.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
namespace
{
// Pads one leading zero and expects 0 or more; SkillNumText clamps its input first.
std::string TwoDigits(int64_t v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

SkillRefusal Plain(const char* key)
{
    return SkillRefusal{key, "", false};
}

SkillRefusal With(const char* key, std::string arg)
{
    // The flag is set even when the argument is empty, so the caller still formats the text.
    return SkillRefusal{key, std::move(arg), true};
}

// The three gates both checks open with.
SkillRefusal CommonRefusal(const SkillCheckState& s, const ZevSysInfo& rules, const std::string& stageTitle)
{
    if (s.playerLevel < rules.skillupLevel)
        return With("skillupUnlock", std::to_string(rules.skillupLevel));
    if (s.stageId < rules.skillupLevelId)
        return With("skillupUnlockLevelId", stageTitle);
    if (s.wuJiangBreakLevel < s.unlockBreakLevel)
        return With("skilllocked", std::to_string(s.unlockBreakLevel));
    return {};
}
} // namespace

SkillSlot SkillSlot::Of(const ZevWuJiang& w, int32_t type, const ZevSysInfo& rules)
{
    if (type == 1)
        return SkillSlot{w.activeSkill, w.activeSkillMat, w.activeSkillCost, rules.unlockSkill0};
    if (type == 2)
        return SkillSlot{w.autoSkill1, w.autoSkill1Mat, w.autoSkill1Cost, rules.unlockSkill1};
    // Any type other than 1 or 2 lands here, so an unknown number never fails.
    return SkillSlot{w.autoSkill2, w.autoSkill2Mat, w.autoSkill2Cost, rules.unlockSkill2};
}

int32_t SkillSlot::Level() const
{
    return skill && skill->detail ? skill->detail->level : 0;
}

int32_t SkillSlot::BreakLevel() const
{
    return skill && skill->detail ? skill->detail->breakLevel : 0;
}

bool SkillNotNeedBreakup(const SkillCheckState& s, const ZevSysInfo& rules)
{
    // At the top level no break-up can open more levels, so none is asked for. With a cap of 40,
    // level 39 passes and level 40 does not; level 60 of 60 passes even at its cap.
    return s.skillLevel < s.breakCapLevel || s.skillLevel == rules.maxSkillLevel;
}

bool SkillMatEnough(const SkillCheckState& s)
{
    // The stack has to exist even when nothing is needed; comparing 0 >= 0 alone would pass.
    return s.hasMatStack && s.matHeld >= s.matNeed;
}

bool CanBreakupSkill(const SkillCheckState& s, const ZevSysInfo& rules)
{
    // The same conditions as SkillBreakupRefusal, without the reason. Change both together, or the
    // button's look and the answer to a click drift apart.
    return s.playerLevel >= rules.skillupLevel && s.stageId >= rules.skillupLevelId &&
           s.wuJiangBreakLevel >= s.unlockBreakLevel && s.skillBreakLevel < rules.maxSkillBreakLevel &&
           SkillMatEnough(s);
}

SkillRefusal SkillLevelupRefusal(const SkillCheckState& s, const ZevSysInfo& rules, const std::string& stageTitle)
{
    if (SkillRefusal common = CommonRefusal(s, rules, stageTitle); common.Refused())
        return common;
    if (s.skillLevel >= rules.maxSkillLevel)
        return Plain("skillupmaxlevel");
    // A skill cannot pass its general: skill level 50 on a level 50 general is refused.
    if (s.skillLevel >= s.wuJiangLevel)
        return Plain("SkillLevelupStatus_7");
    // The top level was handled above, so this now means that the break cap is reached.
    if (!SkillNotNeedBreakup(s, rules))
        return Plain("skillneedbreakup");
    return {};
}

SkillRefusal SkillBreakupRefusal(const SkillCheckState& s, const ZevSysInfo& rules, const std::string& stageTitle)
{
    if (SkillRefusal common = CommonRefusal(s, rules, stageTitle); common.Refused())
        return common;
    if (s.skillBreakLevel >= rules.maxSkillBreakLevel)
        return Plain("skillupmaxbreaklevel");
    if (!SkillMatEnough(s))
        return Plain("skillupmatnotenough");
    return {};
}

std::string SkillMatNumText(int32_t held, int32_t need)
{
    const std::string h = std::to_string(held);
    const std::string n = std::to_string(need);
    // Needing 0 and holding 0 counts as covered.
    if (held >= need)
        return "[86c23d]" + h + "[e2c9b7]/" + n + "[-]";
    if (held > 0)
        return "[e52c2c]" + h + "[-][e2c9b7]/" + n + "[-]";
    return "[e52c2c]0[e2c9b7]/" + n + "[-]";
}

std::string SkillNumText(int32_t skillNum, int32_t maxSkillNum, int64_t secondsToNext)
{
    const std::string points = std::to_string(skillNum) + "/" + std::to_string(maxSkillNum);
    if (skillNum >= maxSkillNum)
        return points;
    const int64_t seconds = secondsToNext < 0 ? 0 : secondsToNext;
    // Minutes wrap at the hour: 3609 seconds give 60 % 60 = 0 minutes and 9 seconds, shown as
    // (00:09).
    return points + " (" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60) + ")";
}

std::string SkillBreakupFxName(int32_t breakLevel)
{
    if (breakLevel < 2)
        return {};
    // Levels 2 to 4 use the suffix level - 1, and from 5 upwards the name stays at 4.
    if (breakLevel >= 5)
        return "fx_ui_zb_jj4";
    return "fx_ui_zb_jj" + std::to_string(breakLevel - 1);
}

int32_t TalentFrameColour(const std::string& text, bool* parsed)
{
    int32_t colour = 0;
    const bool ok = TryParseInt32(text, colour);
    if (parsed)
        *parsed = ok;
    return ok ? colour : 0;
}
} // namespace zev
