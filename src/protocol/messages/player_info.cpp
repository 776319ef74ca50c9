#include "protocol/messages/player_info.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerInfo::Info()
{
    using M = ZevPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevPlayerInfo", {
        Field(1, &M::playerId),
        Field(2, &M::nickName),
        Field(3, &M::VipLevel),
        Field(4, &M::currentMoney),
        Field(5, &M::nextVipNeedMoney),
        Field(6, &M::Exp),
        Field(7, &M::NextExp),
        Field(8, &M::Level),
        Field(9, &M::gold),
        Field(10, &M::silver),
        Field(11, &M::power),
        Field(12, &M::Status),
        Field(13, &M::maxPower),
        Field(14, &M::popularity),
        Field(15, &M::honor),
        Field(16, &M::moneyWZ),
        Field(17, &M::headTexture),
        Field(18, &M::skillNum),
        Field(19, &M::maxSkillNum),
        Field(20, &M::skillNumRecoverTime),
        Field(21, &M::resetSkillNumMoney),
        Field(22, &M::jt),
        Field(23, &M::todaySpendGold),
        Field(24, &M::guoGuanRewarded),
        Field(25, &M::hb),
        Field(26, &M::jg),
        Field(27, &M::zl),
        Field(28, &M::zj),
        Field(29, &M::jf),
        Field(30, &M::hc),
        Field(31, &M::changenamePrice),
        Field(32, &M::sjbs),
    });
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
