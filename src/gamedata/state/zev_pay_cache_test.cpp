/*
 * Exercises ZevPayCache through its public calls and fields, each test on a fresh cache of its
 * own. Most updates are fed twice: the first record given becomes the cached one, and a later
 * record with the same key is copied into it. The tests compare handles as well as values, because
 * callers who hold a cached record or list are meant to see later updates. Two small builders make
 * the keyed entries, and the last test also installs a global hook that it must take down again.
 */
#include "engine/base/log.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Callers that leave count out get 0, which is enough where the test looks at the id alone.
Ref<ZevGiftItem> Gift(int32_t id, int32_t count = 0)
{
    auto g = MakeRef<ZevGiftItem>();
    g->id = id;
    g->count = count;
    return g;
}

// Status values used below: 0 is not reached, 1 is claimable, 2 is claimed.
Ref<ZevHuoDongGift> Entry(int32_t id, int32_t needCount, int32_t status)
{
    auto e = MakeRef<ZevHuoDongGift>();
    e->id = id;
    e->needCount = needCount;
    e->ReceivedStatus = status;
    return e;
}

TEST(ZevPayCacheTest, GiftsIntoAnEmptyCacheTakeDuplicatesAndIntoAFilledOneMergeById)
{
    ZevPayCache cache;
    const auto a = Gift(1, 1);
    // Filling an empty cache does not look for repeats, so both gifts with id 1 go in and the
    // count is 2.
    cache.ZevUpdateGifts(List<Ref<ZevGiftItem>>{a, Gift(1, 2)});
    EXPECT_EQ(cache.gifts.Count(), 2u);
    // Now the cache is filled and ids are matched: id 1 is copied into the first gift with that
    // id, id 2 is unknown and appended, so 2 becomes 3.
    cache.ZevUpdateGifts(List<Ref<ZevGiftItem>>{Gift(1, 9), Gift(2)});
    EXPECT_EQ(cache.gifts.Count(), 3u);
    EXPECT_EQ(cache.ZevFindGiftItem(1), a);
    EXPECT_EQ(a->count, 9);

    // A second handle to the same list, taken before the reset, shows that the reset swaps the
    // contents and not the list object.
    const List<Ref<ZevGiftItem>> held = cache.gifts;
    cache.ZevReSetGift(List<Ref<ZevGiftItem>>{Gift(5)});
    EXPECT_TRUE(held.SameAs(cache.gifts));
    EXPECT_EQ(cache.gifts.Count(), 1u);
}

TEST(ZevPayCacheTest, GrowthFundsIntoAnEmptyCacheBecomeTheCacheOwnList)
{
    ZevPayCache cache;
    auto fund = MakeRef<ZevGrowthFundResp>();
    fund->id = Text("fund1");
    const auto given = List<Ref<ZevGrowthFundResp>>{fund};
    cache.ZevUpdateGrowthFunds(given);
    // The list is shared, not copied: whoever passed it in holds the cache's own list from here
    // on.
    EXPECT_TRUE(cache.growthFundResps.SameAs(given));

    auto update = MakeRef<ZevGrowthFundResp>();
    update->id = Text("fund1");
    update->isBought = true;
    cache.ZevUpdateGrowthFunds(List<Ref<ZevGrowthFundResp>>{update});
    // The handle is still the first fund; the update's isBought was copied into it.
    EXPECT_EQ(cache.ZevFindGrowthFundResp(Text("fund1")), fund);
    EXPECT_TRUE(fund->isBought);
}

TEST(ZevPayCacheTest, TheGoodsMapKeepsItsValueForEmptyOrBadTextAndIsReplacedWhole)
{
    ZevPayCache cache;
    cache.ZevGetgoodIdMap(Text(R"({"pay.1": "goods1", "pay.2": "goods2"})"));
    ASSERT_EQ(cache.goodIdMap.Count(), 2u);
    // Empty and null text are quiet no-ops; they run before the capture starts, so the error count
    // below covers the two bad texts alone.
    cache.ZevGetgoodIdMap(Text(""));
    cache.ZevGetgoodIdMap(Text());
    LogCapture logs;
    cache.ZevGetgoodIdMap(Text("{not json"));
    // Well-formed JSON is still refused when a value is a number and not a string, and the two
    // entries loaded first stay.
    cache.ZevGetgoodIdMap(Text(R"({"pay.3": 3})"));
    EXPECT_EQ(logs.Count(LogType::Error), 2);
    EXPECT_EQ(cache.goodIdMap.Count(), 2u);
    cache.ZevGetgoodIdMap(Text(R"({"pay.9": "goods9"})"));
    // One entry, not three: a good text replaces the map and does not merge into it.
    ASSERT_EQ(cache.goodIdMap.Count(), 1u);
    EXPECT_EQ(*cache.goodIdMap.Find(Text("pay.9")), "goods9");
}

TEST(ZevPayCacheTest, RecordUpdatesAnswerTheCachedRecordAndNothingGivenChangesNothing)
{
    ZevPayCache cache;
    EXPECT_EQ(cache.ZevUpdateVIPLevelGiftResp(nullptr), nullptr);
    const auto vip = MakeRef<ZevVIPLevelGiftResp>();
    EXPECT_EQ(cache.ZevUpdateVIPLevelGiftResp(vip), vip);
    // The second record is copied into the first, so the answer stays the handle that was cached.
    EXPECT_EQ(cache.ZevUpdateVIPLevelGiftResp(MakeRef<ZevVIPLevelGiftResp>()), vip);
    EXPECT_EQ(cache.ZevUpdateVIPLevelGiftResp(nullptr), vip);
    const auto daily = MakeRef<ZevDailyPayGiftResp>();
    cache.ZevUpdateDailyPayGiftResp(daily);
    EXPECT_EQ(cache.ZevUpdateDailyPayGiftResp(nullptr), daily);

    // The flag lives in the create-role record; without one there is nothing to set, and none is
    // made.
    EXPECT_EQ(cache.UpdateCreateRoleGift(true), nullptr);
    EXPECT_EQ(cache.createRoleRewardResp, nullptr);
}

TEST(ZevPayCacheTest, EntryUpdatesAppendUnknownKeysAndFindNothingWithoutTheirEvent)
{
    ZevPayCache cache;
    auto level = MakeRef<ZevLevelGiftItem>();
    level->level = 30;
    cache.ZevUpdateLevelGiftItem(level); // no event record: nothing
    EXPECT_EQ(cache.levelGiftResp, nullptr);
    EXPECT_EQ(cache.ZevUpdatePayGift(Entry(1, 1, 0)), nullptr);

    cache.ZevUpdateLevelGiftResp(MakeRef<ZevLevelGiftResp>());
    auto ten = MakeRef<ZevLevelGiftItem>();
    ten->level = 10;
    cache.levelGiftResp->items.Add(ten);
    cache.ZevUpdateLevelGiftItem(level);
    ASSERT_EQ(cache.levelGiftResp->items.Count(), 2u);
    // Level 30 matches no entry, so the given object itself is appended after level 10.
    EXPECT_EQ(cache.levelGiftResp->items[1], level);

    cache.ZevUpdatePayGiftResp(MakeRef<ZevPayGiftResp>());
    const auto entry = Entry(4, 1, 0);
    EXPECT_EQ(cache.ZevUpdatePayGift(entry), entry);
    // Id 4 is known, so the answer is the cached entry, now with status 1, and not the one passed
    // in.
    EXPECT_EQ(cache.ZevUpdatePayGift(Entry(4, 2, 1)), entry);
    EXPECT_EQ(cache.ZevFindPayGift(4), entry);
    EXPECT_EQ(entry->ReceivedStatus, 1);
}

TEST(ZevPayCacheTest, GoldRecruitCountsMakeReachedEntriesClaimableAndLeaveClaimedOnes)
{
    ZevPayCache cache;
    cache.ZevUpdateLookForCount(5); // no event: nothing
    auto event = MakeRef<ZevLookForGiftResp>();
    const auto low = Entry(1, 3, 0);
    const auto claimed = Entry(2, 3, 2);
    const auto high = Entry(3, 50, 0);
    event->huoDongGifts = List<Ref<ZevHuoDongGift>>{low, claimed, high};
    cache.ZevUpdateLookForGiftResp(event);

    // 2 is below the needed 3: the count is written, but the status does not move.
    cache.ZevUpdateLookForCount(2);
    EXPECT_EQ(low->count, 2);
    EXPECT_EQ(low->ReceivedStatus, 0);
    cache.ZevUpdateLookForCount(10);
    // 10 reaches the needed 3 but not 50, so the first entry turns claimable and the third merely
    // takes the new count. The claimed entry also needs 3, yet it must not fall back from 2 to 1.
    EXPECT_EQ(low->ReceivedStatus, 1);
    EXPECT_EQ(claimed->ReceivedStatus, 2);
    EXPECT_EQ(high->ReceivedStatus, 0);
    EXPECT_EQ(high->count, 10);
}

TEST(ZevPayCacheTest, ClearLeavesNoRecordButTheOpenPaymentSwitchAndTheMoneyLimit)
{
    ZevPayCache cache;
    // Starts true so that a false afterwards proves the hook was called.
    bool sdkFlag = true;
    StateHooks::setSdkOpenPayment = [&](bool v) { sdkFlag = v; };
    cache.SetIsOpenPayment(true);
    EXPECT_FALSE(cache.isOpenPayment()); // held false: the common order check stays the path
    EXPECT_FALSE(sdkFlag);
    // The hook refers to a local of this test, so it has to be removed before that local goes out
    // of scope.
    StateHooks::Clear();

    cache.microsoftPayMoneyLimit = 500;
    cache.ZevUpdateBuySilver(MakeRef<ZevBuySilver>());
    cache.ZevUpdateMonthCard(MakeRef<ZevMonthCardResp>());
    cache.ZevUpdateVIPGiftResp(MakeRef<ZevVIPGiftResp>());
    cache.ZevUpdateVIPLevelGiftResp(MakeRef<ZevVIPLevelGiftResp>());
    cache.UpdateLifeTimeCard(MakeRef<LifeTimeCardResp>());
    cache.ZevUpdateGifts(List<Ref<ZevGiftItem>>{Gift(1)});
    cache.ZevGetgoodIdMap(Text(R"({"a": "b"})"));
    cache.ZevClear();
    EXPECT_EQ(cache.ZevGetBuySilver(), nullptr);
    EXPECT_EQ(cache.ZevGetMonthCard(), nullptr);
    EXPECT_EQ(cache.ZevGetVIPGiftResp(), nullptr);
    // The VIP level gifts go too (the scripts' clear is this one): a new player's gifts never show the last one's.
    EXPECT_EQ(cache.vipLevelGiftResp, nullptr);
    EXPECT_EQ(cache.getLifeTimeCard(), nullptr);
    EXPECT_EQ(cache.gifts.Count(), 0u);
    EXPECT_TRUE(cache.goodIdMap.IsEmpty());
    // The limit is not part of a player's records, so it outlives the clear.
    EXPECT_EQ(cache.microsoftPayMoneyLimit, 500);
}
} // namespace
} // namespace zev
