#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Soldier;
struct SkillData;

/// A unit's runtime skills. Until the runtime skill exists it keeps the definitions it was loaded with
/// and runs none: no main skill, nothing to charge, nothing that blocks an interrupt.
class SoldierSkillManager final
{
public:
    explicit SoldierSkillManager(Soldier& owner_) : owner(&owner_) {}

    [[nodiscard]] bool HasSkill() const { return defs.Count() > 0; }
    /// Takes the definitions of a warrior; the main skill index and the leadership are kept.
    void Reload(const List<Ref<SkillData>>& skill, int32_t mainSkillId, float lq);
    void Clear() { ++clears; }
    /// Charges and automatic releases; nothing runs without runtime skills.
    void Update() {}
    void AccQiByRound() {}
    [[nodiscard]] bool MayBeInterrupted() const { return true; }
    [[nodiscard]] bool IsSkillMsg(int32_t routineId) const;
    [[nodiscard]] std::vector<int64_t> GetSkillDamage() const { return std::vector<int64_t>(defs.Count(), 0); }

    Soldier* owner;
    List<Ref<SkillData>> defs = List<Ref<SkillData>>::New();
    int32_t mainSkillId = -1;
    float lq = 0;
    int32_t reloads = 0; ///< how often definitions were loaded; a pooled unit must not reload its own
    int32_t clears = 0;

    // The Attack state's questions (a due round skill on any attack, a pound skill on a combo's last): the
    // routine id of the skill to run instead, or -1. No skill is ever due without runtime skills.
    [[nodiscard]] int32_t GetRoundSkillId() { return -1; }
    [[nodiscard]] int32_t GetPoundSkillId() { return -1; }
};
} // namespace zev
