/*
 * Drives level starts and a validation record through the test facade and checks what reaches the
 * fake server: which request opens, with which flags and record, and how often. The fixture shares
 * one level component and the text of the last warning shown. Each test runs the engine until its
 * request is open; the start tests then answer or fail that request by hand and look at the
 * effects. A concept with static assertions covers at compile time which descriptor and record
 * pairs StartLevel takes.
 */
#include "api/api_testing.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/level/validation_log.h"
#include "boot/gen_sdk_helper.h"
#include "engine/base/log.h"
#include "engine/bridge/java_bridge.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace zev
{
namespace
{
class LevelRequestsTest : public testing::FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        // The hook captures this fixture and writes into its member, so it must not outlive the
        // test; TearDown clears it for that reason.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warning = content.str(); };
    }
    void TearDown() override
    {
        AlertHooks::Clear();
        FacadeTest::TearDown();
    }

    LevelBehaviour* level = nullptr;
    std::string warning;
};

TEST_F(LevelRequestsTest, AServerRunStartGoesOutThroughTheFacadeWithItsDescriptorsFlagsAndAFailureReachesTheLevel)
{
    auto start = MakeRef<ZevStartPVEPB>();
    start->daguanID = 3;
    start->xiaoguanID = 4;
    level->StartLevel(Requests::PVEBattle, start);
    // An assertion that stops the test, because the open request is dereferenced right after it.
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("PVEBattle") != nullptr; }, 60));

    const auto sent = server->Open("PVEBattle");
    EXPECT_EQ(sent->showLoading, Requests::PVEBattle.flags.showLoading);
    EXPECT_EQ(sent->retry, Requests::PVEBattle.flags.retry);
    EXPECT_FALSE(sent->lua);
    // The cast is unchecked: it relies on the request name to settle the record type, and the null
    // test only catches a missing message.
    const auto* message = static_cast<const ZevStartPVEPB*>(sent->message.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->daguanID, 3);
    EXPECT_EQ(message->xiaoguanID, 4);
    EXPECT_EQ(server->Count("PVEBattle"), 1);

    // The code given to Fail has to come back inside the warning text, which proves that the
    // failure travelled through the level's start to the alert hook.
    server->Fail("PVEBattle", "915");
    EXPECT_EQ(warning, "服务器错误 915");
}

TEST_F(LevelRequestsTest, TheStaminaAStartHoldsIsReportedWhenTheServerGrantsTheStartAndNeverWhenItRefusesIt)
{
    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    struct Case
    {
        const char* name;
        bool granted;
    };
    for (const Case c : {Case{"granted", true}, Case{"refused", false}})
    {
        SCOPED_TRACE(c.name);
        // Both cases share one recorder. Without this, the useItem call of the granted pass would
        // still be counted in the refused pass, which expects none.
        BridgeRecorder::Clear();
        GenSDKHelper::HoldBattleStartUse(Text("Power"), 6);
        level->StartLevel(Requests::PVEBattle, MakeRef<ZevStartPVEPB>());
        ASSERT_TRUE(engine.RunUntil([&] { return server->Open("PVEBattle") != nullptr; }, 60));
        EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "nothing is spent before the server answers";
        if (c.granted)
        {
            // A level start's reply is the bare level, with no envelope around it.
            const auto sent = server->Open("PVEBattle");
            // The reply is played by hand: the request is marked as answered and its callback is
            // called directly.
            sent->answered = true;
            sent->onResponse(Text(), MakeRef<LevelInfo>());
        }
        else
            server->Fail("PVEBattle", "915");
        const auto used = BridgeRecorder::CallsOf("useItem");
        // Stops here on a wrong count, since used[0] is read below in the granted case.
        ASSERT_EQ(used.size(), c.granted ? 1u : 0u);
        if (c.granted)
        {
            // The item name may stand anywhere among the arguments, but the amount has to be the
            // last one, here 6.
            EXPECT_NE(std::find(used[0].args.begin(), used[0].args.end(), Variant("Power")), used[0].args.end());
            EXPECT_EQ(used[0].args.back(), Variant(int32_t{6}));
        }
        // The hold is settled: the next start reports nothing of it.
        GenSDKHelper::SettleBattleStartUse(true);
        // Settling once more as granted would report a hold that was still open. The count must
        // therefore stay at 1 after a grant and at 0 after a refusal.
        EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), used.size());
        engine.RunFrames(2);
    }
}

// A level starts only by a descriptor whose record is the request's: a name, or another start's descriptor, does
// not compile.
template <class D, class R>
concept Starts = requires(LevelBehaviour& level, const D& start, Ref<R> request)
{
    level.StartLevel(start, request);
};
// The positive case gives the two negative ones their meaning: a concept that failed for every
// pair would satisfy those as well.
static_assert(Starts<std::remove_cvref_t<decltype(Requests::PVEBattle)>, ZevStartPVEPB>);
static_assert(!Starts<Text, ZevStartPVEPB>);
static_assert(!Starts<std::remove_cvref_t<decltype(Requests::TestPVEBattle)>, ZevStartPVEPB>);

TEST_F(LevelRequestsTest, TheValidationRecordGoesOutThroughTheFacadeAsTheBattleIdsIt)
{
    auto& validation = engine.CreateObject("Validation").AddComponent<ZevValidation>();
    validation.Test();
    const std::string name(Requests::Validation.name);
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open(name) != nullptr; }, 30 * 120));

    const auto sent = server->Open(name);
    EXPECT_EQ(sent->showLoading, Requests::Validation.flags.showLoading);
    EXPECT_EQ(sent->retry, Requests::Validation.flags.retry);
    const auto* message = static_cast<const ZevValidationPB*>(sent->message.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->battledID.str(), "1");
    // Only the presence of the bytes is checked, not their content.
    EXPECT_TRUE(message->bytes.has_value());
    EXPECT_EQ(server->Count(name), 1);
}
} // namespace
} // namespace zev
