// The recruitment window against the development server over loopback: a gold ten-draw from the packed
// template is paid from the stored gold, the reply's ten items are revealed one after the other into the ten
// cells, and a tap after the last brings the draw panel back.
#include "api/facade_warning_hooks.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/api/facade_handlers.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "generals/recruit/lookfor_zev_ui_manager.h"
#include "generals/recruit/zev_title_script.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Runs the recruitment window on the packed template. The resource manager must be ready before a
// window opens, and the player's gold is set through "testGrant", so each test logs in, grants,
// syncs and only then opens the window.
class LookForScreenTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // The server starts with "testGrant" already registered. It sets the gold to 1500 instead
        // of adding to it, so the later sums have a fixed start whatever a new player is given.
        StartLoopback("lookfor-device", {},
                      [](devserver::DevServer& s) {
                          RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.gold = 1500; });
                      });
        // The packs must be in the persistent folder before `Init` starts. `Init` is a routine
        // that moves on only while the engine steps, hence the wait below.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        // The base stops the server and empties the transport hooks first. `UIDelegate` is static,
        // so what `SetUp` bound there is cleared for the next test.
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    // Makes a UI root whose main window is the recruitment window and returns its manager. The
    // result is null when the window is not up within the default 300 frames or its manager has
    // another type, so callers check it.
    lookforZevUIManager* OpenLookFor()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_lookfor");
        controller->RegisterEventHooks();
        // The name alone is not enough: the controller must also have finished showing the window
        // before a test clicks in it.
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_lookfor" && !controller->isShowingWindow; }))
            return nullptr;
        return dynamic_cast<lookforZevUIManager*>(controller->uiManager.Get());
    }

    // Both pointers refer to components of objects the engine made; the fixture does not own them.
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(LookForScreenTest, AGoldTenDrawIsPaidAndRevealsEveryItemThenThePanelComesBack)
{
    ASSERT_TRUE(ConnectAndLogin("cao-cao"));
    ASSERT_TRUE(Grant());
    // The sync follows the grant because the grant changes only the stored player; this brings the
    // 1500 gold to the client.
    ASSERT_TRUE(LoadMain());
    ASSERT_EQ(wrapper->ZevPlayerInfo()->gold, 1500);
    lookforZevUIManager* window = OpenLookFor();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->right);
    EXPECT_TRUE(window->right->activeSelf());

    window->OnlookfortenZevClick(Variant());
    // No frame has run since the click, so the flag and the hidden panel come from the click
    // handler itself, not from the reply.
    EXPECT_TRUE(window->inLookFor);
    EXPECT_FALSE(window->right->activeSelf());
    const auto waiting = [&] { return window->continueObj && window->continueObj->activeSelf(); };
    // A draw takes a request and a reveal, so the wait gets 600 frames instead of the default 300.
    ASSERT_TRUE(RunUntil(waiting, 600));
    EXPECT_FALSE(window->inLookFor);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 1500 - 10 * devserver::DrawRules::GoldPerDraw);
    ASSERT_TRUE(window->resp);
    ASSERT_EQ(window->resp->wuJiangs.Count(), 10u);
    // Every draw is a general of the pool: each is shown in turn and waits for the player's click.
    for (int32_t shown = 0; shown < 9; ++shown)
    {
        // `index` counts from zero. Nine clicks lead from item 0 to item 9: the pass with `shown`
        // 8 checks index 8, clicks, and leaves 9 for the check after the loop.
        ASSERT_EQ(window->index, shown);
        window->OnbackgroundZevClick(Variant());
        ASSERT_TRUE(RunUntil(waiting, 600)) << shown;
    }
    EXPECT_EQ(window->index, 9);
    for (size_t i = 0; i < window->ten.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(window->ten[i]);
        EXPECT_TRUE(window->ten[i]->gameObject().activeSelf());
        // Cell i must hold reply item i, so the reveal keeps the order of the reply.
        EXPECT_EQ(window->ten[i]->ZevRespWuJiang(), window->resp->wuJiangs[i]);
    }
    // The drawn generals are in the facade's cache.
    EXPECT_TRUE(ZevIsWuJiang(*wrapper, Text("wujiang_machao")));

    // The tenth item is already up, so this click has nothing left to reveal. It drops the reply
    // and empties the cells within the call, with no frame in between.
    window->OnbackgroundZevClick(Variant());
    EXPECT_TRUE(window->right->activeSelf());
    EXPECT_FALSE(window->resp);
    for (const auto& cell : window->ten)
        EXPECT_FALSE(cell->gameObject().activeSelf());
}
TEST_F(LookForScreenTest, AFailedDrawGivesThePanelBackAndAnotherDrawGoesOut)
{
    ASSERT_TRUE(ConnectAndLogin("sun-jian"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    lookforZevUIManager* window = OpenLookFor();
    ASSERT_NE(window, nullptr);

    // The facade shows the server's error; its "sure" hands the failure to the window.
    std::vector<std::string> warnings;
    // The handler holds the local `warnings` by reference, so it must not be called after the test
    // body ends.
    FacadeWarningHooks::ShowWarning =
        [&warnings](const Text&, const Text& content, const Text&, std::function<void()> onSure)
    {
        warnings.push_back(content.str());
        // Calling `onSure` at once stands for the player's tap. Without it the window never hears
        // of the failure and `inLookFor` stays set.
        if (onSure)
            onSure();
    };
    devserver::ReplyOverride failed;
    failed.code = 1001;
    // The override must be in place before the click. It serves one reply, so the second draw
    // below gets the server's real answer.
    server->SetNextReply("DoLookFor", failed);
    window->OnlookforZevClick(Variant());
    ASSERT_TRUE(window->inLookFor);
    ASSERT_TRUE(RunUntil([&] { return !window->inLookFor; }));
    EXPECT_TRUE(window->right->activeSelf());
    EXPECT_TRUE(window->closeBtn->activeSelf());
    EXPECT_FALSE(window->resp);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 1500);
    FacadeWarningHooks::ShowWarning = nullptr;

    // A second draw goes out only if the failure left no draw pending. The price of one draw shows
    // that the failed one cost nothing.
    window->OnlookforZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->continueObj && window->continueObj->activeSelf(); }, 600));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 1500 - devserver::DrawRules::GoldPerDraw);
    ASSERT_TRUE(window->one);
    EXPECT_TRUE(window->one->gameObject().activeSelf());
}
} // namespace
} // namespace zev
