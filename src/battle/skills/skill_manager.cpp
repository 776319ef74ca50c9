/*
 * Builds a unit's skills from their definitions, keeps the ones of the current grade active and
 * decides when each may be released. Reload fills allSkill, resolves which skill fires which
 * through triggerMap, and ends in SetGrade, which picks activeSkill and the charge, hurt, round
 * and pound skills from it. Round and pound skills are counted out by GetRoundSkillId and
 * GetPoundSkillId, while the tick looks after the other active ones. Indices into activeSkill and
 * allSkill are different things: mainId, roundId and poundId belong to the first, the values of
 * triggerMap to the second.
 */
#include "battle/skills/skill_manager.h"

#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/skills/camp_bodies.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "engine/game_object.h"
#include "protocol/messages/battle_units.h"

#include <cctype>

namespace zev
{
namespace
{
constexpr const char* GeneralPrefix = "wujiang_";

std::string Without(std::string s, const std::string& part)
{
    // An empty part is found at the same place again and again and erasing it changes nothing, so
    // the loop below would never end.
    if (part.empty())
        return s;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at))
        s.erase(at, part.size());
    return s;
}
} // namespace

SoldierSkillManager::SoldierSkillManager(Soldier& owner_) : owner(&owner_), skillTotalDam(3, 0)
{
    allSkill.reserve(9);
    activeSkill.reserve(3);
}

SoldierSkillManager::~SoldierSkillManager() = default;

void SoldierSkillManager::Reload(const List<Ref<SkillData>>& skillDataList, int32_t mainSkillId, float initMainQi)
{
    ++reloads;
    Clear();
    if (!skillDataList || skillDataList.Count() == 0)
        return;
    const auto count = static_cast<int32_t>(skillDataList.Count());
    bool withMain = false;
    // A main skill needs a valid index and a definition that is present. One released by counting
    // rounds or pounds is not treated as main and gets no starting charge.
    if (mainSkillId >= 0 && mainSkillId < count && skillDataList[static_cast<size_t>(mainSkillId)])
    {
        const int32_t type = skillDataList[static_cast<size_t>(mainSkillId)]->triggerType;
        withMain = type != SkillData::TRIGGER_ROUND && type != SkillData::TRIGGER_POUND;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const Ref<SkillData>& def = skillDataList[static_cast<size_t>(i)];
        // Each skill works on its own copy of the definition. An absent definition still yields a
        // default one, so places in allSkill keep matching places in the given list.
        const Ref<SkillData> copy = def ? SkillData::Create(*def) : MakeRef<SkillData>();
        // For a unit with grades the definitions lie in groups of three, so index 4 becomes place
        // 1 within its group.
        const int32_t ith = owner->maxGrade < 1 ? i : i % 3;
        allSkill.push_back(SoldierSkill::Create(*owner, copy, ith, copy->triggerType == SkillData::TRIGGER_QI));
    }
    // Trigger links by name: a general's skill number n names the skill called after the general and n.
    const std::string general = Without(owner->gameObject().name, GeneralPrefix);
    for (const Ref<SoldierSkill>& sk : allSkill)
    {
        const int32_t n = sk->SkillITriggerByBuff();
        if (n < 1)
            continue;
        // An owner named "wujiang_foo" with skill number 2 looks for "foo2". The number is then
        // replaced by that skill's place in allSkill, which is what the next loop reads.
        const std::string wanted = general + std::to_string(n);
        for (size_t k = 0; k < allSkill.size(); ++k)
            if (allSkill[k]->Name() == wanted)
            {
                sk->SetSkillITriggerByBuff(static_cast<int32_t>(k));
                break;
            }
    }
    for (int32_t k = 0; k < count; ++k)
    {
        // The reference is to the skill object and not to its slot in the vector, so it stays
        // valid when a copy is appended below. The loop stops at count and so does not visit those
        // copies.
        SoldierSkill& sk = *allSkill[static_cast<size_t>(k)];
        const int32_t key = sk.SkillITriggerByBuff();
        // Only a definition can be fired: an index past them (a copy, or nothing) fires nothing.
        if (key >= count)
        {
            sk.SetSkillITriggerByBuff(-1);
            continue;
        }
        // Several skills may fire the same one; the first makes the entry and the others share it.
        if (key < 0 || triggerMap.contains(key))
            continue;
        const Ref<SkillData>& def = skillDataList[static_cast<size_t>(key)];
        if (def && def->releaseType == SkillData::RELEASE_TYPE_POSITIVE)
        {
            // A skill that is also released on its own gets a second, passive instance for being
            // fired. SetGrade leaves passive ones out of activeSkill, so the copy is reached
            // through the map alone. With three definitions the first copy lands at index 3.
            const Ref<SkillData> copy = SkillData::Create(*def);
            copy->releaseType = SkillData::RELEASE_TYPE_PASSIVE;
            const auto at = static_cast<int32_t>(allSkill.size());
            triggerMap[key] = at;
            allSkill.push_back(SoldierSkill::Create(*owner, copy, at, false));
        }
        else
        {
            triggerMap[key] = key;
        }
    }
    const BattleField* level = BattleField::Current();
    const bool preview = level && level->GameMode() == LevelMode::PVE_SHOWSKILL;
    // Clear has set nowGrade to -1, so grade 0 is not taken for the current one and the active
    // list is really built.
    SetGrade(preview ? owner->grade : 0);
    if (withMain)
    {
        // This has to follow SetGrade: MainSkill looks in activeSkill, and SetGrade itself starts
        // the charge skill with what was left, which after Clear is nothing.
        mainId = mainSkillId;
        if (SoldierSkill* main = MainSkill())
            main->InitQi(initMainQi);
    }
}

void SoldierSkillManager::Clear()
{
    ++clears;
    // Skills are recycled while the list still holds them; qiSkill is a plain pointer to one of
    // them and is dropped below.
    for (const Ref<SoldierSkill>& sk : allSkill)
        sk->Recycle();
    allSkill.clear();
    activeSkill.clear();
    triggerMap.clear();
    roundCnt = 0;
    poundCnt = 0;
    roundId = -1;
    poundId = -1;
    mainId = -1;
    qiSkill = nullptr;
    nowGrade = -1;
}

void SoldierSkillManager::SetGrade(int32_t grade)
{
    if (grade == nowGrade)
        return;
    nowGrade = grade;
    // Read before the old skills are let go, so the charge carries over: a unit that changes grade
    // at 60 starts the new charge skill at 60.
    const float charge = qiSkill ? qiSkill->RageVal() : 0.0f;
    for (size_t i = activeSkill.size(); i-- > 0;)
        activeSkill[i]->Inactive();
    activeSkill.clear();
    poundId = -1;
    roundId = -1;
    poundCnt = 0;
    roundCnt = 0;
    qiSkill = nullptr;
    hurtSkill = nullptr;
    // The order of allSkill is kept, and it decides which skill wins below where only the first of
    // a type is taken.
    for (const Ref<SoldierSkill>& sk : allSkill)
        if (sk->Grade() == grade && sk->releaseType() != SkillData::RELEASE_TYPE_PASSIVE)
            activeSkill.push_back(sk);
    for (size_t i = 0; i < activeSkill.size(); ++i)
    {
        SoldierSkill& sk = *activeSkill[i];
        switch (sk.TriggerType())
        {
        case SkillData::TRIGGER_QI:
            // Only the first charge skill is fed by the methods below; a later one stays active
            // but receives nothing from them.
            if (!qiSkill)
            {
                qiSkill = &sk;
                sk.InitQi(charge);
            }
            break;
        case SkillData::TRIGGER_ROUND:
            // Counts all skills of the type but remembers the place of the first, where the
            // rotation starts.
            if (roundCnt++ == 0)
                roundId = static_cast<int32_t>(i);
            break;
        case SkillData::TRIGGER_POUND:
            if (poundCnt++ == 0)
                poundId = static_cast<int32_t>(i);
            break;
        case SkillData::TRIGGER_HURT:
            if (!hurtSkill)
                hurtSkill = &sk;
            break;
        default:
            break;
        }
        sk.Reactive();
    }
}

SoldierSkill* SoldierSkillManager::MainSkill() const
{
    // Null stands for no main skill, and also for an index the present active list does not reach.
    if (activeSkill.empty() || mainId < 0 || mainId >= static_cast<int32_t>(activeSkill.size()))
        return nullptr;
    return activeSkill[static_cast<size_t>(mainId)].get();
}

SoldierSkill* SoldierSkillManager::GetSkill(int32_t ith) const
{
    return ith >= 0 && ith < Count() ? activeSkill[static_cast<size_t>(ith)].get() : nullptr;
}

SoldierSkill* SoldierSkillManager::GetAnySkill(int32_t ith) const
{
    return ith >= 0 && ith < AllCount() ? allSkill[static_cast<size_t>(ith)].get() : nullptr;
}

void SoldierSkillManager::Update()
{
    Tick(false);
}

void SoldierSkillManager::UpdateInFrame()
{
    Tick(true);
}

void SoldierSkillManager::Tick(bool sharedBodies)
{
    // The enemies' bodies are read at most once a tick for all the unit's skills: from the camp's shared read in
    // the frame's update, else into a list of the unit's own that keeps its room.
    const SoldierSkill::Bodies* bodies = nullptr;
    for (size_t i = 0; i < activeSkill.size(); ++i)
    {
        SoldierSkill& sk = *activeSkill[i];
        // Without automatic release the main skill is left for someone else to fire.
        if (static_cast<int32_t>(i) == mainId && !owner->autoReleaseMainSkill)
            continue;
        const int32_t type = sk.TriggerType();
        if (type == SkillData::TRIGGER_ROUND || type == SkillData::TRIGGER_POUND)
            continue;
        // These checks come before the enemies are read, so a tick in which no skill is charged
        // and free to run costs no search.
        if (sk.routining || sk.ReadyRate() != 1.0f || sk.canNotSkill())
            continue;
        if (!bodies)
        {
            if (sharedBodies)
                bodies = &CampBodies::EnemiesOf(*owner);
            else
            {
                SoldierSkill::CollectEnemyBodies(*owner, enemyBodies);
                bodies = &enemyBodies;
            }
        }
        if (sk.IsReadyAmong(*bodies))
            sk.ToRelease();
    }
}

int32_t SoldierSkillManager::NextOf(int32_t from, int32_t triggerType) const
{
    const auto n = static_cast<int32_t>(activeSkill.size());
    // The search begins after the given place and wraps round, ending on that place itself. With
    // round skills at 0 and 2 of three, the one after 2 is 0. An empty list skips the loop and so
    // avoids a modulo by zero.
    for (int32_t step = 1; step <= n; ++step)
    {
        const int32_t i = (from + step) % n;
        if (activeSkill[static_cast<size_t>(i)]->TriggerType() == triggerType)
            return i;
    }
    return from;
}

bool SoldierSkillManager::IsRoundReady(int32_t ith)
{
    const SoldierSkill* sk = GetSkill(ith);
    // The counter must equal the trigger value with its fraction cut off, and is reset only when
    // it does. A value of 3 is met on the third count.
    if (!sk || roundAcc != static_cast<int32_t>(sk->TriggerValue()))
        return false;
    roundAcc = 0;
    return true;
}

int32_t SoldierSkillManager::GetRoundSkillId()
{
    if (roundCnt == 0 || roundId < 0)
        return -1;
    // Asking counts as a round, so this is no plain query: an extra call brings the skill forward.
    // Nothing is counted while no round skill is active.
    ++roundAcc;
    const int32_t ith = roundId;
    if (!IsRoundReady(ith))
        return -1;
    // The turn passes on only after a release, so several round skills alternate, each waiting for
    // its own trigger value.
    if (roundCnt > 1)
        roundId = NextOf(ith, SkillData::TRIGGER_ROUND);
    return activeSkill[static_cast<size_t>(ith)]->SkillId();
}

bool SoldierSkillManager::IsPoundReady(int32_t ith)
{
    const SoldierSkill* sk = GetSkill(ith);
    if (!sk || poundAcc != static_cast<int32_t>(sk->TriggerValue()))
        return false;
    poundAcc = 0;
    return true;
}

int32_t SoldierSkillManager::GetPoundSkillId()
{
    if (poundCnt == 0 || poundId < 0)
        return -1;
    // Works like the round count but on its own counter, so the two kinds do not disturb each
    // other.
    ++poundAcc;
    const int32_t ith = poundId;
    if (!IsPoundReady(ith))
        return -1;
    if (poundCnt > 1)
        poundId = NextOf(ith, SkillData::TRIGGER_POUND);
    return activeSkill[static_cast<size_t>(ith)]->SkillId();
}

bool SoldierSkillManager::RageImmune() const
{
    // A unit without a buff holder counts as not immune.
    return owner->buff && owner->buff->immune().ImmuneRage();
}

void SoldierSkillManager::AddQi(float qi)
{
    if (qiSkill && !RageImmune())
        qiSkill->AddQi(qi);
}

void SoldierSkillManager::AccQiByRound()
{
    if (qiSkill && !RageImmune())
        qiSkill->AccQiByRound();
}

void SoldierSkillManager::AccQiByDamage(float dHp)
{
    if (qiSkill && !RageImmune())
        qiSkill->AccQiByDmage(dHp);
}

void SoldierSkillManager::AccQiByEnemyDead()
{
    if (qiSkill && !RageImmune())
        qiSkill->AccQiByEnemyDead();
}

void SoldierSkillManager::AccHurt(float dHp)
{
    // The immunity that blocks charge also stops the hurt skill from gathering damage.
    if (hurtSkill && !RageImmune())
        hurtSkill->AccHurt(dHp);
}

void SoldierSkillManager::OnBattleBegin()
{
    for (const Ref<SoldierSkill>& sk : activeSkill)
        sk->BattleBegin();
}

bool SoldierSkillManager::MayBeInterrupted() const
{
    // One active skill that refuses is enough to protect the unit; with no active skill the answer
    // is yes.
    for (const Ref<SoldierSkill>& sk : activeSkill)
        if (!sk->MayBeInterrupted())
            return false;
    return true;
}

bool SoldierSkillManager::IsSkillMsg(int32_t routineId) const
{
    // Skill routines are numbered upwards from Skill. With two active skills of four, offsets 0
    // and 1 are accepted, 2 and 3 only if the skill at that place in allSkill is passive, and 4
    // never.
    const int32_t i = routineId - RoutineId_Soldier::Skill;
    if (i < 0)
        return false;
    if (i < Count())
        return true;
    return i < AllCount() && allSkill[static_cast<size_t>(i)]->releaseType() == SkillData::RELEASE_TYPE_PASSIVE;
}

int32_t SoldierSkillManager::GetOriginSkillId(const SoldierSkill& sk) const
{
    // Only the first three skills are searched, and by name, so a passive copy finds the
    // definition it was made from if that is among them.
    const size_t n = std::min<size_t>(3, allSkill.size());
    for (size_t i = 0; i < n; ++i)
    {
        if (allSkill[i]->Name() != sk.Name())
            continue;
        const std::string& ownerName = sk.Owner().gameObject().name;
        if (ownerName.find(GeneralPrefix) == std::string::npos)
            return static_cast<int32_t>(i);
        // For a general the number in the name wins over the place: owner "wujiang_foo" and skill
        // "foo2" give 2. A name that leaves anything but digits falls back to the place.
        const std::string rest = Without(sk.Name(), Without(ownerName, GeneralPrefix));
        // Nine digits always fit a 32-bit integer, so the conversion below cannot overflow.
        if (rest.empty() || rest.size() > 9)
            return static_cast<int32_t>(i);
        for (char c : rest)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return static_cast<int32_t>(i);
        return std::stoi(rest);
    }
    return -1;
}

void SoldierSkillManager::ReleaseTriggerSkill(int32_t id)
{
    const auto it = triggerMap.find(id);
    if (it == triggerMap.end())
        return;
    if (SoldierSkill* sk = GetAnySkill(it->second))
    {
        // A passive skill is not in activeSkill, so SetGrade has not made it ready; that has to
        // happen here before the release.
        sk->Reactive();
        sk->ToReleaseFirst();
    }
}

int32_t SoldierSkillManager::GetTriggerSkillIdAndPrepare(int32_t defId)
{
    if (defId < 0 || defId >= AllCount())
        return -1;
    const auto it = triggerMap.find(defId);
    if (it == triggerMap.end())
        return -1;
    SoldierSkill* sk = GetAnySkill(it->second);
    if (!sk)
        return -1;
    // The skill is only prepared and its routine id handed back; running it is left to the caller,
    // unlike in ReleaseTriggerSkill.
    sk->Reactive();
    return sk->SkillId();
}

RoutineHandle SoldierSkillManager::ReleaseFirstOf(int32_t triggerType, int32_t fromRoutineId)
{
    // Only the first active skill of the type is run. If there is none, the caller gets an empty
    // handle.
    for (const Ref<SoldierSkill>& sk : activeSkill)
        if (sk->TriggerType() == triggerType)
            return owner->PushRunImmediate(fromRoutineId, sk->SkillId(), {});
    return {};
}

RoutineHandle SoldierSkillManager::ReleaseSkillOnDead()
{
    return ReleaseFirstOf(SkillData::TRIGGER_ON_DEAD, RoutineId_Soldier::Dead);
}

RoutineHandle SoldierSkillManager::ReleaseSkillOnSkillEnd(int32_t nowSkillId)
{
    return ReleaseFirstOf(SkillData::TRIGGER_ON_SKILL_END, nowSkillId);
}

void SoldierSkillManager::UpSkillDamage(const std::string& skillName, int64_t dHp)
{
    if (skillName.empty() || !std::isdigit(static_cast<unsigned char>(skillName.back())))
        return;
    // Only the last character is read, so "foo2" and "foo12" both count for slot 2.
    const auto index = static_cast<size_t>(skillName.back() - '0');
    if (index < skillTotalDam.size())
        skillTotalDam[index] += dHp;
    else
        skillTotalDam.push_back(dHp);
}

void SoldierSkillManager::AjustFCWithSkill(float, float, float& pDps, float& mDps) const
{
    float phySum = 0;
    float magSum = 0;
    float n = 0;
    float c = 0;
    for (size_t i = 0; i < activeSkill.size(); ++i)
    {
        const SoldierSkill& sk = *activeSkill[i];
        float p = 0;
        float m = 0;
        float dt = 0;
        sk.ComputeDps(p, m, dt);
        phySum += p;
        magSum += m;
        // The main skill adds its own damage but takes no place in the run of normal attacks
        // counted below.
        if (static_cast<int32_t>(i) == mainId)
            continue;
        if (sk.TriggerType() == SkillData::TRIGGER_ROUND)
        {
            // A round skill with trigger value 4 adds four attacks to n and one to c, the one it
            // replaces.
            n += static_cast<float>(static_cast<int32_t>(sk.TriggerValue()));
            c += 1;
        }
        else if (sk.TriggerType() == SkillData::TRIGGER_POUND)
        {
            n += 3.0f * static_cast<float>(owner->totalAtkCnt);
            c += 1;
        }
    }
    // No skill takes the place of a normal attack, so skill damage simply comes on top and the
    // division below is avoided.
    if (n < 1)
    {
        pDps += phySum;
        mDps += magSum;
        return;
    }
    // Normal damage is scaled by the share of attacks left over. With n = 4, c = 1 and 100 from
    // normal attacks, 75 remain and the skills' sum is added.
    pDps = phySum + (n - c) * pDps / n;
    mDps = magSum + (n - c) * mDps / n;
}
} // namespace zev
