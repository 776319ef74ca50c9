/*
 * Runs the gift and store operations on a facade whose cache fields are filled by hand, with the
 * fixture's server answering the store purchase. The gift tests fill conditionGiftRespsCache and
 * read it back through the free functions, so list order and object identity count as much as
 * values. The store tests look at which caches a reply reaches for each status, and at the exact
 * name a request goes out under.
 */
#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/shop/store_api.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Sets just the fields these tests need. The id is what an update matches by, and a false
// condition makes the gift a tomorrow gift.
Ref<ZevConditionGiftResp> Gift(const char* id, bool condition, int64_t leaveTime)
{
    auto gift = MakeRef<ZevConditionGiftResp>();
    gift->giftID = Text(id);
    gift->isConditionGift = condition;
    gift->leaveTime = leaveTime;
    return gift;
}

class StoreApiTest : public FacadeTest
{
protected:
    void Cache(std::initializer_list<Ref<ZevConditionGiftResp>> gifts)
    {
        FacadeFields(*wrapper).conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
        for (const auto& g : gifts)
            FacadeFields(*wrapper).conditionGiftRespsCache.Add(g);
    }
};

TEST_F(StoreApiTest, TheCountdownPicksTheRunningGiftThatEndsSoonestElseTheLastExpiredOne)
{
    const struct
    {
        const char* name;
        std::vector<Ref<ZevConditionGiftResp>> gifts;
        const char* want; // "" for none
    } cases[] = {
        {"only tomorrow gifts", {Gift("t1", false, 5), Gift("t2", false, 1)}, ""},
        {"all expired: the last", {Gift("a", true, 0), Gift("b", true, -4), Gift("t", false, 9)}, "b"},
        {"running beats expired", {Gift("a", true, 0), Gift("b", true, 70), Gift("c", true, 30)}, "c"},
        {"equal times keep the earlier", {Gift("a", true, 30), Gift("b", true, 30)}, "a"},
        {"an expired one after a running one", {Gift("a", true, 30), Gift("b", true, -1)}, "a"},
    };
    // With times 0, 70 and 30 the pick is c: the expired 0 is passed over although it is the
    // smallest, and 30 beats 70. A plain minimum would choose a.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        FacadeFields(*wrapper).conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
        for (const auto& g : c.gifts)
            FacadeFields(*wrapper).conditionGiftRespsCache.Add(g);
        const Ref<ZevConditionGiftResp> pick = ZevMinConditionGift(*wrapper);
        EXPECT_EQ(pick ? pick->giftID.str() : std::string(), c.want);
    }
}

TEST_F(StoreApiTest, TheGiftReadsAnswerNewListsAndTheTriggeredOnesUntilShown)
{
    Cache({Gift("t", false, 5), Gift("a", true, 9)});
    const auto empty = ZevGetTrrigerConditionGift(*wrapper);
    EXPECT_EQ(empty.Count(), 0u);
    // Identity is compared because an empty list would look the same either way; a caller must get
    // its own list here, not the facade's.
    EXPECT_FALSE(empty.SameAs(FacadeFields(*wrapper).trrigerConditions));
    auto added = List<Ref<ZevConditionGiftResp>>::New();
    added.Add(Gift("b", true, 3));
    added.Add(Gift("b", true, 3));
    wrapper->ZevAddConditonGift(added);
    EXPECT_TRUE(ZevGetTrrigerConditionGift(*wrapper).SameAs(FacadeFields(*wrapper).trrigerConditions));
    EXPECT_EQ(FacadeFields(*wrapper).trrigerConditions.Count(), 1u);
    ZevRemoveHasShowConditionGift(*wrapper);
    EXPECT_EQ(ZevGetTrrigerConditionGift(*wrapper).Count(), 0u);
    EXPECT_EQ(ZevGetTomarrowGift(*wrapper)->giftID, Text("t"));
    std::string ids;
    for (const auto& g : ZevGetConditionGiftResps(*wrapper))
        ids += g->giftID.str();
    // The gift b came in through ZevAddConditonGift, which also caches it, and clearing the
    // triggered list leaves it there. The tomorrow gift t is left out, so the order is a, b.
    EXPECT_EQ(ids, "ab");
}

TEST_F(StoreApiTest, AnUpdateCopiesIntoKnownGiftsAndDropsAnUnknownOneOnly)
{
    const Ref<ZevConditionGiftResp> a = Gift("a", true, 9);
    Cache({a, Gift("b", true, 9)});
    // The unknown entry stands first, so the test also fails if dropping it ends the loop before a
    // is reached.
    auto update = List<Ref<ZevConditionGiftResp>>::New();
    update.Add(Gift("zz", true, 1)); // unknown: dropped
    update.Add(Gift("a", true, 4));
    ZevUpdateConditionGifts(*wrapper, update);
    EXPECT_EQ(a->leaveTime, 4); // the cached object itself
    EXPECT_EQ(FacadeFields(*wrapper).conditionGiftRespsCache.Count(), 2u);
}

TEST_F(StoreApiTest, TheSecretStoreIsOpenBetweenItsTwoCountdowns)
{
    const struct
    {
        int64_t start, end;
        bool open;
    } cases[] = {{5, 100, false}, {0, 100, true}, {-3, 1, true}, {0, 0, false}, {-1, -1, false}};
    // A start at or below 0 has run out, while the end must still be above 0: 0 and 100 is open, 0
    // and 0 is closed again.
    for (const auto& c : cases)
    {
        FacadeFields(*wrapper).secretStoreStartTime = c.start;
        FacadeFields(*wrapper).secretStoreEndTime = c.end;
        EXPECT_EQ(ZevSecretStoreTimesUp(*wrapper), c.open) << c.start << " " << c.end;
    }
}

TEST_F(StoreApiTest, AStoreThatChangedMeanwhileStoresOnlyTheStore)
{
    FacadeState(*wrapper).playerInfo = MakeRef<ZevPlayerInfo>();
    FacadeState(*wrapper).playerInfo->gold = 100;
    // Status 2 has to come first: the box count is not reset between rounds, so after a folding
    // round it would read 3 instead of the expected 0.
    for (const int32_t status : {2, 0, 7})
    {
        SCOPED_TRACE(status);
        int32_t passed = -1;
        ZevbuyStoreItem(
            *wrapper, 11, 1, [&](int32_t s) { passed = s; }, nullptr);
        auto reply = MakeRef<StoreBuyItemResp>();
        reply->status = status;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->gold = 100 - status - 1;
        reply->item = MakeRef<ZevPackageItemInfo>();
        reply->item->itemId = Text("box");
        reply->item->count = 3;
        reply->storeResp = MakeRef<StoreResp>();
        reply->storeResp->typeId = Text("secret");
        server->Reply<StoreBuyItemResp>("buyStoreItem", reply);
        EXPECT_EQ(passed, status);
        const bool folded = status != 2;
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, folded ? 100 - status - 1 : 100);
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("box")), folded ? 3 : 0);
        // The reply carries a store in each round, yet only status 2 puts it into storeResps.
        EXPECT_EQ(FacadeState(*wrapper).wuJCache->storeResps.Count(), folded ? 0u : 1u);
        FacadeState(*wrapper).wuJCache->storeResps = List<Ref<StoreResp>>::New();
        FacadeState(*wrapper).playerInfo->gold = 100;
    }
}

TEST_F(StoreApiTest, TheGoalTaskBuyGoesUnderItsNameWithTheTrailingBlank)
{
    wrapper->ZevRewardGoalTaskLimitTimeBuy(Text("goal_1"), nullptr, nullptr);
    // The check without the blank shows that the server matches names exactly, so this one really
    // covers the blank.
    EXPECT_TRUE(server->Open("RewardGoalTaskLimitTimeBuy "));
    EXPECT_FALSE(server->Open("RewardGoalTaskLimitTimeBuy"));
}
} // namespace
} // namespace zev::testing
