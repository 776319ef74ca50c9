#pragma once

#include "core/ref.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class LevelBehaviour;
struct LevelInfo;
struct SkillData;
struct WarriorData;

/// The skill preview: a small local battle in mode 4 that shows one skill of one general, run on the driver.
/// The preview window reaches it through SkillShowHooks. Owned by the driver and lives as long as it; main
/// thread only.
class SkillPreview final
{
public:
    /// "allWarrior" in file order, first entry per name; read on first use.
    using WarriorCache = std::vector<std::pair<std::string, Ref<WarriorData>>>;

    explicit SkillPreview(LevelBehaviour& level) : level(level) {}

    /// Starts a preview level of the general's skill, or switches the running preview in place; false when
    /// nothing was done (unknown name, an ordinary battle running, the same skill again, no skill left).
    bool ShowSkill(const std::string& name, int32_t index, int32_t grade);
    /// Ends the preview and tears its level down.
    void StopShowSkill();
    /// The cached definition's maxGrade; -1 when the name is not cached.
    [[nodiscard]] int32_t GetMaxGrade(const std::string& name);
    /// The cached definition; null when the name is not cached.
    [[nodiscard]] Ref<WarriorData> GetWarriorData(const std::string& name);
    /// A copy of the definition left with the chosen skill (and the skill it triggers) of that grade.
    [[nodiscard]] static Ref<WarriorData> PatchShowSkill(const WarriorData& wd, int32_t index, int32_t grade,
                                                         bool& hasSummon, std::vector<Ref<SkillData>>& removed);
    void PatchShowSkillLevel(LevelInfo& info, const WarriorData& wd, int32_t index);
    void AddSummon(LevelInfo& info, const SkillData& skill);
    [[nodiscard]] static bool HasSummon(const SkillData& skill);

    WarriorCache wujiangCache;
    bool wujiangCacheRead = false;
    int32_t showingSkillId = -1;
    int32_t showingSkillGrade = 0;

private:
    LevelBehaviour& level;
};
} // namespace zev
