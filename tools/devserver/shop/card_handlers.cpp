/*
 * Keeps each player's month card, life card and growth fund as one row per account, zone and kind,
 * and builds from these rows the states that the handlers, the main data and the order checks
 * answer with. A paid product reaches `Grant`, which writes the row; the daily, pack and fund
 * claims then read it, mark the claim and pay the player. The mark is saved before the pay is
 * added, so a mark that cannot be saved pays nothing. Time is counted in whole server days.
 */
#include "devserver/shop/card_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/platform.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/rewards.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t MonthCardDays = 30;
constexpr int32_t DailyGold = 100; // a card's daily reward
// Also the first part of a level's stored claim key, as in "fund_1/10": with another id the claims
// already stored would no longer be found, and their levels would open again.
constexpr const char* FundId = "fund_1";
constexpr int32_t FundLevels[][2] = {{10, 100}, {20, 200}, {30, 300}, {40, 400}}; // level, gold
constexpr int32_t VipLevels = VipRules::MaxLevel;                                 // one level gift a level
// A card's gift pack: 0 not offered, 1 may be bought, 2 bought and claimable; stored only, 3 claimed (offered no more,
// answered as 0), so that a later purchase of the card does not offer the pack again.
constexpr int64_t GiftMayBuy = 1;
constexpr int64_t GiftClaimable = 2;
constexpr int64_t GiftClaimed = 3;

// One row of `player_cards`, used alike for the month card, the life card and the fund. The
// defaults describe a player without a row.
struct Card
{
    // Not a column: it is true when the row exists, so saving a card makes it read as bought from
    // then on.
    bool bought = false;
    int64_t boughtDay = 0;
    // Counted from `boughtDay` and lengthened by renewals; only the month card sets it.
    int64_t days = 0;
    int64_t count = 0;
    // The server day of the latest daily claim. -1 matches no day from 1970 on, so a new card can
    // be claimed on the day it is bought.
    int64_t claimedDay = -1;
    int64_t giftStatus = 0;
};

// A missing row is no error and gives the default card. The columns are read by position, so the
// SELECT list and the indexes below must change together.
Result<Card> LoadCard(Database& db, int64_t accountId, const std::string& zone, const char* kind)
{
    auto rows = db.Query("SELECT bought_day, days, count, claimed_day, gift_status FROM player_cards WHERE "
                         "account_id = ? AND zone = ? AND kind = ?",
                         {accountId, zone, std::string(kind)});
    if (!rows)
        return rows.error();
    Card card;
    if (rows->empty())
        return card;
    const SqlRow& row = rows->front();
    card.bought = true;
    card.boughtDay = SqlInt(row[0]);
    card.days = SqlInt(row[1]);
    card.count = SqlInt(row[2]);
    card.claimedDay = SqlInt(row[3]);
    card.giftStatus = SqlInt(row[4]);
    return card;
}

// Overwrites every value of an existing row, so pass a card that came from `LoadCard` with the
// same kind, not one with only the changed fields set.
Result<void> SaveCard(Database& db, int64_t accountId, const std::string& zone, const char* kind, const Card& card)
{
    return db.Execute(
        "INSERT INTO player_cards (account_id, zone, kind, bought_day, days, count, claimed_day, "
        "gift_status) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, kind) DO UPDATE "
        "SET bought_day = excluded.bought_day, days = excluded.days, count = excluded.count, "
        "claimed_day = excluded.claimed_day, gift_status = excluded.gift_status",
        {accountId, zone, std::string(kind), card.boughtDay, card.days, card.count, card.claimedDay, card.giftStatus});
}

// Looks up a single claim; `ClaimedKeys` serves where many keys of one kind are checked.
Result<bool> Claimed(Database& db, int64_t accountId, const std::string& zone, const char* kind, const std::string& key)
{
    auto rows = db.Query("SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
                         {accountId, zone, std::string(kind), key});
    if (!rows)
        return rows.error();
    return !rows->empty();
}

// Tells a card never bought (-1) from one that has run out (0). The day of purchase counts: bought
// on day 100 for 30 days, a card has 30 left that day, 1 on day 129 and 0 from day 130.
int64_t DaysLeft(const Card& card, int64_t today)
{
    if (!card.bought)
        return -1;
    const int64_t left = card.boughtDay + card.days - today;
    return left > 0 ? left : 0;
}

// Uses the item name that `ClaimPack` looks for, so that a pack's gold goes to the purse and not
// to the stock.
Ref<ZevRewardItem> CardGold(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_gold");
    item->count = count;
    return item;
}

// A player without the card gets a state too, with -1 days left and nothing received.
Result<Ref<ZevMonthCardResp>> MonthCardOf(Database& db, int64_t accountId, const std::string& zone, int64_t today)
{
    auto card = LoadCard(db, accountId, zone, "month");
    if (!card)
        return card.error();
    auto resp = MakeRef<ZevMonthCardResp>();
    resp->id = Text("month_card");
    resp->remainDays = static_cast<int32_t>(DaysLeft(*card, today));
    resp->received = card->claimedDay == today;
    resp->rewardItemList.Add(CardGold(DailyGold));
    resp->monthCardGiftStatus = card->giftStatus == GiftClaimed ? 0 : static_cast<int32_t>(card->giftStatus);
    // `ClaimCardPack` pays out this same list, so a change here alters what the pack gives as well
    // as what it shows.
    resp->buyItemList.Add(CardGold(300));
    resp->count = static_cast<int32_t>(card->count);
    return resp;
}

// Takes the same parameters as `MonthCardOf`, because `DailyClaim` and `ClaimCardPack` call either
// one through a pointer. This card has no days to report, only whether it was bought.
Result<Ref<LifeTimeCardResp>> LifeTimeCardOf(Database& db, int64_t accountId, const std::string& zone, int64_t today)
{
    auto card = LoadCard(db, accountId, zone, "life");
    if (!card)
        return card.error();
    auto resp = MakeRef<LifeTimeCardResp>();
    resp->isbuy = card->bought;
    resp->received = card->claimedDay == today;
    resp->rewardItemList.Add(CardGold(DailyGold));
    resp->lifeTimeCardGiftStatus = card->giftStatus == GiftClaimed ? 0 : static_cast<int32_t>(card->giftStatus);
    resp->buyItemList.Add(CardGold(500));
    // A general's souls, as a card's gift holds, so that the gift's skill button has a general to show.
    auto souls = MakeRef<ZevRewardItem>();
    souls->itemName = Text("soul_wujiang_zhaoyun");
    souls->count = 20;
    resp->buyItemList.Add(souls);
    return resp;
}

// The keys of one kind of claim the player took, read at once.
Result<std::set<std::string>> ClaimedKeys(Database& db, int64_t accountId, const std::string& zone, const char* kind)
{
    auto rows = db.Query("SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ?",
                         {accountId, zone, std::string(kind)});
    if (!rows)
        return rows.error();
    std::set<std::string> keys;
    for (const SqlRow& row : *rows)
        keys.insert(SqlText(row[0]));
    return keys;
}

Result<Ref<ZevGrowthFundResp>> FundOf(Database& db, int64_t accountId, const std::string& zone)
{
    auto card = LoadCard(db, accountId, zone, "fund");
    if (!card)
        return card.error();
    // `RewardGrowthFund` files its claims under the request's name, so the kind read here has to
    // be that name as well.
    auto claimed = ClaimedKeys(db, accountId, zone, Requests::RewardGrowthFund.name.data());
    if (!claimed)
        return claimed.error();
    auto fund = MakeRef<ZevGrowthFundResp>();
    fund->id = Text(FundId);
    fund->isBought = card->bought;
    for (const auto& [level, gold] : FundLevels)
    {
        auto item = MakeRef<ZevGrowthFundLevelItem>();
        item->level = level;
        item->gold = gold;
        // 0 is not bought, 1 open and 2 taken. The player's level plays no part here: a level can
        // show 1 while he is still below it, and `RewardGrowthFund` makes that check.
        item->status = !card->bought ? 0 : claimed->contains(std::string(FundId) + "/" + std::to_string(level)) ? 2 : 1;
        fund->levelItems.Add(item);
    }
    return fund;
}

// A player without a row has 0 points.
Result<int64_t> VipPointsOf(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT points FROM player_vip WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt(rows->front()[0]);
}

// Both replies rest on one reading of the player's VIP points, so they cannot disagree about his
// level.
struct VipGifts
{
    Ref<ZevVIPGiftResp> daily;
    Ref<ZevVIPLevelGiftResp> levels;
};

Result<VipGifts> VipGiftsOf(Database& db, int64_t accountId, const std::string& zone)
{
    auto points = VipPointsOf(db, accountId, zone);
    if (!points)
        return points.error();
    const auto vip = VipLevelOf(*points);
    auto received = Claimed(db, accountId, zone, Requests::RewardVIPGift.name.data(), "");
    if (!received)
        return received.error();
    auto bought = ClaimedKeys(db, accountId, zone, Requests::RewardVIPLevelGift.name.data());
    if (!bought)
        return bought.error();
    VipGifts gifts{MakeRef<ZevVIPGiftResp>(), MakeRef<ZevVIPLevelGiftResp>()};
    gifts.daily->received = *received;
    // VIP 0 is given the amount of VIP 1: 20 gold for both, and 60 at VIP 3.
    gifts.daily->rewardItemList.Add(CardGold(20 * (vip > 0 ? vip : 1)));
    for (int32_t level = 1; level <= VipLevels; ++level)
    {
        auto gift = MakeRef<ZevVIPLevelGiftItem>();
        gift->vipLevel = level;
        // 2 is bought, 1 open and 0 above the player's VIP level. At VIP 3 with only the second
        // gift bought, the first three levels read 1, 2, 1 and the higher ones 0.
        gift->status = bought->contains(std::to_string(level)) ? 2 : vip >= level ? 1 : 0;
        // All amounts grow with the level: the gift of level 3 shows 600 as its old price, costs
        // 300 and holds 450 gold.
        gift->oriPrice = 200 * level;
        gift->nowPrice = 100 * level;
        gift->rewardItems.Add(CardGold(150 * level));
        gifts.levels->items.Add(gift);
    }
    return gifts;
}

// The recharge window's rows: the plain gold rows and the items that buy the cards and the fund, each with its
// price and gold (a row the sample listed by id alone is completed in place).
void AddCardItems(ZevMainPBRespExt& ext)
{
    for (const PayProduct& product : PayProducts)
    {
        // Leaves out products that are neither a plain gold row nor tied to a card or the fund.
        if (product.giftType == 0 && !product.goldRow)
            continue;
        Ref<ZevGiftItem> item;
        // Finding a listed row by its id first means that a second call on the same `ext` adds no
        // duplicates.
        for (const Ref<ZevGiftItem>& listed : ext.gifts)
            if (listed && listed->id == product.id)
                item = listed;
        if (!item)
        {
            item = MakeRef<ZevGiftItem>();
            ext.gifts.Add(item);
        }
        // Written to listed rows as well, so the product table's price and gold win over what a
        // row held before.
        item->id = product.id;
        item->itemId = Text(product.itemId);
        item->price = product.price;
        item->count = product.gold;
        item->giftType = product.giftType;
        item->isCanBuy = true;
    }
}

// Null when no product has this id. The pointer leads into `PayProducts`, so the caller does not
// own it.
const PayProduct* ProductOf(int32_t id)
{
    for (const PayProduct& product : PayProducts)
        if (product.id == id)
            return &product;
    return nullptr;
}

// Books one purchase by gift type: 1 is the month card, 5 the life card and 2 the fund; other
// types succeed and change nothing. Each call counts as a new purchase, so it must run just once
// for each item paid for.
Result<void> Grant(Database& db, int64_t accountId, const std::string& zone, int32_t giftType, int64_t today)
{
    const char* kind = giftType == 1 ? "month" : giftType == 5 ? "life" : giftType == 2 ? "fund" : nullptr;
    if (!kind)
        return {};
    auto card = LoadCard(db, accountId, zone, kind);
    if (!card)
        return card.error();
    if (giftType == 1)
    {
        // A running card is lengthened and keeps its start; a new or lapsed one starts today.
        // Bought on day 100 and again on day 110, it holds 60 days and still has 1 left on day
        // 159. Bought again on day 140 instead, it starts afresh with 30.
        if (DaysLeft(*card, today) > 0)
            card->days += MonthCardDays;
        else
        {
            card->boughtDay = today;
            card->days = MonthCardDays;
        }
    }
    else if (!card->bought)
        card->boughtDay = today;
    // A repeated purchase of the life card or the fund keeps its first `boughtDay` but is counted
    // here all the same.
    card->count += 1;
    // The card's purchase offers its pack, which is bought through the card's own entry.
    if (card->giftStatus == 0 && giftType != 2)
        card->giftStatus = GiftMayBuy;
    else if (card->giftStatus == GiftMayBuy && giftType != 2)
        card->giftStatus = GiftClaimable;
    // Over the purchases of a card the pack moves from 0 to 1, then from 1 to 2, and from 2 or 3
    // it moves no further. The fund has no pack and stays at 0.
    return SaveCard(db, accountId, zone, kind, *card);
}

// Reads the serialised message of a handler's reply back into its record, so that it can be
// changed before it is sent.
template <class T> Result<T> Parsed(const HandlerReply& reply)
{
    T message;
    if (auto parsed = ParseInto(message, reply.message); !parsed)
        return parsed.error();
    return message;
}

// Runs `earlier`, then lets `patch` change its message (a reply of type T).
template <class T, class Patch>
std::function<ReplyOf<T>(RequestContext&)> Wrapped(Handler earlier, const char* name, Patch patch)
{
    // `earlier` and `patch` are held by value, but `name` is a bare pointer: its text must live as
    // long as the returned function.
    return [earlier, name, patch](RequestContext& context) -> ReplyOf<T>
    {
        if (!earlier)
            return HandlerReply::Error(ServerCode::unkownError, "no answer");
        HandlerReply reply = earlier(context);
        // A refusal passes through with its code and text, and `patch` does not run, so a failed
        // order check grants nothing.
        if (reply.IsError())
            return Failure{reply.code, reply.text};
        auto message = Parsed<T>(reply);
        if (!message)
            return ServerFailure(name, message.error());
        // Taken before `patch` runs. By now the earlier handler has done its work, so a player who
        // cannot be loaded or a failing `patch` is only logged, and this reply goes out instead of
        // an error.
        ReplyOf<T> out = *message;
        out.side = std::move(reply.side);
        auto p = PlayerScope::Load(context);
        if (!p)
        {
            LogError(std::string("devserver: ") + name + ": " + p.error().message);
            return out;
        }
        if (auto patched = patch(context, *p, *message); !patched)
        {
            LogError(std::string("devserver: ") + name + ": " + patched.error().message);
            return out;
        }
        // Built again because `out` was made before the patch; the side data moves over, and `out`
        // is not used after that.
        ReplyOf<T> patchedOut = *message;
        patchedOut.side = std::move(out.side);
        return patchedOut;
    };
}

// A daily claim of a card: once a server day while `may` holds; the gold goes to the player.
template <class Reply, class State, class Load, class May, class Fill>
ReplyOf<Reply> DailyClaim(RequestContext& context, const char* kind, Load load, May may, Fill fill)
{
    // `may` says whether the card is in force, `load` builds the state shown afterwards, and
    // `fill` puts the outcome into the fields of the particular reply.
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const int64_t today = ServerDayOf(context.now);
    auto card = LoadCard(context.database, p->accountId, p->zone, kind);
    if (!card)
        return ServerFailure(context.name, card.error());
    // A claim on day 100 closes the card until day 101. A refused claim is no error: the reply
    // still carries the state and the player, with `ok` false.
    const bool ok = may(*card, today) && card->claimedDay != today;
    if (ok)
    {
        card->claimedDay = today;
        if (auto saved = SaveCard(context.database, p->accountId, p->zone, kind, *card); !saved)
            return ServerFailure(context.name, saved.error());
        p->state.gold += DailyGold;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    // Read only after the save, so that `received` already reflects this claim.
    auto state = load(context.database, p->accountId, p->zone, today);
    if (!state)
        return ServerFailure(context.name, state.error());
    Reply reply;
    fill(reply, ok, *state, PlayerRecordOf(*p));
    return ReplyOf(reply);
}

// Only reads. The days left are worked out from the request's time, so a card runs out without
// anything being written.
ReplyOf<ZevMonthCardResp> InitMonthCard(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto card = MonthCardOf(context.database, p->accountId, p->zone, ServerDayOf(context.now));
    return card ? ReplyOf(**card) : ServerFailure(context.name, card.error());
}

// Answers a player who has not bought the card as well, with `isbuy` false.
ReplyOf<LifeTimeCardResp> InitLifeTimeCard(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto card = LifeTimeCardOf(context.database, p->accountId, p->zone, ServerDayOf(context.now));
    return card ? ReplyOf(**card) : ServerFailure(context.name, card.error());
}

// A card is in force from its day of purchase to its last day, so one purchase pays on up to 30
// server days, 3000 gold in all when none is missed.
ReplyOf<ZevRewardMonthCardResp> GetMonthCard(ServerAccept&, RequestContext& context)
{
    return DailyClaim<ZevRewardMonthCardResp, ZevMonthCardResp>(
        context, "month", &MonthCardOf, [](const Card& card, int64_t today) { return DaysLeft(card, today) > 0; },
        [](ZevRewardMonthCardResp& r, bool ok, const Ref<ZevMonthCardResp>& state, Ref<ZevPlayerInfo> player)
        {
            r.status = ok;
            r.monthCard = state;
            r.playerInfo = std::move(player);
        });
}

// The day is ignored here because this card does not run out; the limit of one claim a day comes
// from `DailyClaim`.
ReplyOf<RewardLifeTimeCardResp> GetLifeTimeCard(ServerAccept&, RequestContext& context)
{
    return DailyClaim<RewardLifeTimeCardResp, LifeTimeCardResp>(
        context, "life", &LifeTimeCardOf, [](const Card& card, int64_t) { return card.bought; },
        [](RewardLifeTimeCardResp& r, bool ok, const Ref<LifeTimeCardResp>& state, Ref<ZevPlayerInfo> player)
        {
            r.status = ok;
            r.lifeTimeCard = state;
            r.playerInfo = std::move(player);
        });
}

// A card's pack, once bought: what it holds goes to the player (its gold to his purse, the rest to his stock), and
// the pack is offered no more. Refused (false, nothing changed) while it is not claimable.
Result<bool> ClaimPack(RequestContext& context, PlayerScope& p, const char* kind, const List<Ref<ZevRewardItem>>& holds,
                       List<Ref<ZevPackageItemInfo>>& stocked)
{
    auto card = LoadCard(context.database, p.accountId, p.zone, kind);
    if (!card)
        return card.error();
    // Refuses a card never bought (0), a pack not yet paid for (1) and one already taken (3),
    // which is what keeps a repeated request from paying twice.
    if (card->giftStatus != GiftClaimable)
        return false;
    // One savepoint holds the mark, the stock and the player, so that they stand or fall together.
    // The gold added to `p` in memory is not taken back, so the caller must not go on using `p`
    // after an error.
    auto granted =
        InSavepoint(context.database, std::string(kind) + "_gift",
                    [&]() -> Result<void>
                    {
                        card->giftStatus = GiftClaimed;
                        if (auto saved = SaveCard(context.database, p.accountId, p.zone, kind, *card); !saved)
                            return saved;
                        for (const Ref<ZevRewardItem>& item : holds)
                        {
                            if (item->itemName == Text("money_gold"))
                            {
                                p.state.gold += item->count;
                                continue;
                            }
                            // Adds to the stack the player holds, or to an empty one: 5 souls held
                            // and 20 in the pack make 25.
                            auto stack = StockItemOrEmpty(context.database, p, item->itemName);
                            if (!stack)
                                return stack.error();
                            (*stack)->count += item->count;
                            if (auto put = PutStockCount(context.database, p, *stack); !put)
                                return put;
                            // The reply gets the stack with its new total, not the amount gained.
                            stocked.Add(*stack);
                        }
                        // Comes last because it stores the gold that the loop added to the purse.
                        return p.Save(context);
                    });
    if (!granted)
        return granted.error();
    return true;
}

// Both cards' packs are claimed the same way; their replies differ only in the card state's field.
template <class Reply, class State>
ReplyOf<Reply> ClaimCardPack(RequestContext& context, const char* kind,
                             Result<Ref<State>> (*cardOf)(Database&, int64_t, const std::string&, int64_t),
                             Ref<State> Reply::*stateField)
{
    // `cardOf` runs twice: first for what the pack holds, then, after the claim, for the state to
    // show. `stateField` names the member of the reply that receives the second one.
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const int64_t today = ServerDayOf(context.now);
    auto pack = cardOf(context.database, p->accountId, p->zone, today);
    if (!pack)
        return ServerFailure(context.name, pack.error());
    Reply reply;
    auto claimed = ClaimPack(context, *p, kind, (*pack)->buyItemList, reply.packageItems);
    if (!claimed)
        return ServerFailure(context.name, claimed.error());
    // A pack that cannot be claimed gives `success` false and no reward list, with the state and
    // the player still filled in.
    reply.success = *claimed;
    if (reply.success)
        reply.rewardItemList = (*pack)->buyItemList;
    auto state = cardOf(context.database, p->accountId, p->zone, today);
    if (!state)
        return ServerFailure(context.name, state.error());
    reply.*stateField = *state;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// `State` is deduced from both the function and the member pointer, so a pair that does not match
// fails to compile.
ReplyOf<RewardLifeTimeCardGiftResp> GetLifeTimeCardGift(ServerAccept&, RequestContext& context)
{
    return ClaimCardPack(context, "life", &LifeTimeCardOf, &RewardLifeTimeCardGiftResp::lifeTimeCardResp);
}

// The kind and the function must name the same card: the kind picks the row that is marked, the
// function the contents that are paid.
ReplyOf<ZevRewardMonthCardGiftResp> GetMonthCardGift(ServerAccept&, RequestContext& context)
{
    return ClaimCardPack(context, "month", &MonthCardOf, &ZevRewardMonthCardGiftResp::monthCardResp);
}

// Searches the fund's own items for the requested level, so a level that is not in `FundLevels`
// finds no row and is refused without an error.
ReplyOf<ZevRewardGrowthFundResp> RewardGrowthFund(ZevRewardGrowthFundReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto fund = FundOf(context.database, p->accountId, p->zone);
    if (!fund)
        return ServerFailure(context.name, fund.error());
    Ref<ZevGrowthFundLevelItem> row;
    for (const auto& item : (*fund)->levelItems)
        if (item->level == request.level)
            row = item;
    // Level 20 pays its 200 gold to a player at level 20 or above. Below that level, on a second
    // try (status 2) or without the fund (status 0), the reply says `success` false and nothing is
    // stored.
    const bool ok = request.id == FundId && row && row->status == 1 && p->state.level >= request.level;
    if (ok)
    {
        // Must be built exactly as `FundOf` looks it up, here "fund_1/20" for level 20; otherwise
        // the level would stay open after it was paid.
        const std::string key = std::string(FundId) + "/" + std::to_string(request.level);
        if (auto kept = context.database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) "
                                                 "VALUES (?, ?, ?, ?)",
                                                 {p->accountId, p->zone, std::string(context.name), key});
            !kept)
            return ServerFailure(context.name, kept.error());
        p->state.gold += row->gold;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        // `row` refers to an item inside `fund`, so the reply shows the level as taken without
        // another read.
        row->status = 2;
    }
    ZevRewardGrowthFundResp reply;
    reply.success = ok;
    reply.resp = *fund;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// The patch that `Wrapped` applies to an order check's reply. Each item whose product has a gift
// type is granted by itself, so two month cards in one order give a new holder 60 days. With no
// such item the reply stays as it was.
Result<void> CheckOrderCards(RequestContext& context, const PlayerScope& p, ZevCheckOrderResp& reply)
{
    const int64_t today = ServerDayOf(context.now);
    bool cards = false;
    for (const Ref<ZevGiftItem>& item : reply.giftItems)
        if (const PayProduct* product = item ? ProductOf(item->id) : nullptr; product && product->giftType != 0)
        {
            item->giftType = product->giftType;
            if (auto granted = Grant(context.database, p.accountId, p.zone, product->giftType, today); !granted)
                return granted.error();
            cards = true;
        }
    if (!cards)
        return {};
    // Read after the loop, so that the states include every grant of this order.
    auto month = MonthCardOf(context.database, p.accountId, p.zone, today);
    auto life = LifeTimeCardOf(context.database, p.accountId, p.zone, today);
    auto fund = FundOf(context.database, p.accountId, p.zone);
    // Checked together before any is assigned, so the reply never carries only some of the three
    // states.
    if (!month || !life || !fund)
        return MakeError("the cards cannot be read");
    reply.monthCard = *month;
    reply.lifeTimeCardResp = *life;
    reply.growthFundResp = *fund;
    return {};
}
} // namespace

// Rounds down on both sides of zero, where plain division would put the last day before the epoch
// into day 0 too. -1 ms and -DayMs both give day -1, and one millisecond earlier gives -2.
int64_t ServerDayOf(int64_t ms)
{
    return ms >= 0 ? ms / DayMs : -((-ms + DayMs - 1) / DayMs);
}

// For callers that hold a time rather than a day. The day comes from the same `ServerDayOf` that
// the claims use, so that purchase and claims count alike.
Result<void> GrantPaidCard(Database& db, int64_t accountId, const std::string& zone, int32_t giftType, int64_t nowMs)
{
    return Grant(db, accountId, zone, giftType, ServerDayOf(nowMs));
}

// Fills in the card, fund and VIP parts of the main data. It only reads the database, so loading
// the main data grants and claims nothing.
Result<void> AddCardMainData(Database& db, int64_t accountId, const std::string& zone, int64_t nowMs,
                             ZevMainPBRespExt& ext)
{
    const int64_t today = ServerDayOf(nowMs);
    // Everything is read before anything is set: a part that cannot be read leaves the reply as it was.
    auto month = MonthCardOf(db, accountId, zone, today);
    if (!month)
        return month.error();
    auto life = LifeTimeCardOf(db, accountId, zone, today);
    if (!life)
        return life.error();
    auto fund = FundOf(db, accountId, zone);
    if (!fund)
        return fund.error();
    auto vip = VipGiftsOf(db, accountId, zone);
    if (!vip)
        return vip.error();
    ext.monthCard = *month;
    ext.lifeTimeCardResp = *life;
    // A fresh list, so that funds already in `ext` are replaced and not joined by a second copy.
    ext.growthFundResps = List<Ref<ZevGrowthFundResp>>::New();
    ext.growthFundResps.Add(*fund);
    AddCardItems(ext);
    ext.vipGiftResp = vip->daily;
    ext.vipLevelGiftResp = vip->levels;
    return {};
}

// The card and fund requests go straight to their handlers, while each order check runs the
// handler from `PaidOrderCheck` first and `CheckOrderCards` after it.
void RegisterCardHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::InitMonthCard, &InitMonthCard);
    table.RegisterTyped(Requests::InitLifeTimeCard, &InitLifeTimeCard);
    table.RegisterTyped(Requests::GetMonthCard, &GetMonthCard);
    table.RegisterTyped(Requests::GetLifeTimeCard, &GetLifeTimeCard);
    table.RegisterTyped<ServerAccept>(Requests::GetLifeTimeCardGift, &GetLifeTimeCardGift);
    table.RegisterTyped<ServerAccept>(Requests::GetMonthCardGift, &GetMonthCardGift);
    // A fund level pays once, and only from a bought fund at the player's level.
    table.RegisterTyped(Requests::RewardGrowthFund, &RewardGrowthFund);
    // The order checks grant what the credited items buy and answer the new states.
    // A descriptor's name is a whole string literal, so its data is terminated text.
    for (const auto* check : {&Requests::CheckAibeiOrder, &Requests::CheckSelfPayOrder, &Requests::CheckBFBOrder,
                              &Requests::CheckUnionOrder})
        table.Register(*check, Wrapped<ZevCheckOrderResp>(PaidOrderCheck(), check->name.data(), &CheckOrderCards));
}
} // namespace zev::devserver
