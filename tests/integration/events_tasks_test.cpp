// Sign-in, a daily task and its chest, gift codes and the roulette through the facade against the development
// server.
#include "api/events/events_api.h"
#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "gamedata/state/event_caches.h"
#include "loopback_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace zev
{
namespace
{
class EventsTasksLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("events-tasks-device", [](devserver::DevServerOptions&) {});
        ASSERT_TRUE(ConnectAndLogin("lu-su"));
        ASSERT_TRUE(LoadMain());
    }

    Ref<ZevTaskContent> Task(const char* id)
    {
        for (const auto& task : wrapper->State().taskCache->taskContents)
            if (task && task->taskId.str() == id)
                return task;
        return nullptr;
    }

    std::optional<int32_t> Redeem(const char* code)
    {
        std::optional<int32_t> status;
        ZevRewardGiftCode(
            *wrapper, Text(code), [&](const Ref<ZevGiftCodeResp>& r) { status = r->status; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return status.has_value(); }));
        return status;
    }
};
} // namespace

TEST_F(EventsTasksLoopbackTest, SignsInClaimsATaskAndItsChestRedeemsACodeTwiceAndSpinsTheRoulette)
{
    // Sign-in: today's entry is the month's first day.
    const Ref<SignInitResp> sign = wrapper->State().signCache->signInitResp;
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->monthSignTotal, 0);
    std::optional<bool> signedIn;
    ZevSignToday(
        *wrapper, 1, [&](bool ok) { signedIn = ok; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }));
    EXPECT_TRUE(*signedIn);
    EXPECT_EQ(wrapper->State().signCache->signInitResp->monthSignTotal, 1);
    EXPECT_EQ(wrapper->State().signCache->signInitResp->signRewards[0]->signStatus, ESignStatus::SIGNED);
    const int32_t goldAfterSign = wrapper->ZevPlayerInfo()->gold;
    EXPECT_GT(goldAfterSign, 0);

    // A finished daily task from the main data's envelope, then its chest. The envelope of the session's first
    // sync reaches the cache before the player's fields are switched in; a later sync of the same player keeps
    // its task list.
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    Ref<DailyTaskInfo> daily;
    ZevsyncDailyTask(
        *wrapper, -1, [&](const Ref<DailyTaskInfo>& d) { daily = d; }, nullptr);
    ASSERT_TRUE(daily);
    ASSERT_TRUE(Task("dailytask_login"));
    EXPECT_EQ(daily->tasks.Count(), 3u); // the three tasks the server gives, none taken yet
    ASSERT_TRUE(wrapper->PlayerFields().dailyTaskBoxCache);
    const int32_t vitalityBefore = wrapper->PlayerFields().dailyTaskBoxCache->curVitality;
    std::optional<std::pair<bool, bool>> clicked;
    ZevclickDailyTaskReward(
        *wrapper, Text("dailytask_login"),
        [&](bool ok, bool up) {
            clicked = {ok, up};
        },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return clicked.has_value(); }));
    EXPECT_TRUE(clicked->first);
    EXPECT_EQ(wrapper->PlayerFields().dailyTaskBoxCache->curVitality, vitalityBefore + 20);
    ASSERT_TRUE(Task("dailytask_login"));
    EXPECT_TRUE(Task("dailytask_login")->clickReward); // the envelope's task contents
    ASSERT_GE(wrapper->PlayerFields().dailyTaskBoxCache->dailyTaskVitalityBoxes.Count(), 1u);
    const Ref<ZevDailyTaskVitalityBox> chest = wrapper->PlayerFields().dailyTaskBoxCache->dailyTaskVitalityBoxes[0];
    EXPECT_EQ(chest->status, EDailyTaskBoxType::CAN_RECEIVE);

    Ref<ZevDailyTaskVitalityRewardResp> opened;
    ZevgetVitalityBoxreWard(
        *wrapper, chest->boxId, [&](const Ref<ZevDailyTaskVitalityRewardResp>& r) { opened = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return opened != nullptr; }));
    EXPECT_TRUE(opened->success);
    EXPECT_EQ(chest->status, EDailyTaskBoxType::RECEIVED);
    const int32_t goldAfterChest = wrapper->ZevPlayerInfo()->gold;
    EXPECT_GT(goldAfterChest, goldAfterSign);

    // A code pays once; the second use is refused with a non-zero status.
    EXPECT_EQ(Redeem("WELCOME100"), 0);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldAfterChest + 100);
    const std::optional<int32_t> again = Redeem("WELCOME100");
    ASSERT_TRUE(again);
    EXPECT_NE(*again, 0);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldAfterChest + 100);

    // One spin of the roulette; the caller gets the cached state.
    Ref<ZevRouletteResp> roulette;
    ZevInitRoulette(
        *wrapper, [&](const Ref<ZevRouletteResp>& r) { roulette = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return roulette != nullptr; }));
    EXPECT_EQ(roulette, wrapper->State().rouletteCache->resp);
    EXPECT_TRUE(roulette->isFree);
    Ref<ZevStartRouletteResp> spun;
    ZevStartRoulette(
        *wrapper, true, [&](const Ref<ZevStartRouletteResp>& r) { spun = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spun != nullptr; }));
    EXPECT_TRUE(spun->success);
    EXPECT_EQ(spun->resultItems.Count(), 1u);
    EXPECT_EQ(spun->resp, roulette);
    EXPECT_EQ(roulette->rouletteCount, 1);
    EXPECT_FALSE(roulette->isFree);
}
} // namespace zev
