/*
 * Gives the reward messages their wire descriptions and copy rules. Each Info builds its table
 * once, on the first call, pairing a tag with a member, and returns that same object afterwards.
 * The CopyFrom methods bring a record already held up to date from a newly received one: plain
 * members are overwritten, reward lists are taken only when they have entries, and row lists are
 * matched or refilled. The registrar at the end takes the address of each Info, so a class added
 * here needs an entry there too.
 */
#include "protocol/messages/rewards.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
const MessageInfo& ZevVIPLevelGiftItem::Info()
{
    using M = ZevVIPLevelGiftItem;
    // A tag identifies its member on the wire, so renumbering an entry changes the format; the
    // order of the members in the struct does not matter.
    static const MessageInfo info = Describe<M>("ZevVIPLevelGiftItem", {
        {1, ZEV_MEMBER(vipLevel)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(rewardItems)},
        {4, ZEV_MEMBER(oriPrice)},
        {5, ZEV_MEMBER(nowPrice)},
    });
    return info;
}

void ZevVIPLevelGiftItem::CopyFrom(const Ref<ZevVIPLevelGiftItem>& sou)
{
    // Must come first, since the lines below dereference sou; when it reports no source, the
    // receiver keeps all its values.
    if (!CopySourcePresent(sou.get(), "ZevVIPLevelGiftItem"))
        return;
    vipLevel = sou->vipLevel;
    status = sou->status;
    // Assignment makes both records hold the same list rather than a copy of its entries. A null
    // source list counts as empty here, so a reply with only new prices or status does not wipe
    // the rewards already held.
    if (sou->rewardItems.Count() > 0)
        rewardItems = sou->rewardItems;
    oriPrice = sou->oriPrice;
    nowPrice = sou->nowPrice;
}

const MessageInfo& ZevFightRewardItem::Info()
{
    using M = ZevFightRewardItem;
    static const MessageInfo info = Describe<M>("ZevFightRewardItem", {
        {1, ZEV_MEMBER(leaveCount)},
        {2, ZEV_MEMBER(totalCount)},
        {3, ZEV_MEMBER(needFight)},
        {4, ZEV_MEMBER(received)},
        {5, ZEV_MEMBER(rewardItemList)},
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
    // The four members above are overwritten even when this list is skipped: a source with
    // received true and no rewards marks the step as received and leaves its rewards in place.
    if (sou->rewardItemList.Count() > 0)
        rewardItemList = sou->rewardItemList;
}

const MessageInfo& ZevFightRewardResp::Info()
{
    using M = ZevFightRewardResp;
    static const MessageInfo info = Describe<M>("ZevFightRewardResp", {
        {1, ZEV_MEMBER(allReceived)},
        {2, ZEV_MEMBER(items)},
    });
    return info;
}

const MessageInfo& ZevGetFightRewardReq::Info()
{
    using M = ZevGetFightRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetFightRewardReq", {
        {1, ZEV_MEMBER(fight)},
    });
    return info;
}

const MessageInfo& ZevGetFightRewardResp::Info()
{
    using M = ZevGetFightRewardResp;
    // The shared entries use tags 2 to 6, which leaves tag 1 for the reply's own result. It is an
    // int32 status here and a bool success in ZevRewardLevelGiftResp, so it cannot sit in the
    // shared table.
    static const MessageInfo info =
        Describe<M>("ZevGetFightRewardResp", RewardRowClaimFields<M>(), {{1, ZEV_MEMBER(status)}});
    return info;
}

const MessageInfo& ZevRewardLevelGiftReq::Info()
{
    using M = ZevRewardLevelGiftReq;
    // The member is spelled with a capital here but as level in ZevLevelGiftItem; the test
    // catalogue lists both spellings, so renaming either means changing its row there.
    static const MessageInfo info = Describe<M>("ZevRewardLevelGiftReq", {
        {1, ZEV_MEMBER(Level)},
    });
    return info;
}

const MessageInfo& ZevLevelGiftItem::Info()
{
    using M = ZevLevelGiftItem;
    static const MessageInfo info = Describe<M>("ZevLevelGiftItem", {
        {1, ZEV_MEMBER(level)},
        {2, ZEV_MEMBER(received)},
        {3, ZEV_MEMBER(rewardItems)},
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
    static const MessageInfo info =
        Describe<M>("ZevRewardLevelGiftResp", RewardRowClaimFields<M>(), {{1, ZEV_MEMBER(success)}});
    return info;
}

const MessageInfo& ZevVIPLevelGiftResp::Info()
{
    using M = ZevVIPLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevVIPLevelGiftResp", {
        {1, ZEV_MEMBER(items)},
    });
    return info;
}

void ZevVIPLevelGiftResp::CopyFrom(const Ref<ZevVIPLevelGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevVIPLevelGiftResp"))
        return;
    // With equal counts the receiver's own rows are filled in place, so references to them stay
    // current; with 1 row against 2 the list is refilled with the source's rows.
    CopyMatchedOrRefilled(items, sou->items);
}

const MessageInfo& ZevRewardVIPLevelGiftReq::Info()
{
    using M = ZevRewardVIPLevelGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardVIPLevelGiftReq", {
        {1, ZEV_MEMBER(vipLevel)},
    });
    return info;
}

const MessageInfo& ZevRewardVIPLevelGiftResp::Info()
{
    using M = ZevRewardVIPLevelGiftResp;
    // Tags 2 to 5 agree with RewardRowClaimFields, but this reply has no allReceived and does not
    // derive from RewardRowClaim, so it spells out its own table.
    static const MessageInfo info = Describe<M>("ZevRewardVIPLevelGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(item)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& ZevBuyCount::Info()
{
    using M = ZevBuyCount;
    static const MessageInfo info = Describe<M>("ZevBuyCount", {
        {1, ZEV_MEMBER(vip)},
        {2, ZEV_MEMBER(silverCount)},
        {3, ZEV_MEMBER(pvpCount)},
        {4, ZEV_MEMBER(pveCount)},
        {5, ZEV_MEMBER(pveGuanQiaCount)},
        {6, ZEV_MEMBER(liezhuanGuanQiaCount)},
        {7, ZEV_MEMBER(alwaysAttackCount)},
        {8, ZEV_MEMBER(freeFillSignCount)},
        {9, ZEV_MEMBER(wangZheCount)},
        {10, ZEV_MEMBER(bookTechCount)},
        {11, ZEV_MEMBER(tavernTalkCount)},
        {12, ZEV_MEMBER(chlidPosCount)},
        {13, ZEV_MEMBER(bookTrainCount)},
        {14, ZEV_MEMBER(apprenticeCount)},
    });
    return info;
}

void ZevFightRewardResp::CopyFrom(const Ref<ZevFightRewardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFightRewardResp"))
        return;
    // Leaves before the rows are touched, so the receiver keeps the rows it had, even if the
    // source carries a different number of them.
    if (sou->allReceived)
        return;
    CopyMatchedOrRefilled(items, sou->items);
}

namespace rewards_records
{
// Constructed during static initialisation. The Info tables are function-local statics, so they
// can be built at that point whatever the order in which source files are initialised. The
// enclosing namespace keeps the name registrar from clashing with another topic's if both sources
// are compiled as one unit.
const MessageRegistrar registrar{
    &ZevVIPLevelGiftItem::Info, &ZevFightRewardItem::Info, &ZevFightRewardResp::Info, &ZevGetFightRewardReq::Info,
    &ZevGetFightRewardResp::Info, &ZevRewardLevelGiftReq::Info, &ZevLevelGiftItem::Info,
    &ZevRewardLevelGiftResp::Info, &ZevVIPLevelGiftResp::Info, &ZevRewardVIPLevelGiftReq::Info,
    &ZevRewardVIPLevelGiftResp::Info, &ZevBuyCount::Info};
} // namespace rewards_records
} // namespace zev
