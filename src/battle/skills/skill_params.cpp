/*
 * Holds the special parameters of a skill, one set per stage or a single set, and turns a trigger
 * buff's two bit masks into a list of situations and a skill number. Setters reach their set
 * through GetParam by stage number, while hits read through Param, which follows the owner's
 * current round. The first trigger of a skill and the first summon of a set stay; later ones are
 * ignored. The remaining functions print these values as text or decode a table number.
 */
#include "battle/skills/skill_params.h"

#include "battle/skills/soldier_skill.h"

#include <sstream>

namespace zev
{
namespace
{
/// mask1 bits 10 to 30 and mask2 bits 0 to 20, as buff ids (13 and 36 have no bit).
constexpr int32_t mask1Buffs[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21};
// Entry n belongs to bit n: bits 0 to 13 give 22 to 35, bit 14 gives 37, and bits 19 and 20 give
// 60 and 62. The 21 entries must match the loop in FromMasks, or its index runs past the end.
constexpr int32_t mask2Buffs[] = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 60, 62};

// Appends only ids not yet present and keeps the order of arrival, so a trigger's situations stand
// in bit order.
void AddUnique(std::vector<int32_t>& set, int32_t id)
{
    for (int32_t v : set)
        if (v == id)
            return;
    set.push_back(id);
}
} // namespace

std::string SkillSummonParam::ToString() const
{
    std::ostringstream out;
    out << "[delaySec: " << delaySec << ", lifeSec: " << lifeSec << "]";
    return out.str();
}

// Written by hand as JSON: the casts print the enums as numbers, and a set without a summon prints
// null.
std::string SkillSpecParam::ToString() const
{
    std::ostringstream out;
    out << "{\"hitType\":" << static_cast<int32_t>(hitType) << ",\"hitReactionP\":" << hitReactionP
        << ",\"pushDist\":" << pushDist << ",\"pushSec\":" << pushSec << ",\"floatP\":" << floatP
        << ",\"floatForce\":" << floatForce << ",\"gravity\":" << gravity << ",\"floatForceSec\":" << floatForceSec
        << ",\"damAmpMask\":" << damAmpMask << ",\"damAmpFactor\":" << damAmpFactor
        << ",\"damAmpParam1\":" << damAmpParam1 << ",\"damAmpParam2\":" << damAmpParam2 << ",\"summonParam\":";
    if (summonParam)
        out << "{\"delaySec\":" << summonParam->delaySec << ",\"lifeSec\":" << summonParam->lifeSec << "}";
    else
        out << "null";
    out << ",\"toughMaxPercent\":" << toughMaxPercent << ",\"toughIncType\":" << static_cast<int32_t>(toughIncType)
        << "}";
    return out.str();
}

namespace skill_trigger
{
// Works on unsigned copies, so testing and shifting the bits never involves a sign. Bit 31 of
// mask1 and bits 21 to 26 and 31 of mask2 have no effect. For example, mask1 with bits 9 and 23
// gives situation -10 and, from entry 23 - 10 = 13, buff id 14.
std::shared_ptr<buffs::BuffTriggerParam> FromMasks(int32_t mask1, int32_t mask2)
{
    auto param = std::make_shared<buffs::BuffTriggerParam>();
    const auto m1 = static_cast<uint32_t>(mask1);
    const auto m2 = static_cast<uint32_t>(mask2);
    for (int32_t bit = 0; bit < 10; ++bit)
        if (m1 & (1u << bit))
            AddUnique(param->situations, -1 - bit);
    for (int32_t bit = 10; bit <= 30; ++bit)
        if (m1 & (1u << bit))
            AddUnique(param->situations, mask1Buffs[bit - 10]);
    for (int32_t bit = 0; bit <= 20; ++bit)
        if (m2 & (1u << bit))
            AddUnique(param->situations, mask2Buffs[bit]);
    // Four bits give a number from 0 to 15, and the mask cuts off bit 31: 1 << 28 becomes 2.
    param->triggerSkillId = static_cast<int32_t>((m2 >> 27) & 15u);
    return param;
}

std::string GetTriggerSituation(int32_t situationId)
{
    switch (situationId)
    {
    case SITUATION_DAMED:
        return "受到伤害";
    case SITUATION_DAM:
        return "造成伤害";
    case SITUATION_CRIT_DAMED:
        return "收到暴击";
    case SITUATION_CRIT:
        return "造成暴击";
    case SITUATION_DODGED:
        return "闪避敌方攻击";
    case SITUATION_DAM_DODGED:
        return "攻击被闪避";
    case SITUATION_ATK:
        return "普攻（挥刀）";
    case SITUATION_RELEASE_SK0:
        return "释放主技能（技能0）";
    case SITUATION_RELEASE_SK1:
        return "释放小技能1（技能1）";
    case SITUATION_RELEASE_SK2:
        return "释放小技能2（技能2）";
    default:
        // Reached by every id outside -1 to -10, which is then named as a buff id.
        return "受到buff效果，id号" + std::to_string(situationId);
    }
}

std::string ToString(const buffs::BuffTriggerParam& param)
{
    std::string s = "[BuffTriggerParam: TriggerSkillId=" + std::to_string(param.triggerSkillId) + ", situation=";
    for (int32_t id : param.situations)
        s += std::to_string(id) + ",";
    return s + "]";
}
} // namespace skill_trigger

SkillSpecParamManager::SkillSpecParamManager(const SoldierSkill& owner_, bool staged) : owner(&owner_)
{
    // The list is sized here once and not resized later, so references from GetParam stay valid as
    // long as the manager does. Its being empty is also what marks an unstaged skill.
    if (staged)
        stageParam.resize(MAX_STAGE_CNT);
}

// The first test comes before the range test, so an unstaged skill gets its one set for any stage
// number, even 10 or more.
SkillSpecParam& SkillSpecParamManager::GetParam(int32_t stage)
{
    if (stage < 0 || stageParam.empty())
        return normalParam;
    if (stage >= MAX_STAGE_CNT)
        return unusedParam;
    return stageParam[static_cast<size_t>(stage)];
}

const SkillSpecParam& SkillSpecParamManager::Param() const
{
    if (stageParam.empty())
        return normalParam;
    // Rounds count from 1 and sets from 0: round 3 reads set 2. The index is worked out on every
    // call, so the result changes as the owner's round does.
    const int32_t i = owner->multiSkillRound - 1;
    if (i >= 0 && i < MAX_STAGE_CNT)
        return stageParam[static_cast<size_t>(i)];
    return stageParam[0];
}

void SkillSpecParamManager::SetFloatUpParam(float floatP, float floatForceSec, int32_t stage)
{
    SkillSpecParam& p = GetParam(stage);
    p.floatP = floatP;
    p.floatForceSec = floatForceSec;
    // Setting the float-up values also makes the hit a float-up, so a SetHitType for the same
    // stage must come after this call to win.
    p.hitType = buffs::HitReactionType::FloatUp;
}

void SkillSpecParamManager::SetFloatUpAdditionalParam(float force, float gravity, int32_t stage)
{
    SkillSpecParam& p = GetParam(stage);
    p.floatForce = force;
    p.gravity = gravity;
}

void SkillSpecParamManager::SetSummonParam(float delaySec, float lifeSec, int32_t stage)
{
    SkillSpecParam& p = GetParam(stage);
    if (!p.summonParam)
        p.summonParam = SkillSummonParam{delaySec, lifeSec};
}

void SkillSpecParamManager::SetBuffTriggerParam(int32_t mask1, int32_t mask2)
{
    if (!buffTriggerParam)
        buffTriggerParam = skill_trigger::FromMasks(mask1, mask2);
}

std::string SkillSpecParamManager::PrintStageParam() const
{
    if (stageParam.empty())
        return "total stage = 0";
    std::string s = "total stage = " + std::to_string(stageParam.size()) + ",";
    for (const SkillSpecParam& p : stageParam)
        s += p.ToString() + ",";
    return s;
}

float DecodeSkillValue(int32_t x)
{
    // Widened to 64 bits before negating, because the negative of INT32_MIN does not fit in 32
    // bits. Neither branch can give a value below zero.
    return x <= 0 ? static_cast<float>(-static_cast<int64_t>(x)) : static_cast<float>(x) / 1000.0f;
}
} // namespace zev
