/*
 * Drives the escort requests through the handler table and checks both the replies and what the
 * player store holds afterwards. The requests run at the fixture's clock `now`, so a test puts a
 * convoy on the road with Start, moves `now` forward and sees it arrive through Load or Collect.
 * The loops work on one player without a reset between their cases, so the order of the cases
 * matters.
 */
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::devserver
{
namespace
{
class EscortHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // These two generals are the ones the cases may send as guards; "caocao" is not among them
        // and so stands for a general the player does not own.
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "liubei";
        starters[1].name = "guanyu";
        Open("liubei");
        now = 1'000'000;
        RegisterEscortHandlers(table);
    }
    ZevEndHuSongResp Start(int32_t pos, int32_t type, int32_t grade, std::initializer_list<const char*> generals)
    {
        ZevStartHuSongReq req;
        req.pos = pos;
        req.type = type;
        req.grade = grade;
        for (const char* g : generals)
            req.wuJiangs.Add(Text(g));
        return Ask<ZevEndHuSongResp>("StartHuSong", req);
    }
    ZevHuBaoRewardResp Collect(int32_t pos)
    {
        ZevHuBaoRewardReq req;
        req.pos = pos;
        return Ask<ZevHuBaoRewardResp>("GetHuBaoReward", req);
    }
    ZevHuBaoResp Load() { return Ask<ZevHuBaoResp>("LoadHuBaoResp", ZevHuBaoReq{}); }
    // Reads the zone from the store on each call. A failed read is reported by the expectation and
    // answered with an empty string, so the test goes on without dereferencing an error.
    std::string Zone()
    {
        PlayerStore store(*database);
        auto zone = store.CurrentZone(*session.accountId);
        EXPECT_TRUE(zone);
        return zone ? *zone : std::string();
    }
    PlayerState Player()
    {
        PlayerStore store(*database);
        auto state = store.Load(*session.accountId, Zone());
        EXPECT_TRUE(state);
        return state ? *state : PlayerState{};
    }
};

TEST_F(EscortHandlersTest, FourSlotsTheLastLockedByVipAndTheNineChoicesOfTheMainData)
{
    const ZevHuBaoResp state = Load();
    ASSERT_EQ(state.items.Count(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(state.items[i]->pos, static_cast<int32_t>(i + 1));
        EXPECT_EQ(state.items[i]->status, 0);
        EXPECT_EQ(state.items[i]->vipLevel, i == 3 ? 5 : 0);
    }
    EXPECT_EQ(state.robPower, 5);
    EXPECT_EQ(state.maxRobPower, 5);

    ZevMainPBRespExt ext;
    ASSERT_TRUE(AddEscortMainData(*database, *session.accountId, Zone(), PlayerState{}, ext, now));
    ASSERT_TRUE(ext.initHuBaoResp);
    ASSERT_EQ(ext.initHuBaoResp->resp->items.Count(), 4u);
    const auto& choices = ext.initHuBaoResp->items;
    ASSERT_EQ(choices.Count(), 9u);
    for (size_t i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(choices[i]->type, static_cast<int32_t>(i % 3));
        EXPECT_EQ(choices[i]->grade, static_cast<int32_t>(i / 3)); // listed by grade
        // The shift doubles the hours with the grade: indices 0 to 2 give 2, 3 to 5 give 4, and 6
        // to 8 give 8.
        EXPECT_EQ(choices[i]->hour, 2 << (i / 3));
    }
}

// The clock stands still here, so the first case keeps slot 1 and "liubei" busy for all the
// others. The refused cases must leave "guanyu" and slot 2 free, which the last case proves by
// starting with both.
TEST_F(EscortHandlersTest, AConvoyStartsOnlyOnAnIdleUnlockedSlotWithFreeOwnedGuards)
{
    const struct
    {
        const char* name;
        int32_t pos, type, grade;
        std::vector<const char*> generals;
        bool started;
    } cases[] = {
        {"an idle slot", 1, 0, 2, {"liubei"}, true},
        {"the slot under way", 1, 1, 0, {"guanyu"}, false},
        {"a guard on the road", 2, 1, 0, {"liubei"}, false},
        {"the VIP slot", 4, 1, 0, {"guanyu"}, false},
        {"a grade not on offer", 2, 1, 3, {"guanyu"}, false},
        {"a general not owned", 2, 1, 0, {"caocao"}, false},
        {"no general", 2, 1, 0, {}, false},
        {"another idle slot", 2, 1, 0, {"guanyu"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZevStartHuSongReq req;
        req.pos = c.pos;
        req.type = c.type;
        req.grade = c.grade;
        for (const char* g : c.generals)
            req.wuJiangs.Add(Text(g));
        const auto reply = Ask<ZevEndHuSongResp>("StartHuSong", req);
        EXPECT_EQ(reply.success, c.started);
        if (c.started)
        {
            ASSERT_TRUE(reply.item);
            EXPECT_EQ(reply.item->status, 1);
            // The cases that start use grades 0 and 2 only, so the two-way choice is enough: grade
            // 2 leaves 8 * 3,600,000 = 28,800,000 ms to go.
            EXPECT_EQ(reply.item->leaveTime, (c.grade == 2 ? 8 : 2) * escort::HourMs);
        }
    }
}

TEST_F(EscortHandlersTest, AnArrivedConvoyPaysItsGoldAndGoodsOnce)
{
    const struct
    {
        int32_t type;
        int64_t silver;
        // The stock item that receives the goods; null for type 0, whose goods are added to the
        // player's silver.
        const char* stock;
    } cases[] = {{0, 1000, nullptr}, {1, 0, "item_xiaohao_jingyan_3"}, {2, 0, "money_hb"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(Start(1, c.type, 0, {"liubei"}).success);
        EXPECT_FALSE(Collect(1).success); // still on the road
        // Grade 0 takes two hours, so this lands exactly on the arrival time, and a convoy counts
        // as arrived (status 2) from that very millisecond.
        now += 2 * escort::HourMs;
        EXPECT_EQ(Load().items[0]->status, 2);
        // Taken after the arrival and just before the payment, so the differences below come from
        // Collect alone.
        const PlayerState before = Player();
        const auto paid = Collect(1);
        ASSERT_TRUE(paid.success);
        EXPECT_EQ(paid.rewardGold, escort::RewardGold(0));
        EXPECT_EQ(paid.rewardVal, escort::RewardVal(c.type, 0));
        EXPECT_EQ(paid.item->status, 0);
        const PlayerState after = Player();
        EXPECT_EQ(after.gold, before.gold + paid.rewardGold);
        EXPECT_EQ(paid.playerInfo->gold, after.gold);
        EXPECT_EQ(after.silver, before.silver + c.silver);
        if (c.stock)
        {
            ASSERT_TRUE(paid.packageItem);
            EXPECT_EQ(paid.packageItem->itemId.str(), c.stock);
            EXPECT_EQ(paid.packageItem->count, paid.rewardVal);
        }
        // The slot is idle again, so a second request finds nothing to pay and the gold stays as
        // it was. The next round then starts on the same slot with the same general.
        EXPECT_FALSE(Collect(1).success);
        EXPECT_EQ(Player().gold, after.gold);
    }
}

TEST_F(EscortHandlersTest, RobbingPowerRegainsAPointEveryHalfHourUpToFive)
{
    // Stores 2 points with `now` as the time the next point falls due. One millisecond earlier
    // there are still 2, at that time 3, one period later 4; ten periods later the sum would be 13
    // and is held at 5.
    ASSERT_TRUE(database->Execute("INSERT INTO escort_power VALUES (?, ?, 2, ?)", {*session.accountId, Zone(), now}));
    const struct
    {
        int64_t later;
        int32_t power;
    } cases[] = {{-1, 2}, {0, 3}, {escort::RobPowerMs, 4}, {10 * escort::RobPowerMs, 5}};
    const int64_t start = now;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.later);
        // Counted from the fixed start, so the offsets in the table do not add up from case to
        // case.
        now = start + c.later;
        EXPECT_EQ(Load().robPower, c.power);
    }
}
} // namespace
} // namespace zev::devserver
