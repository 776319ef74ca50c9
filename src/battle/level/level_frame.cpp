// The driver's troop groups, the battle start and the per-frame step.

#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "boot/init_behaviour.h"
#include "core/global_delegate.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/input/key_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle.h"
#include "resources/audio_manager.h"
#include "resources/quality_manager.h"
#include "ui/ui_controller.h"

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
    if (AudioManager* audio = AudioManager::instance())
    {
        audio->HaltAll();
        const InitBehaviour* init = InitBehaviour::instance();
        audio->PlayBg("music_boss", true, 1.5f, init ? init->BatMusicVolume() : 1.0f);
    }
    BattleCamera* cam = BattleCamera::instance();
    if (specId == 5)
    {
        if (cam)
            cam->Open(false);
        DoStartBattle();
        return;
    }
    if (specId == 4)
    {
        Soldier* wangyi = nullptr;
        for (auto it = player.rbegin(); it != player.rend() && !wangyi; ++it)
            if (Soldier* s = it->Get(); s && s->gameObject().name.find("wangyi") != std::string::npos)
                wangyi = s;
        if (wangyi)
        {
            wangyi->BindAni(100, "job10_bow1", 0.15f);
            for (const Handle<Soldier>& h : activeEnemy)
                if (Soldier* e = h.Get())
                {
                    const Vector3 d = wangyi->transform().position() - e->transform().position();
                    if (Vector3(d.x, 0, d.z).sqrMagnitude() > 0)
                        e->transform().SetRotation(Quaternion::LookRotation({d.x, 0, d.z}));
                }
        }
        // The camera's opening starts the fight; without a camera nothing would.
        if (cam)
            cam->Open(false);
        else
            DoStartBattle();
        return;
    }
    if (specId == 1)
    {
        if (cam)
            cam->Open(true);
        const Handle<LevelBehaviour> self(*this);
        auto finished = [self]
        {
            if (LevelBehaviour* level = self.Get())
                level->DoStartBattle();
            if (BattleCamera* c = BattleCamera::instance())
                c->SetCamSeqWait(false);
        };
        // Without a dialogue (tests, the simulation) the opening is over at once.
        if (GlobalDelegate::debate)
            GlobalDelegate::debate(Text("PVE_PROLOGUE_BEGIN"), {}, finished, Text(), true);
        else
            finished();
        return;
    }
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
    if (UIController* ui = UIController::instance())
        ui->SetIsGaming(true);
    // Copies: a start may report to listeners that change the lists.
    for (const auto* list : {&player, &activeEnemy, &wisePlayer, &wiseEnemy})
    {
        const std::vector<Handle<Soldier>> units = *list;
        for (const Handle<Soldier>& h : units)
            if (Soldier* s = h.Get())
                StartSoldier(*s);
    }
    if (specId == 5)
        for (const Handle<Soldier>& h : activeEnemy)
            if (Soldier* e = h.Get())
            {
                e->HaltAndClearAllRoutines();
                e->StopAllCoroutines();
                if (CharacterController* controller = e->cc.Get())
                    controller->SetEnabled(false);
                e->gameObject().SetActive(false);
            }
}

void LevelBehaviour::Update()
{
    if (!gaming)
        return;
    fightClock += Time::deltaTime();
    QualityManager::DetectOnUpdate();
    DealWithCrowd(crowdPlayer);
    DealWithCrowd(crowdEnemy);
    ProduceSoldier(playerFlock, true);
    if (specId == 0)
        ProduceSoldier(enemyFlock, true);
    if (TagHeroToReleaseSkill())
        if (Soldier* tapped = TappedGeneral())
            if (auto* bus = MsgCenterT<int32_t>::instance())
                bus->Broadcast(MsgDef::Notify_ClickWujiang, Variant(Handle<Soldier>(*tapped)));
    if (mode == Mode::PVE_ALLWAYSATTACK && scene && pveATSceneTest.IsReady())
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
}

Soldier* LevelBehaviour::TappedGeneral() const
{
    if (!Input::GetMouseButton(0))
        return nullptr;
    BattleCamera* cam = BattleCamera::instance();
    Camera* view = cam ? cam->engineCamera() : nullptr;
    if (!view)
        return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(view->ScreenPointToRay(Input::mousePosition()), hit, Physics::Infinity,
                          1 << LayerManager::Body()))
        return nullptr;
    Soldier* s = hit.collider->gameObject().GetComponent<Soldier>();
    return Soldier::Alive(s) ? s : nullptr;
}

void LevelBehaviour::MoveEndlessRoad(float b)
{
    GameObject* root = scene.Get();
    if (!root)
        return;
    Transform& t = root->transform();
    for (int32_t i = t.childCount() - 1; i >= 0; --i)
    {
        Transform* tile = t.GetChild(i);
        if (tile && tile->localPosition().z + ROAD_LENGTH < b - INVISIBLE_OFFSET)
        {
            tile->SetLocalPosition({0, 0, zOffset});
            zOffset += ROAD_LENGTH;
        }
    }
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
