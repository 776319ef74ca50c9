#include "protocol/messages/recharge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& ZevWelfareItem::Info()
{
    using M = ZevWelfareItem;
    static const MessageInfo info = Describe<M>("ZevWelfareItem", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::needCount),
        Field(4, &M::items),
        Field(5, &M::id),
    });
    return info;
}

void ZevWelfareItem::CopyFrom(const Ref<ZevWelfareItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWelfareItem"))
        return;
    status = sou->status;
    curCount = sou->curCount;
    needCount = sou->needCount;
    items = sou->items;
    id = sou->id;
}

const MessageInfo& ZevFirstPayGiftResp::Info()
{
    using M = ZevFirstPayGiftResp;
    static const MessageInfo info = Describe<M>("ZevFirstPayGiftResp", {
        Field(1, &M::ReceivedStatus),
        Field(2, &M::rewardItemList, field::Absent),
    });
    return info;
}

void ZevFirstPayGiftResp::CopyFrom(const Ref<ZevFirstPayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFirstPayGiftResp"))
        return;
    ReceivedStatus = sou->ReceivedStatus;
    CopyCloned(rewardItemList, sou->rewardItemList);
}

const MessageInfo& ZevRewardFirstPayGiftReq::Info()
{
    using M = ZevRewardFirstPayGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardFirstPayGiftReq", {
        Field(1, &M::val),
    });
    return info;
}

const MessageInfo& ZevRewardFirstPayGiftResp::Info()
{
    using M = ZevRewardFirstPayGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardFirstPayGiftResp", {
        Field(1, &M::status),
        Field(2, &M::firstPayGift),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevMonthCardResp::Info()
{
    using M = ZevMonthCardResp;
    static const MessageInfo info = Describe<M>("ZevMonthCardResp", {
        Field(1, &M::id),
        Field(2, &M::received),
        Field(3, &M::remainDays),
        Field(4, &M::rewardItemList),
        Field(5, &M::monthCardGiftStatus),
        Field(6, &M::buyItemList),
        Field(7, &M::count),
        Field(8, &M::items),
    });
    return info;
}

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
    using M = ZevRewardMonthCardResp;
    static const MessageInfo info = Describe<M>("ZevRewardMonthCardResp", {
        Field(1, &M::status),
        Field(2, &M::monthCard),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevRewardMonthCardGiftResp::Info()
{
    using M = ZevRewardMonthCardGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardMonthCardGiftResp", {
        Field(1, &M::success),
        Field(2, &M::monthCardResp),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::rewardItemList),
    });
    return info;
}

const MessageInfo& RewardWelfareReq::Info()
{
    using M = RewardWelfareReq;
    static const MessageInfo info = Describe<M>("RewardWelfareReq", {
        Field(1, &M::id),
    });
    return info;
}

const MessageInfo& ZevRewardWelfareResp::Info()
{
    using M = ZevRewardWelfareResp;
    static const MessageInfo info = Describe<M>("ZevRewardWelfareResp", {
        Field(1, &M::status),
        Field(2, &M::monthCard),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& LifeTimeCardResp::Info()
{
    using M = LifeTimeCardResp;
    static const MessageInfo info = Describe<M>("LifeTimeCardResp", {
        Field(1, &M::received),
        Field(2, &M::isbuy),
        Field(3, &M::rewardItemList),
        Field(4, &M::lifeTimeCardGiftStatus),
        Field(5, &M::buyItemList),
    });
    return info;
}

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
    static const MessageInfo info = Describe<M>("RewardLifeTimeCardResp", {
        Field(1, &M::status),
        Field(2, &M::lifeTimeCard),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& RewardLifeTimeCardGiftResp::Info()
{
    using M = RewardLifeTimeCardGiftResp;
    static const MessageInfo info = Describe<M>("RewardLifeTimeCardGiftResp", {
        Field(1, &M::success),
        Field(2, &M::lifeTimeCardResp),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::rewardItemList),
    });
    return info;
}

const MessageInfo& ZevVIPGiftResp::Info()
{
    using M = ZevVIPGiftResp;
    static const MessageInfo info = Describe<M>("ZevVIPGiftResp", {
        Field(1, &M::received),
        Field(2, &M::rewardItemList),
    });
    return info;
}

void ZevVIPGiftResp::CopyFrom(const Ref<ZevVIPGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevVIPGiftResp"))
        return;
    received = sou->received;
    rewardItemList = sou->rewardItemList;
}

const MessageInfo& ZevRewardVIPGiftResp::Info()
{
    using M = ZevRewardVIPGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardVIPGiftResp", {
        Field(1, &M::status),
        Field(2, &M::vipGiftResp),
        Field(3, &M::playerInfo),
        Field(4, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevGrowthFundLevelItem::Info()
{
    using M = ZevGrowthFundLevelItem;
    static const MessageInfo info = Describe<M>("ZevGrowthFundLevelItem", {
        Field(1, &M::status),
        Field(2, &M::level),
        Field(3, &M::gold),
    });
    return info;
}

void ZevGrowthFundLevelItem::CopyFrom(const Ref<ZevGrowthFundLevelItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGrowthFundLevelItem"))
        return;
    status = sou->status;
    level = sou->level;
    gold = sou->gold;
}

const MessageInfo& ZevGrowthFundResp::Info()
{
    using M = ZevGrowthFundResp;
    static const MessageInfo info = Describe<M>("ZevGrowthFundResp", {
        Field(1, &M::id),
        Field(2, &M::isBought),
        Field(3, &M::levelItems),
    });
    return info;
}

void ZevGrowthFundResp::CopyFrom(const Ref<ZevGrowthFundResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGrowthFundResp"))
        return;
    id = sou->id;
    isBought = sou->isBought;
    CopyRefilled(levelItems, sou->levelItems);
}

const MessageInfo& ZevRewardGrowthFundReq::Info()
{
    using M = ZevRewardGrowthFundReq;
    static const MessageInfo info = Describe<M>("ZevRewardGrowthFundReq", {
        Field(1, &M::id),
        Field(2, &M::level),
    });
    return info;
}

const MessageInfo& ZevRewardGrowthFundResp::Info()
{
    using M = ZevRewardGrowthFundResp;
    static const MessageInfo info = Describe<M>("ZevRewardGrowthFundResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevHuoDongGift::Info()
{
    using M = ZevHuoDongGift;
    static const MessageInfo info = Describe<M>("ZevHuoDongGift", {
        Field(1, &M::id),
        Field(2, &M::count),
        Field(3, &M::needCount),
        Field(4, &M::ReceivedStatus),
        Field(5, &M::rewarItemList),
        Field(6, &M::subTaskId),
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
    rewarItemList = sou->rewarItemList;
}

const MessageInfo& ZevPayGiftResp::Info()
{
    using M = ZevPayGiftResp;
    static const MessageInfo info = Describe<M>("ZevPayGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
    });
    return info;
}

void ZevPayGiftResp::CopyFrom(const Ref<ZevPayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPayGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
}

const MessageInfo& ZevPayDayGiftResp::Info()
{
    using M = ZevPayDayGiftResp;
    static const MessageInfo info = Describe<M>("ZevPayDayGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
        Field(8, &M::totalGift),
    });
    return info;
}

void ZevPayDayGiftResp::CopyFrom(const Ref<ZevPayDayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPayDayGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
    if (totalGift && sou->totalGift && totalGift != sou->totalGift)
        totalGift->CopyFrom(sou->totalGift);
}

const MessageInfo& ZevDailyPayGiftResp::Info()
{
    using M = ZevDailyPayGiftResp;
    static const MessageInfo info = Describe<M>("ZevDailyPayGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
    });
    return info;
}

void ZevDailyPayGiftResp::CopyFrom(const Ref<ZevDailyPayGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDailyPayGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
}

const MessageInfo& ZevSpendGoldGiftResp::Info()
{
    using M = ZevSpendGoldGiftResp;
    static const MessageInfo info = Describe<M>("ZevSpendGoldGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
    });
    return info;
}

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
    using M = ZevHuntSoulGiftResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
    });
    return info;
}

void ZevHuntSoulGiftResp::CopyFrom(const Ref<ZevHuntSoulGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuntSoulGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
}

const MessageInfo& ZevLookForGiftResp::Info()
{
    using M = ZevLookForGiftResp;
    static const MessageInfo info = Describe<M>("ZevLookForGiftResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::huoDongGifts),
    });
    return info;
}

void ZevLookForGiftResp::CopyFrom(const Ref<ZevLookForGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLookForGiftResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    CopyMatched(huoDongGifts, sou->huoDongGifts);
}

const MessageInfo& ZevGetHuoDongGiftReq::Info()
{
    using M = ZevGetHuoDongGiftReq;
    static const MessageInfo info = Describe<M>("ZevGetHuoDongGiftReq", {
        Field(1, &M::activityID),
        Field(2, &M::giftID),
    });
    return info;
}

const MessageInfo& ZevGetHuoDongGiftResp::Info()
{
    using M = ZevGetHuoDongGiftResp;
    static const MessageInfo info = Describe<M>("ZevGetHuoDongGiftResp", {
        Field(1, &M::success),
        Field(2, &M::gift),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevConditionGiftReq::Info()
{
    using M = ZevConditionGiftReq;
    static const MessageInfo info = Describe<M>("ZevConditionGiftReq", {
        Field(1, &M::itemId),
    });
    return info;
}

const MessageInfo& ConditionalRewardResp::Info()
{
    using M = ConditionalRewardResp;
    static const MessageInfo info = Describe<M>("ConditionalRewardResp", {
        Field(1, &M::success),
        Field(2, &M::conditionGiftResps, field::Absent),
        Field(3, &M::playerInfo),
        Field(4, &M::infos, field::Absent),
        Field(5, &M::packageItems, field::Absent),
    });
    return info;
}

const MessageInfo& ZevBuyGiftShowItem::Info()
{
    using M = ZevBuyGiftShowItem;
    static const MessageInfo info = Describe<M>("ZevBuyGiftShowItem", {
        Field(1, &M::id),
        Field(2, &M::itemId),
        Field(3, &M::price),
        Field(4, &M::point),
        Field(5, &M::items),
    });
    return info;
}

const MessageInfo& ZevBuyGiftResp::Info()
{
    using M = ZevBuyGiftResp;
    static const MessageInfo info = Describe<M>("ZevBuyGiftResp", {
        Field(1, &M::playerInfo),
        Field(2, &M::wuJiangs),
        Field(3, &M::items),
        Field(4, &M::rewardItems),
    });
    return info;
}

const MessageInfo& ZevCheckBuyGiftResp::Info()
{
    using M = ZevCheckBuyGiftResp;
    static const MessageInfo info = Describe<M>("ZevCheckBuyGiftResp", {
        Field(1, &M::hasShowItem),
        Field(2, &M::showItem),
        Field(3, &M::hasRewardItem),
        Field(4, &M::buyGiftResp),
    });
    return info;
}

const MessageInfo& ZevDayPayLittleItem::Info()
{
    using M = ZevDayPayLittleItem;
    static const MessageInfo info = Describe<M>("ZevDayPayLittleItem", {
        Field(1, &M::status),
        Field(2, &M::id),
        Field(3, &M::accMoney),
        Field(4, &M::rewardItems),
        Field(5, &M::title1),
        Field(6, &M::title2),
        Field(7, &M::desc),
    });
    return info;
}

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
        Field(1, &M::id),
    });
    return info;
}

const MessageInfo& ZevDayPayLittleResp::Info()
{
    using M = ZevDayPayLittleResp;
    static const MessageInfo info = Describe<M>("ZevDayPayLittleResp", {
        Field(1, &M::items),
        Field(2, &M::isShow),
    });
    return info;
}

void ZevDayPayLittleResp::CopyFrom(const Ref<ZevDayPayLittleResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDayPayLittleResp"))
        return;
    CopyCloned(items, sou->items);
    isShow = sou->isShow;
}

const MessageInfo& DayPayLittleRewardResp::Info()
{
    using M = DayPayLittleRewardResp;
    static const MessageInfo info = Describe<M>("DayPayLittleRewardResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::infos, field::Absent),
        Field(4, &M::packageItems, field::Absent),
    });
    return info;
}

const MessageInfo& ZevCaiShenRewardItem::Info()
{
    using M = ZevCaiShenRewardItem;
    static const MessageInfo info = Describe<M>("ZevCaiShenRewardItem", {
        Field(1, &M::playerName),
        Field(2, &M::useGold),
        Field(3, &M::rewardGold),
    });
    return info;
}

const MessageInfo& ZevCaiShenRewardItemList::Info()
{
    using M = ZevCaiShenRewardItemList;
    static const MessageInfo info = Describe<M>("ZevCaiShenRewardItemList", {
        Field(1, &M::items),
    });
    return info;
}

const MessageInfo& ZevCaiShenResp::Info()
{
    using M = ZevCaiShenResp;
    static const MessageInfo info = Describe<M>("ZevCaiShenResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::allRecieved),
        Field(8, &M::needGold),
        Field(9, &M::rewardItemList),
        Field(10, &M::vipLevel),
    });
    return info;
}

void ZevCaiShenResp::CopyFrom(const Ref<ZevCaiShenResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevCaiShenResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    allRecieved = sou->allRecieved;
    needGold = sou->needGold;
    rewardItemList = sou->rewardItemList;
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevRewardCaiShenResp::Info()
{
    using M = ZevRewardCaiShenResp;
    static const MessageInfo info = Describe<M>("ZevRewardCaiShenResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
        Field(4, &M::rewardGold),
    });
    return info;
}

const MessageInfo& ZevJuBaoPenRewardItem::Info()
{
    using M = ZevJuBaoPenRewardItem;
    static const MessageInfo info = Describe<M>("ZevJuBaoPenRewardItem", {
        Field(1, &M::playerName),
        Field(2, &M::useGold),
        Field(3, &M::rewardGold),
    });
    return info;
}

const MessageInfo& ZevJuBaoPenRewardItemList::Info()
{
    using M = ZevJuBaoPenRewardItemList;
    static const MessageInfo info = Describe<M>("ZevJuBaoPenRewardItemList", {
        Field(1, &M::items),
    });
    return info;
}

const MessageInfo& ZevJuBaoPenResp::Info()
{
    using M = ZevJuBaoPenResp;
    static const MessageInfo info = Describe<M>("ZevJuBaoPenResp", {
        Field(1, &M::timesup),
        Field(2, &M::activityID),
        Field(3, &M::startTime),
        Field(4, &M::endTime),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::allRecieved),
        Field(8, &M::needGold),
        Field(9, &M::rewardItemList),
        Field(10, &M::vipLevel),
    });
    return info;
}

void ZevJuBaoPenResp::CopyFrom(const Ref<ZevJuBaoPenResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevJuBaoPenResp"))
        return;
    timesup = sou->timesup;
    activityID = sou->activityID;
    startTime = sou->startTime;
    endTime = sou->endTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    allRecieved = sou->allRecieved;
    needGold = sou->needGold;
    rewardItemList = sou->rewardItemList;
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevRewardJuBaoPenResp::Info()
{
    using M = ZevRewardJuBaoPenResp;
    static const MessageInfo info = Describe<M>("ZevRewardJuBaoPenResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
        Field(4, &M::rewardGold),
    });
    return info;
}

const MessageInfo& ZevCallOutGiftResp::Info()
{
    using M = ZevCallOutGiftResp;
    static const MessageInfo info = Describe<M>("ZevCallOutGiftResp", {
        Field(1, &M::giftId),
        Field(2, &M::description),
        Field(3, &M::ruleContent),
        Field(4, &M::content),
        Field(5, &M::startTimeString),
        Field(6, &M::endTimeString),
        Field(7, &M::rewardItemList),
        Field(8, &M::status),
        Field(9, &M::reminTime),
        Field(10, &M::timesup),
    });
    return info;
}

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
        Field(1, &M::giftId),
    });
    return info;
}

const MessageInfo& ZevRewardCallOutGiftResp::Info()
{
    using M = ZevRewardCallOutGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardCallOutGiftResp", {
        Field(1, &M::success),
        Field(2, &M::packageItems),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::status),
    });
    return info;
}

namespace
{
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
} // namespace
} // namespace zev
