/*
 * Answers yes-or-no questions about gifts by scanning records that already sit in the facade's pay
 * cache and condition gift list. One scan serves both cumulative-login answers and takes the
 * deciding test as an argument; another looks for an untaken tab for the condition and tomorrow
 * gifts. Nothing is stored between calls, so an answer holds only until the caches change, and
 * payCache itself must be set.
 */
#include "api/gift_hints_api.h"

#include "api/zev_http_wrapper.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

namespace zev
{
namespace
{
constexpr int32_t Taken = 2;

// The null and taken filters run before the test, so a test may read its item freely and need not
// check the status.
template <class Test> bool AnyLeiJiItem(const ZevHttpWrapper& facade, Test test)
{
    const Ref<ZevLeiJiLoginGiftResp>& gift = facade.state.payCache->leiJiLoginGiftResp;
    if (!gift)
        return false;
    for (const auto& tab : gift->tabs)
        if (tab)
            for (const auto& item : tab->leiJiItems)
                if (item && item->status != Taken && test(*item))
                    return true;
    return false;
}

bool HasOpenTab(const ZevConditionGiftResp& gift)
{
    for (const auto& tab : gift.conditionGiftTabs)
        if (tab && tab->status != Taken)
            return true;
    return false;
}
} // namespace

bool hasUnRewardVipLevelGiftItem(const ZevHttpWrapper& facade)
{
    const Ref<ZevVIPLevelGiftResp>& gifts = facade.state.payCache->vipLevelGiftResp;
    if (!gifts)
        return false;
    for (const auto& item : gifts->items)
        if (item && item->status == 1)
            return true;
    return false;
}

bool ZevLeiJiLoginHint(const ZevHttpWrapper& facade)
{
    // With totalDays 3, curDays 2 answers false and curDays 3 answers true.
    return AnyLeiJiItem(facade, [](const ZevLeiJiLoginGiftItem& item) { return item.curDays >= item.totalDays; });
}

bool ZevShowLeiJiLoginGift(const ZevHttpWrapper& facade)
{
    return AnyLeiJiItem(facade, [](const ZevLeiJiLoginGiftItem&) { return true; });
}

bool ZevConditionGiftHint(const ZevHttpWrapper& facade)
{
    // The tomorrow gift shares this list, and isConditionGift tells the two apart. A leaveTime of
    // 0 already counts as over.
    for (const auto& gift : facade.conditionGiftRespsCache)
        if (gift && gift->isConditionGift && gift->leaveTime > 0 && HasOpenTab(*gift))
            return true;
    return false;
}

bool ZevTomarrowGiftHint(const ZevHttpWrapper& facade)
{
    for (const auto& gift : facade.conditionGiftRespsCache)
        if (gift && !gift->isConditionGift && HasOpenTab(*gift))
            return true;
    return false;
}

bool ZevFirstPayHint(const ZevHttpWrapper& facade)
{
    const Ref<ZevFirstPayGiftResp>& gift = facade.state.payCache->firstPayGift;
    return gift && gift->ReceivedStatus != Taken;
}

bool ZevShowFirstPayGift(const ZevHttpWrapper& facade)
{
    return ZevFirstPayHint(facade);
}

bool ZevShowDailyPayGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevDailyPayGiftResp>& gift = facade.state.payCache->dailyPayGiftResp;
    // A true timesup is read as the event running, so it shows the entry.
    return gift && gift->timesup;
}

bool ZevShowSpendGoldGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevSpendGoldGiftResp>& gift = facade.state.payCache->spendgoldGiftResp;
    return gift && gift->timesup;
}

bool ShowLifeTimeCardGift(const ZevHttpWrapper& facade)
{
    const Ref<LifeTimeCardResp>& card = facade.state.payCache->lifeTimeCard;
    return card && card->lifeTimeCardGiftStatus != 0;
}
} // namespace zev
