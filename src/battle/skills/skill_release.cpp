// One release of a runtime skill: gating, the wait for the unit's other skill, the delay and aim, the main skill's
// preparation, the release clip and the dispatch of hits, the play-out, and the hand-over to the parent state.

#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/combat/soldier_damage.h"
#include "battle/skills/scope_hint.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/skill_release_steps.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/plane_shadow.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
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
    const Vector2 d = at - unit.pos;
    if (d.sqrMagnitude() > 0)
        unit.transform().SetRotation(Quaternion::LookRotation({d.x, 0, d.y}));
}

void SetCulling(Soldier& unit, int32_t type)
{
    if (Animation* anim = unit.animation())
        anim->cullingType = static_cast<AnimationCullingType>(type);
}

} // namespace

StateRoutine SoldierSkill::DoSkill(std::shared_ptr<SoldierSkill> self, int32_t routineId,
                                   CoroutineBehaviour::Param param)
{
    SoldierSkill& sk = *self;
    if (sk.routining)
        co_return;
    Soldier& u = *sk.owner;
    const SkillData& d = *sk.sData;
    BattleField* level = BattleField::Current();
    sk.routining = true;
    int32_t msgId = 0;
    CoroutineBehaviour::Param msgParam;
    sk.nextSkills.clear();
    u.peaceTime = 0;
    if (const Animation* anim = u.animation())
        sk.originCullingType = static_cast<int32_t>(anim->cullingType);
    SoldierSkill* const main = u.skills ? u.skills->MainSkill() : nullptr;
    const bool isMain = main == &sk;
    sk.runningCnt = 2;
    bool shadowHidden = false;

    // Every end: the state cleared, the queued requests, an after-skill trigger and a float-up handed back.
    const auto finish = [&]
    {
        if (shadowHidden)
            if (PlaneShadow* shadow = u.planeShadow.Get())
                shadow->Show();
        sk.ClearSkillState();
        const bool parent = HasParent(u, routineId);
        for (const NextSkill& next : sk.nextSkills)
            if (parent)
                u.PendInParent(routineId, next.skillId, {});
        sk.nextSkills.clear();
        const int32_t oid = u.skills ? u.skills->GetOriginSkillId(sk) : -1;
        int32_t tid = -1;
        if (oid >= 0 && oid <= 2 && u.buff)
            tid = u.buff->trigger().DoTriggerAfterSkill(-8 - oid);
        if (parent && u.IsSkillMsg(tid))
            u.PendFirstInParent(routineId, tid, {});
        if (parent && msgId == R::FloatUp)
            u.PendFirstInParent(routineId, R::FloatUp, msgParam);
        if (u.IsAlive() && level)
        {
            if (sk.gradeType == GradeType::Up && level->WouldHappen(sk.gradeUpP))
            {
                combat::GradeUp(u, sk.gradeUp);
                sk.gradeUp = 0;
            }
            else if (sk.gradeType == GradeType::Clear && level->WouldHappen(sk.gradeClearP))
                combat::GradeClear(u);
        }
        if (!sk.weaponChanged)
        {
            sk.weaponChanged = true;
            u.ChangeWeapon(d.leftWeaponName.IsNullOrEmpty() ? std::string() : d.leftWeaponName.str(),
                           d.rightWeaponName.IsNullOrEmpty() ? std::string() : d.rightWeaponName.str());
        }
    };
    const auto deadEnd = [&]
    {
        u.Run(R::Dead, {});
        finish();
    };

    // Charge halved on the first releases of a half-charge level.
    if (isMain && level && level->IsHalfQiLevel() && sk.halfQiCnt <= 2)
    {
        sk.sData->triggerVal *= 0.5f;
        ++sk.halfQiCnt;
    }
    if (sk.canNotSkill())
    {
        sk.beInterrupted = true;
        finish();
        co_return;
    }
    sk.beInterrupted = false;

    while (u.isSkilling)
    {
        if (!Soldier::Alive(&u))
        {
            deadEnd();
            co_return;
        }
        if (sk.runningCnt < 1)
        {
            finish();
            co_return;
        }
        co_yield StateYield::NextFrame();
    }

    if (level && level->SpecId() == 1 && level->SpecPhase() == 0)
        sk.sData->triggerVal = 200;
    SetCulling(u, static_cast<int32_t>(AnimationCullingType::AlwaysAnimate));
    u.isSkilling = true;
    u.lastAtkTime = BattleField::FightTime();
    sk.BeginRelease();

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
    if (d.delayReleaseSec > 0)
        co_yield StateYield::Seconds(d.delayReleaseSec);
    if (u.IsWise())
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_WiseSkill,
                           Variant(VariantList{Variant(sk.Name()), Variant(u.camp == CampType::Red)}));

    Soldier* target = nullptr;
    sk.targetPos = {NoPoint, NoPoint};
    if (d.TargetEnemy())
    {
        if (d.LockPosition())
            sk.targetPos = sk.AimPos(d.lockType);
        else
        {
            target = sk.AimPerson(nowTarget);
            if (target && target->IsDoor())
                sk.targetPos = target->pos - Vector2{0, target->bodyRadius};
            else if (target)
                sk.targetPos = target->pos;
        }
        if (!IsNoPoint(sk.targetPos))
            Face(u, sk.targetPos);
    }

    const float prepareTime = d.prepareSec;
    if (isMain)
    {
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

        bool breakFlag = false;
        float duringTime = 0;
        // Differences of real time in double: the clock runs on from battle to battle.
        double now = Time::realTimeAsDouble();
        double last = now;
        const float halfTime = 0.8f * prepareTime;
        u.RenderLastQueue();
        for (;;)
        {
            if (!Soldier::Alive(&u))
            {
                u.Run(R::Dead, {});
                breakFlag = true;
            }
            else if (sk.runningCnt <= 0)
                breakFlag = true;
            else if (sk.canNotSkill())
            {
                sk.beInterrupted = true;
                breakFlag = true;
            }
            else
            {
                int32_t id = 0;
                CoroutineBehaviour::Param body;
                while (u.GetMessage(routineId, id, body))
                    if (id == R::FloatUp)
                    {
                        msgId = id;
                        msgParam = std::move(body);
                        sk.beInterrupted = true;
                        breakFlag = true;
                        break;
                    }
            }
            if (breakFlag)
                break;
            auto dt = static_cast<float>(now - last);
            if (level)
                if (const Soldier* slow = level->LastSlow().Get(); slow && slow != &u)
                    dt *= Time::timeScale();
            duringTime += dt;
            if (duringTime >= prepareTime)
                break;
            last = now;
            if (u.camp == CampType::Black)
            {
                const float f = duringTime < halfTime
                                    ? MyTween::Tween(MyTween::TweenType::EaseOutCubic, 1, Soldier::MAIN_BOSS_SCALE,
                                                     duringTime / halfTime)
                                    : MyTween::Tween(MyTween::TweenType::Linear, Soldier::MAIN_BOSS_SCALE, 1,
                                                     (duringTime - halfTime) / (prepareTime - halfTime));
                u.transform().SetLocalScale(u.localScale * f);
            }
            co_yield StateYield::NextFrame();
            now = Time::realTimeAsDouble();
        }
        u.RenderNormalQueue();
        u.transform().SetLocalScale(u.localScale);
        sk.isPreparing = false;
        if (sk.prepareHint)
            sk.prepareHint->StopHint();
        if (level)
        {
            if (toSlow && level->LastSlow().Get() == &u)
            {
                level->SetLastSlow(nullptr);
                level->SkillSlow().Clear();
                level->SkillHighlight().Clear();
                if (BattleCamera* cam = BattleCamera::instance())
                    cam->StopCloseup(Handle<Behaviour>(u), 0.8f);
            }
            level->SkillHighlight().DisableOne();
        }
        if (breakFlag)
        {
            finish();
            co_return;
        }
    }

    sk.mayBeInterrupted = d.breakableAfterPrepare;
    if (sk.HasPreEnbuff(target))
        while (sk.WaitPreEnbuff())
        {
            if (!Soldier::Alive(&u))
            {
                deadEnd();
                co_return;
            }
            co_yield StateYield::NextFrame();
        }
    if (sk.bootTime > 0)
        sk.CountBootTime(sk.bootTime);
    skills::PlayReleaseClip(sk);
    sk.PlayShootFx();
    skills::DispatchHits(sk, target);
    if (!d.IsMultiStage())
    {
        if (d.TargetFriend())
        {
            const std::weak_ptr<SoldierSkill> weak = self;
            sk.DelayAction(
                d.hitTime,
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
        if (PlaneShadow* shadow = u.planeShadow.Get())
        {
            shadow->Hide();
            shadowHidden = true;
        }

    for (;;)
    {
        if (!Soldier::Alive(&u))
        {
            deadEnd();
            co_return;
        }
        if (sk.canNotSkill())
        {
            sk.beInterrupted = true;
            break;
        }
        if (sk.runningCnt < 2)
            break;
        bool ended = false;
        int32_t id = 0;
        CoroutineBehaviour::Param body;
        while (!ended && u.GetMessage(routineId, id, body))
        {
            if (id == R::FloatUp)
            {
                msgId = id;
                msgParam = std::move(body);
                ended = true;
            }
            else if (u.IsSkillMsg(id))
            {
                NextSkill next{id, std::move(body)};
                if (!isMain && main && id == main->doSkillId)
                {
                    if (std::find(sk.nextSkills.begin(), sk.nextSkills.end(), next) == sk.nextSkills.end())
                        sk.nextSkills.push_back(std::move(next));
                    sk.beInterrupted = true;
                    ended = true;
                }
                else if (std::find(sk.nextSkills.begin(), sk.nextSkills.end(), next) == sk.nextSkills.end())
                    sk.nextSkills.push_back(std::move(next));
            }
        }
        if (ended)
            break;
        co_yield StateYield::NextFrame();
    }
    finish();
}

} // namespace zev
