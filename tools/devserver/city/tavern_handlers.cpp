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
namespace R = TavernRules;

constexpr int32_t Slots = 4;
constexpr int32_t General = 5; // the visitor kind of a general; 1 to 4 are traders
constexpr int32_t GoldPrice = 1;
constexpr int32_t SilverPrice = 2;

struct Tavern
{
    int64_t talkLeft = R::TalkTotal;
    int64_t buys = 0;
    int64_t drinks = 0;
    int64_t round = 0;  // the visitors' generation, one more per refresh
    int64_t talked = 0; // a bit per visitor of this round

    [[nodiscard]] bool Talked(int32_t slot) const { return (talked >> slot) & 1; }
};

struct Player
{
    PlayerScope player;
    Tavern tavern;
};

Result<Player> LoadPlayer(RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    Database& db = context.database;
    auto rows = db.Query("SELECT talk_left, buys, drinks, round, talked FROM tavern WHERE account_id = ? AND zone = ?",
                         {player->accountId, player->zone});
    if (!rows)
        return rows.error();
    Player p{std::move(*player), {}};
    if (!rows->empty())
    {
        const SqlRow& row = (*rows)[0];
        p.tavern = {SqlInt(row[0]), SqlInt(row[1]), SqlInt(row[2]), SqlInt(row[3]), SqlInt(row[4])};
    }
    return p;
}

Result<void> SaveTavern(Database& db, const Player& p)
{
    const Tavern& t = p.tavern;
    return db.Execute("INSERT OR REPLACE INTO tavern VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {p.player.accountId, p.player.zone, t.talkLeft, t.buys, t.drinks, t.round, t.talked});
}

std::string UuidOf(int64_t round, int32_t slot)
{
    return "v" + std::to_string(round) + "_" + std::to_string(slot);
}

// Even slots of even rounds (and odd slots of odd ones) hold a general; the rest are traders.
Ref<TavernItem> VisitorOf(Player& p, int32_t slot)
{
    const int64_t n = p.tavern.round + slot;
    auto item = MakeRef<TavernItem>();
    item->id = static_cast<int32_t>(1 + n % 8);
    item->eventLevel = static_cast<int32_t>(1 + n % 4);
    item->status = p.tavern.Talked(slot);
    item->uuId = Text(UuidOf(p.tavern.round, slot));
    item->rewardItem = MakeRef<ZevRewardItem>();
    if (n % 2 == 0)
    {
        const char* name = R::Visitors[(n / 2) % std::size(R::Visitors)];
        item->eventId = General;
        item->rewardItem->itemName = Text(name);
        item->rewardItem->count = R::Favour;
        if (const GeneralRecord* g = p.player.Find(name))
            item->detail = DetailOf(*g);
    }
    else
    {
        item->eventId = static_cast<int32_t>(1 + (n / 2) % 4);
        item->price = R::TraderPrice;
        item->priceType = (n / 2) % 2 == 0 ? GoldPrice : SilverPrice;
        item->rewardItem->itemName = Text(R::TraderItem);
        item->rewardItem->count = 1;
    }
    return item;
}

Ref<ZevTavernInviteResp> StateOf(Player& p)
{
    auto s = MakeRef<ZevTavernInviteResp>();
    s->talkLeaveCount = static_cast<int32_t>(p.tavern.talkLeft);
    s->talkTotalCount = R::TalkTotal;
    s->drinkSilverPrice = R::DrinkSilver;
    s->drinkGoldPrice = R::DrinkGold;
    s->curDrinkCount = static_cast<int32_t>(p.tavern.drinks);
    s->maxSliverDrinkCount = R::SilverDrinks;
    s->feastGoldPrice = R::FeastGold;
    s->buyCount = static_cast<int32_t>(p.tavern.buys);
    s->buyPrice = R::BuyGold;
    for (int32_t slot = 0; slot < Slots; ++slot)
        s->items.Add(VisitorOf(p, slot));
    return s;
}

/// Takes the price when the player has it.
bool Pay(PlayerState& state, int32_t amount, bool gold)
{
    if (gold ? state.gold < amount : state.silver < amount)
        return false;
    if (gold)
        state.gold -= amount;
    else
        state.silver -= amount;
    return true;
}

#define TAVERN_TRY(expr)                                                                                               \
    if (auto done_ = (expr); !done_)                                                                                   \
    return StockFailure(context.name, done_.error())

HandlerReply Init(RequestContext& context)
{
    auto p = LoadPlayer(context);
    if (!p)
        return StockFailure(context.name, p.error());
    return HandlerReply::Message(*StateOf(*p));
}

HandlerReply Refresh(TavernRefreshReq& req, RequestContext& context)
{
    auto p = LoadPlayer(context);
    if (!p)
        return StockFailure(context.name, p.error());
    TavernRefreshResp reply;
    const bool feast = req.typeId == Text("1");
    if (!feast && req.typeId != Text("0"))
        return HandlerReply::Message(reply);
    const bool gold = feast || p->tavern.drinks >= R::SilverDrinks;
    if (!Pay(p->player.state, feast ? R::FeastGold : gold ? R::DrinkGold : R::DrinkSilver, gold))
        return HandlerReply::Message(reply);
    if (!feast)
        ++p->tavern.drinks;
    ++p->tavern.round;
    p->tavern.talked = 0;
    TAVERN_TRY(p->player.Save(context));
    TAVERN_TRY(SaveTavern(context.database, *p));
    reply.success = true;
    reply.playerInfo = PlayerRecordOf(p->player);
    reply.tavernResp = StateOf(*p);
    reply.activateYunYou = feast;
    reply.btnLastTime = feast ? R::TraderButtonMs : 0;
    return HandlerReply::Message(reply);
}

HandlerReply Talk(TavernReq& req, RequestContext& context)
{
    auto p = LoadPlayer(context);
    if (!p)
        return StockFailure(context.name, p.error());
    ZevRewardTavernResp reply;
    int32_t slot = -1;
    for (int32_t s = 0; s < Slots; ++s)
        if (req.id == Text(UuidOf(p->tavern.round, s)))
            slot = s;
    if (slot < 0 || p->tavern.Talked(slot) || p->tavern.talkLeft <= 0)
        return HandlerReply::Message(reply);
    const Ref<TavernItem> visitor = VisitorOf(*p, slot);
    if (visitor->eventId == General)
    {
        // Only a general the player has can be talked with.
        const GeneralRecord* g = p->player.Find(visitor->rewardItem->itemName.view());
        if (!g)
            return HandlerReply::Message(reply);
        reply.wuJangBase = SummaryOf(*g);
    }
    else
    {
        if (!Pay(p->player.state, visitor->price, visitor->priceType == GoldPrice))
            return HandlerReply::Message(reply);
        auto found = FindStockItem(context.database, p->player, visitor->rewardItem->itemName);
        if (!found)
            return StockFailure(context.name, found.error());
        Ref<ZevPackageItemInfo> stack = *found;
        if (!stack)
        {
            stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = visitor->rewardItem->itemName;
        }
        stack->count += visitor->rewardItem->count;
        TAVERN_TRY(PutStockCount(context.database, p->player, stack));
        reply.packageItems.Add(stack);
    }
    --p->tavern.talkLeft;
    p->tavern.talked |= int64_t{1} << slot;
    TAVERN_TRY(p->player.Save(context));
    TAVERN_TRY(SaveTavern(context.database, *p));
    reply.success = true;
    reply.playerInfo = PlayerRecordOf(p->player);
    reply.tarvernResp = StateOf(*p);
    return HandlerReply::Message(reply);
}

HandlerReply BuyTalk(RequestContext& context)
{
    auto p = LoadPlayer(context);
    if (!p)
        return StockFailure(context.name, p.error());
    ZevBuyTavernCountResp reply;
    if (p->tavern.buys >= R::MaxBuys || !Pay(p->player.state, R::BuyGold, true))
        return HandlerReply::Message(reply);
    ++p->tavern.buys;
    ++p->tavern.talkLeft;
    TAVERN_TRY(p->player.Save(context));
    TAVERN_TRY(SaveTavern(context.database, *p));
    reply.success = true;
    reply.totalCount = R::TalkTotal;
    reply.leaveCount = static_cast<int32_t>(p->tavern.talkLeft);
    reply.playerInfo = PlayerRecordOf(p->player);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterTavernHandlers(HandlerTable& table)
{
    table.Register(Requests::InitJiuGuanInfo, &Init);
    table.RegisterTyped<TavernRefreshReq>(Requests::JiuGuanRefreshEvent, &Refresh);
    table.RegisterTyped<TavernReq>(Requests::JiuGuanTalk, &Talk);
    table.Register(Requests::JiuGuanTalkVipBuy, &BuyTalk);
}
} // namespace zev::devserver
