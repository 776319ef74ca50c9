// The skill system's functions over a unit, and the unit's parts it makes, ticks, reloads and clears: they live
// here, in the skills' folder above the buffs, so that the unit's own folder never includes them.
#include "battle/skills/soldier_parts.h"

#include "battle/buffs/soldier_buffs.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/plane_shadow.h"
#include "battle/stage/stage_assets.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
Soldier::Soldier() = default;

Soldier::~Soldier() = default;

void Soldier::Awake()
{
    AnimationBehaviour::Awake();
    tCheckSkill = std::make_unique<LocalUtils::EveryDeltaTime>(SkillTickSeconds);
    skills = std::make_unique<SkillManager>(*this);
    // The buffs belong to binding; a unit woken without it still answers its control tests.
    buff = std::make_unique<Buffs>(*this);
    renderQueue = 2000;
}

void Soldier::Update()
{
    if (!started || !IsAlive() || !tCheckSkill || !tCheckSkill->IsReady())
        return;
    skills->UpdateInFrame();
    const Vector3 p = transform().position();
    transform().SetPosition({p.x, 0, p.z});
}

void Soldier::Revive(const WarriorData& wd)
{
    if (!StageAssets::ActorShadow() && planeShadow)
    {
        LocalUtils::Utils::Free(planeShadow);
        planeShadow = nullptr;
    }
    if (Collider* own = OwnCollider())
        own->SetEnabled(true);
    if (HitListener* listener = hitListener.Get())
        if (auto* volume = listener->gameObject().GetComponent<Collider>())
            volume->SetEnabled(true);
    fightData = FightData::Compute(*wd.data);
    oriFightData = FightData::Compute(*wd.data);
    soldierId = NextSoldierId();
    if (!skills->HasSkill())
        skills->Reload(wd.skill, wd.mainSkillId, wd.lq);
    started = false;
    SubscribeSounding();
    killCnt = 0;
    lastAtkTime = NeverAttacked;
    // A pooled unit reports only this life's statistics in the battle result.
    totalDam = 0;
    normalDam = 0;
    totaltreatment = 0;
}

void Soldier::ClearState()
{
    summonOwner = nullptr;
    skills->Clear();
    buff->Terminate();
    EnableWeaponCollision(false);
    SetRenderQueue(2000);
    if (Collider* own = OwnCollider())
        own->SetEnabled(false);
    if (CharacterController* controller = Controller())
        controller->SetEnabled(false);
    if (HitListener* listener = hitListener.Get())
        if (auto* volume = listener->gameObject().GetComponent<Collider>())
            volume->SetEnabled(false);
    round = 0;
    lockCnt = 0;
    isSkilling = false;
    attackId = 0;
    isForcing = false;
    _atkSpeedFactor = 1;
    hitByAtkAning = false;
    atkState = AttackState::Stopped;
    hitBySkillState = HitBySkillState::Stopped;
    transform().SetLocalScale(localScale);
    freezeCnt = 0;
    peaceTime = 0;
    isMoveSlow = false;
    SetLocalIntensity(1);
    started = false;
    otherSkillSounding = 0;
    attacker = nullptr;
    lockTarget = nullptr;
    moveState = MoveState::NotInMove;
    UnsubscribeSounding();
    BattleField* level = BattleField::Current();
    if (level && level->LastSlow().Get() == this)
    {
        level->SetLastSlow(nullptr);
        level->SkillSlow().Clear();
        level->SkillHighlight().Clear();
        if (BattleCamera* cam = BattleCamera::instance())
            cam->StopCloseup(Handle<Behaviour>(*this), 0.1f);
    }
}

void Soldier::IncRound(bool accQi)
{
    ++round;
    if (accQi)
        skills->AccQiByRound();
}

void Soldier::ReloadSkills(const WarriorData& data)
{
    skills->Reload(data.skill, data.mainSkillId, data.lq);
}
} // namespace zev

namespace zev::skills
{
std::vector<int64_t> GetSkillDamage(const Soldier& unit)
{
    return unit.skills ? unit.skills->GetSkillDamage() : std::vector<int64_t>{};
}

void ReloadSkillForShow(Soldier& unit, const WarriorData& wd)
{
    unit.buff->Terminate();
    if (const BattleField* level = BattleField::Current())
        for (Soldier* enemy : level->GetEnemies(unit.camp))
            if (enemy && enemy->buff)
                enemy->buff->Terminate();
    if (wd.skill.IsNullOrEmpty())
        return;
    if (const Ref<SkillData>& first = wd.skill[0])
        unit.grade = first->grade;
    unit.skills->Reload(wd.skill, wd.mainSkillId, wd.lq);
    unit.ReloadSoldierFxForShow(wd);
}

void BeginSkills(Soldier& unit)
{
    unit.skills->OnBattleBegin();
}

bool IsSkillMsg(const Soldier& unit, int32_t routineId)
{
    return unit.skills && unit.skills->IsSkillMsg(routineId);
}

bool CanBeInterrupted(const Soldier& unit)
{
    return unit.skills && unit.skills->MayBeInterrupted() &&
           !(unit.buff && unit.buff->IsEnabled(SkillData::BuffIds::invincible));
}

int32_t RoundSkillId(Soldier& unit)
{
    return unit.skills ? unit.skills->GetRoundSkillId() : -1;
}

int32_t PoundSkillId(Soldier& unit)
{
    return unit.skills ? unit.skills->GetPoundSkillId() : -1;
}

void AccSkillHurt(Soldier& unit, float dHp)
{
    if (unit.skills)
        unit.skills->AccHurt(dHp);
}

void AccQiByDamage(Soldier& unit, float dHp)
{
    if (unit.skills)
        unit.skills->AccQiByDamage(dHp);
}

void AccQiByEnemyDead(Soldier& unit)
{
    if (unit.skills)
        unit.skills->AccQiByEnemyDead();
}

void SetSkillGrade(Soldier& unit, int32_t value)
{
    if (unit.skills)
        unit.skills->SetGrade(value);
}
} // namespace zev::skills
