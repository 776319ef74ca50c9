/*
 * Sells the tiers of one gift pack and pays each out once, with the progress kept as claims of two
 * kinds per account and zone. MarkConditionTierPaid stores the paid claim under the trade id;
 * Claim then stores the reward claim under the item id and adds the gold and items to the player.
 * StatusOf reads the two claims back as one number, which Packs puts on the tabs of both the claim
 * reply and the main data. A claim made before the paid one is stored grants nothing.
 */
#include "devserver/shop/condition_gift_handlers.h"

#include "devserver/events/event_claims.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/tomorrow_gift_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/database.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/recharge.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
namespace
{
// Paid claims are keyed by trade id and reward claims by item id, so the first tier has the keys
// "101" and "condition_101". Stored claims are found again only while the text of their kind stays
// the same.
constexpr std::string_view PaidKind = "conditionPaid";
constexpr std::string_view ClaimKind = Requests::GetConditionalReward.name;

struct Tier
{
    int32_t tradeId;
    const char* itemId;
    const char* title;
    float price;
    float oriPrice;
    int32_t worth;
    int32_t gold;
    const char* item;
    int32_t itemCount;
    // A tier naming a general leads with his soul stones (the window then offers his skills) and says so in
    // its detail.
    const char* soul = nullptr;
    // Read only when soul is set; a tier without a general leaves it at 0.
    int32_t souls = 0;
    const char* detail = "";
};
// The first tier stops at itemCount, so its soul stays null and its detail empty. The order here
// is the order of the tabs.
constexpr std::array<Tier, 2> Tiers{{{101, "condition_101", "10", 10, 20, 200, 50, "item_cailiao_1", 5},
                                     {102, "condition_102", "30", 30, 60, 600, 100, "item_tili_1", 2,
                                      "soul_wujiang_zhaoyun", 10, "Zhao Yun's soul stones, to recruit or raise him"}}};

// Compares the text, not the pointers, and gives null for an id of no tier. The result points into
// the constant table, so it stays valid and is not to be freed.
const Tier* TierOfItem(std::string_view itemId)
{
    for (const Tier& tier : Tiers)
        if (itemId == tier.itemId)
            return &tier;
    return nullptr;
}

Ref<ZevRewardItem> Reward(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(name);
    item->count = count;
    return item;
}

// Gives 0 for not paid, 1 for paid and claimable, 2 for claimed. The reward claim is looked up
// first because the paid claim stays beside it: a claimed tier has both, and the other order would
// show it as 1 again.
Result<int32_t> StatusOf(Database& db, int64_t accountId, const std::string& zone, const Tier& tier)
{
    auto claimed = EventClaimed(db, accountId, zone, ClaimKind, tier.itemId);
    if (!claimed)
        return claimed.error();
    if (*claimed)
        return 2;
    auto paid = EventClaimed(db, accountId, zone, PaidKind, std::to_string(tier.tradeId));
    if (!paid)
        return paid.error();
    return *paid ? 1 : 0;
}

Result<List<Ref<ZevConditionGiftResp>>> Packs(Database& db, int64_t accountId, const std::string& zone)
{
    auto pack = MakeRef<ZevConditionGiftResp>();
    pack->giftName = Text("Growth pack");
    pack->giftID = Text(ConditionPackId);
    pack->conditionalType = 1;
    pack->giftDes = Text("");
    // The same 172,800,000 ms (two days) each time the pack is built; it does not depend on when
    // the player first saw it.
    pack->leaveTime = ConditionPackMs;
    pack->textureName = Text("");
    pack->fxName = Text("");
    pack->isConditionGift = true;
    for (const Tier& tier : Tiers)
    {
        auto status = StatusOf(db, accountId, zone, tier);
        if (!status)
            return status.error();
        auto tab = MakeRef<ZevConditionGiftTab>();
        tab->price = tier.price;
        tab->status = *status;
        tab->tradeId = tier.tradeId;
        tab->title1 = Text(tier.title);
        tab->title2 = Text("");
        tab->desc = Text("");
        // Soul stones go ahead of the gold: tier 102 lists 10 stones, 100 gold and 2 of its item,
        // while tier 101 starts with its 50 gold.
        if (tier.soul)
            tab->rewardItems.Add(Reward(tier.soul, tier.souls));
        tab->rewardItems.Add(Reward("money_gold", tier.gold));
        tab->rewardItems.Add(Reward(tier.item, tier.itemCount));
        tab->itemId = Text(tier.itemId);
        tab->worth = tier.worth;
        tab->detail = Text(tier.detail);
        tab->oriPrice = tier.oriPrice;
        pack->conditionGiftTabs.Add(tab);
    }
    auto packs = List<Ref<ZevConditionGiftResp>>::New();
    packs.Add(pack);
    return packs;
}

// The player record with the VIP level his recharges bought, as the order check answers it.
Result<Ref<ZevPlayerInfo>> RecordWithVip(Database& db, const PlayerScope& p)
{
    auto points = StoredVipPoints(db, p.accountId, p.zone);
    if (!points)
        return points.error();
    Ref<ZevPlayerInfo> info = PlayerRecordOf(p);
    FillVipRecord(*info, *points);
    return info;
}

ReplyOf<ConditionalRewardResp> Claim(ZevConditionGiftReq& request, RequestContext& context)
{
    const Tier* tier = TierOfItem(request.itemId.view());
    if (!tier)
        return ClaimTomorrowGift(request, context); // the one other gift claimed by this name
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto status = StatusOf(context.database, p->accountId, p->zone, *tier);
    if (!status)
        return ServerFailure(context.name, status.error().message);
    ConditionalRewardResp reply;
    reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
    // Status 0 and 2 skip the grant and leave the item list empty, but still get the packs and the
    // player record below.
    if (*status == 1)
    {
        // The claim is taken before anything is granted, and the rewards follow only if this call
        // is the one that took it.
        auto took = TakeEventClaim(context.database, *p, ClaimKind, tier->itemId);
        if (!took)
            return ServerFailure(context.name, took.error().message);
        if (*took)
        {
            p->state.gold += tier->gold;
            for (const auto& [name, count] : {std::pair{tier->soul, tier->souls}, std::pair{tier->item, tier->itemCount}})
            {
                if (!name)
                    continue;
                auto stack = FindStockItem(context.database, *p, Text(name));
                if (!stack)
                    return ServerFailure(context.name, stack.error().message);
                Ref<ZevPackageItemInfo> item = *stack;
                // No stack of this item yet: start one, so that the addition below serves both
                // cases.
                if (!item)
                {
                    item = MakeRef<ZevPackageItemInfo>();
                    item->itemId = Text(name);
                }
                // The total of the stack is both stored and answered: 20 in stock and 5 granted
                // give 25, not 5.
                item->count += count;
                if (auto put = PutStockCount(context.database, *p, item); !put)
                    return ServerFailure(context.name, put.error().message);
                reply.packageItems.Add(item);
            }
            // The gold was added only to the loaded state, so it is kept by this save, unlike the
            // items, which PutStockCount has stored one by one.
            if (auto saved = p->Save(context); !saved)
                return ServerFailure(context.name, saved.error().message);
        }
        reply.success = *took;
    }
    // Built after the grant, so a tier claimed just now already shows 2.
    auto packs = Packs(context.database, p->accountId, p->zone);
    if (!packs)
        return ServerFailure(context.name, packs.error().message);
    reply.conditionGiftResps = *packs;
    auto record = RecordWithVip(context.database, *p);
    if (!record)
        return ServerFailure(context.name, record.error().message);
    reply.playerInfo = *record;
    return ReplyOf(reply);
}
} // namespace

void RegisterConditionGiftHandlers(HandlerTable& table)
{
    // Requests for the tomorrow gift arrive under this name too; Claim passes them on when the
    // item id is no tier's.
    table.RegisterTyped<ZevConditionGiftReq>(Requests::GetConditionalReward, &Claim);
}

Result<void> AddConditionGiftMainData(Database& database, int64_t accountId, const std::string& zone,
                                      const PlayerState&, ZevMainPBRespExt& ext)
{
    // On an error ext is left as it was.
    auto packs = Packs(database, accountId, zone);
    if (!packs)
        return packs.error();
    ext.conditionGiftResps = *packs;
    return {};
}

// A product that is no tier's trade id is no error: the loop finds nothing and the call succeeds.
Result<void> MarkConditionTierPaid(Database& database, int64_t accountId, const std::string& zone, int32_t productId)
{
    for (const Tier& tier : Tiers)
        if (tier.tradeId == productId)
        {
            PlayerScope player;
            player.accountId = accountId;
            player.zone = zone;
            // Only a failure matters here, not whether the claim was new: crediting product 101
            // twice succeeds and leaves the tier as it was.
            auto took = TakeEventClaim(database, player, PaidKind, std::to_string(productId));
            if (!took)
                return took.error();
        }
    return {};
}
} // namespace zev::devserver
