#pragma once

// The field tables of record shapes that messages of several topics share; for the topic sources only.
#include "protocol/message_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/wujiang.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
/// A reward-box claim's reply (BoxClaimReply): every event's class travels by these tags.
template <class M> MessageInfo DescribeBoxClaim(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(success)},
                                 {2, ZEV_MEMBER(item)},
                                 {3, ZEV_MEMBER(playerInfo)},
                                 {4, ZEV_MEMBER(infos)},
                                 {5, ZEV_MEMBER(packageItems)},
                             });
}

/// A gift claim's reply (GiftClaimReply): the shared entries, before any of the message's own.
template <class M> std::vector<FieldOf<M>> GiftClaimFields()
{
    return {
        {1, ZEV_MEMBER(success)}, {2, ZEV_MEMBER(gift)},         {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},   {5, ZEV_MEMBER(packageItems)},
    };
}

/// A paid draw event's state (PaidDrawEvent): the shared entries, before the event's own.
template <class M> std::vector<FieldOf<M>> PaidDrawFields()
{
    return {
        {1, ZEV_MEMBER(timesup)},       {2, ZEV_MEMBER(leaveTime)}, {3, ZEV_MEMBER(startTimeString)},
        {4, ZEV_MEMBER(endTimeString)}, {5, ZEV_MEMBER(isFree)},    {6, ZEV_MEMBER(nextFreeTime)},
        {7, ZEV_MEMBER(money)},         {8, ZEV_MEMBER(tenMoney)},
    };
}

/// The shared members of a paid draw event's state, each by assignment.
inline void CopyPaidDraw(PaidDrawEvent& to, const PaidDrawEvent& from)
{
    to.timesup = from.timesup;
    to.leaveTime = from.leaveTime;
    to.startTimeString = from.startTimeString;
    to.endTimeString = from.endTimeString;
    to.isFree = from.isFree;
    to.nextFreeTime = from.nextFreeTime;
    to.money = from.money;
    to.tenMoney = from.tenMoney;
}

/// The team attribute bonuses (TeamBonuses), by the same tags wherever they travel.
template <class M> std::vector<FieldOf<M>> TeamBonusFields()
{
    return {
        {4, ZEV_MEMBER(teamPhyAtk)},
        {5, ZEV_MEMBER(teamMogAtk)},
        {6, ZEV_MEMBER(teamHp)},
        {7, ZEV_MEMBER(teamHit)},
        {8, ZEV_MEMBER(teamDodge)},
        {9, ZEV_MEMBER(teamCrit)},
        {10, ZEV_MEMBER(teamPhyAtkPercent)},
        {11, ZEV_MEMBER(teamMogAtkPercent)},
        {12, ZEV_MEMBER(teamHpPercent)},
        {13, ZEV_MEMBER(atkShu)},
        {14, ZEV_MEMBER(defShu)},
        {15, ZEV_MEMBER(atkWei)},
        {16, ZEV_MEMBER(defWei)},
        {17, ZEV_MEMBER(atkWu)},
        {18, ZEV_MEMBER(defWu)},
        {19, ZEV_MEMBER(atkQun)},
        {20, ZEV_MEMBER(defQun)},
        {21, ZEV_MEMBER(defBao)},
    };
}

/// A reward row claim's reply (RewardRowClaim), after the reply's own status at tag 1.
template <class M> std::vector<FieldOf<M>> RewardRowClaimFields()
{
    return {
        {2, ZEV_MEMBER(item)},  {3, ZEV_MEMBER(playerInfo)},  {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(infos)}, {6, ZEV_MEMBER(allReceived)},
    };
}

/// A boss event's state (BossEventState): the shared entries, before the event's own.
template <class M> std::vector<FieldOf<M>> BossEventFields()
{
    return {
        {1, ZEV_MEMBER(timesup)},
        {2, ZEV_MEMBER(startTime)},
        {3, ZEV_MEMBER(endTime)},
        {4, ZEV_MEMBER(checkOutTime)},
        {5, ZEV_MEMBER(isunlocked)},
        {6, ZEV_MEMBER(myRank)},
        {7, ZEV_MEMBER(leaveCount)},
        {8, ZEV_MEMBER(totalCount)},
        {9, ZEV_MEMBER(formation)},
        {10, ZEV_MEMBER(buffType)},
        {11, ZEV_MEMBER(buffValue)},
        {12, ZEV_MEMBER(attackLowerLimit)},
        {13, ZEV_MEMBER(attackHigherLimit)},
        {14, ZEV_MEMBER(attackMoney)},
        {15, ZEV_MEMBER(lifeLowerLimit)},
        {16, ZEV_MEMBER(lifeHigherLimit)},
        {17, ZEV_MEMBER(lifeMoney)},
        {18, ZEV_MEMBER(startTimeStr)},
        {19, ZEV_MEMBER(endTimeStr)},
    };
}

/// The shared members of a boss event's state but its formation, each by assignment; each event copies its
/// formation as it does.
inline void CopyBossEventButFormation(BossEventState& to, const BossEventState& from)
{
    to.timesup = from.timesup;
    to.startTime = from.startTime;
    to.endTime = from.endTime;
    to.checkOutTime = from.checkOutTime;
    to.isunlocked = from.isunlocked;
    to.myRank = from.myRank;
    to.leaveCount = from.leaveCount;
    to.totalCount = from.totalCount;
    to.buffType = from.buffType;
    to.buffValue = from.buffValue;
    to.attackLowerLimit = from.attackLowerLimit;
    to.attackHigherLimit = from.attackHigherLimit;
    to.attackMoney = from.attackMoney;
    to.lifeLowerLimit = from.lifeLowerLimit;
    to.lifeHigherLimit = from.lifeHigherLimit;
    to.lifeMoney = from.lifeMoney;
    to.startTimeStr = from.startTimeStr;
    to.endTimeStr = from.endTimeStr;
}

/// The fight attributes (CombatAttributes), from the tag of `life` on.
template <class M> std::vector<FieldOf<M>> CombatAttributeFields(uint32_t first)
{
    return {
        {first, ZEV_MEMBER(life)},
        {first + 1, ZEV_MEMBER(hurt)},
        {first + 2, ZEV_MEMBER(normalDefense)},
        {first + 3, ZEV_MEMBER(magicDefense)},
        {first + 4, ZEV_MEMBER(hitRate)},
        {first + 5, ZEV_MEMBER(dodge)},
        {first + 6, ZEV_MEMBER(crit)},
    };
}

/// Who a descendant or partner is (DescendantBasics), by the same tags in both.
template <class M> std::vector<FieldOf<M>> DescendantBasicsFields()
{
    return {
        {1, ZEV_MEMBER(id)},     {2, ZEV_MEMBER(sex)},         {3, ZEV_MEMBER(name)},     {4, ZEV_MEMBER(stageInfo)},
        {5, ZEV_MEMBER(qulity)}, {6, ZEV_MEMBER(qulityValue)}, {7, ZEV_MEMBER(aptitude)},
    };
}

/// The records of the stage-climbing modes (idle battle, city defence), each mode's class by the same tags.
template <class M> MessageInfo DescribeClimbRankRow(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(rank)},
                                 {2, ZEV_MEMBER(nickName)},
                                 {3, ZEV_MEMBER(Guanqia)},
                                 {4, ZEV_MEMBER(PlayerID)},
                             });
}

template <class M> MessageInfo DescribeClimbLineupGeneral(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(nickName)},
                                 {2, ZEV_MEMBER(Lv)},
                                 {3, ZEV_MEMBER(ATK)},
                                 {4, ZEV_MEMBER(HP)},
                                 {5, ZEV_MEMBER(level1)},
                                 {6, ZEV_MEMBER(level10)},
                                 {7, ZEV_MEMBER(level100)},
                             });
}

template <class M> MessageInfo DescribeClimbLevelUp(std::string_view name)
{
    return Describe<M>(name, {{1, ZEV_MEMBER(LevelUp)}, {2, ZEV_MEMBER(wujiangming)}});
}

template <class M> MessageInfo DescribeClimbLineup(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(guanQiaWuJiangList)},
                                 {2, ZEV_MEMBER(sliver)},
                                 {3, ZEV_MEMBER(guaQia)},
                                 {4, ZEV_MEMBER(bossName)},
                             });
}

/// A stage battle's end (StageBattleEnd), each mode's request by the same tags.
template <class M> MessageInfo DescribeStageBattleEnd(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(daguanID)},
                                 {2, ZEV_MEMBER(xiaoguanID)},
                                 {3, ZEV_MEMBER(isWin)},
                                 {4, ZEV_MEMBER(activePlayerCount)},
                                 {5, ZEV_MEMBER(killItems)},
                                 {6, ZEV_MEMBER(duration)},
                             });
}
} // namespace zev
