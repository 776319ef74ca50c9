#include "protocol/messages/carnival.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& LeftSingledata::Info()
{
    using M = LeftSingledata;
    static const MessageInfo info = Describe<M>("LeftSingledata", {});
    return info;
}

const MessageInfo& FirstActivity::Info()
{
    using M = FirstActivity;
    static const MessageInfo info = Describe<M>("FirstActivity", {});
    return info;
}

const MessageInfo& SecondActivity::Info()
{
    using M = SecondActivity;
    static const MessageInfo info = Describe<M>("SecondActivity", {});
    return info;
}

const MessageInfo& ThirdActivity::Info()
{
    using M = ThirdActivity;
    static const MessageInfo info = Describe<M>("ThirdActivity", {});
    return info;
}

const MessageInfo& FourthActivity::Info()
{
    using M = FourthActivity;
    static const MessageInfo info = Describe<M>("FourthActivity", {});
    return info;
}

const MessageInfo& FifthActivity::Info()
{
    using M = FifthActivity;
    static const MessageInfo info = Describe<M>("FifthActivity", {});
    return info;
}

const MessageInfo& DuiHuanHorse::Info()
{
    using M = DuiHuanHorse;
    static const MessageInfo info = Describe<M>("DuiHuanHorse", {
        Field(1, &M::name),
        Field(2, &M::count),
    });
    return info;
}

const MessageInfo& DuiHuanGift::Info()
{
    using M = DuiHuanGift;
    static const MessageInfo info = Describe<M>("DuiHuanGift", {
        Field(1, &M::id),
        Field(2, &M::itemWord),
        Field(3, &M::status),
        Field(4, &M::rewardItemList),
    });
    return info;
}

const MessageInfo& LeftData::Info()
{
    using M = LeftData;
    static const MessageInfo info = Describe<M>("LeftData", {
        Field(1, &M::leftsingledata),
    });
    return info;
}

const MessageInfo& SixthActivity::Info()
{
    using M = SixthActivity;
    static const MessageInfo info = Describe<M>("SixthActivity", {
        Field(1, &M::activityID),
        Field(2, &M::activityDescption),
    });
    return info;
}

const MessageInfo& RightData::Info()
{
    using M = RightData;
    static const MessageInfo info = Describe<M>("RightData", {
        Field(1, &M::firstactivitylist),
        Field(2, &M::secondactivitylist),
        Field(3, &M::thirdactivitylist),
        Field(4, &M::fourthactivitylist),
        Field(5, &M::horses),
        Field(6, &M::horsesFood),
        Field(7, &M::fifthSingleActivity),
        Field(8, &M::sixthActivity),
    });
    return info;
}

const MessageInfo& CaoChuanJieJianDonateReward::Info()
{
    using M = CaoChuanJieJianDonateReward;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianDonateReward", {
        Field(1, &M::donateItem),
        Field(2, &M::rewardItems),
        Field(3, &M::donateScore),
    });
    return info;
}

const MessageInfo& CaoChuanJieJianRewardItem::Info()
{
    using M = CaoChuanJieJianRewardItem;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianRewardItem", {
        Field(1, &M::id),
        Field(2, &M::status),
        Field(3, &M::needCount),
        Field(4, &M::rewardItems),
    });
    return info;
}

const MessageInfo& firstJiaNianHuaReq::Info()
{
    using M = firstJiaNianHuaReq;
    static const MessageInfo info = Describe<M>("firstJiaNianHuaReq", {
        Field(1, &M::timesup),
    });
    return info;
}

const MessageInfo& TotalDataResp::Info()
{
    using M = TotalDataResp;
    static const MessageInfo info = Describe<M>("TotalDataResp", {
        Field(1, &M::leftdata),
        Field(2, &M::rightdata),
    });
    return info;
}

const MessageInfo& rightActivityClickReq::Info()
{
    using M = rightActivityClickReq;
    static const MessageInfo info = Describe<M>("rightActivityClickReq", {
        Field(1, &M::activityID),
        Field(2, &M::giftID),
    });
    return info;
}

const MessageInfo& QiangGouGift::Info()
{
    using M = QiangGouGift;
    static const MessageInfo info = Describe<M>("QiangGouGift", {
        Field(1, &M::id),
        Field(2, &M::cishuWord),
        Field(3, &M::quanfuWord),
        Field(4, &M::status),
        Field(5, &M::rewardItemList),
    });
    return info;
}

void QiangGouGift::CopyFrom(const Ref<QiangGouGift>& sou)
{
    if (!CopySourcePresent(sou.get(), "QiangGouGift"))
        return;
    id = sou->id;
    cishuWord = sou->cishuWord;
    quanfuWord = sou->quanfuWord;
    status = sou->status;
    rewardItemList = sou->rewardItemList;
}

const MessageInfo& QiangGouGiftResp::Info()
{
    using M = QiangGouGiftResp;
    static const MessageInfo info = Describe<M>("QiangGouGiftResp", {
        Field(1, &M::success),
        Field(2, &M::gift),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& DuiHuanGiftResp::Info()
{
    using M = DuiHuanGiftResp;
    static const MessageInfo info = Describe<M>("DuiHuanGiftResp", {
        Field(1, &M::success),
        Field(2, &M::gift),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::horses),
        Field(7, &M::horsesFood),
    });
    return info;
}

const MessageInfo& SigleActivityReq::Info()
{
    using M = SigleActivityReq;
    static const MessageInfo info = Describe<M>("SigleActivityReq", {
        Field(1, &M::type),
    });
    return info;
}

const MessageInfo& SigleActivityResp::Info()
{
    using M = SigleActivityResp;
    static const MessageInfo info = Describe<M>("SigleActivityResp", {
        Field(1, &M::type),
        Field(2, &M::datas),
    });
    return info;
}

const MessageInfo& GetHuoDongTaskGiftReq::Info()
{
    using M = GetHuoDongTaskGiftReq;
    static const MessageInfo info = Describe<M>("GetHuoDongTaskGiftReq", {
        Field(1, &M::activityID),
        Field(2, &M::giftID),
        Field(3, &M::subTaskId),
        Field(4, &M::receivedType),
    });
    return info;
}

const MessageInfo& RankNeedScore::Info()
{
    using M = RankNeedScore;
    static const MessageInfo info = Describe<M>("RankNeedScore", {
        Field(1, &M::rankType),
        Field(2, &M::needScore),
    });
    return info;
}

const MessageInfo& ZevRankResp::Info()
{
    using M = ZevRankResp;
    static const MessageInfo info = Describe<M>("ZevRankResp", {
        Field(1, &M::infos),
        Field(2, &M::myRank),
        Field(3, &M::myVal),
    });
    return info;
}

const MessageInfo& SnowManDonateReward::Info()
{
    using M = SnowManDonateReward;
    static const MessageInfo info = Describe<M>("SnowManDonateReward", {
        Field(1, &M::donateItem),
        Field(2, &M::rewardItems),
        Field(3, &M::donateScore),
    });
    return info;
}

const MessageInfo& SnowManRewardItem::Info()
{
    using M = SnowManRewardItem;
    static const MessageInfo info = Describe<M>("SnowManRewardItem", {
        Field(1, &M::id),
        Field(2, &M::status),
        Field(3, &M::needCount),
        Field(4, &M::rewardItems),
    });
    return info;
}

void SnowManRewardItem::CopyFrom(const Ref<SnowManRewardItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "SnowManRewardItem"))
        return;
    id = sou->id;
    status = sou->status;
    needCount = sou->needCount;
    rewardItems = sou->rewardItems;
}

const MessageInfo& SnowmanInitResp::Info()
{
    using M = SnowmanInitResp;
    static const MessageInfo info = Describe<M>("SnowmanInitResp", {
        Field(1, &M::singleReward),
        Field(2, &M::needCount),
        Field(3, &M::curCount),
        Field(4, &M::rewards),
        Field(5, &M::timesup),
        Field(6, &M::activityID),
        Field(7, &M::myBuildCount),
        Field(8, &M::leaveTime, field::Optional),
        Field(9, &M::activityDes, field::Optional),
        Field(10, &M::myRank, field::Optional),
        Field(11, &M::rankRewards),
    });
    return info;
}

void SnowmanInitResp::CopyFrom(const Ref<SnowmanInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "SnowmanInitResp"))
        return;
    singleReward = sou->singleReward;
    needCount = sou->needCount;
    curCount = sou->curCount;
    rewards = sou->rewards;
    timesup = sou->timesup;
    activityID = sou->activityID;
    myBuildCount = sou->myBuildCount;
    leaveTime = sou->leaveTime;
    activityDes = sou->activityDes;
    myRank = sou->myRank;
}

const MessageInfo& BuildSnowManResp::Info()
{
    using M = BuildSnowManResp;
    static const MessageInfo info = Describe<M>("BuildSnowManResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewardsItem),
        Field(4, &M::rewards),
        Field(5, &M::playerInfo),
        Field(6, &M::infos, field::Optional),
        Field(7, &M::packageItems, field::Optional),
        Field(8, &M::myBuildCount, field::Optional),
        Field(9, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& SnowManTargertRewardReq::Info()
{
    using M = SnowManTargertRewardReq;
    static const MessageInfo info = Describe<M>("SnowManTargertRewardReq", {
        Field(1, &M::activityID),
        Field(2, &M::id),
    });
    return info;
}

const MessageInfo& SnowManTarfgerRewardResp::Info()
{
    using M = SnowManTarfgerRewardResp;
    static const MessageInfo info = Describe<M>("SnowManTarfgerRewardResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewards),
        Field(4, &M::playerInfo),
        Field(5, &M::infos, field::Optional),
        Field(6, &M::packageItems, field::Optional),
        Field(7, &M::myBuildCount, field::Optional),
        Field(8, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& DaYanSanJunDonateReward::Info()
{
    using M = DaYanSanJunDonateReward;
    static const MessageInfo info = Describe<M>("DaYanSanJunDonateReward", {
        Field(1, &M::donateItem),
        Field(2, &M::rewardItems),
        Field(3, &M::donateScore),
    });
    return info;
}

const MessageInfo& DaYanSanJunRewardItem::Info()
{
    using M = DaYanSanJunRewardItem;
    static const MessageInfo info = Describe<M>("DaYanSanJunRewardItem", {
        Field(1, &M::id),
        Field(2, &M::status),
        Field(3, &M::needCount),
        Field(4, &M::rewardItems),
    });
    return info;
}

void DaYanSanJunRewardItem::CopyFrom(const Ref<DaYanSanJunRewardItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "DaYanSanJunRewardItem"))
        return;
    id = sou->id;
    status = sou->status;
    needCount = sou->needCount;
    rewardItems = sou->rewardItems;
}

const MessageInfo& DaYanSanJunInitResp::Info()
{
    using M = DaYanSanJunInitResp;
    static const MessageInfo info = Describe<M>("DaYanSanJunInitResp", {
        Field(1, &M::singleReward),
        Field(2, &M::needCount),
        Field(3, &M::curCount),
        Field(4, &M::rewards),
        Field(5, &M::timesup),
        Field(6, &M::activityID),
        Field(7, &M::myBuildCount),
        Field(8, &M::leaveTime, field::Optional),
        Field(9, &M::activityDes, field::Optional),
        Field(10, &M::myRank, field::Optional),
        Field(11, &M::rankRewards),
    });
    return info;
}

void DaYanSanJunInitResp::CopyFrom(const Ref<DaYanSanJunInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "DaYanSanJunInitResp"))
        return;
    singleReward = sou->singleReward;
    needCount = sou->needCount;
    curCount = sou->curCount;
    rewards = sou->rewards;
    timesup = sou->timesup;
    activityID = sou->activityID;
    myBuildCount = sou->myBuildCount;
    leaveTime = sou->leaveTime;
    activityDes = sou->activityDes;
    myRank = sou->myRank;
}

const MessageInfo& BuildDaYanSanJunResp::Info()
{
    using M = BuildDaYanSanJunResp;
    static const MessageInfo info = Describe<M>("BuildDaYanSanJunResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewardsItem),
        Field(4, &M::rewards),
        Field(5, &M::playerInfo),
        Field(6, &M::infos, field::Optional),
        Field(7, &M::packageItems, field::Optional),
        Field(8, &M::myBuildCount, field::Optional),
        Field(9, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& DaYanSanJunTargertRewardReq::Info()
{
    using M = DaYanSanJunTargertRewardReq;
    static const MessageInfo info = Describe<M>("DaYanSanJunTargertRewardReq", {
        Field(1, &M::activityID),
        Field(2, &M::id),
    });
    return info;
}

const MessageInfo& DaYanSanJunTarfgerRewardResp::Info()
{
    using M = DaYanSanJunTarfgerRewardResp;
    static const MessageInfo info = Describe<M>("DaYanSanJunTarfgerRewardResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewards),
        Field(4, &M::playerInfo),
        Field(5, &M::infos, field::Optional),
        Field(6, &M::packageItems, field::Optional),
        Field(7, &M::myBuildCount, field::Optional),
        Field(8, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& CaoChuanJieJianInitResp::Info()
{
    using M = CaoChuanJieJianInitResp;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianInitResp", {
        Field(1, &M::singleReward),
        Field(2, &M::needCount),
        Field(3, &M::curCount),
        Field(4, &M::rewards),
        Field(5, &M::timesup),
        Field(6, &M::activityID),
        Field(7, &M::myBuildCount),
        Field(8, &M::leaveTime, field::Optional),
        Field(9, &M::activityDes, field::Optional),
        Field(10, &M::myRank, field::Optional),
        Field(11, &M::rankRewards),
    });
    return info;
}

void CaoChuanJieJianInitResp::CopyFrom(const Ref<CaoChuanJieJianInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "CaoChuanJieJianInitResp"))
        return;
    singleReward = sou->singleReward;
    needCount = sou->needCount;
    curCount = sou->curCount;
    rewards = sou->rewards;
    timesup = sou->timesup;
    activityID = sou->activityID;
    myBuildCount = sou->myBuildCount;
    leaveTime = sou->leaveTime;
    activityDes = sou->activityDes;
    myRank = sou->myRank;
}

const MessageInfo& BuildCaoChuanJieJianResp::Info()
{
    using M = BuildCaoChuanJieJianResp;
    static const MessageInfo info = Describe<M>("BuildCaoChuanJieJianResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewardsItem),
        Field(4, &M::rewards),
        Field(5, &M::playerInfo),
        Field(6, &M::infos, field::Optional),
        Field(7, &M::packageItems, field::Optional),
        Field(8, &M::myBuildCount, field::Optional),
        Field(9, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& CaoChuanJieJianTargertRewardReq::Info()
{
    using M = CaoChuanJieJianTargertRewardReq;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianTargertRewardReq", {
        Field(1, &M::activityID),
        Field(2, &M::id),
    });
    return info;
}

const MessageInfo& CaoChuanJieJianTarfgerRewardResp::Info()
{
    using M = CaoChuanJieJianTarfgerRewardResp;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianTarfgerRewardResp", {
        Field(1, &M::status),
        Field(2, &M::curCount),
        Field(3, &M::rewards),
        Field(4, &M::playerInfo),
        Field(5, &M::infos, field::Optional),
        Field(6, &M::packageItems, field::Optional),
        Field(7, &M::myBuildCount, field::Optional),
        Field(8, &M::leaveTime, field::Optional),
    });
    return info;
}

const MessageInfo& ZevZevDiceItem::Info()
{
    using M = ZevZevDiceItem;
    static const MessageInfo info = Describe<M>("ZevZevDiceItem", {
        Field(1, &M::id),
        Field(2, &M::itemName),
        Field(3, &M::count),
    });
    return info;
}

void ZevZevDiceItem::CopyFrom(const Ref<ZevZevDiceItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevZevDiceItem"))
        return;
    id = sou->id;
    itemName = sou->itemName;
    count = sou->count;
}

const MessageInfo& ZevBoxRewardItem::Info()
{
    using M = ZevBoxRewardItem;
    static const MessageInfo info = Describe<M>("ZevBoxRewardItem", {
        Field(1, &M::status),
        Field(2, &M::count),
        Field(3, &M::needCount),
        Field(4, &M::rewardItems),
    });
    return info;
}

void ZevBoxRewardItem::CopyFrom(const Ref<ZevBoxRewardItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBoxRewardItem"))
        return;
    status = sou->status;
    count = sou->count;
    needCount = sou->needCount;
    rewardItems = sou->rewardItems;
}

const MessageInfo& ZevDiceResp::Info()
{
    using M = ZevDiceResp;
    static const MessageInfo info = Describe<M>("ZevDiceResp", {
        Field(1, &M::timesup),
        Field(2, &M::leaveTime),
        Field(3, &M::startTimeString),
        Field(4, &M::endTimeString),
        Field(5, &M::laps),
        Field(6, &M::pos),
        Field(7, &M::sixCount),
        Field(8, &M::diceCount),
        Field(9, &M::items),
        Field(10, &M::lapRewardItem),
        Field(11, &M::sixRewardMaxCount),
        Field(12, &M::singleRankResp),
        Field(13, &M::myRank),
        Field(14, &M::useGold),
        Field(15, &M::unlockLevel),
        Field(16, &M::diceNeedGold),
        Field(17, &M::progressCur),
        Field(18, &M::progressNeed),
    });
    return info;
}

void ZevDiceResp::CopyFrom(const Ref<ZevDiceResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDiceResp"))
        return;
    timesup = sou->timesup;
    leaveTime = sou->leaveTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    laps = sou->laps;
    pos = sou->pos;
    sixCount = sou->sixCount;
    diceCount = sou->diceCount;
    items = sou->items;
    lapRewardItem = sou->lapRewardItem;
    sixRewardMaxCount = sou->sixRewardMaxCount;
    singleRankResp = sou->singleRankResp;
    myRank = sou->myRank;
    useGold = sou->useGold;
    unlockLevel = sou->unlockLevel;
    diceNeedGold = sou->diceNeedGold;
    progressCur = sou->progressCur;
    progressNeed = sou->progressNeed;
}

const MessageInfo& ZevStartDiceResp::Info()
{
    using M = ZevStartDiceResp;
    static const MessageInfo info = Describe<M>("ZevStartDiceResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::resultItems),
        Field(7, &M::steps),
        Field(8, &M::sixRewardItems, field::Absent),
        Field(9, &M::stepsList, field::Absent),
    });
    return info;
}

const MessageInfo& ZevRewardDiceResp::Info()
{
    using M = ZevRewardDiceResp;
    static const MessageInfo info = Describe<M>("ZevRewardDiceResp", {
        Field(1, &M::success),
        Field(2, &M::item),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevRouletteItem::Info()
{
    using M = ZevRouletteItem;
    static const MessageInfo info = Describe<M>("ZevRouletteItem", {
        Field(1, &M::id),
        Field(2, &M::itemName),
        Field(3, &M::count),
        Field(4, &M::isSenior),
    });
    return info;
}

const MessageInfo& ZevRouletteResp::Info()
{
    using M = ZevRouletteResp;
    static const MessageInfo info = Describe<M>("ZevRouletteResp", {
        Field(1, &M::timesup),
        Field(2, &M::leaveTime),
        Field(3, &M::startTimeString),
        Field(4, &M::endTimeString),
        Field(5, &M::isFree),
        Field(6, &M::nextFreeTime),
        Field(7, &M::money),
        Field(8, &M::tenMoney),
        Field(9, &M::refreshCount),
        Field(10, &M::refreshMoney),
        Field(11, &M::autoRefreshTime),
        Field(12, &M::refreshTimeString),
        Field(13, &M::rouletteCount),
        Field(14, &M::items),
        Field(15, &M::rewards),
        Field(16, &M::singleRankResp),
        Field(17, &M::myRank),
    });
    return info;
}

const MessageInfo& ZevStartRouletteResp::Info()
{
    using M = ZevStartRouletteResp;
    static const MessageInfo info = Describe<M>("ZevStartRouletteResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::resultItems),
    });
    return info;
}

const MessageInfo& ZevRouletteRefreshResp::Info()
{
    using M = ZevRouletteRefreshResp;
    static const MessageInfo info = Describe<M>("ZevRouletteRefreshResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::resp),
    });
    return info;
}

const MessageInfo& ZevRewardRouletteReq::Info()
{
    using M = ZevRewardRouletteReq;
    static const MessageInfo info = Describe<M>("ZevRewardRouletteReq", {
        Field(1, &M::rouletteCount),
    });
    return info;
}

const MessageInfo& ZevRewardRouletteResp::Info()
{
    using M = ZevRewardRouletteResp;
    static const MessageInfo info = Describe<M>("ZevRewardRouletteResp", {
        Field(1, &M::success),
        Field(2, &M::item),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

void ZevRouletteResp::CopyFrom(const Ref<ZevRouletteResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevRouletteResp"))
        return;
    timesup = sou->timesup;
    leaveTime = sou->leaveTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    isFree = sou->isFree;
    nextFreeTime = sou->nextFreeTime;
    money = sou->money;
    tenMoney = sou->tenMoney;
    refreshCount = sou->refreshCount;
    refreshMoney = sou->refreshMoney;
    autoRefreshTime = sou->autoRefreshTime;
    refreshTimeString = sou->refreshTimeString;
    rouletteCount = sou->rouletteCount;
    items = sou->items;
    // The reward boxes: an empty receiver takes the source's list; equal counts are filled box by
    // box; any other source leaves the receiver's boxes as they are.
    if (rewards.IsNullOrEmpty())
        rewards = sou->rewards;
    else if (!sou->rewards.IsNull() && sou->rewards.Count() == rewards.Count())
    {
        for (std::size_t i = 0; i < rewards.Count(); ++i)
        {
            if (!rewards[i])
                rewards[i] = MakeRef<ZevBoxRewardItem>();
            if (rewards[i] != sou->rewards[i])
                rewards[i]->CopyFrom(sou->rewards[i]);
        }
    }
    singleRankResp = sou->singleRankResp;
    myRank = sou->myRank;
}

namespace
{
const MessageRegistrar registrar{
    &LeftSingledata::Info, &FirstActivity::Info, &SecondActivity::Info, &ThirdActivity::Info, &FourthActivity::Info,
    &FifthActivity::Info, &DuiHuanHorse::Info, &DuiHuanGift::Info, &LeftData::Info, &SixthActivity::Info,
    &RightData::Info, &CaoChuanJieJianDonateReward::Info, &CaoChuanJieJianRewardItem::Info, &firstJiaNianHuaReq::Info,
    &TotalDataResp::Info, &rightActivityClickReq::Info, &QiangGouGift::Info, &QiangGouGiftResp::Info,
    &DuiHuanGiftResp::Info, &SigleActivityReq::Info, &SigleActivityResp::Info, &GetHuoDongTaskGiftReq::Info,
    &RankNeedScore::Info, &ZevRankResp::Info, &SnowManDonateReward::Info, &SnowManRewardItem::Info,
    &SnowmanInitResp::Info, &BuildSnowManResp::Info, &SnowManTargertRewardReq::Info, &SnowManTarfgerRewardResp::Info,
    &DaYanSanJunDonateReward::Info, &DaYanSanJunRewardItem::Info, &DaYanSanJunInitResp::Info,
    &BuildDaYanSanJunResp::Info, &DaYanSanJunTargertRewardReq::Info, &DaYanSanJunTarfgerRewardResp::Info,
    &CaoChuanJieJianInitResp::Info, &BuildCaoChuanJieJianResp::Info, &CaoChuanJieJianTargertRewardReq::Info,
    &CaoChuanJieJianTarfgerRewardResp::Info, &ZevZevDiceItem::Info, &ZevBoxRewardItem::Info, &ZevDiceResp::Info,
    &ZevStartDiceResp::Info, &ZevRewardDiceResp::Info, &ZevRouletteItem::Info, &ZevRouletteResp::Info,
    &ZevStartRouletteResp::Info, &ZevRouletteRefreshResp::Info, &ZevRewardRouletteReq::Info,
    &ZevRewardRouletteResp::Info};
} // namespace
} // namespace zev
