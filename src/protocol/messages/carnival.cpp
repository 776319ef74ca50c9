#include "protocol/messages/carnival.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& LeftSingledata::Info()
{
    using M = LeftSingledata;
    static const FieldOf<M> fields[] = {
        {1, &M::iconName},        {2, &M::iconBackground}, {3, &M::activityTitle}, {4, &M::activityIntro},
        {5, &M::activityContent}, {6, &M::endTime},        {7, &M::activityID},    {8, &M::activityType},
        {9, &M::topBackground},   {10, &M::isShowRule},    {11, &M::activityRule}, {12, &M::paixu},
        {13, &M::isNotShow},
    };
    static const MessageInfo info = Describe<M>("LeftSingledata", fields);
    return info;
}

const MessageInfo& FirstSingleActivity::Info()
{
    using M = FirstSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityTarget}, {2, &M::havaCount}, {3, &M::needCount},
        {4, &M::ReceivedStatus}, {5, &M::giftID},    {6, &M::rewardItemList},
    };
    static const MessageInfo info = Describe<M>("FirstSingleActivity", fields);
    return info;
}

const MessageInfo& FirstActivity::Info()
{
    using M = FirstActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityID},
        {2, &M::firstsinglelist},
    };
    static const MessageInfo info = Describe<M>("FirstActivity", fields);
    return info;
}

const MessageInfo& SecondSingleActivity::Info()
{
    using M = SecondSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::rank}, {2, &M::nickName}, {3, &M::rewardItemList}, {4, &M::head}, {5, &M::playerBaseInfo},
    };
    static const MessageInfo info = Describe<M>("SecondSingleActivity", fields);
    return info;
}

const MessageInfo& SecondActivity::Info()
{
    using M = SecondActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityID},
        {2, &M::consume},
        {3, &M::secondsinglelist},
        {4, &M::myRank},
    };
    static const MessageInfo info = Describe<M>("SecondActivity", fields);
    return info;
}

const MessageInfo& ThirdSingleActivity::Info()
{
    using M = ThirdSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::itemWord},
        {2, &M::rewardItemList},
        {3, &M::isCan},
        {4, &M::giftID},
    };
    static const MessageInfo info = Describe<M>("ThirdSingleActivity", fields);
    return info;
}

const MessageInfo& ThirdActivity::Info()
{
    using M = ThirdActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityID},
        {2, &M::thirdsinglelist},
    };
    static const MessageInfo info = Describe<M>("ThirdActivity", fields);
    return info;
}

const MessageInfo& FourthSingleActivity::Info()
{
    using M = FourthSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::yuanjia}, {2, &M::xianjia}, {3, &M::cishu}, {4, &M::quanfu},
        {5, &M::giftID},  {6, &M::yuanbao}, {7, &M::isBuy}, {8, &M::rewardItemList},
    };
    static const MessageInfo info = Describe<M>("FourthSingleActivity", fields);
    return info;
}

const MessageInfo& FourthActivity::Info()
{
    using M = FourthActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityID},
        {2, &M::fourthsinglelist},
    };
    static const MessageInfo info = Describe<M>("FourthActivity", fields);
    return info;
}

const MessageInfo& FifthSingleActivity::Info()
{
    using M = FifthSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityTarget}, {2, &M::havaCount},   {3, &M::needCount},     {4, &M::ReceivedStatus},
        {5, &M::taskType},       {6, &M::subTaskType}, {7, &M::rewarItemList},
    };
    static const MessageInfo info = Describe<M>("FifthSingleActivity", fields);
    return info;
}

const MessageInfo& FifthActivity::Info()
{
    using M = FifthActivity;
    static const FieldOf<M> fields[] = {
        {1, &M::activityID},
        {2, &M::fifthSinglelist},
    };
    static const MessageInfo info = Describe<M>("FifthActivity", fields);
    return info;
}

void ThirdSingleActivity::CopyFrom(const Ref<ThirdSingleActivity>& source)
{
    if (!CopySourcePresent(source.get(), "ThirdSingleActivity"))
        return;
    itemWord = source->itemWord;
    rewardItemList = source->rewardItemList;
    isCan = source->isCan;
    giftID = source->giftID;
    isSlider = source->isSlider;
}

void ThirdActivity::CopyFrom(const Ref<ThirdActivity>& source)
{
    if (!CopySourcePresent(source.get(), "ThirdActivity"))
        return;
    activityID = source->activityID;
    CopyMatched(thirdsinglelist, source->thirdsinglelist);
}

const MessageInfo& DuiHuanHorse::Info()
{
    using M = DuiHuanHorse;
    static const MessageInfo info = Describe<M>("DuiHuanHorse", {
        {1, &M::name},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& DuiHuanGift::Info()
{
    using M = DuiHuanGift;
    static const MessageInfo info = Describe<M>("DuiHuanGift", {
        {1, &M::id},
        {2, &M::itemWord},
        {3, &M::status},
        {4, &M::rewardItemList},
    });
    return info;
}

const MessageInfo& LeftData::Info()
{
    using M = LeftData;
    static const MessageInfo info = Describe<M>("LeftData", {
        {1, &M::leftsingledata},
    });
    return info;
}

const MessageInfo& SixthActivity::Info()
{
    using M = SixthActivity;
    static const MessageInfo info = Describe<M>("SixthActivity", {
        {1, &M::activityID},
        {2, &M::activityDescption},
    });
    return info;
}

const MessageInfo& RightData::Info()
{
    using M = RightData;
    static const MessageInfo info = Describe<M>("RightData", {
        {1, &M::firstactivitylist},
        {2, &M::secondactivitylist},
        {3, &M::thirdactivitylist},
        {4, &M::fourthactivitylist},
        {5, &M::horses},
        {6, &M::horsesFood},
        {7, &M::fifthSingleActivity},
        {8, &M::sixthActivity},
    });
    return info;
}

const MessageInfo& CaoChuanJieJianDonateReward::Info()
{
    using M = CaoChuanJieJianDonateReward;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianDonateReward", {
        {1, &M::donateItem},
        {2, &M::rewardItems},
        {3, &M::donateScore},
    });
    return info;
}

const MessageInfo& CaoChuanJieJianRewardItem::Info()
{
    using M = CaoChuanJieJianRewardItem;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianRewardItem", {
        {1, &M::id},
        {2, &M::status},
        {3, &M::needCount},
        {4, &M::rewardItems},
    });
    return info;
}

const MessageInfo& firstJiaNianHuaReq::Info()
{
    using M = firstJiaNianHuaReq;
    static const MessageInfo info = Describe<M>("firstJiaNianHuaReq", {
        {1, &M::timesup},
    });
    return info;
}

const MessageInfo& TotalDataResp::Info()
{
    using M = TotalDataResp;
    static const MessageInfo info = Describe<M>("TotalDataResp", {
        {1, &M::leftdata},
        {2, &M::rightdata},
    });
    return info;
}

const MessageInfo& rightActivityClickReq::Info()
{
    using M = rightActivityClickReq;
    static const MessageInfo info = Describe<M>("rightActivityClickReq", {
        {1, &M::activityID},
        {2, &M::giftID},
    });
    return info;
}

const MessageInfo& QiangGouGift::Info()
{
    using M = QiangGouGift;
    static const MessageInfo info = Describe<M>("QiangGouGift", {
        {1, &M::id},
        {2, &M::cishuWord},
        {3, &M::quanfuWord},
        {4, &M::status},
        {5, &M::rewardItemList},
    });
    return info;
}

void QiangGouGift::CopyFrom(const Ref<QiangGouGift>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& QiangGouGiftResp::Info()
{
    using M = QiangGouGiftResp;
    static const MessageInfo info = Describe<M>("QiangGouGiftResp", {
        {1, &M::success},
        {2, &M::gift},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& DuiHuanGiftResp::Info()
{
    using M = DuiHuanGiftResp;
    static const MessageInfo info = Describe<M>("DuiHuanGiftResp", {
        {1, &M::success},
        {2, &M::gift},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::horses},
        {7, &M::horsesFood},
    });
    return info;
}

const MessageInfo& SigleActivityReq::Info()
{
    using M = SigleActivityReq;
    static const MessageInfo info = Describe<M>("SigleActivityReq", {
        {1, &M::type},
    });
    return info;
}

const MessageInfo& SigleActivityResp::Info()
{
    using M = SigleActivityResp;
    static const MessageInfo info = Describe<M>("SigleActivityResp", {
        {1, &M::type},
        {2, &M::datas},
    });
    return info;
}

const MessageInfo& GetHuoDongTaskGiftReq::Info()
{
    using M = GetHuoDongTaskGiftReq;
    static const MessageInfo info = Describe<M>("GetHuoDongTaskGiftReq", {
        {1, &M::activityID},
        {2, &M::giftID},
        {3, &M::subTaskId},
        {4, &M::receivedType},
    });
    return info;
}

const MessageInfo& RankNeedScore::Info()
{
    using M = RankNeedScore;
    static const MessageInfo info = Describe<M>("RankNeedScore", {
        {1, &M::rankType},
        {2, &M::needScore},
    });
    return info;
}

const MessageInfo& ZevRankResp::Info()
{
    using M = ZevRankResp;
    static const MessageInfo info = Describe<M>("ZevRankResp", {
        {1, &M::infos},
        {2, &M::myRank},
        {3, &M::myVal},
    });
    return info;
}

const MessageInfo& SnowManDonateReward::Info()
{
    using M = SnowManDonateReward;
    static const MessageInfo info = Describe<M>("SnowManDonateReward", {
        {1, &M::donateItem},
        {2, &M::rewardItems},
        {3, &M::donateScore},
    });
    return info;
}

const MessageInfo& SnowManRewardItem::Info()
{
    using M = SnowManRewardItem;
    static const MessageInfo info = Describe<M>("SnowManRewardItem", {
        {1, &M::id},
        {2, &M::status},
        {3, &M::needCount},
        {4, &M::rewardItems},
    });
    return info;
}

void SnowManRewardItem::CopyFrom(const Ref<SnowManRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& SnowmanInitResp::Info()
{
    using M = SnowmanInitResp;
    static const MessageInfo info = Describe<M>("SnowmanInitResp", {
        {1, &M::singleReward},
        {2, &M::needCount},
        {3, &M::curCount},
        {4, &M::rewards},
        {5, &M::timesup},
        {6, &M::activityID},
        {7, &M::myBuildCount},
        {8, &M::leaveTime, field::Optional},
        {9, &M::activityDes, field::Optional},
        {10, &M::myRank, field::Optional},
        {11, &M::rankRewards},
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
        {1, &M::status},
        {2, &M::curCount},
        {3, &M::rewardsItem},
        {4, &M::rewards},
        {5, &M::playerInfo},
        {6, &M::infos, field::Optional},
        {7, &M::packageItems, field::Optional},
        {8, &M::myBuildCount, field::Optional},
        {9, &M::leaveTime, field::Optional},
    });
    return info;
}

const MessageInfo& SnowManTargertRewardReq::Info()
{
    using M = SnowManTargertRewardReq;
    static const MessageInfo info = Describe<M>("SnowManTargertRewardReq", {
        {1, &M::activityID},
        {2, &M::id},
    });
    return info;
}

const MessageInfo& SnowManTarfgerRewardResp::Info()
{
    using M = SnowManTarfgerRewardResp;
    static const MessageInfo info = Describe<M>("SnowManTarfgerRewardResp", {
        {1, &M::status},
        {2, &M::curCount},
        {3, &M::rewards},
        {4, &M::playerInfo},
        {5, &M::infos, field::Optional},
        {6, &M::packageItems, field::Optional},
        {7, &M::myBuildCount, field::Optional},
        {8, &M::leaveTime, field::Optional},
    });
    return info;
}

const MessageInfo& DaYanSanJunDonateReward::Info()
{
    using M = DaYanSanJunDonateReward;
    static const MessageInfo info = Describe<M>("DaYanSanJunDonateReward", {
        {1, &M::donateItem},
        {2, &M::rewardItems},
        {3, &M::donateScore},
    });
    return info;
}

const MessageInfo& DaYanSanJunRewardItem::Info()
{
    using M = DaYanSanJunRewardItem;
    static const MessageInfo info = Describe<M>("DaYanSanJunRewardItem", {
        {1, &M::id},
        {2, &M::status},
        {3, &M::needCount},
        {4, &M::rewardItems},
    });
    return info;
}

void DaYanSanJunRewardItem::CopyFrom(const Ref<DaYanSanJunRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& DaYanSanJunInitResp::Info()
{
    using M = DaYanSanJunInitResp;
    static const MessageInfo info = Describe<M>("DaYanSanJunInitResp", {
        {1, &M::singleReward},
        {2, &M::needCount},
        {3, &M::curCount},
        {4, &M::rewards},
        {5, &M::timesup},
        {6, &M::activityID},
        {7, &M::myBuildCount},
        {8, &M::leaveTime, field::Optional},
        {9, &M::activityDes, field::Optional},
        {10, &M::myRank, field::Optional},
        {11, &M::rankRewards},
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
        {1, &M::status},
        {2, &M::curCount},
        {3, &M::rewardsItem},
        {4, &M::rewards},
        {5, &M::playerInfo},
        {6, &M::infos, field::Optional},
        {7, &M::packageItems, field::Optional},
        {8, &M::myBuildCount, field::Optional},
        {9, &M::leaveTime, field::Optional},
    });
    return info;
}

const MessageInfo& DaYanSanJunTargertRewardReq::Info()
{
    using M = DaYanSanJunTargertRewardReq;
    static const MessageInfo info = Describe<M>("DaYanSanJunTargertRewardReq", {
        {1, &M::activityID},
        {2, &M::id},
    });
    return info;
}

const MessageInfo& DaYanSanJunTarfgerRewardResp::Info()
{
    using M = DaYanSanJunTarfgerRewardResp;
    static const MessageInfo info =
        Describe<M>("DaYanSanJunTarfgerRewardResp", {
                                                        {1, &M::status},
                                                        {2, &M::curCount},
                                                        {3, &M::rewards},
                                                        {4, &M::playerInfo},
                                                        {5, &M::infos, field::Optional},
                                                        {6, &M::packageItems, field::Optional},
                                                        {7, &M::myBuildCount, field::Optional},
                                                        {8, &M::leaveTime, field::Optional},
                                                    });
    return info;
}

const MessageInfo& CaoChuanJieJianInitResp::Info()
{
    using M = CaoChuanJieJianInitResp;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianInitResp", {
        {1, &M::singleReward},
        {2, &M::needCount},
        {3, &M::curCount},
        {4, &M::rewards},
        {5, &M::timesup},
        {6, &M::activityID},
        {7, &M::myBuildCount},
        {8, &M::leaveTime, field::Optional},
        {9, &M::activityDes, field::Optional},
        {10, &M::myRank, field::Optional},
        {11, &M::rankRewards},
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
        {1, &M::status},
        {2, &M::curCount},
        {3, &M::rewardsItem},
        {4, &M::rewards},
        {5, &M::playerInfo},
        {6, &M::infos, field::Optional},
        {7, &M::packageItems, field::Optional},
        {8, &M::myBuildCount, field::Optional},
        {9, &M::leaveTime, field::Optional},
    });
    return info;
}

const MessageInfo& CaoChuanJieJianTargertRewardReq::Info()
{
    using M = CaoChuanJieJianTargertRewardReq;
    static const MessageInfo info = Describe<M>("CaoChuanJieJianTargertRewardReq", {
        {1, &M::activityID},
        {2, &M::id},
    });
    return info;
}

const MessageInfo& CaoChuanJieJianTarfgerRewardResp::Info()
{
    using M = CaoChuanJieJianTarfgerRewardResp;
    static const MessageInfo info =
        Describe<M>("CaoChuanJieJianTarfgerRewardResp", {
                                                            {1, &M::status},
                                                            {2, &M::curCount},
                                                            {3, &M::rewards},
                                                            {4, &M::playerInfo},
                                                            {5, &M::infos, field::Optional},
                                                            {6, &M::packageItems, field::Optional},
                                                            {7, &M::myBuildCount, field::Optional},
                                                            {8, &M::leaveTime, field::Optional},
                                                        });
    return info;
}

const MessageInfo& ZevZevDiceItem::Info()
{
    using M = ZevZevDiceItem;
    static const MessageInfo info = Describe<M>("ZevZevDiceItem", {
        {1, &M::id},
        {2, &M::itemName},
        {3, &M::count},
    });
    return info;
}

void ZevZevDiceItem::CopyFrom(const Ref<ZevZevDiceItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBoxRewardItem::Info()
{
    using M = ZevBoxRewardItem;
    static const MessageInfo info = Describe<M>("ZevBoxRewardItem", {
        {1, &M::status},
        {2, &M::count},
        {3, &M::needCount},
        {4, &M::rewardItems},
    });
    return info;
}

void ZevBoxRewardItem::CopyFrom(const Ref<ZevBoxRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevDiceResp::Info()
{
    using M = ZevDiceResp;
    static const MessageInfo info = Describe<M>("ZevDiceResp", {
        {1, &M::timesup},
        {2, &M::leaveTime},
        {3, &M::startTimeString},
        {4, &M::endTimeString},
        {5, &M::laps},
        {6, &M::pos},
        {7, &M::sixCount},
        {8, &M::diceCount},
        {9, &M::items},
        {10, &M::lapRewardItem},
        {11, &M::sixRewardMaxCount},
        {12, &M::singleRankResp},
        {13, &M::myRank},
        {14, &M::useGold},
        {15, &M::unlockLevel},
        {16, &M::diceNeedGold},
        {17, &M::progressCur},
        {18, &M::progressNeed},
    });
    return info;
}

void ZevDiceResp::CopyFrom(const Ref<ZevDiceResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevStartDiceResp::Info()
{
    using M = ZevStartDiceResp;
    static const MessageInfo info = Describe<M>("ZevStartDiceResp", {
        {1, &M::success},
        {2, &M::resp},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::resultItems},
        {7, &M::steps},
        {8, &M::sixRewardItems, field::Absent},
        {9, &M::stepsList, field::Absent},
    });
    return info;
}

const MessageInfo& ZevRewardDiceResp::Info()
{
    using M = ZevRewardDiceResp;
    static const MessageInfo info = Describe<M>("ZevRewardDiceResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevRouletteItem::Info()
{
    using M = ZevRouletteItem;
    static const MessageInfo info = Describe<M>("ZevRouletteItem", {
        {1, &M::id},
        {2, &M::itemName},
        {3, &M::count},
        {4, &M::isSenior},
    });
    return info;
}

const MessageInfo& ZevRouletteResp::Info()
{
    using M = ZevRouletteResp;
    static const MessageInfo info = Describe<M>("ZevRouletteResp", {
        {1, &M::timesup},
        {2, &M::leaveTime},
        {3, &M::startTimeString},
        {4, &M::endTimeString},
        {5, &M::isFree},
        {6, &M::nextFreeTime},
        {7, &M::money},
        {8, &M::tenMoney},
        {9, &M::refreshCount},
        {10, &M::refreshMoney},
        {11, &M::autoRefreshTime},
        {12, &M::refreshTimeString},
        {13, &M::rouletteCount},
        {14, &M::items},
        {15, &M::rewards},
        {16, &M::singleRankResp},
        {17, &M::myRank},
    });
    return info;
}

const MessageInfo& ZevStartRouletteResp::Info()
{
    using M = ZevStartRouletteResp;
    static const MessageInfo info = Describe<M>("ZevStartRouletteResp", {
        {1, &M::success},
        {2, &M::resp},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::resultItems},
    });
    return info;
}

const MessageInfo& ZevRouletteRefreshResp::Info()
{
    using M = ZevRouletteRefreshResp;
    static const MessageInfo info = Describe<M>("ZevRouletteRefreshResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::resp},
    });
    return info;
}

const MessageInfo& ZevRewardRouletteReq::Info()
{
    using M = ZevRewardRouletteReq;
    static const MessageInfo info = Describe<M>("ZevRewardRouletteReq", {
        {1, &M::rouletteCount},
    });
    return info;
}

const MessageInfo& ZevRewardRouletteResp::Info()
{
    using M = ZevRewardRouletteResp;
    static const MessageInfo info = Describe<M>("ZevRewardRouletteResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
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
const MessageRegistrar registrar{&LeftSingledata::Info,
                                 &FirstSingleActivity::Info,
                                 &FirstActivity::Info,
                                 &SecondSingleActivity::Info,
                                 &SecondActivity::Info,
                                 &ThirdSingleActivity::Info,
                                 &ThirdActivity::Info,
                                 &FourthSingleActivity::Info,
                                 &FourthActivity::Info,
                                 &FifthSingleActivity::Info,
                                 &FifthActivity::Info,
                                 &DuiHuanHorse::Info,
                                 &DuiHuanGift::Info,
                                 &LeftData::Info,
                                 &SixthActivity::Info,
                                 &RightData::Info,
                                 &CaoChuanJieJianDonateReward::Info,
                                 &CaoChuanJieJianRewardItem::Info,
                                 &firstJiaNianHuaReq::Info,
                                 &TotalDataResp::Info,
                                 &rightActivityClickReq::Info,
                                 &QiangGouGift::Info,
                                 &QiangGouGiftResp::Info,
                                 &DuiHuanGiftResp::Info,
                                 &SigleActivityReq::Info,
                                 &SigleActivityResp::Info,
                                 &GetHuoDongTaskGiftReq::Info,
                                 &RankNeedScore::Info,
                                 &ZevRankResp::Info,
                                 &SnowManDonateReward::Info,
                                 &SnowManRewardItem::Info,
                                 &SnowmanInitResp::Info,
                                 &BuildSnowManResp::Info,
                                 &SnowManTargertRewardReq::Info,
                                 &SnowManTarfgerRewardResp::Info,
                                 &DaYanSanJunDonateReward::Info,
                                 &DaYanSanJunRewardItem::Info,
                                 &DaYanSanJunInitResp::Info,
                                 &BuildDaYanSanJunResp::Info,
                                 &DaYanSanJunTargertRewardReq::Info,
                                 &DaYanSanJunTarfgerRewardResp::Info,
                                 &CaoChuanJieJianInitResp::Info,
                                 &BuildCaoChuanJieJianResp::Info,
                                 &CaoChuanJieJianTargertRewardReq::Info,
                                 &CaoChuanJieJianTarfgerRewardResp::Info,
                                 &ZevZevDiceItem::Info,
                                 &ZevBoxRewardItem::Info,
                                 &ZevDiceResp::Info,
                                 &ZevStartDiceResp::Info,
                                 &ZevRewardDiceResp::Info,
                                 &ZevRouletteItem::Info,
                                 &ZevRouletteResp::Info,
                                 &ZevStartRouletteResp::Info,
                                 &ZevRouletteRefreshResp::Info,
                                 &ZevRewardRouletteReq::Info,
                                 &ZevRewardRouletteResp::Info};
} // namespace
} // namespace zev
