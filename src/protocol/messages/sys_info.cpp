/*
 * Describes the server's rule set, ZevSysInfo, and the small row records that some of its lists
 * hold, such as VIP levels, lock prices and purchase limits. Each Info() builds one table that
 * links wire tags to members, and a single registrar passes these functions on at program start.
 * The file holds no game logic: the values arrive through the tables, and the few checks on them
 * are inline in the class. Tags are the contract with the other side, so a member may be moved in
 * the class, but its tag has to stay.
 */
#include "protocol/messages/sys_info.h"

#include "protocol/message_info.h"

namespace zev
{
// The static local is initialised once, even if several threads make the first call together, and
// the reference stays valid until static objects are destroyed at exit. The other Info() functions
// here work the same way.
const MessageInfo& ZevVIPLevelInfo::Info()
{
    using M = ZevVIPLevelInfo;
    // All seven members are int32_t, so the compiler would accept two exchanged tags and the
    // values would simply land in the wrong members.
    static const MessageInfo info = Describe<M>("ZevVIPLevelInfo", {
        {1, ZEV_MEMBER(vip)},
        {2, ZEV_MEMBER(payMoney)},
        {3, ZEV_MEMBER(pvpCount)},
        {4, ZEV_MEMBER(alwaysAttackCount)},
        {5, ZEV_MEMBER(tongTianCount)},
        {6, ZEV_MEMBER(vipFightSoulNum)},
        {7, ZEV_MEMBER(legionHuntCount)},
    });
    return info;
}

const MessageInfo& HorseTalentLockInfo::Info()
{
    using M = HorseTalentLockInfo;
    static const MessageInfo info = Describe<M>("HorseTalentLockInfo", {
        {1, ZEV_MEMBER(lockNum)},
        {2, ZEV_MEMBER(refreshCost)},
        {3, ZEV_MEMBER(lockCost)},
        {4, ZEV_MEMBER(VIPLimit)},
    });
    return info;
}

const MessageInfo& BuySaodangCountCost::Info()
{
    using M = BuySaodangCountCost;
    // These rows reach the client through ZevSysInfo::saodangCost, tag 108, while the price and
    // limit in tags 39 and 40 are single numbers outside any row.
    static const MessageInfo info = Describe<M>("BuySaodangCountCost", {
        {1, ZEV_MEMBER(hasbuyCount)},
        {2, ZEV_MEMBER(num)},
        {3, ZEV_MEMBER(needCostGold)},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodInfo::Info()
{
    using M = BuyConsumeGoodInfo;
    // The itemId is a Text, unlike the integer talentId of the record below, so the two kinds of
    // id cannot be handled by the same integer lookup.
    static const MessageInfo info = Describe<M>("BuyConsumeGoodInfo", {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(itemPrice)},
        {3, ZEV_MEMBER(itemMaxBuyCount)},
    });
    return info;
}

const MessageInfo& HorseTalentShowInfo::Info()
{
    using M = HorseTalentShowInfo;
    // Both talentName and attribute are Text, so exchanging tags 2 and 3 would compile and show
    // one in place of the other.
    static const MessageInfo info = Describe<M>("HorseTalentShowInfo", {
        {1, ZEV_MEMBER(talentId)},
        {2, ZEV_MEMBER(talentName)},
        {3, ZEV_MEMBER(attribute)},
        {4, ZEV_MEMBER(talentLevel)},
    });
    return info;
}

const MessageInfo& BuyCountLimit::Info()
{
    using M = BuyCountLimit;
    // The inline checks of this class read only part of the row. With buyCount 3 and needVipLevel
    // 2, IsAdatpeForBuyCount(2, 2) is true because 3 >= 2, while IsAdatpeOnceBuyCount(2, 2) is
    // false because 3 is not 2. None of them looks at type, needGold or needLevel, so the caller
    // has to choose rows of the right kind and test the gold and the level itself.
    static const MessageInfo info = Describe<M>("BuyCountLimit", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(buyCount)},
        {3, ZEV_MEMBER(needGold)},
        {4, ZEV_MEMBER(needVipLevel)},
        {5, ZEV_MEMBER(needLevel)},
    });
    return info;
}

// Tags run from 1 to 136 without a gap, so a new member takes the next free number at the end.
// Tags above 15 need a two-byte key in the protobuf format.
const MessageInfo& ZevSysInfo::Info()
{
    using M = ZevSysInfo;
    // Many unlock levels have a partner ending in LevelId under a far higher tag, and the distance
    // is not constant: pveLevel is 2 and pveLevelId 49, dailyTaskLevel is 16 and its partner 63,
    // but otherLevel is 22 and its partner 64. In a new object the ids in tags 49 to 74 are -1,
    // while those in 87, 94, 97, 104, 119 and 132 are 0, so no single value means unset. Also keep
    // buyCountList, tag 23, apart from buyCountLimit, tag 135; they hold different record types.
    static const MessageInfo info = Describe<M>("ZevSysInfo", {
        {1, ZEV_MEMBER(maxVipLevel)},
        {2, ZEV_MEMBER(pveLevel)},
        {3, ZEV_MEMBER(equipupLevel)},
        {4, ZEV_MEMBER(weaponupLevel)},
        {5, ZEV_MEMBER(unlockLiezhuanLevel)},
        {6, ZEV_MEMBER(starupLevel)},
        {7, ZEV_MEMBER(unlockPvpLadderLevel)},
        {8, ZEV_MEMBER(unlockLilianLevel)},
        {9, ZEV_MEMBER(skillupLevel)},
        {10, ZEV_MEMBER(levelupLevel)},
        {11, ZEV_MEMBER(cashcowLevel)},
        {12, ZEV_MEMBER(lookForLevel)},
        {13, ZEV_MEMBER(wujiangDetailLevel)},
        {14, ZEV_MEMBER(huodongLevel)},
        {15, ZEV_MEMBER(zhaoxiangLevel)},
        {16, ZEV_MEMBER(dailyTaskLevel)},
        {17, ZEV_MEMBER(maxWuJiangLevel)},
        {18, ZEV_MEMBER(maxWuJiangStar)},
        {19, ZEV_MEMBER(maxEquipStar)},
        {20, ZEV_MEMBER(maxEquipLevel)},
        {21, ZEV_MEMBER(maxSkillBreakLevel)},
        {22, ZEV_MEMBER(otherLevel)},
        {23, ZEV_MEMBER(buyCountList)},
        {24, ZEV_MEMBER(unlockFightSoulLevel)},
        {25, ZEV_MEMBER(fightSoul0Level)},
        {26, ZEV_MEMBER(fightSoul1Level)},
        {27, ZEV_MEMBER(fightSoul2Level)},
        {28, ZEV_MEMBER(fightSoul3Level)},
        {29, ZEV_MEMBER(fightSoul4Level)},
        {30, ZEV_MEMBER(fightSoulMaxLevel)},
        {31, ZEV_MEMBER(maxFightSoulNum)},
        {32, ZEV_MEMBER(unLockQunXiongLevel)},
        {33, ZEV_MEMBER(unlockMoWangLevel)},
        {34, ZEV_MEMBER(unLockHuBaoLevel)},
        {35, ZEV_MEMBER(unlockTongTianLevel)},
        {36, ZEV_MEMBER(unlockWangZheLevel)},
        {37, ZEV_MEMBER(daGuanRewards)},
        {38, ZEV_MEMBER(vipLevelInfos)},
        {39, ZEV_MEMBER(saodanglingPrice)},
        {40, ZEV_MEMBER(saodanglingMaxBuyCount)},
        {41, ZEV_MEMBER(unlockJiangliLevel)},
        {42, ZEV_MEMBER(unlockSkill0)},
        {43, ZEV_MEMBER(unlockSkill1)},
        {44, ZEV_MEMBER(unlockSkill2)},
        {45, ZEV_MEMBER(maxKillLevel)},
        {46, ZEV_MEMBER(unlockXianRenLevel)},
        {47, ZEV_MEMBER(unlockRankLevel)},
        {48, ZEV_MEMBER(unlockKillLevel)},
        {49, ZEV_MEMBER(pveLevelId)},
        {50, ZEV_MEMBER(equipupLevelId)},
        {51, ZEV_MEMBER(weaponupLevelId)},
        {52, ZEV_MEMBER(unlockLiezhuanLevelId)},
        {53, ZEV_MEMBER(starupLevelId)},
        {54, ZEV_MEMBER(unlockPvpLadderLevelId)},
        {55, ZEV_MEMBER(unlockLilianLevelId)},
        {56, ZEV_MEMBER(skillupLevelId)},
        {57, ZEV_MEMBER(levelupLevelId)},
        {58, ZEV_MEMBER(cashcowLevelId)},
        {59, ZEV_MEMBER(lookForLevelId)},
        {60, ZEV_MEMBER(wujiangDetailLevelId)},
        {61, ZEV_MEMBER(huodongLevelId)},
        {62, ZEV_MEMBER(zhaoxiangLevelId)},
        {63, ZEV_MEMBER(dailyTaskLevelId)},
        {64, ZEV_MEMBER(otherLevelId)},
        {65, ZEV_MEMBER(unlockFightSoulLevelId)},
        {66, ZEV_MEMBER(unLockQunXiongLevelId)},
        {67, ZEV_MEMBER(unlockMoWangLevelId)},
        {68, ZEV_MEMBER(unlockXianRenLevelId)},
        {69, ZEV_MEMBER(unlockRankLevelId)},
        {70, ZEV_MEMBER(unLockHuBaoLevelId)},
        {71, ZEV_MEMBER(unlockTongTianLevelId)},
        {72, ZEV_MEMBER(unlockWangZheLevelId)},
        {73, ZEV_MEMBER(unlockJiangliLevelId)},
        {74, ZEV_MEMBER(unlockKillLevelId)},
        {75, ZEV_MEMBER(saodangVIPLevel)},
        {76, ZEV_MEMBER(maxSkillLevel)},
        {77, ZEV_MEMBER(unlockExploreLevel)},
        {78, ZEV_MEMBER(unlockExploreLevelId)},
        {79, ZEV_MEMBER(mainHuoDongLevel)},
        {80, ZEV_MEMBER(unlockJTLevel)},
        {81, ZEV_MEMBER(unlockJTLevelId)},
        {82, ZEV_MEMBER(unlockChat)},
        {83, ZEV_MEMBER(passRewards)},
        {84, ZEV_MEMBER(unlockGuoGuan)},
        {85, ZEV_MEMBER(unlockCrossPVP)},
        {86, ZEV_MEMBER(unlockHorseLevel)},
        {87, ZEV_MEMBER(unlockHorseLevelId)},
        {88, ZEV_MEMBER(unlockLegionBossLevel)},
        {89, ZEV_MEMBER(unlockBookTechLevel)},
        {90, ZEV_MEMBER(unlockExclusiveForgeLevel)},
        {91, ZEV_MEMBER(unlockMeleeLevel)},
        {92, ZEV_MEMBER(showWuJiangs)},
        {93, ZEV_MEMBER(unlockWiseskillLevel)},
        {94, ZEV_MEMBER(unlockWiseskillLevelId)},
        {95, ZEV_MEMBER(destinyItems)},
        {96, ZEV_MEMBER(unlockconquerLevel)},
        {97, ZEV_MEMBER(unlockconquerLevelId)},
        {98, ZEV_MEMBER(zlzyWuJiangMaxTitle)},
        {99, ZEV_MEMBER(zlzyCityMaxLevel)},
        {100, ZEV_MEMBER(unlockFriendLevel)},
        {101, ZEV_MEMBER(unlockSwornLevel)},
        {102, ZEV_MEMBER(unlockSwornLevelId)},
        {103, ZEV_MEMBER(unlockBaGuaLevel)},
        {104, ZEV_MEMBER(unlockBaGuaLevelId)},
        {105, ZEV_MEMBER(unlockTalentHorseLevel)},
        {106, ZEV_MEMBER(horseLockInfos)},
        {107, ZEV_MEMBER(destinyMaxLevel)},
        {108, ZEV_MEMBER(saodangCost)},
        {109, ZEV_MEMBER(unlockFastSaoDangLevel)},
        {110, ZEV_MEMBER(unlockFastSaoDangVIPLv)},
        {111, ZEV_MEMBER(rankNeedScoreList)},
        {112, ZEV_MEMBER(unlockTalentPlayerLevel)},
        {113, ZEV_MEMBER(unlockSkipBtnLevel)},
        {114, ZEV_MEMBER(showLeiJiLogin)},
        {115, ZEV_MEMBER(inheritItemId)},
        {116, ZEV_MEMBER(wuJiangInheritCostArr)},
        {117, ZEV_MEMBER(unlockWujiangInhertVIPLv)},
        {118, ZEV_MEMBER(unlockWujiangInhertLevel)},
        {119, ZEV_MEMBER(unlockWujiangInhertLevelId)},
        {120, ZEV_MEMBER(vipLimitShow)},
        {121, ZEV_MEMBER(unLockOptimize)},
        {122, ZEV_MEMBER(showRechargeBattleLose)},
        {123, ZEV_MEMBER(consumeGoodInfos)},
        {124, ZEV_MEMBER(unLockFactionSkill)},
        {125, ZEV_MEMBER(unlockTherionBossLevel)},
        {126, ZEV_MEMBER(unlockWorldBossLevel)},
        {127, ZEV_MEMBER(searchFightLimit)},
        {128, ZEV_MEMBER(hostingFightLimitLevel)},
        {129, ZEV_MEMBER(searchOppWaitTime)},
        {130, ZEV_MEMBER(crossPvpSearchCount)},
        {131, ZEV_MEMBER(unLockMagicWeaponLevel)},
        {132, ZEV_MEMBER(unLockMagicWeaponLevelId)},
        {133, ZEV_MEMBER(unLockWeaponDisplayLevel)},
        {134, ZEV_MEMBER(horseTalentShowInfoList)},
        {135, ZEV_MEMBER(buyCountLimit)},
        {136, ZEV_MEMBER(unlockCountryWarLevel)},
    });
    return info;
}

namespace sys_info_records
{
// Passing functions instead of finished tables means that this list does not depend on the order
// in which static objects of different files are initialised. Records that ZevSysInfo nests but
// other headers supply, such as ZevBuyCount and ZevPassReward, are not listed here. The enclosing
// namespace keeps this registrar distinct from the one of the same name beside the strategist
// records.
const MessageRegistrar registrar{
    &ZevVIPLevelInfo::Info, &HorseTalentLockInfo::Info, &BuySaodangCountCost::Info, &BuyConsumeGoodInfo::Info,
    &HorseTalentShowInfo::Info, &BuyCountLimit::Info, &ZevSysInfo::Info};
} // namespace sys_info_records
} // namespace zev
