/*
 * Carries a boss window from enable to deactivate: EnableBoss sets up the camera, the music, the
 * fight event and the top bar's refresh, and ZevDeActive takes the camera, the event and the
 * refresh down again. A fight starts with ReturnToFight, which broadcasts the chosen team; the
 * following window receives it in OnFightEvent, and LaunchBattle can then open the launcher. The
 * 3D helper, audio, cache and top bar are looked up at each use and passed over when absent.
 * Callbacks that may outlive the window hold a handle or a copied value, or run under WhileAlive.
 */
#include "modes/challenge/boss_window_base.h"

#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/main_scene_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_kit.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/rewards.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <memory>
#include <utility>

namespace zev
{
// The result is null when the camera already exists, so it tells a first enable from a repeated
// one and is no way to reach the camera; cfwCam is.
Camera* BossWindowBase::EnableBoss(const ModeCameraSetup& setup, Action updateOther)
{
    Camera* made = nullptr;
    if (!cfwCam)
    {
        made = &CreateModeCamera(gameObject(), setup);
        cfwCam = Handle<GameObject>(made->gameObject());
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    Follow(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(std::move(updateOther));
    return made;
}

// Static, because the assets may arrive after the window is gone. The action must guard itself, as
// the one from CacheThenOpen does with its handle.
void BossWindowBase::CacheThen(const char* group, std::vector<std::string> assets, Action then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), std::move(assets));
    else
        then();
}

void BossWindowBase::LoadBossScene(const Text& scene)
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->Load3DSence(scene);
}

void BossWindowBase::ShowModeFrame(ZevERuleDialogType dialog, ZevEHuoDongType tab, Action onFinished)
{
    ZevRuleDialogView::ShowRuleDialogView(&gameObject(), dialog);
    ZevHuoDongBottomView::ZevShow(&WindowFrame(gameObject()), tab, std::move(onFinished));
}

void BossWindowBase::ReturnToFight(const VariantList& result)
{
    // The team is copied into the callback, which runs after this call has returned, when the
    // caller's list and this window may no longer exist.
    CoverThenReturn(*this, 1,
                    [payload = Variant(result)]
                    {
                        // Sent only on the way back, since a disabled window has stopped following
                        // and would miss the event.
                        if (auto* bus = MsgCenter::instance())
                            bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                    });
}

Handle<GameObject> BossWindowBase::TopWindowObject()
{
    UIManager* current = CurrentUIWindow();
    return Handle<GameObject>(current ? current->gameObject() : gameObject());
}

void BossWindowBase::LaunchBattle(const Variant& start)
{
    ZevTransTo(TopWindowObject(), Text("ui_win_BattleTemp"), Pars{start, Variant(true)}, true, nullptr);
}

ZevUI3DHelper* BossWindowBase::OpenBossScene(const Text& scene, LightmapTime light)
{
    MainSceneHooks::showMainScene(false);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (helper)
        helper->ShowScene(scene, Vector3{}, Vector3{}, light);
    return helper;
}

ZevUI3DHelper* BossWindowBase::OpenBossScene(const Text& scene, const List<Text>& lightMaps)
{
    MainSceneHooks::showMainScene(false);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (helper)
        helper->ShowScene(scene, Vector3{}, Vector3{}, lightMaps);
    return helper;
}

void BossWindowBase::ShowRank(RankRequest request, int32_t count, int32_t rankType)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The reply can come after the window has closed, and the handler uses `this`, so it is
    // wrapped in WhileAlive. A null reply opens nothing.
    request(*facade, count,
            WhileAlive(*this,
                       [this, rankType](const Ref<ZevSingleRankResp>& reply)
                       {
                           if (!reply)
                               return;
                           ZevShowWindow(
                               Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                               Pars{Variant(rankType),
                                    Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(reply->players)),
                                    Variant(kit::Loc("xianrenrankformat"))},
                               true, nullptr);
                       }),
            nullptr);
}

void BossWindowBase::ShowRankRewards(RewardsOf rewardsOf)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const Ref<ZevCheckRewardResp> rewards = rewardsOf(*facade);
    // Nothing is requested here: when the facade holds no rewards for the mode, the click has no
    // effect.
    if (!rewards)
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), Pars{Variant::Shared(rewards)}, true,
                  nullptr);
}

void BossWindowBase::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Both ZevDoDisable and ZevDeActive switch this off, so `following` keeps the present state
// between calls. The action is bound through a handle, not a bare pointer.
void BossWindowBase::Follow(bool on)
{
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<BossWindowBase>(*this), &BossWindowBase::OnFightEvent));
}

void BossWindowBase::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void BossWindowBase::ZevDoDisable()
{
    Follow(false);
}

// The 3D objects are given back while the window is hidden, so ZevdoUnhide has to show them again
// through ZevDoShow3D.
void BossWindowBase::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void BossWindowBase::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevDoShow3D();
}

void BossWindowBase::ZevDeActive()
{
    Follow(false);
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // EnableBoss makes a camera only when this handle is empty; clearing it gives the next opening
    // a new one.
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    // The action bound in EnableBoss belongs to this window, so the top bar must drop it before
    // the window goes.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

ZEV_REGISTER_TYPE(BossWindowBase).Base<UIManager>();
} // namespace zev
