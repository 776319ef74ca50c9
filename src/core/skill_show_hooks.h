#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zev
{
/// What the skill show window asks of the battle driver's skill preview (the local level "showSkill"):
/// filled by the battle level; hooks filled under an Engine end with it. Empty hooks answer as for a
/// general without warrior data. Main thread only.
struct SkillShowHooks final
{
    /// Whether the battle driver holds warrior data for the general.
    inline static Hook<bool(const Text& name)> hasWarriorData;
    /// The general's highest skill grade; −1 when it has no warrior data.
    inline static Hook<int32_t(const Text& name)> getMaxGrade;
    /// Appends the effect assets of the buffs of the general's skills.
    inline static Hook<void(const Text& name, std::vector<std::string>& assets)> prepareSkillAssets;
    /// Starts the preview (or restarts the general's skills for a new id or grade); false without warrior
    /// data. The level broadcasts Notify_LevelLoaded when loaded.
    inline static Hook<bool(const Text& name, int32_t skillId, int32_t grade)> showSkill;
    /// Clears the effects, ends the preview and recycles its units.
    inline static Hook<void()> stopShowSkill;

    static auto Members()
    {
        return ZEV_HOOKS(hasWarriorData, getMaxGrade, prepareSkillAssets, showSkill, stopShowSkill);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
