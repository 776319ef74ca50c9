/*
 * Runs a tavern where the player pays to change the visitors, talks to them and buys more talks.
 * WithTavernOf loads the caller and his tavern, passes both to the handler's action and has them
 * stored afterwards, so actions simply change the objects in place. The visitors themselves are
 * not stored: VisitorOf works them out from the round and the slot, so the list the player sees
 * and the visitor he later talks to agree. Actions test and pay first, then change the tavern, and
 * build the reply's state last.
 */
#include "devserver/city/tavern_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/recruit.h"

#include <string>

namespace zev::devserver
{
namespace
{

// Also the number of bits used in Tavern::talked, one for each slot.
constexpr int32_t Slots = 4;
constexpr int32_t General = 5; // the visitor kind of a general; 1 to 4 are traders
constexpr int32_t GoldPrice = 1;
constexpr int32_t SilverPrice = 2;

// LoadTavern fills the fields by position, so their order must stay the same as the column order
// of its SELECT. The defaults are the tavern of a player who has no row yet.
struct Tavern
{
    int64_t talkLeft = TavernRules::TalkTotal;
    int64_t buys = 0;
    int64_t drinks = 0;
    int64_t round = 0;  // the visitors' generation, one more per refresh
    int64_t talked = 0; // a bit per visitor of this round

    // With talked 5, binary 101, slots 0 and 2 have been talked to and slots 1 and 3 have not.
    [[nodiscard]] bool Talked(int32_t slot) const { return (talked >> slot) & 1; }
};

// One request's view: the caller with his stock and his tavern, both stored once it answered.
struct TavernPlayer
{
    PlayerScope& player;
    Tavern& tavern;
};

Result<Tavern> LoadTavern(Database& db, const PlayerScope& player)
{
    auto rows = db.Query("SELECT talk_left, buys, drinks, round, talked FROM tavern WHERE account_id = ? AND zone = ?",
                         {player.accountId, player.zone});
    if (!rows)
        return rows.error();
    Tavern t;
    if (!rows->empty())
    {
        const SqlRow& row = (*rows)[0];
        t = {SqlInt(row[0]), SqlInt(row[1]), SqlInt(row[2]), SqlInt(row[3]), SqlInt(row[4])};
    }
    return t;
}

Result<void> SaveTavern(Database& db, const PlayerScope& player, const Tavern& t)
{
    // The statement names no columns, so the values must follow the order in which the table
    // declares them.
    return db.Execute("INSERT OR REPLACE INTO tavern VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {player.accountId, player.zone, t.talkLeft, t.buys, t.drinks, t.round, t.talked});
}

// Tells ActOnPlayer how to load and save the tavern, and that the caller is loaded by
// LoadStockPlayer, since a talk with a trader changes his stock.
const ModeState<Tavern> TavernMode{&LoadTavern, &SaveTavern, &LoadStockPlayer};

/// Answers with act(TavernPlayer&) on the caller and his tavern; a refusal (success false) changes nothing, so storing
/// them again after it does no harm.
template <class Act> std::invoke_result_t<Act&, TavernPlayer&> WithTavernOf(RequestContext& context, Act act)
{
    return ActOnPlayer(context.name, context, TavernMode,
                       [&](PlayerScope& scope, Tavern& tavern)
                       {
                           // Holds references, so what the action changes is what ActOnPlayer sees
                           // once the action returns.
                           TavernPlayer p{scope, tavern};
                           return act(p);
                       });
}

// Round 3, slot 2 gives "v3_2". With the round in the id, an id from before a refresh matches no
// visitor of the new round.
std::string UuidOf(int64_t round, int32_t slot)
{
    return "v" + std::to_string(round) + "_" + std::to_string(slot);
}

// Even slots of even rounds (and odd slots of odd ones) hold a general; the rest are traders.
Ref<TavernItem> VisitorOf(TavernPlayer& p, int32_t slot)
{
    // All of the visitor follows from this sum. In round 0, slots 0 to 3 give a general, a trader
    // for gold, a general and a trader for silver. In round 1 each slot holds what the next slot
    // held before, and slot 3 gets a new visitor. Changing the formula changes the visitors of
    // rounds already stored.
    const int64_t n = p.tavern.round + slot;
    auto item = MakeRef<TavernItem>();
    item->id = static_cast<int32_t>(1 + n % 8);
    item->eventLevel = static_cast<int32_t>(1 + n % 4);
    item->status = p.tavern.Talked(slot);
    item->uuId = Text(UuidOf(p.tavern.round, slot));
    item->rewardItem = MakeRef<ZevRewardItem>();
    if (n % 2 == 0)
    {
        // Generals sit on even sums, so halving steps through the list one name at a time, and the
        // remainder wraps it round at its end.
        const char* name = TavernRules::Visitors[(n / 2) % std::size(TavernRules::Visitors)];
        item->eventId = General;
        item->rewardItem->itemName = Text(name);
        item->rewardItem->count = TavernRules::Favour;
        // The detail is filled only for a general the player owns, the same condition that Talk
        // sets for talking with him.
        if (const GeneralRecord* g = p.player.Find(name))
            item->detail = DetailOf(*g);
    }
    else
    {
        // Halving gives 0 for n = 1 and 1 for n = 3, so the trader kinds run through 1 to 4 and
        // stay clear of the general's 5.
        item->eventId = static_cast<int32_t>(1 + (n / 2) % 4);
        item->price = TavernRules::TraderPrice;
        item->priceType = (n / 2) % 2 == 0 ? GoldPrice : SilverPrice;
        item->rewardItem->itemName = Text(TavernRules::TraderItem);
        item->rewardItem->count = 1;
    }
    return item;
}

// A snapshot of the tavern as it is at the call, so handlers call it after their last change.
Ref<ZevTavernInviteResp> StateOf(TavernPlayer& p)
{
    auto s = MakeRef<ZevTavernInviteResp>();
    s->talkLeaveCount = static_cast<int32_t>(p.tavern.talkLeft);
    s->talkTotalCount = TavernRules::TalkTotal;
    s->drinkSilverPrice = TavernRules::DrinkSilver;
    s->drinkGoldPrice = TavernRules::DrinkGold;
    s->curDrinkCount = static_cast<int32_t>(p.tavern.drinks);
    s->maxSliverDrinkCount = TavernRules::SilverDrinks;
    s->feastGoldPrice = TavernRules::FeastGold;
    s->buyCount = static_cast<int32_t>(p.tavern.buys);
    s->buyPrice = TavernRules::BuyGold;
    for (int32_t slot = 0; slot < Slots; ++slot)
        s->items.Add(VisitorOf(p, slot));
    return s;
}

/// Takes the price when the player has it.
bool Pay(PlayerState& state, int32_t amount, bool gold)
{
    // Having exactly the price is enough. When it returns false nothing was taken, so callers can
    // refuse without giving anything back.
    if (gold ? state.gold < amount : state.silver < amount)
        return false;
    if (gold)
        state.gold -= amount;
    else
        state.silver -= amount;
    return true;
}

// Returns from the function or lambda it is used in when the expression fails, and needs a
// variable named context in scope there.
#define TAVERN_TRY(expr)                                                                                               \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

ReplyOf<ZevTavernInviteResp> InitTavern(RequestContext& context)
{
    // Changes nothing; a first visit shows the defaults of Tavern.
    return WithTavernOf(context, [](TavernPlayer& p) { return ReplyOf(*StateOf(p)); });
}

ReplyOf<TavernRefreshResp> Refresh(TavernRefreshReq& req, RequestContext& context)
{
    return WithTavernOf(context,
                        [&](TavernPlayer& p)
                        {
                            TavernRefreshResp reply;
                            const bool feast = req.typeId == Text("1");
                            // Type "1" is a feast and "0" a drink. Any other type is turned away
                            // before a price is taken.
                            if (!feast && req.typeId != Text("0"))
                                return ReplyOf(reply);
                            // A feast costs gold. Drinks cost silver until SilverDrinks of them
                            // have been counted, and gold after that.
                            const bool gold = feast || p.tavern.drinks >= TavernRules::SilverDrinks;
                            if (!Pay(p.player.state,
                                     feast  ? TavernRules::FeastGold
                                     : gold ? TavernRules::DrinkGold
                                            : TavernRules::DrinkSilver,
                                     gold))
                                return ReplyOf(reply);
                            // Feasts are left out of the count, so they do not use up the drinks
                            // sold for silver.
                            if (!feast)
                                ++p.tavern.drinks;
                            ++p.tavern.round;
                            // The bits belong to the slots of the round just left; kept, they
                            // would mark new visitors as already talked to.
                            p.tavern.talked = 0;
                            reply.success = true;
                            reply.playerInfo = PlayerRecordOf(p.player);
                            // Has to come after the new round is set, since the visitors are
                            // worked out from it.
                            reply.tavernResp = StateOf(p);
                            reply.activateYunYou = feast;
                            reply.btnLastTime = feast ? TavernRules::TraderButtonMs : 0;
                            return ReplyOf(reply);
                        });
}

ReplyOf<ZevRewardTavernResp> Talk(TavernReq& req, RequestContext& context)
{
    // The action names its return type because it returns both replies and server failures, which
    // a deduced type would not allow.
    return WithTavernOf(context,
                        [&](TavernPlayer& p) -> ReplyOf<ZevRewardTavernResp>
                        {
                            ZevRewardTavernResp reply;
                            int32_t slot = -1;
                            for (int32_t s = 0; s < Slots; ++s)
                                if (req.id == Text(UuidOf(p.tavern.round, s)))
                                    slot = s;
                            // The slot is tested first, because Talked must not shift by -1.
                            // Unknown ids, visitors already talked to and a player without talks
                            // left get the same plain refusal.
                            if (slot < 0 || p.tavern.Talked(slot) || p.tavern.talkLeft <= 0)
                                return ReplyOf(reply);
                            // Worked out again from the tavern, so price and goods do not depend
                            // on anything the request says beyond the id.
                            const Ref<TavernItem> visitor = VisitorOf(p, slot);
                            if (visitor->eventId == General)
                            {
                                // Only a general the player has can be talked with.
                                const GeneralRecord* g = p.player.Find(visitor->rewardItem->itemName.view());
                                if (!g)
                                    return ReplyOf(reply);
                                reply.wuJangBase = SummaryOf(*g);
                            }
                            else
                            {
                                // A trader is paid in the currency he asks for, while a talk with
                                // a general costs no gold or silver.
                                if (!Pay(p.player.state, visitor->price, visitor->priceType == GoldPrice))
                                    return ReplyOf(reply);
                                auto found = FindStockItem(context.database, p.player, visitor->rewardItem->itemName);
                                if (!found)
                                    return ServerFailure(context.name, found.error());
                                Ref<ZevPackageItemInfo> stack = *found;
                                // No stack means the player has none of this item, so a new one is
                                // started under its name; otherwise the count is added to the
                                // stack he has.
                                if (!stack)
                                {
                                    stack = MakeRef<ZevPackageItemInfo>();
                                    stack->itemId = visitor->rewardItem->itemName;
                                }
                                stack->count += visitor->rewardItem->count;
                                TAVERN_TRY(PutStockCount(context.database, p.player, stack));
                                reply.packageItems.Add(stack);
                            }
                            // Reached only when the general was found or the trader was paid and
                            // his item stored, so a refusal uses up neither a talk nor the
                            // visitor.
                            --p.tavern.talkLeft;
                            p.tavern.talked |= int64_t{1} << slot;
                            reply.success = true;
                            reply.playerInfo = PlayerRecordOf(p.player);
                            reply.tarvernResp = StateOf(p);
                            return ReplyOf(reply);
                        });
}

ReplyOf<ZevBuyTavernCountResp> BuyTalk(RequestContext& context)
{
    return WithTavernOf(context,
                        [&](TavernPlayer& p)
                        {
                            ZevBuyTavernCountResp reply;
                            // The limit is tested before Pay, which takes the gold at once; the
                            // other way round a player at the limit would pay for nothing.
                            if (p.tavern.buys >= TavernRules::MaxBuys ||
                                !Pay(p.player.state, TavernRules::BuyGold, true))
                                return ReplyOf(reply);
                            ++p.tavern.buys;
                            ++p.tavern.talkLeft;
                            reply.success = true;
                            reply.totalCount = TavernRules::TalkTotal;
                            reply.leaveCount = static_cast<int32_t>(p.tavern.talkLeft);
                            reply.playerInfo = PlayerRecordOf(p.player);
                            return ReplyOf(reply);
                        });
}
} // namespace

void RegisterTavernHandlers(HandlerTable& table)
{
    // Opening the tavern and buying a talk need nothing from the request body, so these handlers
    // take only the context and are registered without a request type.
    table.Register(Requests::InitJiuGuanInfo, &InitTavern);
    table.RegisterTyped<TavernRefreshReq>(Requests::JiuGuanRefreshEvent, &Refresh);
    table.RegisterTyped<TavernReq>(Requests::JiuGuanTalk, &Talk);
    table.Register(Requests::JiuGuanTalkVipBuy, &BuyTalk);
}
} // namespace zev::devserver
