// Developing generals against the development server over loopback: a level-up spends the stored silver, a
// draw the stored gold, and a changed formation comes back with the next main sync.
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/dev_server.h"
#include "devserver/player_store.h"
#include "devserver/session_table.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
SessionConstants Constants()
{
    SessionConstants c;
    c.keyPrefix = "D#k1";
    c.ivPrefix = "D#i1";
    c.certificateSalt = "salt#44";
    c.defaultKeyWord = "Machaoxx";
    c.passwordSalt = "p#s#4";
    return c;
}

class DevelopLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto config = dataRoot.Root() / "packaged" / "config";
        std::filesystem::create_directories(config);
        std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        SysDelegate::Clear();
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;

        devserver::DevServerOptions options;
        options.constants = Constants();
        options.starterGenerals = {{"wj_guanyu", 10, 2, 0, 1, 3000}, {"wj_zhangfei", 8, 2, 0, 1, 2500}};
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // A test grant: the player's purse, stored as the game's own requests would leave it.
        server->Register("testGrant",
                         [](devserver::RequestContext& context)
                         {
                             devserver::PlayerStore players(context.database);
                             const int64_t id = context.session.accountId.value_or(0);
                             const std::string zone = *players.CurrentZone(id);
                             devserver::PlayerState state = *players.Load(id, zone);
                             if (!state.known)
                                 state.generals = {{"wj_guanyu", 10, 2, 0, 1, 3000}, {"wj_zhangfei", 8, 2, 0, 1, 2500}};
                             state.gold = 300;
                             state.silver = 1500;
                             (void)players.Save(id, zone, state);
                             return devserver::HandlerReply::Message(ServerAccept{});
                         });
        ASSERT_TRUE(server->Start());

        GameObject& boot = engine.CreateObject("boot");
        boot.AddComponent<MsgCenter>();
        http = &boot.AddComponent<HttpBehaviour>();
        http->sessionConstants = Constants();
        http->deviceUniqueIdentifier = "develop-device";
        http->serverURL = server->Url();
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        wrapper->RegisterHooks();
    }

    void TearDown() override
    {
        server->Stop();
        SysDelegate::Clear();
        Settings::Reload();
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            engine.Step(Engine::DefaultStep);
        return done();
    }

    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
        if (!RunUntil([&] { return connected; }))
            return false;
        bool done = false;
        bool ok = false;
        http->Login(account, PasswordDigest("secret " + account, Constants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        done = true;
                        ok = r != nullptr;
                    });
        return RunUntil([&] { return done; }) && ok;
    }

    bool LoadMain()
    {
        bool done = false;
        bool ok = false;
        wrapper->ZevLoadMain(
            [&](const Ref<ZevMainPBResponse>& a)
            {
                done = true;
                ok = a != nullptr;
            },
            [&] { done = true; });
        return RunUntil([&] { return done; }) && ok;
    }

    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
};

TEST_F(DevelopLoopbackTest, LevelUpDrawAndFormationChangeActOnTheStoredPlayer)
{
    ASSERT_TRUE(ConnectAndLogin("liu-bei"));
    bool granted = false;
    std::function<void(const Ref<ServerAccept>&)> grant = [&](const Ref<ServerAccept>&) { granted = true; };
    wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testGrant", MakeRef<ServerAccept>(), grant, nullptr, true,
                                                        true, false, false);
    ASSERT_TRUE(RunUntil([&] { return granted; }));
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 300);
    const Ref<WuJiangBase> guanyu = wrapper->ZevGetWuJiang(Text("wj_guanyu"));
    ASSERT_TRUE(guanyu);

    // A level-up: 100 silver per level the general has.
    int32_t status = -1;
    wrapper->ZevWuJiangLevelup(
        Text("wj_guanyu"), 11, 0, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(guanyu->level, 11); // the window's record sees it
    EXPECT_EQ(wrapper->ZevGetWuJiangDetail(Text("wj_guanyu"))->detail->level, 11);

    // A gold draw brings the first general of the pool the player lacks.
    Ref<ZevLookForResp> drawn;
    wrapper->DoLookFor(
        1, false, [&](const Ref<ZevLookForResp>& r) { drawn = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return drawn != nullptr; }));
    EXPECT_EQ(drawn->type, 1);
    ASSERT_TRUE(wrapper->ZevGetWuJiang(Text("wj_machao")));
    EXPECT_TRUE(wrapper->ZevIsWuJiang(Text("wj_machao")));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 200);

    // A formation change, then a fresh main sync: the stored formation and the stored growth come back.
    bool changed = false;
    wrapper->ZevChangeFormation(
        List<Text>{Text("wj_machao"), Text("wj_guanyu")}, [&] { changed = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return changed; }));
    EXPECT_EQ(wrapper->BattleFormation()->wuJiangs.Count(), 2u);
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    const Ref<ZevFormation>& formation = wrapper->BattleFormation();
    ASSERT_EQ(formation->wuJiangs.Count(), 2u);
    EXPECT_EQ(formation->wuJiangs[0], Text("wj_machao"));
    EXPECT_EQ(formation->wuJiangs[1], Text("wj_guanyu"));
    EXPECT_EQ(wrapper->ZevGetWuJiang(Text("wj_guanyu"))->level, 11);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 200);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 500);
}
} // namespace
} // namespace zev
