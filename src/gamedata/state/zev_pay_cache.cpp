/*
 * Holds the latest server replies about payments and gifts, and applies later, smaller updates to
 * them. A whole reply is stored through ReplaceInto; single entries are then found or merged
 * inside that stored reply by a key, so an entry update has no effect until its reply is cached.
 * Goods and growth funds live in lists of their own, merged by id, and the goods map is rebuilt
 * from JSON in one step. ZevClear drops the cached data but leaves two settings, which TakeKept
 * and RestoreKept carry out of and back into the cache.
 */
#include "gamedata/state/zev_pay_cache.h"

#include "core/util/utils.h"
#include "engine/base/log.h"
#include "gamedata/state/cache_merge.h"
#include "gamedata/state/state_hooks.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"

#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
// A template because the event replies are separate types; R only needs a huoDongGifts list whose
// entries are keyed by id. A null result can mean that the event is not cached as well as that no
// entry was found.
template <class R> Ref<ZevHuoDongGift> FindEntry(const Ref<R>& event, int32_t id)
{
    return event ? FindBy(event->huoDongGifts, id, &ZevHuoDongGift::id) : nullptr;
}

// Merges one entry into an event's list by id. While the event itself is absent the item is
// dropped and null comes back, so the caller must store the full reply first.
template <class R> Ref<ZevHuoDongGift> UpdateEntry(const Ref<R>& event, const Ref<ZevHuoDongGift>& item)
{
    return event ? KeyedMerge(event->huoDongGifts, item, &ZevHuoDongGift::id) : nullptr;
}

// Writes one shared progress count into every entry of an event and unlocks those whose threshold
// it reaches. The count is a total, not an increment: calls with 3 and then 5 leave 5. With a
// count of 10, an entry in status 0 needing 10 moves to 1, while one needing 20 stays at 0. A
// later, lower count rewrites the count but never takes a status back.
template <class R> void UpdateCounts(const Ref<R>& event, int32_t count)
{
    if (!event)
        return;
    for (const auto& gift : event->huoDongGifts)
    {
        // The list may hold null entries, which would otherwise be dereferenced just below.
        if (!gift)
            continue;
        gift->count = count;
        if (gift->needCount <= count && gift->ReceivedStatus == 0)
            gift->ReceivedStatus = 1; // claimable; a claimed entry (2) stays claimed
    }
}
} // namespace

void ZevPayCache::SetIsOpenPayment(bool value)
{
    // The server's flag is passed on but not followed: the common order check stays the one path.
    static_cast<void>(value);
    _isOpenPayment = false;
    // The hook gets the stored false rather than the argument, so the SDK side and this cache
    // agree even when the server sent true.
    StateHooks::setSdkOpenPayment(_isOpenPayment);
}

// This and the similar methods below pass the member itself to ReplaceInto, so the cached field is
// what changes. For the event replies, this step is what makes the entry methods further down take
// effect.
Ref<ZevPayGiftResp> ZevPayCache::ZevUpdatePayGiftResp(const Ref<ZevPayGiftResp>& val)
{
    return ReplaceInto(payGiftResp, val);
}
Ref<ZevLookForGiftResp> ZevPayCache::ZevUpdateLookForGiftResp(const Ref<ZevLookForGiftResp>& val)
{
    return ReplaceInto(lookForGiftResp, val);
}
Ref<ZevHuntSoulGiftResp> ZevPayCache::ZevUpdateHuntSoulGiftResp(const Ref<ZevHuntSoulGiftResp>& val)
{
    return ReplaceInto(huntSoulGiftResp, val);
}
Ref<ZevPayDayGiftResp> ZevPayCache::ZevUpdatePayDayGiftResp(const Ref<ZevPayDayGiftResp>& val)
{
    return ReplaceInto(payDayGiftResp, val);
}
Ref<ZevOnlineGiftResp> ZevPayCache::ZevUpdateOnlineGiftResp(const Ref<ZevOnlineGiftResp>& val)
{
    return ReplaceInto(onlineGiftResp, val);
}
Ref<ZevCaiShenResp> ZevPayCache::ZevUpdateCaiShenResp(const Ref<ZevCaiShenResp>& val)
{
    return ReplaceInto(caiShenResp, val);
}
Ref<ZevJuBaoPenResp> ZevPayCache::ZevUpdateJuBaoPenResp(const Ref<ZevJuBaoPenResp>& val)
{
    return ReplaceInto(juBaoPenResp, val);
}
Ref<ZevBuySilver> ZevPayCache::ZevUpdateBuySilver(const Ref<ZevBuySilver>& val)
{
    return ReplaceInto(buySilver, val);
}
Ref<BuyResp> ZevPayCache::ZevUpdateBuyPower(const Ref<BuyResp>& val)
{
    return ReplaceInto(buyPower, val);
}
Ref<ZevMonthCardResp> ZevPayCache::ZevUpdateMonthCard(const Ref<ZevMonthCardResp>& val)
{
    return ReplaceInto(monthCard, val);
}
Ref<ZevCallOutGiftResp> ZevPayCache::ZevUpdateCallOutGift(const Ref<ZevCallOutGiftResp>& val)
{
    return ReplaceInto(callOutGiftResp, val);
}
Ref<ZevFirstPayGiftResp> ZevPayCache::ZevUpdateFirstPayGift(const Ref<ZevFirstPayGiftResp>& val)
{
    return ReplaceInto(firstPayGift, val);
}
Ref<ZevVIPGiftResp> ZevPayCache::ZevUpdateVIPGiftResp(const Ref<ZevVIPGiftResp>& val)
{
    return ReplaceInto(vipGiftResp, val);
}
Ref<ZevLevelGiftResp> ZevPayCache::ZevUpdateLevelGiftResp(const Ref<ZevLevelGiftResp>& val)
{
    return ReplaceInto(levelGiftResp, val);
}
Ref<ZevLoginGiftResp> ZevPayCache::ZevUpdateLoginGiftResp(const Ref<ZevLoginGiftResp>& val)
{
    return ReplaceInto(loginGiftResp, val);
}
Ref<ZevFightRewardResp> ZevPayCache::ZevUpdateFightRewardResp(const Ref<ZevFightRewardResp>& val)
{
    return ReplaceInto(fightRewardResp, val);
}
Ref<ZevVIPLevelGiftResp> ZevPayCache::ZevUpdateVIPLevelGiftResp(const Ref<ZevVIPLevelGiftResp>& val)
{
    return ReplaceInto(vipLevelGiftResp, val);
}
Ref<ZevDailyPayGiftResp> ZevPayCache::ZevUpdateDailyPayGiftResp(const Ref<ZevDailyPayGiftResp>& val)
{
    return ReplaceInto(dailyPayGiftResp, val);
}
Ref<ZevSpendGoldGiftResp> ZevPayCache::ZevUpdateSpendGoldGiftResp(const Ref<ZevSpendGoldGiftResp>& val)
{
    return ReplaceInto(spendgoldGiftResp, val);
}
void ZevPayCache::ZevUpdateDayPayLittleResp(const Ref<ZevDayPayLittleResp>& resp)
{
    ReplaceInto(dayPayLittleResp, resp);
}
void ZevPayCache::ZevUpdateLeiJiLoginGiftResp(const Ref<ZevLeiJiLoginGiftResp>& resp)
{
    ReplaceInto(leiJiLoginGiftResp, resp);
}
void ZevPayCache::ZevUpdateHuntHorseResp(const Ref<ZevHuntHorseInitResp>& resp)
{
    ReplaceInto(huntHorseInitResp, resp);
}
void ZevPayCache::ZevUpdateHuntSoulResp(const Ref<ZevHuntSoulInitResp>& resp)
{
    ReplaceInto(huntSoulInitResp, resp);
}
// Takes a whole record; the overload taking a bool changes just one flag of the record cached
// here.
Ref<CreateRoleRewardResp> ZevPayCache::UpdateCreateRoleGift(const Ref<CreateRoleRewardResp>& val)
{
    return ReplaceInto(createRoleRewardResp, val);
}
Ref<LifeTimeCardResp> ZevPayCache::UpdateLifeTimeCard(const Ref<LifeTimeCardResp>& val)
{
    return ReplaceInto(lifeTimeCard, val);
}

Ref<ZevHuoDongGift> ZevPayCache::ZevFindPayGift(int32_t id) const
{
    return FindEntry(payGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdatePayGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(payGiftResp, item);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevFindLookForGift(int32_t id) const
{
    return FindEntry(lookForGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdateLookForGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(lookForGiftResp, item);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevFindHuntSoulGift(int32_t id) const
{
    return FindEntry(huntSoulGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdateHuntSoulGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(huntSoulGiftResp, item);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevFindPayDayGift(int32_t id) const
{
    return FindEntry(payDayGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdatePayDayGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(payDayGiftResp, item);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevFindDailyPayGift(int32_t id) const
{
    return FindEntry(dailyPayGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdateDailyPayGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(dailyPayGiftResp, item);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevFindSpendGoldGift(int32_t id) const
{
    return FindEntry(spendgoldGiftResp, id);
}
Ref<ZevHuoDongGift> ZevPayCache::ZevUpdateSpendGoldGift(const Ref<ZevHuoDongGift>& item)
{
    return UpdateEntry(spendgoldGiftResp, item);
}

// The total gift is a single record beside the event's list, so it is replaced directly and not
// matched by id. Without a cached pay-day reply there is nowhere to put it and the item is
// ignored.
void ZevPayCache::ZevUpdatePayDayTotalGift(const Ref<ZevHuoDongGift>& item)
{
    if (payDayGiftResp)
        ReplaceInto(payDayGiftResp->totalGift, item);
}

// Items here are matched by vipLevel, not by an id, and are ignored until the full reply is
// cached. The three methods below work alike, each with its own key field.
void ZevPayCache::ZevUpdateVIPLevelGiftItem(const Ref<ZevVIPLevelGiftItem>& val)
{
    if (vipLevelGiftResp)
        KeyedMerge(vipLevelGiftResp->items, val, &ZevVIPLevelGiftItem::vipLevel);
}

void ZevPayCache::ZevUpdateLevelGiftItem(const Ref<ZevLevelGiftItem>& val)
{
    if (levelGiftResp)
        KeyedMerge(levelGiftResp->items, val, &ZevLevelGiftItem::level);
}

void ZevPayCache::ZevUpdateLoginGiftItem(const Ref<ZevLoginGiftItem>& val)
{
    if (loginGiftResp)
        KeyedMerge(loginGiftResp->items, val, &ZevLoginGiftItem::day);
}

// Since needFight is the key, an item whose needFight differs from the cached one is not matched
// to it.
void ZevPayCache::ZevUpdateFightRewardItem(const Ref<ZevFightRewardItem>& val)
{
    if (fightRewardResp)
        KeyedMerge(fightRewardResp->items, val, &ZevFightRewardItem::needFight);
}

Ref<ZevGiftItem> ZevPayCache::ZevFindGiftItem(int32_t id) const
{
    return FindBy(gifts, id, &ZevGiftItem::id);
}

void ZevPayCache::ZevUpdateGift(const Ref<ZevGiftItem>& item)
{
    KeyedMerge(gifts, item, &ZevGiftItem::id);
}

// Merges by id and returns a reference to the member list, not to the argument, so later changes
// to the goods show through it. Use ZevReSetGift when the new list should replace the old one.
const List<Ref<ZevGiftItem>>& ZevPayCache::ZevUpdateGifts(const List<Ref<ZevGiftItem>>& items)
{
    ListMerge(gifts, items, &ZevGiftItem::id);
    return gifts;
}

void ZevPayCache::ZevReSetGift(const List<Ref<ZevGiftItem>>& items)
{
    ReplaceList(gifts, items);
}

Ref<ZevGrowthFundResp> ZevPayCache::ZevFindGrowthFundResp(const Text& id) const
{
    return FindBy(growthFundResps, id, &ZevGrowthFundResp::id);
}

void ZevPayCache::UpdateGrowthFund(const Ref<ZevGrowthFundResp>& val)
{
    KeyedMerge(growthFundResps, val, &ZevGrowthFundResp::id);
}

void ZevPayCache::ZevUpdateGrowthFunds(const List<Ref<ZevGrowthFundResp>>& resps)
{
    // With funds already cached, each incoming one is merged by id, so cached funds missing from
    // the reply stay.
    if (growthFundResps.Count() > 0)
    {
        for (const auto& r : resps)
            UpdateGrowthFund(r);
    }
    else if (!resps.IsNull())
        growthFundResps = resps;
}

// Parses and checks the whole text before touching the cached map. An empty object {} passes the
// checks and so leaves an empty map, unlike an empty text, which changes nothing.
void ZevPayCache::ZevGetgoodIdMap(const Text& json)
{
    if (json.IsNullOrEmpty())
        return;
    auto parsed = LocalUtils::Utils::FromJson(json.view());
    // The order of the tests matters: value() may only be read once parsing is known to have
    // succeeded.
    if (!parsed || !parsed.value().is_object())
    {
        LogError("ZevPayCache: the goods map is not a JSON object; the previous map stays");
        return;
    }
    OrderedMap<Text, Text> map; // built aside: a bad member leaves the cached map whole
    for (const auto& [key, value] : parsed.value().items())
    {
        // One wrong member rejects the whole text: for {"a":"x","b":2}, "a" is already in the
        // local map when "b" fails, and both are discarded with it.
        if (!value.is_string())
        {
            LogError("ZevPayCache: the goods map's member '" + key + "' is not a text; the previous map stays");
            return;
        }
        map.Set(Text(key), Text(value.get<std::string>()));
    }
    goodIdMap = std::move(map);
}

// Changes the cached record in place and returns that same record, so code already holding it sees
// the new flag too.
Ref<CreateRoleRewardResp> ZevPayCache::UpdateCreateRoleGift(bool isRecived)
{
    if (createRoleRewardResp)
        createRoleRewardResp->allRecieved = isRecived;
    return createRoleRewardResp;
}

// Expects the running total, since UpdateCounts overwrites the old count. Nothing happens while
// the event's reply is absent, and a reply stored afterwards does not receive the earlier count.
void ZevPayCache::ZevUpdateLookForCount(int32_t goldLookForCount)
{
    UpdateCounts(lookForGiftResp, goldLookForCount);
}

void ZevPayCache::ZevUpdateHuntSoulCount(int32_t goldHuntSoulCount)
{
    UpdateCounts(huntSoulGiftResp, goldHuntSoulCount);
}

// After this, entry updates are ignored again until their replies are stored anew. A new reply
// field must be added here by hand, or its data outlives the clear.
void ZevPayCache::ZevClear()
{
    // The lists are emptied in place and stay allocated, so they remain usable for merging; other
    // holders of the same list object see it emptied as well. The null checks are needed because
    // the fields are public and can be set to null.
    if (gifts)
        gifts->clear();
    if (growthFundResps)
        growthFundResps->clear();
    goodIdMap.Clear();
    payGiftResp = nullptr;
    buySilver = nullptr;
    buyPower = nullptr;
    monthCard = nullptr;
    lifeTimeCard = nullptr;
    firstPayGift = nullptr;
    vipGiftResp = nullptr;
    vipLevelGiftResp = nullptr;
    growthFundResp = nullptr;
    levelGiftResp = nullptr;
    loginGiftResp = nullptr;
    lookForGiftResp = nullptr;
    payDayGiftResp = nullptr;
    onlineGiftResp = nullptr;
    caiShenResp = nullptr;
    juBaoPenResp = nullptr;
    fightRewardResp = nullptr;
    dailyPayGiftResp = nullptr;
    spendgoldGiftResp = nullptr;
    huntSoulGiftResp = nullptr;
    callOutGiftResp = nullptr;
    createRoleRewardResp = nullptr;
    dayPayLittleResp = nullptr;
    huntHorseInitResp = nullptr;
    huntSoulInitResp = nullptr;
    leiJiLoginGiftResp = nullptr;
}

// Copies the two settings out and then resets them, so the result must be held on to: with a limit
// of 500, the first call returns 500 and a second call without a RestoreKept between them returns
// 0.
ZevPayCache::Kept ZevPayCache::TakeKept()
{
    Kept kept{_isOpenPayment, microsoftPayMoneyLimit};
    _isOpenPayment = false;
    microsoftPayMoneyLimit = 0;
    return kept;
}

// Writes both settings back directly, without going through SetIsOpenPayment, so the SDK hook is
// not called here. Whatever the cache held in these two fields is overwritten.
void ZevPayCache::RestoreKept(const Kept& kept)
{
    _isOpenPayment = kept.isOpenPayment;
    microsoftPayMoneyLimit = kept.microsoftPayMoneyLimit;
}
} // namespace zev
