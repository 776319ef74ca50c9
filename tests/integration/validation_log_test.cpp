// The developer's validation run against the development server: made-up attacks are packed into the compact log
// and sent once as "validation", and the server keeps exactly the bytes the client packed.
#include "battle/level/validation_log.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/sys_delegate.h"
#include "devserver/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/battle.h"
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
class ValidationOverTheWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SysDelegate::Clear();
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "validation-device";
        devserver::DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        server = std::make_unique<devserver::DevServer>(std::move(options));
        auto port = server->Start();
        ASSERT_TRUE(port) << port.error().message;
        http->serverURL = server->Url();
    }
    void TearDown() override { SysDelegate::Clear(); }

    bool RunUntil(const std::function<bool()>& done, int32_t frames = 300)
    {
        return testing::StepUntil(engine, done, frames);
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
        return RunUntil([&] { return loggedIn; }) && login;
    }

    ScopedDataRoot dataRoot{"zev-validation"};
    std::unique_ptr<devserver::DevServer> server; // before the Engine: its handlers outlive the transport's calls
    Engine engine;
    HttpBehaviour* http = nullptr;
};

TEST_F(ValidationOverTheWireTest, TheTestRunSendsItsPackedAttacksOnceAndTheServerKeepsThoseBytes)
{
    ASSERT_TRUE(ConnectAndLogin("validator"));
    EXPECT_TRUE(server->LastValidationBytes().empty());
    ZevValidation& validation = engine.CreateObject("Validation").AddComponent<ZevValidation>();
    validation.Test();
    // Twenty attacks, each after up to 0.3 s and up to ten frames of hits, then the request's round trip.
    ASSERT_TRUE(RunUntil([&] { return !server->LastValidationBytes().empty(); }, 3000));
    const std::vector<ZevValidationItem>& items = validation.data.Validations();
    ASSERT_FALSE(items.empty());
    std::vector<uint8_t> packed;
    for (const ZevValidationItem& item : items)
        PackValidationItem(item, packed);
    EXPECT_EQ(server->LastValidationBytes(), packed);
    // Every attack's first item carries its time (three bytes), every further hit continues it (two).
    std::size_t firsts = 0;
    for (const ZevValidationItem& item : items)
        firsts += item.hasPre ? 0 : 1;
    EXPECT_EQ(packed.size(), firsts * 3 + (items.size() - firsts) * 2);
    EXPECT_EQ(firsts, 20u);

    // Nothing more is sent: the developer's run is one request.
    const std::vector<uint8_t> kept = server->LastValidationBytes();
    for (int32_t i = 0; i < 60; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_EQ(server->LastValidationBytes(), kept);
}
} // namespace
} // namespace zev
