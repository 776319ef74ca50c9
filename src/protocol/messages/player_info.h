#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// The player's own account record. The facade keeps one instance and folds every carried copy
/// into it with CopyFrom, so holders of the cached instance see the new values.
struct ZevPlayerInfo final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t VipLevel = 0;
    int32_t currentMoney = 0;     // recharge counted towards the VIP levels
    int32_t nextVipNeedMoney = 0; // what the next VIP level needs
    int32_t Exp = 0;
    int32_t NextExp = 0;
    int32_t Level = 0;
    int32_t gold = 0;   // "money_gold"
    int64_t silver = 0; // "money_silver"
    int32_t power = 0;
    int32_t Status = 0;
    int32_t maxPower = 0;
    int32_t popularity = 0; // "money_gcbz"
    int32_t honor = 0;      // "money_jjc"
    int32_t moneyWZ = 0;    // "money_wz"
    Text headTexture;
    int32_t skillNum = 0;
    int32_t maxSkillNum = 0;
    int32_t skillNumRecoverTime = 0;
    int32_t resetSkillNumMoney = 0;
    int32_t jt = 0; // "money_jt"
    int32_t todaySpendGold = 0;
    bool guoGuanRewarded = false;
    int32_t hb = 0; // "money_hb"
    int32_t jg = 0; // "money_jg"
    int32_t zl = 0; // "money_zlzy"
    int32_t zj = 0; // "money_zj"
    int32_t jf = 0; // "money_jf"
    int32_t hc = 0; // "money_hc"
    int32_t changenamePrice = 0;
    int32_t sjbs = 0; // "money_sjbs"

    static const MessageInfo& Info();
    /// Takes every member of info; a missing info changes nothing.
    void CopyFrom(const Ref<ZevPlayerInfo>& info);
};
} // namespace zev
