#include "protocol/messages/recruit.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevLookForInitResp::Info()
{
    using M = ZevLookForInitResp;
    static const MessageInfo info = Describe<M>("ZevLookForInitResp", {
        {1, &M::isFree},
        {2, &M::nextFreeTime},
        {3, &M::money},
        {4, &M::tenMoney},
        {5, &M::isFirstMoneyOne},
        {6, &M::isFirstTen},
        {7, &M::isSilverFree},
        {8, &M::nextSilverFreeTime},
        {9, &M::silverMoney},
        {10, &M::silverTenMoney},
        {11, &M::isFirstSilverMoneyOne},
        {12, &M::isFirstSilverTen},
        {13, &M::silverFreeCount},
        {14, &M::silverFreeTotalCount},
    });
    return info;
}

const MessageInfo& ZevLookForReq::Info()
{
    using M = ZevLookForReq;
    static const MessageInfo info = Describe<M>("ZevLookForReq", {
        {1, &M::count},
        {2, &M::isSilverLookFor},
    });
    return info;
}

const MessageInfo& ZevLookForResp::Info()
{
    using M = ZevLookForResp;
    static const MessageInfo info = Describe<M>("ZevLookForResp", {
        {1, &M::type},
        {2, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevLookForRespItem::Info()
{
    using M = ZevLookForRespItem;
    static const MessageInfo info = Describe<M>("ZevLookForRespItem", {
        {1, &M::name},
        {2, &M::weaponHandType},
        {3, &M::weaponModelName},
        {4, &M::assistWeapon},
        {5, &M::count},
        {6, &M::star},
    });
    return info;
}

const MessageInfo& ZevLookForRespExt::Info()
{
    using M = ZevLookForRespExt;
    static const MessageInfo info = Describe<M>("ZevLookForRespExt", {
        {1, &M::resp},
        {2, &M::initResp},
        {3, &M::infos},
        {4, &M::packageItems},
        {5, &M::playerInfo},
        {6, &M::totalGoldLookForCount},
    });
    return info;
}

const MessageInfo& ZevSummonReq::Info()
{
    using M = ZevSummonReq;
    static const MessageInfo info = Describe<M>("ZevSummonReq", {
        {1, &M::name},
    });
    return info;
}

const MessageInfo& ZevSummonResp::Info()
{
    using M = ZevSummonResp;
    static const MessageInfo info = Describe<M>("ZevSummonResp", {
        {1, &M::success},
        {2, &M::wuJiangBase},
    });
    return info;
}

const MessageInfo& ZevLimitWuJiangResp::Info()
{
    using M = ZevLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevLimitWuJiangResp", {
        {1, &M::timesup},
        {2, &M::leaveTime},
        {3, &M::startTimeString},
        {4, &M::endTimeString},
        {5, &M::isFree},
        {6, &M::nextFreeTime},
        {7, &M::money},
        {8, &M::tenMoney},
        {9, &M::limitWuJiangCount},
        {10, &M::limitWuJiang},
        {11, &M::rewards},
        {12, &M::singleRankResp},
        {13, &M::myRank},
    });
    return info;
}

const MessageInfo& ZevStartLimitWuJiangReq::Info()
{
    using M = ZevStartLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangReq", {
        {1, &M::isOne},
    });
    return info;
}

const MessageInfo& ZevStartLimitWuJiangResp::Info()
{
    using M = ZevStartLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangResp", {
        {1, &M::success},
        {2, &M::resp},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevRewardLimitWuJiangReq::Info()
{
    using M = ZevRewardLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevRewardLimitWuJiangReq", {
        {1, &M::limitWuJiangCount},
    });
    return info;
}

const MessageInfo& ZevRewardLimitWuJiangResp::Info()
{
    using M = ZevRewardLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevRewardLimitWuJiangResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevStartRouletteReq::Info()
{
    using M = ZevStartRouletteReq;
    static const MessageInfo info = Describe<M>("ZevStartRouletteReq", {
        {1, &M::isOne},
    });
    return info;
}

const MessageInfo& ZevTavernInviteResp::Info()
{
    using M = ZevTavernInviteResp;
    static const MessageInfo info = Describe<M>("ZevTavernInviteResp", {
        {1, &M::talkLeaveCount},
        {2, &M::talkTotalCount},
        {3, &M::drinkSilverPrice},
        {4, &M::drinkGoldPrice},
        {5, &M::curDrinkCount},
        {6, &M::maxSliverDrinkCount},
        {7, &M::feastGoldPrice},
        {8, &M::items},
        {9, &M::buyCount},
        {10, &M::buyPrice},
    });
    return info;
}

const MessageInfo& TavernReq::Info()
{
    using M = TavernReq;
    static const MessageInfo info = Describe<M>("TavernReq", {
        {1, &M::id},
    });
    return info;
}

const MessageInfo& TavernRefreshReq::Info()
{
    using M = TavernRefreshReq;
    static const MessageInfo info = Describe<M>("TavernRefreshReq", {
        {1, &M::typeId},
    });
    return info;
}

const MessageInfo& TavernRefreshResp::Info()
{
    using M = TavernRefreshResp;
    static const MessageInfo info = Describe<M>("TavernRefreshResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::tavernResp},
        {4, &M::activateYunYou},
        {5, &M::btnLastTime},
    });
    return info;
}

const MessageInfo& ZevBuyTavernCountResp::Info()
{
    using M = ZevBuyTavernCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyTavernCountResp", {
        {1, &M::success},
        {2, &M::totalCount},
        {3, &M::leaveCount},
        {4, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevRewardTavernResp::Info()
{
    using M = ZevRewardTavernResp;
    static const MessageInfo info = Describe<M>("ZevRewardTavernResp", {
        {1, &M::success},
        {2, &M::packageItems},
        {3, &M::playerInfo},
        {4, &M::wuJangBase},
        {5, &M::tarvernResp},
    });
    return info;
}

const MessageInfo& ZevHuntHorseInitResp::Info()
{
    using M = ZevHuntHorseInitResp;
    static const MessageInfo info = Describe<M>("ZevHuntHorseInitResp", {
        {1, &M::money},
        {2, &M::tenMoney},
        {3, &M::isFirstTen},
        {4, &M::nextBest},
        {5, &M::nextFreeTime},
    });
    return info;
}

const MessageInfo& ZevHuntHorseReq::Info()
{
    using M = ZevHuntHorseReq;
    static const MessageInfo info = Describe<M>("ZevHuntHorseReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevHuntHorseResp::Info()
{
    using M = ZevHuntHorseResp;
    static const MessageInfo info = Describe<M>("ZevHuntHorseResp", {
        {1, &M::type},
        {2, &M::items},
        {3, &M::playerInfo},
        {4, &M::resp},
        {5, &M::todayHuntHorseCount},
    });
    return info;
}

const MessageInfo& ZevHuntHorseRespItem::Info()
{
    using M = ZevHuntHorseRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntHorseRespItem", {
        {1, &M::name},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& ZevHuntSoulInitResp::Info()
{
    using M = ZevHuntSoulInitResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulInitResp", {
        {1, &M::money},
        {2, &M::tenMoney},
        {3, &M::isFirstTen},
        {4, &M::nextBest},
        {5, &M::nextFreeTime},
    });
    return info;
}

const MessageInfo& ZevHuntSoulReq::Info()
{
    using M = ZevHuntSoulReq;
    static const MessageInfo info = Describe<M>("ZevHuntSoulReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevHuntSoulResp::Info()
{
    using M = ZevHuntSoulResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulResp", {
        {1, &M::type},
        {2, &M::items},
        {3, &M::addFightSouls},
        {4, &M::playerInfo},
        {5, &M::resp},
        {6, &M::todayHuntSoulCount},
    });
    return info;
}

const MessageInfo& ZevHuntSoulRespItem::Info()
{
    using M = ZevHuntSoulRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntSoulRespItem", {
        {1, &M::name},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulReq::Info()
{
    using M = ZevEatFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulReq", {
        {1, &M::wuJiang},
        {2, &M::pos},
        {3, &M::eatSoulIds},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulResp::Info()
{
    using M = ZevEatFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulResp", {
        {1, &M::wuJiang},
        {2, &M::success},
        {3, &M::isLevelup},
        {4, &M::removedSoulIds},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpReq::Info()
{
    using M = ZevEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpReq", {
        {1, &M::wuJiang},
        {2, &M::pos},
        {3, &M::star},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpResp::Info()
{
    using M = ZevEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpResp", {
        {1, &M::wuJiang},
        {2, &M::success},
        {3, &M::isLevelup},
        {4, &M::item},
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpReq::Info()
{
    using M = ZevAutoEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpReq", {
        {1, &M::wuJiang},
        {2, &M::pos},
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpResp::Info()
{
    using M = ZevAutoEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpResp", {
        {1, &M::wuJiang},
        {2, &M::success},
        {3, &M::isLevelup},
        {4, &M::items},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulResp::Info()
{
    using M = ZevEquipFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulResp", {
        {1, &M::success},
        {2, &M::wuJiang},
        {3, &M::soulItems},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulOneResp::Info()
{
    using M = ZevEquipFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneResp", {
        {1, &M::success},
        {2, &M::wuJiang},
        {3, &M::removedSoulIds},
        {4, &M::addedSoulItems},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneResp::Info()
{
    using M = ZevUnloadFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneResp", {
        {1, &M::success},
        {2, &M::wuJiang},
        {3, &M::soulItems},
    });
    return info;
}

const MessageInfo& TestFightSoulResp::Info()
{
    using M = TestFightSoulResp;
    static const MessageInfo info = Describe<M>("TestFightSoulResp", {
        {1, &M::items},
    });
    return info;
}

const MessageInfo& ZevInitWiseSkillResp::Info()
{
    using M = ZevInitWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevInitWiseSkillResp", {
        {1, &M::wiseSkills},
        {2, &M::skillIntensifys},
        {3, &M::intensifyItems},
        {4, &M::advanceConsumes},
        {5, &M::skillConstantData},
        {6, &M::wiseSkillDatas},
        {7, &M::openLevels},
        {8, &M::code},
        {9, &M::wiseSkillPassDatas},
    });
    return info;
}

const MessageInfo& ZevSkillConstantData::Info()
{
    using M = ZevSkillConstantData;
    static const MessageInfo info = Describe<M>("ZevSkillConstantData", {
        {1, &M::maxIntensifyLevel},
        {2, &M::maxAdvanceLevel},
    });
    return info;
}

const MessageInfo& ZevIntensify::Info()
{
    using M = ZevIntensify;
    static const MessageInfo info = Describe<M>("ZevIntensify", {
        {1, &M::level},
        {2, &M::requiredExp},
    });
    return info;
}

const MessageInfo& ZevIntensifyItem::Info()
{
    using M = ZevIntensifyItem;
    static const MessageInfo info = Describe<M>("ZevIntensifyItem", {
        {1, &M::itemId},
        {2, &M::exp},
    });
    return info;
}

const MessageInfo& ZevAdvanceConsume::Info()
{
    using M = ZevAdvanceConsume;
    static const MessageInfo info = Describe<M>("ZevAdvanceConsume", {
        {1, &M::skillId},
        {2, &M::level},
        {3, &M::consume1Id},
        {4, &M::consume1Num},
        {5, &M::consume2Id},
        {6, &M::consume2Num},
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillReq::Info()
{
    using M = ZevActivateWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillReq", {
        {1, &M::skillId},
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillResp::Info()
{
    using M = ZevActivateWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillResp", {
        {1, &M::code},
        {2, &M::wiseSkillData},
        {3, &M::items, field::Absent},
        {4, &M::wiseSkillPassiveInfo},
    });
    return info;
}

const MessageInfo& ZevIntensifyWiseSkillReq::Info()
{
    using M = ZevIntensifyWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillReq", {
        {1, &M::skillId},
        {2, &M::levelUpType},
        {3, &M::item},
    });
    return info;
}

const MessageInfo& ZevIntensifyWiseSkillResp::Info()
{
    using M = ZevIntensifyWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillResp", {
        {1, &M::code},
        {2, &M::wiseSkillData},
        {3, &M::items},
        {4, &M::totalAddExp},
        {5, &M::wiseSkillPassiveInfo},
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillReq::Info()
{
    using M = ZevAdvanceWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillReq", {
        {1, &M::skillId},
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillResp::Info()
{
    using M = ZevAdvanceWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillResp", {
        {1, &M::code},
        {2, &M::wiseSkillData},
        {3, &M::items},
    });
    return info;
}

void ZevLookForInitResp::CopyFrom(const Ref<ZevLookForInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLimitWuJiangResp::CopyFrom(const Ref<ZevLimitWuJiangResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLimitWuJiangResp"))
        return;
    timesup = sou->timesup;
    leaveTime = sou->leaveTime;
    startTimeString = sou->startTimeString;
    endTimeString = sou->endTimeString;
    isFree = sou->isFree;
    nextFreeTime = sou->nextFreeTime;
    money = sou->money;
    tenMoney = sou->tenMoney;
    limitWuJiangCount = sou->limitWuJiangCount;
    limitWuJiang = sou->limitWuJiang;
    CopyLimitRewards(rewards, sou->rewards);
    singleRankResp = sou->singleRankResp;
    myRank = sou->myRank;
}

void ZevTavernInviteResp::CopyFrom(const Ref<ZevTavernInviteResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTavernInviteResp"))
        return;
    talkLeaveCount = sou->talkLeaveCount;
    talkTotalCount = sou->talkTotalCount;
    drinkSilverPrice = sou->drinkSilverPrice;
    drinkGoldPrice = sou->drinkGoldPrice;
    curDrinkCount = sou->curDrinkCount;
    maxSliverDrinkCount = sou->maxSliverDrinkCount;
    feastGoldPrice = sou->feastGoldPrice;
    CopyCloned(items, sou->items);
    buyCount = sou->buyCount;
    buyPrice = sou->buyPrice;
}

void ZevHuntHorseInitResp::CopyFrom(const Ref<ZevHuntHorseInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevHuntSoulInitResp::CopyFrom(const Ref<ZevHuntSoulInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
const MessageRegistrar registrar{
    &ZevLookForInitResp::Info,
    &ZevLookForReq::Info,
    &ZevLookForResp::Info,
    &ZevLookForRespItem::Info,
    &ZevLookForRespExt::Info,
    &ZevSummonReq::Info,
    &ZevSummonResp::Info,
    &ZevLimitWuJiangResp::Info,
    &ZevStartLimitWuJiangReq::Info,
    &ZevStartLimitWuJiangResp::Info,
    &ZevRewardLimitWuJiangReq::Info,
    &ZevRewardLimitWuJiangResp::Info,
    &ZevStartRouletteReq::Info,
    &ZevTavernInviteResp::Info,
    &TavernReq::Info,
    &TavernRefreshReq::Info,
    &TavernRefreshResp::Info,
    &ZevBuyTavernCountResp::Info,
    &ZevRewardTavernResp::Info,
    &ZevHuntHorseInitResp::Info,
    &ZevHuntHorseReq::Info,
    &ZevHuntHorseResp::Info,
    &ZevHuntHorseRespItem::Info,
    &ZevHuntSoulInitResp::Info,
    &ZevHuntSoulReq::Info,
    &ZevHuntSoulResp::Info,
    &ZevHuntSoulRespItem::Info,
    &ZevEatFightSoulReq::Info,
    &ZevEatFightSoulResp::Info,
    &ZevEatFightSoulExpReq::Info,
    &ZevEatFightSoulExpResp::Info,
    &ZevAutoEatFightSoulExpReq::Info,
    &ZevAutoEatFightSoulExpResp::Info,
    &ZevEquipFightSoulResp::Info,
    &ZevEquipFightSoulOneResp::Info,
    &ZevUnloadFightSoulOneResp::Info,
    &TestFightSoulResp::Info,
    &ZevInitWiseSkillResp::Info,
    &ZevSkillConstantData::Info,
    &ZevIntensify::Info,
    &ZevIntensifyItem::Info,
    &ZevAdvanceConsume::Info,
    &ZevActivateWiseSkillReq::Info,
    &ZevActivateWiseSkillResp::Info,
    &ZevIntensifyWiseSkillReq::Info,
    &ZevIntensifyWiseSkillResp::Info,
    &ZevAdvanceWiseSkillReq::Info,
    &ZevAdvanceWiseSkillResp::Info};
} // namespace
} // namespace zev
