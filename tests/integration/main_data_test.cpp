// The main data over the wire: the development server's "syncMainInfo" reply, read by the client's
// transport, fills the player state's caches.
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/database.h"
#include "devserver/dev_server.h"
#include "devserver/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class MainDataOverTheWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SysDelegate::Clear();
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "main-data-device";

        devserver::DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        options.dataFolder = dataRoot.Root() / "server";
        server = std::make_unique<devserver::DevServer>(std::move(options));
        auto port = server->Start();
        ASSERT_TRUE(port) << port.error().message;
        http->serverURL = server->Url();
    }

    void TearDown() override
    {
        SysDelegate::Clear();
        Settings::Reload();
    }

    // Each frame waits for network activity while an exchange runs; the bound only ends a hung test.
    bool RunUntil(bool& done)
    {
        return testing::StepUntil(
            engine, [&done] { return done; }, 300);
    }

    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        Text error = "unset";
        http->ConnectServer(
            [&](const Text& e, const Ref<ConnectServer>&)
            {
                connected = true;
                error = e;
            },
            false);
        if (!RunUntil(connected) || !error.IsNull())
            return false;
        bool loggedIn = false;
        Ref<UserLoginResponse> login;
        http->Login(account, PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        loggedIn = true;
                        login = r;
                    });
        return RunUntil(loggedIn) && login;
    }

    /// Writes the player's state into the server's database beside the running server.
    void SeedPlayer(const std::string& account, const devserver::PlayerState& state)
    {
        auto database = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        ASSERT_TRUE(database) << database.error().message;
        auto ids = (*database)->Query("SELECT id FROM accounts WHERE name = ?", {account});
        ASSERT_TRUE(ids && ids->size() == 1);
        devserver::PlayerStore players(**database);
        const int64_t accountId = devserver::SqlInt((*ids)[0][0]);
        auto zone = players.CurrentZone(accountId);
        ASSERT_TRUE(zone) << zone.error().message;
        auto saved = players.Save(accountId, *zone, state);
        ASSERT_TRUE(saved) << saved.error().message;
    }

    /// The main data as the game asks for it: enciphered both ways, inside the reply envelope.
    Ref<ZevMainPBRespExt> SyncMainInfo(Text* errorOut)
    {
        bool done = false;
        Ref<ZevMainPBRespExt> reply;
        auto request = MakeRef<ZevMainPBReq>();
        request->channel = Text("dev");
        request->languagekey = Text("en");
        OnServerResponse<ZevObjPackage<ZevMainPBRespExt>> callback =
            [&](const Text& error, const Ref<ZevObjPackage<ZevMainPBRespExt>>& package)
        {
            done = true;
            *errorOut = error;
            if (package)
                reply = package->obj;
        };
        http->Request<ZevMainPBReq, ZevObjPackage<ZevMainPBRespExt>>(std::string(RequestName::SyncMainInfo), request,
                                                                     callback, true, true, false, false, true);
        RunUntil(done);
        return reply;
    }

    ScopedDataRoot dataRoot{"zev-main-data"};
    // Before the Engine, so that it stops after the client's connections closed with the Engine:
    // a connection kept alive would hold the server's worker until its keep-alive time-out.
    std::unique_ptr<devserver::DevServer> server;
    Engine engine;
    HttpBehaviour* http = nullptr;
};

TEST_F(MainDataOverTheWireTest, TheServersReplyFillsThePlayerAndGeneralCaches)
{
    ASSERT_TRUE(ConnectAndLogin("caocao"));
    devserver::PlayerState stored;
    stored.level = 31;
    stored.gold = 640;
    stored.silver = int64_t{3} << 32;
    stored.generals = {{"wj_xiahoudun", 20, 3}, {"wj_xuchu", 5, 1}};
    SeedPlayer("caocao", stored);

    Text error = "unset";
    const Ref<ZevMainPBRespExt> reply = SyncMainInfo(&error);
    ASSERT_TRUE(reply) << error.str();
    EXPECT_TRUE(error.IsNull());

    PlayerState state;
    state.LoadMainData(reply);
    EXPECT_TRUE(state.isInited);
    EXPECT_EQ(state.playerInfo->nickName, "caocao");
    EXPECT_EQ(state.playerInfo->Level, 31);
    EXPECT_EQ(state.playerInfo->gold, 640);
    EXPECT_EQ(state.playerInfo->silver, int64_t{3} << 32);
    // The cache holds the records that arrived, in the server's order, and indexes them by name.
    ASSERT_EQ(state.wuJCache->wuJiangs.Count(), 2u);
    EXPECT_EQ(state.wuJCache->wuJiangs[0], reply->wuJiangs[0]);
    EXPECT_EQ(state.wuJCache->wuJiangs[0]->level, 20);
    EXPECT_EQ(state.wuJCache->wuJiangs[0]->star, 3);
    EXPECT_EQ(state.wuJCache->wuJiangs[1]->name, "wj_xuchu");
    EXPECT_TRUE(state.wuJCache->formation);
    // The rule record is the reply's own, with the server's defaults.
    EXPECT_EQ(state.sysInfo, reply->sysInfo);
    ASSERT_TRUE(state.sysInfo);
    EXPECT_EQ(state.sysInfo->pveLevelId, -1);
}

TEST_F(MainDataOverTheWireTest, ASecondAccountSeesNothingOfTheFirst)
{
    ASSERT_TRUE(ConnectAndLogin("liubei"));
    devserver::PlayerState stored;
    stored.level = 12;
    stored.generals = {{"wj_guanyu", 9, 2}};
    SeedPlayer("liubei", stored);
    Text error;
    PlayerState state;
    state.LoadMainData(SyncMainInfo(&error));
    ASSERT_EQ(state.wuJCache->wuJiangs.Count(), 1u);

    ASSERT_TRUE(ConnectAndLogin("sunquan"));
    const Ref<ZevMainPBRespExt> second = SyncMainInfo(&error);
    ASSERT_TRUE(second) << error.str();
    state.LoadMainData(second);
    EXPECT_EQ(state.playerInfo->nickName, "sunquan");
    EXPECT_EQ(state.playerInfo->Level, 1);
    EXPECT_EQ(state.wuJCache->wuJiangs.Count(), 0u);
}
} // namespace
} // namespace zev
