/*
 * Describes the recharge, gift and timed-event messages to the codec, and gives the state records
 * among them a way to take over another record's values. Each class has an Info() that builds its
 * tag table once and returns the same object afterwards; the registrar at the end receives all of
 * these functions. Messages with the same layout share a table template, so changing a template
 * changes the wire form of each class built from it. The CopyFrom methods update the existing
 * object instead of replacing it, and they differ in how they treat lists, so the helper each one
 * uses matters.
 */
#include "protocol/messages/recharge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/shape_tables.h"

#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// The members every timed event's state starts with, by the same tags.
template <class M> std::vector<FieldOf<M>> TimedEventFields()
{
    // These take tags 1 to 6, so the tables that extend them start their own members at 7; a
    // seventh shared entry would collide with those. The rows are built per class because each
    // FieldOf<M> belongs to one message class.
    return {
        {1, ZEV_MEMBER(timesup)}, {2, ZEV_MEMBER(activityID)},      {3, ZEV_MEMBER(startTime)},
        {4, ZEV_MEMBER(endTime)}, {5, ZEV_MEMBER(startTimeString)}, {6, ZEV_MEMBER(endTimeString)},
    };
}

// For events whose only addition to the shared six members is the gift list. An event with further
// members needs its own table, as ZevPayDayGiftResp has for tag 8.
template <class M> MessageInfo DescribeGiftEvent(std::string_view name)
{
    return Describe<M>(name, TimedEventFields<M>(), {{7, ZEV_MEMBER(huoDongGifts)}});
}

// Serves any reply with exactly these five member names, which at present means the month-card and
// the welfare claim. The name is passed in because the template has no other source for the
// message's name.
template <class M> MessageInfo DescribeMonthCardReply(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(status)},
                                 {2, ZEV_MEMBER(monthCard)},
                                 {3, ZEV_MEMBER(playerInfo)},
                                 {4, ZEV_MEMBER(infos)},
                                 {5, ZEV_MEMBER(packageItems)},
                             });
}

// Takes the common base by reference, so one body serves the different event classes. It does no
// null check: callers test their Ref with CopySourcePresent before dereferencing it. Members that
// a derived event adds, such as totalGift, are left to that event's CopyFrom.
void CopyGiftEvent(HuoDongGiftEvent& to, const HuoDongGiftEvent& from)
{
    to.timesup = from.timesup;
    to.activityID = from.activityID;
    to.startTime = from.startTime;
    to.endTime = from.endTime;
    to.startTimeString = from.startTimeString;
    to.endTimeString = from.endTimeString;
    CopyMatched(to.huoDongGifts, from.huoDongGifts);
}

// The tables of the gold-pot events' records, one per record shape.
template <class M> MessageInfo DescribeGoldPotWin(std::string_view name)
{
    // ZevCaiShenRewardItem and ZevJuBaoPenRewardItem both use this table, so their wire layouts
    // can only change together. The same holds for the three templates that follow.
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(playerName)},
                                 {2, ZEV_MEMBER(useGold)},
                                 {3, ZEV_MEMBER(rewardGold)},
                             });
}

template <class M> MessageInfo DescribeGoldPotWins(std::string_view name)
{
    // The message is a bare wrapper: a single list under tag 1.
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(items)},
                             });
}

template <class M> MessageInfo DescribeGoldPot(std::string_view name)
{
    // The shared event members and these four give ten consecutive tags, 1 to 10.
    return Describe<M>(name, TimedEventFields<M>(),
                       {
                           {7, ZEV_MEMBER(allRecieved)},
                           {8, ZEV_MEMBER(needGold)},
                           {9, ZEV_MEMBER(rewardItemList)},
                           {10, ZEV_MEMBER(vipLevel)},
                       });
}

template <class M> MessageInfo DescribeGoldPotDraw(std::string_view name)
{
    // resp sits between the success value and the player record; the gold won travels separately
    // under tag 4.
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(success)},
                                 {2, ZEV_MEMBER(resp)},
                                 {3, ZEV_MEMBER(playerInfo)},
                                 {4, ZEV_MEMBER(rewardGold)},
                             });
}
} // namespace

const MessageInfo& ZevWelfareItem::Info()
{
    using M = ZevWelfareItem;
    // Rows follow the tags, which need not match the order used elsewhere: id comes last with tag
    // 5, though CopyFrom takes it before the list.
    static const MessageInfo info = Describe<M>("ZevWelfareItem", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(curCount)},
        {3, ZEV_MEMBER(needCount)},
        {4, ZEV_MEMBER(items)},
        {5, ZEV_MEMBER(id)},
    });
    return info;
}

void ZevWelfareItem::CopyFrom(const Ref<ZevWelfareItem>& sou)
{
    // The class name goes along with the pointer, so the check knows which message lacked its
    // source. When it returns false the record keeps all its values.
    if (!CopySourcePresent(sou.get(), "ZevWelfareItem"))
        return;
    status = sou->status;
    curCount = sou->curCount;
    needCount = sou->needCount;
    id = sou->id;
    CopyUnknownFields(*this, *sou);
    // The loop below reads sou->items while adding to items. With one and the same record that
    // list would grow while being walked, so a self-copy has to stop here.
    if (sou.get() == this)
        return;
    // Own copies: the month-card panel changes its records without touching the reply's.
    if (items.IsNull())
        items = List<Ref<ZevRewardItem>>::New();
    for (const auto& item : sou->items)
    {
        // A record is created even for a null entry, so positions are kept: a source list of A,
        // null, B adds a copy of A, a default record and a copy of B.
        auto copy = MakeRef<ZevRewardItem>();
        if (item)
            copy->CopyFrom(item);
        items.Add(std::move(copy));
    }
}

const MessageInfo& ZevFirstPayGiftResp::Info()
{
    using M = ZevFirstPayGiftResp;
    // field::Absent sets this list apart from the reward lists of most other messages here. The
    // same mark appears in ConditionalRewardResp and DayPayLittleRewardResp, and it should agree
    // with how the class initialises the member.
    static const MessageInfo info = Describe<M>("ZevFirstPayGiftResp", {
        {1, ZEV_MEMBER(ReceivedStatus)},
        {2, ZEV_MEMBER(rewardItemList), field::Absent},
    });
    return info;
}

void ZevFirstPayGiftResp::CopyFrom(const Ref<ZevFirstPayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFirstPayGiftResp"))
        return;
    ReceivedStatus = sou->ReceivedStatus;
    // The list goes through CopyCloned instead of being assigned, unlike the plain value above it.
    CopyCloned(rewardItemList, sou->rewardItemList);
}

const MessageInfo& ZevRewardFirstPayGiftReq::Info()
{
    using M = ZevRewardFirstPayGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardFirstPayGiftReq", {
        {1, ZEV_MEMBER(val)},
    });
    return info;
}

const MessageInfo& ZevRewardFirstPayGiftResp::Info()
{
    using M = ZevRewardFirstPayGiftResp;
    // The order used here, outcome, refreshed state, player record, infos and packageItems, recurs
    // in several claim replies below, but not in all of them; check the tags of each before
    // reusing a table.
    static const MessageInfo info = Describe<M>("ZevRewardFirstPayGiftResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(firstPayGift)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevMonthCardResp::Info()
{
    using M = ZevMonthCardResp;
    static const MessageInfo info = Describe<M>("ZevMonthCardResp", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(received)},
        {3, ZEV_MEMBER(remainDays)},
        {4, ZEV_MEMBER(rewardItemList)},
        {5, ZEV_MEMBER(monthCardGiftStatus)},
        {6, ZEV_MEMBER(buyItemList)},
        {7, ZEV_MEMBER(count)},
        {8, ZEV_MEMBER(items)},
    });
    return info;
}

// Covers all eight members of the table. The three lists go through CopyCloned and the rest are
// assigned, so a new list member needs the helper call and not just an assignment.
void ZevMonthCardResp::CopyFrom(const Ref<ZevMonthCardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevMonthCardResp"))
        return;
    id = sou->id;
    received = sou->received;
    remainDays = sou->remainDays;
    CopyCloned(rewardItemList, sou->rewardItemList);
    monthCardGiftStatus = sou->monthCardGiftStatus;
    CopyCloned(buyItemList, sou->buyItemList);
    count = sou->count;
    CopyCloned(items, sou->items);
}

const MessageInfo& ZevRewardMonthCardResp::Info()
{
    // M is given as a template argument and again as text; the two must name the same class, since
    // the compiler cannot compare them.
    static const MessageInfo info = DescribeMonthCardReply<ZevRewardMonthCardResp>("ZevRewardMonthCardResp");
    return info;
}

const MessageInfo& ZevRewardMonthCardGiftResp::Info()
{
    using M = ZevRewardMonthCardGiftResp;
    // Not built with DescribeMonthCardReply: tag 1 is success instead of status, tag 2 is
    // monthCardResp instead of monthCard, and a reward list is added under tag 6.
    static const MessageInfo info = Describe<M>("ZevRewardMonthCardGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(monthCardResp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(rewardItemList)},
    });
    return info;
}

const MessageInfo& RewardWelfareReq::Info()
{
    using M = RewardWelfareReq;
    static const MessageInfo info = Describe<M>("RewardWelfareReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& ZevRewardWelfareResp::Info()
{
    // The welfare claim reuses the month-card layout, so its tag 2 member is called monthCard as
    // well. Renaming that member in one of the two classes would stop the shared template from
    // compiling for it.
    static const MessageInfo info = DescribeMonthCardReply<ZevRewardWelfareResp>("ZevRewardWelfareResp");
    return info;
}

const MessageInfo& LifeTimeCardResp::Info()
{
    using M = LifeTimeCardResp;
    static const MessageInfo info = Describe<M>("LifeTimeCardResp", {
        {1, ZEV_MEMBER(received)},
        {2, ZEV_MEMBER(isbuy)},
        {3, ZEV_MEMBER(rewardItemList)},
        {4, ZEV_MEMBER(lifeTimeCardGiftStatus)},
        {5, ZEV_MEMBER(buyItemList)},
    });
    return info;
}

// Follows the same pattern as ZevMonthCardResp::CopyFrom, with both item lists cloned and the
// remaining three members assigned.
void LifeTimeCardResp::CopyFrom(const Ref<LifeTimeCardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "LifeTimeCardResp"))
        return;
    received = sou->received;
    isbuy = sou->isbuy;
    CopyCloned(rewardItemList, sou->rewardItemList);
    lifeTimeCardGiftStatus = sou->lifeTimeCardGiftStatus;
    CopyCloned(buyItemList, sou->buyItemList);
}

const MessageInfo& RewardLifeTimeCardResp::Info()
{
    using M = RewardLifeTimeCardResp;
    // The tags match those of DescribeMonthCardReply, but the member under tag 2 is lifeTimeCard,
    // and a shared template needs the same member name in each class.
    static const MessageInfo info = Describe<M>("RewardLifeTimeCardResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(lifeTimeCard)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& RewardLifeTimeCardGiftResp::Info()
{
    using M = RewardLifeTimeCardGiftResp;
    static const MessageInfo info = Describe<M>("RewardLifeTimeCardGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(lifeTimeCardResp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(rewardItemList)},
    });
    return info;
}

const MessageInfo& ZevVIPGiftResp::Info()
{
    using M = ZevVIPGiftResp;
    static const MessageInfo info = Describe<M>("ZevVIPGiftResp", {
        {1, ZEV_MEMBER(received)},
        {2, ZEV_MEMBER(rewardItemList)},
    });
    return info;
}

void ZevVIPGiftResp::CopyFrom(const Ref<ZevVIPGiftResp>& sou)
{
    // The Ref is passed on unchecked, so a missing source is left to CopyEveryMember. No member is
    // listed here, which means a new one needs no edit in this method.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevRewardVIPGiftResp::Info()
{
    using M = ZevRewardVIPGiftResp;
    // This reply has no infos member, so packageItems takes tag 4 here, where the first-pay and
    // month-card replies carry it under tag 5.
    static const MessageInfo info = Describe<M>("ZevRewardVIPGiftResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(vipGiftResp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevGrowthFundLevelItem::Info()
{
    using M = ZevGrowthFundLevelItem;
    static const MessageInfo info = Describe<M>("ZevGrowthFundLevelItem", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(level)},
        {3, ZEV_MEMBER(gold)},
    });
    return info;
}

void ZevGrowthFundLevelItem::CopyFrom(const Ref<ZevGrowthFundLevelItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevGrowthFundResp::Info()
{
    using M = ZevGrowthFundResp;
    static const MessageInfo info = Describe<M>("ZevGrowthFundResp", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(isBought)},
        {3, ZEV_MEMBER(levelItems)},
    });
    return info;
}

void ZevGrowthFundResp::CopyFrom(const Ref<ZevGrowthFundResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGrowthFundResp"))
        return;
    id = sou->id;
    isBought = sou->isBought;
    // The level list uses CopyRefilled, while the other copies here use CopyCloned, CopyMatched or
    // their own code. These are separate helpers, so one should not be swapped for another without
    // comparing what they do to records already in the target list.
    CopyRefilled(levelItems, sou->levelItems);
}

const MessageInfo& ZevRewardGrowthFundReq::Info()
{
    using M = ZevRewardGrowthFundReq;
    // A fund id alone is not enough for a claim: the level picks one of the entries that
    // ZevGrowthFundResp lists in levelItems.
    static const MessageInfo info = Describe<M>("ZevRewardGrowthFundReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(level)},
    });
    return info;
}

const MessageInfo& ZevRewardGrowthFundResp::Info()
{
    using M = ZevRewardGrowthFundResp;
    static const MessageInfo info = Describe<M>("ZevRewardGrowthFundResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(resp)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevHuoDongGift::Info()
{
    using M = ZevHuoDongGift;
    static const MessageInfo info = Describe<M>("ZevHuoDongGift", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(count)},
        {3, ZEV_MEMBER(needCount)},
        {4, ZEV_MEMBER(ReceivedStatus)},
        {5, ZEV_MEMBER(rewarItemList)},
        {6, ZEV_MEMBER(subTaskId)},
    });
    return info;
}

void ZevHuoDongGift::CopyFrom(const Ref<ZevHuoDongGift>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuoDongGift"))
        return;
    id = sou->id;
    count = sou->count;
    needCount = sou->needCount;
    ReceivedStatus = sou->ReceivedStatus;
    // The list is assigned as a whole; this method creates no new reward records, in contrast to
    // ZevWelfareItem::CopyFrom, which clones entry by entry.
    rewarItemList = sou->rewarItemList;
}

const MessageInfo& ZevPayGiftResp::Info()
{
    static const MessageInfo info = DescribeGiftEvent<ZevPayGiftResp>("ZevPayGiftResp");
    return info;
}

void ZevPayGiftResp::CopyFrom(const Ref<ZevPayGiftResp>& sou)
{
    // The check has to come first because the call dereferences sou. On a missing source the event
    // keeps its old times and gifts.
    if (CopySourcePresent(sou.get(), "ZevPayGiftResp"))
        CopyGiftEvent(*this, *sou);
}

const MessageInfo& ZevPayDayGiftResp::Info()
{
    using M = ZevPayDayGiftResp;
    // The gift list keeps tag 7 as in DescribeGiftEvent, and the table is written out only because
    // totalGift follows under tag 8.
    static const MessageInfo info = Describe<M>("ZevPayDayGiftResp", TimedEventFields<M>(),
                                                {
                                                    {7, ZEV_MEMBER(huoDongGifts)},
                                                    {8, ZEV_MEMBER(totalGift)},
                                                });
    return info;
}

void ZevPayDayGiftResp::CopyFrom(const Ref<ZevPayDayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPayDayGiftResp"))
        return;
    CopyGiftEvent(*this, *sou);
    // Updates the record already held, so anyone holding that totalGift sees the new values. Both
    // sides must have one: if either is null, the current member stays as it is. When both refer
    // to the same record the copy is skipped.
    if (totalGift && sou->totalGift && totalGift != sou->totalGift)
        totalGift->CopyFrom(sou->totalGift);
}

const MessageInfo& ZevDailyPayGiftResp::Info()
{
    static const MessageInfo info = DescribeGiftEvent<ZevDailyPayGiftResp>("ZevDailyPayGiftResp");
    return info;
}

void ZevDailyPayGiftResp::CopyFrom(const Ref<ZevDailyPayGiftResp>& sou)
{
    if (CopySourcePresent(sou.get(), "ZevDailyPayGiftResp"))
        CopyGiftEvent(*this, *sou);
}

const MessageInfo& ZevSpendGoldGiftResp::Info()
{
    static const MessageInfo info = DescribeGiftEvent<ZevSpendGoldGiftResp>("ZevSpendGoldGiftResp");
    return info;
}

// Does not go through CopyGiftEvent. It takes timesup, activityID and the gifts, while the four
// start and end time members keep the values they had before the call.
void ZevSpendGoldGiftResp::CopyFrom(const Ref<ZevSpendGoldGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevSpendGoldGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
}

const MessageInfo& ZevHuntSoulGiftResp::Info()
{
    static const MessageInfo info = DescribeGiftEvent<ZevHuntSoulGiftResp>("ZevHuntSoulGiftResp");
    return info;
}

void ZevHuntSoulGiftResp::CopyFrom(const Ref<ZevHuntSoulGiftResp>& sou)
{
    if (CopySourcePresent(sou.get(), "ZevHuntSoulGiftResp"))
        CopyGiftEvent(*this, *sou);
}

const MessageInfo& ZevLookForGiftResp::Info()
{
    static const MessageInfo info = DescribeGiftEvent<ZevLookForGiftResp>("ZevLookForGiftResp");
    return info;
}

void ZevLookForGiftResp::CopyFrom(const Ref<ZevLookForGiftResp>& sou)
{
    if (CopySourcePresent(sou.get(), "ZevLookForGiftResp"))
        CopyGiftEvent(*this, *sou);
}

const MessageInfo& ZevGetHuoDongGiftReq::Info()
{
    using M = ZevGetHuoDongGiftReq;
    // Tags have meaning only within one message: activityID is tag 1 in this request but tag 2 in
    // the timed events, so these rows cannot be borrowed from TimedEventFields.
    static const MessageInfo info = Describe<M>("ZevGetHuoDongGiftReq", {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(giftID)},
    });
    return info;
}

const MessageInfo& ZevGetHuoDongGiftResp::Info()
{
    // All rows come from GiftClaimFields, which is not local to this source, so an edit to that
    // helper changes this message's wire layout too.
    static const MessageInfo info =
        Describe<ZevGetHuoDongGiftResp>("ZevGetHuoDongGiftResp", GiftClaimFields<ZevGetHuoDongGiftResp>());
    return info;
}

const MessageInfo& ZevConditionGiftReq::Info()
{
    using M = ZevConditionGiftReq;
    static const MessageInfo info = Describe<M>("ZevConditionGiftReq", {
        {1, ZEV_MEMBER(itemId)},
    });
    return info;
}

const MessageInfo& ConditionalRewardResp::Info()
{
    using M = ConditionalRewardResp;
    // Three lists carry field::Absent here: the conditional gifts, infos and packageItems.
    static const MessageInfo info = Describe<M>("ConditionalRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(conditionGiftResps), field::Absent},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos), field::Absent},
        {5, ZEV_MEMBER(packageItems), field::Absent},
    });
    return info;
}

const MessageInfo& ZevBuyGiftShowItem::Info()
{
    using M = ZevBuyGiftShowItem;
    static const MessageInfo info = Describe<M>("ZevBuyGiftShowItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(itemId)},
        {3, ZEV_MEMBER(price)},
        {4, ZEV_MEMBER(point)},
        {5, ZEV_MEMBER(items)},
    });
    return info;
}

const MessageInfo& ZevBuyGiftResp::Info()
{
    using M = ZevBuyGiftResp;
    // The player record comes first, under tag 1, and there is no success or status member.
    // ZevCheckBuyGiftResp has a buyGiftResp member of its own under tag 4, next to its
    // hasRewardItem.
    static const MessageInfo info = Describe<M>("ZevBuyGiftResp", {
        {1, ZEV_MEMBER(playerInfo)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(items)},
        {4, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& ZevCheckBuyGiftResp::Info()
{
    using M = ZevCheckBuyGiftResp;
    static const MessageInfo info = Describe<M>("ZevCheckBuyGiftResp", {
        {1, ZEV_MEMBER(hasShowItem)},
        {2, ZEV_MEMBER(showItem)},
        {3, ZEV_MEMBER(hasRewardItem)},
        {4, ZEV_MEMBER(buyGiftResp)},
    });
    return info;
}

const MessageInfo& ZevDayPayLittleItem::Info()
{
    using M = ZevDayPayLittleItem;
    static const MessageInfo info = Describe<M>("ZevDayPayLittleItem", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(id)},
        {3, ZEV_MEMBER(accMoney)},
        {4, ZEV_MEMBER(rewardItems)},
        {5, ZEV_MEMBER(title1)},
        {6, ZEV_MEMBER(title2)},
        {7, ZEV_MEMBER(desc)},
    });
    return info;
}

// All seven members of the table are taken, with the reward list cloned and the texts and numbers
// assigned. A later change to the table needs a matching line here.
void ZevDayPayLittleItem::CopyFrom(const Ref<ZevDayPayLittleItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDayPayLittleItem"))
        return;
    status = sou->status;
    id = sou->id;
    accMoney = sou->accMoney;
    CopyCloned(rewardItems, sou->rewardItems);
    title1 = sou->title1;
    title2 = sou->title2;
    desc = sou->desc;
}

const MessageInfo& ZevDayPayLittleReq::Info()
{
    using M = ZevDayPayLittleReq;
    static const MessageInfo info = Describe<M>("ZevDayPayLittleReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& ZevDayPayLittleResp::Info()
{
    using M = ZevDayPayLittleResp;
    static const MessageInfo info = Describe<M>("ZevDayPayLittleResp", {
        {1, ZEV_MEMBER(items)},
        {2, ZEV_MEMBER(isShow)},
    });
    return info;
}

void ZevDayPayLittleResp::CopyFrom(const Ref<ZevDayPayLittleResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDayPayLittleResp"))
        return;
    // Cloning the items keeps this in step with ZevDayPayLittleItem::CopyFrom, which clones each
    // item's own reward list in turn.
    CopyCloned(items, sou->items);
    isShow = sou->isShow;
}

const MessageInfo& DayPayLittleRewardResp::Info()
{
    using M = DayPayLittleRewardResp;
    // infos and packageItems are marked field::Absent as in ConditionalRewardResp, whereas the
    // month-card replies list the same two members without the mark.
    static const MessageInfo info = Describe<M>("DayPayLittleRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos), field::Absent},
        {4, ZEV_MEMBER(packageItems), field::Absent},
    });
    return info;
}

const MessageInfo& ZevCaiShenRewardItem::Info()
{
    // First of two parallel message families, ZevCaiShen and ZevJuBaoPen. Each has a win, a list
    // of wins, an event state and a draw reply, and each pair shares one template while keeping
    // its own message name.
    static const MessageInfo info = DescribeGoldPotWin<ZevCaiShenRewardItem>("ZevCaiShenRewardItem");
    return info;
}

const MessageInfo& ZevCaiShenRewardItemList::Info()
{
    static const MessageInfo info = DescribeGoldPotWins<ZevCaiShenRewardItemList>("ZevCaiShenRewardItemList");
    return info;
}

const MessageInfo& ZevCaiShenResp::Info()
{
    static const MessageInfo info = DescribeGoldPot<ZevCaiShenResp>("ZevCaiShenResp");
    return info;
}

void ZevCaiShenResp::CopyFrom(const Ref<ZevCaiShenResp>& sou)
{
    // Unlike the gift events, which list their members in CopyGiftEvent, the gold-pot states leave
    // the whole copy to CopyEveryMember, including the null case.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevRewardCaiShenResp::Info()
{
    static const MessageInfo info = DescribeGoldPotDraw<ZevRewardCaiShenResp>("ZevRewardCaiShenResp");
    return info;
}

const MessageInfo& ZevJuBaoPenRewardItem::Info()
{
    static const MessageInfo info = DescribeGoldPotWin<ZevJuBaoPenRewardItem>("ZevJuBaoPenRewardItem");
    return info;
}

const MessageInfo& ZevJuBaoPenRewardItemList::Info()
{
    static const MessageInfo info = DescribeGoldPotWins<ZevJuBaoPenRewardItemList>("ZevJuBaoPenRewardItemList");
    return info;
}

const MessageInfo& ZevJuBaoPenResp::Info()
{
    static const MessageInfo info = DescribeGoldPot<ZevJuBaoPenResp>("ZevJuBaoPenResp");
    return info;
}

void ZevJuBaoPenResp::CopyFrom(const Ref<ZevJuBaoPenResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevRewardJuBaoPenResp::Info()
{
    // Differs from ZevRewardCaiShenResp only in class and message name as far as the table goes;
    // the tags come from the same template.
    static const MessageInfo info = DescribeGoldPotDraw<ZevRewardJuBaoPenResp>("ZevRewardJuBaoPenResp");
    return info;
}

const MessageInfo& ZevCallOutGiftResp::Info()
{
    using M = ZevCallOutGiftResp;
    // Has event times but does not start with TimedEventFields, because the tags differ: timesup
    // is 10 here and 1 there, and tag 1 is giftId. Only startTimeString and endTimeString happen
    // to have the same tags, 5 and 6, in both.
    static const MessageInfo info = Describe<M>("ZevCallOutGiftResp", {
        {1, ZEV_MEMBER(giftId)},
        {2, ZEV_MEMBER(description)},
        {3, ZEV_MEMBER(ruleContent)},
        {4, ZEV_MEMBER(content)},
        {5, ZEV_MEMBER(startTimeString)},
        {6, ZEV_MEMBER(endTimeString)},
        {7, ZEV_MEMBER(rewardItemList)},
        {8, ZEV_MEMBER(status)},
        {9, ZEV_MEMBER(reminTime)},
        {10, ZEV_MEMBER(timesup)},
    });
    return info;
}

// Takes seven of the ten members. description, ruleContent and content are not assigned, so texts
// already held here survive an update.
void ZevCallOutGiftResp::CopyFrom(const Ref<ZevCallOutGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevCallOutGiftResp"))
        return;
    giftId = sou->giftId;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyCloned(rewardItemList, sou->rewardItemList);
    status = sou->status;
    reminTime = sou->reminTime;
    timesup = sou->timesup;
}

const MessageInfo& CallOutGiftRewardsReq::Info()
{
    using M = CallOutGiftRewardsReq;
    static const MessageInfo info = Describe<M>("CallOutGiftRewardsReq", {
        {1, ZEV_MEMBER(giftId)},
    });
    return info;
}

const MessageInfo& ZevRewardCallOutGiftResp::Info()
{
    using M = ZevRewardCallOutGiftResp;
    // packageItems comes before playerInfo and infos here, under tag 2, and status closes the
    // message under tag 5. In the first-pay reply status is tag 1 and packageItems tag 5, so the
    // two tables are not interchangeable.
    static const MessageInfo info = Describe<M>("ZevRewardCallOutGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(packageItems)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(status)},
    });
    return info;
}

namespace recharge_records
{
// Names the Info function of each message class defined above; a new class has to be added by
// hand, since nothing else in this source registers it. Function addresses are passed instead of
// finished tables, and each table is a local static, so it is built whenever it is first asked
// for, even during start-up. The enclosing namespace keeps the name registrar apart from the
// objects of the same name in other message sources.
const MessageRegistrar registrar{
    &ZevWelfareItem::Info, &ZevFirstPayGiftResp::Info, &ZevRewardFirstPayGiftReq::Info,
    &ZevRewardFirstPayGiftResp::Info, &ZevMonthCardResp::Info, &ZevRewardMonthCardResp::Info,
    &ZevRewardMonthCardGiftResp::Info, &RewardWelfareReq::Info, &ZevRewardWelfareResp::Info, &LifeTimeCardResp::Info,
    &RewardLifeTimeCardResp::Info, &RewardLifeTimeCardGiftResp::Info, &ZevVIPGiftResp::Info,
    &ZevRewardVIPGiftResp::Info, &ZevGrowthFundLevelItem::Info, &ZevGrowthFundResp::Info,
    &ZevRewardGrowthFundReq::Info, &ZevRewardGrowthFundResp::Info, &ZevHuoDongGift::Info, &ZevPayGiftResp::Info,
    &ZevPayDayGiftResp::Info, &ZevDailyPayGiftResp::Info, &ZevSpendGoldGiftResp::Info, &ZevHuntSoulGiftResp::Info,
    &ZevLookForGiftResp::Info, &ZevGetHuoDongGiftReq::Info, &ZevGetHuoDongGiftResp::Info, &ZevConditionGiftReq::Info,
    &ConditionalRewardResp::Info, &ZevBuyGiftShowItem::Info, &ZevBuyGiftResp::Info, &ZevCheckBuyGiftResp::Info,
    &ZevDayPayLittleItem::Info, &ZevDayPayLittleReq::Info, &ZevDayPayLittleResp::Info, &DayPayLittleRewardResp::Info,
    &ZevCaiShenRewardItem::Info, &ZevCaiShenRewardItemList::Info, &ZevCaiShenResp::Info, &ZevRewardCaiShenResp::Info,
    &ZevJuBaoPenRewardItem::Info, &ZevJuBaoPenRewardItemList::Info, &ZevJuBaoPenResp::Info,
    &ZevRewardJuBaoPenResp::Info, &ZevCallOutGiftResp::Info, &CallOutGiftRewardsReq::Info,
    &ZevRewardCallOutGiftResp::Info};
} // namespace recharge_records
} // namespace zev
