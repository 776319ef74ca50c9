#include "protocol/messages/rewards.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& ZevVIPLevelGiftItem::Info()
{
    using M = ZevVIPLevelGiftItem;
    static const MessageInfo info = Describe<M>("ZevVIPLevelGiftItem", {
        {1, &M::vipLevel},
        {2, &M::status},
        {3, &M::rewardItems},
        {4, &M::oriPrice},
        {5, &M::nowPrice},
    });
    return info;
}

void ZevVIPLevelGiftItem::CopyFrom(const Ref<ZevVIPLevelGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevVIPLevelGiftItem"))
        return;
    vipLevel = sou->vipLevel;
    status = sou->status;
    if (sou->rewardItems.Count() > 0)
        rewardItems = sou->rewardItems;
    oriPrice = sou->oriPrice;
    nowPrice = sou->nowPrice;
}

const MessageInfo& ZevFightRewardItem::Info()
{
    using M = ZevFightRewardItem;
    static const MessageInfo info = Describe<M>("ZevFightRewardItem", {
        {1, &M::leaveCount},
        {2, &M::totalCount},
        {3, &M::needFight},
        {4, &M::received},
        {5, &M::rewardItemList},
    });
    return info;
}

void ZevFightRewardItem::CopyFrom(const Ref<ZevFightRewardItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFightRewardItem"))
        return;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    needFight = sou->needFight;
    received = sou->received;
    if (sou->rewardItemList.Count() > 0)
        rewardItemList = sou->rewardItemList;
}

const MessageInfo& ZevFightRewardResp::Info()
{
    using M = ZevFightRewardResp;
    static const MessageInfo info = Describe<M>("ZevFightRewardResp", {
        {1, &M::allReceived},
        {2, &M::items},
    });
    return info;
}

const MessageInfo& ZevGetFightRewardReq::Info()
{
    using M = ZevGetFightRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetFightRewardReq", {
        {1, &M::fight},
    });
    return info;
}

const MessageInfo& ZevGetFightRewardResp::Info()
{
    using M = ZevGetFightRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetFightRewardResp", {
        {1, &M::status},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
        {6, &M::allReceived},
    });
    return info;
}

const MessageInfo& ZevRewardLevelGiftReq::Info()
{
    using M = ZevRewardLevelGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardLevelGiftReq", {
        {1, &M::Level},
    });
    return info;
}

const MessageInfo& ZevLevelGiftItem::Info()
{
    using M = ZevLevelGiftItem;
    static const MessageInfo info = Describe<M>("ZevLevelGiftItem", {
        {1, &M::level},
        {2, &M::received},
        {3, &M::rewardItems},
    });
    return info;
}

void ZevLevelGiftItem::CopyFrom(const Ref<ZevLevelGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLevelGiftItem"))
        return;
    level = sou->level;
    received = sou->received;
    if (sou->rewardItems.Count() > 0)
        rewardItems = sou->rewardItems;
}

const MessageInfo& ZevRewardLevelGiftResp::Info()
{
    using M = ZevRewardLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardLevelGiftResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
        {6, &M::allReceived},
    });
    return info;
}

const MessageInfo& ZevVIPLevelGiftResp::Info()
{
    using M = ZevVIPLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevVIPLevelGiftResp", {
        {1, &M::items},
    });
    return info;
}

void ZevVIPLevelGiftResp::CopyFrom(const Ref<ZevVIPLevelGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevVIPLevelGiftResp"))
        return;
    CopyMatchedOrRefilled(items, sou->items);
}

const MessageInfo& ZevRewardVIPLevelGiftReq::Info()
{
    using M = ZevRewardVIPLevelGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardVIPLevelGiftReq", {
        {1, &M::vipLevel},
    });
    return info;
}

const MessageInfo& ZevRewardVIPLevelGiftResp::Info()
{
    using M = ZevRewardVIPLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardVIPLevelGiftResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
    });
    return info;
}

const MessageInfo& ZevBuyCount::Info()
{
    using M = ZevBuyCount;
    static const MessageInfo info = Describe<M>("ZevBuyCount", {
        {1, &M::vip},
        {2, &M::silverCount},
        {3, &M::pvpCount},
        {4, &M::pveCount},
        {5, &M::pveGuanQiaCount},
        {6, &M::liezhuanGuanQiaCount},
        {7, &M::alwaysAttackCount},
        {8, &M::freeFillSignCount},
        {9, &M::wangZheCount},
        {10, &M::bookTechCount},
        {11, &M::tavernTalkCount},
        {12, &M::chlidPosCount},
        {13, &M::bookTrainCount},
        {14, &M::apprenticeCount},
    });
    return info;
}

void ZevFightRewardResp::CopyFrom(const Ref<ZevFightRewardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFightRewardResp"))
        return;
    if (sou->allReceived)
        return;
    CopyMatchedOrRefilled(items, sou->items);
}

namespace
{
const MessageRegistrar registrar{
    &ZevVIPLevelGiftItem::Info, &ZevFightRewardItem::Info, &ZevFightRewardResp::Info, &ZevGetFightRewardReq::Info,
    &ZevGetFightRewardResp::Info, &ZevRewardLevelGiftReq::Info, &ZevLevelGiftItem::Info,
    &ZevRewardLevelGiftResp::Info, &ZevVIPLevelGiftResp::Info, &ZevRewardVIPLevelGiftReq::Info,
    &ZevRewardVIPLevelGiftResp::Info, &ZevBuyCount::Info};
} // namespace
} // namespace zev
