/*
 * Handles a one-time gift that becomes claimable once a delay has run out. One row per account and
 * zone holds the due time and whether the gift was taken. The row is made by whichever comes
 * first, the main data, a claim or the sample state, and the main data and the claim both describe
 * the gift through GiftOf. Without a configured delay there is no gift: the main data adds nothing
 * and a claim is a bad request.
 */
#include "devserver/shop/tomorrow_gift_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/feature_services.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr const char* GiftId = "tomorrow";
constexpr const char* ItemId = "tomorrow_gift";
constexpr int32_t TradeId = 1;
constexpr int32_t Gold = 50;
constexpr const char* Soul = "soul_wujiang_zhaoyun";
constexpr int32_t Souls = 1;
// The tab status of a gift already taken; one not yet taken has 0.
constexpr int32_t TomorrowReceived = 2;

struct Stored
{
    // In ms on the request's clock. It is a fixed point in time, not a remaining delay.
    int64_t readyAt = 0;
    bool claimed = false;
};

/// The player's gift, started now (its delay from now) when he has none yet.
Result<Stored> LoadOrStart(Database& db, int64_t accountId, const std::string& zone, int64_t delay, int64_t now)
{
    auto rows = db.Query("SELECT ready_at, claimed FROM player_tomorrow_gifts WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    // A stored row is returned as it is, so `delay` matters only on the first call; changing the
    // option later does not move a gift that has already started.
    if (!rows->empty())
        return Stored{SqlInt(rows->front().at(0)), SqlInt(rows->front().at(1)) != 0};
    const Stored fresh{now + delay, false};
    if (auto kept =
            db.Execute("INSERT INTO player_tomorrow_gifts (account_id, zone, ready_at, claimed) VALUES (?, ?, ?, 0)",
                       {accountId, zone, fresh.readyAt});
        !kept)
        return kept.error();
    return fresh;
}

// Builds the client's view of the gift. The rewards listed use the same constants that
// ClaimTomorrowGift pays out, so what is shown and what is paid change together.
Ref<ZevConditionGiftResp> GiftOf(const Stored& stored, int64_t now)
{
    auto gift = MakeRef<ZevConditionGiftResp>();
    gift->giftID = Text(GiftId);
    gift->giftName = Text("TomorrowGift");
    gift->isConditionGift = false;
    // Held at 0 once the time has passed. Ready at 5000, the gift shows 1000 at 4000 and 0 at
    // 6000.
    gift->delayTime = std::max<int64_t>(0, stored.readyAt - now);
    auto tab = MakeRef<ZevConditionGiftTab>();
    tab->tradeId = TradeId;
    tab->itemId = Text(ItemId);
    // Status is 0 both while waiting and when due; delayTime tells the two apart.
    tab->status = stored.claimed ? TomorrowReceived : 0;
    auto gold = MakeRef<ZevRewardItem>();
    gold->itemName = Text("money_gold");
    gold->count = Gold;
    tab->rewardItems.Add(gold);
    auto soul = MakeRef<ZevRewardItem>();
    soul->itemName = Text(Soul);
    soul->count = Souls;
    tab->rewardItems.Add(soul);
    gift->conditionGiftTabs.Add(tab);
    return gift;
}
} // namespace

void OfferTomorrowGift(FeatureServices& services, TomorrowGiftOptions options)
{
    // Stored under its type, which is how ClaimTomorrowGift finds it again.
    services.Add(std::make_shared<TomorrowGiftOptions>(std::move(options)));
}

ReplyOf<ConditionalRewardResp> ClaimTomorrowGift(ZevConditionGiftReq& request, RequestContext& context)
{
    const TomorrowGiftOptions* given = context.Service<TomorrowGiftOptions>();
    // Missing options are replaced by default ones, so the test below also covers a server that
    // offers no gift.
    const TomorrowGiftOptions o = given ? *given : TomorrowGiftOptions{};
    if (!o.delayMs || request.itemId.str() != ItemId)
        return BadRequestReply(context, "no such gift");
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // A claim from a player without a row starts the delay here, so with a delay above zero that
    // first claim pays nothing.
    auto stored = LoadOrStart(context.database, p->accountId, p->zone, *o.delayMs, context.now);
    if (!stored)
        return ServerFailure(context.name, stored.error().message);
    ConditionalRewardResp reply;
    // Due from the exact millisecond of readyAt. MakeTomorrowGiftDue depends on this, as it sets
    // readyAt to the current time.
    if (!stored->claimed && context.now >= stored->readyAt)
    {
        if (auto kept = context.database.Execute(
                "UPDATE player_tomorrow_gifts SET claimed = 1 WHERE account_id = ? AND zone = ?",
                {p->accountId, p->zone});
            !kept)
            return ServerFailure(context.name, kept.error().message);
        // The local copy has to follow the row, because GiftOf below reads it to show the gift as
        // taken.
        stored->claimed = true;
        // Changes the loaded state only; the gold is kept by the Save further down.
        p->state.gold += Gold;
        // The soul stone the gift shows is paid with its gold.
        auto stack = StockItemOrEmpty(context.database, *p, Text(Soul));
        if (!stack)
            return ServerFailure(context.name, stack.error().message);
        (*stack)->count += Souls;
        if (auto put = PutStockCount(context.database, *p, *stack); !put)
            return ServerFailure(context.name, put.error().message);
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
        reply.packageItems.Add(*stack);
        reply.success = true;
    }
    // Sent whether or not the claim paid, so a player who asks too early gets the delay that is
    // left.
    reply.conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();
    reply.conditionGiftResps.Add(GiftOf(*stored, context.now));
    // Made after the payment, so that the record shows the new gold.
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

Result<std::string> MakeTomorrowGiftDue(Database& database, int64_t accountId, const std::string& zone, int64_t now)
{
    // On conflict only ready_at is replaced. The claimed flag keeps its value, which is why a gift
    // already taken cannot be claimed again this way.
    if (auto kept = database.Execute("INSERT INTO player_tomorrow_gifts (account_id, zone, ready_at, claimed) VALUES "
                                     "(?, ?, ?, 0) ON CONFLICT (account_id, zone) DO UPDATE SET ready_at = "
                                     "excluded.ready_at",
                                     {accountId, zone, now});
        !kept)
        return kept.error();
    return std::string("the tomorrow gift is due");
}

Result<void> AddTomorrowGiftMainData(const TomorrowGiftOptions* options, Database& database, int64_t accountId,
                                     const std::string& zone, ZevMainPBRespExt& ext, int64_t now)
{
    if (!options || !options->delayMs)
        return {};
    // For a new player this starts the countdown, so the delay runs from the first main data that
    // offers the gift.
    auto stored = LoadOrStart(database, accountId, zone, *options->delayMs, now);
    if (!stored)
        return stored.error();
    // A gift already taken is still added, with its received status.
    ext.conditionGiftResps.Add(GiftOf(*stored, now));
    return {};
}
} // namespace zev::devserver
