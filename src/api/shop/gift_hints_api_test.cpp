/*
 * Runs a set of gift hint checks against small hand-built cache records, as a table with one row
 * per situation. A row pairs a check with an optional step that fills the facade's caches and with
 * the answer wanted. The loop replaces the pay cache and the condition gift list, runs the step
 * and then calls the check, so no row sees the records of the row before. The builders at the top
 * make records with a single item or tab, so that one entry decides the answer.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/shop/gift_hints_api.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <functional>
#include <string>

namespace zev::testing
{
namespace
{
using Arrange = std::function<void(ZevHttpWrapper&)>;
using Check = bool (*)(const ZevHttpWrapper&);

// The record nests items under tabs, so one item goes into one tab. LeiJi(1, 3, 3) has its three
// days reached and wants the hint; LeiJi(0, 2, 3) is one day short; LeiJi(2, 5, 3) has days to
// spare but is taken, so the status must win.
Ref<ZevLeiJiLoginGiftResp> LeiJi(int32_t status, int32_t curDays, int32_t totalDays)
{
    auto item = MakeRef<ZevLeiJiLoginGiftItem>();
    item->status = status;
    item->curDays = curDays;
    item->totalDays = totalDays;
    auto tab = MakeRef<ZevLeiJiLoginTab>();
    tab->leiJiItems.Add(item);
    auto gift = MakeRef<ZevLeiJiLoginGiftResp>();
    gift->tabs.Add(tab);
    return gift;
}

// isCondition separates two kinds of gift that share one cached list, and each check must pass
// over the other kind. A leaveTime of 0 means ended for a condition gift, while the tomorrow
// gift's row still wants true with it.
Ref<ZevConditionGiftResp> HintGift(bool isCondition, int64_t leaveTime, int32_t tabStatus)
{
    auto tab = MakeRef<ZevConditionGiftTab>();
    tab->status = tabStatus;
    auto gift = MakeRef<ZevConditionGiftResp>();
    gift->isConditionGift = isCondition;
    gift->leaveTime = leaveTime;
    gift->conditionGiftTabs.Add(tab);
    return gift;
}

Arrange VipItem(int32_t status)
{
    // The status is captured by value because the step runs later, in the loop, when this
    // function's parameter is gone.
    return [status](ZevHttpWrapper& f)
    {
        auto item = MakeRef<ZevVIPLevelGiftItem>();
        item->status = status;
        FacadeState(f).payCache->vipLevelGiftResp = MakeRef<ZevVIPLevelGiftResp>();
        FacadeState(f).payCache->vipLevelGiftResp->items.Add(item);
    };
}

Arrange FirstPay(int32_t status)
{
    return [status](ZevHttpWrapper& f)
    {
        FacadeState(f).payCache->firstPayGift = MakeRef<ZevFirstPayGiftResp>();
        FacadeState(f).payCache->firstPayGift->ReceivedStatus = status;
    };
}

Arrange Cached(Ref<ZevConditionGiftResp> gift)
{
    // The record is built together with the table, and the lambda holds a reference to it until
    // its row runs.
    return [gift](ZevHttpWrapper& f) { FacadeFields(f).conditionGiftRespsCache.Add(gift); };
}
} // namespace

class GiftHintsTest : public FacadeTest
{
};

TEST_F(GiftHintsTest, EachCheckAnswersFromItsRecordAndFalseWithoutOne)
{
    struct Case
    {
        const char* name;
        Check check;
        Arrange arrange;
        bool want;
    };
    // A null step leaves the caches empty, which is how the rows named "none" cover an absent
    // record.
    const Case cases[] = {
        {"vip: none", &hasUnRewardVipLevelGiftItem, nullptr, false},
        {"vip: claimable", &hasUnRewardVipLevelGiftItem, VipItem(1), true},
        {"vip: taken", &hasUnRewardVipLevelGiftItem, VipItem(2), false},
        {"login: days reached", &ZevLeiJiLoginHint,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->leiJiLoginGiftResp = LeiJi(1, 3, 3); }, true},
        {"login: days short", &ZevLeiJiLoginHint,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->leiJiLoginGiftResp = LeiJi(0, 2, 3); }, false},
        {"login: taken", &ZevLeiJiLoginHint,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->leiJiLoginGiftResp = LeiJi(2, 5, 3); }, false},
        {"login shows: not taken", &ZevShowLeiJiLoginGift,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->leiJiLoginGiftResp = LeiJi(0, 0, 3); }, true},
        {"login shows: all taken", &ZevShowLeiJiLoginGift,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->leiJiLoginGiftResp = LeiJi(2, 3, 3); }, false},
        {"condition: open tab", &ZevConditionGiftHint, Cached(HintGift(true, 1000, 0)), true},
        {"condition: ended", &ZevConditionGiftHint, Cached(HintGift(true, 0, 0)), false},
        {"condition: all taken", &ZevConditionGiftHint, Cached(HintGift(true, 1000, 2)), false},
        {"condition: a tomorrow gift", &ZevConditionGiftHint, Cached(HintGift(false, 1000, 0)), false},
        {"tomorrow: open tab, no time", &ZevTomarrowGiftHint, Cached(HintGift(false, 0, 1)), true},
        {"tomorrow: taken", &ZevTomarrowGiftHint, Cached(HintGift(false, 0, 2)), false},
        {"first pay: none", &ZevFirstPayHint, nullptr, false},
        {"first pay: open", &ZevFirstPayHint, FirstPay(1), true},
        {"first pay: taken", &ZevShowFirstPayGift, FirstPay(2), false},
        {"daily pay: running", &ZevShowDailyPayGift,
         [](ZevHttpWrapper& f)
         {
             FacadeState(f).payCache->dailyPayGiftResp = MakeRef<ZevDailyPayGiftResp>();
             FacadeState(f).payCache->dailyPayGiftResp->timesup = true;
         },
         true},
        {"daily pay: none", &ZevShowDailyPayGift, nullptr, false},
        {"daily consume: over", &ZevShowSpendGoldGift,
         [](ZevHttpWrapper& f) { FacadeState(f).payCache->spendgoldGiftResp = MakeRef<ZevSpendGoldGiftResp>(); },
         false},
        {"lifetime card: gift status 1", &ShowLifeTimeCardGift,
         [](ZevHttpWrapper& f)
         {
             FacadeState(f).payCache->lifeTimeCard = MakeRef<LifeTimeCardResp>();
             FacadeState(f).payCache->lifeTimeCard->lifeTimeCardGiftStatus = 1;
         },
         true},
        {"lifetime card: none", &ShowLifeTimeCardGift, nullptr, false},
    };
    for (const Case& c : cases)
    {
        // Adds the row's name to a failure message; without it a failure in the loop would not
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        *FacadeState(*wrapper).payCache = ZevPayCache();
        // The condition gifts live outside the pay cache, so the reset above does not reach them.
        // An open tab left by one row could turn a later row's false into true.
        FacadeFields(*wrapper).conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
        // Calling an empty std::function throws, so rows without a step must skip the call.
        if (c.arrange)
            c.arrange(*wrapper);
        // The check takes a const facade, so it answers from exactly what the step arranged.
        EXPECT_EQ(c.check(*wrapper), c.want);
    }
}
} // namespace zev::testing
