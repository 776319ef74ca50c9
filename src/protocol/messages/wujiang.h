#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"

#include <string_view>

namespace zev
{
/// One named attribute bonus.
struct AttributeTeamAdd final : MessageBase
{
    Text name;
    float addVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<AttributeTeamAdd>& sou);
};

/// The attack and defence bonuses against each kingdom, as states, titles and teams give them.
struct KingdomBonuses : MessageBase
{
    int32_t atkShu = 0;
    int32_t defShu = 0;
    int32_t atkWei = 0;
    int32_t defWei = 0;
    int32_t atkWu = 0;
    int32_t defWu = 0;
    int32_t atkQun = 0;
    int32_t defQun = 0;
    int32_t defBao = 0;
};

/// The team attribute bonuses, as a group of generals and the conquest give them (field numbers 4 to 21).
struct TeamBonuses : KingdomBonuses
{
    int32_t teamPhyAtk = 0;
    int32_t teamMogAtk = 0;
    int32_t teamHp = 0;
    int32_t teamHit = 0;
    int32_t teamDodge = 0;
    int32_t teamCrit = 0;
    int32_t teamPhyAtkPercent = 0;
    int32_t teamMogAtkPercent = 0;
    int32_t teamHpPercent = 0;
};

/// Team attribute bonuses of a group of generals.
struct ZevWuJiangTeamAttribute final : TeamBonuses
{
    int32_t id = 0;
    Text name;
    int32_t titleSid = 0;

    static const MessageInfo& Info();
};

/// An experience potion.
struct ZevYaoShuiItem final : MessageBase
{
    int32_t id = 0;
    int32_t exp = 0;
    Text name;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevYaoShuiItem>& sou);
};

} // namespace zev
