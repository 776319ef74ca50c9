// A campaign battle started against the development server: the level driver's server entry point
// sends "PVEBattle", and the level of that stage is set up and announced.
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/requests/battle.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Drives LevelBehaviour through a successful start and a refused one, with real requests to a
// DevServer running in the same process. SetUp routes posts through WWWAdapter, builds the client
// objects and then points HttpBehaviour at the started server. A test logs in first, then starts a
// level and steps the engine until a callback has changed a local variable. Success arrives as a
// message on the bus, refusal as a warning through AlertHooks.
class BattleLevelOverTheWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AlertHooks::Clear();
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "battle-device";
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();

        devserver::DevServerOptions options;
        // Client and server must hold the same session constants; ConnectAndLogin also takes its
        // password salt from them.
        options.constants = testing::FixtureSessionConstants();
        options.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
        server = std::make_unique<devserver::DevServer>(std::move(options));
        auto port = server->Start();
        ASSERT_TRUE(port) << port.error().message;
        // The address is read only after Start has succeeded; a failed start ends SetUp above, and
        // the test body is then not run.
        http->SetServer(server->Url());
    }

    void TearDown() override
    {
        AlertHooks::Clear();
        HttpHooks::Clear();
        Settings::Reload();
    }

    bool RunUntil(const std::function<bool()>& done) { return engine.RunUntil(done, 300); }

    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        // Starts as a non-null text, so only a callback that delivers a null error counts as
        // connected.
        Text error = "unset";
        http->ConnectServer(
            [&](const Text& e, const Ref<ConnectServer>&)
            {
                connected = true;
                error = e;
            },
            false);
        if (!RunUntil([&] { return connected; }) || !error.IsNull())
            return false;
        bool loggedIn = false;
        Ref<UserLoginResponse> login;
        http->Login(account, PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        loggedIn = true;
                        login = r;
                    });
        // The login error is ignored: a null response is what makes the login fail.
        return RunUntil([&] { return loggedIn; }) && login;
    }

    Ref<ZevStartPVEPB> Stage(int32_t chapter, int32_t stage)
    {
        auto request = MakeRef<ZevStartPVEPB>();
        request->daguanID = chapter;
        request->xiaoguanID = stage;
        return request;
    }

    ScopedDataRoot dataRoot{"zev-battle-level"};
    // Members are destroyed in reverse order, so the engine and its HttpBehaviour go before the
    // server they talk to, and the data root goes last.
    std::unique_ptr<devserver::DevServer> server; // before the Engine: see the main data test
    Engine engine;
    // These three point into components created on the engine's objects and own nothing.
    HttpBehaviour* http = nullptr;
    MsgCenter* bus = nullptr;
    LevelBehaviour* level = nullptr;
};

TEST_F(BattleLevelOverTheWireTest, AStageOfTheServerIsSetUpAndAnUnknownOneShowsTheError)
{
    ASSERT_TRUE(ConnectAndLogin("sunquan"));
    std::vector<Variant> loaded;
    // The value is never read; it gives the bound handler an owner that lives as long as the test
    // body.
    auto owner = std::make_shared<int>(0);
    bus->Subscribe(MsgDef::Notify_LevelLoaded,
                   MsgAction::Bind(owner, &loaded, [&loaded](const Variant& payload) { loaded.push_back(payload); }));
    level->StartLevel(Requests::PVEBattle, Stage(1, 1));
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    // The payload is a list whose third entry is the level's record.
    const Ref<LevelInfo> info = loaded[0].AsList()[2].AsShared<LevelInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->randomSeed, 1037);
    EXPECT_EQ(level->GameMode(), LevelMode::PVE);
    EXPECT_EQ(level->url.str(), "PVEBattle");
    EXPECT_TRUE(level->info.AsShared<ZevStartPVEPB>());

    // The same LevelBehaviour is used again, so the first level is ended before the second start.
    level->Recycle();
    std::string warning;
    // Only the content argument is kept. The hook refers to a local string, so it must not be
    // called once the body has returned.
    AlertHooks::showWarning = [&warning](const Text&, const Text& content, const Text&, std::function<void()>, bool)
    { warning = content.str(); };
    level->StartLevel(Requests::PVEBattle, Stage(9, 99));
    ASSERT_TRUE(RunUntil([&] { return !warning.empty(); }));
    // Searching from position 0 makes this a prefix test; the rest of the message is left open.
    EXPECT_EQ(warning.rfind("服务器错误 ", 0), 0u) << warning;
    EXPECT_FALSE(level->leveling);
    // Still the one entry from stage 1-1: the refused start announced no level.
    EXPECT_EQ(loaded.size(), 1u);
}
} // namespace
} // namespace zev
