/*
 * Checks the shop's claim and visibility answers by table. A row pairs a check with an Arrange, a
 * function that writes the cached records the row needs, and with the answer wanted. The helpers
 * build such functions and BothArranged chains them; nothing is written until a test loop runs the
 * row. The loops empty the pay and general caches before each row, since the rows share one
 * facade. The first table asks the checks singly, the second asks the combined reward centre
 * check.
 */
#include "api/api_testing.h"
#include "api/destiny_hooks.h"
#include "api/facade_fields.h"
#include "api/shop/gift_hints_api.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Arrange = std::function<void(ZevHttpWrapper&)>;
using Check = bool (*)(const ZevHttpWrapper&);

// Status 1 is claimable and 2 is taken; needCount matters to the spend-gold rows, where it is the
// gold to be spent.
Ref<ZevHuoDongGift> Entry(int32_t status, int32_t needCount = 0)
{
    auto gift = MakeRef<ZevHuoDongGift>();
    gift->ReceivedStatus = status;
    gift->needCount = needCount;
    return gift;
}

// A recharge event of that kind, running or not, with one entry.
template <class T> Arrange Event(Ref<T> ZevPayCache::*field, bool running, int32_t status, int32_t needCount = 0)
{
    // The values are captured by copy, because the function runs long after this call has
    // returned; that holds for the other helpers too.
    return [=](ZevHttpWrapper& f)
    {
        // A fresh event replaces what the field held, so entries do not pile up. The member
        // pointer chooses the pay cache field, which lets one helper serve the events that share
        // this shape.
        auto event = MakeRef<T>();
        event->timesup = running;
        event->huoDongGifts.Add(Entry(status, needCount));
        (*FacadeState(f).payCache).*field = event;
    };
}

Arrange BothArranged(Arrange a, Arrange b)
{
    // Runs a before b, so b wins where both write the same field. Nesting it arranges three
    // records, as the call-out rows do.
    return [=](ZevHttpWrapper& f)
    {
        a(f);
        b(f);
    };
}

// Writes all four values, so arguments left out become 0 and do not keep what an earlier row set.
// It needs a cached player.
Arrange GiftPlayer(int32_t level, int32_t vip = 0, int32_t gold = 0, int32_t spent = 0)
{
    return [=](ZevHttpWrapper& f)
    {
        FacadeState(f).playerInfo->Level = level;
        FacadeState(f).playerInfo->VipLevel = vip;
        FacadeState(f).playerInfo->gold = gold;
        FacadeState(f).playerInfo->todaySpendGold = spent;
    };
}

// Sets the three things the month card check looks at: the gift status, days left but not
// received, and one welfare item. The claim rows turn on one of them at a time.
Arrange MonthCard(int32_t giftStatus, int32_t remainDays, bool received, int32_t welfare = 0)
{
    return [=](ZevHttpWrapper& f)
    {
        auto card = MakeRef<ZevMonthCardResp>();
        card->monthCardGiftStatus = giftStatus;
        card->remainDays = remainDays;
        card->received = received;
        auto item = MakeRef<ZevWelfareItem>();
        item->status = welfare;
        card->items.Add(item);
        FacadeState(f).payCache->monthCard = card;
    };
}

// The gift status and the bought card are separate reasons to claim, so LifeCard(0, true, false)
// and LifeCard(1, false, false) both answer yes.
Arrange LifeCard(int32_t giftStatus, bool bought, bool received)
{
    return [=](ZevHttpWrapper& f)
    {
        auto card = MakeRef<LifeTimeCardResp>();
        card->lifeTimeCardGiftStatus = giftStatus;
        card->isbuy = bought;
        card->received = received;
        FacadeState(f).payCache->lifeTimeCard = card;
    };
}

Arrange Fund(bool bought, int32_t status, int32_t level)
{
    return [=](ZevHttpWrapper& f)
    {
        auto fund = MakeRef<ZevGrowthFundResp>();
        fund->isBought = bought;
        auto item = MakeRef<ZevGrowthFundLevelItem>();
        item->status = status;
        item->level = level;
        fund->levelItems.Add(item);
        // Funds are added to a list, not replaced: without the clearing in the loops a bought fund
        // would carry over and hide the dot of a row that wants no fund.
        FacadeState(f).payCache->growthFundResps.Add(fund);
    };
}

// The growth fund's dot is on whenever no fund is bought: the reward centre's other checks are asked with a
// fund bought and all taken.
Arrange NoFundDot()
{
    // Bought, with its one level at status 2, taken, so the fund check answers no at any player
    // level.
    return Fund(true, 2, 1);
}

Arrange CaiShen(bool running, bool all, int32_t needGold)
{
    return [=](ZevHttpWrapper& f)
    {
        auto event = MakeRef<ZevCaiShenResp>();
        event->timesup = running;
        event->allRecieved = all;
        event->needGold = needGold;
        FacadeState(f).payCache->caiShenResp = event;
    };
}

// The event is running and not all taken, so gold and VIP level decide: 500 gold covers a price of
// 100, yet VIP 2 fails where 3 is asked.
Arrange JuBaoPen(int32_t needGold, int32_t vipLevel)
{
    return [=](ZevHttpWrapper& f)
    {
        auto event = MakeRef<ZevJuBaoPenResp>();
        event->timesup = true;
        event->needGold = needGold;
        event->vipLevel = vipLevel;
        FacadeState(f).payCache->juBaoPenResp = event;
    };
}

// A step counts when it is not received and has attempts left, so either value can rule it out
// even when the fight power is high enough.
Arrange FightStep(int32_t needFight, bool received, int32_t leaveCount)
{
    return [=](ZevHttpWrapper& f)
    {
        auto rewards = MakeRef<ZevFightRewardResp>();
        auto item = MakeRef<ZevFightRewardItem>();
        item->needFight = needFight;
        item->received = received;
        item->leaveCount = leaveCount;
        rewards->items.Add(item);
        FacadeState(f).payCache->fightRewardResp = rewards;
    };
}

// Five owned generals of that fight power each.
Arrange Generals(int32_t fight)
{
    return [=](ZevHttpWrapper& f)
    {
        // The five powers add up: at 1000 each the total is 5000, one short of the row that asks
        // 5001. At 1000000000 each it is 5000000000, which 32 bits cannot hold; cut to 32 bits it
        // would be 705032704, below the 2100000000 asked, and the row would fail.
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d", "wujiang_e"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->isWuJiang = true;
            general->fight = fight;
            FacadeState(f).wuJCache->ZevUpdateWuJiangInfo(general);
        }
    };
}

Arrange CallOut(bool running, int32_t status)
{
    return [=](ZevHttpWrapper& f)
    {
        auto gift = MakeRef<ZevCallOutGiftResp>();
        gift->timesup = running;
        gift->status = status;
        FacadeState(f).payCache->callOutGiftResp = gift;
    };
}

Arrange ChatUnlock(int32_t level)
{
    return [=](ZevHttpWrapper& f)
    {
        // The loops do not clear sysInfo, so a level set here stays for the rest of the test.
        FacadeState(f).sysInfo = MakeRef<ZevSysInfo>();
        FacadeState(f).sysInfo->unlockChat = level;
    };
}

Arrange LevelGift(int32_t level, bool received)
{
    return [=](ZevHttpWrapper& f)
    {
        auto gifts = MakeRef<ZevLevelGiftResp>();
        auto item = MakeRef<ZevLevelGiftItem>();
        item->level = level;
        item->received = received;
        gifts->items.Add(item);
        FacadeState(f).payCache->levelGiftResp = gifts;
    };
}

Arrange LoginGift(int32_t status)
{
    return [=](ZevHttpWrapper& f)
    {
        auto gifts = MakeRef<ZevLoginGiftResp>();
        auto item = MakeRef<ZevLoginGiftItem>();
        item->status = status;
        gifts->items.Add(item);
        FacadeState(f).payCache->loginGiftResp = gifts;
    };
}

Arrange VipGift(bool received)
{
    return [=](ZevHttpWrapper& f)
    {
        FacadeState(f).payCache->vipGiftResp = MakeRef<ZevVIPGiftResp>();
        FacadeState(f).payCache->vipGiftResp->received = received;
    };
}

Arrange PayDayTotal(int32_t status)
{
    return [=](ZevHttpWrapper& f)
    {
        auto event = MakeRef<ZevPayDayGiftResp>();
        event->timesup = true;
        // The ordinary entry is already taken, so the answer comes from totalGift alone.
        event->huoDongGifts.Add(Entry(2));
        event->totalGift = Entry(status);
        FacadeState(f).payCache->payDayGiftResp = event;
    };
}

class GiftClaimsTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // Fight power passes through unchanged, so the generals' total is plain addition and the
        // expected numbers can be worked out by hand.
        DestinyHooks::Fight = [](const Text&, int32_t oldFight, float) { return oldFight; };
    }
};

// One table row: name appears in the failure message, check is asked after arrange has run, and
// want is the expected answer.
struct GiftCase
{
    const char* name;
    Check check;
    Arrange arrange;
    bool want;
};

TEST_F(GiftClaimsTest, EachClaimAndVisibilityCheckAnswersFromItsRecords)
{
    const Arrange none = [](ZevHttpWrapper&) {};
    // Several rows stand on either side of a limit. Spend gold 499 of 500 is not enough and 500
    // is, while status 2 answers no even at 900 spent. Card gift status 1 is a claim for
    // ZevHasMonthCard but gives no hint, which needs 2. The growth fund is the odd one: with no
    // fund bought it answers yes, and with one bought it needs a claimable level the player has
    // reached, 50 at 50 but not at 49.
    const GiftCase cases[] = {
        {"no fund record at all", &ZevHasGrowthFund, none, true},
        {"a fund on sale only", &ZevHasGrowthFund, Fund(false, 1, 1), true},
        {"a bought fund all received", &ZevHasGrowthFund, BothArranged(GiftPlayer(50), Fund(true, 2, 10)), false},
        {"a bought fund's level reached", &ZevHasGrowthFund, BothArranged(GiftPlayer(50), Fund(true, 1, 50)), true},
        {"a bought fund's level not reached", &ZevHasGrowthFund, BothArranged(GiftPlayer(49), Fund(true, 1, 50)),
         false},
        {"month card days left, not taken, status 0", &ZevHasMonthCard, MonthCard(0, 3, false), true},
        {"month card days left, taken today", &ZevHasMonthCard, MonthCard(0, 3, true), false},
        {"month card gift claimable", &ZevHasMonthCard, MonthCard(1, 0, true), true},
        {"month card welfare claimable", &ZevHasMonthCard, MonthCard(0, 0, true, 1), true},
        {"no month card", &ZevHasMonthCard, none, false},
        {"month card gift shows", &ZevShowMonthCardGift, MonthCard(2, 0, true), true},
        {"month card gift can be received", &ZevCanReceiveMonthCardGift, MonthCard(2, 0, true), true},
        {"month card hint at status 1", &ZevMonthCardHint, MonthCard(1, 0, true), false},
        {"lifetime card bought, not taken", &HasLifeTimeCard, LifeCard(0, true, false), true},
        {"lifetime card not bought", &HasLifeTimeCard, LifeCard(0, false, false), false},
        {"lifetime card gift can be received", &CanReceiveLifeCardGift, LifeCard(2, true, true), true},
        {"lifetime card hint", &ZevLifetimeCardHint, LifeCard(1, true, true), false},
        {"VIP gift at VIP 0", &ZevHasVIPGift, BothArranged(GiftPlayer(1, 0), VipGift(false)), false},
        {"VIP gift at VIP 1", &ZevHasVIPGift, BothArranged(GiftPlayer(1, 1), VipGift(false)), true},
        {"pay gift claimable while closed", &ZevHasPayGift, Event(&ZevPayCache::payGiftResp, false, 1), false},
        {"pay gift claimable", &ZevHasPayGift, Event(&ZevPayCache::payGiftResp, true, 1), true},
        {"pay gift shows", &ZevShowPayGift, Event(&ZevPayCache::payGiftResp, true, 2), true},
        {"hunt-soul gift absent", &ZevHasHuntSoulGift, none, false},
        {"hunt-soul gift shows", &ZevShowHuntSoulGift, Event(&ZevPayCache::huntSoulGiftResp, true, 0), true},
        {"pay-day total claimable", &ZevHasPayDayGift, PayDayTotal(1), true},
        {"pay-day all taken", &ZevHasPayDayGift, PayDayTotal(2), false},
        {"spend gold 499 of 500", &ZevHasSpendGoldGift,
         BothArranged(GiftPlayer(1, 0, 0, 499), Event(&ZevPayCache::spendgoldGiftResp, true, 0, 500)), false},
        {"spend gold 500 of 500", &ZevHasSpendGoldGift,
         BothArranged(GiftPlayer(1, 0, 0, 500), Event(&ZevPayCache::spendgoldGiftResp, true, 0, 500)), true},
        {"spend gold received", &ZevHasSpendGoldGift,
         BothArranged(GiftPlayer(1, 0, 0, 900), Event(&ZevPayCache::spendgoldGiftResp, true, 2, 500)), false},
        {"level gift reached", &ZevHasLevelGift, BothArranged(GiftPlayer(20), LevelGift(20, false)), true},
        {"level gift not reached", &ZevHasLevelGift, BothArranged(GiftPlayer(19), LevelGift(20, false)), false},
        {"login gift claimable", &ZevHasLoginGift, LoginGift(1), true},
        {"cai-shen with the gold", &ZevHasCaiShen, BothArranged(GiftPlayer(1, 0, 100), CaiShen(true, false, 100)),
         true},
        {"cai-shen short of gold", &ZevHasCaiShen, BothArranged(GiftPlayer(1, 0, 99), CaiShen(true, false, 100)),
         false},
        {"cai-shen all taken shows not", &ZevShowCaiShen, CaiShen(true, true, 0), false},
        {"ju-bao-pen below its VIP", &ZevHasJuBaoPen, BothArranged(GiftPlayer(1, 2, 500), JuBaoPen(100, 3)), false},
        {"ju-bao-pen at its VIP", &ZevHasJuBaoPen, BothArranged(GiftPlayer(1, 3, 500), JuBaoPen(100, 3)), true},
        {"fight reward above 2^31", &ZevHasFightReward,
         BothArranged(Generals(1000000000), FightStep(2100000000, false, 1)), true},
        {"fight reward not reached", &ZevHasFightReward, BothArranged(Generals(1000), FightStep(5001, false, 1)),
         false},
        {"fight reward no attempts left", &ZevHasFightReward, BothArranged(Generals(1000), FightStep(10, false, 0)),
         false},
        {"call-out gift running", &ZevHasCallOutGift, CallOut(true, 1), true},
        {"call-out gift taken", &ZevHasCallOutGift, CallOut(true, 2), false},
        {"call-out gift below the chat unlock", &ZevShowCallOutGift,
         BothArranged(GiftPlayer(9), BothArranged(ChatUnlock(10), CallOut(true, 0))), false},
        {"call-out gift at the chat unlock", &ZevShowCallOutGift,
         BothArranged(GiftPlayer(10), BothArranged(ChatUnlock(10), CallOut(true, 0))), true},
        {"free power without a record", &ZevShowFreePower, none, false},
    };
    for (const GiftCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The player record is left as it is here, so a row that depends on level, VIP or gold
        // arranges its own.
        FacadeState(*wrapper).payCache->ZevClear();
        FacadeState(*wrapper).wuJCache->ZevClear();
        c.arrange(*wrapper);
        EXPECT_EQ(c.check(*wrapper), c.want);
    }
}

TEST_F(GiftClaimsTest, TheRewardCentreDotAsksItsThirteenChecksAndNotTheFirstPayOnes)
{
    // Claimable on its own, yet the reward centre must stay dark, because ZevHasJiangLi does not
    // ask about the first-pay gift.
    const Arrange firstPay = [](ZevHttpWrapper& f)
    {
        FacadeState(f).payCache->firstPayGift = MakeRef<ZevFirstPayGiftResp>();
        FacadeState(f).payCache->firstPayGift->ReceivedStatus = 1;
    };
    // Apart from the growth fund row, the rows build on a bought and fully taken fund. The first
    // five must answer no, four of them with something claimable that the reward centre leaves
    // out; the thirteen others each show that one check is asked. The growth fund row arranges
    // nothing, because having no bought fund is what lights it.
    const GiftCase alone[] = {
        {"nothing but a bought fund", &ZevHasJiangLi, NoFundDot(), false},
        {"only the first-pay gift", &ZevHasJiangLi, BothArranged(NoFundDot(), firstPay), false},
        {"only the daily-pay gift", &ZevHasJiangLi,
         BothArranged(NoFundDot(), Event(&ZevPayCache::dailyPayGiftResp, true, 1)), false},
        {"only the spend-gold gift", &ZevHasJiangLi,
         BothArranged(NoFundDot(), Event(&ZevPayCache::spendgoldGiftResp, true, 1)), false},
        {"only ju-bao-pen", &ZevHasJiangLi,
         BothArranged(NoFundDot(), BothArranged(GiftPlayer(1, 3, 500), JuBaoPen(100, 0))), false},
        {"month card", &ZevHasJiangLi, BothArranged(NoFundDot(), MonthCard(1, 0, true)), true},
        {"VIP gift", &ZevHasJiangLi, BothArranged(NoFundDot(), BothArranged(GiftPlayer(1, 1), VipGift(false))), true},
        {"pay gift", &ZevHasJiangLi, BothArranged(NoFundDot(), Event(&ZevPayCache::payGiftResp, true, 1)), true},
        {"level gift", &ZevHasJiangLi, BothArranged(NoFundDot(), BothArranged(GiftPlayer(5), LevelGift(5, false))),
         true},
        {"login gift", &ZevHasJiangLi, BothArranged(NoFundDot(), LoginGift(1)), true},
        {"growth fund", &ZevHasJiangLi, [](ZevHttpWrapper&) {}, true},
        {"pay-day gift", &ZevHasJiangLi, BothArranged(NoFundDot(), PayDayTotal(1)), true},
        {"look-for gift", &ZevHasJiangLi, BothArranged(NoFundDot(), Event(&ZevPayCache::lookForGiftResp, true, 1)),
         true},
        {"cai-shen", &ZevHasJiangLi,
         BothArranged(NoFundDot(), BothArranged(GiftPlayer(1, 0, 10), CaiShen(true, false, 10))), true},
        {"fight reward", &ZevHasJiangLi,
         BothArranged(NoFundDot(), BothArranged(Generals(100), FightStep(500, false, 1))), true},
        {"hunt-soul gift", &ZevHasJiangLi, BothArranged(NoFundDot(), Event(&ZevPayCache::huntSoulGiftResp, true, 1)),
         true},
        {"call-out gift", &ZevHasJiangLi, BothArranged(NoFundDot(), CallOut(true, 0)), true},
        {"lifetime card", &ZevHasJiangLi, BothArranged(NoFundDot(), LifeCard(1, false, false)), true},
    };
    for (const GiftCase& c : alone)
    {
        SCOPED_TRACE(c.name);
        FacadeState(*wrapper).payCache->ZevClear();
        // The player is reset in place as well: a VIP level or gold left from one row could light
        // another check in a later one.
        FacadeState(*wrapper).wuJCache->ZevClear();
        *FacadeState(*wrapper).playerInfo = ZevPlayerInfo();
        c.arrange(*wrapper);
        EXPECT_EQ(c.check(*wrapper), c.want);
    }
}
} // namespace
} // namespace zev::testing
