/*
 * Runs the card, fund, order and main-data handlers against a real player database, with the
 * fixture's `now` as the clock that decides the server day. A test buys through the order flow,
 * claims, then compares the reply with what the store holds, because a reply could report gold
 * that was not saved. All steps share the fixture's session, table, database and clock, so the
 * order of purchases, clock moves and claims matters. The last test needs none of that and checks
 * the day arithmetic alone.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/player_scope.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/pay_gift_handlers.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// Milliseconds in a day, as 64 bits: clock values such as 20000 * Day (1,728,000,000,000) do not
// fit in 32.
constexpr int64_t Day = 24LL * 3600 * 1000;

// Each test starts without a card or fund. Product 3 is the month card, 4 the fund, 5 the lifetime
// card and 1 plain gold.
class CardHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("sun");
        RegisterPaymentHandlers(table);
        RegisterPayGiftHandlers(table);
        RegisterCardHandlers(table);
        // Gold() and the directly written rows use this same zone; with another one they would
        // look at a different player.
        session.zone = "zone1";
        // 05:00 UTC on server day 20000. The hour matters: the claim test adds 18 hours and must
        // still be on the same day.
        now = 20000 * Day + 5 * 3600 * 1000;
    }

    /// Buys the product: an order, paid, checked.
    ZevCheckOrderResp Buy(int32_t productId)
    {
        ZevCreateOrderReq req;
        req.productId = productId;
        const auto order = Ask<ZevCreateOrderResp>("CreateOnlyOrder", req);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_TRUE(order.created);
        // Marks the order paid directly in the database, with no payment provider involved. This
        // has to come before the check, whose reply then shows the purchase as granted.
        EXPECT_TRUE(MarkOrderPaid(*database, order.serialNum.str()));
        return Ask<ZevCheckOrderResp>("checkUnionOrder", ZevCheckOrderReq{});
    }

    ZevRewardMonthCardResp ClaimMonth()
    {
        ServerAccept req;
        req.accStr = Text("month_card");
        return Ask<ZevRewardMonthCardResp>("GetMonthCard", req);
    }

    // The stored gold, read afresh on each call; -1 when the player cannot be loaded, so a failed
    // read does not pass for an empty purse.
    int32_t Gold()
    {
        auto state = PlayerStore(*database).Load(*session.accountId, "zone1");
        return state ? state->gold : -1;
    }
};

TEST_F(CardHandlersTest, AMonthCardIsBoughtForThirtyDaysAndClaimedOncePerServerDay)
{
    // -1 means no card was ever bought; a card that has run out answers 0 instead.
    EXPECT_EQ(Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}).remainDays, -1);
    EXPECT_FALSE(ClaimMonth().status); // no card yet
    const auto paid = Buy(3);
    ASSERT_TRUE(paid.success && paid.monthCard);
    EXPECT_EQ(paid.monthCard->remainDays, 30);
    // Gift status 1 means the pack is offered, 2 bought and not yet claimed, 0 not available.
    EXPECT_EQ(paid.monthCard->monthCardGiftStatus, 1);
    EXPECT_EQ(paid.monthCard->count, 1);
    ASSERT_EQ(paid.giftItems.Count(), 1u);
    EXPECT_EQ(paid.giftItems[0]->giftType, 1);

    // Read after the purchase, so that only the claim's 100 gold is measured.
    const int32_t before = Gold();
    const auto first = ClaimMonth();
    EXPECT_TRUE(first.status);
    ASSERT_TRUE(first.monthCard && first.playerInfo);
    EXPECT_TRUE(first.monthCard->received);
    EXPECT_EQ(first.playerInfo->gold, before + 100);
    EXPECT_EQ(Gold(), before + 100);
    // Later the same server day: refused, nothing paid.
    now += 18 * 3600 * 1000;
    // 05:00 plus 18 hours is 23:00, still day 20000.
    EXPECT_FALSE(ClaimMonth().status);
    EXPECT_EQ(Gold(), before + 100);
    EXPECT_TRUE(Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}).received);
    // The next server day: claimable again, one day fewer left.
    now += 2 * 3600 * 1000;
    // Now 01:00 on day 20001, only 20 hours after the first claim: what counts is the change of
    // day number, not 24 hours passing.
    const auto init = Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{});
    EXPECT_FALSE(init.received);
    EXPECT_EQ(init.remainDays, 29);
    EXPECT_TRUE(ClaimMonth().status);
    EXPECT_EQ(Gold(), before + 200);
}

TEST_F(CardHandlersTest, ASecondCardWhileOneRunsAddsThirtyDaysAndARunOutCardStartsAgain)
{
    Buy(3);
    now += 10 * Day;
    // 30 days less the 10 gone leaves 20, and the new card adds 30 to make 50.
    EXPECT_EQ(Buy(3).monthCard->remainDays, 50);
    now += 60 * Day;
    // 60 days on, the 50 are long used up; the answer stops at 0 and does not go to -10.
    EXPECT_EQ(Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}).remainDays, 0);
    EXPECT_FALSE(ClaimMonth().status);
    const auto renewed = Buy(3);
    // A renewal counts from today: 30 days, not 30 less the 10 days since the card ran out.
    EXPECT_EQ(renewed.monthCard->remainDays, 30);
    // The count covers all purchases, across the gap as well.
    EXPECT_EQ(renewed.monthCard->count, 3);
}

/// With the main data the card items patch.
class RechargeRowsTest : public CardHandlersTest
{
protected:
    // Replaces the base setup without calling it, so a change to the zone or starting clock there
    // has to be repeated here.
    void SetUp() override
    {
        Open("sun");
        RegisterMainDataHandlers(table);
        RegisterPaymentHandlers(table);
        RegisterCardHandlers(table);
        session.zone = "zone1";
        now = 20000 * Day + 5 * 3600 * 1000;
    }
};

TEST_F(RechargeRowsTest, TheMainDataListsTheGoldRowsAndTheCardItemsWithTheirPricesAndGoldOnce)
{
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    // Counts rows per item id, so a row added a second time shows as 2 where a plain lookup would
    // miss it.
    std::map<std::string, int> seen;
    for (const Ref<ZevGiftItem>& item : main.gifts)
        ++seen[item->itemId.str()];
    // Walks the product table itself, so a product added there is checked without touching this
    // test.
    for (const PayProduct& product : PayProducts)
    {
        SCOPED_TRACE(product.itemId);
        const bool row = product.goldRow || product.giftType != 0;
        // Indexing the map creates a 0 for an id that was not seen, which is what a product
        // without a row expects.
        EXPECT_EQ(seen[product.itemId], row ? 1 : 0) << "the daily gift and the condition tiers are no rows";
        for (const Ref<ZevGiftItem>& item : main.gifts)
            if (item->id == product.id)
            {
                EXPECT_EQ(item->itemId, Text(product.itemId));
                EXPECT_EQ(item->price, product.price);
                EXPECT_EQ(item->count, product.gold);
                EXPECT_EQ(item->giftType, product.giftType);
                EXPECT_TRUE(item->isCanBuy);
            }
    }
    EXPECT_EQ(seen["gold_60"], 1); // the sample's row, listed by id alone, completed in place
    EXPECT_EQ(seen["gold_300"], 1);
}

TEST_F(RechargeRowsTest, TheMainDataMarksTheFundLevelsAndVipLevelGiftsThePlayerTook)
{
    Buy(4); // the fund
    // Writes the claims straight into the table, so the player needs neither the level nor the VIP
    // rank a real claim may ask for. A fund claim's key is the fund id and level joined by a
    // slash; a VIP level gift's key is the level.
    for (const auto& [kind, key] : std::vector<std::pair<std::string, std::string>>{
             {"RewardGrowthFund", "fund_1/20"}, {"RewardVIPLevelGift", "2"}, {"RewardVIPGift", ""}})
        ASSERT_TRUE(database->Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                                      {*session.accountId, std::string("zone1"), kind, key}));
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_EQ(main.growthFundResps.Count(), 1u);
    std::map<int32_t, int32_t> fund;
    for (const auto& level : main.growthFundResps[0]->levelItems)
        fund[level->level] = level->status;
    // 1 is a level of the bought fund not yet taken, 2 a taken one; only level 20 has a claim row.
    EXPECT_EQ(fund, (std::map<int32_t, int32_t>{{10, 1}, {20, 2}, {30, 1}, {40, 1}}));
    ASSERT_TRUE(main.vipGiftResp && main.vipLevelGiftResp);
    EXPECT_TRUE(main.vipGiftResp->received);
    // Compares two truth values, so it fails both when level 2 is not marked taken and when
    // another level is.
    for (const auto& gift : main.vipLevelGiftResp->items)
        EXPECT_EQ(gift->status == 2, gift->vipLevel == 2) << gift->vipLevel;
}

TEST_F(RechargeRowsTest, ACardPartThatCannotBeReadLeavesAllOfItsFieldsAsTheyWere)
{
    // The VIP points are read last: the cards read before them must not reach the reply either.
    ASSERT_TRUE(database->Execute("DROP TABLE player_vip"));
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.resp && main.resp->playerInfo) << "the rest of the main data answers";
    // The main data built from a default player is the baseline: the card fields must equal it
    // when the card part fails.
    const auto sample = BuildMainData(PlayerState{});
    ASSERT_TRUE(main.monthCard && main.lifeTimeCardResp && main.vipGiftResp && main.vipLevelGiftResp);
    // Comparing the serialized bytes covers all encoded fields at once, including ones added to
    // the message later.
    EXPECT_EQ(Serialize(*main.monthCard), Serialize(*sample->monthCard));
    EXPECT_EQ(Serialize(*main.lifeTimeCardResp), Serialize(*sample->lifeTimeCardResp));
    EXPECT_EQ(Serialize(*main.vipGiftResp), Serialize(*sample->vipGiftResp));
    EXPECT_EQ(Serialize(*main.vipLevelGiftResp), Serialize(*sample->vipLevelGiftResp));
    ASSERT_EQ(main.growthFundResps.Count(), sample->growthFundResps.Count());
    EXPECT_EQ(Serialize(*main.growthFundResps[0]), Serialize(*sample->growthFundResps[0]));
    EXPECT_EQ(main.gifts.Count(), sample->gifts.Count()) << "no recharge row is added";
}

TEST_F(CardHandlersTest, TheLifetimeCardAndTheFundAreGrantedByTheirItems)
{
    EXPECT_FALSE(Ask<LifeTimeCardResp>("InitLifeTimeCard", ServerAccept{}).isbuy);
    EXPECT_FALSE(Ask<RewardLifeTimeCardResp>("GetLifeTimeCard", ServerAccept{}).status);
    const auto life = Buy(5);
    ASSERT_TRUE(life.lifeTimeCardResp);
    EXPECT_TRUE(life.lifeTimeCardResp->isbuy);
    EXPECT_EQ(life.lifeTimeCardResp->lifeTimeCardGiftStatus, 1);
    EXPECT_TRUE(Ask<RewardLifeTimeCardResp>("GetLifeTimeCard", ServerAccept{}).status);
    EXPECT_FALSE(Ask<RewardLifeTimeCardResp>("GetLifeTimeCard", ServerAccept{}).status);
    now += Day;
    EXPECT_TRUE(Ask<RewardLifeTimeCardResp>("GetLifeTimeCard", ServerAccept{}).status);

    // The reply to a card purchase carries the fund's state too. This one was taken before the
    // fund was bought, hence not bought yet.
    ASSERT_TRUE(life.growthFundResp);
    EXPECT_FALSE(life.growthFundResp->isBought);
    const auto fund = Buy(4);
    ASSERT_TRUE(fund.growthFundResp);
    EXPECT_TRUE(fund.growthFundResp->isBought);
    for (const auto& level : fund.growthFundResp->levelItems)
        EXPECT_EQ(level->status, 1) << level->level;
    // Plain gold carries no card states.
    EXPECT_FALSE(Buy(1).monthCard);
}

TEST_F(CardHandlersTest, TheLifetimeCardsPackIsBoughtThroughTheCardAndGrantsWhatItHoldsOnce)
{
    const auto claim = [&] { return Ask<RewardLifeTimeCardGiftResp>("GetLifeTimeCardGift", ServerAccept{}); };
    // The stored number of soul items; 0 both when the player has none and when the lookup fails.
    const auto souls = [&]
    {
        PlayerScope scope;
        scope.accountId = *session.accountId;
        scope.zone = "zone1";
        auto stack = FindStockItem(*database, scope, Text("soul_wujiang_zhaoyun"));
        return stack && *stack ? (*stack)->count : 0;
    };
    EXPECT_FALSE(claim().success) << "no card, no pack";
    const auto card = Buy(5);
    ASSERT_TRUE(card.lifeTimeCardResp);
    EXPECT_EQ(card.lifeTimeCardResp->lifeTimeCardGiftStatus, 1) << "the card offers its pack";
    int32_t gold = Gold();
    EXPECT_FALSE(claim().success) << "offered, not bought";
    EXPECT_EQ(Gold(), gold);

    // The same product again: while the pack is on offer, this purchase moves it from offered to
    // bought.
    const auto pack = Buy(5);
    ASSERT_TRUE(pack.lifeTimeCardResp);
    EXPECT_EQ(pack.lifeTimeCardResp->lifeTimeCardGiftStatus, 2) << "bought through the card's entry";
    const List<Ref<ZevRewardItem>> holds = pack.lifeTimeCardResp->buyItemList;
    ASSERT_EQ(holds.Count(), 2u);
    // Read again after the purchase, so that whatever the purchase itself credits is not taken for
    // the pack's gold.
    gold = Gold();
    const int32_t soulsBefore = souls();

    const auto granted = claim();
    EXPECT_TRUE(granted.success);
    ASSERT_TRUE(granted.playerInfo && granted.lifeTimeCardResp);
    ASSERT_EQ(granted.rewardItemList.Count(), holds.Count());
    for (std::size_t i = 0; i < holds.Count(); ++i)
    {
        EXPECT_EQ(granted.rewardItemList[i]->itemName, holds[i]->itemName);
        EXPECT_EQ(granted.rewardItemList[i]->count, holds[i]->count);
    }
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(granted.playerInfo->gold, gold + 500);
    EXPECT_EQ(souls(), soulsBefore + 20);
    // The pack holds two things but only one is a stock item; its gold goes to the player's purse.
    // The entry's count is the new total, not the 20 added.
    ASSERT_EQ(granted.packageItems.Count(), 1u);
    EXPECT_EQ(granted.packageItems[0]->count, soulsBefore + 20);
    EXPECT_EQ(granted.lifeTimeCardResp->lifeTimeCardGiftStatus, 0) << "claimed: offered no more";

    const auto again = claim();
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.rewardItemList.Count(), 0u);
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(souls(), soulsBefore + 20);
    const auto later = Buy(5);
    ASSERT_TRUE(later.lifeTimeCardResp);
    EXPECT_EQ(later.lifeTimeCardResp->lifeTimeCardGiftStatus, 0) << "a later purchase offers no second pack";
}

TEST_F(CardHandlersTest, TheMonthCardsPackIsRefusedUntilBoughtThroughTheCardAndThenGrantsItsGoldOnce)
{
    const auto claim = [&] { return Ask<ZevRewardMonthCardGiftResp>("GetMonthCardGift", ServerAccept{}); };
    int32_t gold = Gold();
    const auto none = claim();
    EXPECT_FALSE(none.success) << "no card, no pack";
    EXPECT_EQ(none.rewardItemList.Count(), 0u);
    EXPECT_EQ(Gold(), gold);

    const auto card = Buy(3);
    ASSERT_TRUE(card.monthCard);
    EXPECT_EQ(card.monthCard->monthCardGiftStatus, 1) << "the card offers its pack";
    gold = Gold();
    // A refusal at status 1 shows that the offer alone is not enough to claim.
    EXPECT_FALSE(claim().success) << "offered, not bought";
    EXPECT_EQ(Gold(), gold);

    const auto pack = Buy(3);
    ASSERT_TRUE(pack.monthCard);
    EXPECT_EQ(pack.monthCard->monthCardGiftStatus, 2) << "bought through the card's entry";
    const List<Ref<ZevRewardItem>> holds = pack.monthCard->buyItemList;
    ASSERT_EQ(holds.Count(), 1u);
    ASSERT_EQ(holds[0]->itemName, Text("money_gold"));
    gold = Gold();

    const auto granted = claim();
    EXPECT_TRUE(granted.success);
    ASSERT_TRUE(granted.playerInfo && granted.monthCardResp);
    ASSERT_EQ(granted.rewardItemList.Count(), 1u);
    EXPECT_EQ(granted.rewardItemList[0]->itemName, Text("money_gold"));
    EXPECT_EQ(granted.rewardItemList[0]->count, holds[0]->count);
    // The expected amount comes from the pack's own listing, so the test holds if the pack's gold
    // is changed.
    EXPECT_EQ(Gold(), gold + holds[0]->count);
    EXPECT_EQ(granted.playerInfo->gold, gold + holds[0]->count);
    EXPECT_EQ(granted.monthCardResp->monthCardGiftStatus, 0) << "claimed: offered no more";
    // Both purchases fell on the same day, so 30 + 30: the one that bought the pack extended the
    // card as well.
    EXPECT_EQ(granted.monthCardResp->remainDays, 60) << "the card itself runs on";

    const auto again = claim();
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.rewardItemList.Count(), 0u);
    EXPECT_EQ(Gold(), gold + holds[0]->count);
    const auto later = Buy(3);
    ASSERT_TRUE(later.monthCard);
    EXPECT_EQ(later.monthCard->monthCardGiftStatus, 0) << "a later purchase offers no second pack";
    // Asked in a separate request, so the claimed state must come from storage and not just from
    // the purchase reply.
    EXPECT_EQ(Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}).monthCardGiftStatus, 0);
}

TEST_F(CardHandlersTest, AFundLevelPaysOnceAndOnlyFromABoughtFundAtThePlayersLevel)
{
    auto state = PlayerStore(*database).Load(*session.accountId, "zone1");
    ASSERT_TRUE(state);
    // Between the fund levels 20 and 30, so one is in reach and the next is not.
    state->level = 25;
    ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", *state));
    const auto claim = [&](int32_t level)
    {
        ZevRewardGrowthFundReq req;
        req.id = Text("fund_1");
        req.level = level;
        return Ask<ZevRewardGrowthFundResp>("RewardGrowthFund", req);
    };
    EXPECT_FALSE(claim(10).success); // not bought
    Buy(4);
    const int32_t before = Gold();
    // The gold is the running total since `before`. Level 10 pays 100 and is refused when
    // repeated, 30 is above the player's 25, 15 is no level of the fund, and 20 pays 200 more,
    // making 300.
    for (const auto& [level, ok, gold] : std::vector<std::tuple<int32_t, bool, int32_t>>{
             {10, true, 100}, {10, false, 100}, {30, false, 100}, {15, false, 100}, {20, true, 300}})
    {
        const auto reply = claim(level);
        EXPECT_EQ(reply.success, ok) << level;
        EXPECT_EQ(Gold(), before + gold) << level;
        // A refused claim still has to carry the fund's state.
        ASSERT_TRUE(reply.resp) << level;
    }
}

TEST(ServerDay, DaysStartAtMidnightUtcAndCountBackBeforeTheEpoch)
{
    // The day is rounded down, not toward zero: plain integer division would put -1 ms on day 0,
    // but it belongs to day -1, and one millisecond before -Day is already day -2.
    for (const auto& [ms, day] :
         std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {Day - 1, 0}, {Day, 1}, {-1, -1}, {-Day, -1}, {-Day - 1, -2}})
        EXPECT_EQ(ServerDayOf(ms), day) << ms;
}
} // namespace
} // namespace zev::devserver
