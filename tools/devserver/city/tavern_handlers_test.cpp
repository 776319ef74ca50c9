/*
 * Drives the tavern's requests through a handler table on a player kept in a real store, and
 * checks both the replies and the state read back afterwards. The fixture opens a session,
 * registers the handlers and stocks the player; the tests then send requests through State,
 * Refresh and Talk, and call Grant where a case needs a purse of an exact size. Expected sums are
 * built from TavernRules, so a changed price moves them too, but the starting 1000 gold and 20000
 * silver are written out in the tests and must match the fixture.
 */
#include "devserver/city/tavern_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
namespace Rules = TavernRules;

class TavernHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // Open comes first, because Grant needs the session's account and its current zone.
        Open("zhaoyun");
        RegisterTavernHandlers(table);
        Grant(1000, 20000, {"wujiang_zhaoyun"});
    }
    void Grant(int32_t gold, int64_t silver, std::vector<std::string> generals = {})
    {
        // Gold and silver are set to the given sums, not added, while generals are appended, so a
        // later Grant without names keeps wujiang_zhaoyun.
        PlayerStore players(*database);
        const std::string zone = *players.CurrentZone(*session.accountId);
        auto state = players.Load(*session.accountId, zone);
        // A failed assertion in a helper ends the helper but not the test that called it, so later
        // failures in a test may come from here.
        ASSERT_TRUE(state);
        state->gold = gold;
        state->silver = silver;
        for (const std::string& name : generals)
            state->generals.push_back({name, 10, 2, 0, 1, 3000});
        ASSERT_TRUE(players.Save(*session.accountId, zone, *state));
    }
    ZevTavernInviteResp State() { return Ask<ZevTavernInviteResp>("initJiuGuanInfo", ServerAccept{}); }
    TavernRefreshResp Refresh(const char* type)
    {
        TavernRefreshReq req;
        req.typeId = Text(type);
        return Ask<TavernRefreshResp>("jiuGuanRefreshEvent", req);
    }
    ZevRewardTavernResp Talk(const Text& uuId)
    {
        TavernReq req;
        req.id = uuId;
        return Ask<ZevRewardTavernResp>("jiuGuanTalk", req);
    }
};

TEST_F(TavernHandlersTest, TheTavernHasFourVisitorsAGeneralWithThePlayersRecordAndTraders)
{
    const auto s = State();
    EXPECT_EQ(s.talkLeaveCount, Rules::TalkTotal);
    EXPECT_EQ(s.maxSliverDrinkCount, Rules::SilverDrinks);
    ASSERT_EQ(s.items.Count(), 4u);
    // Generals sit at places 0 and 2 with eventId 5; a trader's is tested as the range 1 to 4, so
    // the test holds whichever kind of trader comes.
    EXPECT_EQ(s.items[0]->eventId, 5);
    EXPECT_EQ(s.items[0]->rewardItem->itemName, Text("wujiang_zhaoyun"));
    EXPECT_TRUE(s.items[0]->detail) << "the player has him";
    EXPECT_EQ(s.items[2]->eventId, 5);
    EXPECT_FALSE(s.items[2]->detail) << "the player lacks him";
    EXPECT_GE(s.items[1]->eventId, 1);
    EXPECT_LE(s.items[1]->eventId, 4);
    EXPECT_EQ(s.items[1]->price, Rules::TraderPrice);
}

TEST_F(TavernHandlersTest, DrinksCostSilverUntilTheLimitThenGoldAndAFeastOpensTheTrader)
{
    // One silver short, 4999 against 5000: the refusal must also leave the drink count at 0.
    Grant(1000, Rules::DrinkSilver - 1);
    EXPECT_FALSE(Refresh("0").success) << "the silver is short";
    EXPECT_EQ(State().curDrinkCount, 0);
    Grant(1000, 20000);
    // The silver goes 20000, 15000, 10000, 5000, with the gold untouched.
    for (int i = 0; i < Rules::SilverDrinks; ++i)
    {
        const auto r = Refresh("0");
        ASSERT_TRUE(r.success) << i;
        EXPECT_EQ(r.playerInfo->silver, 20000 - (i + 1) * Rules::DrinkSilver);
        EXPECT_EQ(r.playerInfo->gold, 1000);
        EXPECT_FALSE(r.activateYunYou);
    }
    // The 5000 silver left would still pay for a drink, so this shows that the count, not an empty
    // purse, turns the price to gold: 1000 - 20 = 980.
    const auto gold = Refresh("0");
    ASSERT_TRUE(gold.success);
    EXPECT_EQ(gold.playerInfo->silver, 20000 - Rules::SilverDrinks * Rules::DrinkSilver);
    EXPECT_EQ(gold.playerInfo->gold, 1000 - Rules::DrinkGold);
    EXPECT_EQ(gold.tavernResp->curDrinkCount, Rules::SilverDrinks + 1);

    // 980 - 100 leaves 880 gold.
    const auto feast = Refresh("1");
    ASSERT_TRUE(feast.success);
    EXPECT_EQ(feast.playerInfo->gold, 1000 - Rules::DrinkGold - Rules::FeastGold);
    EXPECT_TRUE(feast.activateYunYou);
    EXPECT_EQ(feast.btnLastTime, Rules::TraderButtonMs);
    EXPECT_FALSE(Refresh("2").success) << "no such kind";
}

TEST_F(TavernHandlersTest, ATalkUsesAChatOnceAndATraderHandsOverHisItemForHisPrice)
{
    const auto s = State();
    EXPECT_FALSE(Talk(s.items[2]->uuId).success) << "a general the player lacks";
    EXPECT_FALSE(Talk(Text("nobody")).success);

    const auto general = Talk(s.items[0]->uuId);
    ASSERT_TRUE(general.success);
    ASSERT_TRUE(general.wuJangBase);
    // Exactly one talk is gone, 5 to 4, which also proves that the two refusals before it used
    // none.
    EXPECT_EQ(general.tarvernResp->talkLeaveCount, Rules::TalkTotal - 1);
    EXPECT_TRUE(general.tarvernResp->items[0]->status);
    EXPECT_FALSE(Talk(s.items[0]->uuId).success) << "talked already";

    const Ref<TavernItem> trader = s.items[1];
    const auto bought = Talk(trader->uuId);
    ASSERT_TRUE(bought.success);
    // A priceType of 1 takes gold, otherwise silver: the purse ends at 950 gold or 19950 silver,
    // and the other sum must not move.
    const bool gold = trader->priceType == 1;
    EXPECT_EQ(bought.playerInfo->gold, gold ? 1000 - Rules::TraderPrice : 1000);
    EXPECT_EQ(bought.playerInfo->silver, gold ? 20000 : 20000 - Rules::TraderPrice);
    ASSERT_EQ(bought.packageItems.Count(), 1u);
    EXPECT_EQ(bought.packageItems[0]->itemId, Text(Rules::TraderItem));
    EXPECT_EQ(bought.packageItems[0]->count, 1);
}

TEST_F(TavernHandlersTest, TalksRunOutAndBuyingOneNeedsGoldAndStaysWithinTheLimit)
{
    // Exactly the price of one talk. The talks go from 5 to 4 and back to 5, the gold falls to 0,
    // and the second purchase is refused without raising buyCount.
    Grant(Rules::BuyGold, 20000);
    const auto s = State();
    ASSERT_TRUE(Talk(s.items[0]->uuId).success);
    auto bought = Ask<ZevBuyTavernCountResp>("jiuGuanTalkVipBuy", ServerAccept{});
    ASSERT_TRUE(bought.success);
    EXPECT_EQ(bought.leaveCount, Rules::TalkTotal);
    EXPECT_EQ(bought.totalCount, Rules::TalkTotal);
    EXPECT_EQ(bought.playerInfo->gold, 0);
    EXPECT_FALSE(Ask<ZevBuyTavernCountResp>("jiuGuanTalkVipBuy", ServerAccept{}).success) << "no gold left";
    EXPECT_EQ(State().buyCount, 1);
}
} // namespace
} // namespace zev::devserver
