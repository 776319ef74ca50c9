/*
 * Pins the tavern's rules without any window: each test builds a small state or visitor record by
 * hand, calls a free function of the tavern namespace and compares the answer. The cases sit on
 * the edges where an answer flips, such as the drink count that meets the silver limit or a tip
 * exactly two seconds old. No state is shared between tests.
 */
#include "generals/recruit/tavern_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using namespace tavern;

// With `owned` false the detail record stays null, which is how a visitor whose general is absent
// looks to Click. An empty `reward` gives a visitor that has a reward item without a name.
Ref<TavernItem> Visitor(int32_t eventId, const char* reward, bool owned = true)
{
    auto item = MakeRef<TavernItem>();
    item->eventId = eventId;
    item->rewardItem = MakeRef<ZevRewardItem>();
    item->rewardItem->itemName = Text(reward);
    if (owned)
        item->detail = MakeRef<ZevWuJiang>();
    return item;
}

TEST(TavernRulesTest, DrinksSwitchToGoldAtTheSilverLimit)
{
    ZevTavernInviteResp state;
    state.drinkSilverPrice = 5000;
    state.drinkGoldPrice = 20;
    state.maxSliverDrinkCount = 3;
    state.feastGoldPrice = 100;
    const struct
    {
        int32_t drinks;
        int32_t amount;
        bool gold;
    } cases[] = {{0, 5000, false}, {2, 5000, false}, {3, 20, true}, {4, 20, true}};
    // With a limit of 3, counts 0 and 2 still cost 5000 silver. The switch falls on the limit
    // itself, so count 3 already costs 20 gold, and so does 4.
    for (const auto& c : cases)
    {
        state.curDrinkCount = c.drinks;
        const Price price = DrinkPrice(state);
        EXPECT_EQ(price.amount, c.amount) << c.drinks;
        EXPECT_EQ(price.gold, c.gold) << c.drinks;
        EXPECT_STREQ(price.Icon(), c.gold ? "ui_com_yuanbao" : "ui_main_yinbi") << c.drinks;
    }
    EXPECT_TRUE(FeastPrice(state).gold);
    EXPECT_EQ(FeastPrice(state).amount, 100);
}

TEST(TavernRulesTest, TraderPricesAreGoldOnlyForPriceTypeOne)
{
    TavernItem item;
    item.price = 30;
    // Type 0 stands beside 2 to show that a value other than 1 falls back to silver. The amount
    // stays 30 whichever currency applies.
    for (const auto& [type, gold] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}})
    {
        item.priceType = type;
        EXPECT_EQ(TalkPrice(item).gold, gold) << type;
        EXPECT_EQ(TalkPrice(item).amount, 30);
    }
}

TEST(TavernRulesTest, AVisitorClickLeadsToChatPromptOrRefusal)
{
    ZevTavernInviteResp state;
    state.talkLeaveCount = 2;
    EXPECT_EQ(Click(state, *Visitor(5, "wujiang_zhaoyun"), false), ClickOutcome::Chat);
    EXPECT_EQ(Click(state, *Visitor(5, "wujiang_zhaoyun", false), false), ClickOutcome::NoGeneral);
    EXPECT_EQ(Click(state, *Visitor(3, "gift_tea", false), false), ClickOutcome::Chat) << "a trader needs no record";
    state.talkLeaveCount = 0;
    // This visitor has no record either, yet the answer is about chats: with none left, that check
    // wins over the missing general. The last argument then decides between the offer to buy
    // (true) and the refusal (false).
    EXPECT_EQ(Click(state, *Visitor(5, "wujiang_zhaoyun", false), true), ClickOutcome::BuyChats);
    EXPECT_EQ(Click(state, *Visitor(1, "gift_wine"), false), ClickOutcome::VipLimit);
}

TEST(TavernRulesTest, CellsHideEmptyVisitorsAndMarkTalkedOnes)
{
    // Three ways to be empty: a nameless reward, a null visitor and a visitor without a reward
    // item.
    EXPECT_FALSE(Shown(Visitor(5, "")));
    EXPECT_FALSE(Shown(nullptr));
    auto noReward = MakeRef<TavernItem>();
    EXPECT_FALSE(Shown(noReward));
    auto visitor = Visitor(2, "gift_scroll");
    EXPECT_TRUE(Shown(visitor));
    EXPECT_STREQ(ChatCaptionKey(*visitor), "tavern_talk");
    visitor->status = true;
    EXPECT_STREQ(ChatCaptionKey(*visitor), "tavern_talked");

    EXPECT_EQ(FrameSprite(1), "ui_com_touxiangnew2");
    EXPECT_EQ(FrameSprite(4), "ui_com_touxiangnew14");
    // A frame number outside the known ones yields an empty sprite name.
    EXPECT_EQ(FrameSprite(5), "");
}

TEST(TavernRulesTest, TheFunctionTipClosesOnlyAfterTwoSecondsAndPurchasesReplaceOnlyTheChatsLeft)
{
    // The limit is strict: 12 - 10 is exactly two seconds and still keeps the tip open, while 12.1
    // lets it close.
    EXPECT_FALSE(FuncTipClosable(10.f, 11.9f));
    EXPECT_FALSE(FuncTipClosable(10.f, 12.f));
    EXPECT_TRUE(FuncTipClosable(10.f, 12.1f));

    ZevTavernInviteResp state;
    state.talkLeaveCount = 0;
    state.talkTotalCount = 10;
    state.buyCount = 2;
    // The 5 is the new number of chats left, not an amount added to the total.
    ApplyChatPurchase(state, 5);
    EXPECT_EQ(state.talkLeaveCount, 5);
    EXPECT_EQ(state.talkTotalCount, 10);
    EXPECT_EQ(state.buyCount, 2) << "the next prompt uses the last full state's count";
}
} // namespace
} // namespace zev
