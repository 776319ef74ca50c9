/*
 * Checks that the hint marks of the main screen follow the cached player state. Each test fills
 * facade fields or caches, calls LoadHint and reads activeSelf, since the marks are recomputed by
 * that call and not by the writes. Several tests first force a mark to the opposite of the
 * expected value, so that a LoadHint which left it alone would fail. State carries over between
 * the steps of a test, and later steps build on it.
 */
#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

namespace zev::testing
{
namespace
{
// The three donate events have separate message types with equal field names, so one template
// builds them all.
template <typename Reply, typename Reward, typename Donate>
Ref<Reply> DonateReply(bool running, bool rewardWaits, const char* donateItem)
{
    auto reply = MakeRef<Reply>();
    reply->timesup = running;
    auto taken = MakeRef<Reward>();
    // A reward with status 2 is in each reply and must not light the mark. The waiting one, with
    // status 1, goes in after it, so a check that looked at the first entry alone would miss it.
    taken->status = 2;
    reply->rewards.Add(taken);
    if (rewardWaits)
    {
        auto waiting = MakeRef<Reward>();
        waiting->status = 1;
        reply->rewards.Add(waiting);
    }
    auto entry = MakeRef<Donate>();
    entry->donateItem = Text(donateItem);
    reply->singleReward.Add(entry);
    return reply;
}
} // namespace

class MainCityDotsTest : public MainCityTest
{
protected:
    // A count of 0 still puts a stack into the cache. The cases below rely on a later call
    // replacing the earlier count: the first holds 5, the third expects no mark with 0.
    void Hold(const char* item, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        facade->State().wuJCache->ZevUpdatePackageItem(stack);
    }
};

TEST_F(MainCityDotsTest, DonateEventDotsNeedTheEventRunningAndARewardWaitingOrADonateItemHeld)
{
    struct Case
    {
        bool running;
        bool rewardWaits;
        int32_t held; // count of the donate item in the bag; 0 holds a stack of none
        bool shown;
    };
    OpenMain();
    mainZevUIManager* main = Main();
    ASSERT_TRUE(main->snowmanHit && main->caoChuanJieJianHint && main->daYanSanJuntHint);
    // The first case has a waiting reward and five items but isn't running, so it must stay dark.
    // Among the running ones, the case with neither reward nor item is dark, and either of the two
    // is enough to light the mark.
    for (const Case c : {Case{false, true, 5, false}, Case{false, false, 0, false}, Case{true, false, 0, false},
                         Case{true, true, 0, true}, Case{true, false, 3, true}, Case{true, true, 3, true}})
    {
        // Each event gets an item id of its own, so a check that looked up another event's item
        // would find it only by mistake in the reply.
        Hold("snow_item", c.held);
        Hold("arrow_item", c.held);
        Hold("army_item", c.held);
        testing::SetPlayerField(*facade, &FacadePlayerFields::SnowmanHint,
                                DonateReply<SnowmanInitResp, SnowManRewardItem, SnowManDonateReward>(
                                    c.running, c.rewardWaits, "snow_item"));
        testing::SetPlayerField(
            *facade, &FacadePlayerFields::CaoChuanJieJianHint,
            DonateReply<CaoChuanJieJianInitResp, CaoChuanJieJianRewardItem, CaoChuanJieJianDonateReward>(
                c.running, c.rewardWaits, "arrow_item"));
        testing::SetPlayerField(*facade, &FacadePlayerFields::DaYanSanJunHint,
                                DonateReply<DaYanSanJunInitResp, DaYanSanJunRewardItem, DaYanSanJunDonateReward>(
                                    c.running, c.rewardWaits, "army_item"));
        main->LoadHint();
        // Names the failing combination, as the same three expectations run for all six cases.
        const auto label = ::testing::Message()
                           << "running " << c.running << " reward " << c.rewardWaits << " held " << c.held;
        EXPECT_EQ(main->snowmanHit->activeSelf(), c.shown) << label;
        EXPECT_EQ(main->caoChuanJieJianHint->activeSelf(), c.shown) << label;
        EXPECT_EQ(main->daYanSanJuntHint->activeSelf(), c.shown) << label;
    }
}

TEST_F(MainCityDotsTest, ADonateEventWithoutACachedReplyShowsNoDotEvenWithItsItemHeld)
{
    OpenMain();
    mainZevUIManager* main = Main();
    Hold("snow_item", 4);
    // Writes a null reply. The four items held have no donate entry to match, so the mark forced
    // on below must go off.
    testing::SetPlayerField(*facade, &FacadePlayerFields::SnowmanHint, {});
    main->snowmanHit->SetActive(true);
    main->LoadHint();
    EXPECT_FALSE(main->snowmanHit->activeSelf());
}

TEST_F(MainCityDotsTest, DotsFollowTheFacadeFlagsAndTheCardDotsAlwaysShow)
{
    OpenMain();
    mainZevUIManager* main = Main();
    // True comes first, so the second pass proves that marks which were lit also go out again.
    for (const bool on : {true, false})
    {
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevJiaNianHuaHint, on);
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevGoalTaskHint, on);
        // Switched off in both passes, so that LoadHint itself has to light them, whatever the
        // flags say.
        main->monthCardHint->SetActive(false);
        main->lifetimeCardHint->SetActive(false);
        main->LoadHint();
        EXPECT_EQ(main->jianianhuaHint->activeSelf(), on);
        EXPECT_EQ(main->goaltaskHint->activeSelf(), on);
        EXPECT_TRUE(main->monthCardHint->activeSelf());
        EXPECT_TRUE(main->lifetimeCardHint->activeSelf());
    }
}

TEST_F(MainCityDotsTest, AMissingMarkIsSkippedAndTheOthersAreStillSet)
{
    OpenMain();
    mainZevUIManager* main = Main();
    // An empty handle stands in for a mark the screen lacks. LoadHint reaches it before the goal
    // task mark, so giving up at the gap would leave that one off.
    main->jianianhuaHint = {};
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevGoalTaskHint, true);
    main->goaltaskHint->SetActive(false);
    main->LoadHint();
    EXPECT_TRUE(main->goaltaskHint->activeSelf());
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityDotsTest, TheGiftDotsFollowThePayAndGiftCaches)
{
    OpenMain();
    mainZevUIManager* main = Main();
    ASSERT_TRUE(main->vipHint && main->firstPayHint && main->conditionGiftHint && main->leiJiLoginHint);
    main->LoadHint();
    for (const Handle<GameObject>& dot : {main->vipHint, main->firstPayHint, main->conditionGiftHint})
        EXPECT_FALSE(dot->activeSelf()) << dot->name; // nothing cached yet

    auto vip = MakeRef<ZevVIPLevelGiftItem>();
    // Status 1 is a gift waiting to be taken, which is what lights the VIP mark.
    vip->status = 1;
    auto vipGifts = MakeRef<ZevVIPLevelGiftResp>();
    vipGifts->items.Add(vip);
    ZevPayCache& pay = *facade->State().payCache;
    pay.ZevUpdateVIPLevelGiftResp(vipGifts);
    // A reply with its default received status is enough to light the first pay mark; status 2
    // further down puts it out.
    pay.ZevUpdateFirstPayGift(MakeRef<ZevFirstPayGiftResp>());
    auto tab = MakeRef<ZevConditionGiftTab>();
    auto gift = MakeRef<ZevConditionGiftResp>();
    gift->isConditionGift = true;
    // Time left must be above zero for this mark: 60000 lights it, and the 0 set later hides it.
    gift->leaveTime = 60000;
    gift->conditionGiftTabs.Add(tab);
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, gift);
    main->LoadHint();
    for (const Handle<GameObject>& dot : {main->vipHint, main->firstPayHint, main->conditionGiftHint})
        EXPECT_TRUE(dot->activeSelf()) << dot->name;

    auto received = MakeRef<ZevFirstPayGiftResp>();
    received->ReceivedStatus = 2;
    pay.ZevUpdateFirstPayGift(received);
    // Changes the object that was added to the player list above. The test counts on the list
    // sharing it, so no second add is needed.
    gift->leaveTime = 0;
    main->LoadHint();
    EXPECT_FALSE(main->firstPayHint->activeSelf());
    EXPECT_FALSE(main->conditionGiftHint->activeSelf());
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityDotsTest, TheRewardCentreDotFollowsItsClaimChecks)
{
    OpenMain();
    mainZevUIManager* main = Main();
    ASSERT_TRUE(main->jiangLiHint);
    // A fund bought and all taken: nothing of the reward centre waits.
    auto fund = MakeRef<ZevGrowthFundResp>();
    // Marked as bought but given no items, so the fund has nothing left to claim.
    fund->isBought = true;
    ZevPayCache& pay = *facade->State().payCache;
    pay.ZevUpdateGrowthFunds(List<Ref<ZevGrowthFundResp>>{fund});
    auto firstPay = MakeRef<ZevFirstPayGiftResp>();
    firstPay->ReceivedStatus = 1; // has its own entry
    pay.ZevUpdateFirstPayGift(firstPay);
    // Forced on first, so the expectation below proves that LoadHint turns it off.
    main->jiangLiHint->SetActive(true);
    main->LoadHint();
    EXPECT_FALSE(main->jiangLiHint->activeSelf());

    auto day = MakeRef<ZevLoginGiftItem>();
    // One login day with status 1 is the only change since the dark result, so it alone must light
    // the mark.
    day->status = 1;
    auto loginGifts = MakeRef<ZevLoginGiftResp>();
    loginGifts->items.Add(day);
    pay.ZevUpdateLoginGiftResp(loginGifts);
    main->LoadHint();
    EXPECT_TRUE(main->jiangLiHint->activeSelf());
}
} // namespace zev::testing
