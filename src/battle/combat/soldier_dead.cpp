// The Dead and AutoRevive states: a unit dies the way its killer chose, tells the level, sinks and vanishes; the
// fox companion hovers behind its living summoner while its life refills instead.
#include "battle/combat/soldier_dead.h"

#include "battle/ai/soldier_crowd.h"
#include "battle/ai/state_support.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/stage/plane_shadow.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "core/fight_hud_info_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/routine.h"
#include "engine/transform.h"

#include <memory>
#include <string>

namespace zev
{
using namespace ai;
using R = RoutineId_Soldier;

namespace
{
// Compared with the game object's whole name, so renaming the object would switch off the revival.
constexpr const char* kFox = "zhaohuan_huangyueying2_huli";
constexpr const char* kFoxSummoner = "wujiang_huangyueying";
constexpr int32_t kAniDoorIdle3 = 2;
constexpr int32_t kAniParry = 5;
constexpr int32_t kAniDieFront = 8;
constexpr int32_t kAniDieBack = 9;
constexpr int32_t kInvincible = 14;
constexpr int32_t kHealFx = 11;
constexpr float kFloatWaitBound = 10.0f;
constexpr float kReturnSec = 0.6f;
constexpr int32_t kSinkFrames = 8;
// Eight steps of 0.1 lower the body by 0.8 in total; a unit without a death clip drops the same
// distance in one move.
constexpr float kSinkStep = 0.1f;

void Notify(int32_t msgId, Soldier& unit)
{
    // The notice is dropped when there is no message center.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(msgId, Variant(Handle<Soldier>(unit)));
}

// The screen stops the voice line and plays the death cry of clip (-1: none).
void Died(Soldier& unit, int32_t clip)
{
    // Queued as a level event rather than acted on here; without a current field nothing is
    // emitted.
    if (BattleField* field = BattleField::Current())
        field->events.Emit(UnitDied{Handle<Soldier>(unit), clip});
}

// One and a half forward vectors behind the owner and one right vector aside. With forward (0, 1)
// and right (1, 0), an owner at (0, 0) gives (1, -1.5).
Vector2 FollowGoal(const Soldier& owner)
{
    return owner.Pos() - BattleField::GetForward(owner.camp) * 1.5f + BattleField::GetRight(owner.camp);
}

/// The summoner while he lives; else the companion dies with him (null).
Soldier* SummonerOrDie(Soldier& companion, const Handle<Soldier>& owner)
{
    // The handle is resolved anew on each call, since the summoner may be gone by the next frame.
    Soldier* o = owner.Get();
    if (Soldier::Alive(o))
        return o;
    // Life goes to 0 before the Dead state starts, so the unit does not count as alive while
    // dying. A caller that gets null must end its own routine at once, because the unit has
    // already been sent to another state.
    companion.SetLife(0);
    companion.Run(R::Dead, {});
    return nullptr;
}

/// A loop's clock: a frame more on every pass but the first.
void TickAfterFirst(float& dt, bool& first)
{
    // The first pass therefore runs at time 0, and a movement begins exactly at its start
    // position.
    if (!first)
        dt += FrameTime();
    first = false;
}

void PlaceAt(Soldier& unit, Vector2 p)
{
    // Sets the plane position and the body together, with the body at height 0.
    unit.MoveTo(p, {p.x, 0, p.y});
}

// The summoner's death takes her fox along; a fox dies for good only once its summoner has. Answers the living
// summoner that revives this fox.
Soldier* FoxSummonerToReviveBy(const Soldier& unit)
{
    BattleField* level = BattleField::Current();
    if (!level)
        return nullptr;
    const std::string& name = unit.gameObject().name;
    const std::vector<Handle<Soldier>>& us = level->GetUs(unit.camp);
    if (name == kFoxSummoner)
    {
        const std::string prefix = Soldier::GetSummonPrefix("huangyueying2");
        // Searches from the end of the camp's list and takes only the last match.
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (Soldier* s = it->Get(); s && s->gameObject().name.find(prefix) != std::string::npos)
            {
                // Only the life is set here; the fox's own states deal with its death. The
                // summoner herself gets null below and dies normally.
                if (s->fightData)
                    s->SetLife(0);
                break;
            }
    }
    else if (name == kFox)
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (Soldier* s = it->Get(); Soldier::Alive(s) && s->gameObject().name == kFoxSummoner)
                return s;
    return nullptr;
}

// How the killer chose to end the unit: its die type and, for the blows that move it, their direction and push.
struct DeathBlow
{
    Soldier::DieType dieType = Soldier::DieType::Normal;
    Vector2 forceDir;
    // Distance and time used when a push arrives without its full set of parameters.
    float pushDist = 3;
    float pushTime = 0.3f;
};

// The parameters are read by position: 0 the die type, 1 the direction, 2 the push distance, 3 the
// push time. Castle attackers ignore them and die the normal way.
DeathBlow DeathBlowOf(const Soldier& unit, const Soldier::Param& param)
{
    DeathBlow blow;
    if (!unit.IsCastleAttacker() && !param.empty())
        blow.dieType = static_cast<Soldier::DieType>(param[0].AsInt());
    const auto dieType = blow.dieType;
    if ((dieType == Soldier::DieType::BlowAway || dieType == Soldier::DieType::CircleBlowAway) && param.size() > 1)
        blow.forceDir = param[1].AsVector2();
    // Needs all four values. With fewer, the direction stays at its default and the push keeps
    // distance 3 and time 0.3.
    if ((dieType == Soldier::DieType::Push || dieType == Soldier::DieType::CirclePush) && param.size() > 3)
    {
        blow.forceDir = param[1].AsVector2();
        blow.pushDist = param[2].AsFloat();
        blow.pushTime = param[3].AsFloat();
    }
    return blow;
}
} // namespace

namespace combat
{
StateRoutine DoDead(Soldier& unit, int32_t routineId, Soldier::Param param)
{
    unit.moveState = Soldier::MoveState::NotInMove;
    // Comes before any cleanup or message, so a fox that will revive is never announced as dead.
    if (Soldier* summoner = FoxSummonerToReviveBy(unit))
    {
        unit.Run(R::AutoRevive, TargetParam(summoner));
        co_return;
    }
    const DeathBlow blow = DeathBlowOf(unit, param);
    const Soldier::DieType dieType = blow.dieType;
    const Vector2 forceDir = blow.forceDir;
    if (dieType == Soldier::DieType::FloatUp)
    {
        // A float-up that is missing, finished or suspended would never land by itself, so only
        // one in progress is waited for; otherwise a new one is started.
        const auto& recs = unit.routines();
        const auto floatRec = recs.find(R::FloatUp);
        if (floatRec != recs.end() && floatRec->second->running && !floatRec->second->suspended)
        {
            // The float-up in flight lands first, but a stuck one holds the death at most this long.
            float sec = 0;
            while (sec < kFloatWaitBound && unit.GetState(R::FloatUp) == CoroutineBehaviour::State::Running)
            {
                co_yield StateYield::NextFrame();
                sec += FrameTime();
            }
        }
        else
        {
            Soldier::Param up;
            // Passes on parameters 1 to 3 and fills gaps with 0, so a killer that gave only type
            // and direction yields direction, 0, 0.
            for (std::size_t k = 1; k < 4; ++k)
                up.push_back(k < param.size() ? param[k] : Variant(0.0f));
            // Runs the float-up as a child of this state, which goes on only when the child is
            // done.
            StateYield child = unit.PushRunImmediate(routineId, R::FloatUp, up);
            co_yield child;
        }
    }
    life::ClearState(unit);
    // Sent after any float-up has landed and the state is cleared, so not at the moment life
    // reached 0.
    Notify(MsgDef::Notify_SoldierDead, unit);
    // A door keeps standing in its last clip: it neither sinks nor sends the vanish message.
    if (unit.IsDoor())
    {
        unit.Play(kAniDoorIdle3, false, true);
        Died(unit, -1);
        co_return;
    }
    const int32_t aniId = (dieType == Soldier::DieType::BlowAway || dieType == Soldier::DieType::CircleBlowAway ||
                           dieType == Soldier::DieType::FloatUp)
                              ? kAniDieBack
                              : kAniDieFront;
    // A death clip that is not bound never reports its end: such a unit sinks at once so that it still vanishes.
    const bool bound = unit.HasAni(aniId);
    // Runs beside this state, so the body slides while the death clip plays.
    if (dieType == Soldier::DieType::Push || dieType == Soldier::DieType::CirclePush)
        unit.StartCoroutine(ai::DoPushback(unit, forceDir, blow.pushDist, blow.pushTime, false));
    // Turns the unit to face against the force, so that it falls backward along it. A zero
    // direction is skipped because no rotation can be built from it.
    if (dieType == Soldier::DieType::BlowAway || dieType == Soldier::DieType::CircleBlowAway)
        if (forceDir.sqrMagnitude() > 0)
            unit.transform().SetRotation(Quaternion::LookRotation({-forceDir.x, 0, -forceDir.y}));
    // Shared with the finish callback, which may still hold it after this routine is gone. It
    // starts false without a clip, so the wait below ends at once.
    auto deading = std::make_shared<bool>(bound);
    if (bound)
    {
        const Soldier::FinishAction done = [deading] { *deading = false; };
        unit.PlayAniOnceWithFx(aniId, true, {}, done, true, 1.0f);
    }
    Died(unit, bound ? aniId : -1);
    while (*deading)
        co_yield StateYield::NextFrame();
    if (PlaneShadow* shadow = unit.planeShadow.Get())
        shadow->Hide();
    // Counts frames, not seconds, so the sinking takes less time at a higher frame rate.
    if (bound)
        for (int32_t k = 0; k < kSinkFrames; ++k)
        {
            unit.MoveBody(unit.transform().position() - Vector3{0, kSinkStep, 0});
            co_yield StateYield::NextFrame();
        }
    else
        unit.MoveBody(unit.transform().position() - Vector3{0, kSinkStep * kSinkFrames, 0});
    if (Animation* anim = unit.animation())
        anim->Stop();
    // The last step, after the body has sunk and its animation has stopped.
    Notify(MsgDef::Notify_SoldierVanish, unit);
}

StateRoutine DoAutoRevive(Soldier& unit, int32_t, Soldier::Param param)
{
    // Also the number of refill steps in OnReviveHp, so it must be set before that routine starts.
    unit.autoReviveSec = 5;
    if (unit.gameObject().name != kFox || !unit.fightData)
        co_return;
    // Stays empty if no target was passed; the first check in the loop then lets the fox die.
    Handle<Soldier> owner;
    if (Soldier* o = UnitAt(param, 0))
        owner = Handle<Soldier>(*o);
    // The fox has to count as alive while it hovers; OnReviveHp allows for this one point when it
    // sizes its last step.
    unit.SetLife(1);
    // Given the duration -1 and taken off by the Terminate call when the revival completes.
    if (unit.buff)
        unit.buff->Enable(kInvincible, &unit, nullptr, 0, -1);
    CharacterController* controller = unit.cc.Get();
    // Off while the unit is placed directly each frame; it is switched on again before the fox
    // goes back to Idle or Move.
    if (controller)
        controller->SetEnabled(false);
    const float reviveSec = 5;
    unit.Play(kAniParry, false, true);
    const Vector2 startPos = unit.Pos();
    float dt = 0;
    bool first = true;
    // Glides from a fixed start to a goal recomputed each frame, so it still arrives if the
    // summoner walks on. At 0.3 of the 0.6 seconds it is halfway.
    while (dt < kReturnSec)
    {
        TickAfterFirst(dt, first);
        Soldier* o = SummonerOrDie(unit, owner);
        if (!o)
            co_return;
        const Vector2 goal = FollowGoal(*o);
        if (goal == unit.Pos())
            break;
        PlaceAt(unit, Vector2::Lerp(startPos, goal, dt / kReturnSec));
        co_yield StateYield::NextFrame();
    }
    // The life refills one step a second beside this state, which follows the summoner meanwhile.
    auto reviving = std::make_shared<bool>(true);
    unit.StartCoroutine(OnReviveHp(unit, owner, reviving));
    dt = 0;
    first = true;
    for (;;)
    {
        TickAfterFirst(dt, first);
        Soldier* o = SummonerOrDie(unit, owner);
        if (!o)
            co_return;
        // Whichever comes first: the five seconds here or the refill reporting that it is done.
        if (dt >= reviveSec || !*reviving)
        {
            if (unit.buff)
                unit.buff->Terminate(kInvincible);
            if (controller)
                controller->SetEnabled(true);
            const BattleField* level = BattleField::Current();
            if (level && level->NoEnemy(unit.camp))
                unit.Run(R::Idle, {});
            else
                unit.Run(R::Move, MoveParam(Soldier::MoveState::Forward));
            co_return;
        }
        // The fox runs while its summoner marches or seeks, and otherwise holds the ready pose.
        const bool marching = o->moveState == Soldier::MoveState::Forward || o->moveState == Soldier::MoveState::Seek;
        PlayRandomStart(unit, marching ? Soldier::Ani_run : Soldier::Ani_prepare);
        const Vector2 goal = FollowGoal(*o);
        const Vector2 face = o->Pos() - goal;
        if (face.sqrMagnitude() > 0)
            unit.transform().SetRotation(Quaternion::LookRotation({face.x, 0, face.y}));
        PlaceAt(unit, goal);
        co_yield StateYield::NextFrame();
    }
}

// Shares the flag reviving with DoAutoRevive and clears it after the last step, which lets that
// state finish.
Routine OnReviveHp(Soldier& unit, Handle<Soldier> owner, std::shared_ptr<bool> reviving)
{
    const int32_t cnt = static_cast<int32_t>(unit.autoReviveSec);
    const int64_t base = unit.oriFightData ? unit.oriFightData->life : 0;
    const auto dhp = static_cast<int64_t>(static_cast<double>(base) / cnt);
    // Whole steps lose the fraction, so the last one makes up the rest. For 1003 life in 5 steps,
    // dhp is 200 and lastDhp is 1003 - 1 - 800 = 202, and 1 + 800 + 202 is 1003 again.
    const int64_t lastDhp = base - 1 - dhp * (cnt - 1);
    if (unit.buff)
        unit.buff->ShowBuffFx(kHealFx, true);
    for (int32_t i = 0; i < cnt; ++i)
    {
        // Checked before each step, so losing the summoner stops the refill and sends the fox to
        // its death.
        if (!Soldier::Alive(owner.Get()) || !unit.fightData)
        {
            if (unit.fightData)
                unit.SetLife(0);
            unit.Run(R::Dead, {});
            co_return;
        }
        const auto amount = static_cast<int32_t>(i == cnt - 1 ? lastDhp : dhp);
        unit.SetLife(unit.fightData->life + amount);
        // Other healing in the meantime can push life past the full value. It is then cut back and
        // the refill ends early, without a number or message for this step.
        if (unit.fightData->life > base)
        {
            unit.SetLife(base);
            break;
        }
        buffs::ShowHud(unit, static_cast<int32_t>(FightHUDInfoType::HealHp), amount);
        // Healing travels on the damage message as a negative amount.
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                           life::DecreaseBloodPayload(unit, Soldier::HitDamType::Normal, -amount));
        zev::Wait second = WaitSeconds(1.0f);
        co_await second;
    }
    if (unit.buff)
        unit.buff->ShowBuffFx(kHealFx, false);
    *reviving = false;
}

namespace
{
constexpr int32_t kAniWin1 = 11;
} // namespace

// Returns at once; the celebration runs as a coroutine on the unit.
void Win(Soldier& unit, bool dub, bool waitSkillToFinish)
{
    unit.StartCoroutine(DoWin(unit, dub, waitSkillToFinish));
}

Routine DoWin(Soldier& unit, bool dub, bool waitSkillToFinish)
{
    if (!unit.IsAlive())
        co_return;
    // Lets a running skill finish, looking again each frame, before the routines are halted below.
    while (waitSkillToFinish && unit.isSkilling)
        co_await NextFrame();
    looks::SwitchShader(unit, Soldier::ShaderType::Normal);
    // Stops the unit's states before the win clip, since one still running could change the
    // animation under it.
    unit.HaltAndClearAllRoutines();
    life::ClearState(unit);
    if (dub)
        if (BattleField* field = BattleField::Current())
            field->events.Emit(UnitVoiced{Handle<Soldier>(unit), UnitVoiced::Line::Win});
    // Without this clip no finish callback would come and the wait below would not end, so the
    // second win pose starts directly.
    if (!unit.HasAni(kAniWin1))
    {
        looks::PlayWin2(unit);
        co_return;
    }
    auto finished = std::make_shared<bool>(false);
    const Soldier::FinishAction done = [finished] { *finished = true; };
    unit.PlayAniOnceWithFx(kAniWin1, true, {}, done, true, 1.0f);
    while (!*finished)
        co_await NextFrame();
    looks::PlayWin2(unit);
}

// Unlike Win, this acts at once and does not wait for a skill; a dead unit is left as it is.
void Lose(Soldier& unit)
{
    if (!unit.IsAlive())
        return;
    life::RecycleState(unit, true);
    PlayRandomStart(unit, Soldier::Ani_prepare);
}
} // namespace combat
} // namespace zev
