// Strategist skills against the development server over loopback: the load, an activation and two
// intensify steps change the stored skill and the items, and the facade folds each reply into its cache.
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/dev_server.h"
#include "devserver/wise_skill_handlers.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/wise_skills.h"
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
    c.keyPrefix = "W#k1";
    c.ivPrefix = "W#i1";
    c.certificateSalt = "salt#62";
    c.defaultKeyWord = "Zhugexx";
    c.passwordSalt = "p#w#6";
    return c;
}

class WiseSkillLoopbackTest : public ::testing::Test
{
protected:
    void Start(bool initFails)
    {
        const auto config = dataRoot.Root() / "packaged" / "config";
        std::filesystem::create_directories(config);
        std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        SysDelegate::Clear();
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;

        devserver::DevServerOptions options;
        options.constants = Constants();
        options.starterGenerals = {{"wj_guanyu", 10, 2, 0, 1, 3000}};
        options.wiseSkillInitFails = initFails;
        server = std::make_unique<devserver::DevServer>(std::move(options));
        ASSERT_TRUE(server->Start());

        GameObject& boot = engine.CreateObject("boot");
        boot.AddComponent<MsgCenter>();
        http = &boot.AddComponent<HttpBehaviour>();
        http->sessionConstants = Constants();
        http->deviceUniqueIdentifier = "wise-device";
        http->serverURL = server->Url();
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        wrapper->RegisterHooks();
        ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
        ASSERT_TRUE(LoadMain());
    }

    void TearDown() override
    {
        if (server)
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

    Ref<ZevInitWiseSkillResp> Load()
    {
        Ref<ZevInitWiseSkillResp> loaded;
        wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>& r) { loaded = r; });
        RunUntil([&] { return loaded != nullptr; });
        return loaded;
    }

    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
};

TEST_F(WiseSkillLoopbackTest, ActivatingAndIntensifyingChangeTheStoredSkillAndTheCache)
{
    Start(false);
    const Ref<ZevInitWiseSkillResp> loaded = Load();
    ASSERT_TRUE(loaded);
    const Ref<ZevWiseSkillData> fire = wrapper->ZevGetWiseskillData(Text("junshi_huogong"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->state, 0);

    Ref<ZevActivateWiseSkillResp> activated;
    wrapper->ZevSendActiveWiseSkillReq(Text("junshi_huogong"),
                                       [&](const Ref<ZevActivateWiseSkillResp>& r) { activated = r; });
    ASSERT_TRUE(RunUntil([&] { return activated != nullptr; }));
    EXPECT_EQ(fire->state, 1); // the cache's own record took the reply
    const int32_t fragmentsLeft = wrapper->ZevGetPackageItemNum(Text("wiseskillChip_junshi_huogong"));
    EXPECT_EQ(fragmentsLeft, 13 - devserver::WiseSkillRules::ActivateCount);

    Ref<ZevIntensifyWiseSkillResp> fed;
    wrapper->ZevSendIntensifyWiseSkillReq(Text("junshi_huogong"), Text("wiseskillChip_junshi_huogong"), 0,
                                          [&](const Ref<ZevIntensifyWiseSkillResp>& r) { fed = r; });
    ASSERT_TRUE(RunUntil([&] { return fed != nullptr; }));
    EXPECT_EQ(fed->totalAddExp, devserver::WiseSkillRules::FragmentExp);
    EXPECT_EQ(fire->exp, devserver::WiseSkillRules::FragmentExp);
    EXPECT_EQ(wrapper->ZevGetPackageItemNum(Text("wiseskillChip_junshi_huogong")), fragmentsLeft - 1);

    // Activating again is refused: the facade drops the reply and the cache stays.
    bool answered = false;
    wrapper->ZevSendActiveWiseSkillReq(Text("junshi_huogong"),
                                       [&](const Ref<ZevActivateWiseSkillResp>&) { answered = true; });
    RunUntil([&] { return answered; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(fire->state, 1);

    // A new load reads the stored skill back.
    wrapper->wiseSkillResp = nullptr;
    ASSERT_TRUE(Load());
    const Ref<ZevWiseSkillData> stored = wrapper->ZevGetWiseskillData(Text("junshi_huogong"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state, 1);
    EXPECT_EQ(stored->exp, devserver::WiseSkillRules::FragmentExp);
}

TEST_F(WiseSkillLoopbackTest, AFailedLoadLeavesTheStrategistDataUnloaded)
{
    Start(true);
    bool answered = false;
    wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>&) { answered = true; });
    RunUntil([&] { return answered; });
    EXPECT_FALSE(answered);
    EXPECT_FALSE(wrapper->ZevGetWiseskillData(Text("junshi_huogong")));
}
} // namespace
} // namespace zev
