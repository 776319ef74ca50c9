// One release of a runtime skill: gating, the wait for the unit's other skill, the delay and aim, the main skill's
// preparation, the release clip and the dispatch of hits, the play-out, and the hand-over to the parent state.

#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/combat/soldier_damage.h"
#include "battle/skills/scope_hint.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/skill_release_steps.h"
#include "battle/skills/soldier_parts.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/plane_shadow.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier_looks.h"
#include "core/anim/my_tween.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;
using LocalUtils::Animations::MyTween;

constexpr const char* ShadowlessSkill = "xinzhangliao1";

bool IsNoPoint(Vector2 p)
{
    return p.x == SoldierSkill::NoPoint;
}

bool HasParent(const Soldier& unit, int32_t routineId)
{
    const auto& dict = unit.routines();
    const auto it = dict.find(routineId);
    return it != dict.end() && it->second->From();
}

void Face(Soldier& unit, Vector2 at)
{
    const Vector2 d = at - unit.Pos();
    if (d.sqrMagnitude() > 0)
        unit.transform().SetRotation(Quaternion::LookRotation({d.x, 0, d.y}));
}

void SetCulling(Soldier& unit, int32_t type)
{
    if (Animation* anim = unit.animation())
        anim->cullingType = static_cast<AnimationCullingType>(type);
}

/// One running release: what its steps share, and what its ends hand back to the parent state.
struct ReleaseRun
{
    SoldierSkill& sk;
    Soldier& u;
    const SkillData& d;
    BattleField* level;
    int32_t routineId;
    SoldierSkill* main;
    bool isMain;
    int32_t msgId = 0;
    CoroutineBehaviour::Param msgParam;
    bool shadowHidden = false;
};

// Every end: the state cleared, the queued requests, an after-skill trigger and a float-up handed back.
void Finish(ReleaseRun& r)
{
    SoldierSkill& sk = r.sk;
    Soldier& u = r.u;
    if (r.shadowHidden)
        if (PlaneShadow* shadow = u.planeShadow.Get())
            shadow->Show();
    sk.ClearSkillState();
    const bool parent = HasParent(u, r.routineId);
    for (const NextSkill& next : sk.nextSkills)
        if (parent)
            u.PendInParent(r.routineId, next.skillId, {});
    sk.nextSkills.clear();
    const int32_t oid = u.skills ? u.skills->GetOriginSkillId(sk) : -1;
    int32_t tid = -1;
    if (oid >= 0 && oid <= 2 && u.buff)
        tid = u.buff->trigger().DoTriggerAfterSkill(-8 - oid);
    if (parent && skills::IsSkillMsg(u, tid))
        u.PendFirstInParent(r.routineId, tid, {});
    if (parent && r.msgId == R::FloatUp)
        u.PendFirstInParent(r.routineId, R::FloatUp, r.msgParam);
    if (u.IsAlive() && r.level)
    {
        if (sk.gradeType == SoldierSkill::GradeType::Up && r.level->WouldHappen(sk.gradeUpP))
        {
            combat::GradeUp(u, sk.gradeUp);
            sk.gradeUp = 0;
        }
        else if (sk.gradeType == SoldierSkill::GradeType::Clear && r.level->WouldHappen(sk.gradeClearP))
            combat::GradeClear(u);
    }
    if (!sk.weaponChanged)
    {
        sk.weaponChanged = true;
        looks::ChangeWeapon(u, r.d.leftWeaponName.IsNullOrEmpty() ? std::string() : r.d.leftWeaponName.str(),
                            r.d.rightWeaponName.IsNullOrEmpty() ? std::string() : r.d.rightWeaponName.str());
    }
}

void DeadEnd(ReleaseRun& r)
{
    r.u.Run(R::Dead, {});
    Finish(r);
}

/// The run opens: the unit's peace ends, and a main skill's charge is halved on the first releases of a
/// half-charge level.
void Open(ReleaseRun& r)
{
    SoldierSkill& sk = r.sk;
    sk.routining = true;
    sk.nextSkills.clear();
    r.u.peaceTime = 0;
    if (const Animation* anim = r.u.animation())
        sk.originCullingType = static_cast<int32_t>(anim->cullingType);
    sk.runningCnt = 2;
    if (r.isMain && r.level && r.level->IsHalfQiLevel() && sk.halfQiCnt <= 2)
    {
        sk.sData->triggerVal *= 0.5f;
        ++sk.halfQiCnt;
    }
}

/// The unit is free: the release starts (the first special level's opening skill charges in full).
void Start(ReleaseRun& r)
{
    if (r.level && r.level->SpecId() == 1 && r.level->SpecPhase() == 0)
        r.sk.sData->triggerVal = 200;
    SetCulling(r.u, static_cast<int32_t>(AnimationCullingType::AlwaysAnimate));
    r.u.isSkilling = true;
    r.u.lastAtkTime = BattleField::FightTime();
    r.sk.BeginRelease();
}

/// The target the caller named (a unit, never a holy beast) and, on a first release, the clip and weapon-frame
/// test it asked for.
Soldier* ReadReleaseParam(SoldierSkill& sk, const Soldier& u, const CoroutineBehaviour::Param& param)
{
    Soldier* nowTarget = nullptr;
    if (!param.empty())
    {
        const Variant& first = param[0];
        if (first.kind() == Variant::Kind::Handle)
        {
            if (Soldier* unit = first.AsHandle<Soldier>().Get(); unit && !unit->IsTherion())
                nowTarget = unit;
            else if (!unit && first.AsHandle().Get())
                sk.LogError("the release's target is not a unit");
        }
        else if (!first.IsNull())
            sk.LogError("the release's target is not a unit");
    }
    if (sk.aniId < 0)
    {
        if (param.size() > 1 && param[1].kind() == Variant::Kind::Int)
            sk.aniId = param[1].AsInt();
        sk.weaponFrameTest = -1;
        if (param.size() > 2 && param[2].kind() == Variant::Kind::Int)
        {
            const int32_t i = param[2].AsInt();
            if (i >= 0 && static_cast<size_t>(i) < u.meleeTest.size())
                sk.weaponFrameTest = i;
        }
        sk.hasWeaponFrameTest = sk.weaponFrameTest >= 0;
    }
    return nowTarget;
}

/// The aimed unit or locked point of an enemy-targeting skill, the owner turned towards it.
Soldier* Aim(ReleaseRun& r, Soldier* nowTarget)
{
    SoldierSkill& sk = r.sk;
    Soldier* target = nullptr;
    sk.targetPos = {SoldierSkill::NoPoint, SoldierSkill::NoPoint};
    if (!r.d.TargetEnemy())
        return target;
    if (r.d.LockPosition())
        sk.targetPos = sk.AimPos(r.d.lockType);
    else
    {
        target = sk.AimPerson(nowTarget);
        if (target && target->IsDoor())
            sk.targetPos = target->Pos() - Vector2{0, target->bodyRadius};
        else if (target)
            sk.targetPos = target->Pos();
    }
    if (!IsNoPoint(sk.targetPos))
        Face(r.u, sk.targetPos);
    return target;
}

/// The main skill's preparation begins: scope hint, highlight, and the slow-down and close-up when it may cut an
/// enemy's main skill short (what it answers).
bool BeginPrepare(ReleaseRun& r, Soldier* target, float prepareTime)
{
    SoldierSkill& sk = r.sk;
    Soldier& u = r.u;
    BattleField* level = r.level;
    if (level)
        level->AddMainSkilling(u);
    const bool toSlow = sk.MayInterruptEnemyMainSkill();
    sk.isPreparing = true;
    if (sk.prepareHint)
        sk.prepareHint->HintScope(target, sk.targetPos);
    if (level)
        level->SkillHighlight().Enable(&u, LevelHighlight::Type::Release);
    float slowScale = 1;
    if (toSlow && level)
    {
        level->SetLastSlow(&u);
        const float before = Time::timeScale();
        level->SkillSlow().SlowOne();
        if (BattleCamera* cam = BattleCamera::instance())
            cam->StartCloseup(Handle<Behaviour>(u), prepareTime);
        slowScale = level->SkillSlow().Scale();
        sk.PlayPrepareFx(slowScale, before < 1);
    }
    else
        sk.PlayPrepareFx(1, false);
    skills::PlayPrepareClip(sk, slowScale);
    return toSlow;
}

/// Whether the preparation breaks off this frame: death, the run ended, a control effect, or a float-up.
bool PrepareBroken(ReleaseRun& r)
{
    SoldierSkill& sk = r.sk;
    Soldier& u = r.u;
    if (!Soldier::Alive(&u))
    {
        u.Run(R::Dead, {});
        return true;
    }
    if (sk.runningCnt <= 0)
        return true;
    if (sk.canNotSkill())
    {
        sk.beInterrupted = true;
        return true;
    }
    int32_t id = 0;
    CoroutineBehaviour::Param body;
    while (u.GetMessage(r.routineId, id, body))
        if (id == R::FloatUp)
        {
            r.msgId = id;
            r.msgParam = std::move(body);
            sk.beInterrupted = true;
            return true;
        }
    return false;
}

/// The preparation's clock: time since it began, slowed with the battle unless this unit slowed it.
struct PrepareClock
{
    float prepareTime;
    float halfTime;
    float duringTime = 0;
    // Differences of real time in double: the clock runs on from battle to battle.
    double now = Time::realTimeAsDouble();
    double last = now;
};

/// One frame of preparation; true once it is over. A boss swells over the first part of it and shrinks back
/// over the rest.
bool PrepareOver(ReleaseRun& r, PrepareClock& c)
{
    Soldier& u = r.u;
    auto dt = static_cast<float>(c.now - c.last);
    if (r.level)
        if (const Soldier* slow = r.level->LastSlow().Get(); slow && slow != &u)
            dt *= Time::timeScale();
    c.duringTime += dt;
    if (c.duringTime >= c.prepareTime)
        return true;
    c.last = c.now;
    if (u.camp != CampType::Black)
        return false;
    const float f =
        c.duringTime < c.halfTime
            ? MyTween::Tween(MyTween::TweenType::EaseOutCubic, 1, Soldier::MAIN_BOSS_SCALE, c.duringTime / c.halfTime)
            : MyTween::Tween(MyTween::TweenType::Linear, Soldier::MAIN_BOSS_SCALE, 1,
                             (c.duringTime - c.halfTime) / (c.prepareTime - c.halfTime));
    u.transform().SetLocalScale(u.localScale * f);
    return false;
}

void EndPrepare(ReleaseRun& r, bool toSlow)
{
    SoldierSkill& sk = r.sk;
    Soldier& u = r.u;
    looks::RenderNormalQueue(u);
    u.transform().SetLocalScale(u.localScale);
    sk.isPreparing = false;
    if (sk.prepareHint)
        sk.prepareHint->StopHint();
    if (!r.level)
        return;
    if (toSlow && r.level->LastSlow().Get() == &u)
    {
        r.level->SetLastSlow(nullptr);
        r.level->SkillSlow().Clear();
        r.level->SkillHighlight().Clear();
        if (BattleCamera* cam = BattleCamera::instance())
            cam->StopCloseup(Handle<Behaviour>(u), 0.8f);
    }
    r.level->SkillHighlight().DisableOne();
}

/// The release itself: boot time, clip, shot, hits, then a single-stage skill's buffs and summons.
void ReleaseHits(ReleaseRun& r, const std::shared_ptr<SoldierSkill>& self, Soldier* target)
{
    SoldierSkill& sk = r.sk;
    if (sk.bootTime > 0)
        sk.CountBootTime(sk.bootTime);
    skills::PlayReleaseClip(sk);
    sk.PlayShootFx();
    skills::DispatchHits(sk, target);
    if (!r.d.IsMultiStage())
    {
        if (r.d.TargetFriend())
        {
            const std::weak_ptr<SoldierSkill> weak = self;
            sk.DelayAction(
                r.d.hitTime,
                [weak]
                {
                    if (auto s = weak.lock())
                        s->DoEnbuff();
                },
                false, false);
        }
        if (sk.specParams.Param().summonParam)
            sk.DoSummon(sk.targetPos);
    }
    if (sk.Name() == ShadowlessSkill)
        if (PlaneShadow* shadow = r.u.planeShadow.Get())
        {
            shadow->Hide();
            r.shadowHidden = true;
        }
}

/// The requests that reach a playing-out release: a float-up ends it, skill requests queue for the parent, and
/// the main skill's request ends another skill's play-out. Whether the play-out ends.
bool PlayOutEnded(ReleaseRun& r)
{
    SoldierSkill& sk = r.sk;
    int32_t id = 0;
    CoroutineBehaviour::Param body;
    while (r.u.GetMessage(r.routineId, id, body))
    {
        if (id == R::FloatUp)
        {
            r.msgId = id;
            r.msgParam = std::move(body);
            return true;
        }
        if (!skills::IsSkillMsg(r.u, id))
            continue;
        NextSkill next{id, std::move(body)};
        const bool known = std::find(sk.nextSkills.begin(), sk.nextSkills.end(), next) != sk.nextSkills.end();
        if (!r.isMain && r.main && id == r.main->doSkillId)
        {
            if (!known)
                sk.nextSkills.push_back(std::move(next));
            sk.beInterrupted = true;
            return true;
        }
        if (!known)
            sk.nextSkills.push_back(std::move(next));
    }
    return false;
}

} // namespace

StateRoutine SoldierSkill::DoSkill(std::shared_ptr<SoldierSkill> self, int32_t routineId,
                                   CoroutineBehaviour::Param param)
{
    SoldierSkill& sk = *self;
    if (sk.routining)
        co_return;
    Soldier& u = *sk.owner;
    SoldierSkill* const main = u.skills ? u.skills->MainSkill() : nullptr;
    ReleaseRun r{sk, u, *sk.sData, BattleField::Current(), routineId, main, main == &sk, 0, {}, false};
    Open(r);
    if (sk.canNotSkill())
    {
        sk.beInterrupted = true;
        Finish(r);
        co_return;
    }
    sk.beInterrupted = false;

    // The unit's other skill first.
    while (u.isSkilling)
    {
        if (!Soldier::Alive(&u))
        {
            DeadEnd(r);
            co_return;
        }
        if (sk.runningCnt < 1)
        {
            Finish(r);
            co_return;
        }
        co_yield StateYield::NextFrame();
    }

    Start(r);
    Soldier* const nowTarget = ReadReleaseParam(sk, u, param);
    if (r.d.delayReleaseSec > 0)
        co_yield StateYield::Seconds(r.d.delayReleaseSec);
    if (u.IsWise())
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_WiseSkill,
                           Variant(VariantList{Variant(sk.Name()), Variant(u.camp == CampType::Red)}));
    Soldier* const target = Aim(r, nowTarget);

    if (r.isMain)
    {
        const float prepareTime = r.d.prepareSec;
        const bool toSlow = BeginPrepare(r, target, prepareTime);
        PrepareClock clock{prepareTime, 0.8f * prepareTime};
        bool broken = false;
        looks::RenderLastQueue(u);
        for (;;)
        {
            broken = PrepareBroken(r);
            if (broken || PrepareOver(r, clock))
                break;
            co_yield StateYield::NextFrame();
            clock.now = Time::realTimeAsDouble();
        }
        EndPrepare(r, toSlow);
        if (broken)
        {
            Finish(r);
            co_return;
        }
    }

    sk.mayBeInterrupted = r.d.breakableAfterPrepare;
    if (sk.HasPreEnbuff(target))
        while (sk.WaitPreEnbuff())
        {
            if (!Soldier::Alive(&u))
            {
                DeadEnd(r);
                co_return;
            }
            co_yield StateYield::NextFrame();
        }
    ReleaseHits(r, self, target);

    // The play-out, until the run counter drops or a request ends it.
    for (;;)
    {
        if (!Soldier::Alive(&u))
        {
            DeadEnd(r);
            co_return;
        }
        if (sk.canNotSkill())
        {
            sk.beInterrupted = true;
            break;
        }
        if (sk.runningCnt < 2 || PlayOutEnded(r))
            break;
        co_yield StateYield::NextFrame();
    }
    Finish(r);
}

} // namespace zev
