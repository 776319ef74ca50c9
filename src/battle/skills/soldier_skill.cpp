#include "battle/skills/soldier_skill.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/dub_manager.h"
#include "core/debuger.h"
#include "core/fight_hud_info_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle_units.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

#include <algorithm>
#include <cmath>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;
using R = RoutineId_Soldier;

LevelBehaviour* Level()
{
    return LevelBehaviour::instance();
}

Text Cell(const List<Text>& row, size_t i)
{
    return i < row.Count() ? row[i] : Text();
}

std::string Cell0(const List<Text>& row, size_t i)
{
    const Text t = Cell(row, i);
    return t.IsNullOrEmpty() ? std::string() : t.str();
}

std::string Action(const List<Text>& row, size_t i)
{
    const Text t = ResTableFullNameWrapper::AjustActionFullName(Cell(row, i));
    return t.IsNullOrEmpty() ? std::string() : t.str();
}

float Float(const List<Text>& row, size_t i, float def)
{
    const Text t = Cell(row, i);
    return t.IsNullOrEmpty() ? def : LocalUtils::Utils::TryParse(t, def);
}

/// The unit's main skill, when it has one.
SoldierSkill* MainOf(const Soldier& unit)
{
    return unit.skills ? unit.skills->MainSkill() : nullptr;
}

StateRoutine StandInRelease(std::weak_ptr<SoldierSkill> weak)
{
    // The release routine proper belongs to the skill's execution; until then a release only does its
    // bookkeeping, so that triggers are spent and the charge restarts.
    if (auto skill = weak.lock())
    {
        skill->BeginRelease();
        skill->ClearSkillState();
    }
    co_return;
}

Routine IncQiOverTime(std::weak_ptr<SoldierSkill> weak, float startSec, float perSec, int32_t totalCnt)
{
    if (startSec > 0)
        co_await WaitSeconds(startSec);
    for (int32_t i = 0; i < totalCnt; ++i)
    {
        auto skill = weak.lock();
        if (!skill || !Soldier::Alive(skill->owner))
            co_return;
        skill->AddQi(perSec);
        skill.reset();
        co_await WaitSeconds(1);
    }
}
} // namespace

SoldierSkill::SoldierSkill(Soldier& owner_, Ref<SkillData> data, int32_t ithSkill, bool showHint_)
    : sData(std::move(data)), owner(&owner_), specParams(*this, sData->IsMultiStage())
{
    const LevelBehaviour* level = Level();
    effectRange = LocalUtils::AdditionalMath::AABB2D(2 * sData->effectDist, level ? level->RoadWidth() : 12.0f);
    mayBeInterrupted = true;
    isNormalAttack = sData->triggerType == SkillData::TRIGGER_ROUND && sData->triggerVal == 1.0f;
    name = sData->name.IsNullOrEmpty() ? std::string() : sData->name.str();
    SetResource(name, owner->job);
    doSkillId = R::Skill + ithSkill;
    aniId = actionFullName.empty() ? -1 : 20 + ithSkill;
    prepareAniId = prepareActionFullName.empty() ? -1 : 30 + ithSkill;
    if (sData->IsParamBox() && sData->paramBoxData)
        directBox = sData->paramBoxData->CreateRangeBox();
    showHint = showHint_;
    weaponChanged = sData->leftWeaponName.IsNullOrEmpty() && sData->rightWeaponName.IsNullOrEmpty();
    const SkillSpecParam& p = specParams.Param();
    toughMaxPercent = p.toughMaxPercent;
    toughIncType = p.toughIncType;
    triggerSituation = specParams.TriggerParam();
}

SoldierSkill::~SoldierSkill() = default;

Ref<SoldierSkill> SoldierSkill::Create(Soldier& owner, Ref<SkillData> sData, int32_t ithSkill, bool showHint)
{
    auto skill = std::make_shared<SoldierSkill>(owner, std::move(sData), ithSkill, showHint);
    if (!skill->colliderFullName.empty())
        skill->CreateSkillCollider(skill->colliderFullName);
    return skill;
}

void SoldierSkill::CreateSkillCollider(const std::string& fullName)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* obj = cache ? cache->CreateObject(fullName, false, nullptr) : nullptr;
    auto* collider = obj ? obj->GetComponent<ISkillCollider>() : nullptr;
    if (!collider)
        return;
    collider->SetSkill(shared_from_this());
    isSCGlobal = fullName.find("_world_") != std::string::npos;
    if (!isSCGlobal)
        LocalUtils::Utils::MakeParent(Handle<GameObject>(*obj), Handle<GameObject>(owner->gameObject()), true);
    skillCollider = Handle<ISkillCollider>(*collider);
}

Component* SoldierSkill::GetOwner()
{
    return owner;
}

bool SoldierSkill::IsRed()
{
    return owner->camp == CampType::Red;
}

bool SoldierSkill::IsOwnerAlive()
{
    return Soldier::Alive(owner);
}

void SoldierSkill::IncRound(bool accQi)
{
    owner->IncRound(accQi);
}

void SoldierSkill::PlaySkillBoxEnableSound()
{
    if (!targetSoundFullName.empty())
        owner->PlaySound(owner->actChannel.Get(), targetSoundFullName, targetSoundDelaySec, 1, false);
}

bool SoldierSkill::HasDamage()
{
    return sData->damFactor > 0;
}

void SoldierSkill::SetResource(const std::string& skillName, const std::string& jobName)
{
    ReadSpecialEntries();
    bootTime = sData->bootTime;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(ResTableNames::skill_res));
    if (!table)
        return;
    const Text key = ResTableFullNameWrapper::GetSkillFullName(Text(jobName), Text(skillName));
    List<Text> row = List<Text>::New();
    List<Text> names = List<Text>::New();
    if (!table->GetRowAll(key, row, names))
        return;
    ReadRow(row);
    WarmupResource();
}

void SoldierSkill::ReadRow(const List<Text>& row)
{
    const bool timed = sData->triggerType == SkillData::TRIGGER_TIME;
    const size_t needed = timed ? ResColumns + 1 : ResColumns;
    if (row.Count() < needed && !shortRowLogged)
    {
        // The row's missing columns keep their defaults; the table wants mending.
        shortRowLogged = true;
        LogError("skill_res row has " + std::to_string(row.Count()) + " of " + std::to_string(needed) + " columns");
    }
    prepareActionFullName = Action(row, 0);
    prepareFxFullName = Cell0(row, 2);
    prepareLeftHandFxFullName = Cell0(row, 3);
    prepareRightHandFxFullName = Cell0(row, 4);
    prepareChestFxFullName = Cell0(row, 5);
    prepareSoundFullName = Cell0(row, 6);
    prepareSoundDelaySec = Float(row, 7, 0);
    actionFullName = Action(row, 8);
    shootFxFullName = Cell0(row, 9);
    shootLeftHandFxFullName = Cell0(row, 10);
    shootRightHandFxFullName = Cell0(row, 11);
    shootChestFxFullName = Cell0(row, 12);
    shootSoundFullName = Cell0(row, 13);
    shootSoundDelaySec = Float(row, 14, 0);
    flyFxFullName = Cell0(row, 15);
    targetFxFullName = Cell0(row, 18);
    targetSoundFullName = Cell0(row, 19);
    targetSoundDelaySec = Float(row, 20, 0);
    hitFxFullName = Cell0(row, 21);
    hitChestFxFullName = Cell0(row, 22);
    hitHeadFxFullName = Cell0(row, 23);
    hitSoundFullName = Cell0(row, 24);
    hitSoundDelaySec = Float(row, 25, 0);
    dieType = Cell(row, 26).IsNullOrEmpty() ? 0 : LocalUtils::Utils::TryParse(Cell(row, 26), 0);
    hitShakeTime = Float(row, 28, 0);
    if (hitShakeTime > 0)
        hitShakeStrength = Float(row, 29, 0);
    // The collider box is made once the skill is shared (Create).
    if (sData->scopeType == SkillData::SCOPE_STATIC_COLLIDER_BOX)
        colliderFullName = Cell0(row, 30);
    buffHitFxFullName = Cell0(row, 31);
    buffHitChestFxFullName = Cell0(row, 32);
    buffHitHeadFxFullName = Cell0(row, 33);
    pushDieDist = Float(row, 34, 3);
    pushDieTime = Float(row, 35, 0.3f);
    shootHaloFxFullName = Cell0(row, 36);
    for (size_t i = 0; i < 4; ++i)
        shootAtkFxFullName[i] = Cell0(row, 37 + i);
    hitFxWorldFullName = Cell0(row, 41);
    flySpeedY = Float(row, 42, 0);
    flyLifeSec = Float(row, 43, 2.5f);
    if (timed)
    {
        cooldownRandSec = Float(row, 44, 0);
        cooldownSec = NextCooldown();
    }
}

void SoldierSkill::ReadSpecialEntries()
{
    const bool staged = sData->IsMultiStage();
    const List<int32_t>& en = sData->enbuffs;
    const size_t enStep = staged ? 5 : 4;
    const bool passive = sData->releaseType == SkillData::RELEASE_TYPE_PASSIVE;
    for (size_t i = 0; i + enStep <= en.Count(); i += enStep)
    {
        const int32_t id = en[i + 1];
        const int32_t value = en[i + 2];
        const int32_t ms = en[i + 3];
        const int32_t stage = staged ? en[i + 4] : -1;
        switch (id)
        {
        case B::summon:
            specParams.SetSummonParam(static_cast<float>(value) * 0.001f, static_cast<float>(ms) * 0.001f, stage);
            break;
        case B::saf:
            owner->summonFactor = DecodeSkillValue(value);
            break;
        case B::toughP:
            specParams.SetToughParam(DecodeSkillValue(value), stage);
            break;
        case B::gradeUp:
            if (!passive)
            {
                gradeType = GradeType::Up;
                gradeUpP = DecodeSkillValue(value);
                if (gradeUpP == 0)
                    gradeUpP = 1;
            }
            break;
        case B::gradeClear:
            if (!passive)
            {
                gradeType = GradeType::Clear;
                gradeClearP = DecodeSkillValue(value);
                if (gradeClearP == 0)
                    gradeClearP = 1;
            }
            break;
        case B::toughA:
            specParams.SetToughAdditionalParam(static_cast<int32_t>(DecodeSkillValue(value)), stage);
            break;
        case B::reviveOnDead:
            owner->autoReviveSec = DecodeSkillValue(value);
            break;
        case B::triggerParam:
            specParams.SetBuffTriggerParam(-value, -ms);
            break;
        default:
            break;
        }
    }
    const List<int32_t>& de = sData->debuffs;
    const size_t deStep = staged ? 4 : 3;
    for (size_t i = 0; i + deStep <= de.Count(); i += deStep)
    {
        const int32_t id = de[i];
        const int32_t value = de[i + 1];
        const int32_t third = de[i + 2];
        const int32_t stage = staged ? de[i + 3] : -1;
        switch (id)
        {
        case B::push:
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            specParams.SetPushTime(DecodeSkillValue(third), stage);
            break;
        case B::pushParam:
            specParams.SetPushDist(DecodeSkillValue(value), stage);
            specParams.SetHitType(third != 0 ? buffs::HitReactionType::CirclePush : buffs::HitReactionType::Push,
                                  stage);
            break;
        case B::bounce:
            specParams.SetHitType(buffs::HitReactionType::Bounce, stage);
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            break;
        case B::breakHit:
            specParams.SetHitType(buffs::HitReactionType::BreakHit, stage);
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            break;
        case B::skillDamAmp:
            specParams.SetDamAmpFactor(DecodeSkillValue(value), stage);
            specParams.SetDamAmpMask(third, stage);
            break;
        case B::skillDamAmpParam:
            specParams.SetDamAmpParam1(DecodeSkillValue(value), stage);
            specParams.SetDamAmpParam2(DecodeSkillValue(third), stage);
            break;
        case B::summon:
            specParams.SetSummonParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        case B::floatUp:
            specParams.SetFloatUpParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        case B::floatUpParam:
            specParams.SetFloatUpAdditionalParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        default:
            break;
        }
        if (B::WillBreakSkill(id))
            canInterruptEnemy = true;
        else if (B::IsAbilityDebuff(id) && sData->triggerType == SkillData::TRIGGER_BEGIN)
            hasDebuffHalo = true;
    }
}

void SoldierSkill::WarmupResource()
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    int32_t hitCount = 5;
    int32_t buffCount = 5;
    if (QualityManager::HitFx())
        if (const LevelBehaviour* level = Level())
        {
            hitCount = level->EstimateCnt(LevelBehaviour::GetEnemyCamp(owner->camp));
            buffCount = level->EstimateCnt(owner->camp);
        }
    auto warm = [cache](const std::string& fx, int32_t count)
    {
        if (!fx.empty())
            cache->WarmupObject(fx, count);
    };
    for (const std::string* fx :
         {&prepareFxFullName, &prepareLeftHandFxFullName, &prepareRightHandFxFullName, &prepareChestFxFullName,
          &shootFxFullName, &shootHaloFxFullName, &shootLeftHandFxFullName, &shootRightHandFxFullName,
          &shootChestFxFullName, &flyFxFullName, &targetFxFullName})
        warm(*fx, 1);
    for (const std::string& fx : shootAtkFxFullName)
        warm(fx, 1);
    for (const std::string* fx : {&hitFxFullName, &hitFxWorldFullName, &hitChestFxFullName, &hitHeadFxFullName})
        warm(*fx, hitCount);
    for (const std::string* fx : {&buffHitFxFullName, &buffHitChestFxFullName, &buffHitHeadFxFullName})
        warm(*fx, buffCount);
}

void SoldierSkill::InitQi(float initQi)
{
    rageVal = std::min(initQi, sData->triggerVal);
}

void SoldierSkill::AddQi(float qi)
{
    if (rageVal >= sData->triggerVal)
        return;
    rageVal += qi;
    if (rageVal > sData->triggerVal)
        rageVal = sData->triggerVal;
}

void SoldierSkill::AccQiByRound()
{
    if (owner->fightData)
        AddQi(owner->fightData->qiRoundFactor * owner->secPerAtk);
}

void SoldierSkill::AccQiByDmage(float dHp)
{
    if (!owner->fightData || !owner->oriFightData || owner->oriFightData->totalLife <= 0)
        return;
    AddQi(owner->fightData->qiDamFactor * 100 * dHp / static_cast<float>(owner->oriFightData->totalLife));
}

void SoldierSkill::AccQiByEnemyDead()
{
    if (owner->fightData)
        AddQi(owner->fightData->qiKillFactor);
}

float SoldierSkill::TeamLifeRatio() const
{
    const LevelBehaviour* level = Level();
    if (!level)
        return 1;
    double life = 0;
    double total = 0;
    for (const Handle<Soldier>& h : level->GetUs(owner->camp))
    {
        const Soldier* s = h.Get();
        if (!s || s->IsDoor() || !s->fightData)
            continue;
        life += static_cast<double>(s->fightData->life);
        total += static_cast<double>(s->oriFightData ? s->oriFightData->totalLife : s->fightData->totalLife);
    }
    return total > 0 ? static_cast<float>(life / total) : 1.0f;
}

float SoldierSkill::HurtSteps() const
{
    const int64_t base = owner->oriFightData ? owner->oriFightData->OriLife() : 0;
    if (base <= 0 || sData->triggerVal <= 0)
        return 0;
    return std::floor(hurt / static_cast<float>(base) / sData->triggerVal);
}

float SoldierSkill::ReadyRate() const
{
    if (runningCnt > 0)
        return 0;
    const float v = sData->triggerVal;
    float a = 0;
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_QI:
        a = v > 0 ? rageVal / v : 1.0f;
        break;
    case SkillData::TRIGGER_TIME:
        // No presentation row leaves the cool-down at 0: ready at once.
        a = cooldownSec > 0 ? (Time::time() - lastReleaseTime) / cooldownSec : 1.0f;
        break;
    case SkillData::TRIGGER_BEGIN:
        a = beginTriggered ? 0.0f : 1.0f;
        break;
    case SkillData::TRIGGER_HP_LOW_THAN:
        if (!hpLowThanTriggered && owner->fightData && owner->oriFightData)
        {
            const auto life = static_cast<float>(owner->fightData->life);
            const auto base = static_cast<float>(owner->oriFightData->life);
            a = life > 0 ? v * 0.01f * base / life : 1.0f;
        }
        break;
    case SkillData::TRIGGER_ENTER_BATTLEFIELD:
        a = !owner->IsObj() && owner->peaceTime > v ? 1.0f : 0.0f;
        break;
    case SkillData::TRIGGER_HURT:
        a = HurtSteps();
        break;
    case SkillData::TRIGGER_TEAM_FIRST_DEAD:
        a = firstDead == 1 ? 1.0f : 0.0f;
        break;
    case SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN:
        if (!teamLowerThanTriggered)
        {
            const float ratio = TeamLifeRatio();
            a = ratio > 0 ? v / ratio : 1.0f;
        }
        break;
    default:
        break;
    }
    if (!(a > 0))
        return 0;
    return a > 1 ? 1.0f : a;
}

float SoldierSkill::NextCooldown() const
{
    float spread = 0;
    if (cooldownRandSec > 0)
        if (LevelBehaviour* level = Level())
            spread = level->battleRandom().Range(-cooldownRandSec, cooldownRandSec);
    return sData->triggerVal + spread;
}

void SoldierSkill::BeginRelease()
{
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_TIME:
        cooldownSec = NextCooldown();
        break;
    case SkillData::TRIGGER_BEGIN:
        beginTriggered = true;
        break;
    case SkillData::TRIGGER_HP_LOW_THAN:
        if (ReadyRate() >= 1)
            hpLowThanTriggered = true;
        break;
    case SkillData::TRIGGER_HURT:
        if (const float a = HurtSteps(); a >= 1)
        {
            hurt = 0;
            gradeUp = static_cast<int32_t>(a);
        }
        break;
    case SkillData::TRIGGER_TEAM_FIRST_DEAD:
        if (firstDead == 1)
            firstDead = -1;
        break;
    case SkillData::TRIGGER_TEAM_HP_FIRST_LOWER_THAN:
        if (ReadyRate() >= 1)
            teamLowerThanTriggered = true;
        break;
    default:
        break;
    }
    lastReleaseTime = Time::time();
}

bool SoldierSkill::canNotSkill() const
{
    return owner->IsStunned() || (!isNormalAttack && owner->IsSilenced());
}

bool SoldierSkill::IsReady() const
{
    // Every term is free of side effects, so the cheap ones go first.
    return !routining && ReadyRate() == 1.0f && !canNotSkill() && IsDistReady();
}

namespace
{
/// The box's overlap rule for a bounding square: positive width and height (AABB2D::IsCircleInterBox).
bool Touches(Vector2 lb, Vector2 rt, const std::array<float, 4>& b)
{
    return std::max(b[0], lb.x) < std::min(b[1], rt.x) && std::max(b[2], lb.y) < std::min(b[3], rt.y);
}

bool Counts(const LevelBehaviour& level, const Soldier& s)
{
    return !s.IsTherion() && !(level.specId == 5 && !s.gameObject().activeSelf());
}
} // namespace

bool SoldierSkill::IsDistReady() const
{
    if (!sData->TargetEnemy() || sData->effectDist <= 0)
        return true;
    const LevelBehaviour* level = Level();
    if (!level)
        return false;
    effectRange.SetPivot(owner->pos, {0, 1});
    // The camp list itself, not a copy.
    for (const Handle<Soldier>& h : level->GetUs(LevelBehaviour::GetEnemyCamp(owner->camp)))
    {
        const Soldier* s = h.Get();
        if (!s || !Counts(*level, *s))
            continue;
        const Vector2 c = s->pos;
        const float r = s->bodyRadius;
        if (Touches(effectRange.leftBottom, effectRange.rightTop, {c.x - r, c.x + r, c.y - r, c.y + r}))
            return true;
    }
    return false;
}

void SoldierSkill::CollectEnemyBodies(const Soldier& owner, Bodies& bodies)
{
    bodies.clear();
    const LevelBehaviour* level = Level();
    if (!level)
        return;
    for (const Handle<Soldier>& h : level->GetUs(LevelBehaviour::GetEnemyCamp(owner.camp)))
        if (const Soldier* s = h.Get(); s && Counts(*level, *s))
        {
            const Vector2 c = s->pos;
            const float r = s->bodyRadius;
            bodies.push_back({c.x - r, c.x + r, c.y - r, c.y + r});
        }
}

bool SoldierSkill::IsReadyAmong(const Bodies& bodies) const
{
    if (routining || ReadyRate() != 1.0f || canNotSkill())
        return false;
    if (!sData->TargetEnemy() || sData->effectDist <= 0)
        return true;
    if (!Level())
        return false;
    effectRange.SetPivot(owner->pos, {0, 1});
    for (const std::array<float, 4>& b : bodies)
        if (Touches(effectRange.leftBottom, effectRange.rightTop, b))
            return true;
    return false;
}

bool SoldierSkill::IsInRange(const Soldier& enemy) const
{
    if (sData->effectDist <= 0)
        return true;
    effectRange.SetPivot(owner->pos, {0, 1});
    return effectRange.IsCircleInterBox(enemy.pos, enemy.bodyRadius);
}

bool SoldierSkill::IsRunning() const
{
    return Soldier::Alive(owner) && runningCnt > 0;
}

bool SoldierSkill::SkillHalted() const
{
    return beInterrupted || !Soldier::Alive(owner);
}

void SoldierSkill::ToRelease()
{
    if (!routining)
        owner->Post(doSkillId);
}

void SoldierSkill::ToReleaseFirst()
{
    owner->PostFirst(doSkillId);
}

bool SoldierSkill::MayInterruptEnemyMainSkill() const
{
    LevelBehaviour* level = Level();
    if (!level || !level->CheatPrepare(owner->camp) || !canInterruptEnemy)
        return false;
    std::vector<Handle<Soldier>>* list = level->GetMainSkilling(LevelBehaviour::GetEnemyCamp(owner->camp));
    if (!list)
        return false;
    const buffs::HitReactionType hitType = specParams.Param().hitType;
    for (size_t i = list->size(); i-- > 0;)
    {
        Soldier* s = (*list)[i].Get();
        if (!Soldier::Alive(s))
        {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        SoldierSkill* main = MainOf(*s);
        if (!IsInRange(*s) || !main || !main->IsRunning())
            continue;
        if (s->buff && s->buff->immune().Immune(hitType))
            continue;
        bool immune = false;
        const size_t step = sData->IsMultiStage() ? 4 : 3;
        for (size_t g = 0; g + step <= sData->debuffs.Count() && !immune; g += step)
            immune = s->buff && s->buff->immune().Immune(sData->debuffs[g]);
        if (!immune)
            return true;
    }
    return false;
}

void SoldierSkill::Subscribe(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    const std::shared_ptr<SoldierSkill> self = shared_from_this();
    if (hasDebuffHalo)
    {
        const MsgAction action(self, &SoldierSkill::OnSoldierCreate);
        on ? bus->Subscribe(MsgDef::Notify_SoldierCreate, action)
           : bus->Unsubscribe(MsgDef::Notify_SoldierCreate, action);
    }
    if (sData->triggerType == SkillData::TRIGGER_TEAM_FIRST_DEAD)
    {
        const MsgAction action(self, &SoldierSkill::OnTeamFirstDead);
        on ? bus->Subscribe(MsgDef::Notify_TeamFirstDead, action)
           : bus->Unsubscribe(MsgDef::Notify_TeamFirstDead, action);
    }
}

void SoldierSkill::Reactive()
{
    if (isActive)
        return;
    isActive = true;
    Subscribe(true);
    const std::weak_ptr<SoldierSkill> weak = weak_from_this();
    owner->Bind(
        doSkillId, [weak](int32_t, CoroutineBehaviour::Param) { return StandInRelease(weak); }, true);
    if (aniId >= 1)
        owner->BindAni(aniId, actionFullName, 0.15f);
    if (prepareAniId >= 1)
        owner->BindAni(prepareAniId, prepareActionFullName, 0.15f);
}

void SoldierSkill::Inactive()
{
    if (!isActive)
        return;
    isActive = false;
    ClearSkillState();
    Subscribe(false);
    owner->UnBind(doSkillId);
}

void SoldierSkill::Recycle()
{
    Inactive();
    if (ISkillCollider* collider = skillCollider.Get())
        LocalUtils::Utils::Free(collider->gameObject());
    skillCollider = nullptr;
}

void SoldierSkill::ClearSkillState()
{
    if (MainOf(*owner) == this)
    {
        if (LevelBehaviour* level = Level())
            level->RemoveMainSkilling(*owner);
        if (beInterrupted)
        {
            buffs::ShowHud(*owner, static_cast<int32_t>(FightHUDInfoType::Interupted), 0);
            if (owner->dubManager)
                owner->dubManager->StopDub();
        }
    }
    if (ISkillCollider* collider = skillCollider.Get())
        if (!collider->IsIndependent())
            collider->Halt();
    routining = false;
    rageVal = 0;
    runningCnt = 0;
    owner->isSkilling = false;
    mayBeInterrupted = true;
    owner->SetRenderQueue(2000);
    owner->EnableWeaponCollision(false);
}

void SoldierSkill::BattleBegin()
{
    lastReleaseTime = Time::time();
    if (ISkillCollider* collider = skillCollider.Get())
        collider->gameObject().SetActive(false);
    if (sData->incQiValEverySec > 0)
        owner->StartCoroutine(
            IncQiOverTime(weak_from_this(), sData->incQiStartSec, sData->incQiValEverySec, sData->incQiTotalCnt));
}

void SoldierSkill::OnSoldierCreate(const Variant& msg)
{
    Soldier* unit = msg.AsHandle<Soldier>().Get();
    if (!unit || unit->camp == owner->camp || !unit->buff)
        return;
    const size_t step = sData->IsMultiStage() ? 4 : 3;
    for (size_t g = 0; g + step <= sData->debuffs.Count(); g += step)
    {
        const int32_t id = sData->debuffs[g];
        const int32_t ms = sData->debuffs[g + 2];
        if (B::IsAbilityDebuff(id) && ms < 0)
            unit->buff->Enable(id, owner, this, static_cast<float>(sData->debuffs[g + 1]), static_cast<float>(ms));
    }
}

void SoldierSkill::OnTeamFirstDead(const Variant& msg)
{
    int32_t camp = -1;
    camp = msg.AsInt(-1);
    const bool own = (camp == 0) == (owner->camp == CampType::Red);
    if (own && firstDead == 0)
        firstDead = 1;
}

void SoldierSkill::LogError(const std::string& err) const
{
    Debuger::Log(err + " skillName: " + name + " solider: " + owner->gameObject().name, LogLevel::Error);
}

float SoldierSkill::Dam() const
{
    return owner->fightData ? owner->fightData->atk() * sData->damFactor : 0.0f;
}

int32_t SoldierSkill::SkillITriggerByBuff() const
{
    const auto& p = specParams.TriggerParam();
    return p ? p->triggerSkillId : -1;
}

void SoldierSkill::SetSkillITriggerByBuff(int32_t id)
{
    if (const auto& p = specParams.TriggerParam())
        p->triggerSkillId = id;
}

float SoldierSkill::NowValue() const
{
    switch (sData->triggerType)
    {
    case SkillData::TRIGGER_QI:
        return rageVal;
    case SkillData::TRIGGER_ROUND:
        return static_cast<float>(owner->round);
    case SkillData::TRIGGER_TIME:
        return Time::time();
    default:
        return 0;
    }
}

bool SoldierSkill::HasPhyDam() const
{
    return sData->damFactor > 0 && owner->oriFightData && owner->oriFightData->IsPhyAtk();
}

bool SoldierSkill::HasMagDam() const
{
    return sData->damFactor > 0 && !(owner->oriFightData && owner->oriFightData->IsPhyAtk());
}
} // namespace zev
