/*
 * Builds what a connected session needs on top of Init's objects, and takes it down again on a
 * reset. afterUpdate makes cameras, HUD roots and loaders at once, then requests templates; when
 * they are cached, FinishCompletion makes the shared views, binds their hooks and reports the
 * set-up as over. ClearStatus removes these objects by the names in ResetObjects, so a root object
 * added to afterUpdate needs its name there too, or the next session gets a second one. The
 * InitScenePart helpers serve Init's views as well.
 */
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_manager.h"
#include "boot/init_scene.h"
#include "boot/init_scene_parts.h"
#include "boot/scene_hooks.h"
#include "boot/scene_objects.h"
#include "core/layer_manager.h"
#include "core/main_city_hooks.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/object_cache.h"
#include "ui/controls/my_ui_root.h"
#include "ui/guide_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/popups/zev_float_view.h"
#include "ui/window_hooks.h"
#include "ui/zev_loading.h"

#include <array>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The battle camera sees the scene, the units and their effects.
constexpr std::array<std::string_view, 16> BattleLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "Water",  "Body",     "Weapon", "SBody",     "Body1",
    "Weapon1", "SWeapon",       "Dialog3D",       "Ground", "SDefault", "UI3DFX", "MainScene", "Occlusion"};

// Joins the layers' masks, so masks 1 and 16 give 17. An unknown name is logged and adds nothing;
// the other layers still count.
int32_t MaskOfLayers(std::span<const std::string_view> names)
{
    int32_t mask = 0;
    for (const std::string_view name : names)
    {
        const int32_t layer = LayerManager::NameToLayer(name);
        if (layer < 0)
            LogError("InitScene: no layer \"" + std::string(name) + "\"");
        else
            mask |= LayerManager::GetLayerMask(layer);
    }
    return mask;
}

// Unlike MaskOfLayers, an unknown name cannot be skipped here because the caller needs one layer;
// it is logged and layer 0 is used, never a negative index.
int32_t NamedLayer(std::string_view name)
{
    const int32_t layer = LayerManager::NameToLayer(name);
    if (layer < 0)
        LogError("InitScene: no layer \"" + std::string(name) + "\"");
    return layer < 0 ? 0 : layer;
}

// The child takes its layer from the parent, which must therefore have its own set first; on
// another layer the HUD camera would not draw it. The named component comes last, when parent,
// layer and panel are in place.
void AddHudChild(GameObject& parent, const char* name, int32_t depth, std::string_view typeName)
{
    GameObject& child = parent.world().CreateObject(name);
    child.transform().SetParent(&parent.transform(), false);
    child.SetLayer(parent.layer());
    child.AddComponent<ui::Panel>().depth = depth;
    SceneObjects::AddByName(child, typeName);
}

/// The hooks of the second table, bound once the shared views exist.
void BindCompletionHooks()
{
    // The alert, busy indicator and shade are not in ResetObjects, so after a reset this finds and
    // binds the ones Init made.
    InitScenePart::BindViewHooks();
    if (ZevFloatView* toasts = ZevFloatView::instance())
        toasts->RegisterHooks();
    // On a test zone (its name holds "-") a bridge that hides payments hides the guide as well.
    GuideHooks::hasNewGuide = []
    {
        const bool exists = SceneObjects::Exists("ZevNewGuideController");
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        const std::string server = facade ? facade->ZevServerDbName().str() : std::string();
        // An empty name, as when there is no facade, is treated like a test zone. "zone1" reports
        // the guide as soon as it exists; "zone-1" or an empty name also needs a bridge that does
        // not hide payments, or no bridge at all.
        if (!server.empty() && server.find('-') == std::string::npos)
            return exists;
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        return exists && !(sdk && sdk->sdkHideSubmit());
    };
    PlatformHooks::playerId = []
    {
        // Read anew at each call, so the hook follows a change of player; before any player data
        // there is an empty id.
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->playerId : Text("");
    };
    PlatformHooks::serverDbName = []
    {
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade ? facade->ZevServerDbName() : Text("");
    };
    InitScenePart::BindLocalStr();
}

void FinishCompletion(const Handle<GameObject>& boot)
{
    if (!boot)
        return;
    struct View
    {
        std::string_view name;
        std::string_view type;
    };
    // Read once for the whole table. Both top window templates are cached, but only one is made,
    // with the same component type either way.
    const bool review = InitScene::InReview();
    const View views[] = {
        {"Dialog", "ZevUIDialog"},
        {"BattleLoading", "ZevBattleLoading"},
        {review ? "topwindowAudit" : "topwindow", "ZevTopWindowContent"},
        {"chatwindow", "ZevChatWindow"},
        {"descWindow", "DescProp"},
        {"talentDescWindow", "TalentDescProp"},
        {"GoToSingleEffect", "GoToSingleEffect"},
        {"WiseskillDesWindow", "WiseskillDesView"},
        {"guide", "ZevNewGuideController"},
        {"floatView", "ZevFloatView"},
        {"sysnoticeview", "ZevSysNoticeView"},
        {"centerview", "ZevCenterView"},
    };
    for (const View& view : views)
    {
        // A template that cannot be made gives null, and the loop goes on with the next view. The
        // guide alone is switched off again, after FromFirst has activated it and added its
        // component.
        GameObject* object = InitScenePart::FromFirst(view.name, view.type);
        if (object && view.name == "guide")
            object->SetActive(false);
    }
    BindCompletionHooks();
    // Set after the hooks are bound, so code that waits for the flag can use them straight away.
    if (InitManager* manager = boot->GetComponent<InitManager>())
        manager->SetBInitOver(true);
}
} // namespace

// Returns null when there is no cache or the cache gives no object. The typed component is added
// last, on an object that is already kept, active and equipped with a UI root. A template may
// bring its own MyUIRoot, hence the check before adding one.
GameObject* InitScenePart::FromFirst(std::string_view templateName, std::string_view typeName)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* object = cache ? cache->CreateObject(templateName, false) : nullptr;
    if (!object)
        return nullptr;
    object->world().KeepAcrossScenes(*object);
    object->SetActive(true);
    if (!object->GetComponent<MyUIRoot>())
        object->AddComponent<MyUIRoot>();
    SceneObjects::AddByName(*object, typeName);
    return object;
}

// Views that do not exist are passed over, so both set-up steps can call this with whatever they
// have made so far.
void InitScenePart::BindViewHooks()
{
    if (ZevAlertView* alert = ZevAlertView::instance())
        alert->RegisterHooks();
    if (ZevLoading* loading = ZevLoading::instance())
        loading->RegisterHooks();
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->RegisterHooks();
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        facade->RegisterHooks();
    WindowHooks::hasTopWindow = [] { return SceneObjects::Exists("ZevTopWindowContent"); };
}

void InitScenePart::BindLocalStr()
{
    LocalTextHooks::getLocalStr = [](const Text& key)
    {
        const Localization* texts = Localization::instance();
        // Until the texts are loaded the key itself is returned, so a label shows its key instead
        // of staying empty.
        return texts ? texts->Get(key) : key;
    };
}

void InitScene::afterUpdate(const Handle<GameObject>& bootHandle, bool /*updated*/, bool /*updateCode*/)
{
    // No caller sets either flag: a completion always runs the same steps.
    GameObject* boot = bootHandle.Get();
    if (!boot)
    {
        LogError("InitScene.afterUpdate: no boot object");
        return;
    }
    World& world = boot->world();
    // Removed and added again, so the level component starts fresh and is never doubled. The text
    // hook is bound in between and is ready when the component is added.
    SceneObjects::RemoveFrom(*boot, "LevelBehaviour");
    InitScenePart::BindLocalStr();
    SceneObjects::AddByName(*boot, "LevelBehaviour");

    // Depth -1 is below the UI cameras' depths, so the battle is drawn first and the interface
    // over it.
    createBattleCamera(world, "BattleCam", -1, MaskOfLayers(BattleLayers), 60, 0.3f, 1000, {0, 1, -10}, {});
    const int32_t hudText = NamedLayer("HudText");
    const int32_t sysNotice = NamedLayer("SysNotice");
    createUICamera(world, "HudTextCamera", 4, LayerManager::GetLayerMask(hudText), 320, -100, 20, hudText);
    createUICamera(world, "SysNoticeCam", 8, LayerManager::GetLayerMask(sysNotice), 320, -200, 200, sysNotice);

    SceneObjects::Create(world, "MainSceneLoader", "ZevMainSceneLoader");
    SceneObjects::Create(world, "levelup", "ZevPlayerLevelUpBehaviour");

    GameObject& hudRoot = world.CreateObject("HudTextRoot");
    world.KeepAcrossScenes(hudRoot);
    // Must come before the AddHudChild calls, which copy this layer.
    hudRoot.SetLayer(hudText);
    hudRoot.AddComponent<MyUIRoot>();
    AddHudChild(hudRoot, "HudTextRoot", 1, "HUDTextManager");
    AddHudChild(hudRoot, "HudTitleRoot", 0, "HudTitleManager");

    SceneObjects::Create(world, "FightHUDInfo", "FightHUDInfo");

    ObjectCache* cache = ObjectCache::instance();
    // Without the cache FinishCompletion never runs, so BInitOver is not set, although the cameras
    // and HUD above exist.
    if (!cache)
    {
        LogError("InitScene.afterUpdate: no object cache; the shared views are not made");
        return;
    }
    // The list repeats the templates Init asked for under the same group, but FinishCompletion
    // makes no second object from those.
    cache->CacheAssets(
        false, std::string(FirstGroup), nullptr, [bootHandle] { FinishCompletion(bootHandle); },
        std::vector<std::string>(CompletionAssets.begin(), CompletionAssets.end()));
}

void InitScene::ClearStatus(const Handle<GameObject>& bootHandle)
{
    GameObject* boot = bootHandle.Get();
    if (!boot)
    {
        LogError("InitScene.ClearStatus: no boot object");
        return;
    }
    World& world = boot->world();
    SceneObjects::RemoveFrom(*boot, "LevelBehaviour");

    SceneHooks::endNoticeMove();
    // Before the guide object goes: a pause step must not leave the next session paused.
    SceneHooks::resetGuide();
    // Kept for the last line as well: the facade's object is not in ResetObjects, so the pointer
    // outlives the loop below.
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (facade)
    {
        // Waiting requests go before the data, so none of the old session is left queued when its
        // state is cleared.
        facade->DropWaitingRequests();
        facade->ZevClear();
    }
    SceneHooks::clearChat();
    MainCityHooks::clear(true); // as at a login
    SceneHooks::clearCampaignStage();
    SceneHooks::clearEvents();
    if (HttpBehaviour* http = HttpBehaviour::instance())
        http->SetConnectState(false);

    // At once, not at the frame's end: a completion in this frame must not meet the old views.
    for (const std::string_view name : ResetObjects)
        SceneObjects::DestroyRoots(world, name);

    // The shade survives the loop above, so one still showing for a destroyed view has to be
    // hidden explicitly.
    WindowHooks::hideShadow();
    LocalPlayerData::SetCurrentZoneName(Text(""));
    if (facade)
        facade->SetZevTeamFightSum(0);
}
} // namespace zev
