/*
 * Answers from the cached records whether the shop's gifts are to be shown and whether there is
 * something to take. A record that is not cached counts as nothing to show, except that the growth
 * fund check answers yes when no fund is bought. Three small templates hold the tests shared by
 * the timed events, where timesup is true while an event runs, and ZevHasJiangLi combines thirteen
 * of the checks into one. The pay cache itself is read without a null test, so it has to exist
 * before a check is asked.
 */
#include "api/shop/gift_hints_api.h"

#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/zev_http_wrapper.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
namespace
{
// For items, tabs and gifts whose status ends at 2. The month and lifetime card gift statuses use
// 2 differently: there it means the gift can be received, and those checks write the number out.
constexpr int32_t Taken = 2;

// Taken items are left out before the test runs, and the search stops at the first match; null
// tabs and items are passed over.
template <class Test> bool AnyLeiJiItem(const ZevHttpWrapper& facade, Test test)
{
    const Ref<ZevLeiJiLoginGiftResp>& gift = FacadeState(facade).payCache->leiJiLoginGiftResp;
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
    const Ref<ZevVIPLevelGiftResp>& gifts = FacadeState(facade).payCache->vipLevelGiftResp;
    if (!gifts)
        return false;
    for (const auto& item : gifts->items)
        if (item && item->status == 1)
            return true;
    return false;
}

// Goes by days, not by a claimable status: an untaken item with totalDays 7 lights the hint at
// curDays 7 and not at 6.
bool ZevLeiJiLoginHint(const ZevHttpWrapper& facade)
{
    return AnyLeiJiItem(facade, [](const ZevLeiJiLoginGiftItem& item) { return item.curDays >= item.totalDays; });
}

bool ZevShowLeiJiLoginGift(const ZevHttpWrapper& facade)
{
    return AnyLeiJiItem(facade, [](const ZevLeiJiLoginGiftItem&) { return true; });
}

// Takes the condition gifts with time left; the same cached list also holds the other kind, which
// ZevTomarrowGiftHint answers for without looking at leaveTime.
bool ZevConditionGiftHint(const ZevHttpWrapper& facade)
{
    for (const auto& gift : FacadeFields(facade).conditionGiftRespsCache)
        if (gift && gift->isConditionGift && gift->leaveTime > 0 && HasOpenTab(*gift))
            return true;
    return false;
}

bool ZevTomarrowGiftHint(const ZevHttpWrapper& facade)
{
    for (const auto& gift : FacadeFields(facade).conditionGiftRespsCache)
        if (gift && !gift->isConditionGift && HasOpenTab(*gift))
            return true;
    return false;
}

// Lights at status 0 too, before there is anything to claim; ZevHasFirstPayGift is the stricter
// check and needs status 1.
bool ZevFirstPayHint(const ZevHttpWrapper& facade)
{
    const Ref<ZevFirstPayGiftResp>& gift = FacadeState(facade).payCache->firstPayGift;
    return gift && gift->ReceivedStatus != Taken;
}

bool ZevShowFirstPayGift(const ZevHttpWrapper& facade)
{
    return ZevFirstPayHint(facade);
}

bool ZevShowDailyPayGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevDailyPayGiftResp>& gift = FacadeState(facade).payCache->dailyPayGiftResp;
    return gift && gift->timesup;
}

bool ZevShowSpendGoldGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevSpendGoldGiftResp>& gift = FacadeState(facade).payCache->spendgoldGiftResp;
    return gift && gift->timesup;
}

bool ShowLifeTimeCardGift(const ZevHttpWrapper& facade)
{
    const Ref<LifeTimeCardResp>& card = FacadeState(facade).payCache->lifeTimeCard;
    return card && card->lifeTimeCardGiftStatus != 0;
}

namespace
{
constexpr int32_t Claimable = 1;

template <class Gifts> bool AnyClaimable(const Gifts& gifts)
{
    for (const auto& gift : gifts)
        if (gift && gift->ReceivedStatus == Claimable)
            return true;
    return false;
}

// A running recharge event with an entry to take.
template <class Event> bool RunningWithClaim(const Ref<Event>& event)
{
    return event && event->timesup && AnyClaimable(event->huoDongGifts);
}

template <class Event> bool Running(const Ref<Event>& event)
{
    return event && event->timesup;
}

template <class Event> bool RunningNotAllTaken(const Ref<Event>& event)
{
    return event && event->timesup && !event->allRecieved;
}

// Without a player the level is 0, which could still reach an item at level 0, so ZevHasGrowthFund
// tests for the player as well.
int32_t PlayerLevel(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->Level : 0;
}
} // namespace

bool ZevHasFirstPayGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevFirstPayGiftResp>& gift = FacadeState(facade).payCache->firstPayGift;
    return gift && gift->ReceivedStatus == Claimable;
}

// Three separate reasons, any of which is enough: the gift status, days left with nothing
// received, or a welfare item. The received flag blocks just the second, so a card with it set
// still answers yes at gift status 1.
bool ZevHasMonthCard(const ZevHttpWrapper& facade)
{
    const Ref<ZevMonthCardResp>& card = FacadeState(facade).payCache->monthCard;
    if (!card)
        return false;
    if (card->monthCardGiftStatus == Claimable || (card->remainDays > 0 && !card->received))
        return true;
    for (const auto& item : card->items)
        if (item && item->status == Claimable)
            return true;
    return false;
}

bool HasLifeTimeCard(const ZevHttpWrapper& facade)
{
    const Ref<LifeTimeCardResp>& card = FacadeState(facade).payCache->lifeTimeCard;
    return card && (card->lifeTimeCardGiftStatus == Claimable || (card->isbuy && !card->received));
}

bool ZevHasVIPGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevVIPGiftResp>& gift = FacadeState(facade).payCache->vipGiftResp;
    return gift && FacadeState(facade).playerInfo && FacadeState(facade).playerInfo->VipLevel >= 1 && !gift->received;
}

bool ZevHasPayGift(const ZevHttpWrapper& facade)
{
    return RunningWithClaim(FacadeState(facade).payCache->payGiftResp);
}

bool ZevHasLookForGift(const ZevHttpWrapper& facade)
{
    return RunningWithClaim(FacadeState(facade).payCache->lookForGiftResp);
}

bool ZevHasDailyPayGift(const ZevHttpWrapper& facade)
{
    return RunningWithClaim(FacadeState(facade).payCache->dailyPayGiftResp);
}

bool ZevHasHuntSoulGift(const ZevHttpWrapper& facade)
{
    return RunningWithClaim(FacadeState(facade).payCache->huntSoulGiftResp);
}

bool ZevHasPayDayGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevPayDayGiftResp>& gift = FacadeState(facade).payCache->payDayGiftResp;
    if (!gift || !gift->timesup)
        return false;
    // The total gift sits outside the list, so it is asked separately; it can light the check when
    // the listed entries are all taken.
    return AnyClaimable(gift->huoDongGifts) || (gift->totalGift && gift->totalGift->ReceivedStatus == Claimable);
}

bool ZevHasSpendGoldGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevSpendGoldGiftResp>& gift = FacadeState(facade).payCache->spendgoldGiftResp;
    if (!gift || !gift->timesup)
        return false;
    const Ref<ZevPlayerInfo>& player = FacadeState(facade).playerInfo;
    for (const auto& entry : gift->huoDongGifts)
    {
        if (!entry)
            continue;
        if (entry->ReceivedStatus == Claimable)
            return true;
        // An entry still at status 0 is judged by today's spending, which needs a player: 500
        // spent of 500 is enough, 499 is not. A claimable entry has already answered yes above,
        // with or without a player.
        if (entry->ReceivedStatus == 0 && player && player->todaySpendGold >= entry->needCount)
            return true;
    }
    return false;
}

bool ZevHasLevelGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevLevelGiftResp>& gifts = FacadeState(facade).payCache->levelGiftResp;
    if (!gifts || !FacadeState(facade).playerInfo)
        return false;
    const int32_t level = FacadeState(facade).playerInfo->Level;
    for (const auto& item : gifts->items)
        if (item && !item->received && level >= item->level)
            return true;
    return false;
}

bool ZevHasLoginGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevLoginGiftResp>& gifts = FacadeState(facade).payCache->loginGiftResp;
    if (!gifts)
        return false;
    for (const auto& item : gifts->items)
        if (item && item->status == Claimable)
            return true;
    return false;
}

bool ZevHasGrowthFund(const ZevHttpWrapper& facade)
{
    bool anyBought = false;
    const int32_t level = PlayerLevel(facade);
    for (const auto& fund : FacadeState(facade).payCache->growthFundResps)
    {
        if (!fund || !fund->isBought)
            continue;
        // One bought fund is enough to switch off the yes given at the end, even if other funds
        // are still unbought; from then on a reached, claimable level is needed.
        anyBought = true;
        for (const auto& item : fund->levelItems)
            if (item && item->status == Claimable && FacadeState(facade).playerInfo && level >= item->level)
                return true;
    }
    // With no fund bought the answer is yes, even when the list is empty.
    return !anyBought;
}

bool ZevHasCaiShen(const ZevHttpWrapper& facade)
{
    const Ref<ZevCaiShenResp>& event = FacadeState(facade).payCache->caiShenResp;
    // The template tests event for null first, so needGold is read from an existing record. Having
    // exactly needGold is enough.
    return RunningNotAllTaken(event) && FacadeState(facade).playerInfo &&
           FacadeState(facade).playerInfo->gold >= event->needGold;
}

bool ZevHasJuBaoPen(const ZevHttpWrapper& facade)
{
    const Ref<ZevJuBaoPenResp>& event = FacadeState(facade).payCache->juBaoPenResp;
    const Ref<ZevPlayerInfo>& player = FacadeState(facade).playerInfo;
    return RunningNotAllTaken(event) && player && player->gold >= event->needGold && player->VipLevel >= event->vipLevel;
}

bool ZevHasFightReward(const ZevHttpWrapper& facade)
{
    const Ref<ZevFightRewardResp>& rewards = FacadeState(facade).payCache->fightRewardResp;
    if (!rewards)
        return false;
    // The top fight walks the generals: asked once, and only for a step that could light the dot.
    bool known = false;
    // The total can pass what 32 bits hold: five generals at 1000000000 make 5000000000.
    int64_t top = 0;
    for (const auto& item : rewards->items)
    {
        if (!item || item->received || item->leaveCount <= 0)
            continue;
        if (!known)
        {
            top = ZevTopFight(facade);
            known = true;
        }
        if (top >= static_cast<int64_t>(item->needFight))
            return true;
    }
    return false;
}

bool ZevHasCallOutGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevCallOutGiftResp>& gift = FacadeState(facade).payCache->callOutGiftResp;
    // Status 0 counts as well as 1, so this lights until the gift is taken or stops running.
    return gift && gift->timesup && gift->status != Taken;
}

bool ZevHasJiangLi(const ZevHttpWrapper& facade)
{
    // The result does not depend on the order, but the chain stops at the first yes. First-pay,
    // daily-pay, spend-gold and ju-bao-pen are left out, so a claim in one of those does not light
    // this dot. A player with no growth fund bought gets yes from that check alone.
    return ZevHasMonthCard(facade) || ZevHasVIPGift(facade) || ZevHasPayGift(facade) || ZevHasLevelGift(facade) ||
           ZevHasLoginGift(facade) || ZevHasGrowthFund(facade) || ZevHasPayDayGift(facade) ||
           ZevHasLookForGift(facade) || ZevHasCaiShen(facade) || ZevHasFightReward(facade) ||
           ZevHasHuntSoulGift(facade) || ZevHasCallOutGift(facade) || HasLifeTimeCard(facade);
}

bool ZevShowMonthCardGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevMonthCardResp>& card = FacadeState(facade).payCache->monthCard;
    return card && card->monthCardGiftStatus != 0;
}

// Status 1 answers no here although ZevHasMonthCard says yes to it: the two checks look for
// different values of the same field.
bool ZevCanReceiveMonthCardGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevMonthCardResp>& card = FacadeState(facade).payCache->monthCard;
    return card && card->monthCardGiftStatus == 2;
}

bool ZevMonthCardHint(const ZevHttpWrapper& facade)
{
    return ZevCanReceiveMonthCardGift(facade);
}

bool CanReceiveLifeCardGift(const ZevHttpWrapper& facade)
{
    const Ref<LifeTimeCardResp>& card = FacadeState(facade).payCache->lifeTimeCard;
    return card && card->lifeTimeCardGiftStatus == 2;
}

bool ZevLifetimeCardHint(const ZevHttpWrapper& facade)
{
    return CanReceiveLifeCardGift(facade);
}

bool ZevShowPayGift(const ZevHttpWrapper& facade)
{
    return Running(FacadeState(facade).payCache->payGiftResp);
}

bool ZevShowLookForGift(const ZevHttpWrapper& facade)
{
    return Running(FacadeState(facade).payCache->lookForGiftResp);
}

bool ZevShowPayDayGift(const ZevHttpWrapper& facade)
{
    return Running(FacadeState(facade).payCache->payDayGiftResp);
}

bool ZevShowHuntSoulGift(const ZevHttpWrapper& facade)
{
    return Running(FacadeState(facade).payCache->huntSoulGiftResp);
}

// Status is not asked, so a taken gift still shows while it runs. The player's level must have
// reached unlockChat: with 10 asked, level 10 shows the gift and 9 does not. Without sysInfo or a
// player there is nothing to compare, and the answer is no.
bool ZevShowCallOutGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevCallOutGiftResp>& gift = FacadeState(facade).payCache->callOutGiftResp;
    return gift && gift->timesup && FacadeState(facade).sysInfo && FacadeState(facade).playerInfo &&
           FacadeState(facade).playerInfo->Level >= FacadeState(facade).sysInfo->unlockChat;
}

bool ZevShowCaiShen(const ZevHttpWrapper& facade)
{
    return RunningNotAllTaken(FacadeState(facade).payCache->caiShenResp);
}

bool ZevShowJuBaoPen(const ZevHttpWrapper& facade)
{
    return RunningNotAllTaken(FacadeState(facade).payCache->juBaoPenResp);
}

bool ZevShowFightReward(const ZevHttpWrapper& facade)
{
    const Ref<ZevFightRewardResp>& rewards = FacadeState(facade).payCache->fightRewardResp;
    return rewards && !rewards->allReceived;
}

bool ZevShowOnlineGift(const ZevHttpWrapper& facade)
{
    const Ref<ZevOnlineGiftResp>& gift = FacadeState(facade).payCache->onlineGiftResp;
    // No running flag is asked here: the gift shows from the moment its record is cached until all
    // of it is received.
    return gift && !gift->allRecieved;
}

bool ZevShowFreePower(const ZevHttpWrapper& facade)
{
    // The record may be null, so it is tested before timesup; that flag is set while a free power
    // window is open and cleared when its end runs out.
    return FacadeFields(facade).freePowerInit && FacadeFields(facade).freePowerInit->timesup;
}

bool ZevShowBuyGift(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).showBuyGift;
}
} // namespace zev
