#pragma once

#include "core/ref.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevSkill;
struct ZevSysInfo;
struct ZevUseMaterial;
struct ZevWuJiang;

/// What the skill page reads of one of a general's three skills: type 1 the active skill, 2 the first
/// passive, any other value the second passive.
struct SkillSlot final
{
    Ref<ZevSkill> skill;
    Ref<ZevUseMaterial> mat;
    int32_t cost = 0;
    int32_t unlockBreakLevel = 0;

    [[nodiscard]] static SkillSlot Of(const ZevWuJiang& wuJiang, int32_t type, const ZevSysInfo& rules);
    [[nodiscard]] int32_t Level() const;
    [[nodiscard]] int32_t BreakLevel() const;
};

/// The state a skill-page check reads, gathered once per check.
struct SkillCheckState final
{
    int32_t playerLevel = 0;
    int32_t stageId = 0;
    int32_t wuJiangLevel = 0;
    int32_t wuJiangBreakLevel = 0;
    int32_t skillLevel = 0;
    int32_t skillBreakLevel = 0;
    int32_t unlockBreakLevel = 0;
    int32_t breakCapLevel = 0; ///< the highest skill level the skill's break level allows
    int32_t matHeld = 0;
    int32_t matNeed = 0;
    bool hasMatStack = false;
};

/// A refusal: a localization key and, when formatted, its argument ("" for none).
struct SkillRefusal final
{
    std::string key;
    std::string arg;
    bool formatted = false;

    [[nodiscard]] bool Refused() const { return !key.empty(); }
};

[[nodiscard]] bool SkillNotNeedBreakup(const SkillCheckState& s, const ZevSysInfo& rules);
[[nodiscard]] bool SkillMatEnough(const SkillCheckState& s);
[[nodiscard]] bool CanBreakupSkill(const SkillCheckState& s, const ZevSysInfo& rules);
/// The first failing level-up condition; silver and skill points are tested by the caller after it.
[[nodiscard]] SkillRefusal SkillLevelupRefusal(const SkillCheckState& s, const ZevSysInfo& rules,
                                               const std::string& stageTitle);
[[nodiscard]] SkillRefusal SkillBreakupRefusal(const SkillCheckState& s, const ZevSysInfo& rules,
                                               const std::string& stageTitle);

/// Held and needed counts of a break material: green when covered, the held count red when short, all red
/// with none held.
[[nodiscard]] std::string SkillMatNumText(int32_t held, int32_t need);
/// "points/max (mm:ss)" while points are missing (hours dropped), "points/max" when full.
[[nodiscard]] std::string SkillNumText(int32_t skillNum, int32_t maxSkillNum, int64_t secondsToNext);
/// The effect played after a break-up to this break level; empty below 2.
[[nodiscard]] std::string SkillBreakupFxName(int32_t breakLevel);
/// The frame colour number of a talent level from its localized text; 0 (the white frame) when the text
/// does not read as a whole number.
[[nodiscard]] int32_t TalentFrameColour(const std::string& text, bool* parsed = nullptr);
} // namespace zev
