#pragma once

#include "battle/buffs/buff.h"
#include "battle/buffs/value_buffs.h"
#include "engine/base/variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
/// The summon of a skill: seconds from the release to the creation, and the summon's life (0 or less: unlimited).
struct SkillSummonParam
{
    float delaySec = 0;
    float lifeSec = 0;

    [[nodiscard]] std::string ToString() const;
};

/// One set of a skill's special parameters: hit reactions, push, float-up, damage amplification, toughness and
/// the summon.
struct SkillSpecParam
{
    buffs::HitReactionType hitType = buffs::HitReactionType::Normal;
    float hitReactionP = 0;
    float pushDist = 2;
    float pushSec = 0.3f;
    float floatP = 1;
    float floatForce = 21000;
    float gravity = 2800;
    float floatForceSec = 0.1f;
    int32_t damAmpMask = 0;
    float damAmpFactor = 1;
    float damAmpParam1 = 0;
    float damAmpParam2 = 0;
    std::optional<SkillSummonParam> summonParam;
    float toughMaxPercent = 0;
    buffs::BuffSkill::ToughIncType toughIncType = buffs::BuffSkill::ToughIncType::Atk;

    /// The set as a JSON object of its fields.
    [[nodiscard]] std::string ToString() const;
};

/// The situations in which a trigger buff fires, and the number of the skill it fires.
namespace skill_trigger
{
constexpr int32_t SITUATION_DAMED = -1, SITUATION_DAM = -2, SITUATION_CRIT_DAMED = -3, SITUATION_CRIT = -4,
                  SITUATION_DODGED = -5, SITUATION_DAM_DODGED = -6, SITUATION_ATK = -7, SITUATION_RELEASE_SK0 = -8,
                  SITUATION_RELEASE_SK1 = -9, SITUATION_RELEASE_SK2 = -10;
/// Situations from the two masks as the definition means them (after undoing the stored negation): mask1 bits
/// 0 to 9 the situations -1 to -10, bits 10 to 30 and mask2 bits 0 to 20 buff ids, mask2 bits 27 to 30 the skill.
[[nodiscard]] std::shared_ptr<buffs::BuffTriggerParam> FromMasks(int32_t mask1, int32_t mask2);
[[nodiscard]] std::string GetTriggerSituation(int32_t situationId);
[[nodiscard]] std::string ToString(const buffs::BuffTriggerParam& param);
} // namespace skill_trigger

class SoldierSkill;

/// A skill's special parameters per stage (ten sets for a staged definition, one otherwise) and its trigger.
class SkillSpecParamManager
{
public:
    static constexpr int32_t MAX_STAGE_CNT = 10;

    SkillSpecParamManager(const SoldierSkill& owner, bool staged);

    /// The one set for a stage below 0, else the stage's set. A stage past the last (a table error) gets a set
    /// that no hit reads.
    [[nodiscard]] SkillSpecParam& GetParam(int32_t stage);
    /// The set in force for the owner's current stage; stage 0's before the first and past the last.
    [[nodiscard]] const SkillSpecParam& Param() const;
    [[nodiscard]] bool IsStaged() const { return !stageParam.empty(); }

    void SetHitType(buffs::HitReactionType hitType, int32_t stage) { GetParam(stage).hitType = hitType; }
    void SetHitReactionP(float p, int32_t stage) { GetParam(stage).hitReactionP = p; }
    void SetPushDist(float dist, int32_t stage) { GetParam(stage).pushDist = dist; }
    void SetPushTime(float sec, int32_t stage) { GetParam(stage).pushSec = sec; }
    void SetDamAmpMask(int32_t mask, int32_t stage) { GetParam(stage).damAmpMask = mask; }
    void SetDamAmpFactor(float factor, int32_t stage) { GetParam(stage).damAmpFactor = factor; }
    void SetDamAmpParam1(float param, int32_t stage) { GetParam(stage).damAmpParam1 = param; }
    void SetDamAmpParam2(float param, int32_t stage) { GetParam(stage).damAmpParam2 = param; }
    void SetToughParam(float maxP, int32_t stage) { GetParam(stage).toughMaxPercent = maxP; }
    void SetToughAdditionalParam(int32_t incType, int32_t stage)
    {
        GetParam(stage).toughIncType = static_cast<buffs::BuffSkill::ToughIncType>(incType);
    }
    void SetFloatUpParam(float floatP, float floatForceSec, int32_t stage);
    void SetFloatUpAdditionalParam(float force, float gravity, int32_t stage);
    /// Only the first summon of a set counts.
    void SetSummonParam(float delaySec, float lifeSec, int32_t stage);
    /// Only the first trigger of a skill counts.
    void SetBuffTriggerParam(int32_t mask1, int32_t mask2);
    [[nodiscard]] const std::shared_ptr<buffs::BuffTriggerParam>& TriggerParam() const { return buffTriggerParam; }
    [[nodiscard]] std::string PrintStageParam() const;

private:
    const SoldierSkill* owner;
    std::vector<SkillSpecParam> stageParam;
    SkillSpecParam normalParam;
    SkillSpecParam unusedParam;
    std::shared_ptr<buffs::BuffTriggerParam> buffTriggerParam;
};

/// A queued skill request; two are equal when they ask for the same routine.
struct NextSkill
{
    int32_t skillId = 0;
    std::vector<Variant> param;

    bool operator==(const NextSkill& other) const { return skillId == other.skillId; }
};

/// The table convention of buff values: 0 or below stands for the whole number -x, above 0 for x / 1000.
[[nodiscard]] float DecodeSkillValue(int32_t x);
} // namespace zev
