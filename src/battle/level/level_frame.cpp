// The driver's troop groups, the battle start and the per-frame step.

#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "protocol/messages/battle.h"

#include <algorithm>

namespace zev
{
void LevelBehaviour::CreateFlocks(const LevelInfo& level, CampType camp)
{
    Flocks& flocks = camp == CampType::Red ? playerFlock : enemyFlock;
    const auto& data = camp == CampType::Red ? level.playerFlockData : level.enemyFlockData;
    for (const Ref<FlockData>& fd : data)
        if (fd)
            if (std::shared_ptr<FlockBase> flock = FlockFactory::CreateFlock(*fd, level.map->roadWidth, camp))
                flocks.push_back(std::move(flock));
    std::reverse(flocks.begin(), flocks.end());
    if (camp == CampType::Black)
        totalEnemyFlockCnt = static_cast<int32_t>(flocks.size());
    ProduceSoldier(flocks, false);
}

void LevelBehaviour::ProduceSoldier(Flocks& flocks, bool createStart)
{
    while (!flocks.empty())
    {
        // The group stays listed while it places: its units read the enemy group count for their flock id.
        const std::shared_ptr<FlockBase> current = flocks.back();
        if (current->PlaceSoldier(createStart))
            return;
        flocks.pop_back();
    }
}

void LevelBehaviour::StartSoldier(Soldier& soldier)
{
    soldier.Begin();
    if (soldier.IsWise())
        return;
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(soldier)));
}

void LevelBehaviour::StartBattle()
{
    startRequests++;
    LevelSurroundings::PlayFightMusic();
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
        commands.clear();
        return;
    }
    fightClock += Time::deltaTime();
    LevelSurroundings::DetectQualityOnFrame();
    DealWithCrowd(crowdPlayer);
    DealWithCrowd(crowdEnemy);
    ProduceSoldier(playerFlock, true);
    if (specId == 0)
        ProduceSoldier(enemyFlock, true);
    TakeCommands();
    if (mode == Mode::PVE_ALLWAYSATTACK && scene && assets.IsRoadCheckDue())
        if (BattleCamera* cam = BattleCamera::instance())
            MoveEndlessRoad(cam->GetInvisibleBeginZ());
}

void LevelBehaviour::LateUpdate()
{
    int32_t cnt = 0;
    for (const Handle<Soldier>& h : player)
        if (const Soldier* s = h.Get();
            Soldier::Alive(s) && s->IsWujiang() && s->StateOfMove() == Soldier::MoveState::Forward)
            ++cnt;
    forwardBossPlayerCnt = cnt;
    events.Drain();
}

void LevelBehaviour::TakeCommands()
{
    if (TagHeroToReleaseSkill())
        for (size_t i = 0; i < commands.size(); ++i) // a listener may tap in turn
            if (const auto* tap = std::get_if<TapGeneral>(&commands[i]))
                if (Soldier* general = tap->general.Get(); Soldier::Alive(general))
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
    const VariantList& list = msg.AsList();
    if (list.size() < 2)
        return;
    Soldier* s = list[0].AsHandle<Soldier>().Get();
    if (Soldier::Alive(s))
        s->HintUseMainSkill(list[1].AsBool());
}

void LevelBehaviour::RegisterMsgCenter()
{
    auto* bus = MsgCenterT<int32_t>::instance();
    if (!bus)
        return;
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
