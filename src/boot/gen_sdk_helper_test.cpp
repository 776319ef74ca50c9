/*
 * Exercises the SDK bridge with the host played by the test: canned answers are laid down with
 * JavaBridge::Answer, replies are posted through BridgeInbox, and outgoing calls are read back
 * from BridgeRecorder. The fixture gives each test its own engine, holding a message centre and
 * the bridge object "sdk". Key releases, queued messages and host replies take effect only while
 * Engine::Step runs a frame, so many tests count steps. The desktop host is installed only by the
 * tests that need its real behaviour. Hooks, settings and the device identifier are static state,
 * set up again before each test.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/bridge/bridge_inbox.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "testing/scoped_data_root.h"
#include "ui/player_cache_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace zev
{
namespace
{
// Answers are filed under this class name and a method name. The helper builds its activity object
// from the same constant, which is how an answer given here reaches its getters.
const std::string Activity(JavaBridge::ActivityClass);

// The object pointers are borrowed: the engine's objects own the components, so a test must not
// use one after destroying its object.
class GenSDKHelperTest : public ::testing::Test
{
protected:
    // The settings and the device identifier are in place before the bridge component exists, and
    // the message centre is created ahead of it, so nothing the bridge reads or notifies is
    // missing when it wakes.
    void SetUp() override
    {
        // The hooks are static and would otherwise carry a function over from an earlier test.
        PlayerCacheHooks::Clear();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        // The logout test expects the transport to return to exactly this login address.
        ASSERT_TRUE(
            Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", R"({"LoginURL":"http://login.test/"})"));
        // Settings are static, so the file just written counts only after a reload.
        Settings::Reload();
        SystemInfoValues device;
        device.deviceUniqueIdentifier = "device-7";
        SystemInfo::Configure(device);
        boot = &engine.CreateObject("boot");
        bus = &boot->AddComponent<MsgCenter>();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    }
    // Runs after the test body's locals are gone but while the engine still lives. Clearing here
    // matters because the logout test leaves a hook that holds references to such locals.
    void TearDown() override
    {
        PlayerCacheHooks::Clear();
        Settings::Reload();
    }
    // An empty list gives a configuration without keys, which is not the same as having no
    // configuration; loadValue returns its default in both cases.
    static Ref<ConfigDict> Config(std::initializer_list<std::pair<const std::string, Variant>> values)
    {
        return MakeRef<ConfigDict>(values);
    }

    // Declared before the engine, so it is constructed first and destroyed last; the engine never
    // outlives its data directory.
    ScopedDataRoot root{"zev-sdk"};
    Engine engine;
    GameObject* boot = nullptr;
    MsgCenter* bus = nullptr;
    GenSDKHelper* sdk = nullptr;
};

// Covers both stages: before a facade exists only the account id is known, and afterwards the zone
// and player parts fill in while the account still comes from the bridge.
TEST_F(GenSDKHelperTest, ThePlayerRoleTakesTheZoneAndPlayerFromTheFacadeAndTheAccountFromTheBridge)
{
    sdk->SetUserId(Text("account-3"));
    SdkRole early = GenSDKHelper::PlayerRole(); // no facade yet
    EXPECT_EQ(early.userId.str(), "account-3");
    EXPECT_EQ(early.serverId.str(), "");
    EXPECT_EQ(early.playerId.str(), "");

    auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    // The first text is the database name and ends up in serverId; the second is the display name
    // and ends up in serverName.
    facade.SetZone(Text("s3"), Text("Zone three"));
    auto player = MakeRef<ZevPlayerInfo>();
    player->playerId = Text("p-9");
    player->nickName = Text("Liu");
    zev::testing::ReplaceRecords(facade, player);
    const SdkRole role = GenSDKHelper::PlayerRole();
    EXPECT_EQ(role.serverId.str(), "s3");
    EXPECT_EQ(role.serverName.str(), "Zone three");
    EXPECT_EQ(role.userId.str(), "account-3");
    EXPECT_EQ(role.playerId.str(), "p-9");
    EXPECT_EQ(role.playerName.str(), "Liu");
}

// The second text mixes Chinese characters with digits, so it also checks that UTF-8 passes
// through the bridge unchanged.
TEST_F(GenSDKHelperTest, TheDesktopHostCopiesToTheClipboardOfItsEngine)
{
    InstallDesktopSdkHost();
    EXPECT_EQ(Clipboard::text(), "");
    sdk->copyTextToClipboard(Text("100007"));
    EXPECT_EQ(Clipboard::text(), "100007");
    sdk->copyTextToClipboard(Text("玩家 100008"));
    EXPECT_EQ(Clipboard::text(), "玩家 100008");
    // Installing a host that handles the calls does not stop the recorder from listing them.
    ASSERT_EQ(BridgeRecorder::CallsOf("CopyTextToClipboard").size(), 2u);
}

TEST_F(GenSDKHelperTest, TheDesktopHostSignsTheSessionAndZoneTagUnderTheKeyText)
{
    InstallDesktopSdkHost();
    // HMAC-SHA-256 under "abc" U+FFFD of "<session>\n<zone tag>", computed apart from this code.
    const Text key("abc\xEF\xBF\xBD");
    // The expected value is 64 lower-case hex digits, the 32 bytes of a SHA-256 digest. Any change
    // to the separator, the order of the parts or the key's encoding changes it.
    EXPECT_EQ(sdk->calcSign(Text("0123456789abcdef0123456789abcdef"), Text("zirir"), key).str(),
              "de334daa825d13593130ec82ab11706e5e094c3544a06f881770e934ed35bfbe");
    // The session "null" is signed as four ordinary characters, with no special treatment.
    EXPECT_EQ(sdk->calcSign(Text("null"), Text("zirir"), key).str(),
              "26fd31c8ad5cc7192895f9011049b1da1ed9b56144ec0d171d26b3e4cfbe0a9c");
}

TEST_F(GenSDKHelperTest, TheChannelSettingsFallBackToTheConfigurationWhenTheHostSaysNothing)
{
    sdk->InitInfo(Config({}));
    EXPECT_EQ(sdk->Channel().str(), "os");
    EXPECT_EQ(sdk->SubChannel().str(), "");
    EXPECT_EQ(sdk->Platform().str(), "os");
    sdk->InitInfo(Config({{"channel", Variant("store")}, {"subchannel", Variant("s2")}}));
    EXPECT_EQ(sdk->Channel().str(), "store");
    EXPECT_EQ(sdk->SubChannel().str(), "s2");
    // No InitInfo follows before the next check of the channel: the host's answer overrides the
    // stored "store" at the read itself.
    JavaBridge::Answer(Activity, "channel", Variant("host-channel"));
    JavaBridge::Answer(Activity, "zoneTag", Variant("tag-9"));
    EXPECT_EQ(sdk->Channel().str(), "host-channel"); // asked at every read
    // Unlike the channel, zoneTag() returns a stored field, so InitInfo has to run again to pick
    // up the host's answer. The configuration's own "zoneTag" does not replace that answer.
    sdk->InitInfo(Config({{"zoneTag", Variant("ignored")}}));
    EXPECT_EQ(sdk->zoneTag().str(), "tag-9");
}

// Walks the three possible cases in turn: no answer and an empty answer both fall back to the
// configured identifier, and a non-empty one wins.
TEST_F(GenSDKHelperTest, AnEmptyUdidAnswerGivesTheDeviceIdentifier)
{
    EXPECT_EQ(sdk->Udid().str(), "device-7"); // no answer
    JavaBridge::Answer(Activity, "Udid", Variant(""));
    EXPECT_EQ(sdk->Udid().str(), "device-7");
    JavaBridge::Answer(Activity, "Udid", Variant("host-udid"));
    EXPECT_EQ(sdk->Udid().str(), "host-udid");
}

// A flag is not "any non-zero number": 2 and -1 are false, and so are a missing answer and the
// text "1", which is not converted.
TEST_F(GenSDKHelperTest, AnInt32AnswerIsTrueOnlyWhenExactlyOne)
{
    struct Case
    {
        Variant answer;
        bool want;
    };
    const Case cases[] = {{Variant(int32_t{0}), false},  {Variant(int32_t{1}), true}, {Variant(int32_t{2}), false},
                          {Variant(int32_t{-1}), false}, {Variant(), false},          {Variant("1"), false}};
    for (const auto& c : cases)
    {
        JavaBridge::Answer(Activity, "isSelfLogin", c.answer);
        // sdkHideSubmit asks the host's method "hidePay"; the two names differ, so an answer filed
        // under the getter's name would not be found.
        JavaBridge::Answer(Activity, "hidePay", c.answer);
        EXPECT_EQ(sdk->isSelfLogin(), c.want);
        EXPECT_EQ(sdk->sdkHideSubmit(), c.want);
    }
}

TEST_F(GenSDKHelperTest, TheGoogleParameterIsAskedUntilItIsOnceNotEmpty)
{
    JavaBridge::Answer(Activity, "googleInit", Variant(""));
    EXPECT_EQ(sdk->googleParam().str(), "");
    JavaBridge::Answer(Activity, "googleInit", Variant("g-1"));
    EXPECT_EQ(sdk->googleParam().str(), "g-1");
    JavaBridge::Answer(Activity, "googleInit", Variant("g-2"));
    EXPECT_EQ(sdk->googleParam().str(), "g-1");
    // Three reads make two calls: the empty answer is not kept, "g-1" is, and the third read never
    // asks, which is why "g-2" is not seen.
    EXPECT_EQ(BridgeRecorder::CallsOf("googleInit").size(), 2u);
}

// Three posts take three frames. The unknown name uses up the second one, so the position reads
// "north" twice before it becomes "south".
TEST_F(GenSDKHelperTest, SendMsgDeliversOnePostPerFrameToContractCallbacksOnly)
{
    std::vector<std::string> positions;
    sdk->Update(); // nothing queued
    GenSDKHelper::SendMsg("CheckPos", Variant("north"));
    GenSDKHelper::SendMsg("notACallback", Variant("x"));
    GenSDKHelper::SendMsg("CheckPos", Variant("south"));
    engine.Step(Engine::DefaultStep);
    positions.push_back(sdk->Position.str());
    engine.Step(Engine::DefaultStep); // the unknown name: logged and dropped
    positions.push_back(sdk->Position.str());
    engine.Step(Engine::DefaultStep);
    positions.push_back(sdk->Position.str());
    EXPECT_EQ(positions, (std::vector<std::string>{"north", "north", "south"}));
    EXPECT_TRUE(sdk->msgQueue.empty());
}

TEST_F(GenSDKHelperTest, AHostReplyFromAnotherThreadReachesItsCallbackInTheNextFrame)
{
    std::vector<Text> login;
    // Gives the channel its default "os", checked below as the second login text.
    sdk->InitInfo(Config({}));
    sdk->login([&](const std::vector<Text>& texts) { login = texts; });
    EXPECT_EQ(BridgeRecorder::CallsOf("doLogin").size(), 1u);
    std::thread host([] { BridgeInbox::Post("sdk", "doLoginSuccess", "token-1"); });
    // Joining first makes sure the post has arrived, so the empty list that follows proves that
    // posting alone does not run the callback on the host's thread.
    host.join();
    EXPECT_TRUE(login.empty());
    engine.Step(Engine::DefaultStep);
    // Stops the test before the indexing below could run past the end. Index 4 is the device id,
    // which falls back to "device-7" because no "Udid" answer was given.
    ASSERT_EQ(login.size(), 7u);
    EXPECT_EQ(login[0].str(), "token-1");
    EXPECT_EQ(login[1].str(), "os");
    EXPECT_EQ(login[4].str(), "device-7");
}

TEST_F(GenSDKHelperTest, TheFirstNewIdOfAProductWins)
{
    auto infos = List<Ref<SubmitTypeInfo>>::New();
    // "gold60" comes twice with different new ids; the map must keep "a" and ignore "b".
    for (auto [oldId, newId] : {std::pair{"gold60", "a"}, std::pair{"gold60", "b"}, std::pair{"card", "c"}})
    {
        auto info = MakeRef<SubmitTypeInfo>();
        info->oldId = Text(oldId);
        info->newId = Text(newId);
        infos->push_back(info);
    }
    // An entry from an earlier list, which must vanish because the map is emptied before it is
    // filled.
    sdk->iosPayItemInfo["stale"] = "x";
    sdk->SetIosPayItemInfo(infos);
    EXPECT_EQ(sdk->iosPayItemInfo, (std::map<std::string, std::string, std::less<>>{{"card", "c"}, {"gold60", "a"}}));
    EXPECT_TRUE(sdk->bIosPayItem(Text("card")));
    EXPECT_FALSE(sdk->bIosPayItem(Text("stale")));
}

// Fixes the order of the logout: preferences cleared, message 3, the reset hook, and only then the
// change of address.
TEST_F(GenSDKHelperTest, ReleasingKLogsOutInTheSdksOrder)
{
    HttpBehaviour& http = boot->AddComponent<HttpBehaviour>();
    // Starts away from the login address so that the switch at the end can be seen.
    http.SetServer("http://zone.test/");
    LocalPrefs::SetBool("IsLogin", true);
    LocalPrefs::SetString("PlayerId", Text("p1"));
    std::vector<std::string> order;
    auto owner = std::make_shared<int>(0);
    bus->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                   MsgAction::Bind(owner, &order,
                                   [&](const Variant&)
                                   {
                                       // Records the preferences as a subscriber finds them at
                                       // message 3, which shows they were cleared before it was
                                       // sent.
                                       order.push_back(std::string("message 3, logged in ") +
                                                       (LocalPrefs::GetBool("IsLogin") ? "yes" : "no") + ", player \"" +
                                                       LocalPrefs::GetString("PlayerId") + "\"");
                                   }));
    // Notes the address at the moment of the hook: still the zone's, since the transport is
    // switched afterwards.
    PlayerCacheHooks::clearStatus = [&] { order.push_back("clearStatus at " + http.ServerURL().str()); };
    // A tap is held during the first frame and released in the second, and the bridge acts on the
    // release.
    InputDriver::Tap(KeyCode::K);
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(order.empty()); // held, not yet released
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(order,
              (std::vector<std::string>{"message 3, logged in no, player \"\"", "clearStatus at http://zone.test/"}));
    EXPECT_EQ(http.ServerURL().str(), "http://login.test/");
}

// With the start window already current, logout sends message 4 and leaves MainWindow alone; with
// another window current it sends none and sets MainWindow to "ui_win_start".
TEST_F(GenSDKHelperTest, AfterTheLogoutTheStartWindowIsResetOrMadeTheHomeWindowAgain)
{
    struct Case
    {
        const char* current;
        bool resetStart; // message 4, else the start window becomes home
    };
    constexpr Case cases[] = {{"ui_win_start", true}, {"ui_win_main", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        GameObject& root = engine.CreateObject("root");
        UIController& windows = root.AddComponent<UIController>();
        windows.MainWindow = Text("ui_win_main");
        // The window's object carries the case's name, which is what tells the two cases apart.
        GameObject& window = engine.CreateObject(c.current);
        windows.uiManager = Handle<UIManager>(window.AddComponent<UIManager>());
        int resets = 0;
        auto owner = std::make_shared<int>(0);
        bus->Subscribe(SysMsgDef::Notify_ResetStart,
                       MsgAction::Bind(owner, &resets, [&](const Variant&) { ++resets; }));
        sdk->doLogout();
        EXPECT_EQ(resets, c.resetStart ? 1 : 0);
        EXPECT_EQ(windows.MainWindow.str(), c.resetStart ? "ui_win_main" : "ui_win_start");
        // Both objects go at once, so the next case does not meet this case's controller or
        // window.
        engine.world().DestroyImmediate(root);
        engine.world().DestroyImmediate(window);
    }
}

// Escape only asks: "gameQuit" goes out on release, and the application ends when the host answers
// through the quit callback in a later frame.
TEST_F(GenSDKHelperTest, EscapeAsksTheHostToQuitAndAQuitWithoutHintEndsTheApplication)
{
    InputDriver::Tap(KeyCode::Escape);
    engine.Step(Engine::DefaultStep);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(BridgeRecorder::CallsOf("gameQuit").size(), 1u);
    BridgeInbox::Post("sdk", GenSDKHelper::QuitCallback, "");
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(BridgeRecorder::CallsOf("finish").size(), 1u);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(GenSDKHelperTest, APaymentResultOfMinusOneClearsTheSubmitWithoutCallingBack)
{
    std::vector<std::string> results;
    sdk->SetonSubmitbackAction([&](const Text& r) { results.push_back(r.str()); });
    // Raised by hand, since no payment is started here; both results must lower it, but only the
    // second reaches the receiver.
    sdk->isInSubmit = true;
    sdk->doSubmitSuccess(Variant("-1"));
    EXPECT_FALSE(sdk->IsInSubmit());
    sdk->isInSubmit = true;
    sdk->doSubmitSuccess(Variant("order-1"));
    EXPECT_FALSE(sdk->IsInSubmit());
    EXPECT_EQ(results, (std::vector<std::string>{"order-1"}));
}

TEST_F(GenSDKHelperTest, RoleReportsCarryTheRoleThenTheirOwnValuesInOrder)
{
    const SdkRole role{Text("s1"), Text("Luoyang"), Text("u9"), Text("p1"), Text("Cao")};
    sdk->SetIP(Text("10.0.0.1"));
    sdk->levelUp(role, 12, 3);
    sdk->consume(role, 50, Text("BuyPower"), 150);
    const auto levelUp = BridgeRecorder::CallsOf("levelUp");
    ASSERT_EQ(levelUp.size(), 1u);
    // Eight values: the five of the role, then level 12, VIP level 3 and the address set above.
    EXPECT_EQ(levelUp[0].args,
              (std::vector<Variant>{Variant("s1"), Variant("Luoyang"), Variant("u9"), Variant("p1"), Variant("Cao"),
                                    Variant(int32_t{12}), Variant(int32_t{3}), Variant("10.0.0.1")}));
    const auto consume = BridgeRecorder::CallsOf("consume");
    ASSERT_EQ(consume.size(), 1u);
    EXPECT_EQ(consume[0].args.back(), Variant(int32_t{1})); // the spend kind
    sdk->useItem(role, Text(""), Text("JingYanYaoShui_1"), Text(""), 1);
    const auto used = BridgeRecorder::CallsOf("useItem");
    ASSERT_EQ(used.size(), 1u);
    // Nine values: the role's five, then category, item id, item name and amount. Empty texts are
    // still sent, so the positions do not shift, and no address follows.
    EXPECT_EQ(used[0].args,
              (std::vector<Variant>{Variant("s1"), Variant("Luoyang"), Variant("u9"), Variant("p1"), Variant("Cao"),
                                    Variant(""), Variant("JingYanYaoShui_1"), Variant(""), Variant(int32_t{1})}));
}

TEST_F(GenSDKHelperTest, TheDesktopHostTakesEveryRoleReportWithoutAWarning)
{
    InstallDesktopSdkHost();
    const SdkRole role{Text("s1"), Text("Luoyang"), Text("u9"), Text("p1"), Text("Cao")};
    // Created after the host is installed, so it sees just the log lines of the reports below.
    LogCapture log;
    sdk->levelUp(role, 12, 3);
    sdk->consume(role, 50, Text("BuyPower"), 150);
    sdk->task(role, 1, Text("t1"), Text("First"), 2);
    sdk->useItem(role, Text(""), Text("JingYanYaoShui_1"), Text(""), 1);
    EXPECT_FALSE(log.Contains(LogType::Warning, "nothing answers")) << log.Count(LogType::Warning);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// A frame whose step was answered idle must have changed nothing; each cause must have woken one.
TEST_F(GenSDKHelperTest, TheStepIsAnsweredIdleOnlyInFramesItWouldChangeNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> cause;
    };
    const std::vector<Case> cases = {
        {"posts queued", []
         {
             GenSDKHelper::SendMsg("CheckPos", Variant("north"));
             GenSDKHelper::SendMsg("CheckPos", Variant("south"));
         }},
        {"escape tapped", [] { InputDriver::Tap(KeyCode::Escape); }},
    };
    // Joins what these causes can alter into one text. With two posts waiting it goes from "|2|0"
    // to "north|1|0" and then "south|0|0", so two frames count as changed.
    const auto seen = [this]
    {
        return sdk->Position.str() + "|" + std::to_string(sdk->msgQueue.size()) + "|" +
               std::to_string(BridgeRecorder::CallsOf("gameQuit").size());
    };
    // Asked as the frame's step would find it: after the devices took their input.
    bool idle = false;
    // Ranked just behind the input devices, so a key released in this frame is already visible to
    // the question.
    engine.AddFrameHook(Phase::Input, HookRank::InputDevices + 1, [&] { idle = sdk->UpdateIdle(); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Settles the bridge first; the case must start from an idle answer, or the later frames
        // would prove nothing.
        engine.Step(Engine::DefaultStep);
        ASSERT_TRUE(sdk->UpdateIdle());
        c.cause();
        int32_t changed = 0;
        // Six frames leave room to spare: two posts need two, and a tap needs one held and one
        // released.
        for (int32_t frame = 0; frame < 6; ++frame)
        {
            const std::string before = seen();
            engine.Step(Engine::DefaultStep);
            if (seen() == before)
                continue;
            ++changed;
            EXPECT_FALSE(idle) << "frame " << frame;
        }
        // Without this, a cause that did nothing at all would pass, because the idle check runs
        // only in changed frames.
        EXPECT_GT(changed, 0);
        EXPECT_TRUE(sdk->UpdateIdle());
    }
    // Totals over both cases: the posts arrived in their order, and one tap made one request to
    // quit.
    EXPECT_EQ(sdk->Position.str(), "south");
    EXPECT_EQ(BridgeRecorder::CallsOf("gameQuit").size(), 1u);
}
} // namespace
} // namespace zev
