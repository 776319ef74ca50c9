#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"


namespace zev
{
/// What the claim of one row of a reward list (fight, level, login gifts) answers with: the row as it now is,
/// and whether every row is claimed.
template <class Row> struct RewardRowClaim : MessageBase
{
    Ref<Row> item;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    bool allReceived = false;
};

/// One VIP-level gift.
struct ZevVIPLevelGiftItem final : MessageBase
{
    int32_t vipLevel = 0;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    int32_t oriPrice = 0;
    int32_t nowPrice = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevVIPLevelGiftItem>& sou); // an empty source reward list leaves the receiver's
};

/// One fight-power step.
struct ZevFightRewardItem final : MessageBase
{
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t needFight = 0;
    bool received = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFightRewardItem>& sou); // an empty source reward list leaves the receiver's
};

/// The state of all fight-power rewards.
struct ZevFightRewardResp final : MessageBase
{
    bool allReceived = false;
    List<Ref<ZevFightRewardItem>> items = List<Ref<ZevFightRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFightRewardResp>&
                      sou); // nothing once the source has all received; allReceived itself is never copied
};

/// Request "GetFightReward".
struct ZevGetFightRewardReq final : MessageBase
{
    int32_t fight = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetFightReward".
struct ZevGetFightRewardResp final : RewardRowClaim<ZevFightRewardItem>
{
    int32_t status = 0;

    static const MessageInfo& Info();
};

/// Request "RewardLevelGift".
struct ZevRewardLevelGiftReq final : MessageBase
{
    int32_t Level = 0;

    static const MessageInfo& Info();
};

/// Carried in ZevLevelGiftResp.items, ZevRewardLevelGiftResp.item.
struct ZevLevelGiftItem final : MessageBase
{
    int32_t level = 0;
    bool received = false;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLevelGiftItem>& sou); // an empty source reward list leaves the receiver's
};

/// Reply of "RewardLevelGift".
struct ZevRewardLevelGiftResp final : RewardRowClaim<ZevLevelGiftItem>
{
    bool success = false;

    static const MessageInfo& Info();
};

/// The state of all VIP-level gifts; also carried by several shop and payment replies.
struct ZevVIPLevelGiftResp final : MessageBase
{
    List<Ref<ZevVIPLevelGiftItem>> items = List<Ref<ZevVIPLevelGiftItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevVIPLevelGiftResp>& sou);
};

/// Request "RewardVIPLevelGift".
struct ZevRewardVIPLevelGiftReq final : MessageBase
{
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardVIPLevelGift".
struct ZevRewardVIPLevelGiftResp final : MessageBase
{
    bool success = false;
    Ref<ZevVIPLevelGiftItem> item;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// For one VIP level, the purchase count of each kind.
struct ZevBuyCount final : MessageBase
{
    int32_t vip = 0;
    int32_t silverCount = 0;
    int32_t pvpCount = 0;
    int32_t pveCount = 0;
    int32_t pveGuanQiaCount = 0;
    int32_t liezhuanGuanQiaCount = 0;
    int32_t alwaysAttackCount = 0;
    int32_t freeFillSignCount = 0;
    int32_t wangZheCount = 0;
    int32_t bookTechCount = 0;
    int32_t tavernTalkCount = 0;
    int32_t chlidPosCount = 0;
    int32_t bookTrainCount = 0;
    int32_t apprenticeCount = 0;

    static const MessageInfo& Info();
};

} // namespace zev
