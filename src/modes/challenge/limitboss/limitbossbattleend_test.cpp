// The limited boss's end window from its packed template: the boss's life loss sent as the 32-bit damage
// (saturated, 0 without an enemy), the total counted up with the server's rewards, and a failed report that
// still ends on the win screen whose confirm leads back three windows.

#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "modes/campaign/zev_explore_reward_item_list.h"
#include "modes/campaign/zev_explore_reward_item_prop.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/limitboss/limitbossbattleend_zev_ui_manager.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace zev::testing
{
namespace
{
using LimitBossBattleEnd = limitbossbattleendZevUIManager;

// Puts the boss first and adds a guard with a loss of 7, so a ZevHurt that summed the enemies or
// read the last one would give a wrong number. Without a value the enemy list stays empty.
BattleEndInfo Record(std::optional<int64_t> bossLoss)
{
    BattleEndInfo record;
    if (bossLoss)
    {
        EnemyInfoOnBattleEnd boss;
        boss.bloodLoss = *bossLoss;
        record.enemyInfo.push_back(boss);
        EnemyInfoOnBattleEnd guard;
        guard.bloodLoss = 7;
        record.enemyInfo.push_back(guard);
    }
    return record;
}

TEST(LimitBossBattleEndRules, TheDamageSentIsTheBossLossSaturatedToThirtyTwoBits)
{
    // The two large values tell saturation apart from a plain cast. Cut to 32 bits, 3,000,000,000
    // would turn negative, while 5,000,000,000 would become 705,032,704, which looks like a
    // believable damage and would slip past a check for negative numbers.
    const struct
    {
        const char* what;
        BattleEndInfo record;
        int32_t hurt;
    } cases[] = {
        {"a plain loss", Record(123456), 123456},
        {"three billion", Record(3'000'000'000), std::numeric_limits<int32_t>::max()},
        {"five billion (low half positive)", Record(5'000'000'000), std::numeric_limits<int32_t>::max()},
        {"exactly the largest", Record(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max()},
        {"no enemy in the record", Record(std::nullopt), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LimitBossBattleEnd::ZevHurt(c.record), c.hurt);
    }
}

// Adds the real end window and its reward row to the challenge fixture, so replies travel from the
// test server through the window's own code.
class LimitBossBattleEndTest : public ChallengeTest
{
protected:
    void SetUp() override
    {
        // Filled in before the base set-up runs, so both templates are already listed when the
        // base prepares its windows.
        extraMapping = "ui_win_limitbossbattleend,Sources/Product/UI/LimitBoss/ui_win_limitbossbattleend.prefab\r\n"
                       "ui_item_explorereward,Sources/Product/UI/Explore/ui_item_explorereward.prefab\r\n";
        ChallengeTest::SetUp();
        const auto previous = UIController::checkWindowHook;
        // Lets the two added names through unchanged and hands all others to the hook that was
        // there before. That hook is captured by value because the lambda is called long after
        // SetUp has returned.
        UIController::checkWindowHook = [previous](const Text& name)
        {
            if (name == "ui_win_limitbossbattleend" || name == "ui_item_explorereward")
                return name;
            return previous(name);
        };
    }
    // Opens the window with an empty second parameter in place of the damage records, then runs
    // frames until the report has reached the server. The result of the wait is dropped, so a test
    // has to check for the request itself.
    void OpenEnd(BattleEndInfo record)
    {
        auto shared = std::make_shared<BattleEndInfo>(std::move(record));
        controller->ShowWindow(Current(), Text("ui_win_limitbossbattleend"), {Variant::Shared(shared), Variant()},
                               false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("LimitBossBattleEnd") != nullptr; }, DefaultFrameBound);
    }
    LimitBossBattleEnd* Screen() { return Window<LimitBossBattleEnd>("ui_win_limitbossbattleend"); }
};
} // namespace

// Follows one successful report from the request to the finished screen.
TEST_F(LimitBossBattleEndTest, TheReplysTotalCountsUpAndItsRewardsAreListedOnTheWinScreen)
{
    OpenEnd(Record(3'000'000'000));
    const auto* ask = Request<ZevLimitBossBattleEndReq>("LimitBossBattleEnd");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->hurt, std::numeric_limits<int32_t>::max());
    auto reply = MakeRef<ZevLimitBossBattleEndResp>();
    reply->success = true;
    // Differs from the damage sent, so the label can only match if it shows the server's total.
    reply->totalHurt = 987654;
    reply->limitBossResp = MakeRef<ZevLimitBossResp>();
    reply->limitBossResp->leaveCount = 1;
    for (const char* item : {"silver", "gold"})
    {
        auto r = MakeRef<ZevRewardItem>();
        r->itemName = Text(item);
        r->count = 10;
        reply->rewardItems.Add(r);
    }
    server->Reply<ZevLimitBossBattleEndResp>("LimitBossBattleEnd", reply);
    Settle();
    // The total counts up over several frames, so the label is read only after the count has had
    // time to reach its final value.
    StepFrames(90);
    LimitBossBattleEnd* end = Screen();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->hurt->text(), "987654");
    ASSERT_TRUE(end->battleEndRespInfo);
    EXPECT_TRUE(end->battleEndRespInfo->isWin);
    ASSERT_TRUE(end->itemList);
    // One row for each of the two rewards in the reply.
    EXPECT_EQ(end->itemList->gameObject().GetComponentsInChildren<ZevExploreRewardItemProp>(false).size(), 2u);
    EXPECT_EQ(facade->PlayerFields().limitBossResp->leaveCount, 1) << "the held record took the reply";
}

// The failure takes the window's bare path: no count and no rows, yet the win screen and its
// confirm button still work.
TEST_F(LimitBossBattleEndTest, AFailedReportStillEndsOnTheWinScreenWhoseConfirmLeadsBack)
{
    // Three windows go below the end window, so the stack is a, b, c, end. The confirm steps back
    // three, from the end window past c and b to a.
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr); // the boss window's place
    Settle();
    for (const char* stepping : {"ui_win_b", "ui_win_c"}) // the launcher and the battle screen
    {
        controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
        Settle();
    }
    // A record without enemies still sends a report, with a damage of 0.
    OpenEnd(Record(std::nullopt));
    ASSERT_NE(Request<ZevLimitBossBattleEndReq>("LimitBossBattleEnd"), nullptr);
    EXPECT_EQ(Request<ZevLimitBossBattleEndReq>("LimitBossBattleEnd")->hurt, 0);
    server->Fail("LimitBossBattleEnd", "server down");
    Settle();
    // The controller counts the window as being shown until its finish action is called, so a
    // failure that swallowed that action would leave this true.
    EXPECT_FALSE(controller->isShowingWindow) << "the show completes on the failure";
    LimitBossBattleEnd* end = Screen();
    ASSERT_NE(end, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickSure(*end));
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
}
} // namespace zev::testing
