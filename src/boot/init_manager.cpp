/*
 * Runs the boot as a chain in which a step hands the next one, as a completion handler, to the
 * service it starts. The wake-up creates the basic services, InitSDK binds the hooks and sets up
 * the transport, StartUpData sends the first connect, and CheckUp goes on to the resource check or
 * straight to StartGame. A failed connect or check passes through OfferRetry, which re-enters at
 * StartUpData, so the steps from there on can run more than once. Stop records how the chain
 * ended, success included.
 */
#include "boot/init_manager.h"

#include "api/login_api.h"
#include "api/pay_hooks.h"
#include "api/sdk_bridge_hooks.h"
#include "boot/audit_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "core/code_helper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "core/settings.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/login.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "protocol/transport/transport_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "resources/app_update_hooks.h"
#include "resources/atlas_manager.h"
#include "resources/local_verison.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/sdk_report_hooks.h"
#include "resources/resource_manager.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/up_tips.h"
#include "ui/scale_manager.h"

#include <memory>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// The stop when the failure prompt's retry is declined (by the player, or by a run that has no one to ask).
constexpr const char* RetryDeclined = "the retry the failure prompt offered was declined";

// May be null, so callers test the result before they broadcast.
MsgCenter* Bus()
{
    return static_cast<MsgCenter*>(MsgCenter::instance());
}

// The bridge's getters, read at every call: nothing is copied at binding time.
template <class F> auto FromBridge(F read)
{
    return [read]
    {
        GenSDKHelper* bridge = GenSDKHelper::instance();
        // Without a bridge the answer is the value-initialised result type of the getter: false
        // for a bool, an empty text for a Text. The decltype only inspects the call and does not
        // run it, so the null bridge is not touched.
        return bridge ? read(*bridge) : decltype(read(*bridge))();
    };
}

// Creates a new object at each call and does not look for an existing one. Where the service may
// already be there, as in CheckUp, the caller asks for its instance first.
template <class T> T& Service(GameObject& owner, const char* name)
{
    GameObject& object = owner.world().CreateObject(name);
    return object.AddComponent<T>();
}
} // namespace

void InitManager::Step(std::string_view name)
{
    LogInfo("InitManager: " + std::string(name));
    // Calling an empty std::function throws, so the optional observer is tested first.
    if (onStep)
        onStep(name);
}

// Records the outcome and picks the log level from it: an error for a step that could not go on, a
// warning for a missing game set-up, plain information for a declined retry, and no reason line
// for a hand-over. It does not interrupt anything, so the caller has to return by itself.
void InitManager::Stop(BootEnd why, std::string reason)
{
    endValue = why;
    // The parameter is moved from here, so the lines below must read the member.
    stopReasonValue = std::move(reason);
    // A declined retry is the answer to a failure the prompt already told: no failure of its own.
    if (why == BootEnd::Stopped && stopReasonValue == RetryDeclined)
        LogInfo("InitManager: the boot stops: " + stopReasonValue);
    else if (why == BootEnd::Stopped)
        LogError("InitManager: the boot stops: " + stopReasonValue);
    else if (why == BootEnd::NoGameSetUp)
        LogWarning("InitManager: " + stopReasonValue);
    Step(why == BootEnd::HandedOver ? "handed over" : "stopped");
}

Text InitManager::LoginURL() const
{
    if (!serverAddress.IsNullOrEmpty())
        return serverAddress;
    // A missing setting gives an empty address here. InitSDK tests for that setting before it
    // calls this method.
    auto configured = Settings::RequireString("LoginURL");
    return configured ? Text(*configured) : Text("");
}

void InitManager::AfterAwake()
{
    Step("wake-up");
    Application::SetTargetFrameRate(30);
    Application::SetVSyncCount(0);
    // Held to one side during the wake-up; Start replaces this with automatic rotation.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ScaleManager& scale = Service<ScaleManager>(gameObject(), "ScaleManager");
    scale.DesignWidth = 1280;
    scale.DesignHeight = 720;
    scale.Init();
    // Added before the chain begins, because StartUpData and OfferRetry reach the interface
    // through this bus.
    gameObject().AddComponent<MsgCenter>();
    // Shows the first child of "UpObj". A scene without that object, or with no children under it,
    // is passed over; the test for an empty list matters because front() on one is undefined.
    if (GameObject* up = gameObject().world().Find("UpObj"); up && !up->transform().children().empty())
        up->transform().children().front()->gameObject().SetActive(true);
    // Has to exist before the chain reaches InitSDK, which fetches it through its instance and
    // hands it the configuration.
    Service<GenSDKHelper>(gameObject(), "sdk");
    CheckLocal();
}

void InitManager::Start()
{
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(true);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void InitManager::CheckLocal()
{
    Step("CheckLocal");
    // The chain goes on only when the service calls MustInit back; this call itself just starts
    // the work.
    Service<ResourceUpdateManager>(gameObject(), "updateObj")
        .checkLocalResourcesUnZip(Weak(*this, &InitManager::MustInit));
}

void InitManager::MustInit()
{
    Step("MustInit");
    Service<ResManager>(gameObject(), "ResManager");
    Service<ObjectCache>(gameObject(), "ObjectCache");
    ResourceManager& resources = Service<ResourceManager>(gameObject(), "ResourceManager");
    // The routine runs on the resource manager, not on the boot object. InitSDK is its completion
    // handler and asks the same manager for the loaded configuration.
    resources.StartRoutine(resources.LoadLocalConf(Weak(*this, &InitManager::InitSDK)));
}

// Each hook is assigned, not appended, so binding again simply replaces the earlier functions. The
// order inside matters: the SdkBridgeHooks and PayHooks entries that copy a PlatformHooks or
// AuditHooks function must come after the line that sets it, or they would copy what was there
// before.
void BindBridgeHooks()
{
    // Written out by hand because FromBridge only wraps getters that take no arguments.
    HttpHooks::calcSign = [](const Text& session, const Text& zone, const Text& key)
    {
        GenSDKHelper* sdk = GenSDKHelper::instance();
        return sdk ? sdk->calcSign(session, zone, key) : Text("");
    };
    PlatformHooks::channel = FromBridge([](GenSDKHelper& b) { return b.Channel(); });
    PlatformHooks::subChannel = FromBridge([](GenSDKHelper& b) { return b.SubChannel(); });
    PlatformHooks::platform = FromBridge([](GenSDKHelper& b) { return b.Platform(); });
    PlatformHooks::idfa = FromBridge([](GenSDKHelper& b) { return b.idfa(); });
    PlatformHooks::androidid = FromBridge([](GenSDKHelper& b) { return b.androidid(); });
    PlatformHooks::imei = FromBridge([](GenSDKHelper& b) { return b.imei(); });
    PlatformHooks::zoneTag = FromBridge([](GenSDKHelper& b) { return b.zoneTag(); });
    PlatformHooks::googleParam = FromBridge([](GenSDKHelper& b) { return b.googleParam(); });
    AppUpdateHooks::allowBackUpdate = FromBridge([](GenSDKHelper& b) { return b.allowBackUpdate(); });
    AuditHooks::showAuditWindow = FromBridge([](GenSDKHelper& b) { return b.IsPlatformSubmit(); });
    PlatformHooks::udid = FromBridge([](GenSDKHelper& b) { return b.Udid(); });
    // The facade's side of the bridge.
    SdkBridgeHooks::Channel = PlatformHooks::channel;
    SdkBridgeHooks::SubChannel = PlatformHooks::subChannel;
    SdkBridgeHooks::Plat = PlatformHooks::platform;
    SdkBridgeHooks::Udid = PlatformHooks::udid;
    SdkBridgeHooks::Position = FromBridge([](GenSDKHelper& b) { return b.Position; });
    SdkBridgeHooks::LoginUrl = FromBridge([](GenSDKHelper& b) { return b.loginUrl(); });
    PayHooks::IsPlatformSubmit = AuditHooks::showAuditWindow;
    // Bound before the first request: its headers make the version record, which reports a newer install.
    SdkReportHooks::ReportInstall = []
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->doInstall();
    };
    // While there is no bridge, this setter and the two below drop the value; it is not kept for a
    // bridge created later.
    PayHooks::SetPlatformSubmit = [](bool value)
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->SetIsPlatformSubmit(value);
    };
    PayHooks::SetPayType = [](int32_t payType)
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->SetPayType(payType);
    };
    PayHooks::SetIosPayItemInfo = [](const List<Ref<SubmitTypeInfo>>& items)
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->SetIosPayItemInfo(items);
    };
    BindPaymentHooks();
}

void InitManager::InitSDK()
{
    Step("InitSDK");
    GenSDKHelper* bridge = GenSDKHelper::instance();
    ResourceManager* resources = ResourceManager::instance();
    // Stays an empty reference when there is no resource manager, and is passed to the bridge in
    // that form.
    const Ref<ConfigDict> configuration = resources ? resources->LoadConfig() : Ref<ConfigDict>();
    if (bridge)
    {
        bridge->InitInfo(configuration);
        bridge->setConfig(configuration);
    }

    // Bound after the bridge has its configuration and before the transport is created, so the
    // first request already finds its signing and identity hooks.
    BindBridgeHooks();

    // This only tests that the setting exists: without it the boot stops even if serverAddress is
    // filled. The address actually used comes from LoginURL() below, which prefers serverAddress.
    auto loginUrl = Settings::RequireString("LoginURL");
    if (!loginUrl)
    {
        Stop(BootEnd::Stopped, loginUrl.error().message);
        return;
    }
    // Added here and not in StartUpData, because a retry runs that step again and would add a
    // second transport. StartUpData finds this one through its instance.
    HttpBehaviour& http = gameObject().AddComponent<HttpBehaviour>();
    http.zoneTag = bridge ? bridge->zoneTag() : Text("");
    // Lower-cased, and empty when there is no bridge.
    http.platform = Text(AsciiLower(bridge ? bridge->Platform().str() : std::string()));
    http.SetServer(LoginURL());
    // What the transport leaves to the start-up.
    http.deviceUniqueIdentifier = Text(SystemInfo::deviceUniqueIdentifier());
    // Reads the preference at each call, so a language that CheckUp saves after the first connect
    // is used from the next call on.
    TransportHooks::localLanguage = [] { return Text(LocalPrefs::GetString(Localization::LanguagePref)); };
    TransportHooks::resourceVersion = []
    {
        // The first request's headers create the record, which first takes over a newer install version.
        LocalVerison::Init();
        return std::array<int32_t, 3>{LocalVerison::LocalMainVersion(), LocalVerison::LocalSubVersion(),
                                      LocalVerison::LocalMacroVersion()};
    };
    StartUpData();
}

// The entry point for a retry as well as for the first attempt. The hooks set here are plain
// assignments, so repeating them changes nothing.
void InitManager::StartUpData()
{
    Step("StartUpData");
    HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
    HttpHooks::wwwGet = &Client::Library::WWWAdapter::WWWGet;
    AppUpdateHooks::DownFromAppStore = [](const Text& url)
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->gameUpdate(url);
    };
    if (MsgCenter* bus = Bus())
        bus->Broadcast(MsgDef::Notify_ShowCheckUp);
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        Stop(BootEnd::Stopped, "no transport");
        return;
    }
    // The answer arrives in CheckUp, for failure and success alike.
    ZevFirstConnect(Weak(*this, &InitManager::CheckUp), false);
}

void InitManager::CheckUp(const Text& httpErr, const Ref<ConnectServer>& response)
{
    Step("CheckUp");
    // No error text but no response either also counts as a failure.
    if (!httpErr.IsNullOrEmpty() || !response)
    {
        const std::string error = httpErr.IsNullOrEmpty() ? std::string("811") : httpErr.str();
        int32_t code = 0;
        // A numeric error gives the general prompt without text, and so does the "811" used when
        // there is no error text. Other errors are shown as they are up to MaxShownError:
        // "timeout" appears in the prompt, while a message of 201 UTF-16 units is replaced by an
        // empty text.
        if (TryParseInt32(error, code))
            OfferRetry(UpTips::CannotStart, "");
        else
            OfferRetry(UpTips::ConnectText, Utf16Length(error) <= MaxShownError ? error : std::string());
        return;
    }
    if (GenSDKHelper* bridge = GenSDKHelper::instance())
    {
        bridge->setMode(response->isTest);
        bridge->HideChannel = response->hideChannel;
        bridge->SetHasPrologue(response->hasPrologue);
    }
    // Only fills a gap: a language that is already saved stays, whatever the server names.
    if (LocalPrefs::GetString(Localization::LanguagePref).empty())
    {
        // A server that names no language gets the configured default: a language that has a file.
        const Text language = response->defaultLanguage.IsNullOrEmpty()
                                  ? Text(Settings::GetString("defaultLanguage", "zh-hans"))
                                  : response->defaultLanguage;
        LocalPrefs::SetString(Localization::LanguagePref, language);
    }
    submitTag = response->submitTag;
    // A non-zero tag skips the resource check and enters StartGame as if the check had succeeded.
    if (submitTag != 0)
    {
        // Without the hot update no background download is ever offered, so no prompt is left to answer: the
        // main city must not wait for one.
        if (ResourceUpdateManager* update = ResourceUpdateManager::instance())
            update->bCloseBackDownTips = true;
        StartGame(true);
        return;
    }
    // CheckLocal normally created this service already; a second one is made only when no instance
    // is found.
    ResourceUpdateManager* update = ResourceUpdateManager::instance();
    if (!update)
        update = &Service<ResourceUpdateManager>(gameObject(), "updateObj");
    Step("CheckResource");
    update->checkUpdateResources(Weak(*this, &InitManager::StartGame));
}

// Sends the prompt over the bus and returns at once, so the caller must return too. The chain
// continues, or ends, when the receiver calls onFinished with the player's answer.
void InitManager::OfferRetry(int32_t kind, std::string text)
{
    auto tips = std::make_shared<UpTips>();
    tips->tipsType = kind;
    tips->sysTips = std::move(text);
    tips->onFinished = WhileAlive(*this,
                                  [this](bool confirmed)
                                  {
                                      if (!confirmed)
                                      {
                                          // The end and its reason are recorded before the
                                          // application is told to quit.
                                          Stop(BootEnd::Stopped, RetryDeclined);
                                          Application::Quit();
                                          return;
                                      }
                                      // Resumes at the first connect, so the packs, the local
                                      // configuration and the SDK set-up are not done again.
                                      StartUpData();
                                  });
    if (MsgCenter* bus = Bus())
        bus->Broadcast(MsgDef::Notify_UpTips, Variant::Shared(tips));
    else
        LogError("InitManager: no message bus to offer the retry");
}

void InitManager::StartGame(bool CheckSuccess)
{
    Step("StartGame");
    // A failed resource check offers the same retry as a failed connect, and confirming it
    // connects again before the resources are checked again.
    if (!CheckSuccess)
    {
        OfferRetry(UpTips::CannotStart, "");
        return;
    }
    StartRoutine(StartGameInit());
}

// Drops the local configuration loaded early in the boot, from the manager and from the cache
// groups, because the resource check may have brought newer files. StartGameInit loads the local
// resources after this.
void InitManager::ClearOldLocalconfig()
{
    Step("ClearOldLocalconfig");
    if (ResourceManager* resources = ResourceManager::instance())
        resources->ClearLocalconfig();
    if (ObjectCache* cache = ObjectCache::instance())
    {
        cache->ClearGroup(ResourceManager::LocalConfGroup, true);
        cache->ClearGroup(ResManager::GlobalResModule, true);
    }
}

// Runs the last steps one after another, each co_await holding back the next until the awaited
// work is done. A service that is absent is skipped, except that a failed call of the game scene
// set-up ends the routine.
Routine InitManager::StartGameInit()
{
    Step("StartGameInit");
    ClearOldLocalconfig();
    co_await NextFrame();

    if (ResManager* bundles = ResManager::instance())
    {
        Step("ResManager.Init");
        co_await Child(*bundles, bundles->Init());
    }

    // The script host and its protocol map come with the scripting layer; without it they are left out.
    for (const char* name : {"LuaHelper", "ProtoManager"})
        if (const TypeInfo* type = TypeRegistry::FindType(name))
            type->AddTo(gameObject().world().CreateObject(name));
    Service<AtlasManager>(gameObject(), "atlasManager");
    // Created before the game scene set-up is called, because CallInitScene looks the class up
    // through this finder when there is one.
    Service<CodeHelper>(gameObject(), "codeHelper");
    if (ResourceManager* resources = ResourceManager::instance())
    {
        Step("LoadLocalResource");
        co_await Child(*resources, resources->LoadLocalResource());
    }

    Step("InitScene.Init");
    // For an unknown class or method, CallInitScene has already recorded the end of the boot, so
    // there is no second Stop here.
    if (!CallInitScene("Init"))
        co_return;
    if (Localization* localization = Localization::instance())
        localization->InitLanguage();
    // The successful end uses Stop too; the reason stays empty and nothing is logged as a failure.
    Stop(BootEnd::HandedOver, "");
}

// Looks up the class, then the method, and makes no object until both are found. It serves the
// boot itself and the later calls from afterUpdate and ClearStatus.
bool InitManager::CallInitScene(std::string_view method, std::span<const Variant> more)
{
    CodeHelper* finder = CodeHelper::instance();
    const std::string& className = initSceneClass.str();
    const TypeInfo* type = finder ? finder->GetType(className) : TypeRegistry::FindType(className);
    std::string why;
    const HandlerInfo* handler = type ? type->FindHandler(method, Case::Insensitive) : nullptr;
    if (!type)
        why = "no class \"" + className + "\" is registered: the game scene set-up is not part of this program yet";
    else if (!handler)
        why = className + " has no method \"" + std::string(method) + "\"";
    if (!why.empty())
    {
        // Only a failure while the boot is running changes its outcome: a missing class gives
        // NoGameSetUp, a missing method gives Stopped. After the hand-over a failed call is just
        // logged, so end() keeps its value.
        if (endValue == BootEnd::Running)
            Stop(type ? BootEnd::Stopped : BootEnd::NoGameSetUp, why);
        else
            LogError("InitManager: " + why);
        return false;
    }
    // A fresh instance per call, on an inactive object of its own: it holds nothing between calls.
    World& world = gameObject().world();
    GameObject& holder = world.CreateObject(className);
    // Deactivated before the component is added, so the instance is at no time added to an active
    // object.
    holder.SetActive(false);
    Component* instance = type->AddTo(holder);
    if (instance)
    {
        // The boot object comes first, then the caller's values in order: afterUpdate(true, false)
        // passes the boot object, true, false.
        std::vector<Variant> args = {Variant(Handle<GameObject>(gameObject()))};
        args.insert(args.end(), more.begin(), more.end());
        handler->call(*instance, args);
    }
    // Destroyed at once, also when no instance could be made. The called method must therefore not
    // leave behind pointers to its own instance or to this holder.
    world.DestroyImmediate(holder);
    return instance != nullptr;
}

void InitManager::afterUpdate(bool updated, bool updateCode)
{
    // Cleared before the call, so the called method finds it false and a value it sets is not
    // overwritten here.
    binitover = false;
    const Variant flags[] = {Variant(updated), Variant(updateCode)};
    CallInitScene("afterUpdate", flags);
}

void InitManager::ClearStatus()
{
    CallInitScene("ClearStatus");
}

ZEV_REGISTER_TYPE(InitManager);
} // namespace zev
