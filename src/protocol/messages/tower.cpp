#include "protocol/messages/tower.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevTongTianInitResp::Info()
{
    using M = ZevTongTianInitResp;
    static const MessageInfo info = Describe<M>("ZevTongTianInitResp", {
        {1, &M::info},
        {2, &M::floorItems},
    });
    return info;
}

const MessageInfo& ZevTongTianInfo::Info()
{
    using M = ZevTongTianInfo;
    static const MessageInfo info = Describe<M>("ZevTongTianInfo", {
        {1, &M::todayCount},
        {2, &M::totalCount},
        {3, &M::currentFloor},
        {4, &M::minWuJiangLevel},
        {5, &M::isStarted},
        {6, &M::isGameOver},
        {7, &M::passed},
        {8, &M::formation},
        {9, &M::wuJiangs},
        {10, &M::canChongFeng},
    });
    return info;
}

const MessageInfo& ZevTongTianFloorItem::Info()
{
    using M = ZevTongTianFloorItem;
    static const MessageInfo info = Describe<M>("ZevTongTianFloorItem", {
        {1, &M::floorId},
        {2, &M::guarderName},
        {3, &M::guarderNickName},
        {4, &M::headTexture},
        {5, &M::fight},
        {6, &M::wuJiangs},
        {7, &M::dropItems},
        {8, &M::wiseSkillIds},
        {9, &M::wiseskillDatas},
        {10, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevZevTongTianGuardWuJiang::Info()
{
    using M = ZevZevTongTianGuardWuJiang;
    static const MessageInfo info = Describe<M>("ZevZevTongTianGuardWuJiang", {
        {1, &M::wuJiangName},
        {2, &M::star},
        {3, &M::level},
        {4, &M::breakLevel},
        {5, &M::isDead},
        {6, &M::isAwake},
    });
    return info;
}

const MessageInfo& ZevTongTianBattleEndReq::Info()
{
    using M = ZevTongTianBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleEndReq", {
        {1, &M::isWin},
        {2, &M::wuJiangs},
        {3, &M::enemies},
    });
    return info;
}

const MessageInfo& ZevTongTianResultWuJiang::Info()
{
    using M = ZevTongTianResultWuJiang;
    static const MessageInfo info = Describe<M>("ZevTongTianResultWuJiang", {
        {1, &M::name},
        {2, &M::isDead},
    });
    return info;
}

const MessageInfo& ZevTongTianBattleEndResp::Info()
{
    using M = ZevTongTianBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleEndResp", {
        {1, &M::isWin},
        {2, &M::isGameOver},
        {3, &M::rewardItems},
    });
    return info;
}

const MessageInfo& TongTianBattleEndRespEx::Info()
{
    using M = TongTianBattleEndRespEx;
    static const MessageInfo info = Describe<M>("TongTianBattleEndRespEx", {
        {1, &M::resp},
        {2, &M::playerInfo},
        {3, &M::info},
        {4, &M::floors},
        {5, &M::fightSoulItems},
    });
    return info;
}

const MessageInfo& ZevTongTianSaoDangReq::Info()
{
    using M = ZevTongTianSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevTongTianSaoDangReq", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& ZevTongTianSaoDangResp::Info()
{
    using M = ZevTongTianSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevTongTianSaoDangResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
        {4, &M::fightSoulItems},
        {5, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevTongTianChongFengResp::Info()
{
    using M = ZevTongTianChongFengResp;
    static const MessageInfo info = Describe<M>("ZevTongTianChongFengResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
        {4, &M::fightSoulItems},
        {5, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevTongTianResetResp::Info()
{
    using M = ZevTongTianResetResp;
    static const MessageInfo info = Describe<M>("ZevTongTianResetResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackInitResp::Info()
{
    using M = ZevAlwaysAttackInitResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackInitResp", {
        {1, &M::alwaysAttackInfo},
        {2, &M::daguans},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackInfo::Info()
{
    using M = ZevAlwaysAttackInfo;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackInfo", {
        {1, &M::currentDaGuan},
        {2, &M::status},
        {3, &M::passed},
        {4, &M::todayCount},
        {5, &M::totalCount},
        {6, &M::minWuJiangLevel},
        {7, &M::wuJiangs},
        {8, &M::wiseskillDatas},
        {9, &M::chongFengCount},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackDaGuanItem::Info()
{
    using M = ZevAlwaysAttackDaGuanItem;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackDaGuanItem", {
        {1, &M::id},
        {2, &M::silver},
        {3, &M::rewards},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndReq::Info()
{
    using M = ZevAlwaysAttackBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndReq", {
        {1, &M::isWin},
        {2, &M::wuJiangs},
        {3, &M::enemies},
        {4, &M::killItems},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackResultWuJiang::Info()
{
    using M = ZevAlwaysAttackResultWuJiang;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackResultWuJiang", {
        {1, &M::name},
        {2, &M::isDead},
        {3, &M::bloodLoss},
        {4, &M::anger},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackResultEnemy::Info()
{
    using M = ZevAlwaysAttackResultEnemy;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackResultEnemy", {
        {1, &M::armyFormatID},
        {2, &M::rowID},
        {3, &M::posID},
        {4, &M::isDead},
        {5, &M::bloodLoss},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndResp::Info()
{
    using M = ZevAlwaysAttackBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndResp", {
        {1, &M::isWin},
        {2, &M::silver},
        {3, &M::isGameOver},
        {4, &M::rewardItems},
        {5, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackWuJiang::Info()
{
    using M = ZevAlwaysAttackWuJiang;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackWuJiang", {
        {1, &M::name},
        {2, &M::isDead},
        {3, &M::bloodLoss},
        {4, &M::killNum},
        {5, &M::addNum},
        {6, &M::killLevel},
        {7, &M::isAwake},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndRespEx::Info()
{
    using M = ZevAlwaysAttackBattleEndRespEx;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndRespEx", {
        {1, &M::resp},
        {2, &M::alwaysAttackInfo},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackSaoDangReq::Info()
{
    using M = ZevAlwaysAttackSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackSaoDangReq", {
        {1, &M::val},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackSaoDangResp::Info()
{
    using M = ZevAlwaysAttackSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackSaoDangResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::rewardItems},
        {7, &M::wuJiangs},
        {8, &M::silver},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackRestartResp::Info()
{
    using M = ZevAlwaysAttackRestartResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackRestartResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevLimitBossResp::Info()
{
    using M = ZevLimitBossResp;
    static const MessageInfo info = Describe<M>("ZevLimitBossResp", {
        {1, &M::startTime},
        {2, &M::endTime},
        {3, &M::bossName},
        {4, &M::myRank},
        {5, &M::leaveCount},
        {6, &M::totalCount},
        {7, &M::formation},
        {8, &M::startTimeStr},
        {9, &M::endTimeStr},
        {10, &M::times},
        {11, &M::maxWuJiangCount},
    });
    return info;
}

const MessageInfo& ZevLimitBossTime::Info()
{
    using M = ZevLimitBossTime;
    static const MessageInfo info = Describe<M>("ZevLimitBossTime", {
        {1, &M::id},
        {2, &M::startTime},
        {3, &M::endTime},
        {4, &M::startTimeStr},
        {5, &M::endTimeStr},
    });
    return info;
}

const MessageInfo& ZevLimitBossBattleEndReq::Info()
{
    using M = ZevLimitBossBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLimitBossBattleEndReq", {
        {1, &M::hurt},
    });
    return info;
}

const MessageInfo& ZevLimitBossBattleEndResp::Info()
{
    using M = ZevLimitBossBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLimitBossBattleEndResp", {
        {1, &M::success},
        {2, &M::totalHurt},
        {3, &M::limitBossResp},
        {4, &M::playerInfo},
        {5, &M::infos},
        {6, &M::packageItems},
        {7, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevMoWangReq::Info()
{
    using M = ZevMoWangReq;
    static const MessageInfo info = Describe<M>("ZevMoWangReq", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& ZevMoWangResp::Info()
{
    using M = ZevMoWangResp;
    static const MessageInfo info = Describe<M>("ZevMoWangResp", {
        {1, &M::timesup},
        {2, &M::startTime},
        {3, &M::endTime},
        {4, &M::checkOutTime},
        {5, &M::isunlocked},
        {6, &M::myRank},
        {7, &M::leaveCount},
        {8, &M::totalCount},
        {9, &M::formation},
        {10, &M::buffType},
        {11, &M::buffValue},
        {12, &M::attackLowerLimit},
        {13, &M::attackHigherLimit},
        {14, &M::attackMoney},
        {15, &M::lifeLowerLimit},
        {16, &M::lifeHigherLimit},
        {17, &M::lifeMoney},
        {18, &M::startTimeStr},
        {19, &M::endTimeStr},
        {20, &M::secondStartTime},
        {21, &M::secondEndTime},
        {22, &M::secondStartTimeStr},
        {23, &M::secondEndTimeStr},
        {24, &M::buffValueLife},
        {25, &M::buffValueAttack},
    });
    return info;
}

const MessageInfo& ZevMoWangBuffReq::Info()
{
    using M = ZevMoWangBuffReq;
    static const MessageInfo info = Describe<M>("ZevMoWangBuffReq", {
        {1, &M::buffType},
    });
    return info;
}

const MessageInfo& ZevMoWangBuffResp::Info()
{
    using M = ZevMoWangBuffResp;
    static const MessageInfo info = Describe<M>("ZevMoWangBuffResp", {
        {1, &M::success},
        {2, &M::moWangResp},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevMoWangBattleEndReq::Info()
{
    using M = ZevMoWangBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevMoWangBattleEndReq", {
        {1, &M::hurt},
    });
    return info;
}

const MessageInfo& ZevMoWangBattleEndResp::Info()
{
    using M = ZevMoWangBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevMoWangBattleEndResp", {
        {1, &M::success},
        {2, &M::totalHurt},
        {3, &M::moWangResp},
    });
    return info;
}

const MessageInfo& ZevTherionBossHintInfo::Info()
{
    using M = ZevTherionBossHintInfo;
    static const MessageInfo info = Describe<M>("ZevTherionBossHintInfo", {
        {1, &M::simpleInfo},
        {2, &M::feedNum},
    });
    return info;
}

const MessageInfo& ZevTherionBossSimple::Info()
{
    using M = ZevTherionBossSimple;
    static const MessageInfo info = Describe<M>("ZevTherionBossSimple", {
        {1, &M::name},
        {2, &M::status},
        {3, &M::activeTip},
    });
    return info;
}

const MessageInfo& ZevTherionBossActiveTips::Info()
{
    using M = ZevTherionBossActiveTips;
    static const MessageInfo info = Describe<M>("ZevTherionBossActiveTips", {
        {1, &M::trigger},
        {2, &M::activeMat},
        {3, &M::activeTips},
    });
    return info;
}

namespace
{
// Wraps like the server's 32-bit arithmetic instead of overflowing.
int32_t Remaining(std::optional<int32_t> allowed, int32_t used)
{
    return static_cast<int32_t>(static_cast<uint32_t>(allowed.value_or(0)) - static_cast<uint32_t>(used));
}
} // namespace

int32_t ZevTongTianInfo::LeaveCount(const VipCountSource& vip) const
{
    return Remaining(vip.tongTianCount(), todayCount);
}

bool ZevTongTianInfo::CanFight(const VipCountSource& vip) const
{
    return LeaveCount(vip) > 0 || (isStarted && !isGameOver);
}

bool ZevTongTianInfo::CanSaoDang(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && passed && !isStarted;
}

bool ZevTongTianInfo::CanRestart(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && isStarted;
}

bool ZevTongTianInfo::isDead(std::string_view wuJiangName) const
{
    for (const auto& w : wuJiangs)
        if (w && w->name == wuJiangName)
            return w->isDead;
    return false;
}

void ZevTongTianInfo::CopyFrom(const Ref<ZevTongTianInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTongTianInfo"))
        return;
    todayCount = sou->todayCount;
    totalCount = sou->totalCount;
    currentFloor = sou->currentFloor;
    minWuJiangLevel = sou->minWuJiangLevel;
    isStarted = sou->isStarted;
    isGameOver = sou->isGameOver;
    passed = sou->passed;
    CopyClonedIfPresent(formation, sou->formation);
    CopyCloned(wuJiangs, sou->wuJiangs);
    canChongFeng = sou->canChongFeng;
}

void ZevTongTianFloorItem::CopyFrom(const Ref<ZevTongTianFloorItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTongTianFloorItem"))
        return;
    floorId = sou->floorId;
    guarderName = sou->guarderName;
    guarderNickName = sou->guarderNickName;
    headTexture = sou->headTexture;
    fight = sou->fight;
    CopyCloned(wuJiangs, sou->wuJiangs);
    CopyRefilled(dropItems, sou->dropItems);
    bossID = sou->bossID;
}

void ZevZevTongTianGuardWuJiang::CopyFrom(const Ref<ZevZevTongTianGuardWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

int32_t ZevAlwaysAttackInfo::LeaveCount(const VipCountSource& vip) const
{
    return Remaining(vip.alwaysAttackCount(), todayCount);
}

bool ZevAlwaysAttackInfo::CanFight(const VipCountSource& vip) const
{
    const int32_t left = LeaveCount(vip);
    return (left >= 0 && status == 1) || (left >= 1 && status == 0);
}

bool ZevAlwaysAttackInfo::CanSaoDang(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && status == 0 && passed;
}

bool ZevAlwaysAttackInfo::CanRestart(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && status != 0;
}

bool ZevAlwaysAttackInfo::CanChongFeng(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && chongFengCount >= 1 && status == 0 && !passed;
}

void ZevAlwaysAttackInfo::CopyFrom(const Ref<ZevAlwaysAttackInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

Text ZevAlwaysAttackDaGuanItem::ConvertDropItem(const Text& rewardName)
{
    if (rewardName.IsNull() || rewardName.view().find('[') == std::string_view::npos)
        return rewardName;
    if (rewardName.view().find("wujiang") != std::string_view::npos)
        return Text("item_suijiwujiang1");
    return Text("item_tongyongcailiao1");
}

void ZevAlwaysAttackWuJiang::CopyFrom(const Ref<ZevAlwaysAttackWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

bool ZevLimitBossTime::TimesUp() const
{
    return startTime <= 0 && endTime >= 0;
}

bool ZevLimitBossResp::ZevTimesUp() const
{
    if (startTime > 0 || endTime < 0)
        return false;
    for (const auto& t : times)
        if (t && t->TimesUp())
            return true;
    return false;
}

int32_t ZevLimitBossResp::ZevTimesUpId() const
{
    if (startTime > 0 || endTime < 0)
        return -1;
    for (const auto& t : times)
        if (t && t->TimesUp())
            return t->id;
    return -1;
}

void ZevLimitBossResp::CopyFrom(const Ref<ZevLimitBossResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLimitBossResp"))
        return;
    startTime = sou->startTime;
    endTime = sou->endTime;
    bossName = sou->bossName;
    myRank = sou->myRank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
    startTimeStr = sou->startTimeStr;
    endTimeStr = sou->endTimeStr;
    times = sou->times;
    maxWuJiangCount = sou->maxWuJiangCount;
}

void ZevMoWangResp::CopyFrom(const Ref<ZevMoWangResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevMoWangResp"))
        return;
    timesup = sou->timesup;
    startTime = sou->startTime;
    endTime = sou->endTime;
    checkOutTime = sou->checkOutTime;
    isunlocked = sou->isunlocked;
    myRank = sou->myRank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
    buffType = sou->buffType;
    buffValue = sou->buffValue;
    attackLowerLimit = sou->attackLowerLimit;
    attackHigherLimit = sou->attackHigherLimit;
    attackMoney = sou->attackMoney;
    lifeLowerLimit = sou->lifeLowerLimit;
    lifeHigherLimit = sou->lifeHigherLimit;
    lifeMoney = sou->lifeMoney;
    startTimeStr = sou->startTimeStr;
    endTimeStr = sou->endTimeStr;
    secondStartTime = sou->secondStartTime;
    secondEndTime = sou->secondEndTime;
    secondStartTimeStr = sou->secondStartTimeStr;
    secondEndTimeStr = sou->secondEndTimeStr;
    buffValueLife = sou->buffValueLife;
    buffValueAttack = sou->buffValueAttack;
}

namespace
{
const MessageRegistrar registrar{
    &ZevTongTianInitResp::Info,
    &ZevTongTianInfo::Info,
    &ZevTongTianFloorItem::Info,
    &ZevZevTongTianGuardWuJiang::Info,
    &ZevTongTianBattleEndReq::Info,
    &ZevTongTianResultWuJiang::Info,
    &ZevTongTianBattleEndResp::Info,
    &TongTianBattleEndRespEx::Info,
    &ZevTongTianSaoDangReq::Info,
    &ZevTongTianSaoDangResp::Info,
    &ZevTongTianChongFengResp::Info,
    &ZevTongTianResetResp::Info,
    &ZevAlwaysAttackInitResp::Info,
    &ZevAlwaysAttackInfo::Info,
    &ZevAlwaysAttackDaGuanItem::Info,
    &ZevAlwaysAttackBattleEndReq::Info,
    &ZevAlwaysAttackResultWuJiang::Info,
    &ZevAlwaysAttackResultEnemy::Info,
    &ZevAlwaysAttackBattleEndResp::Info,
    &ZevAlwaysAttackWuJiang::Info,
    &ZevAlwaysAttackBattleEndRespEx::Info,
    &ZevAlwaysAttackSaoDangReq::Info,
    &ZevAlwaysAttackSaoDangResp::Info,
    &ZevAlwaysAttackRestartResp::Info,
    &ZevLimitBossResp::Info,
    &ZevLimitBossTime::Info,
    &ZevLimitBossBattleEndReq::Info,
    &ZevLimitBossBattleEndResp::Info,
    &ZevMoWangReq::Info,
    &ZevMoWangResp::Info,
    &ZevMoWangBuffReq::Info,
    &ZevMoWangBuffResp::Info,
    &ZevMoWangBattleEndReq::Info,
    &ZevMoWangBattleEndResp::Info,
    &ZevTherionBossHintInfo::Info,
    &ZevTherionBossSimple::Info,
    &ZevTherionBossActiveTips::Info};
} // namespace
} // namespace zev
