/*
 * Runs the boot chain against a local development server and checks how it ends: handed over to
 * the game scene set-up, stopped with a reason, or resting at a prompt. A test configures the
 * server with StartServer, starts the boot object with Boot and lets RunChain drive it, while the
 * fixture's steps and prompts record what happened on the way. The scene set-up is replaced by a
 * recorder registered under its own type name, so a hand-over can be seen without building cameras
 * or views. The server's options must be set before Boot, because the chain reads them while it
 * runs.
 */
#include "boot/boot_chain_testing.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_manager.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/update/update_ui_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// Stands in for the game scene set-up: records each call with the review tag the boot object holds.
class InitSceneStandIn : public Behaviour
{
public:
    // Static because the instance that takes a call is gone once the call returns; the record has
    // to outlive it.
    inline static std::vector<std::string> calls;
    Variant Call(const char* name, std::span<const Variant> args)
    {
        // No argument, an empty handle and a boot object without an InitManager all end in the
        // same entry, "Init submitTag -". With a manager holding tag 2 the entry is "Init
        // submitTag 2".
        const auto boot = args.empty() ? Handle<GameObject>() : args[0].AsHandle<GameObject>();
        const InitManager* manager = boot ? boot->GetComponent<InitManager>() : nullptr;
        calls.push_back(std::string(name) + " submitTag " + (manager ? std::to_string(manager->submitTag) : "-"));
        return {};
    }
};
// The chain reaches this class by its registered name and the handler names only, so "Init" and
// "afterUpdate" must be spelled as the boot object calls them.
ZEV_REGISTER_TYPE_AS(InitSceneStandIn, "test.InitScene")
    .Handler("Init", [](InitSceneStandIn& self, std::span<const Variant> args) { return self.Call("Init", args); })
    .Handler("afterUpdate",
             [](InitSceneStandIn& self, std::span<const Variant> args) { return self.Call("afterUpdate", args); });

class InitManagerTest : public testing::BootChainTest
{
protected:
    // The list is shared by the whole process; without this, calls from one test would be compared
    // in the next.
    void SetUp() override { InitSceneStandIn::calls.clear(); }
};

TEST_F(InitManagerTest, BootsAgainstTheDevelopmentServerInOrderAndHandsOverToTheGameSceneSetUp)
{
    StartServer();
    // The platform answer has mixed case on purpose: further down HttpBehaviour holds it as
    // "desk-os", while the platform hook still gives "Desk-OS".
    Boot([] { JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "platform", Variant("Desk-OS")); });
    ASSERT_TRUE(RunChain());
    const InitManager* boot = InitManager::instance();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->end(), BootEnd::HandedOver) << boot->stopReason();
    // The whole list is compared, so an added, missing or moved step fails here and has to be
    // entered at its place.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"wake-up", "CheckLocal", "MustInit", "InitSDK", "StartUpData", "message 144",
                                        "CheckUp", "CheckResource", "StartGame", "StartGameInit", "ClearOldLocalconfig",
                                        "ResManager.Init", "LoadLocalResource", "InitScene.Init", "handed over"}));
    EXPECT_EQ(InitSceneStandIn::calls, (std::vector<std::string>{"Init submitTag 0"}));

    World& world = engine->world();
    for (const char* name :
         {"ScaleManager", "sdk", "ResManager", "ObjectCache", "ResourceManager", "atlasManager", "codeHelper"})
        EXPECT_NE(world.Find(name), nullptr) << name;
    EXPECT_EQ(world.Find("test.InitScene"), nullptr); // made for the call, gone after it
    HttpBehaviour* http = HttpBehaviour::instance();
    ASSERT_NE(http, nullptr);
    // The HTTP component sits on the boot object itself, not on an object of its own.
    EXPECT_EQ(&http->gameObject(), &boot->gameObject());
    EXPECT_EQ(http->zoneTag.str(), "zirir");
    EXPECT_EQ(http->platform.str(), "desk-os");
    EXPECT_EQ(http->ServerURL().str(), server->Url());
    EXPECT_EQ(http->deviceUniqueIdentifier.str(), "boot-device");
    EXPECT_TRUE(http->IsServerConnect());
    // Asserted rather than expected, because the lines below call these hooks and an unbound one
    // has nothing to call.
    ASSERT_TRUE(PlatformHooks::channel && PlatformHooks::platform && PlatformHooks::udid && HttpHooks::calcSign);
    EXPECT_EQ(PlatformHooks::channel().str(), "os");
    EXPECT_EQ(PlatformHooks::platform().str(), "Desk-OS");
    EXPECT_EQ(PlatformHooks::udid().str(), "boot-device");
    EXPECT_TRUE(HttpHooks::wwwPost && AppUpdateHooks::DownFromAppStore);

    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "en"); // the development server's default

    const auto init = BridgeRecorder::CallsOf("init");
    // The count is asserted first because init[0] is read next; it also shows that the bridge was
    // initialised once.
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args,
              (std::vector<Variant>{Variant(""), Variant("sdk"), Variant("doLoginSuccess"), Variant("doSubmitSuccess"),
                                    Variant("doLogout"), Variant("DoGameQuit")}));
    ASSERT_EQ(BridgeRecorder::CallsOf("setMode").size(), 1u);
    // The install (the configuration's 1.0.0) is newer than the fresh version record that the first request's
    // headers make: it is reported to the bridge once.
    EXPECT_EQ(BridgeRecorder::CallsOf("doInstall").size(), 1u);

    InitManager::instance()->afterUpdate(false, false);
    EXPECT_EQ(InitSceneStandIn::calls.back(), "afterUpdate submitTag 0");
    EXPECT_FALSE(InitManager::instance()->BInitOver());
}

TEST_F(InitManagerTest, AReviewTagSkipsTheResourceCheck)
{
    // The tag comes from the server's switches. The recorded "Init submitTag 2" shows that it
    // reached the boot object before the hand-over.
    StartServer([](devserver::DevServerOptions& options) { options.switches.submitTag = 2; });
    Boot();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(InitManager::instance()->end(), BootEnd::HandedOver);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckResource"), 0);
    EXPECT_EQ(InitSceneStandIn::calls, (std::vector<std::string>{"Init submitTag 2"}));
}

TEST_F(InitManagerTest, AStoredLanguageStaysAndAMissingOneTakesTheServersOrTheConfiguredDefault)
{
    struct Case
    {
        const char* stored;
        const char* server;
        const char* want;
    };
    // A stored language wins even over a different server default: "en" against "zh-hans" stays
    // "en". With nothing stored the server's "en" is taken, and with neither the configured
    // "zh-hans".
    constexpr Case cases[] = {{"", "", "zh-hans"}, {"", "en", "en"}, {"en", "zh-hans", "en"}, {"en", "", "en"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.server);
        StartServer([&](devserver::DevServerOptions& options) { options.switches.defaultLanguage = Text(c.server); });
        Boot(
            [&]
            {
                // An empty entry means that no key exists, so the key is deleted instead of being
                // set to an empty text; a language written by an earlier case cannot count as
                // stored.
                if (*c.stored)
                    LocalPrefs::SetString("LocalLanguage", Text(c.stored));
                else
                    LocalPrefs::DeleteKey("LocalLanguage");
            });
        ASSERT_TRUE(RunChain());
        EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), c.want);
        // Each case boots from nothing. The engine goes before the server it talks to, and steps
        // is emptied because it would otherwise carry on from the last case.
        engine.reset();
        server.reset();
        steps.clear();
    }
}

TEST_F(InitManagerTest, ARefusedFirstConnectOffersARetryThatConnectsAndChecksAgain)
{
    // One entry refuses one connect, so the retry further down gets through.
    StartServer([](devserver::DevServerOptions& options) { options.refuseFirstConnects.push_back({911, "", {}}); });
    Boot();
    // RunChain also succeeds when the chain comes to rest at an unanswered prompt, not only at its
    // end.
    ASSERT_TRUE(RunChain());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->tipsType, UpTips::CannotStart);
    EXPECT_EQ(prompts[0]->sysTips, "");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckResource"), 0);
    Answer(true);
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(InitManager::instance()->end(), BootEnd::HandedOver);
    // steps is not cleared between the two runs: one StartUpData belongs to the refused connect
    // and one to the retry. CheckResource is reached by the second only.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "StartUpData"), 2);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "CheckResource"), 1);
    EXPECT_TRUE(HttpBehaviour::instance()->IsServerConnect());
}

TEST_F(InitManagerTest, TheShippedUpdateViewWakesWithTheBootShowsItsPromptAndGoesWhenTheStartWindowOpens)
{
    StartServer([](devserver::DevServerOptions& options) { options.refuseFirstConnects.push_back({911, "", {}}); });
    Boot();
    ASSERT_TRUE(RunChain());
    UpdateUIManager* view = UpdateUIManager::Inistance();
    ASSERT_NE(view, nullptr) << "made by the game scene, woken by the boot object";
    GameObject* holder = engine->world().Find("UpObj");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform().children().size(), 1u);
    EXPECT_EQ(&holder->transform().children().front()->gameObject(), &view->gameObject());
    // Looks at the part's own active flag, not at its parents'. A part that is not found reads as
    // not shown.
    const auto shown = [view](std::string_view part)
    {
        Transform* found = view->transform().Find(part);
        return found && found->gameObject().activeSelf();
    };
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(view->curtype, 4) << "the refused connect's prompt is on the view";
    EXPECT_TRUE(shown("Tips"));
    EXPECT_FALSE(shown("UpCheckObj"));

    // The player's OK on the view retries, as the prompt's own answer does.
    answered = prompts.size();
    // The press goes through the view instead of the fixture's Answer, so the test itself has
    // marked the prompt as answered above.
    view->BtnOkOnClick();
    EXPECT_FALSE(shown("Tips"));
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(InitManager::instance()->end(), BootEnd::HandedOver);
    EXPECT_EQ(view->curtype, 1) << "checking again (144)";
    EXPECT_TRUE(shown("UpCheckObj"));

    // The message carries bytes: 5 << 20 is 5,242,880 and 10 << 20 is 10,485,760. The label
    // divides them by 1,048,576 and keeps two decimals.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_ShowDown,
                                     VariantList{Variant(int64_t{5} << 20), Variant(int64_t{10} << 20)});
    EXPECT_EQ(view->transform().Find("UpObj/DownObj/DownNum")->gameObject().GetComponent<ui::Label>()->text(),
              "5.00M/10.00M");

    // The start window's 145 removes the view.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_UpOver);
    // The removal is complete after this step. The view pointer must not be used from here on, so
    // the checks go through Inistance() and the holder.
    engine->Step(Engine::DefaultStep);
    EXPECT_EQ(UpdateUIManager::Inistance(), nullptr);
    EXPECT_TRUE(holder->transform().children().empty());
}

TEST_F(InitManagerTest, CancellingTheRetryQuits)
{
    StartServer([](devserver::DevServerOptions& options) { options.refuseFirstConnects.push_back({911, "", {}}); });
    Boot();
    ASSERT_TRUE(RunChain());
    Answer(false);
    engine->Step(Engine::DefaultStep);
    EXPECT_TRUE(engine->HasQuit());
    // The boot object may already be gone after the quit. Its absence counts as stopped, so both
    // outcomes pass, but any other end fails.
    EXPECT_EQ(InitManager::instance() ? InitManager::instance()->end() : BootEnd::Stopped, BootEnd::Stopped);
}

TEST_F(InitManagerTest, AFailedConnectPromptsByItsText)
{
    StartServer();
    Boot();
    // Waits only until the boot object and the message centre exist, not for the end of the chain,
    // since CheckUp is called directly below with each error text.
    ASSERT_TRUE(RunUntil([] { return InitManager::instance() != nullptr && MsgCenter::instance() != nullptr; }));
    struct Case
    {
        std::string error;
        int32_t kind;
        std::string shown;
    };
    const std::string exactly200(200, 'x');
    const std::string cjk200 = [] // 200 UTF-16 units, 600 bytes
    {
        std::string s;
        for (int i = 0; i < 200; ++i)
            s += "\xe4\xb8\x80";
        return s;
    }();
    // A number, negative ones too, gives the cannot-start prompt without text. Other text is shown
    // as it is up to 200 UTF-16 units; at 201 the kind stays but the text is left out. The
    // 600-byte case is still shown, which proves that units are counted and not bytes.
    const Case cases[] = {
        {"811", UpTips::CannotStart, ""},
        {"-3", UpTips::CannotStart, ""},
        {"the server is closed", UpTips::ConnectText, "the server is closed"},
        {exactly200, UpTips::ConnectText, exactly200},
        {exactly200 + "y", UpTips::ConnectText, ""},
        {cjk200, UpTips::ConnectText, cjk200},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error.substr(0, 20));
        // The prompts and the count of answered ones are reset together, so that prompts[0]
        // belongs to this case and the count never exceeds the list.
        prompts.clear();
        answered = 0;
        InitManager::instance()->CheckUp(Text(c.error), nullptr);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0]->tipsType, c.kind);
        EXPECT_EQ(prompts[0]->sysTips, c.shown);
    }
}

TEST_F(InitManagerTest, WithoutLoginURLTheChainStopsWithTheErrorNamingTheKey)
{
    StartServer({}, [](nlohmann::json& json) { json.erase("LoginURL"); });
    Boot();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(InitManager::instance()->end(), BootEnd::Stopped);
    // The quotes are part of the search, so the reason must name the key itself and not just
    // contain the word.
    EXPECT_NE(InitManager::instance()->stopReason().find("\"LoginURL\""), std::string::npos)
        << InitManager::instance()->stopReason();
    // The chain stops before the HTTP component is made, so nothing can send a request without an
    // address.
    EXPECT_EQ(HttpBehaviour::instance(), nullptr);
    EXPECT_EQ(steps.back(), "stopped");
}

TEST_F(InitManagerTest, AnUnregisteredGameSceneSetUpStopsTheChainCleanly)
{
    // Set before Boot, as the chain looks the name up when it hands over. The end is NoGameSetUp,
    // distinct from Stopped, though the last recorded step is "stopped" in both cases.
    initSceneClass = "no.SuchInitScene";
    StartServer();
    Boot();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(InitManager::instance()->end(), BootEnd::NoGameSetUp);
    EXPECT_NE(InitManager::instance()->stopReason().find("no.SuchInitScene"), std::string::npos);
    EXPECT_TRUE(InitSceneStandIn::calls.empty());
    for (int i = 0; i < 5; ++i)
        engine->Step(Engine::DefaultStep); // nothing more runs, nothing fails
    EXPECT_EQ(steps.back(), "stopped");
}
} // namespace
} // namespace zev
