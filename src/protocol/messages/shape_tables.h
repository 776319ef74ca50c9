#pragma once

// The field tables of record shapes that messages of several topics share; for the topic sources only.
#include "protocol/message_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/wujiang.h"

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
} // namespace zev
