#include "protocol/messages/sys_info.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevVIPLevelInfo::Info()
{
    using M = ZevVIPLevelInfo;
    static const MessageInfo info = Describe<M>("ZevVIPLevelInfo", {
        {1, &M::vip},
        {2, &M::payMoney},
        {3, &M::pvpCount},
        {4, &M::alwaysAttackCount},
        {5, &M::tongTianCount},
        {6, &M::vipFightSoulNum},
        {7, &M::legionHuntCount},
    });
    return info;
}

const MessageInfo& HorseTalentLockInfo::Info()
{
    using M = HorseTalentLockInfo;
    static const MessageInfo info = Describe<M>("HorseTalentLockInfo", {
        {1, &M::lockNum},
        {2, &M::refreshCost},
        {3, &M::lockCost},
        {4, &M::VIPLimit},
    });
    return info;
}

const MessageInfo& BuySaodangCountCost::Info()
{
    using M = BuySaodangCountCost;
    static const MessageInfo info = Describe<M>("BuySaodangCountCost", {
        {1, &M::hasbuyCount},
        {2, &M::num},
        {3, &M::needCostGold},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodInfo::Info()
{
    using M = BuyConsumeGoodInfo;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodInfo", {
        {1, &M::itemId},
        {2, &M::itemPrice},
        {3, &M::itemMaxBuyCount},
    });
    return info;
}

const MessageInfo& HorseTalentShowInfo::Info()
{
    using M = HorseTalentShowInfo;
    static const MessageInfo info = Describe<M>("HorseTalentShowInfo", {
        {1, &M::talentId},
        {2, &M::talentName},
        {3, &M::attribute},
        {4, &M::talentLevel},
    });
    return info;
}

const MessageInfo& BuyCountLimit::Info()
{
    using M = BuyCountLimit;
    static const MessageInfo info = Describe<M>("BuyCountLimit", {
        {1, &M::type},
        {2, &M::buyCount},
        {3, &M::needGold},
        {4, &M::needVipLevel},
        {5, &M::needLevel},
    });
    return info;
}

const MessageInfo& ZevSysInfo::Info()
{
    using M = ZevSysInfo;
    static const MessageInfo info = Describe<M>("ZevSysInfo", {
        {1, &M::maxVipLevel},
        {2, &M::pveLevel},
        {3, &M::equipupLevel},
        {4, &M::weaponupLevel},
        {5, &M::unlockLiezhuanLevel},
        {6, &M::starupLevel},
        {7, &M::unlockPvpLadderLevel},
        {8, &M::unlockLilianLevel},
        {9, &M::skillupLevel},
        {10, &M::levelupLevel},
        {11, &M::cashcowLevel},
        {12, &M::lookForLevel},
        {13, &M::wujiangDetailLevel},
        {14, &M::huodongLevel},
        {15, &M::zhaoxiangLevel},
        {16, &M::dailyTaskLevel},
        {17, &M::maxWuJiangLevel},
        {18, &M::maxWuJiangStar},
        {19, &M::maxEquipStar},
        {20, &M::maxEquipLevel},
        {21, &M::maxSkillBreakLevel},
        {22, &M::otherLevel},
        {23, &M::buyCountList},
        {24, &M::unlockFightSoulLevel},
        {25, &M::fightSoul0Level},
        {26, &M::fightSoul1Level},
        {27, &M::fightSoul2Level},
        {28, &M::fightSoul3Level},
        {29, &M::fightSoul4Level},
        {30, &M::fightSoulMaxLevel},
        {31, &M::maxFightSoulNum},
        {32, &M::unLockQunXiongLevel},
        {33, &M::unlockMoWangLevel},
        {34, &M::unLockHuBaoLevel},
        {35, &M::unlockTongTianLevel},
        {36, &M::unlockWangZheLevel},
        {37, &M::daGuanRewards},
        {38, &M::vipLevelInfos},
        {39, &M::saodanglingPrice},
        {40, &M::saodanglingMaxBuyCount},
        {41, &M::unlockJiangliLevel},
        {42, &M::unlockSkill0},
        {43, &M::unlockSkill1},
        {44, &M::unlockSkill2},
        {45, &M::maxKillLevel},
        {46, &M::unlockXianRenLevel},
        {47, &M::unlockRankLevel},
        {48, &M::unlockKillLevel},
        {49, &M::pveLevelId},
        {50, &M::equipupLevelId},
        {51, &M::weaponupLevelId},
        {52, &M::unlockLiezhuanLevelId},
        {53, &M::starupLevelId},
        {54, &M::unlockPvpLadderLevelId},
        {55, &M::unlockLilianLevelId},
        {56, &M::skillupLevelId},
        {57, &M::levelupLevelId},
        {58, &M::cashcowLevelId},
        {59, &M::lookForLevelId},
        {60, &M::wujiangDetailLevelId},
        {61, &M::huodongLevelId},
        {62, &M::zhaoxiangLevelId},
        {63, &M::dailyTaskLevelId},
        {64, &M::otherLevelId},
        {65, &M::unlockFightSoulLevelId},
        {66, &M::unLockQunXiongLevelId},
        {67, &M::unlockMoWangLevelId},
        {68, &M::unlockXianRenLevelId},
        {69, &M::unlockRankLevelId},
        {70, &M::unLockHuBaoLevelId},
        {71, &M::unlockTongTianLevelId},
        {72, &M::unlockWangZheLevelId},
        {73, &M::unlockJiangliLevelId},
        {74, &M::unlockKillLevelId},
        {75, &M::saodangVIPLevel},
        {76, &M::maxSkillLevel},
        {77, &M::unlockExploreLevel},
        {78, &M::unlockExploreLevelId},
        {79, &M::mainHuoDongLevel},
        {80, &M::unlockJTLevel},
        {81, &M::unlockJTLevelId},
        {82, &M::unlockChat},
        {83, &M::passRewards},
        {84, &M::unlockGuoGuan},
        {85, &M::unlockCrossPVP},
        {86, &M::unlockHorseLevel},
        {87, &M::unlockHorseLevelId},
        {88, &M::unlockLegionBossLevel},
        {89, &M::unlockBookTechLevel},
        {90, &M::unlockExclusiveForgeLevel},
        {91, &M::unlockMeleeLevel},
        {92, &M::showWuJiangs},
        {93, &M::unlockWiseskillLevel},
        {94, &M::unlockWiseskillLevelId},
        {95, &M::destinyItems},
        {96, &M::unlockconquerLevel},
        {97, &M::unlockconquerLevelId},
        {98, &M::zlzyWuJiangMaxTitle},
        {99, &M::zlzyCityMaxLevel},
        {100, &M::unlockFriendLevel},
        {101, &M::unlockSwornLevel},
        {102, &M::unlockSwornLevelId},
        {103, &M::unlockBaGuaLevel},
        {104, &M::unlockBaGuaLevelId},
        {105, &M::unlockTalentHorseLevel},
        {106, &M::horseLockInfos},
        {107, &M::destinyMaxLevel},
        {108, &M::saodangCost},
        {109, &M::unlockFastSaoDangLevel},
        {110, &M::unlockFastSaoDangVIPLv},
        {111, &M::rankNeedScoreList},
        {112, &M::unlockTalentPlayerLevel},
        {113, &M::unlockSkipBtnLevel},
        {114, &M::showLeiJiLogin},
        {115, &M::inheritItemId},
        {116, &M::wuJiangInheritCostArr},
        {117, &M::unlockWujiangInhertVIPLv},
        {118, &M::unlockWujiangInhertLevel},
        {119, &M::unlockWujiangInhertLevelId},
        {120, &M::vipLimitShow},
        {121, &M::unLockOptimize},
        {122, &M::showRechargeBattleLose},
        {123, &M::consumeGoodInfos},
        {124, &M::unLockFactionSkill},
        {125, &M::unlockTherionBossLevel},
        {126, &M::unlockWorldBossLevel},
        {127, &M::searchFightLimit},
        {128, &M::hostingFightLimitLevel},
        {129, &M::searchOppWaitTime},
        {130, &M::crossPvpSearchCount},
        {131, &M::unLockMagicWeaponLevel},
        {132, &M::unLockMagicWeaponLevelId},
        {133, &M::unLockWeaponDisplayLevel},
        {134, &M::horseTalentShowInfoList},
        {135, &M::buyCountLimit},
        {136, &M::unlockCountryWarLevel},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevVIPLevelInfo::Info, &HorseTalentLockInfo::Info, &BuySaodangCountCost::Info, &BuyConsumeGoodInfo::Info,
    &HorseTalentShowInfo::Info, &BuyCountLimit::Info, &ZevSysInfo::Info};
} // namespace
} // namespace zev
