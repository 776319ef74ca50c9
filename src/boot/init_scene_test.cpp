#include "api/zev_http_wrapper.h"
#include "boot/boot_chain_testing.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_behaviour.h"
#include "boot/init_scene.h"
#include "boot/scene_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/main_city_hooks.h"
#include "core/type_binders.h"
#include "engine/base/log.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "resources/audio_manager.h"
#include "resources/battle_loading_hooks.h"
#include "resources/memory_hooks.h"
#include "ui/controls/my_ui_root.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/popups/zev_float_view.h"
#include "ui/ui_controller.h"
#include "ui/window_hooks.h"
#include "ui/zev_loading.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zev
{
namespace
{
// Stand-ins for classes of higher layers, registered by the names the set-up asks for.
class GuideStandIn final : public Behaviour
{
};
class TopWindowStandIn final : public Behaviour
{
};
// The set-up adds this component by its name, so the registration is what makes the lookup
// succeed. A later test relies on "FightHUDInfo" having no such entry.
ZEV_REGISTER_TYPE_AS(GuideStandIn, "ZevNewGuideController");
/// Records the taps it receives.
class TapRecorder final : public Behaviour, public ui::EventReceiver
{
public:
    // Static, so that taps on several objects land in one list in the order they arrive.
    inline static std::vector<std::string> taps;
    void OnClick() override { taps.push_back(gameObject().name); }
};

/// Counts the localization broadcasts that reach its UI root.
class LocalizeRecorder final : public Behaviour
{
public:
    // Counted per instance and raised by the OnLocalize handler below, so it tells about this
    // object alone.
    int heard = 0;
};
// The handler is registered by name because the broadcast knows the method just by that name.
// Without the entry the count would stay 0.
ZEV_REGISTER_TYPE_AS(LocalizeRecorder, "test.LocalizeRecorder")
    .Handler("OnLocalize",
             [](LocalizeRecorder& self, std::span<const Variant>)
             {
                 ++self.heard;
                 return Variant();
             });
ZEV_REGISTER_TYPE_AS(TopWindowStandIn, "ZevTopWindowContent");
// BInitOver as each top bar was bound, in the middle of its completion.
std::vector<bool> initOverAtTopWindowBind;
// The initializer of a constant at namespace scope installs the binder without any test calling
// it. The vector above is defined first and is therefore constructed first. The binder reads
// InitManager through its instance, so a top bar has to be created while the boot object is alive.
const bool topWindowBound = TypeBinders::Register(
    "ZevTopWindowContent", [](Component&) { initOverAtTopWindowBind.push_back(InitManager::instance()->BInitOver()); });

/// The boot chain with the game scene set-up itself, against the development server, with the packs made from
/// res/packs.
class InitSceneTest : public testing::BootChainTest
{
protected:
    void SetUp() override
    {
        // Both values are set here because BootToInit starts the server and boots only later, from
        // within the test body.
        initSceneClass = "InitScene";
        packs = ZEV_BOOT_TEST_PACKS;
    }
    void TearDown() override
    {
        // The flag outlives the engine, so a test that ends in review mode would pass it on to the
        // next test in the process.
        ZevLoading::inAudit = false; // a class static that review mode sets
        BootChainTest::TearDown();
    }

    /// Boots to the end of Init, its shared views included; review mode as asked.
    void BootToInit(bool review)
    {
        StartServer();
        // The callback is kept in the fixture and runs after this statement, so it holds its own
        // copy of review. The flag goes to a live GenSDKHelper, which is why it is set at a step
        // of the running chain and not before Boot.
        alsoOnStep = [review](std::string_view step)
        {
            if (step == "InitScene.Init")
                GenSDKHelper::instance()->SetIsPlatformSubmit(review);
        };
        Boot(
            [this]
            {
                SystemInfoValues device;
                device.deviceUniqueIdentifier = "boot-device";
                device.systemMemorySize = deviceMemory;
                SystemInfo::Configure(device);
            });
        ASSERT_TRUE(RunChain());
        ASSERT_EQ(InitManager::instance()->end(), BootEnd::HandedOver) << InitManager::instance()->stopReason();
        // The hand-over can be reported before the shared views are up, so this steps on until the
        // alert and the shade both have an instance.
        ASSERT_TRUE(RunUntil([] { return ZevAlertView::instance() != nullptr && ZevShadow::instance() != nullptr; }));
    }
    /// Runs the completion as the start window does and steps until it has ended.
    void Complete()
    {
        // The completion may take several frames, so its end is polled and not read straight after
        // the call.
        InitManager::instance()->afterUpdate(false, false);
        ASSERT_TRUE(RunUntil([] { return InitManager::instance()->BInitOver(); }));
    }

    // Read when BootToInit configures the device, so a test that wants another size must assign it
    // before that call.
    int32_t deviceMemory = 8192; ///< MB

    /// How many live root objects carry each name.
    std::map<std::string, int> RootNames()
    {
        std::map<std::string, int> names;
        // A destroyed object can still be listed among the roots for a while. Counting it would
        // give 2 for a view that was destroyed and made again.
        for (GameObject* root : engine->world().Roots())
            if (!root->IsPendingDestroy())
                ++names[root->name];
        return names;
    }
};

// What Init makes, and what survives the reset.
const std::vector<std::string> InitObjects = {"chatManager",    "Before3DUICamera", "After3DUICamera", "UI3DRoot",
                                              "ui3DSceneCache", "UI3DHelper",       "httpWrapper",     "root",
                                              "Loading",        "shadow",           "couplebackfx"};
// What every completion makes and every reset destroys.
const std::vector<std::string> CompletionObjects = {
    "BattleCam",   "HudTextCamera",    "SysNoticeCam",     "MainSceneLoader",    "levelup",
    "HudTextRoot", "FightHUDInfo",     "Dialog",           "BattleLoading",      "chatwindow",
    "descWindow",  "talentDescWindow", "GoToSingleEffect", "WiseskillDesWindow", "guide",
    "floatView",   "sysnoticeview",    "centerview"};

// Both modes run in one test, each with an engine and a server of its own. Every expected count is
// exactly 1, so a view made twice fails just as a missing one does.
TEST_F(InitSceneTest, EachSharedViewExistsOnceAfterEveryCompletionAroundAResetInBothModes)
{
    for (const bool review : {false, true})
    {
        SCOPED_TRACE(review ? "review mode" : "normal mode");
        BootToInit(review);
        // In normal mode "alertview" and "topwindow" must exist, in review mode "alertviewAudit"
        // and "topwindowAudit". The pair of the other mode must stay at 0.
        const std::string alert = review ? "alertviewAudit" : "alertview";
        const std::string top = review ? "topwindowAudit" : "topwindow";
        const std::string otherAlert = review ? "alertview" : "alertviewAudit";
        const std::string otherTop = review ? "topwindow" : "topwindowAudit";
        // Round 0 completes right after Init, and round 1 resets first. The same counts of 1 in
        // round 1 then show that the old objects went and that the new ones were not added to
        // them.
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE(round);
            if (round == 1)
            {
                PlayerCacheHooks::clearStatus(); // the logout reset, as the windows call it
                // Not const, because operator[] adds a missing name with the count 0, which is the
                // value the checks expect for a destroyed object.
                auto names = RootNames();
                for (const std::string& name : CompletionObjects)
                    EXPECT_EQ(names[name], 0) << name;
                // The top bar comes from the completion and goes with the reset. The alert is left
                // out here, since it is already up when BootToInit returns.
                EXPECT_EQ(names[top], 0);
                EXPECT_FALSE(HttpBehaviour::instance()->IsServerConnect());
            }
            Complete();
            auto names = RootNames();
            for (const auto* list : {&InitObjects, &CompletionObjects})
                for (const std::string& name : *list)
                    EXPECT_EQ(names[name], 1) << name;
            EXPECT_EQ(names[alert], 1);
            EXPECT_EQ(names[top], 1);
            EXPECT_EQ(names[otherAlert], 0);
            EXPECT_EQ(names[otherTop], 0);
        }
        GameObject& boot = InitManager::instance()->gameObject();
        // The boot object lives through the reset, so a completion that added its components again
        // would show up as a size of 2.
        EXPECT_EQ(boot.GetComponents<InitBehaviour>().size(), 1u);
        EXPECT_EQ(boot.GetComponents<AudioManager>().size(), 1u);
        // RootNames counted one "guide" above, so an empty result from Find means that the object
        // exists but is inactive.
        EXPECT_FALSE(engine->world().Find("guide")); // hidden at once
        // The second pass has to boot in review mode from nothing, so the engine, the server and
        // the recorded steps of the first pass are dropped.
        engine.reset();
        server.reset();
        steps.clear();
    }
}

TEST_F(InitSceneTest, TheHooksReachTheInstancesOfTheLatestCompletion)
{
    // The hooks are static and survive the reset. With two completions around it, a hook still
    // bound to the first set of views would fail the checks below.
    BootToInit(false);
    Complete();
    PlayerCacheHooks::clearStatus();
    Complete();
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(&loading->gameObject(), engine->world().Find("BattleLoading"));
    ASSERT_TRUE(BattleLoadingHooks::onBattleLoading && loading->bar);
    BattleLoadingHooks::onBattleLoading(0.25f);
    EXPECT_FLOAT_EQ(loading->bar->fillAmount(), 1); // the template's full bar: never moved back
    // The hook only ever raises the bar. From a fill of 1 the value 0.25 changed nothing, but from
    // 0 it gives 0.25, so the bar is emptied by hand to see the hook reach it.
    loading->bar->SetFillAmount(0);
    BattleLoadingHooks::onBattleLoading(0.25f);
    EXPECT_FLOAT_EQ(loading->bar->fillAmount(), 0.25f);
    ASSERT_TRUE(MemoryHooks::NeedSaveMem);
    EXPECT_FALSE(MemoryHooks::NeedSaveMem()); // 8192 MB is above the sample's "minClearMemSize"
    ASSERT_TRUE(WindowHooks::hasTopWindow && AlertHooks::showAlertView && LoadingHooks::showLoading &&
                WindowHooks::showShadow && PlayerCacheHooks::clearStatus && HttpHooks::HitHttpTag);
    EXPECT_TRUE(WindowHooks::hasTopWindow());
    LoadingHooks::showLoading();
    EXPECT_TRUE(ZevLoading::instance()->isLoading());
    // Ends the loading state before RunUntil steps further frames below.
    LoadingHooks::hideLoadAll();
    // A language load reaches the UI roots.
    GameObject& labels = engine->CreateObject("labels");
    // The broadcast goes to UI roots, so the recorder needs a MyUIRoot on the same object to be
    // reached. One language load must give one call, not one for each completion that ran.
    labels.AddComponent<MyUIRoot>();
    const LocalizeRecorder& recorder = labels.AddComponent<LocalizeRecorder>();
    Localization::instance()->LoadLanguage(Text("en"));
    EXPECT_EQ(recorder.heard, 1);
    // The window manager opened the boot object's first window, through the review-mode map.
    ASSERT_TRUE(RunUntil([] { return UIController::instance()->currentWindow == "ui_win_start"; }));
}

TEST_F(InitSceneTest, TheGuideCountsOnATestZoneOnlyWhileTheBridgeShowsPayments)
{
    BootToInit(false);
    Complete();
    struct Case
    {
        const char* server;
        int32_t hidePay;
        bool want;
    };
    // For "s1" the guide counts with either value of hidePay. For "s-1" and for an empty server it
    // counts with 0 and not with 1, so those two behave as test zones.
    constexpr Case cases[] = {{"s1", 1, true},  {"s1", 0, true}, {"s-1", 1, false},
                              {"s-1", 0, true}, {"", 1, false},  {"", 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.server) + " hidePay " + std::to_string(c.hidePay));
        ZevHttpWrapper::instance()->SetZone(Text(c.server), ZevHttpWrapper::instance()->ZevServerName());
        // The reply is replaced before each question. Rows with the same server but another
        // hidePay can differ only if the hook asks the bridge at the time of the call.
        JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "hidePay", Variant(c.hidePay));
        EXPECT_EQ(GuideHooks::hasNewGuide(), c.want);
    }
    // The last row left hidePay at 0, with which a living guide would still count, so the false
    // below comes from the reset.
    PlayerCacheHooks::clearStatus();
    EXPECT_FALSE(GuideHooks::hasNewGuide()); // the guide went with the reset
}

TEST_F(InitSceneTest, AClassThatIsNotPartOfTheProgramIsLoggedOnceAndItsObjectIsStillMade)
{
    // Made before the boot, so that a report written during the chain is captured too.
    LogCapture log;
    BootToInit(false);
    // The list is static, and only the binds of the two completions below are to be compared.
    initOverAtTopWindowBind.clear();
    Complete();
    PlayerCacheHooks::clearStatus();
    Complete();
    int reported = 0;
    // The comparison adds 1 for each line that holds the quoted class name, and 0 otherwise.
    for (const auto& [type, line] : log.entries)
        reported += line.find("\"FightHUDInfo\"") != std::string::npos;
    // Both completions ask for the class, yet the expected number of reports is 1 and not 2.
    EXPECT_EQ(reported, 1);
    ASSERT_NE(engine->world().Find("FightHUDInfo"), nullptr);
    // A registered class is bound at each creation, before the completion has ended.
    EXPECT_EQ(initOverAtTopWindowBind, (std::vector<bool>{false, false}));
}

TEST_F(InitSceneTest, TheResetClearsThePerPlayerStateAndReachesTheHooksOfTheLayersAbove)
{
    BootToInit(false);
    Complete();
    std::vector<std::string> reached;
    // A reset that passed false would record another text, so the expected "main city" also checks
    // the argument.
    MainCityHooks::clear = [&](bool isLogin) { reached.push_back(isLogin ? "main city" : "main city (battle)"); };
    SceneHooks::clearCampaignStage = [&] { reached.push_back("campaign"); };
    SceneHooks::endNoticeMove = [&] { reached.push_back("notice"); };
    SceneHooks::resetGuide = [&] { reached.push_back("guide"); };
    SceneHooks::clearEvents = [&] { reached.push_back("events"); };
    // SceneHooks::clearChat stays empty: skipped.
    ZevHttpWrapper& facade = *ZevHttpWrapper::instance();
    // Values that differ from the cleared ones, so that the 0 and the empty name after the reset
    // prove that something was cleared.
    facade.SetZevTeamFightSum(1234);
    LocalPlayerData::SetCurrentZoneName(Text("s1"));
    ASSERT_NE(ZevFloatView::instance(), nullptr);
    PlayerCacheHooks::clearStatus();
    // Compares the order as well as the calls: the notice and the guide come before the main city,
    // although their hooks were bound after it.
    EXPECT_EQ(reached, (std::vector<std::string>{"notice", "guide", "main city", "campaign", "events"}));
    EXPECT_FLOAT_EQ(facade.ZevTeamFightSum(), 0);
    EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "");
    EXPECT_EQ(ZevFloatView::instance(), nullptr); // a tap's hint hiding after the reset reaches no old view
    WindowHooks::hideFloatHint();
    EXPECT_FALSE(HttpBehaviour::instance()->IsServerConnect());
    EXPECT_EQ(engine->world().Find("root"),
              UIController::instance() ? &UIController::instance()->gameObject() : nullptr); // the window manager stays
}

TEST_F(InitSceneTest, ADeviceBelowTheConfiguredMemoryRunsInMemorySavingModeForTheWholeProcess)
{
    // 512 MB lies below the configured limit and the default of 8192 above it. The answer is read
    // after a reset and a second completion, so it must not depend on the first set of objects.
    deviceMemory = 512;
    BootToInit(false);
    Complete();
    PlayerCacheHooks::clearStatus();
    Complete();
    ASSERT_TRUE(MemoryHooks::NeedSaveMem);
    EXPECT_TRUE(MemoryHooks::NeedSaveMem());
    EXPECT_TRUE(InitBehaviour::instance()->NeedSaveMem());
}

TEST_F(InitSceneTest, CamerasTakeTheirPlacesAndUICamerasFitTheScreenWhenTheyStart)
{
    BootToInit(false);
    Complete();
    // The cameras fit their size to the screen when they start, so one frame has to run before the
    // sizes are read.
    engine->Step(Engine::DefaultStep);
    struct Case
    {
        const char* name;
        float depth;
        const char* layer; // the only one seen; null: the battle's set
        float nearClip;
        float farClip;
        bool orthographic;
        float size;
    };
    ASSERT_EQ(Screen::height(), 720);
    // An orthographic size is half of the visible height, so 720 / 2 = 360 makes a unit as large
    // as a pixel. The assertion above guards the 720 this rests on.
    const float halfHeight = 360; // one unit a pixel
    // BattleCam differs from the other rows: it is a perspective camera, so its size of 5 is not
    // fitted to the screen, and its null layer skips the checks for a single layer.
    const Case cases[] = {
        {"Before3DUICamera", 5, "BeforeUILayer", -200, 200, true, halfHeight},
        {"After3DUICamera", 1, "UILayer", -200, 200, true, halfHeight},
        {"HudTextCamera", 4, "HudText", -100, 20, true, halfHeight},
        {"SysNoticeCam", 8, "SysNotice", -200, 200, true, halfHeight},
        {"BattleCam", -1, nullptr, 0.3f, 1000, false, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* object = engine->world().Find(c.name);
        ASSERT_NE(object, nullptr);
        const Camera* camera = object->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->depth, c.depth);
        EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
        EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearClip);
        EXPECT_FLOAT_EQ(camera->farClipPlane, c.farClip);
        EXPECT_EQ(camera->orthographic, c.orthographic);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        if (c.layer)
        {
            const int32_t layer = LayerMask::NameToLayer(c.layer);
            // Equality, not a bit test: the mask must hold this one bit and no other. For a layer
            // numbered 8 that would be 1 << 8 = 256.
            EXPECT_EQ(camera->cullingMask, 1 << layer);
            EXPECT_EQ(object->layer(), layer);
            EXPECT_EQ(camera->transparencySortMode, TransparencySortMode::Orthographic);
        }
    }
    const GameObject* battle = engine->world().Find("BattleCam");
    EXPECT_FLOAT_EQ(battle->GetComponent<Camera>()->fieldOfView, 60);
    EXPECT_EQ(battle->transform().localPosition(), Vector3(0, 1, -10));
    const int32_t mask = battle->GetComponent<Camera>()->cullingMask;
    for (const char* seen :
         {"Default", "TransparentFX", "Ignore Raycast", "Water", "Body", "Weapon", "SBody", "Body1", "Weapon1",
          "SWeapon", "Dialog3D", "Ground", "SDefault", "UI3DFX", "MainScene", "Occlusion"})
        EXPECT_TRUE(mask & (1 << LayerMask::NameToLayer(seen))) << seen;
    // These are the layers of the four UI cameras in the table above. If the battle camera saw one
    // of them too, its objects would be drawn twice.
    for (const char* unseen : {"UILayer", "BeforeUILayer", "HudText", "SysNotice"})
        EXPECT_FALSE(mask & (1 << LayerMask::NameToLayer(unseen))) << unseen;
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(InitSceneTest, ATapGoesToTheUICameraOfDepthFiveBeforeTheOneOfDepthOne)
{
    // No completion is needed, because both UI cameras under test are already made by Init.
    BootToInit(false);
    engine->Step(Engine::DefaultStep); // the cameras start
    TapRecorder::taps.clear();
    // Two targets on the same spot: the one behind the deeper camera wins, whatever the panel depths say.
    for (const auto& [name, layer, depth] :
         {std::tuple{"before", "BeforeUILayer", 0}, std::tuple{"after", "UILayer", 90}})
    {
        GameObject& target = engine->CreateObject(name);
        target.SetLayer(LayerMask::NameToLayer(layer));
        // The panel depths run against the expected result: "after" gets 90 and "before" gets 0,
        // so a choice by panel depth would pick the wrong target.
        target.AddComponent<ui::Panel>().depth = depth;
        target.AddComponent<ui::Widget>();
        target.AddComponent<ui::BoxCollider>();
        target.AddComponent<TapRecorder>();
    }
    // The middle of a 1280 x 720 screen, where both targets lie because neither is moved after its
    // creation.
    ui::UiSystem::For(*engine).events().TapAt({640, 360});
    // A single entry also shows that the tap is not passed on to the second target.
    EXPECT_EQ(TapRecorder::taps, (std::vector<std::string>{"before"}));
}
} // namespace
} // namespace zev
