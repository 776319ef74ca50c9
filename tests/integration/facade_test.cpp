// The API facade against the development server over loopback: login, main sync, a cached load, the side
// data of an envelope, a silent error, logout and another account; a campaign stage cleared, swept and its chest.
#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace zev
{
namespace
{
// One set of constants goes to the server, to the client's HttpBehaviour and into the login
// digest. Both ends have to agree on them, so a change belongs here and not at one of the users.
SessionConstants Constants()
{
    SessionConstants c;
    c.keyPrefix = "F#k1";
    c.ivPrefix = "F#i1";
    c.certificateSalt = "salt#42";
    c.defaultKeyWord = "Machaoxx";
    c.passwordSalt = "p#s#2";
    return c;
}

// The fixture wires the facade by hand to a server in the same process. Its helpers turn callback
// requests into plain calls by stepping the engine until an answer is in.
class FacadeLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto config = dataRoot.Root() / "packaged" / "config";
        std::filesystem::create_directories(config);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Settings::Reload reads it. The address in it is only a placeholder for the
        // settings; SetServer below supplies the running server's.
        std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();

        devserver::DevServerOptions options;
        options.constants = Constants();
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // The server has to be running before its Url is asked for below.
        ASSERT_TRUE(server->Start());

        GameObject& boot = engine.CreateObject("boot");
        boot.AddComponent<MsgCenter>();
        http = &boot.AddComponent<HttpBehaviour>();
        http->sessionConstants = Constants();
        http->deviceUniqueIdentifier = "facade-device";
        http->SetServer(server->Url());
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        wrapper->RegisterHooks();
    }

    void TearDown() override
    {
        // Hooks and settings are shared by the whole process, so both are reset here for the next
        // test.
        server->Stop();
        HttpHooks::Clear();
        Settings::Reload();
    }

    // Steps the engine for at most 200 frames and checks the condition before each one, so a
    // condition that already holds costs no frame. The final check also counts an answer that
    // arrived in the last frame; false means the limit ran out.
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            engine.Step(Engine::DefaultStep);
        return done();
    }

    // Connects first and logs in second. The result is null if the connection never completes or
    // the login brings no reply. The password is derived from the account name, so each account
    // has its own and a repeated login would match.
    Ref<UserLoginResponse> ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
        if (!RunUntil([&] { return connected; }))
            return nullptr;
        bool done = false;
        Ref<UserLoginResponse> reply;
        http->Login(account, PasswordDigest("secret " + account, Constants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        done = true;
                        reply = r;
                    });
        RunUntil([&] { return done; });
        return reply;
    }

    // Both the success and the error callback end the wait, so a refused load returns null at once
    // instead of using up all the frames.
    Ref<ZevMainPBResponse> LoadMain()
    {
        bool done = false;
        Ref<ZevMainPBResponse> answer;
        wrapper->ZevLoadMain(
            [&](const Ref<ZevMainPBResponse>& a)
            {
                done = true;
                answer = a;
            },
            [&] { done = true; });
        RunUntil([&] { return done; });
        return answer;
    }

    // Members are destroyed in reverse order: the server goes first, then the engine, and the data
    // root last, so the folder outlasts both.
    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    // Plain pointers to components that live on the engine's objects; the fixture does not delete
    // them.
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
};

TEST_F(FacadeLoopbackTest, LoginMainSyncCachedLoadSideDataLogoutAndAnotherAccount)
{
    const Ref<UserLoginResponse> first = ConnectAndLogin("cao-cao");
    ASSERT_TRUE(first);
    const Ref<ZevMainPBResponse> main = LoadMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->playerInfo->playerId, first->playerId);
    EXPECT_TRUE(wrapper->isInited());
    EXPECT_TRUE(wrapper->IsEnteredGame());

    // The request counter is noted so that an unchanged value after the second load proves nothing
    // was sent.
    const int32_t sent = http->nowID;
    const Ref<ZevMainPBResponse> cached = LoadMain();
    EXPECT_EQ(http->nowID, sent); // answered from the caches
    EXPECT_EQ(cached->playerInfo, main->playerInfo);

    // The override applies to the next loadTime reply and adds a value to its envelope that the
    // request never asked for. 4321.5 has an exact float form, so the check below can compare for
    // equality.
    devserver::ReplyOverride side;
    side.side.teamFightSum = 4321.5f;
    server->SetNextReply("loadTime", side);
    bool timeLoaded = false;
    wrapper->ZevLoadTime([&] { timeLoaded = true; });
    ASSERT_TRUE(RunUntil([&] { return timeLoaded; }));
    EXPECT_EQ(wrapper->ZevTeamFightSum(), 4321.5f);
    EXPECT_GT(wrapper->PlayerFields().refreshTime, 0);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->playerId, first->playerId);

    // The override is used up by one reply: the first request ends in its error callback, and the
    // same request sent again succeeds.
    devserver::ReplyOverride dropped;
    dropped.code = 942;
    server->SetNextReply("syncSysInfo", dropped);
    bool silentError = false;
    wrapper->ZevsyncSysInfo(MakeRef<ServerAccept>(), nullptr, [&] { silentError = true; });
    ASSERT_TRUE(RunUntil([&] { return silentError; }));
    bool noticed = false;
    wrapper->ZevsyncSysInfo(
        MakeRef<ServerAccept>(), [&](const Ref<ZevSysNotice>&) { noticed = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return noticed; }));

    bool cacheUpdated = false;
    // A null reply leaves the flag false, so it fails the wait below instead of passing as an
    // update.
    wrapper->ZevUpdateCache([&](const Ref<UpdataCacheResp>& r) { cacheUpdated = r != nullptr; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return cacheUpdated; }));

    // Logout, then another account in the same process.
    wrapper->DropWaitingRequests();
    // Without this the next LoadMain could be answered from the first account's caches, as the
    // second load above was.
    wrapper->ZevClear();
    EXPECT_FALSE(wrapper->isInited());
    const Ref<UserLoginResponse> second = ConnectAndLogin("sun-quan");
    ASSERT_TRUE(second);
    ASSERT_NE(second->playerId, first->playerId);
    const Ref<ZevMainPBResponse> other = LoadMain();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->playerInfo->playerId, second->playerId);
    EXPECT_EQ(wrapper->ZevTeamFightSum(), 0.f); // the first account's value stayed with it
}
TEST_F(FacadeLoopbackTest, ACampaignStageIsClearedSweptAndItsChestClaimed)
{
    ASSERT_TRUE(ConnectAndLogin("liu-bei"));
    ASSERT_TRUE(LoadMain());
    // A new account's starting point: three chapters, the first one current, and level 0 because
    // no stage is cleared yet.
    EXPECT_EQ(ZevPVEDaguanCount(*wrapper), 3);
    EXPECT_EQ(wrapper->ZevCurrentDaGuanIndex(), 1);
    EXPECT_EQ(wrapper->CurrentLevelId(), 0);
    Ref<ZevDaGuanDetail> chapter;
    // There is no wait between this call and the check, so the callback has to run before the call
    // returns.
    ZevLoadPVEDaGuanDetail(
        *wrapper, 0, [&](const Ref<ZevDaGuanDetail>& d) { chapter = d; }, nullptr);
    ASSERT_TRUE(chapter); // the main sync brought the current chapter
    // The reference is kept for the whole test; the later checks on it depend on the facade
    // updating this same record in place.
    const Ref<ZevXiaoGuan> first = ZevGetXiaoGuan(*wrapper, 1, 1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->pass);

    Ref<ZevBattleEndResp> won;
    ZevDoPVEBattleEnd(
        *wrapper, 1, 1, true, 5, List<Ref<KillWuJiangItem>>::New(), 30,
        [&](const Ref<ZevBattleEndResp>& r) { won = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return won != nullptr; }));
    EXPECT_TRUE(won->isWin);
    EXPECT_TRUE(first->pass); // the window's stage record saw the clear
    EXPECT_EQ(wrapper->CurrentLevelId(), 1);
    // The two are equal only because the new account had no silver before this battle.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, won->moneyAdd);
    EXPECT_TRUE(wrapper->isInited());

    Ref<ZevBattleEndResp> swept;
    // The sweep comes after the win because it repeats a stage that is already cleared.
    ZevPVESaoDang(
        *wrapper, 1, 1, 1, [&](const Ref<ZevBattleEndResp>& r) { swept = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return swept != nullptr; }));
    EXPECT_TRUE(swept->isWin);
    EXPECT_EQ(first->leaveCount, 3);
    // The count is 4 here and 6 at the end, after three more clears and the chest.
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_xiaohao_saodangling")), 4);

    // The first box opens at 10 stars: three stages more.
    for (int32_t stage = 2; stage <= 4; ++stage)
    {
        // Declared inside the loop so that each wait starts from null; a reply left from the
        // previous stage would end it at once.
        Ref<ZevBattleEndResp> next;
        ZevDoPVEBattleEnd(
            *wrapper, 1, stage, true, 5, List<Ref<KillWuJiangItem>>::New(), 30,
            [&](const Ref<ZevBattleEndResp>& r) { next = r; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return next != nullptr; }));
        ASSERT_TRUE(next->isWin);
    }
    // An empty optional means no answer yet, while false means a refusal, so the wait and the
    // result can be checked apart.
    std::optional<bool> chest;
    // The box is named by its chapter, 1, and its star mark, 10, not by its index.
    ZevGetDaguanReward(
        *wrapper, 1, 10, [&](bool ok) { chest = ok; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return chest.has_value(); }));
    EXPECT_TRUE(*chest);
    // Index 0 is chapter 1 and its first box; 2 is the box's status after the claim.
    EXPECT_EQ(ZevgetPVEDaGuans(*wrapper)[0]->boxStatusList[0], 2);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_xiaohao_saodangling")), 6);
}
} // namespace
} // namespace zev
