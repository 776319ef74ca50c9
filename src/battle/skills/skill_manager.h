#pragma once

#include "battle/skills/enemy_bodies.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/routine.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zev
{
class Soldier;
class SoldierSkill;
struct SkillData;

/// A unit's runtime skills: built from its definitions by grade, with passive copies for the skills trigger buffs
/// fire; the main (charge) skill, charge forwarding, automatic releases, the skills that replace every n-th attack
/// or combo, and per-skill damage totals. Main thread only.
class SoldierSkillManager final
{
public:
    explicit SoldierSkillManager(Soldier& owner_);
    ~SoldierSkillManager();
    SoldierSkillManager(const SoldierSkillManager&) = delete;
    SoldierSkillManager& operator=(const SoldierSkillManager&) = delete;

    [[nodiscard]] bool HasSkill() const { return !allSkill.empty(); }
    /// Builds the skills of the definitions; the main skill (neither a round nor a pound skill) gets initMainQi.
    void Reload(const List<Ref<SkillData>>& skillDataList, int32_t mainSkillId, float initMainQi);
    void Clear();
    void SetGrade(int32_t grade);
    [[nodiscard]] SoldierSkill* MainSkill() const;
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(activeSkill.size()); }
    [[nodiscard]] SoldierSkill* GetSkill(int32_t ith) const;
    [[nodiscard]] SoldierSkill* GetAnySkill(int32_t ith) const;
    [[nodiscard]] int32_t AllCount() const { return static_cast<int32_t>(allSkill.size()); }
    /// Posts the release of every ready active skill but the round and pound skills (and the main skill unless
    /// the unit releases it by itself).
    void Update();
    /// Update as the unit's frame runs it: the reach tests read the enemies' bodies the camp shares this frame.
    void UpdateInFrame();
    /// For every normal attack: the routine id of the round skill that replaces it, else -1.
    int32_t GetRoundSkillId();
    bool IsRoundReady(int32_t ith);
    /// For every finished melee combo: the routine id of the pound skill that follows it, else -1.
    int32_t GetPoundSkillId();
    bool IsPoundReady(int32_t ith);

    // Charge, to the charge skill, unless the unit's immunity covers rage changes.
    void AddQi(float qi);
    void AccQiByRound();
    void AccQiByDamage(float dHp);
    void AccQiByEnemyDead();
    void AccHurt(float dHp);

    void OnBattleBegin();
    [[nodiscard]] bool MayBeInterrupted() const;
    [[nodiscard]] bool IsSkillMsg(int32_t routineId) const;
    [[nodiscard]] int32_t GetOriginSkillId(const SoldierSkill& sk) const;
    void ReleaseTriggerSkill(int32_t id);
    int32_t GetTriggerSkillIdAndPrepare(int32_t defId);
    RoutineHandle ReleaseSkillOnDead();
    RoutineHandle ReleaseSkillOnSkillEnd(int32_t nowSkillId);
    /// Adds dHp to the total of the skill whose index is the name's last digit; past the list it is appended.
    void UpSkillDamage(const std::string& skillName, int64_t dHp);
    [[nodiscard]] std::vector<int64_t> GetSkillDamage() const { return skillTotalDam; }
    void AjustFCWithSkill(float php, float mhp, float& pDps, float& mDps) const;

    Soldier* owner;
    std::vector<Ref<SoldierSkill>> allSkill;
    std::vector<Ref<SoldierSkill>> activeSkill;
    std::map<int32_t, int32_t> triggerMap;
    SoldierSkill* qiSkill = nullptr;
    SoldierSkill* hurtSkill = nullptr;
    int32_t mainId = -1;
    int32_t nowGrade = -1;
    int32_t roundCnt = 0;
    int32_t roundId = -1;
    int32_t roundAcc = 0;
    int32_t poundCnt = 0;
    int32_t poundId = -1;
    int32_t poundAcc = 0;
    std::vector<int64_t> skillTotalDam;
    int32_t reloads = 0; ///< how often definitions were loaded; a pooled unit must not reload its own
    int32_t clears = 0;

private:
    EnemyBodies enemyBodies;
    void Tick(bool sharedBodies);
    [[nodiscard]] bool RageImmune() const;
    [[nodiscard]] RoutineHandle ReleaseFirstOf(int32_t triggerType, int32_t fromRoutineId);
    [[nodiscard]] int32_t NextOf(int32_t from, int32_t triggerType) const;
};
} // namespace zev
