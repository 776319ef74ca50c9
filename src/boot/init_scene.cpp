/*
 * Builds the long-lived objects the windows rely on and binds the hooks through which lower layers
 * reach them. Init works in two halves: services, cameras, the HTTP facade and the UI root are
 * made at once, then the object cache is asked for a group of templates. Its callback runs
 * FinishInit, which makes the views from those templates and binds their hooks last. Callbacks
 * hold handles or look instances up when called, since an object may be gone by then. The
 * registered handlers at the end turn untyped arguments into these calls.
 */
#include "boot/init_scene.h"

#include "api/shop/payment_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/audit_hooks.h"
#include "boot/audit_map_helper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_behaviour.h"
#include "boot/init_camera.h"
#include "boot/init_manager.h"
#include "boot/init_scene_parts.h"
#include "boot/main_scene_hooks.h"
#include "boot/scene_objects.h"
#include "core/global_delegate.h"
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/root.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_hooks.h"
#include "resources/atlas_manager.h"
#include "resources/audio_manager.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"
#include "ui/controls/my_ui_root.h"
#include "ui/guide_hooks.h"
#include "ui/items/zev_star_helper.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/scale_manager.h"
#include "ui/sound_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/window_hooks.h"
#include "ui/zev_loading.h"

#include <span>
#include <vector>

namespace zev
{
namespace
{
int32_t MaskOf(int32_t layer)
{
    return LayerManager::GetLayerMask(layer);
}

/// The hooks of the first table, bound once the alert, busy indicator and shade exist.
void BindInitHooks(const Handle<GameObject>& boot)
{
    // Binds only the views that exist at this moment, so it has to come after they are made.
    InitScenePart::BindViewHooks();
    WindowHooks::hasChatWindow = [] { return SceneObjects::Exists("ZevChatWindow"); };
    // Asked at the time of the call, so a guide made later counts without binding again.
    // BindCompletionHooks later replaces this hook with a stricter one.
    GuideHooks::hasNewGuide = [] { return SceneObjects::Exists("ZevNewGuideController"); };
    if (UIController* controller = UIController::instance())
        controller->RegisterEventHooks();
    InitScenePart::BindLocalStr();
    // The service is looked up for each sound; without one the sound is dropped silently.
    SoundHooks::playUISound = [](const Text& sound)
    {
        if (AudioManager* audio = AudioManager::instance())
            audio->PlayUI(sound.str());
    };
    MemoryHooks::clearAtlas = []
    {
        if (AtlasManager* atlases = AtlasManager::instance())
            atlases->clear();
    };
    MemoryHooks::clearStarResource = &ZevStarHelper::ZevClearResource;
    // Captures the handle and not a pointer: once the boot object is destroyed, or has no
    // InitManager, the hook does nothing.
    PlayerCacheHooks::clearStatus = [boot]
    {
        if (InitManager* manager = boot ? boot->GetComponent<InitManager>() : nullptr)
            manager->ClearStatus();
    };
    GlobalDelegate::getPixelScale = []
    {
        const ScaleManager* scale = ScaleManager::instance();
        // Without a scale manager the factor is 1, which leaves sizes unscaled.
        return scale ? scale->Scale() : 1.0f;
    };
    GlobalDelegate::returnHome = []
    {
        if (UIController* controller = UIController::instance())
            controller->ReturnHome();
    };
}

void FinishInit(const Handle<GameObject>& boot)
{
    // The cache calls back when its templates are ready, and the boot object may have been
    // destroyed since the request.
    if (!boot)
        return;
    // Set before the Loading object is made, so the mode is in place when its component is added.
    ZevLoading::inAudit = InitScene::InReview();
    // Either template gets the same component type, so code that uses the alert need not know
    // which one was chosen.
    InitScenePart::FromFirst(InitScene::InReview() ? "alertviewAudit" : "alertview", "ZevAlertView");
    InitScenePart::FromFirst("Loading", "ZevLoading");
    InitScenePart::FromFirst("shadow", "ZevShadow");
    InitScenePart::FromFirst("couplebackfx", "CoupleBackFxManager");
    BindInitHooks(boot);
}

// A call without arguments gives an empty handle, which the steps log and turn down, instead of
// reading past the end.
Handle<GameObject> BootOf(std::span<const Variant> args)
{
    return args.empty() ? Handle<GameObject>() : args[0].AsHandle<GameObject>();
}
} // namespace

bool InitScene::InReview()
{
    return AuditHooks::showAuditWindow();
}

GameObject& InitScene::createCamera(World& world, std::string name, float depth, int32_t cullingMask, float view,
                                    float size, float nearClip, float farClip, Vector3 position, Vector3 rotation,
                                    bool orthographic)
{
    GameObject& object = world.CreateObject(std::move(name));
    world.KeepAcrossScenes(object);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(rotation);
    Camera& camera = object.AddComponent<Camera>();
    // Clearing depth only keeps what cameras of lower depth have drawn, so several cameras can be
    // laid over each other.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = depth;
    camera.cullingMask = cullingMask;
    // Both view measures are set whatever the projection. The one that does not apply is a filler:
    // createUICamera passes a field of view of 60, createBattleCamera a size of 5.
    camera.fieldOfView = view;
    camera.orthographicSize = size;
    camera.nearClipPlane = nearClip;
    camera.farClipPlane = farClip;
    camera.orthographic = orthographic;
    return object;
}

GameObject& InitScene::createUICamera(World& world, std::string name, float depth, int32_t cullingMask, float size,
                                      float nearClip, float farClip, int32_t layer)
{
    GameObject& object =
        createCamera(world, std::move(name), depth, cullingMask, 60, size, nearClip, farClip, {}, {}, true);
    object.SetLayer(layer);
    // The event camera reads depth, mask and size from the camera beside it: the two are one camera.
    ui::UiCamera& events = object.AddComponent<ui::UiCamera>();
    events.eventType = ui::EventType::UI2D;
    // Events go to exactly the layers the camera draws. The cast keeps the bits unchanged, even
    // when the top bit makes the signed mask negative.
    events.eventMask = static_cast<uint32_t>(cullingMask);
    object.AddComponent<InitCamera>();
    return object;
}

GameObject& InitScene::createBattleCamera(World& world, std::string name, float depth, int32_t cullingMask, float view,
                                          float nearClip, float farClip, Vector3 position, Vector3 rotation)
{
    GameObject& object =
        createCamera(world, std::move(name), depth, cullingMask, view, 5, nearClip, farClip, position, rotation, false);
    SceneObjects::AddByName(object, "BattleCamera");
    // The battle, which owns the camera's behaviour, answers the hook; closed through it at once.
    MainSceneHooks::closeBattleCam();
    return object;
}

void InitScene::Init(const Handle<GameObject>& bootHandle)
{
    GameObject* boot = bootHandle.Get();
    if (!boot)
    {
        LogError("InitScene.Init: no boot object");
        return;
    }
    World& world = boot->world();
    UIDelegate::UseMarkChangedHelper();
    // Every load of a language tells the UI roots, so that localized labels refresh.
    LocalizationHooks::onLocalize = [](Localization& texts)
    { MyUIRoot::Broadcast("OnLocalize", Variant(Handle<Localization>(texts))); };

    // The checks keep these components single when the boot object already has them. The objects
    // further down are created without such a check, so a second Init would double them.
    if (!boot->GetComponent<InitBehaviour>())
        boot->AddComponent<InitBehaviour>();
    // The atlas service and the drop lists ask for memory-saving mode through this hook.
    MemoryHooks::NeedSaveMem = []
    {
        const InitBehaviour* init = InitBehaviour::instance();
        return init && init->NeedSaveMem();
    };
    if (!boot->GetComponent<AudioManager>())
        boot->AddComponent<AudioManager>();
    SceneObjects::AddByName(*boot, "FXManager");

    SceneObjects::Create(world, "chatManager", "ChatManager");

    const int32_t before = LayerManager::Before3DUILayer();
    const int32_t after = LayerManager::After3DUILayer();
    // Higher depth draws later, on top. With the cameras of afterUpdate the order is battle -1,
    // After3DUICamera 1, HudTextCamera 4, Before3DUICamera 5, SysNoticeCam 8. The camera stands at
    // the origin, so the range -200 to 200 takes in objects on both sides of z = 0.
    createUICamera(world, "Before3DUICamera", 5, MaskOf(before), 320, -200, 200, before);
    createUICamera(world, "After3DUICamera", 1, MaskOf(after), 320, -200, 200, after);

    SceneObjects::Create(world, "UI3DRoot", "UI3DManager");
    SceneObjects::Create(world, "ui3DSceneCache", "UI3dSceneCache");
    SceneObjects::Create(world, "UI3DHelper", "ZevUI3DHelper");

    GameObject& http = world.CreateObject("httpWrapper");
    world.KeepAcrossScenes(http);
    ZevHttpWrapper& facade = http.AddComponent<ZevHttpWrapper>();
    SceneObjects::AddByName(http, "HttpAdapter");
    // Payment handled outside the game reports every result to the facade, whoever started it.
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && sdk->is3rdSubmit())
    {
        // The helper may keep the callback longer than the facade lives; a result that arrives
        // after that is dropped.
        Handle<ZevHttpWrapper> payBack(facade);
        sdk->SetonSubmitbackAction(
            [payBack](const Text& result)
            {
                if (ZevHttpWrapper* wrapper = payBack.Get())
                    ZevonPayBack(*wrapper, result);
            });
    }

    GameObject& root = world.CreateObject("root");
    world.KeepAcrossScenes(root);
    root.AddComponent<MyUIRoot>();
    UIController& controller = root.AddComponent<UIController>();
    UIController::checkWindowHook = &AuditMapHelper::MapName;
    const InitManager* manager = boot->GetComponent<InitManager>();
    // A review tag such as 2 opens "ui_win_strategy"; tag 0 opens the window the manager names;
    // without a manager it is "ui_win_start". The choice then goes through MapName, the same
    // mapping the controller's hook uses.
    const Text first = manager && manager->submitTag != 0 ? Text("ui_win_strategy")
                       : manager                          ? manager->mainWindow
                                                          : Text("ui_win_start");
    controller.MainWindow = AuditMapHelper::MapName(first);

    ObjectCache* cache = ObjectCache::instance();
    // Everything above stays in place, but FinishInit never runs, so the hooks it binds are not
    // bound either.
    if (!cache)
    {
        LogError("InitScene.Init: no object cache; the alert, busy indicator and shade are not made");
        return;
    }
    // Both alert templates are requested because FinishInit chooses between them only after
    // loading. The names are copied into strings of their own for the request.
    cache->CacheAssets(
        false, std::string(FirstGroup), nullptr, [bootHandle] { FinishInit(bootHandle); },
        std::vector<std::string>(InitAssets.begin(), InitAssets.end()));
}

// Missing arguments are tolerated: afterUpdate called with the boot object alone gets false for
// both flags.
ZEV_REGISTER_TYPE(InitScene)
    .Handler("Init",
             [](InitScene& self, std::span<const Variant> args)
             {
                 self.Init(BootOf(args));
                 return Variant();
             })
    .Handler("afterUpdate",
             [](InitScene& self, std::span<const Variant> args)
             {
                 self.afterUpdate(BootOf(args), args.size() > 1 && args[1].AsBool(),
                                  args.size() > 2 && args[2].AsBool());
                 return Variant();
             })
    .Handler("ClearStatus",
             [](InitScene& self, std::span<const Variant> args)
             {
                 self.ClearStatus(BootOf(args));
                 return Variant();
             });
} // namespace zev
