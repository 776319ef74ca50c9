#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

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

/// What the boss events with a fight window and bought buffs (the demon king, xianren) start their state with.
struct BossEventState : MessageBase
{
    bool timesup = false;     // a fight window is open now
    int64_t startTime = 0;    // ms until the fight window opens; counted down by the client
    int64_t endTime = 0;      // ms until it closes; counted down by the client
    int64_t checkOutTime = 0; // not counted down
    bool isunlocked = false;
    int32_t myRank = 0;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();
    int32_t buffType = 0;
    double buffValue = 0;
    int32_t attackLowerLimit = 0;
    int32_t attackHigherLimit = 0;
    int32_t attackMoney = 0;
    int32_t lifeLowerLimit = 0;
    int32_t lifeHigherLimit = 0;
    int32_t lifeMoney = 0;
    Text startTimeStr;
    Text endTimeStr;
};
} // namespace zev
