// The sample bag window, driven only by its script, against the development server over loopback: it
// opens, fills its list from a raw request, buys through a row's button (the reply's envelope reaching
// the facade first), lists again on its own button, and shows the error of a payload that is not Base64.
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "devserver/scripting/lua_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "loopback_testing.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "scripting/app_data.h"
#include "scripting/descriptor_sets.h"
#include "scripting/http_adapter.h"
#include "scripting/list_for_lua.h"
#include "scripting/lua_helper.h"
#include "testing/scoped_data_root.h"
#include "ui/script_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using Client::Library::HttpAdapter;
using Client::Library::ListItemForLua;
using Client::Library::ListUIForLua;
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

// Given to the server and to the client alike, so both ends work from the same values;
// ConnectAndLogin takes its password salt from here too.
SessionConstants ScriptConstants()
{
    SessionConstants c;
    c.keyPrefix = "S#k1";
    c.ivPrefix = "S#i1";
    c.certificateSalt = "salt#7";
    c.defaultKeyWord = "Machaoxx";
    c.passwordSalt = "p#s#9";
    return c;
}

// Builds the client by hand around an in-process server. SetUp's order matters: settings and packs
// are on disk before they are read, and the script sources are set before the Lua host is created.
class ScriptWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto config = dataRoot.Root() / "packaged" / "config";
        std::filesystem::create_directories(config);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Reload reads it. The address here is only a placeholder for login; the requests go to
        // the server set through SetServer below.
        std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        // Cleared before the hooks are installed; clearing later would drop the ones set here and
        // by RegisterHooks.
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        // The packs must be in place before the resource manager's Init runs. Without an overwrite
        // option, a file that already exists there makes the copy throw.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);

        devserver::DevServerOptions options;
        options.constants = ScriptConstants();
        server = std::make_unique<devserver::DevServer>(std::move(options));
        ASSERT_TRUE(server->Start());

        GameObject& boot = engine.CreateObject("boot");
        boot.AddComponent<MsgCenter>();
        http = &boot.AddComponent<HttpBehaviour>();
        http->sessionConstants = ScriptConstants();
        http->deviceUniqueIdentifier = "script-window-device";
        http->SetServer(server->Url());
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        wrapper->RegisterHooks();

        // The scripts come from the packs; the schemas from the field tables, as the program makes them.
        saved = LuaHelper::sources();
        // Held by a shared pointer so that copies of the source function use one map instead of
        // copying all the schemas.
        auto schemas = std::make_shared<std::map<std::string, std::string>>(DescriptorSetsFromTables());
        // Only the schema source is replaced; the script source stays as it was.
        LuaHelper::sources().loadPb = [schemas](std::string_view name)
        {
            const auto it = schemas->find(std::string(name));
            return it == schemas->end() ? std::vector<uint8_t>{}
                                        : std::vector<uint8_t>(it->second.begin(), it->second.end());
        };
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        // Init is a routine that advances with the engine's frames, so the test steps the engine
        // until it is done before asking for assets.
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        bool cached = false;
        // The callback sets a local, so SetUp waits for it right here. The window's assets are
        // then cached before a test opens it.
        cache->CacheAssets(true, "bag", nullptr, [&cached] { cached = true; }, {"ui_item_reward"});
        ASSERT_TRUE(RunUntil([&cached] { return cached; }));
        engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
        engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
        UIDelegate::UseMarkChangedHelper();
    }

    void TearDown() override
    {
        server->Stop();
        // The sources and hooks outlive the fixture, so they are put back here for the tests that
        // follow.
        LuaHelper::sources() = saved;
        HttpHooks::Clear();
        UIDelegate::Clear();
        Settings::Reload();
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 300)
    {
        // The condition is asked before each step, so one that already holds costs no frame.
        for (int i = 0; i < frames && !done(); ++i)
            engine.Step(Engine::DefaultStep);
        // Asked once more, so a condition that becomes true in the very last step still counts.
        return done();
    }

    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        // The flag says only that an answer came, whatever its error text; a connection that
        // failed shows up as a login without a reply.
        http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
        if (!RunUntil([&] { return connected; }))
            return false;
        Ref<UserLoginResponse> reply;
        bool done = false;
        // The password is derived from the account name, so each account gets its own and the same
        // one each time.
        http->Login(account, PasswordDigest("secret " + account, ScriptConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r) { done = true, reply = r; });
        // The result is not needed: after a timeout or a refused login `reply` is still null, and
        // the return value covers both.
        RunUntil([&] { return done; });
        return reply != nullptr;
    }

    /// Opens the bag as the home window of a new window manager.
    UIManager* OpenBag()
    {
        root = &engine.CreateObject("root");
        controller = &root->AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_bag");
        controller->RegisterEventHooks();
        // Both conditions are needed: the window's name may be current while it is still being
        // shown. A timeout gives null, which the tests assert on.
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_bag" && !controller->isShowingWindow; }))
            return nullptr;
        return controller->uiManager.Get();
    }

    /// What each row shows: "<item> x<count>".
    std::vector<std::string> Rows(UIManager& window) const
    {
        std::vector<std::string> shown;
        // The window must have a "list" child with a ListUIForLua, and each row at least two
        // labels; none of this is checked here.
        auto* list = window.transform().Find("list")->gameObject().GetComponent<ListUIForLua>();
        for (const Handle<GameObject>& row : list->ZevItems())
        {
            const auto& labels = row->GetComponent<UILabelContainer>()->labels;
            // The "x" belongs to the second label's own text: labels "item_jade" and "x3" give
            // "item_jade x3".
            shown.push_back(labels[0]->text() + " " + labels[1]->text());
        }
        return shown;
    }

    static std::string Status(UIManager& window)
    {
        return window.transform().Find("status")->gameObject().GetComponent<ui::Label>()->text();
    }

    ui::EventSystem& Events() { return ui::UiSystem::For(engine).events(); }

    // Members end in reverse order, so the server goes first, then the engine with its components,
    // and the data folder last.
    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    // This and the raw pointers below refer to objects the engine owns; they are valid only while
    // it lives.
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    GameObject* root = nullptr;
    UIController* controller = nullptr;
    LuaHelper::Sources saved;
};

TEST_F(ScriptWindowTest, TheBagOpensListsBuysThroughARowAndListsAgainAllByItsScript)
{
    ASSERT_TRUE(ConnectAndLogin("liu-bei"));
    UIManager* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->hasLuaScript);
    // These are the starting counts that the purchase below is measured against.
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"item_jade x3", "item_silk x12", "item_wine x1"}));
    EXPECT_EQ(Status(*bag), "3 items");

    devserver::ReplyOverride side;
    side.side.teamFightSum = 5150.0f;
    // Set before the click, since it applies to the next reply to this request. The sum travels
    // beside the script's own payload, so finding it in the facade later shows that the envelope
    // was handled there as well.
    server->SetNextReply("luaBagBuy", side);
    auto* list = bag->transform().Find("list")->gameObject().GetComponent<ListUIForLua>();
    GameObject& buy = list->ZevItems()[0]->transform().Find("Buy")->gameObject();
    Events().SimulateClick(buy);
    // The click only starts the purchase; the status text changes when the script has handled the
    // reply.
    ASSERT_TRUE(RunUntil([&] { return Status(*bag) == "bought item_jade"; }));
    // Row 0 is the jade whose button was clicked: 3 + 1 = 4.
    EXPECT_EQ(Rows(*bag)[0], "item_jade x4");
    EXPECT_EQ(wrapper->ZevTeamFightSum(), 5150.0f);

    Events().SimulateClick(bag->transform().Find("Refresh")->gameObject());
    // The status was "bought item_jade" until now, so "3 items" can only come from the new
    // listing. The second condition waits for the request itself to finish.
    ASSERT_TRUE(RunUntil([&] { return Status(*bag) == "3 items" && http->IsRequestInFlight() == false; }));
    // Jade stays at 4 after a fresh listing, so the purchase was kept by the server and not just
    // drawn in the row.
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"item_jade x4", "item_silk x12", "item_wine x1"}));
}

TEST_F(ScriptWindowTest, APayloadThatIsNotBase64ReachesTheScriptAsTheBadPayloadError)
{
    ASSERT_TRUE(ConnectAndLogin("zhang-fei"));
    UIManager* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    // Calls the script's function directly with the server's switch value, after the window has
    // already listed its items normally.
    bag->scriptView()->Call("Load", {Variant(std::string(devserver::BadPayloadSwitch))});
    ASSERT_TRUE(RunUntil([&] { return Status(*bag) == HttpAdapter::BadPayload; }));
    EXPECT_EQ(Rows(*bag).size(), 3u); // the list keeps what it showed
}
} // namespace
} // namespace zev
