/*
 * Plays the bonds requests through the handler table against a real store and checks the replies
 * together with what later requests read back. One fixture runs with the default options and
 * follows the first newborn; the other has a male and a female general and the birth switch on,
 * and covers drinks, gifts, biographies, prestige and the daily limits. Tests that need a certain
 * relation write its player_sworn row directly, and those about days move `now` across midnight
 * UTC.
 */
#include "devserver/gamedata/sworn_state.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_testing.h"
#include "devserver/social/bonds_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class BondsHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}};
        starters[0].name = "zhaoyun";
        Open("liubei");
        RegisterBondsHandlers(table);
        Ask<InitDescendant>("initChildInfo", ServerAccept{}); // the zone now knows the player
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        // Written through the store, as no handler is involved in the setup. At 20 gold a drink
        // this pays for five.
        state->gold = 100; // drinks cost gold
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }
    SwornDrinkOrSleepResp Drink()
    {
        SwornDrinkOrSleepReq req;
        req.wujName = Text("zhaoyun");
        req.count = 1;
        return Ask<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", req);
    }
};
} // namespace

TEST_F(BondsHandlersTest, TheFirstDrinkBringsOneNewbornThatTakesNoMasterBeforeItGrows)
{
    const auto first = Drink();
    ASSERT_TRUE(first.descendant);
    // The second drink finds the first child already stored, and without the switch a further one
    // does not come.
    EXPECT_FALSE(Drink().descendant); // once
    const auto loaded = Ask<InitDescendant>("initChildInfo", ServerAccept{});
    ASSERT_EQ(loaded.descendants.Count(), 1u);
    EXPECT_EQ(loaded.descendants[0]->id, first.descendant->id);
    EXPECT_EQ(loaded.descendants[0]->stageInfo->stage, 0);
    EXPECT_TRUE(loaded.descendants[0]->name.IsNullOrEmpty());

    ApprenticWujiangReq learn;
    learn.id = first.descendant->id;
    learn.name = Text("zhaoyun");
    const auto refused = Ask<ApprenticWujiangResp>("ApprenticWujiang", learn);
    // The refusal still returns the descendant, so the test can see that no master was set.
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.descendant->master.IsNullOrEmpty());

    GraduateReq graduate;
    graduate.id = first.descendant->id;
    graduate.name = Text("zhaoyun");
    EXPECT_NE(Ask<GraduateResp>("MentoringDisciple", graduate).status, 0); // no apprentice of his

    MarriageReq marry;
    marry.id = first.descendant->id;
    marry.partnerId = Text("other");
    EXPECT_NE(Ask<MarriageResp>("GetMarriage", marry).status, 0);

    ZevWuJiangReq stranger;
    // This general is not among the starters, so the request ends at the ownership check.
    stranger.wuJiangName = Text("caocao");
    EXPECT_EQ(Refused("enterHongYanJieYi", stranger), 908);
}

// Two generals, so that both branches of "jieYiDrinkOrSleep" are reached: drinks with the first,
// sleeps with the second. The switch is on, so each sleep brings a child, while drinks bring one
// only to a player without children.
class SwornStateTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "wujiang_guanyu";
        starters[1].name = "wujiang_diaochan";
        Open("liubei");
        RegisterBondsHandlers(table, true);
        Ask<InitDescendant>("initChildInfo", ServerAccept{}); // the zone now knows the player
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        state->gold = 100;
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }
    static ZevWuJiangReq Of(const char* name)
    {
        ZevWuJiangReq req;
        req.wuJiangName = Text(name);
        return req;
    }
    SwornDrinkOrSleepResp Drink(const char* name, int32_t count)
    {
        SwornDrinkOrSleepReq req;
        req.wujName = Text(name);
        req.count = count;
        return Ask<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", req);
    }
};

TEST_F(SwornStateTest, DrinksCostGoldAndRaiseTheRelationWhichTheNextOpeningShows)
{
    // No relation row was written here, yet the general opens as sworn: that is the state an owned
    // general starts from.
    const auto opened = Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu"));
    ASSERT_TRUE(opened.success);
    EXPECT_EQ(opened.detail->favorInfo->sex, 0);
    EXPECT_EQ(opened.drinkOrSleepPrice, 20);
    // Read after the first drink, so it is 80 of the 100. Two more drinks cost 40 and gain 2 × 10.
    const int32_t goldBefore = Drink("wujiang_guanyu", 1).playerInfo->gold;
    const auto twice = Drink("wujiang_guanyu", 2);
    EXPECT_EQ(twice.playerInfo->gold, goldBefore - 40);
    EXPECT_EQ(twice.val, 20);
    const auto again = Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu"));
    // The counter adds up drinks and not requests: 1 + 2 gives 3, and the experience 3 × 10 = 30.
    EXPECT_EQ(again.detail->favorInfo->swornInfo->curDailyDrinkOrSleepCount, 3);
    EXPECT_EQ(again.detail->favorInfo->swornInfo->curSwornExp, 30);

    SwornDrinkOrSleepReq tooMany;
    tooMany.wujName = Text("wujiang_guanyu");
    tooMany.count = 10; // 200 gold: more than is left
    EXPECT_NE(Refused("jieYiDrinkOrSleep", tooMany), 0);
}

TEST_F(SwornStateTest, AGiftIsSpentRevealsItsPreferenceAndASleepWithTheSwitchBringsADescendant)
{
    const auto before = Ask<InitGiftResp>("initPackageInfo", Of("wujiang_guanyu"));
    ASSERT_EQ(before.rates.Count(), 5u);
    Ref<GiftItem> silk;
    for (const auto& g : before.gifts)
        if (g->giftId == Text("gift_silk"))
            silk = g;
    ASSERT_TRUE(silk);
    // "-1" stands for a preference the player has not found out yet; giving the gift replaces it
    // with the real one.
    EXPECT_EQ(silk->status, Text("-1"));
    UseGiftReq give;
    give.wujName = Text("wujiang_guanyu");
    give.itemId = Text("gift_silk");
    give.count = 2;
    const auto given = Ask<UseGiftResp>("useJieYiGift", give);
    EXPECT_TRUE(given.success);
    EXPECT_EQ(given.useCount, 2);
    EXPECT_EQ(given.giftItem->count, silk->count - 2);
    // The status is the index of the rate used: entry 3 doubles the gift.
    EXPECT_EQ(given.giftItem->status, Text("3"));
    EXPECT_EQ(given.detail->favorInfo->swornInfo->curSwornExp, 40); // 10 × 2 × 2
    ASSERT_FALSE(given.detail->favorInfo->swornInfo->prefer->likeItems.IsNullOrEmpty());
    EXPECT_TRUE(given.detail->favorInfo->swornInfo->prefer->likeItems[0]->status);

    // This drink brings a child because the player has none. With that out of the way, the child
    // of the next request can come only from the switch.
    Drink("wujiang_guanyu", 1); // the player's first descendant
    // The helper sends the same request for both generals; the general's sex turns this one into a
    // sleep.
    const auto slept = Drink("wujiang_diaochan", 1);
    ASSERT_TRUE(slept.descendant);
    const auto children = Ask<InitDescendant>("initChildInfo", ServerAccept{});
    // The list runs in order of birth, so the sleep's child comes second.
    ASSERT_EQ(children.descendants.Count(), 2u);
    EXPECT_EQ(children.descendants[1]->id, slept.descendant->id);
    EXPECT_EQ(children.descendants[1]->stageInfo->stage, 0);
    // Each keeps the general of the relation it was born of, which the descendant's sworn button opens.
    EXPECT_EQ(children.descendants[0]->monther, Text("wujiang_guanyu"));
    EXPECT_EQ(children.descendants[1]->monther, Text("wujiang_diaochan"));
}

TEST_F(SwornStateTest, BiographiesOpenByRelationStepAndPrestigeNeedsTheLevels)
{
    BiographyReq first;
    first.wuJiangName = Text("wujiang_guanyu");
    first.id = 1;
    EXPECT_NE(Refused("biographyRewards", first), 0); // relation level 1: still locked
    // Status 1 is the handler's refusal: the starting relations do not allow a raise.
    EXPECT_EQ(Ask<PrestigeLevelUpResp>("SureWeiWang", ServerAccept{}).status, 1);

    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    // Replaces the relation with a sworn one at level 10, which would otherwise take many days of
    // actions. The two numbers after the name are the oath and the level; the unsworn rows in
    // other tests hold 0 and 1 there.
    ASSERT_TRUE(database->Execute("INSERT OR REPLACE INTO player_sworn VALUES (?, ?, 'wujiang_guanyu', 1, 10, 0, 0, 0, "
                                  "0, '', '', -1)",
                                  {*session.accountId, *zone}));
    const auto opened = Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu"));
    EXPECT_TRUE(opened.canLevelUpPrestige);
    // At this level the first biography is ready (1) and the second still locked (0).
    EXPECT_EQ(opened.detail->favorInfo->swornInfo->biographies[0]->status, 1);
    EXPECT_EQ(opened.detail->favorInfo->swornInfo->biographies[1]->status, 0);

    const auto received = Ask<BiographyResp>("biographyRewards", first);
    EXPECT_EQ(received.detail->favorInfo->swornInfo->biographies[0]->status, 2);
    // The starting 100 gold is untouched up to here, as the refused request paid nothing.
    EXPECT_EQ(received.playerInfo->gold, 100 + sworn_rules::BiographyGold);
    EXPECT_NE(Refused("biographyRewards", first), 0); // received already

    const auto raised = Ask<PrestigeLevelUpResp>("SureWeiWang", ServerAccept{});
    EXPECT_EQ(raised.status, 0);
    ASSERT_TRUE(raised.prestigeInfo);
    EXPECT_EQ(raised.prestigeInfo->prestige, 1);
    // One raise uses up what level 10 allows: the next prestige asks for more than these relations
    // have.
    EXPECT_FALSE(Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu")).canLevelUpPrestige);
}

TEST_F(SwornStateTest, GiftsBeforeTheOathRaiseTheFavourByTheGeneralsLikingUpToTheDaysFive)
{
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    // A stored row with the oath at 0 takes the place of the sworn state a general starts from.
    ASSERT_TRUE(database->Execute("INSERT OR REPLACE INTO player_sworn VALUES (?, ?, 'wujiang_guanyu', 0, 1, 0, 0, 0, "
                                  "0, '', '', -1)",
                                  {*session.accountId, *zone}));
    const auto give = [this](const char* gift, int32_t count)
    {
        UseGiftReq req;
        req.wujName = Text("wujiang_guanyu");
        req.itemId = Text(gift);
        req.count = count;
        return Ask<UseGiftResp>("useJieYiGift", req);
    };
    // `count` is what is asked and `used` what is accepted; `favour` and `gifts` are the totals
    // after the step. The steps build on each other: 2 silk give 2 × 10 × 2 = 40, 1 wine adds 15
    // for 55, and of 4 more wine only 5 - 3 = 2 are taken, adding 30 for 85.
    struct Step
    {
        const char* gift;
        int32_t count, used, favour, gifts;
    };
    // Silk is loved (x2), wine liked (x1.5): 10 a gift before the liking.
    for (const Step& step : {Step{"gift_silk", 2, 2, 40, 2}, Step{"gift_wine", 1, 1, 55, 3},
                             Step{"gift_wine", 4, 2, 85, 5}})
    {
        SCOPED_TRACE(step.favour);
        const auto given = give(step.gift, step.count);
        EXPECT_TRUE(given.success);
        EXPECT_EQ(given.useCount, step.used) << "at most the day's five";
        ASSERT_TRUE(given.detail && given.detail->favorInfo);
        const ZevFavorInfo& favour = *given.detail->favorInfo;
        EXPECT_FALSE(favour.isSworn);
        EXPECT_EQ(favour.curDegree, step.favour);
        EXPECT_EQ(favour.maxDegree, 100);
        EXPECT_EQ(favour.curGiftCount, step.gifts);
        EXPECT_EQ(favour.maxGiftCount, 5);
    }
    // With the allowance at 0 nothing can be used, so the request is refused instead of answered
    // with a count of 0.
    UseGiftReq sixth;
    sixth.wujName = Text("wujiang_guanyu");
    sixth.itemId = Text("gift_silk");
    sixth.count = 1;
    EXPECT_NE(Refused("useJieYiGift", sixth), 0) << "the day's five are given";
}

TEST_F(SwornStateTest, AGeneralNotSwornOpensNothing)
{
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(database->Execute("INSERT OR REPLACE INTO player_sworn VALUES (?, ?, 'wujiang_guanyu', 0, 1, 0, 0, 0, "
                                  "0, '', '', -1)",
                                  {*session.accountId, *zone}));
    // An unsworn general gets an ordinary reply with `success` false, not a refusal code.
    EXPECT_FALSE(Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu")).success);
}
TEST_F(SwornStateTest, TheDaysTalksAndDrinksStartOverAtMidnightUtcNotBefore)
{
    const auto talk = [this] { return Ask<SwornTalkResp>("jieYiTalk", Of("wujiang_guanyu")); };
    // Each reply counts the talk just made, so the three replies read 1, 2 and 3.
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(talk().curDailyTalkCount, i);
    EXPECT_NE(Refused("jieYiTalk", Of("wujiang_guanyu")), 0) << "the day's three are spoken";
    const auto drunk = Drink("wujiang_guanyu", 2);
    ASSERT_TRUE(drunk.detail && drunk.detail->favorInfo);
    EXPECT_EQ(drunk.detail->favorInfo->swornInfo->curDailyDrinkOrSleepCount, 2);
    // Level and experience are noted before the day changes, to show that only the counters start
    // over.
    const int32_t levelBefore = drunk.detail->favorInfo->swornInfo->curSwornLevel;
    const int32_t expBefore = drunk.detail->favorInfo->swornInfo->curSwornExp;

    // Whole-number division gives the current day, so this is the next midnight, also when `now`
    // is itself a midnight.
    const int64_t midnight = (now / DayMs + 1) * DayMs;
    now = midnight - 1;
    // The last millisecond still belongs to the old day: the count stays 3 and a fourth talk is
    // refused.
    EXPECT_EQ(Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu")).curDailyTalkCount, 3);
    EXPECT_NE(Refused("jieYiTalk", Of("wujiang_guanyu")), 0) << "a millisecond before the refresh";

    now = midnight;
    const auto opened = Ask<InitSwornResp>("enterHongYanJieYi", Of("wujiang_guanyu"));
    ASSERT_TRUE(opened.success);
    EXPECT_EQ(opened.curDailyTalkCount, 0);
    EXPECT_EQ(opened.maxDailyTalkCount, 3);
    const AfterSwornInfo& fresh = *opened.detail->favorInfo->swornInfo;
    EXPECT_EQ(fresh.curDailyDrinkOrSleepCount, 0);
    EXPECT_EQ(fresh.curSwornLevel, levelBefore) << "the relation itself is kept";
    // This also shows that the refused talks gained nothing, since the experience was noted before
    // the last of them.
    EXPECT_EQ(fresh.curSwornExp, expBefore);
    // Talks and drinks both count from 1 again, so the reset is carried on by the actions and not
    // only shown on the screen.
    EXPECT_EQ(talk().curDailyTalkCount, 1);
    EXPECT_EQ(Drink("wujiang_guanyu", 1).detail->favorInfo->swornInfo->curDailyDrinkOrSleepCount, 1);
}

TEST_F(SwornStateTest, TheDaysFiveGiftsBeforeTheOathStartOverTheNextDayAndTheFavourStays)
{
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(database->Execute("INSERT OR REPLACE INTO player_sworn VALUES (?, ?, 'wujiang_guanyu', 0, 1, 0, 0, 0, "
                                  "0, '', '', -1)",
                                  {*session.accountId, *zone}));
    // Returns the request without sending it, so the same helper serves both Ask and Refused.
    const auto give = [](const char* gift, int32_t count)
    {
        UseGiftReq req;
        req.wujName = Text("wujiang_guanyu");
        req.itemId = Text(gift);
        req.count = count;
        return req;
    };
    const auto five = Ask<UseGiftResp>("useJieYiGift", give("gift_wine", 5));
    ASSERT_EQ(five.useCount, 5);
    EXPECT_EQ(five.detail->favorInfo->curGiftCount, 5);
    // 5 × 10 × 1.5 = 75, which leaves room below the favour's maximum of 100 for the next day's
    // gift.
    EXPECT_EQ(five.detail->favorInfo->curDegree, 75); // liked: 15 a gift
    EXPECT_NE(Refused("useJieYiGift", give("gift_silk", 1)), 0) << "the day's five are given";

    // Moves to the first millisecond of the next day, when the allowance of five is open again.
    now = (now / DayMs + 1) * DayMs;
    const auto next = Ask<UseGiftResp>("useJieYiGift", give("gift_silk", 1));
    ASSERT_TRUE(next.success);
    EXPECT_EQ(next.useCount, 1);
    EXPECT_EQ(next.detail->favorInfo->curGiftCount, 1) << "a new day's count";
    // 75 from the day before and 1 × 10 × 2 for the silk make 95, so the cap does not hide a lost
    // or doubled gain.
    EXPECT_EQ(next.detail->favorInfo->curDegree, 95) << "the favour given before is kept";
    EXPECT_FALSE(next.detail->favorInfo->isSworn);
}
} // namespace zev::devserver
