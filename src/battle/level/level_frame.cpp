// The driver's troop groups, the battle start and the per-frame step, and the frame runner's binding of each unit's
// states to the systems that run them.

#include "battle/ai/soldier_crowd.h"
#include "battle/ai/soldier_states.h"
#include "battle/ai/state_support.h"
#include "battle/combat/soldier_attack.h"
#include "battle/combat/soldier_dead.h"
#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/unit_states.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_looks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/time.h"
#include "protocol/messages/battle.h"

#include <algorithm>
#include <utility>

namespace zev
{
// Null entries and groups the factory can't build are left out, so the enemy total counts only
// groups that exist. The total is taken before placement starts, because ProduceSoldier removes
// groups from the same list.
void LevelBehaviour::CreateFlocks(const LevelInfo& level, CampType camp)
{
    Flocks& flocks = camp == CampType::Red ? playerFlock : enemyFlock;
    const auto& data = camp == CampType::Red ? level.playerFlockData : level.enemyFlockData;
    for (const Ref<FlockData>& fd : data)
        if (fd)
            if (std::shared_ptr<FlockBase> flock = FlockFactory::CreateFlock(*fd, level.map->roadWidth, camp))
                flocks.push_back(std::move(flock));
    // ProduceSoldier works from the back of the list, where removal is cheap. Data order A, B, C
    // becomes C, B, A, so A is placed first and B comes up once A is popped.
    std::reverse(flocks.begin(), flocks.end());
    if (camp == CampType::Black)
        totalEnemyFlockCnt = static_cast<int32_t>(flocks.size());
    // These units stay unstarted until DoStartBattle walks the lists; units placed later, from
    // Update, are started as they are placed.
    ProduceSoldier(flocks, false);
}

void LevelBehaviour::ProduceSoldier(Flocks& flocks, bool createStart)
{
    while (!flocks.empty())
    {
        // The group stays listed while it places: its units read the enemy group count for their flock id.
        const std::shared_ptr<FlockBase> current = flocks.back();
        // A true answer means the group still has units to come, so it stays at the back and the
        // next call resumes with it. On false the loop goes on, so several groups can finish in
        // one call.
        if (current->PlaceSoldier(createStart))
            return;
        flocks.pop_back();
    }
}

void LevelBehaviour::StartSoldier(Soldier& soldier)
{
    frame::Begin(soldier);
    if (soldier.IsWise())
        return;
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(soldier)));
}

// Starts the unit as StartSoldier does, but sends no creation message. Whichever of the two
// reaches a unit first does the work, since Begin ignores a started unit.
void LevelBehaviour::BeginStates(Soldier& soldier)
{
    frame::Begin(soldier);
}

void LevelBehaviour::StartBattle()
{
    // Counted before any early return, so it also rises when a script or the battle window takes
    // over the opening.
    startRequests++;
    LevelSurroundings::PlayFightMusic();
    // A true answer means the special level handles the opening itself, and neither the PVE
    // message nor DoStartBattle follows from here.
    if (special.OpenBattle(BattleCamera::instance()))
        return;
    if (IsPVELevel())
    {
        if (auto* bus = MsgCenterT<int32_t>::instance())
            bus->Broadcast(MsgDef::Notify_PVEStart, info);
        return;
    }
    DoStartBattle();
}

void LevelBehaviour::DoStartBattle()
{
    ++battleStarts;
    // Set before the units start, because OnGameOver does nothing while this is false: a death
    // reported during the loop below can already end the fight.
    gaming = true;
    LevelSurroundings::MarkFighting(true);
    // Copies: a start may report to listeners that change the lists.
    for (const auto* list : {&player, &activeEnemy, &wisePlayer, &wiseEnemy})
    {
        const std::vector<Handle<Soldier>> units = *list;
        for (const Handle<Soldier>& h : units)
            if (Soldier* s = h.Get())
                StartSoldier(*s);
    }
    special.OnFightStarted();
}

void LevelBehaviour::Update()
{
    if (!gaming)
    {
        // Taps made outside a fight are dropped here, so they can't fire on the first frame of the
        // next one.
        commands.clear();
        return;
    }
    fightClock += Time::deltaTime();
    LevelSurroundings::DetectQualityOnFrame();
    DealWithCrowd(crowdPlayer);
    DealWithCrowd(crowdEnemy);
    ProduceSoldier(playerFlock, true);
    // Only ordinary levels, with specId 0, bring on further enemy groups from here. The player's
    // groups are produced in either case.
    if (specId == 0)
        ProduceSoldier(enemyFlock, true);
    TakeCommands();
    // The road check is asked last, so it runs only in this mode and with a scene present.
    if (mode == Mode::PVE_ALLWAYSATTACK && scene && assets.IsRoadCheckDue())
        if (BattleCamera* cam = BattleCamera::instance())
            MoveEndlessRoad(cam->GetInvisibleBeginZ());
}

bool LevelBehaviour::UpdateIdle() const
{
    // Mirrors the early return in Update: with no fight and no commands, that call would change
    // nothing. If the idle branch there gains work, this test must cover it too.
    return !gaming && commands.empty();
}

int32_t LevelBehaviour::ForwardGeneralCount() const
{
    int32_t cnt = 0;
    for (const Handle<Soldier>& h : player)
        if (const Soldier* s = h.Get();
            Soldier::Alive(s) && s->IsWujiang() && s->StateOfMove() == Soldier::MoveState::Forward)
            ++cnt;
    return cnt;
}

void LevelBehaviour::LateUpdate()
{
    // Refreshed before the events are drained, so whatever the drain sets off reads this frame's
    // count.
    forwardBossPlayerCnt = ForwardGeneralCount();
    events.Drain();
}

bool LevelBehaviour::LateUpdateIdle() const
{
    // The count is worked out afresh and compared with the stored one. If 2 was stored and one
    // general stops, the fresh count is 1, so LateUpdate must run to store it.
    return events.Waiting() == 0 && forwardBossPlayerCnt == ForwardGeneralCount();
}

Soldier* LevelBehaviour::FindFighting(int32_t soldierId) const
{
    // A unit whose death was reported has left the player or activeEnemy list, so its id is no
    // longer found through them, even while its body is still dying.
    for (const auto* list : {&player, &activeEnemy, &wisePlayer, &wiseEnemy})
        for (const Handle<Soldier>& h : *list)
            if (Soldier* s = h.Get(); s && s->soldierId == soldierId)
                return s;
    return nullptr;
}

void LevelBehaviour::TakeCommands()
{
    // The size is read again on each pass, so a tap added by a listener is handled in this same
    // loop. Such an addition may invalidate the tap pointer, so it must not be read after the
    // broadcast. Commands of other kinds are skipped and then cleared with the rest.
    if (TagHeroToReleaseSkill())
        for (size_t i = 0; i < commands.size(); ++i) // a listener may tap in turn
            if (const auto* tap = std::get_if<TapGeneral>(&commands[i]))
                if (Soldier* general = FindFighting(tap->soldierId); Soldier::Alive(general))
                    if (auto* bus = MsgCenterT<int32_t>::instance())
                        bus->Broadcast(MsgDef::Notify_ClickWujiang, Variant(Handle<Soldier>(*general)));
    commands.clear();
}

void LevelBehaviour::MoveEndlessRoad(float b)
{
    assets.MoveEndlessRoad(b);
}

void LevelBehaviour::OnIfCanUseMainSkill(const Variant& msg)
{
    // The payload is a list holding the unit's handle and then a flag for showing or hiding the
    // hint; shorter lists are ignored.
    const VariantList& list = msg.AsList();
    if (list.size() < 2)
        return;
    Soldier* s = list[0].AsHandle<Soldier>().Get();
    if (Soldier::Alive(s))
        looks::HintUseMainSkill(*s, list[1].AsBool());
}

void LevelBehaviour::RegisterMsgCenter()
{
    auto* bus = MsgCenterT<int32_t>::instance();
    if (!bus)
        return;
    // These four subscriptions must match the four in UnRegisterMsgCenter, so a message added here
    // has to be added there as well.
    bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction(*this, &LevelBehaviour::OnRecycleMessage));
    bus->Subscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(*this, &LevelBehaviour::OnIfCanUseMainSkill));
    bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction(*this, &LevelBehaviour::OnSoldierDead));
    bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction(*this, &LevelBehaviour::OnSoldierVanish));
}

void LevelBehaviour::UnRegisterMsgCenter()
{
    auto* bus = MsgCenterT<int32_t>::instance();
    if (!bus)
        return;
    // The actions are built anew rather than stored, so removal depends on the same object and
    // method being named as at subscription.
    bus->Unsubscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction(*this, &LevelBehaviour::OnRecycleMessage));
    bus->Unsubscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(*this, &LevelBehaviour::OnIfCanUseMainSkill));
    bus->Unsubscribe(MsgDef::Notify_SoldierDead, MsgAction(*this, &LevelBehaviour::OnSoldierDead));
    bus->Unsubscribe(MsgDef::Notify_SoldierVanish, MsgAction(*this, &LevelBehaviour::OnSoldierVanish));
}

void LevelBehaviour::OnRecycleMessage(const Variant&)
{
    Recycle();
}
} // namespace zev

// The unit's state machine as the frame runs it: which system's body answers each state id. It sits above the
// systems (level/ ranks above them all), so that each of them calls only what ranks below it.
namespace zev::frame
{
namespace
{
using R = RoutineId_Soldier;
using Body = StateRoutine (*)(Soldier& unit, int32_t routineId, Soldier::Param param);

// The unit owns the bound bodies and every run of them, so they may hold it by reference.
void BindState(Soldier& unit, int32_t id, Body body, bool receive)
{
    unit.Bind(
        id, [&unit, body](int32_t routineId, Soldier::Param p) { return body(unit, routineId, std::move(p)); },
        receive);
}

// Crowd and FloatUp are thin adapters with the exact signature that Body requires.
StateRoutine Crowd(Soldier& u, int32_t id, Soldier::Param p)
{
    return ai::DoCrowd(u, id, std::move(p));
}
StateRoutine FloatUp(Soldier& u, int32_t id, Soldier::Param p)
{
    return ai::DoFloatUp(u, id, std::move(p));
}
} // namespace

void Begin(Soldier& unit)
{
    using FightMode = Soldier::FightMode;
    using MoveState = Soldier::MoveState;
    if (unit.started)
        return;
    // Set before any state runs, so a nested call to Begin during the set-up returns at once
    // instead of binding twice.
    unit.started = true;
    const BattleField* level = BattleField::Current();
    if (level && level->GameMode() == LevelMode::PVE_SHOWSKILL && unit.fightData && unit.oriFightData)
    {
        // In the skill show a unit begins at half its original life while its total stays whole:
        // with an original life of 1000 it starts at 500 of 1000.
        unit.SetLife(unit.oriFightData->life / 2);
        unit.fightData->totalLife = unit.oriFightData->life;
    }
    // A pooled unit's reset disabled its controller; a started unit walks again.
    if (!unit.IsWise())
        if (CharacterController* controller = unit.cc.Get())
            controller->SetEnabled(true);
    // A door gets only an idle and a death state and leaves before BeginSkills, so it has no move,
    // attack or skill set-up from here.
    if (unit.IsDoor())
    {
        BindState(unit, RoutineId_Door::Idle, &ai::DoDoorIdle, true);
        BindState(unit, R::Dead, &combat::DoDead, false);
        unit.Run(RoutineId_Door::Idle, {});
        return;
    }
    // The states are bound before the first Run below, which needs its body in place. Dead is the
    // one state bound with receive off, for doors and other units alike.
    BindState(unit, R::Idle, &ai::DoIdle, true);
    BindState(unit, R::Attack, &combat::DoAttack, true);
    BindState(unit, R::Dead, &combat::DoDead, false);
    BindState(unit, R::Crowd, &Crowd, true);
    BindState(unit, R::Move, &ai::DoMove, true);
    BindState(unit, R::FloatUp, &FloatUp, true);
    // The match is on the exact game object name, so renaming that object would leave it without
    // the AutoRevive state.
    if (unit.gameObject().name == "zhaohuan_huangyueying2_huli")
        BindState(unit, R::AutoRevive, &combat::DoAutoRevive, true);
    // The fight mode picks only the first state: Positive units advance, Passive and PVZ units
    // hold a defence, and Alarm units stand idle.
    switch (unit.mode)
    {
    case FightMode::Positive:
        unit.Run(R::Move, ai::MoveParam(MoveState::Forward));
        break;
    case FightMode::Passive:
    case FightMode::PVZ:
        unit.Run(R::Move, ai::MoveParam(MoveState::DefenceAt));
        break;
    case FightMode::Alarm:
        unit.Run(R::Idle, {});
        break;
    }
    skills::BeginSkills(unit);
}
} // namespace zev::frame
