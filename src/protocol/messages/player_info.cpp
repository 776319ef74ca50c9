#include "protocol/messages/player_info.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerInfo::Info()
{
    using M = ZevPlayerInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::playerId},
        {2, &M::nickName},
        {3, &M::VipLevel},
        {4, &M::currentMoney},
        {5, &M::nextVipNeedMoney},
        {6, &M::Exp},
        {7, &M::NextExp},
        {8, &M::Level},
        {9, &M::gold},
        {10, &M::silver},
        {11, &M::power},
        {12, &M::Status},
        {13, &M::maxPower},
        {14, &M::popularity},
        {15, &M::honor},
        {16, &M::moneyWZ},
        {17, &M::headTexture},
        {18, &M::skillNum},
        {19, &M::maxSkillNum},
        {20, &M::skillNumRecoverTime},
        {21, &M::resetSkillNumMoney},
        {22, &M::jt},
        {23, &M::todaySpendGold},
        {24, &M::guoGuanRewarded},
        {25, &M::hb},
        {26, &M::jg},
        {27, &M::zl},
        {28, &M::zj},
        {29, &M::jf},
        {30, &M::hc},
        {31, &M::changenamePrice},
        {32, &M::sjbs},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerInfo", fields);
    return info;
}

void ZevPlayerInfo::CopyFrom(const Ref<ZevPlayerInfo>& info)
{
    if (!info || info.get() == this)
        return;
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

namespace
{
const MessageRegistrar registrar{&ZevPlayerInfo::Info};
} // namespace
} // namespace zev
