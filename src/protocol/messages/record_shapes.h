#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

// Record shapes that the messages of several topics share: each message class derives from one and adds its
// own members after it; the field tables are in shape_tables.h.
namespace zev
{
struct ZevBoxRewardItem;

/// What the claim of one gift answers with; each kind of gift names its own reply class over these members.
template <class Gift> struct GiftClaimReply : MessageBase
{
    bool success = false;
    Ref<Gift> gift;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
};

/// The members that the states of the paid draw events (the roulette, the limited general) start with.
struct PaidDrawEvent : MessageBase
{
    bool timesup = false; // true while the event is open
    int64_t leaveTime = 0;
    Text startTimeString;
    Text endTimeString;
    bool isFree = false;
    int64_t nextFreeTime = 0;
    int32_t money = 0;
    int32_t tenMoney = 0;
};

/// What a claim of a reward box (a dice lap, a roulette count, a limited-general count) answers with.
struct BoxClaimReply : MessageBase
{
    bool success = false;
    Ref<ZevBoxRewardItem> item;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
};
} // namespace zev
