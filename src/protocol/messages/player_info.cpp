/*
 * Binds each member of the player record to its wire tag, registers that table, and copies one
 * record's values into another in place. The table and the copy are two separate hand-kept lists
 * of the same members, so a new member has to be added to both.
 */
#include "protocol/messages/player_info.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerInfo::Info()
{
    using M = ZevPlayerInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(nickName)},
        {3, ZEV_MEMBER(VipLevel)},
        {4, ZEV_MEMBER(currentMoney)},
        {5, ZEV_MEMBER(nextVipNeedMoney)},
        {6, ZEV_MEMBER(Exp)},
        {7, ZEV_MEMBER(NextExp)},
        {8, ZEV_MEMBER(Level)},
        {9, ZEV_MEMBER(gold)},
        {10, ZEV_MEMBER(silver)},
        {11, ZEV_MEMBER(power)},
        {12, ZEV_MEMBER(Status)},
        {13, ZEV_MEMBER(maxPower)},
        {14, ZEV_MEMBER(popularity)},
        {15, ZEV_MEMBER(honor)},
        {16, ZEV_MEMBER(moneyWZ)},
        {17, ZEV_MEMBER(headTexture)},
        {18, ZEV_MEMBER(skillNum)},
        {19, ZEV_MEMBER(maxSkillNum)},
        {20, ZEV_MEMBER(skillNumRecoverTime)},
        {21, ZEV_MEMBER(resetSkillNumMoney)},
        {22, ZEV_MEMBER(jt)},
        {23, ZEV_MEMBER(todaySpendGold)},
        {24, ZEV_MEMBER(guoGuanRewarded)},
        {25, ZEV_MEMBER(hb)},
        {26, ZEV_MEMBER(jg)},
        {27, ZEV_MEMBER(zl)},
        {28, ZEV_MEMBER(zj)},
        {29, ZEV_MEMBER(jf)},
        {30, ZEV_MEMBER(hc)},
        {31, ZEV_MEMBER(changenamePrice)},
        {32, ZEV_MEMBER(sjbs)},
    };
    // Built from the array above on the first call; later calls return the same object, so
    // references to it stay valid.
    static const MessageInfo info = Describe<M>("ZevPlayerInfo", fields);
    return info;
}

void ZevPlayerInfo::CopyFrom(const Ref<ZevPlayerInfo>& info)
{
    // Copying a record onto itself has nothing to do, and a null source leaves the current values
    // standing instead of clearing them.
    if (!info || info.get() == this)
        return;
    // Plain assignment overwrites unconditionally: a zero or empty text in the source replaces the
    // value held here.
    playerId = info->playerId;
    nickName = info->nickName;
    VipLevel = info->VipLevel;
    currentMoney = info->currentMoney;
    nextVipNeedMoney = info->nextVipNeedMoney;
    Exp = info->Exp;
    NextExp = info->NextExp;
    Level = info->Level;
    gold = info->gold;
    silver = info->silver;
    power = info->power;
    Status = info->Status;
    maxPower = info->maxPower;
    popularity = info->popularity;
    honor = info->honor;
    moneyWZ = info->moneyWZ;
    headTexture = info->headTexture;
    skillNum = info->skillNum;
    maxSkillNum = info->maxSkillNum;
    skillNumRecoverTime = info->skillNumRecoverTime;
    resetSkillNumMoney = info->resetSkillNumMoney;
    jt = info->jt;
    todaySpendGold = info->todaySpendGold;
    guoGuanRewarded = info->guoGuanRewarded;
    hb = info->hb;
    jg = info->jg;
    zl = info->zl;
    zj = info->zj;
    jf = info->jf;
    hc = info->hc;
    changenamePrice = info->changenamePrice;
    sjbs = info->sjbs;
}

namespace player_info_records
{
// Passes the function's address, so the table need not exist yet when this object is constructed.
const MessageRegistrar registrar{&ZevPlayerInfo::Info};
} // namespace player_info_records
} // namespace zev
