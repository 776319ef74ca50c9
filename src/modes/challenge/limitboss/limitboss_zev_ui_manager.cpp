#include "modes/challenge/limitboss/limitboss_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/stage/battle_camera.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/sys_delegate.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <memory>

namespace zev
{
using namespace challenge;
using Window = limitbossZevUIManager;

void Window::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    leaveCount = At(root, &UILabelContainer::labels, 0);
    totalCount = At(root, &UILabelContainer::labels, 1);
    battleTime = At(root, &UILabelContainer::labels, 2);
    fightLabel = At(root, &UILabelContainer::labels, 3);
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    rankBtn = At(root, &UIButtonContainer::buttons, 1);
    fightBtnIcon = At(root, &UISpriteContainer::sprites, 0);
}

Text Window::BossName() const
{
    return myResp ? myResp->bossName : Text("");
}

Text Window::SceneName() const
{
    return ZevLimitBossTbl::getScene(BossName());
}

LightmapTime Window::LightTime() const
{
    return ZevLimitBossTbl::getLightMap(BossName());
}

const char* Window::FormationWindow(int32_t maxWuJiangCount)
{
    return maxWuJiangCount > 5 ? "ui_win_limitbossformation" : "ui_win_pveformation";
}

void Window::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (const ZevHttpWrapper* facade = Facade())
        myResp = ZevGetLimitBossResp(*facade);
    std::vector<std::string> assets;
    ZevAssetHelper::ZevAddScene(assets, SceneName(), LightTime());
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        Window* w = self.Get();
        if (!w)
            return;
        w->LoadValue();
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->Load3DSence(w->SceneName());
        w->StartRoutine("LimitBossTime", LimitBossTime(self));
        if (onFinished)
            onFinished();
        if (Window* again = self.Get())
            again->ZevReloadValue();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

void Window::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevLoadLimitBossResp(*facade, WhileAlive(*this, [this](const Ref<ZevLimitBossResp>&) { LoadValue(); }), nullptr);
}

void Window::ZevAfterReloadValue()
{
    ZevReloadValue();
}

bool Window::FightPossible() const
{
    return myResp && myResp->ZevTimesUp() && myResp->leaveCount >= 1;
}

void Window::LoadValue()
{
    if (!myResp)
        return;
    const ZevLimitBossResp& r = *myResp;
    std::string slots;
    const Text format = CityLoc("mowangtime");
    for (const Ref<ZevLimitBossTime>& slot : r.times)
        if (slot)
            slots += Format(format, {FormatArg(slot->startTimeStr), FormatArg(slot->endTimeStr)}) + "\n";
    SetText(battleTime, slots);
    SetText(leaveCount, std::to_string(r.leaveCount));
    SetText(totalCount, std::to_string(r.totalCount));
    const bool on = FightPossible();
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(fightBtn.Get(), on, false);
    if (ui::Sprite* icon = fightBtnIcon.Get())
        icon->spriteName = on ? "ui_com_anniu4" : "ui_com_anniu2";
    if (ui::Label* caption = fightLabel.Get())
        caption->color = on ? ui::Color{85.0f / 255, 43.0f / 255, 11.0f / 255, 1}
                            : ui::Color{177.0f / 255, 169.0f / 255, 168.0f / 255, 1};
    CanFight = on;
}

Routine Window::LimitBossTime(Handle<limitbossZevUIManager> self)
{
    while (self)
    {
        co_await WaitSeconds(1.0f);
        if (!self)
            co_return;
        if (self->FightPossible() != self->CanFight)
            self->LoadValue();
    }
}

bool Window::InTheBattleTime()
{
    if (myResp && myResp->ZevTimesUp())
        return true;
    const ZevLimitBossResp empty;
    const ZevLimitBossResp& r = myResp ? *myResp : empty;
    CityToast(Text(Format(CityLoc("mowangbattletime"), {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr)})));
    return false;
}

bool Window::CheckLeaveCount()
{
    LoadValue();
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

void Window::OnFightZevClick(const Variant&)
{
    if (!InTheBattleTime() || !CheckLeaveCount())
        return;
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::OnFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(FormationWindow(myResp ? myResp->maxWuJiangCount : 0)),
                  Pars{Variant::Shared(myResp ? myResp->formation : MakeRef<ZevFormation>()), Variant::Shared(fight),
                       Variant(CityLoc("fight").str()), Variant()},
                  true, nullptr);
}

void Window::OnFormationFight(const VariantList& obj)
{
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(obj.empty() ? Variant() : obj[0]))))
        return;
    const Handle<Window> self(*this);
    auto onCover = [self, payload = Variant(obj)]
    {
        Window* w = self.Get();
        if (!w)
        {
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        UIController* controller = UIController::instance();
        UIManager* top = controller ? controller->uiManager.Get() : nullptr;
        w->ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : w->gameObject()), 1,
                         [payload]
                         {
                             if (auto* bus = MsgCenter::instance())
                                 bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                         });
    };
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void Window::StartFightClick(const Variant& payload)
{
    DoStartFightClick(payload.kind() == Variant::Kind::List ? payload.AsList() : VariantList());
}

void Window::DoStartFightClick(const VariantList& obj)
{
    auto start = MakeRef<ZevStartLimitBossReq>();
    if (!obj.empty())
        start->wuJiangs = TextsOf(obj[0]);
    if (obj.size() > 1)
        start->wiseskillIds = TextsOf(obj[1]);
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

void Window::Follow(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == following)
        return;
    following = on;
    const MsgAction action(Handle<Window>(*this), &Window::StartFightClick);
    if (on)
        bus->Subscribe(MsgDef::Notify_StartFightClick, action);
    else
        bus->Unsubscribe(MsgDef::Notify_StartFightClick, action);
}

void Window::OnRankZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevGetLimitBossRank(
        *facade, RankCount,
        WhileAlive(*this,
                   [this](const Ref<ZevSingleRankResp>& reply)
                   {
                       if (!reply)
                           return;
                       ZevShowWindow(
                           Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                           Pars{Variant(RankType),
                                Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(reply->players)),
                                Variant(CityLoc("xianrenrankformat").str())},
                           true, nullptr);
                   }),
        nullptr);
}

void Window::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::LimitBoss,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void Window::ZevDoEnable()
{
    if (SysDelegate::showMainScene)
        SysDelegate::showMainScene(false);
    const Text boss = BossName();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(SceneName(), Vector3{}, Vector3{}, LightTime());
    if (!cfwCam)
    {
        GameObject& camObject = gameObject().world().CreateObject(CamName);
        Camera& camera = camObject.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Weapon"),
                                  LayerManager::NameToLayer("Default")};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.orthographic = false;
        camera.fieldOfView = ZevLimitBossTbl::getFOV(boss);
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        camObject.transform().SetLocalPosition(ZevLimitBossTbl::getCamPos(boss));
        camObject.transform().SetLocalRotation(ZevLimitBossTbl::getCamRotation(boss));
        cfwCam = Handle<GameObject>(camObject);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    Follow(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &Window::UpdateValue));
}

void Window::ZevDoDisable()
{
    Follow(false);
}

void Window::ZevDoShow3D()
{
    if (SysDelegate::showMainScene)
        SysDelegate::showMainScene(false);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    const Text boss = BossName();
    helper->ShowScene(SceneName(), Vector3{}, Vector3{}, LightTime());
    helper->Load3DAniModel(boss, 1, Text(""), Text(""), Text("stand"), ZevLimitBossTbl::getPos(boss),
                           ZevLimitBossTbl::getRotation(boss), ZevLimitBossTbl::getSize(boss));
}

void Window::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void Window::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevDoShow3D();
}

void Window::ZevDeActive()
{
    Follow(false);
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

ZEV_REGISTER_TYPE(limitbossZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightZevClick", &limitbossZevUIManager::OnFightZevClick)
    .Handler("OnRankZevClick", &limitbossZevUIManager::OnRankZevClick)
    .Handler("OnRuleZevClick", &limitbossZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &limitbossZevUIManager::OnCloseBtnZevClick);
} // namespace zev
