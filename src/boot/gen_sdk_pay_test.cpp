#include "api/api_testing.h"
#include "api/state_testing.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
PayOrder Order()
{
    PayOrder values;
    values.serverId = Text("7");
    values.serverName = Text("Luoyang");
    values.playerId = Text("42");
    values.playerName = Text("Cao");
    values.order = Text("SN-1");
    values.productId = Text("p1");
    values.money = Text("6");
    values.point = Text("60");
    return values;
}

class GenSdkPayTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json",
                                     R"({"LoginURL":"http://login.test/","selfWebOrderUrl":"https://pay.test/order",)"
                                     R"("selfAppId":"a b&c","checkOrderUrl":"checkHostOrder"})"));
        Settings::Reload();
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    }
    void TearDown() override
    {
        FacadeTest::TearDown();
        AlertHooks::Clear();
        Settings::Reload();
    }

    ScopedDataRoot root{"zev-sdk-pay"};
    GenSDKHelper* sdk = nullptr;
};

TEST_F(GenSdkPayTest, ThePayTypeRoutesThePaymentAndNamesTheCheckOutsidePlatformPay)
{
    const struct
    {
        bool platform;
        int32_t payType;
        const char* path; // "pay" the SDK's pay, "page" an address opened, "order" an order request first
        const char* check;
    } cases[] = {
        {false, 1, "order", "checkAibeiOrder"}, {false, 2, "page", "checkSelfPayOrder"},
        {false, 3, "order", "checkBFBOrder"},   {false, 4, "pay", "checkUnionOrder"},
        {false, 5, "pay", "checkHostOrder"},    {true, 1, "pay", "checkHostOrder"},
        {true, 2, "pay", "checkHostOrder"},     {true, 3, "pay", "checkHostOrder"},
        {true, 4, "pay", "checkHostOrder"},     {true, 5, "pay", "checkHostOrder"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.platform) + " " + std::to_string(c.payType));
        sdk->SetIsPlatformSubmit(c.platform);
        sdk->SetPayType(c.payType);
        sdk->isInSubmit = false;
        sdk->isInWebSubmit = false;
        const std::size_t pays = BridgeRecorder::CallsOf("pay").size();
        const std::size_t pages = Application::openedURLs().size();
        sdk->submit(Order(), [](const Text&) {});
        const bool paid = BridgeRecorder::CallsOf("pay").size() > pays;
        const bool opened = Application::openedURLs().size() > pages;
        EXPECT_EQ(paid ? "pay" : opened ? "page" : "order", std::string(c.path));
        EXPECT_EQ(sdk->checkOrderUrl(), Text(c.check));
    }
}

TEST_F(GenSdkPayTest, TheOwnWebOrderAddressEncodesEachValueAndEndsWithoutAnAmpersand)
{
    sdk->SetPayType(2);
    std::vector<std::string> results;
    sdk->submit(Order(), [&](const Text& r) { results.push_back(r.str()); });
    ASSERT_FALSE(Application::openedURLs().empty());
    EXPECT_EQ(Application::openedURLs().back(),
              "https://pay.test/order?cmd=createOrder&productId=p1&serverId=7&playerId=42&appId=a%20b%26c");
    EXPECT_TRUE(sdk->isInSubmit);
    EXPECT_TRUE(sdk->isInWebSubmit);
    sdk->OnFocus(true); // a web payment is not ended by the focus
    EXPECT_TRUE(results.empty());
    sdk->OnPayPageClosed();
    EXPECT_EQ(results, (std::vector<std::string>{""}));
    EXPECT_FALSE(sdk->isInSubmit);
    EXPECT_FALSE(sdk->isInWebSubmit);
}

TEST_F(GenSdkPayTest, TheSdksPayCarriesItsSixteenValuesAndTheFocusEndsIt)
{
    sdk->SetPayType(4);
    sdk->SetUserId(Text("u9"));
    sdk->SetIP(Text("10.0.0.1"));
    std::vector<std::string> results;
    PayOrder values = Order();
    values.level = 12;
    values.vipLevel = 3;
    values.notifyId = Text("n1");
    values.gameSign = Text("g1");
    sdk->submit(values, [&](const Text& r) { results.push_back(r.str()); });
    const auto pays = BridgeRecorder::CallsOf("pay");
    ASSERT_EQ(pays.size(), 1u);
    std::vector<std::string> args;
    for (const Variant& v : pays[0].args)
        args.push_back(v.kind() == Variant::Kind::Int ? std::to_string(v.AsInt()) : v.AsString());
    EXPECT_EQ(args, (std::vector<std::string>{"7", "Luoyang", "u9", "42", "Cao", "12", "3", "SN-1", "p1", "", "", "6",
                                              "60", "10.0.0.1", "n1", "g1"}));
    EXPECT_TRUE(sdk->isInSubmit);
    engine.SetFocus(false);
    Frame();
    EXPECT_EQ(results, (std::vector<std::string>{""}));
    EXPECT_FALSE(sdk->isInSubmit);
    engine.SetFocus(true);
    Frame();
    EXPECT_EQ(results.size(), 1u); // ended once
}

TEST_F(GenSdkPayTest, QuitTellsTheServerAndFinishesOnceWhateverTheOutcome)
{
    zev::testing::ReplacePlayer(*wrapper);
    testing::FoldPlayerReply(*wrapper, [&](ZevPlayerInfo& player) { player.playerId = Text("42"); });
    const struct
    {
        const char* name;
        int outcome; // 0 answered, 1 failed, 2 never answered
    } cases[] = {{"answered", 0}, {"failed", 1}, {"never answered", 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BridgeRecorder::Clear();
        engine.world().DestroyImmediate(sdk->gameObject());
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        sdk->DoGameQuit(Variant(""));
        auto sent = server->Open("gamequit");
        ASSERT_TRUE(sent);
        EXPECT_EQ(std::static_pointer_cast<const ServerAccept>(sent->message)->accStr, Text("42"));
        EXPECT_FALSE(sent->showLoading);
        EXPECT_FALSE(sent->retry);
        EXPECT_TRUE(BridgeRecorder::CallsOf("finish").empty());
        if (c.outcome == 0)
            server->Reply<ServerAccept>("gamequit", MakeRef<ServerAccept>());
        else if (c.outcome == 1)
            server->Fail("gamequit", "500");
        for (int i = 0; i < 8 * 30; ++i) // past the bounded wait
            Frame();
        if (c.outcome == 2)
            server->Reply<ServerAccept>("gamequit", MakeRef<ServerAccept>()); // a late answer finishes nothing more
        EXPECT_EQ(BridgeRecorder::CallsOf("finish").size(), 1u);
    }
}
} // namespace
} // namespace zev::testing

namespace zev::testing
{
namespace
{
TEST_F(GenSdkPayTest, APayPageThatCannotOpenWarnsAndLeavesNoPaymentWaiting)
{
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json",
                                 R"({"LoginURL":"http://login.test/","selfWebOrderUrl":"not an address"})"));
    Settings::Reload();
    std::vector<std::string> warnings;
    AlertHooks::showWarning = [&](const Text&, const Text& content, const Text&, std::function<void()>, bool)
    { warnings.push_back(content.str()); };
    sdk->SetPayType(2);
    const std::size_t pages = Application::openedURLs().size();
    sdk->submit(Order(), [](const Text&) {});
    EXPECT_EQ(Application::openedURLs().size(), pages);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(sdk->isInSubmit);
    EXPECT_FALSE(sdk->isInWebSubmit);
}
} // namespace
} // namespace zev::testing
