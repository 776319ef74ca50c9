/*
 * Lists the carnival's one-time offers and sells them. Two tables tie an activity type to the
 * request that serves it: types 14 to 17 are purchases, 11 and 13 exchanges, and both kinds are
 * paid through Buy. A handler loads the player, resolves the activities this player sees, finds
 * the offer, buys it and answers with the claim state read afresh. The listing side reads the same
 * claims under the same kind and key, so an offer bought by request shows as taken in the next
 * list.
 */
#include "devserver/events/carnival_shop_handlers.h"

#include "devserver/events/carnival_handlers.h"
#include "devserver/events/event_claims.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/carnival.h"

#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// The one type here without offers: its record carries text only, and no request is registered for
// it.
constexpr int32_t BulletinType = 22;

/// The exchanges: the plain (11) and the accumulated one (13), each under its own request.
struct ExchangeKind
{
    int32_t type;
    const RequestDescriptor<rightActivityClickReq, DuiHuanGiftResp>* request;

    // A descriptor's name is a whole string literal, so its data is terminated text.
    [[nodiscard]] const char* Claim() const { return request->name.data(); }
};
// The request's name doubles as the claim kind, so pointing a type at another request would make
// its earlier exchanges available again.
constexpr ExchangeKind ExchangeKinds[] = {{11, &Requests::GetDuiHuanGift}, {13, &Requests::GetAccDuiHuanGift}};

// Null means the type is no exchange, on which AddCarnivalShopRecords adds nothing. A found
// pointer refers into the static table and stays valid for the whole run.
const ExchangeKind* ExchangeOf(int32_t type)
{
    for (const ExchangeKind& kind : ExchangeKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

/// The purchase kinds: each sells its offers for gold under its own request; the daily and zone flash sales
/// (16, 17) also count server-wide.
struct SaleKind
{
    int32_t type;
    const RequestDescriptor<rightActivityClickReq, QiangGouGiftResp>* request;
    bool serverWide;

    // A descriptor's name is a whole string literal, so its data is terminated text.
    [[nodiscard]] const char* Claim() const { return request->name.data(); }
};
// The registered handlers keep references to these entries, so the table must have static storage.
constexpr SaleKind SaleKinds[] = {{14, &Requests::GetPlayerLimitTimeGift, false},
                                  {15, &Requests::GetPlayerLimitTimeDailyGift, false},
                                  {16, &Requests::GetLimitTimeZoneGift, true},
                                  {17, &Requests::GetLimitTimeZoneAccGift, true}};

// Type 16 gives the third entry; type 11 gives null, which sends the caller on to the exchange
// lookup.
const SaleKind* SaleOf(int32_t type)
{
    for (const SaleKind& kind : SaleKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// The claim key within one kind, such as "3:1" for gift 1 of activity 3. The colon keeps activity
// 1 with gift 23 ("1:23") apart from activity 12 with gift 3 ("12:3"). Listing and buying must
// both build it here, or a purchase would not be seen as taken.
std::string CarnivalShopKeyOf(int32_t activityId, int32_t giftId)
{
    return std::to_string(activityId) + ":" + std::to_string(giftId);
}

Ref<ZevRewardItem> Silver(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_silver");
    item->count = count;
    return item;
}

// The price as a reward item, because an exchange row shows its materials in the same list as what
// it yields.
Ref<ZevRewardItem> GoldCost(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_gold");
    item->count = count;
    return item;
}

// An offer can be taken once per player, so the limit is fixed at one: "0/1" before the purchase,
// "1/1" after it.
std::string Count(bool taken)
{
    return std::string(taken ? "1" : "0") + "/1";
}

// The activity must match by id and by type, so a request cannot reach an offer that belongs to
// another kind. The result points into the caller's vector and must not outlive it; null means no
// such offer.
const CarnivalOffer* FindOffer(const std::vector<CarnivalActivity>& activities, int32_t type, int32_t activityId,
                               int32_t giftId)
{
    for (const CarnivalActivity& a : activities)
        if (a.activityID == activityId && a.activityType == type)
            for (const CarnivalOffer& offer : a.offers)
                if (offer.giftID == giftId)
                    return &offer;
    return nullptr;
}

/// Takes the offer once for its gold; false when taken before or the gold is short.
Result<bool> Buy(RequestContext& context, PlayerScope& p, const char* kind, int32_t activityId,
                 const CarnivalOffer& offer)
{
    // Looked up before the gold check, so that a repeated click or a short purse ends here with
    // nothing written.
    auto taken = EventClaimed(context.database, p, kind, CarnivalShopKeyOf(activityId, offer.giftID));
    if (!taken)
        return taken.error();
    // Gold equal to the price is enough: 25 gold buys an offer at 25 and leaves 0.
    if (*taken || p.state.gold < offer.gold)
        return false;
    // The claim is taken before any gold moves, and only the call that obtains it pays. A false
    // result here means the claim exists already, so the player is left unchanged.
    auto took = TakeEventClaim(context.database, p, kind, CarnivalShopKeyOf(activityId, offer.giftID));
    if (!took)
        return took.error();
    if (!*took)
        return false;
    p.state.gold -= offer.gold;
    p.state.silver += offer.silver;
    if (auto saved = p.Save(context); !saved)
        return saved.error();
    return true;
}
} // namespace

// Appends one record for the activity to the list of its kind in right. A type that is neither
// bulletin, sale nor exchange adds nothing and still succeeds. A record is added only once its
// rows are complete, so a failed claim lookup leaves no half-filled activity behind.
Result<void> AddCarnivalShopRecords(RequestContext& context, const PlayerScope& player,
                                    const CarnivalActivity& activity, RightData& right)
{
    if (activity.activityType == BulletinType)
    {
        auto bulletin = MakeRef<SixthActivity>();
        bulletin->activityID = activity.activityID;
        bulletin->activityDescption = Text(activity.bulletin);
        right.sixthActivity.Add(bulletin);
        return {};
    }
    if (const SaleKind* kind = SaleOf(activity.activityType))
    {
        auto sale = MakeRef<FourthActivity>();
        sale->activityID = activity.activityID;
        for (const CarnivalOffer& offer : activity.offers)
        {
            auto taken = EventClaimed(context.database, player, kind->Claim(),
                                      CarnivalShopKeyOf(activity.activityID, offer.giftID));
            if (!taken)
                return taken.error();
            auto row = MakeRef<FourthSingleActivity>();
            row->giftID = offer.giftID;
            row->yuanbao = offer.gold;
            // The old price is shown as twice the real one: an offer at 30 gold reads "60" beside
            // "30".
            row->yuanjia = Text(std::to_string(offer.gold * 2));
            row->xianjia = Text(std::to_string(offer.gold));
            row->cishu = Text(Count(*taken));
            // Kinds without a server-wide count send an empty text; the others repeat the text of
            // cishu.
            row->quanfu = Text(kind->serverWide ? Count(*taken) : std::string());
            // Depends on the claim alone: an offer the player cannot afford is still marked
            // buyable, and Buy turns it down.
            row->isBuy = !*taken;
            row->rewardItemList.Add(Silver(offer.silver));
            sale->fourthsinglelist.Add(row);
        }
        right.fourthactivitylist.Add(sale);
        return {};
    }
    if (const ExchangeKind* kind = ExchangeOf(activity.activityType))
    {
        auto exchange = MakeRef<ThirdActivity>();
        exchange->activityID = activity.activityID;
        for (const CarnivalOffer& offer : activity.offers)
        {
            auto taken = EventClaimed(context.database, player, kind->Claim(),
                                      CarnivalShopKeyOf(activity.activityID, offer.giftID));
            if (!taken)
                return taken.error();
            auto row = MakeRef<ThirdSingleActivity>();
            row->giftID = offer.giftID;
            // Unlike a sale's isBuy, this also needs the gold, so the flag can turn false after
            // gold is spent elsewhere.
            row->isCan = !*taken && player.state.gold >= offer.gold;
            row->itemWord = Text(Count(*taken));
            // The materials first, the item obtained last.
            row->rewardItemList.Add(GoldCost(offer.gold));
            row->rewardItemList.Add(Silver(offer.silver));
            exchange->thirdsinglelist.Add(row);
        }
        right.thirdactivitylist.Add(exchange);
    }
    return {};
}

// Each handler holds a share of the activity list, which therefore lives as long as the table's
// handlers do.
void RegisterCarnivalShopHandlers(HandlerTable& table, std::shared_ptr<const std::vector<CarnivalActivity>> activities)
{
    for (const SaleKind& kind : SaleKinds)
        table.RegisterTyped(
            *kind.request,
            [activities, &kind](rightActivityClickReq& request, RequestContext& context) -> ReplyOf<QiangGouGiftResp>
            {
                auto p = PlayerScope::Load(context);
                if (!p)
                    return ServerFailure(context.name, p.error().message);
                // Resolved on each request, since a player's sample state can replace the
                // configured activities. The result must stay in scope while offer is used,
                // because offer points into it.
                auto listed = CarnivalFor(*activities, context, *p);
                if (!listed)
                    return ServerFailure(context.name, listed.error().message);
                const CarnivalOffer* offer = FindOffer(*listed, kind.type, request.activityID, request.giftID);
                if (!offer)
                    return BadRequestReply(context, "no such carnival offer");
                auto bought = Buy(context, *p, kind.Claim(), request.activityID, *offer);
                if (!bought)
                    return ServerFailure(context.name, bought.error().message);
                // Buy answers false both for an offer taken before and for too little gold;
                // reading the claim again tells the two apart in the status and the count.
                auto taken = EventClaimed(context.database, *p, kind.Claim(),
                                          CarnivalShopKeyOf(request.activityID, offer->giftID));
                if (!taken)
                    return ServerFailure(context.name, taken.error().message);
                QiangGouGiftResp reply;
                reply.success = *bought;
                reply.gift = MakeRef<QiangGouGift>();
                reply.gift->id = offer->giftID;
                reply.gift->status = !*taken;
                reply.gift->cishuWord = Text(Count(*taken));
                reply.gift->quanfuWord = Text(kind.serverWide ? Count(*taken) : std::string());
                reply.gift->rewardItemList.Add(Silver(offer->silver));
                reply.playerInfo = PlayerRecordOf(*p);
                return ReplyOf(reply);
            });
    // The same steps as for the sales, with the exchange's own reply type.
    for (const ExchangeKind& kind : ExchangeKinds)
        table.RegisterTyped(
            *kind.request,
            [activities, &kind](rightActivityClickReq& request, RequestContext& context) -> ReplyOf<DuiHuanGiftResp>
            {
                auto p = PlayerScope::Load(context);
                if (!p)
                    return ServerFailure(context.name, p.error().message);
                auto listed = CarnivalFor(*activities, context, *p);
                if (!listed)
                    return ServerFailure(context.name, listed.error().message);
                const CarnivalOffer* offer = FindOffer(*listed, kind.type, request.activityID, request.giftID);
                if (!offer)
                    return BadRequestReply(context, "no such exchange row");
                auto done = Buy(context, *p, kind.Claim(), request.activityID, *offer);
                if (!done)
                    return ServerFailure(context.name, done.error().message);
                auto taken = EventClaimed(context.database, *p, kind.Claim(),
                                          CarnivalShopKeyOf(request.activityID, offer->giftID));
                if (!taken)
                    return ServerFailure(context.name, taken.error().message);
                DuiHuanGiftResp reply;
                reply.success = *done;
                reply.gift = MakeRef<DuiHuanGift>();
                reply.gift->id = offer->giftID;
                // Evaluated with the gold left after Buy. It is false after a successful exchange,
                // as the row is then taken, and also when the gold was short.
                reply.gift->status = !*taken && p->state.gold >= offer->gold;
                reply.gift->itemWord = Text(Count(*taken));
                reply.playerInfo = PlayerRecordOf(*p);
                return ReplyOf(reply);
            });
}
} // namespace zev::devserver
