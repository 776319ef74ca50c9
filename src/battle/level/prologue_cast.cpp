/*
 * Finds or creates the units of a scripted scene and carries out the script's small actions on
 * them: binding clips, playing them with a follow-up, moving a unit along a line, marching and
 * dying. Units are kept as handles and looked up again at each use, so one that vanishes between
 * two frames is skipped. Clip ids have to be bound before they can be played, and an id that
 * cannot be played triggers its follow-up at once. Stop switches the character controller off and
 * MarchForward switches it on again, so direct placement and walking take turns.
 */
#include "battle/level/prologue_cast.h"

#include "battle/ai/state_support.h"
#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/unit_states.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "protocol/messages/battle_units.h"

#include <string>
#include <utility>

namespace zev::prologue
{
namespace
{
using R = RoutineId_Soldier;

constexpr float CreatedIntensity = 3.3333333f;
constexpr float ClipFade = 0.15f;

// Ties the number the script plays to a clip name. The same id means a different clip for each
// role: 180, for instance, is bound for ten roles under ten names.
struct Clip
{
    int32_t id;
    const char* name;
};

// The switch has no default, so a compiler can warn when a new role lacks a case. RoleCount and
// values outside the enum end in an empty list, which binds nothing.
std::vector<Clip> ClipsOf(Role role)
{
    switch (role)
    {
    case ZhaoYun:
        return {{102, "job80_zhaoyun_camera1_1_2"},
                {140, "job80_zhaoyun_camera1_4_0"},
                {180, "job80_zhaoyun_camera1_8_0"},
                {123, "job80_zhaoyun_camera1_3_0"},
                {124, "job80_zhaoyun_camera1_3_0_1"}};
    // The three soldiers share ids 100 to 103, so the script can give them the same order without
    // asking which one it has.
    case SoldierA:
        return {{100, "job13_xiaobing1_camera1_1_0"},
                {101, "job13_xiaobing1_camera1_1_1"},
                {102, "job13_xiaobing1_camera1_1_2"},
                {103, "job13_xiaobing1_camera1_1_3"}};
    case SoldierB:
        return {{100, "job13_xiaobing2_camera1_1_0"},
                {101, "job13_xiaobing2_camera1_1_1"},
                {102, "job13_xiaobing2_camera1_1_2"},
                {103, "job13_xiaobing2_camera1_1_3"}};
    case SoldierC:
        return {{100, "job13_xiaobing3_camera1_1_0"},
                {101, "job13_xiaobing3_camera1_1_1"},
                {102, "job13_xiaobing3_camera1_1_2"},
                {103, "job13_xiaobing3_camera1_1_3"}};
    case GuoJia:
        return {{121, "job40_guojia_camera1_2_1"}, {180, "job40_guojia_camera1_8_0"}};
    case SiMaYi:
        return {{121, "job72_simayi_camera1_2_1"},
                {131, "job72_simayi_camera1_3_1"},
                {160, "job72_simayi_camera1_6_0"},
                {180, "job72_simayi_camera1_8_0"}};
    // Here and for CaiWenJi, 122 is the clip that follows 121; the other enemy generals have no
    // 122 and go on to the standing animation.
    case DianWei:
        return {{121, "job70_dianwei_camera1_2_1"}, {122, "job70_prepare1"}, {180, "job70_dianwei_camera1_8_0"}};
    case CaiWenJi:
        return {{121, "job73_caiwenji_camera1_2_1"}, {122, "job73_idle"}, {180, "job73_caiwenji_camera1_8_0"}};
    case XiaHouDun:
        return {{121, "job38_xiahoudun_camera1_2_1"}, {180, "job38_xiahoudun_camera1_8_0"}};
    case WeiYan:
        return {{100, "job35_weiyan_camera1_1_0"},   {101, "job35_weiyan_camera1_1_1"},
                {102, "job35_weiyan_camera1_1_2"},   {121, "job35_weiyan_camera1_2_0_1"},
                {122, "job35_weiyan_camera1_2_0_2"}, {140, "job35_weiyan_camera1_4_0"},
                {180, "job35_weiyan_camera1_8_0"},   {123, "job35_weiyan_camera1_3_0"},
                {124, "job35_weiyan_camera1_3_0_1"}};
    case ZhuGeLiang:
        return {{150, "job39_zhugeliang_camera1_5_0"},
                {170, "job39_zhugeliang_camera1_7_0"},
                {180, "job39_zhugeliang_camera1_8_0"}};
    case HuangYueYing:
        return {{150, "job29_huangyueying_camera1_5_0"}, {180, "job29_huangyueying_camera1_8_0"}};
    case JiangWei:
        return {{150, "job71_jiangwei_camera1_5_0"}, {180, "job71_jiangwei_camera1_8_0"}};
    case RoleCount:
        break;
    }
    return {};
}

// An id counts as playable only if the unit knows it and an animation state stands behind it.
// PlayOnceThen relies on this to avoid waiting for an end that would not come.
bool Playable(const Soldier& unit, int32_t id)
{
    const auto info = unit.GetAniInfo(id);
    return info && info->state;
}
} // namespace

const char* RoleName(Role role)
{
    // The order must match the Role enum, since the role is the index. A surplus name does not
    // compile, but a missing one would leave a null pointer at the end.
    static constexpr std::array<const char*, RoleCount> names = {
        "zhaoyun", "weiyan",   "soldier A", "soldier B",  "soldier C",    "guojia",  "simayi",
        "dianwei", "caiwenji", "xiahoudun", "zhugeliang", "huangyueying", "jiangwei"};
    return role < RoleCount ? names[role] : "?";
}

// Null covers both a role that was never filled and a unit that has since gone. The role is used
// as an index unchecked, so it must be below RoleCount.
Soldier* Cast::Need(Role role)
{
    if (Soldier* unit = units[role].Get())
        return unit;
    // The flag is not reset here, so a role that is asked for again and again warns once.
    if (!missingLogged[role])
    {
        missingLogged[role] = true;
        Debuger::Log(std::string("prologue: no unit for ") + RoleName(role) + "; its steps are skipped",
                     LogLevel::Warning);
    }
    return nullptr;
}

// Null definitions are skipped. The first name that contains part decides: if its creation fails
// the result is null, and later matches are not tried.
Soldier* CreatePlayerUnit(LevelBehaviour& level, std::string_view part)
{
    for (const Ref<WarriorData>& wd : level.playerData)
    {
        if (!wd || wd->warriorName.str().find(part) == std::string::npos)
            continue;
        Soldier* unit = FlockBase::CreateSoldier(CampType::Red, *wd, Soldier::FightMode::Positive);
        if (unit)
            looks::SetLocalIntensity(*unit, CreatedIntensity);
        return unit;
    }
    return nullptr;
}

void PickEnemies(const LevelBehaviour& level, Cast& cast)
{
    static constexpr std::array<std::pair<Role, std::string_view>, 5> generals = {{{GuoJia, "guojia"},
                                                                                   {SiMaYi, "simayi"},
                                                                                   {DianWei, "dianwei"},
                                                                                   {CaiWenJi, "caiwenji"},
                                                                                   {XiaHouDun, "xiahoudun"}}};
    // The index counts empty handles too: if position 1 is empty, SoldierB stays unset and
    // position 2 still becomes SoldierC.
    for (std::size_t i = 0; i < level.activeEnemy.size(); ++i)
    {
        Soldier* unit = level.activeEnemy[i].Get();
        if (!unit)
            continue;
        if (i < 3)
        {
            // Relies on SoldierA, SoldierB and SoldierC being neighbours in the enum: i = 2 gives
            // SoldierA + 2, which is SoldierC.
            cast.units[SoldierA + i] = Handle<Soldier>(*unit);
            continue;
        }
        bool general = false;
        for (const auto& [role, part] : generals)
            if (unit->gameObject().name.find(part) != std::string::npos)
            {
                general = true;
                // The unit found first keeps the role; a later one with the same name part does
                // not replace it.
                if (!cast.units[role].Get())
                    cast.units[role] = Handle<Soldier>(*unit);
                break;
            }
        if (!general)
            cast.foot.emplace_back(*unit);
    }
}

void BindClips(Soldier& unit, Role role)
{
    for (const Clip& clip : ClipsOf(role))
        unit.BindAni(clip.id, clip.name, ClipFade);
}

// Does nothing for a unit without a controller, so callers need not check.
void ControllerOn(Soldier& unit, bool on)
{
    if (CharacterController* controller = unit.cc.Get())
        controller->SetEnabled(on);
}

// Stopping the coroutines also ends a move begun by StartMoveOver, which would otherwise go on
// placing the unit. The controller stays off until ControllerOn or MarchForward enables it.
void Stop(Soldier& unit)
{
    unit.StopAll();
    unit.StopAllCoroutines();
    ControllerOn(unit, false);
}

// The controller comes first because Stop may have left it off. The move state must be bound
// before Run asks for it, hence the check in between.
void MarchForward(Soldier& unit)
{
    ControllerOn(unit, true);
    if (!unit.IsBound(R::Move))
    {
        // The battle start cleared the states of the hidden enemies; they are bound again.
        unit.started = false;
        frame::Begin(unit);
    }
    unit.Run(R::Move, ai::MoveParam(Soldier::MoveState::Forward));
}

void Show(Soldier& unit, bool shown)
{
    unit.gameObject().SetActive(shown);
}

// In the fallback, then runs before this function returns, so whatever it touches must be ready at
// the call. An empty then is accepted there.
void PlayOnceThen(Soldier& unit, int32_t once, std::function<void()> then)
{
    if (!Playable(unit, once))
    {
        Debuger::Log("prologue: " + unit.gameObject().name + " cannot play clip " + std::to_string(once),
                     LogLevel::Warning);
        if (then)
            then();
        return;
    }
    unit.PlayAnimationOnce(once, {}, {}, std::move(then), true, 1.0f);
}

void PlayOnceThenPlay(Soldier& unit, int32_t once, int32_t next)
{
    // The follow-up runs when the clip ends, possibly many frames later, so it holds a handle and
    // not a reference to a unit that may be gone.
    const Handle<Soldier> kept(unit);
    PlayOnceThen(unit, once,
                 [kept, next]
                 {
                     if (Soldier* u = kept.Get())
                         u->Play(next, false, true);
                 });
}

// Takes its arguments by value because the routine outlives the call that starts it; references to
// the caller's temporaries would dangle after the first wait.
Routine MoveOver(Handle<Soldier> unit, Vector2 from, Vector2 to, Vector2 facing, float seconds,
                 std::function<void()> onStep)
{
    auto step = [unit, from, to, facing, onStep](float t)
    {
        if (Soldier* u = unit.Get())
        {
            // Linear in t: from (3.77, 49.19) to (3.77, 49.742), t = 0.5 gives (3.77, 49.466).
            const Vector2 at = from + (to - from) * t;
            life::Place(*u, at.x, at.y, facing);
        }
        // Runs even when the unit is gone, so a caller that hangs other work on the steps keeps
        // getting them until the time is up.
        if (onStep)
            onStep();
    };
    co_await LocalUtils::Utils::TimeLerp01(seconds, true, step, false);
}

// The coroutine belongs to the unit, so Stop on that unit cuts the move short wherever it happens
// to be.
void StartMoveOver(Soldier& unit, Vector2 from, Vector2 to, Vector2 facing, float seconds)
{
    unit.StartCoroutine("PrologueMove", MoveOver(Handle<Soldier>(unit), from, to, facing, seconds));
}

// Life is set to zero before the broadcast, so listeners already find the unit without life. A
// unit without fight data skips that step but is still reported.
void Die(Soldier& unit)
{
    if (unit.fightData)
        unit.SetLife(0);
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Broadcast(MsgDef::Notify_SoldierDead, Variant(Handle<Soldier>(unit)));
}
} // namespace zev::prologue
