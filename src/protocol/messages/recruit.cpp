#include "protocol/messages/recruit.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevLookForInitResp::Info()
{
    using M = ZevLookForInitResp;
    static const MessageInfo info = Describe<M>("ZevLookForInitResp", {
        Field(1, &M::isFree),
        Field(2, &M::nextFreeTime),
        Field(3, &M::money),
        Field(4, &M::tenMoney),
        Field(5, &M::isFirstMoneyOne),
        Field(6, &M::isFirstTen),
        Field(7, &M::isSilverFree),
        Field(8, &M::nextSilverFreeTime),
        Field(9, &M::silverMoney),
        Field(10, &M::silverTenMoney),
        Field(11, &M::isFirstSilverMoneyOne),
        Field(12, &M::isFirstSilverTen),
        Field(13, &M::silverFreeCount),
        Field(14, &M::silverFreeTotalCount),
    });
    return info;
}

const MessageInfo& ZevLookForReq::Info()
{
    using M = ZevLookForReq;
    static const MessageInfo info = Describe<M>("ZevLookForReq", {
        Field(1, &M::count),
        Field(2, &M::isSilverLookFor),
    });
    return info;
}

const MessageInfo& ZevLookForResp::Info()
{
    using M = ZevLookForResp;
    static const MessageInfo info = Describe<M>("ZevLookForResp", {
        Field(1, &M::type),
        Field(2, &M::wuJiangs),
    });
    return info;
}

const MessageInfo& ZevLookForRespItem::Info()
{
    using M = ZevLookForRespItem;
    static const MessageInfo info = Describe<M>("ZevLookForRespItem", {
        Field(1, &M::name),
        Field(2, &M::weaponHandType),
        Field(3, &M::weaponModelName),
        Field(4, &M::assistWeapon),
        Field(5, &M::count),
        Field(6, &M::star),
    });
    return info;
}

const MessageInfo& ZevLookForRespExt::Info()
{
    using M = ZevLookForRespExt;
    static const MessageInfo info = Describe<M>("ZevLookForRespExt", {
        Field(1, &M::resp),
        Field(2, &M::initResp),
        Field(3, &M::infos),
        Field(4, &M::packageItems),
        Field(5, &M::playerInfo),
        Field(6, &M::totalGoldLookForCount),
    });
    return info;
}

const MessageInfo& ZevSummonReq::Info()
{
    using M = ZevSummonReq;
    static const MessageInfo info = Describe<M>("ZevSummonReq", {
        Field(1, &M::name),
    });
    return info;
}

const MessageInfo& ZevSummonResp::Info()
{
    using M = ZevSummonResp;
    static const MessageInfo info = Describe<M>("ZevSummonResp", {
        Field(1, &M::success),
        Field(2, &M::wuJiangBase),
    });
    return info;
}

const MessageInfo& ZevLimitWuJiangResp::Info()
{
    using M = ZevLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevLimitWuJiangResp", {
        Field(1, &M::timesup),
        Field(2, &M::leaveTime),
        Field(3, &M::startTimeString),
        Field(4, &M::endTimeString),
        Field(5, &M::isFree),
        Field(6, &M::nextFreeTime),
        Field(7, &M::money),
        Field(8, &M::tenMoney),
        Field(9, &M::limitWuJiangCount),
        Field(10, &M::limitWuJiang),
        Field(13, &M::myRank),
    });
    return info;
}

const MessageInfo& ZevStartLimitWuJiangReq::Info()
{
    using M = ZevStartLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangReq", {
        Field(1, &M::isOne),
    });
    return info;
}

const MessageInfo& ZevStartLimitWuJiangResp::Info()
{
    using M = ZevStartLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangResp", {
        Field(1, &M::success),
        Field(2, &M::resp),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::rewardItems),
    });
    return info;
}

const MessageInfo& ZevRewardLimitWuJiangReq::Info()
{
    using M = ZevRewardLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevRewardLimitWuJiangReq", {
        Field(1, &M::limitWuJiangCount),
    });
    return info;
}

const MessageInfo& ZevRewardLimitWuJiangResp::Info()
{
    using M = ZevRewardLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevRewardLimitWuJiangResp", {
        Field(1, &M::success),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevStartRouletteReq::Info()
{
    using M = ZevStartRouletteReq;
    static const MessageInfo info = Describe<M>("ZevStartRouletteReq", {
        Field(1, &M::isOne),
    });
    return info;
}

const MessageInfo& ZevTavernInviteResp::Info()
{
    using M = ZevTavernInviteResp;
    static const MessageInfo info = Describe<M>("ZevTavernInviteResp", {
        Field(1, &M::talkLeaveCount),
        Field(2, &M::talkTotalCount),
        Field(3, &M::drinkSilverPrice),
        Field(4, &M::drinkGoldPrice),
        Field(5, &M::curDrinkCount),
        Field(6, &M::maxSliverDrinkCount),
        Field(7, &M::feastGoldPrice),
        Field(8, &M::items),
        Field(9, &M::buyCount),
        Field(10, &M::buyPrice),
    });
    return info;
}

const MessageInfo& TavernReq::Info()
{
    using M = TavernReq;
    static const MessageInfo info = Describe<M>("TavernReq", {
        Field(1, &M::id),
    });
    return info;
}

const MessageInfo& TavernRefreshReq::Info()
{
    using M = TavernRefreshReq;
    static const MessageInfo info = Describe<M>("TavernRefreshReq", {
        Field(1, &M::typeId),
    });
    return info;
}

const MessageInfo& TavernRefreshResp::Info()
{
    using M = TavernRefreshResp;
    static const MessageInfo info = Describe<M>("TavernRefreshResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::tavernResp),
        Field(4, &M::activateYunYou),
        Field(5, &M::btnLastTime),
    });
    return info;
}

const MessageInfo& ZevBuyTavernCountResp::Info()
{
    using M = ZevBuyTavernCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyTavernCountResp", {
        Field(1, &M::success),
        Field(2, &M::totalCount),
        Field(3, &M::leaveCount),
        Field(4, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevRewardTavernResp::Info()
{
    using M = ZevRewardTavernResp;
    static const MessageInfo info = Describe<M>("ZevRewardTavernResp", {
        Field(1, &M::success),
        Field(2, &M::packageItems),
        Field(3, &M::playerInfo),
        Field(4, &M::wuJangBase),
        Field(5, &M::tarvernResp),
    });
    return info;
}

const MessageInfo& ZevHuntHorseInitResp::Info()
{
    using M = ZevHuntHorseInitResp;
    static const MessageInfo info = Describe<M>("ZevHuntHorseInitResp", {
        Field(1, &M::money),
        Field(2, &M::tenMoney),
        Field(3, &M::isFirstTen),
        Field(4, &M::nextBest),
        Field(5, &M::nextFreeTime),
    });
    return info;
}

const MessageInfo& ZevHuntHorseReq::Info()
{
    using M = ZevHuntHorseReq;
    static const MessageInfo info = Describe<M>("ZevHuntHorseReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevHuntHorseResp::Info()
{
    using M = ZevHuntHorseResp;
    static const MessageInfo info = Describe<M>("ZevHuntHorseResp", {
        Field(1, &M::type),
        Field(2, &M::items),
        Field(3, &M::playerInfo),
        Field(4, &M::resp),
        Field(5, &M::todayHuntHorseCount),
    });
    return info;
}

const MessageInfo& ZevHuntHorseRespItem::Info()
{
    using M = ZevHuntHorseRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntHorseRespItem", {
        Field(1, &M::name),
        Field(2, &M::count),
    });
    return info;
}

const MessageInfo& ZevHuntSoulInitResp::Info()
{
    using M = ZevHuntSoulInitResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulInitResp", {
        Field(1, &M::money),
        Field(2, &M::tenMoney),
        Field(3, &M::isFirstTen),
        Field(4, &M::nextBest),
        Field(5, &M::nextFreeTime),
    });
    return info;
}

const MessageInfo& ZevHuntSoulReq::Info()
{
    using M = ZevHuntSoulReq;
    static const MessageInfo info = Describe<M>("ZevHuntSoulReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevHuntSoulResp::Info()
{
    using M = ZevHuntSoulResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulResp", {
        Field(1, &M::type),
        Field(2, &M::items),
        Field(3, &M::addFightSouls),
        Field(4, &M::playerInfo),
        Field(5, &M::resp),
        Field(6, &M::todayHuntSoulCount),
    });
    return info;
}

const MessageInfo& ZevHuntSoulRespItem::Info()
{
    using M = ZevHuntSoulRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntSoulRespItem", {
        Field(1, &M::name),
        Field(2, &M::count),
    });
    return info;
}

const MessageInfo& ZevEatFightSoulReq::Info()
{
    using M = ZevEatFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::pos),
        Field(3, &M::eatSoulIds),
    });
    return info;
}

const MessageInfo& ZevEatFightSoulResp::Info()
{
    using M = ZevEatFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulResp", {
        Field(1, &M::wuJiang),
        Field(2, &M::success),
        Field(3, &M::isLevelup),
        Field(4, &M::removedSoulIds),
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpReq::Info()
{
    using M = ZevEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::pos),
        Field(3, &M::star),
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpResp::Info()
{
    using M = ZevEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpResp", {
        Field(1, &M::wuJiang),
        Field(2, &M::success),
        Field(3, &M::isLevelup),
        Field(4, &M::item),
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpReq::Info()
{
    using M = ZevAutoEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::pos),
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpResp::Info()
{
    using M = ZevAutoEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpResp", {
        Field(1, &M::wuJiang),
        Field(2, &M::success),
        Field(3, &M::isLevelup),
        Field(4, &M::items),
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulResp::Info()
{
    using M = ZevEquipFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulResp", {
        Field(1, &M::success),
        Field(2, &M::wuJiang),
        Field(3, &M::soulItems),
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulOneResp::Info()
{
    using M = ZevEquipFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneResp", {
        Field(1, &M::success),
        Field(2, &M::wuJiang),
        Field(3, &M::removedSoulIds),
        Field(4, &M::addedSoulItems),
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneResp::Info()
{
    using M = ZevUnloadFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneResp", {
        Field(1, &M::success),
        Field(2, &M::wuJiang),
        Field(3, &M::soulItems),
    });
    return info;
}

const MessageInfo& TestFightSoulResp::Info()
{
    using M = TestFightSoulResp;
    static const MessageInfo info = Describe<M>("TestFightSoulResp", {
        Field(1, &M::items),
    });
    return info;
}

const MessageInfo& ZevInitWiseSkillResp::Info()
{
    using M = ZevInitWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevInitWiseSkillResp", {
        Field(1, &M::wiseSkills),
        Field(2, &M::skillIntensifys),
        Field(3, &M::intensifyItems),
        Field(4, &M::advanceConsumes),
        Field(5, &M::skillConstantData),
        Field(6, &M::wiseSkillDatas),
        Field(7, &M::openLevels),
        Field(8, &M::code),
        Field(9, &M::wiseSkillPassDatas),
    });
    return info;
}

const MessageInfo& ZevSkillConstantData::Info()
{
    using M = ZevSkillConstantData;
    static const MessageInfo info = Describe<M>("ZevSkillConstantData", {
        Field(1, &M::maxIntensifyLevel),
        Field(2, &M::maxAdvanceLevel),
    });
    return info;
}

const MessageInfo& ZevIntensify::Info()
{
    using M = ZevIntensify;
    static const MessageInfo info = Describe<M>("ZevIntensify", {
        Field(1, &M::level),
        Field(2, &M::requiredExp),
    });
    return info;
}

const MessageInfo& ZevIntensifyItem::Info()
{
    using M = ZevIntensifyItem;
    static const MessageInfo info = Describe<M>("ZevIntensifyItem", {
        Field(1, &M::itemId),
        Field(2, &M::exp),
    });
    return info;
}

const MessageInfo& ZevAdvanceConsume::Info()
{
    using M = ZevAdvanceConsume;
    static const MessageInfo info = Describe<M>("ZevAdvanceConsume", {
        Field(1, &M::skillId),
        Field(2, &M::level),
        Field(3, &M::consume1Id),
        Field(4, &M::consume1Num),
        Field(5, &M::consume2Id),
        Field(6, &M::consume2Num),
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillReq::Info()
{
    using M = ZevActivateWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillReq", {
        Field(1, &M::skillId),
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillResp::Info()
{
    using M = ZevActivateWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillResp", {
        Field(1, &M::code),
        Field(2, &M::wiseSkillData),
        Field(3, &M::items, field::Absent),
        Field(4, &M::wiseSkillPassiveInfo),
    });
    return info;
}

const MessageInfo& ZevIntensifyWiseSkillReq::Info()
{
    using M = ZevIntensifyWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillReq", {
        Field(1, &M::skillId),
        Field(2, &M::levelUpType),
        Field(3, &M::item),
    });
    return info;
}

const MessageInfo& ZevIntensifyWiseSkillResp::Info()
{
    using M = ZevIntensifyWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillResp", {
        Field(1, &M::code),
        Field(2, &M::wiseSkillData),
        Field(3, &M::items),
        Field(4, &M::totalAddExp),
        Field(5, &M::wiseSkillPassiveInfo),
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillReq::Info()
{
    using M = ZevAdvanceWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillReq", {
        Field(1, &M::skillId),
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillResp::Info()
{
    using M = ZevAdvanceWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillResp", {
        Field(1, &M::code),
        Field(2, &M::wiseSkillData),
        Field(3, &M::items),
    });
    return info;
}

void ZevLookForInitResp::CopyFrom(const Ref<ZevLookForInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLookForInitResp"))
        return;
    isFree = sou->isFree;
    nextFreeTime = sou->nextFreeTime;
    money = sou->money;
    tenMoney = sou->tenMoney;
    isFirstMoneyOne = sou->isFirstMoneyOne;
    isFirstTen = sou->isFirstTen;
    isSilverFree = sou->isSilverFree;
    nextSilverFreeTime = sou->nextSilverFreeTime;
    silverMoney = sou->silverMoney;
    silverTenMoney = sou->silverTenMoney;
    isFirstSilverMoneyOne = sou->isFirstSilverMoneyOne;
    isFirstSilverTen = sou->isFirstSilverTen;
    silverFreeCount = sou->silverFreeCount;
    silverFreeTotalCount = sou->silverFreeTotalCount;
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
    if (!CopySourcePresent(sou.get(), "ZevHuntHorseInitResp"))
        return;
    money = sou->money;
    tenMoney = sou->tenMoney;
    isFirstTen = sou->isFirstTen;
    nextBest = sou->nextBest;
    nextFreeTime = sou->nextFreeTime;
}

void ZevHuntSoulInitResp::CopyFrom(const Ref<ZevHuntSoulInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuntSoulInitResp"))
        return;
    money = sou->money;
    tenMoney = sou->tenMoney;
    isFirstTen = sou->isFirstTen;
    nextBest = sou->nextBest;
    nextFreeTime = sou->nextFreeTime;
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
