// The prologue's opening: zhaoyun's walk, weiyan and the three soldiers, the charge and the tap's aftermath.
#include "battle/ai/soldier_states.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/prologue_script.h"
#include "battle/level/unit_states.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zev::prologue
{
// Units are compared by address, so a second call for the same unit changes nothing, and an
// expired handle in the list matches none.
void AddPlayer(LevelBehaviour& level, Soldier& unit)
{
    const bool listed = std::any_of(level.player.begin(), level.player.end(),
                                    [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
    if (!listed)
        level.player.emplace_back(unit);
}

// A role without a unit is passed over and the others are still placed.
void Place(Cast& cast, const std::vector<Placement>& placements, Vector2 facing)
{
    for (const Placement& p : placements)
        if (Soldier* unit = cast.Need(p.role))
            life::Place(*unit, p.at.x, p.at.y, facing);
}

// Does nothing when there is no battle camera.
void Shake(float strength, float seconds)
{
    if (BattleCamera* cam = BattleCamera::instance())
        cam->Shake(strength, seconds);
}

void EffectAt(const char* name, Vector3 at)
{
    if (FXManager* fx = FXManager::instance())
        fx->PlayWorld(name, at, {}, {});
}

// Each unit found starts the one found before it, which leaves the last one over to be awaited
// here; the routine thus ends with that unit's move. With moves for A, B and C and no unit for B,
// finding C starts A, and C's move is awaited. If no unit is found it returns at once. The moves
// are taken by value, so lastMove points into the routine's own copy.
Routine MoveTogether(Shared p, std::vector<Move> moves, Vector2 facing, float seconds)
{
    Soldier* last = nullptr;
    const Move* lastMove = nullptr;
    for (const Move& m : moves)
        if (Soldier* unit = p->cast.Need(m.role))
        {
            if (last)
                StartMoveOver(*last, lastMove->from, lastMove->to, facing, seconds);
            last = unit;
            lastMove = &m;
        }
    if (!last)
        co_return;
    Routine run = MoveOver(Handle<Soldier>(*last), lastMove->from, lastMove->to, facing, seconds);
    co_await run;
}

// The role's handle is written only when a unit was made; otherwise Need is left to answer for the
// missing one.
Soldier* Create(Prologue& p, Role role, const char* part)
{
    if (Soldier* unit = CreatePlayerUnit(p.level, part))
        p.cast.units[role] = Handle<Soldier>(*unit);
    return p.cast.Need(role);
}
// Places zhaoyun at (0, -17), where PhaseOne's walk begins, and binds the clips of every role that
// has a unit by now. weiyan is made later, so PhaseTwo binds his.
void PhaseZero(Prologue& p)
{
    if (Soldier* zhaoyun = Create(p, ZhaoYun, "zhaoyun"))
    {
        life::Place(*zhaoyun, 0, -17, Ahead);
        zhaoyun->Play(AniStand, false, true);
        BindClips(*zhaoyun, ZhaoYun);
    }
    PickEnemies(p.level, p.cast);
    for (Role role : {SoldierA, SoldierB, SoldierC, GuoJia, SiMaYi, DianWei, CaiWenJi, XiaHouDun})
        if (Soldier* unit = p.cast.Need(role))
            BindClips(*unit, role);
}

// Without zhaoyun there is no walk to report back, so the phase is moved to 2 directly and the
// script does not stall.
void PhaseOne(Prologue& p)
{
    Soldier* zhaoyun = p.cast.Need(ZhaoYun);
    if (!zhaoyun)
    {
        p.level.updateSpecPhase(2);
        return;
    }
    AddPlayer(p.level, *zhaoyun);
    p.level.StartSoldier(*zhaoyun);
    // The callback runs later, from a routine on the unit, so it holds a handle and checks that
    // the level still exists.
    const Handle<LevelBehaviour> level(p.level);
    auto toPhaseTwo = [level]
    {
        if (LevelBehaviour* l = level.Get())
            l->updateSpecPhase(2);
    };
    // The walk ends at -1.9, just beyond the -2 that zhaoyun has to pass before weiyan appears.
    zhaoyun->StartCoroutine("PrologueMove",
                            MoveOver(Handle<Soldier>(*zhaoyun), {0, -17}, {0, -1.9f}, Ahead, 2, std::move(toPhaseTwo)));
}

// The only wait stands at the top and the rest runs in one go, which is what lets the list of
// plain pointers below stay valid. A wait added further down would call for handles instead.
Routine PhaseTwo(Shared p)
{
    co_await WaitSeconds(0.5f);
    Cast& cast = p->cast;
    if (Soldier* zhaoyun = cast.Need(ZhaoYun))
    {
        zhaoyun->visionRange = ScriptVision;
        ai::Prepare(*zhaoyun);
        zhaoyun->Play(AniStand, false, true);
    }
    if (Soldier* weiyan = Create(*p, WeiYan, "weiyan"))
    {
        weiyan->visionRange = ScriptVision;
        AddPlayer(p->level, *weiyan);
        life::Place(*weiyan, -0.1f, 52.85f, Ahead);
        weiyan->Play(AniPrepare, false, true);
    }
    // The soldiers stand at about y 55 to 56 facing back, and weiyan at 52.85 facing ahead, so the
    // two sides look at each other.
    Place(cast, {{SoldierA, {-1.53f, 55.437f}}, {SoldierB, {0.133f, 55.927f}}, {SoldierC, {1.287f, 55.026f}}}, Back);
    std::vector<Soldier*> stopped;
    for (Role role : {SoldierA, SoldierB, SoldierC})
        if (Soldier* unit = cast.Need(role))
        {
            Show(*unit, true);
            if (Animation* ani = unit->animation())
                ani->cullingType = AnimationCullingType::AlwaysAnimate;
        }
    for (const Handle<Soldier>& h : cast.foot)
        if (Soldier* unit = h.Get())
            Show(*unit, true);
    if (Soldier* weiyan = cast.Need(WeiYan))
        BindClips(*weiyan, WeiYan);
    for (Role role : {WeiYan, SoldierA, SoldierB, SoldierC})
        if (Soldier* unit = cast.Need(role))
            stopped.push_back(unit);
    for (const Handle<Soldier>& h : cast.foot)
        if (Soldier* unit = h.Get())
            stopped.push_back(unit);
    for (Soldier* unit : stopped)
    {
        Stop(*unit);
        unit->Play(AniPrepare, false, true);
    }
    p->level.updateSpecPhase(3);
}

// Starts clips and effects only and leaves the phase as it is.
void PhaseFour(Prologue& p)
{
    static constexpr std::array<const char*, 3> effects = {"fx_person_job13_xiaobing1_camera1_1_0",
                                                           "fx_person_job13_xiaobing2_camera1_1_0",
                                                           "fx_person_job13_xiaobing3_camera1_1_0"};
    for (Role role : {WeiYan, SoldierA, SoldierB, SoldierC})
        if (Soldier* unit = p.cast.Need(role))
        {
            Stop(*unit);
            PlayOnceThenPlay(*unit, 100, 101);
        }
    // Relies on SoldierA, SoldierB and SoldierC being consecutive values of Role: i = 1 gives
    // SoldierB and the xiaobing2 effect.
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (Soldier* unit = p.cast.Need(static_cast<Role>(SoldierA + i)))
            if (FXManager* fx = FXManager::instance())
                fx->PlayLocal(effects[i], &unit->transform(), {}, {});
}

// Moves on to phase 6 about 1.37 s after it starts: 0.87 s of charge and 0.5 s of waiting. Without
// zhaoyun the charge is left out and only the half second remains.
Routine PhaseFive(Shared p)
{
    Cast& cast = p->cast;
    for (Role role : {WeiYan, SoldierA, SoldierB, SoldierC})
        if (Soldier* unit = cast.Need(role))
        {
            Stop(*unit);
            unit->Play(102, false, true);
        }
    Soldier* zhaoyun = cast.Need(ZhaoYun);
    if (zhaoyun)
    {
        life::Place(*zhaoyun, -0.819f, 33.595f, Ahead);
        Stop(*zhaoyun);
        zhaoyun->Play(102, false, true);
    }
    // The spot where the charge below ends: the ground position (0.82, 55.5) becomes x and z in
    // the world, with height 0.
    EffectAt("fx_person_job80_zhaoyun_camera1_1_2", {0.82f, 0, 55.5f});
    for (Role role : {SoldierA, SoldierB, SoldierC})
        if (Soldier* unit = cast.Need(role))
        {
            // The clip may outlast the unit, so its callback keeps a handle and lets only a unit
            // that is still alive die.
            const Handle<Soldier> kept(*unit);
            PlayOnceThen(*unit, 102,
                         [kept]
                         {
                             if (Soldier* u = kept.Get(); Soldier::Alive(u))
                                 Die(*u);
                         });
        }
    if (zhaoyun)
    {
        // About 22 units in 0.87 s, which is 26 frames at 30 a second. The plain zhaoyun pointer
        // is not used after this wait.
        Routine run = MoveOver(Handle<Soldier>(*zhaoyun), {-0.819f, 33.594f}, {0.82f, 55.5f}, Ahead, 0.8666667f);
        co_await run;
    }
    if (Soldier* weiyan = cast.Need(WeiYan))
    {
        Stop(*weiyan);
        weiyan->Play(AniStand, false, true);
    }
    Shake(30, 0.5f);
    co_await WaitSeconds(0.5f);
    p->level.updateSpecPhase(6);
}

// Sets the units going and then feeds zhaoyun's main skill. It does not change the phase, which
// stays at 7 until the tap on that skill.
Routine PhaseSeven(Shared p)
{
    Soldier* zhaoyun = p->cast.Need(ZhaoYun);
    if (zhaoyun)
        MarchForward(*zhaoyun);
    if (Soldier* weiyan = p->cast.Need(WeiYan))
    {
        ControllerOn(*weiyan, true);
        frame::Begin(*weiyan);
    }
    for (const Handle<Soldier>& h : p->cast.foot)
        if (Soldier* unit = h.Get(); Soldier::Alive(unit))
            MarchForward(*unit);
    if (!zhaoyun)
        co_return;
    const Handle<Soldier> kept(*zhaoyun);
    // Fifty waits of 0.05 s spread the charge over at least 2.5 s, and fifty amounts of 2 add up
    // to 100. The unit is fetched from its handle after each wait, as it may be gone by then.
    for (int32_t i = 0; i < 50; ++i)
    {
        co_await WaitSeconds(0.05f);
        if (Soldier* unit = kept.Get())
            skills::SetMainQ(*unit, 2);
    }
}

// The four waits of 0.7, 1.8, 0.4 and 1.5 s put phase 9 at 4.4 s or a little later. Units are
// looked up again after a wait instead of being carried across it.
Routine PhaseEight(Shared p)
{
    Cast& cast = p->cast;
    co_await WaitSeconds(0.7f);
    for (const Handle<Soldier>& h : cast.foot)
        if (Soldier* unit = h.Get(); Soldier::Alive(unit))
        {
            Stop(*unit);
            // The callback captures its own copy of the handle, so it does not depend on the loop
            // or on the list of foot soldiers.
            PlayOnceThen(*unit, AniDieBack,
                         [h]
                         {
                             if (Soldier* u = h.Get(); Soldier::Alive(u))
                                 Die(*u);
                         });
        }
    co_await WaitSeconds(1.8f);
    // There is no test for being alive here, unlike above, because the fallen are to be hidden as
    // well.
    for (const Handle<Soldier>& h : cast.foot)
        if (Soldier* unit = h.Get())
        {
            Stop(*unit);
            Show(*unit, false);
        }
    co_await WaitSeconds(0.4f);
    Soldier* zhaoyun = cast.Need(ZhaoYun);
    Soldier* weiyan = cast.Need(WeiYan);
    if (zhaoyun)
    {
        Stop(*zhaoyun);
        zhaoyun->Play(AniStand, false, true);
    }
    if (weiyan)
    {
        Stop(*weiyan);
        PlayOnceThenPlay(*weiyan, 121, 122);
    }
    co_await WaitSeconds(1.5f);
    p->level.updateSpecPhase(9);
    for (Role role : {ZhaoYun, WeiYan})
        if (Soldier* unit = cast.Need(role))
            buffs::Terminate(*unit);
    p->level.ClearFX();
}
} // namespace zev::prologue
