/*
 * Runs the convoy game on database tables: players send generals out with a convoy, collect its
 * reward on arrival, and rob the convoys of others on the road. `Start` fills a slot, and
 * `Collect` pays the reward less any losses and empties it; arrival is not stored but worked out
 * from the slot's end time. A robbery goes from `Search`, which costs silver, to the battle
 * request, which costs a point of power, to `BattleEnd`, which books the loot, the victim's loss
 * and a record. Losses are tied to a journey by its end time.
 */
#include "devserver/nationwar/escort_handlers.h"

#include "devserver/gamedata/comma_list.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/nation_war_escort.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// One escort slot as stored. `endsMs` also identifies the journey: losses are filed under it, so
// it must not change between the start and the collection of the reward.
struct SlotRow
{
    int32_t pos = 0;
    int32_t status = 0; // stored: 0 idle, 1 under way (arrived once its end has passed)
    int32_t type = 0;
    int32_t grade = 0;
    int64_t endsMs = 0;
    std::vector<std::string> generals;
};

// A kind of convoy a player may send, with the length of its journey. `Start` accepts only a type
// and grade that match a stored choice.
struct Choice
{
    int32_t type = 0;
    int32_t grade = 0;
    int32_t hours = 0;
};

// What a player has left for robberies. The defaults describe full power, which is also what a
// player without a stored row gets.
struct Power
{
    int32_t robPower = escort::MaxRobPower;
    int64_t nextMs = 0; // when the next point is due; 0 at full power
};


// Reads back the list that `PutSlot` joins with commas. Empty pieces are dropped, so "a,,b" gives
// two names and an empty text gives an empty list.
std::vector<std::string> EscortSplit(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item);
    return out;
}

// The VIP level a slot asks for: only the last slot has one, the others answer 0. Callers treat an
// answer above 0 as locked.
int32_t VipOf(int32_t pos)
{
    return pos == escort::Slots ? escort::LockedSlotVip : 0;
}

// Answers one entry for every slot in order of position, whether or not the table has a row for
// it; a slot without a row stays idle. Callers rely on this when they index with `pos - 1`.
Result<std::vector<SlotRow>> Slots(Database& db, int64_t accountId, const std::string& zone)
{
    std::vector<SlotRow> slots(escort::Slots);
    for (int32_t i = 0; i < escort::Slots; ++i)
        slots[static_cast<size_t>(i)].pos = i + 1;
    auto rows =
        db.Query("SELECT pos, status, type, grade, ends_ms, generals FROM escort_slots WHERE account_id = ? AND "
                 "zone = ?",
                 {accountId, zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        const auto pos = static_cast<int32_t>(SqlInt(row[0]));
        // A stored position outside 1 to `escort::Slots` would index past the vector, so the row
        // is passed over.
        if (pos < 1 || pos > escort::Slots)
            continue;
        SlotRow& slot = slots[static_cast<size_t>(pos - 1)];
        slot.status = static_cast<int32_t>(SqlInt(row[1]));
        slot.type = static_cast<int32_t>(SqlInt(row[2]));
        slot.grade = static_cast<int32_t>(SqlInt(row[3]));
        slot.endsMs = SqlInt(row[4]);
        slot.generals = EscortSplit(SqlText(row[5]));
    }
    return slots;
}

// Writes the whole slot over its former row. The values are bound by place, so their order must
// match the table's columns.
Result<void> PutSlot(Database& db, int64_t accountId, const std::string& zone, const SlotRow& slot)
{
    return db.Execute("INSERT OR REPLACE INTO escort_slots VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {accountId, zone, int64_t{slot.pos}, int64_t{slot.status}, int64_t{slot.type},
                       int64_t{slot.grade}, slot.endsMs, CommaJoined(slot.generals)});
}

Result<void> PutSlot(Database& db, const PlayerScope& p, const SlotRow& slot)
{
    return PutSlot(db, p.accountId, p.zone, slot);
}

// The order matters to `SendSampleConvoy`, which takes the first entry: the lowest grade, and
// within it the lowest type.
Result<std::vector<Choice>> Choices(Database& db)
{
    auto rows = db.Query("SELECT type, grade, hours FROM escort_choices ORDER BY grade, type");
    if (!rows)
        return rows.error();
    std::vector<Choice> choices;
    for (const SqlRow& row : *rows)
        choices.push_back({static_cast<int32_t>(SqlInt(row[0])), static_cast<int32_t>(SqlInt(row[1])),
                           static_cast<int32_t>(SqlInt(row[2]))});
    return choices;
}

/// The stored power brought up to `now`: a point for every whole 30 minutes since the last one was due.
Result<Power> PowerOf(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto rows =
        db.Query("SELECT rob_power, next_ms FROM escort_power WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    Power power;
    if (!rows->empty())
    {
        power.robPower = static_cast<int32_t>(SqlInt((*rows)[0][0]));
        power.nextMs = SqlInt((*rows)[0][1]);
    }
    // Catches up point by point, moving the due time along from its old value instead of from
    // `now`, so a part of a period already waited is kept. With one point due at T and `now` at T
    // + `RobPowerMs`, two points are added. The result is not written back here; the next read
    // works it out again from the same row.
    while (power.robPower < escort::MaxRobPower && power.nextMs > 0 && now >= power.nextMs)
    {
        ++power.robPower;
        power.nextMs += escort::RobPowerMs;
    }
    // At full power nothing is due, so the timer is cleared; the next battle starts it afresh.
    if (power.robPower >= escort::MaxRobPower)
        power = Power{escort::MaxRobPower, 0};
    return power;
}

// Builds the client's view of a slot at `nowMs`. Gold and value are the full reward, before any
// robbery; `EscortOf` takes the losses off afterwards. `Start` can use the item as it is, since a
// new journey has lost nothing yet.
Ref<ZevHuBaoItem> ItemOf(const SlotRow& slot, int64_t nowMs)
{
    auto item = MakeRef<ZevHuBaoItem>();
    item->pos = slot.pos;
    const bool underWay = slot.status != 0;
    // Turns the stored 0 or 1 into the client's 0 idle, 1 under way, 2 arrived. For a convoy that
    // ends at 10'000, a request at 4'000 gives status 1 with 6'000 ms left, and one at 10'000
    // gives status 2 with 0 left.
    item->status = !underWay ? 0 : nowMs >= slot.endsMs ? 2 : 1;
    item->type = slot.type;
    item->grade = slot.grade;
    item->leaveTime = underWay ? std::max<int64_t>(0, slot.endsMs - nowMs) : 0;
    item->gold = underWay ? escort::RewardGold(slot.grade) : 0;
    item->val = underWay ? escort::RewardVal(slot.type, slot.grade) : 0;
    item->vipLevel = VipOf(slot.pos);
    item->formation = MakeRef<ZevFormation>();
    for (const std::string& g : slot.generals)
        item->formation->wuJiangs.Add(Text(g));
    return item;
}

// An amount of loot. It serves both as the running total a convoy has lost and as the share one
// robbery may take.
struct Loss
{
    int32_t val = 0;
    int32_t gold = 0;
};

/// What robbers took from the slot's convoy on its current journey.
Result<Loss> LossOf(Database& db, int64_t accountId, const std::string& zone, const SlotRow& slot)
{
    // The end time in the condition keeps apart journeys made from the same slot: rows left from
    // an earlier one do not match the current one and need no clearing.
    auto rows =
        db.Query("SELECT val, gold FROM escort_losses WHERE account_id = ? AND zone = ? AND pos = ? AND ends_ms = ?",
                 {accountId, zone, int64_t{slot.pos}, slot.endsMs});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return Loss{};
    return Loss{static_cast<int32_t>(SqlInt((*rows)[0][0])), static_cast<int32_t>(SqlInt((*rows)[0][1]))};
}

// The player's whole escort screen: power brought up to `now` and every slot with the reward still
// to be had. The first database error ends it, so no partial screen is sent.
Result<Ref<ZevHuBaoResp>> EscortOf(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto slots = Slots(db, accountId, zone);
    if (!slots)
        return slots.error();
    auto power = PowerOf(db, accountId, zone, now);
    if (!power)
        return power.error();
    auto resp = MakeRef<ZevHuBaoResp>();
    resp->robPower = power->robPower;
    resp->maxRobPower = escort::MaxRobPower;
    resp->searchMoney = escort::SearchMoney;
    for (const SlotRow& slot : *slots)
    {
        Ref<ZevHuBaoItem> item = ItemOf(slot, now);
        // An idle slot has no journey, so it has no loss to look up.
        if (slot.status != 0)
        {
            auto loss = LossOf(db, accountId, zone, slot);
            if (!loss)
                return loss.error();
            item->val = std::max(0, item->val - loss->val);
            item->gold = std::max(0, item->gold - loss->gold);
        }
        resp->items.Add(item);
    }
    return resp;
}

// `std::type_identity_t` keeps `act` out of template deduction: `Resp` is deduced from the
// descriptor alone, and a lambda or function pointer then converts to the `std::function`. Every
// handler here goes on with `PlayerSave::AfterAct`, so they change `p.state` and make no save call
// of their own.
template <class Req, class Resp>
void Add(HandlerTable& table, const RequestDescriptor<Req, Resp>& request,
         std::type_identity_t<std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&)>> act)
{
    RegisterOnPlayer(table, request, PlayerSave::AfterAct, std::move(act));
}

/// Adds `count` to the player's stack of the item; answers the stack as it now stands.
Result<Ref<ZevPackageItemInfo>> AddToStock(Database& db, const PlayerScope& p, const char* itemId, int32_t count)
{
    auto found = StockItemOrEmpty(db, p, Text(itemId));
    if (!found)
        return found.error();
    Ref<ZevPackageItemInfo> item = *found;
    item->count += count;
    if (auto put = PutStockCount(db, p, item); !put)
        return put.error();
    return item;
}

// Sends a convoy out. A request that breaks a rule is answered with `success` false and changes
// nothing; only a database failure is an error.
Result<ReplyOf<ZevEndHuSongResp>> Start(ZevStartHuSongReq& req, PlayerScope& p, RequestContext& c)
{
    auto slots = Slots(c.database, p.accountId, p.zone);
    if (!slots)
        return slots.error();
    auto choices = Choices(c.database);
    if (!choices)
        return choices.error();
    ZevEndHuSongResp reply;
    const auto choice = std::ranges::find_if(*choices, [&req](const Choice& ch)
                                             { return ch.type == req.type && ch.grade == req.grade; });
    const bool posOk = req.pos >= 1 && req.pos <= escort::Slots;
    // The developer server's players have no VIP level.
    const bool unlocked = posOk && VipOf(req.pos) <= 0;
    std::vector<std::string> generals;
    bool generalsOk = true;
    if (!req.wuJiangs.IsNull())
        for (const Text& name : req.wuJiangs)
        {
            // Empty names stand for unfilled places and are skipped. If no other name is left, the
            // empty list is refused below.
            if (name.IsNullOrEmpty())
                continue;
            generalsOk = generalsOk && p.Find(name.str()) != nullptr;
            // A general may travel with one convoy at a time. A convoy that has arrived but is not
            // yet collected still has status 1, so its generals stay busy until `Collect` empties
            // the slot.
            for (const SlotRow& other : *slots)
                if (other.status != 0 && std::ranges::count(other.generals, name.str()) > 0)
                    generalsOk = false;
            generals.push_back(name.str());
        }
    // The order of the tests matters: `unlocked` includes the range check on `pos`, so the slot is
    // indexed only after a bad position has been turned away.
    if (!unlocked || choice == choices->end() || !generalsOk || generals.empty() ||
        (*slots)[static_cast<size_t>(req.pos - 1)].status != 0)
        return ReplyOf(reply); // refused: success false
    const int64_t now = c.now;
    // Only the end of the journey is stored; the time left and the arrival both follow from it.
    SlotRow slot{req.pos, 1, req.type, req.grade, now + choice->hours * escort::HourMs, generals};
    if (auto put = PutSlot(c.database, p, slot); !put)
        return put.error();
    reply.success = true;
    reply.item = ItemOf(slot, now);
    return ReplyOf(reply);
}

// Pays out an arrived convoy and frees its slot. For an idle slot or one still on the road nothing
// is paid, `success` stays false, and the reply shows the slot as it is.
Result<ReplyOf<ZevHuBaoRewardResp>> Collect(ZevHuBaoRewardReq& req, PlayerScope& p, RequestContext& c)
{
    if (req.pos < 1 || req.pos > escort::Slots)
        return ReplyOf<ZevHuBaoRewardResp>(BadRequestReply(c, "no such escort slot"));
    auto slots = Slots(c.database, p.accountId, p.zone);
    if (!slots)
        return slots.error();
    SlotRow slot = (*slots)[static_cast<size_t>(req.pos - 1)];
    const int64_t now = c.now;
    ZevHuBaoRewardResp reply;
    if (slot.status != 0 && now >= slot.endsMs)
    {
        // The loss is looked up by the slot's end time, so this has to come before the slot is
        // reset. Without it the player would be paid what robbers already took.
        auto loss = LossOf(c.database, p.accountId, p.zone, slot);
        if (!loss)
            return loss.error();
        reply.success = true;
        reply.rewardGold = std::max(0, escort::RewardGold(slot.grade) - loss->gold);
        reply.rewardVal = std::max(0, escort::RewardVal(slot.type, slot.grade) - loss->val);
        p.state.gold += reply.rewardGold;
        // Exp and Item rewards go to the player's stock, and the reply then carries the stack's
        // new total, not the amount added. Other types are paid in silver.
        switch (static_cast<ZevEHuBaoType>(slot.type))
        {
        case ZevEHuBaoType::Exp:
        case ZevEHuBaoType::Item:
        {
            auto stack = AddToStock(c.database, p,
                                    slot.type == static_cast<int32_t>(ZevEHuBaoType::Exp) ? "item_xiaohao_jingyan_3"
                                                                                          : "money_hb",
                                    reply.rewardVal);
            if (!stack)
                return stack.error();
            reply.packageItem = *stack;
            break;
        }
        default:
            p.state.silver += reply.rewardVal;
            break;
        }
        // Back to idle but with its position kept, as that decides which row is replaced. The
        // stored status 0 is what stops a second collection of the same convoy.
        slot = SlotRow{slot.pos, 0, 0, 0, 0, {}};
        if (auto put = PutSlot(c.database, p, slot); !put)
            return put.error();
    }
    reply.item = ItemOf(slot, now);
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

// Robbery.

/// A convoy on the road that another player may rob.
struct Target
{
    int64_t accountId = 0;
    SlotRow slot;
};

/// The first convoy still on the road of another player of the zone, or of the one player `playerId` names;
/// none when there is no such convoy.
Result<std::optional<Target>> FindTarget(Database& db, const PlayerScope& p, const std::string& playerId, int64_t now)
{
    // Only convoys that end after `now` qualify, so one that has arrived can no longer be robbed
    // even while its reward waits. The fixed order makes repeated requests settle on the same
    // convoy as long as the rows stay the same.
    auto rows = db.Query("SELECT account_id, pos FROM escort_slots WHERE zone = ? AND account_id <> ? AND status <> 0 "
                         "AND ends_ms > ? ORDER BY account_id, pos",
                         {p.zone, p.accountId, now});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        const int64_t account = SqlInt(row[0]);
        // The player id is derived from the account, not stored in the row, so the name is matched
        // here and not in the query.
        if (!playerId.empty() && PlayerIdOf(account) != playerId)
            continue;
        auto slots = Slots(db, account, p.zone);
        if (!slots)
            return slots.error();
        const auto pos = static_cast<size_t>(SqlInt(row[1]));
        // A negative position turns into a huge unsigned number and fails the upper bound, so one
        // check covers both ends.
        if (pos < 1 || pos > slots->size())
            continue;
        return std::optional<Target>(Target{account, (*slots)[pos - 1]});
    }
    return std::optional<Target>();
}

/// The robber's power and the convoy he names (none on the road: empty), as the search and the robbery read them.
struct RobSight
{
    Power power;
    std::optional<Target> target;
};

// Shared by the search and the battle request, so both judge power and target by the same rules. A
// missing target is a normal result, not an error.
Result<RobSight> SightOf(Database& db, const PlayerScope& p, const std::string& playerId, int64_t now)
{
    auto power = PowerOf(db, p.accountId, p.zone, now);
    if (!power)
        return power.error();
    auto target = FindTarget(db, p, playerId, now);
    if (!target)
        return target.error();
    return RobSight{*power, std::move(*target)};
}

/// A robbery takes a fifth of what the convoy still carries.
Result<Loss> RobbableOf(Database& db, const Target& t, const std::string& zone)
{
    auto lost = LossOf(db, t.accountId, zone, t.slot);
    if (!lost)
        return lost.error();
    const int32_t val = std::max(0, escort::RewardVal(t.slot.type, t.slot.grade) - lost->val);
    const int32_t gold = std::max(0, escort::RewardGold(t.slot.grade) - lost->gold);
    // Whole division rounds down. A silver convoy of grade 2 carries 3000 and 30 gold: the first
    // robbery takes 600 and 6, which leaves 2400 and 24, and the second takes 480 and 4. Anything
    // below 5 gives 0.
    return Loss{val / 5, gold / 5};
}

// The victim as an opponent, limited to the generals who guard this convoy; `fight` is their sum
// and not the strength of all his generals.
Result<Ref<ZevPlayerBaseInfo>> OpponentOf(Database& db, const Target& t, const std::string& zone)
{
    auto state = PlayerStore(db).Load(t.accountId, zone);
    if (!state)
        return state.error();
    auto opp = MakeRef<ZevPlayerBaseInfo>();
    opp->playerID = Text(PlayerIdOf(t.accountId));
    opp->playerName = Text(state->nickName);
    opp->headTexture = Text("");
    opp->level = state->level;
    int64_t fight = 0;
    for (const std::string& name : t.slot.generals)
    {
        auto general = MakeRef<ZevPlayerWuJiangInfo>();
        general->wuJiangName = Text(name);
        // A guard no longer among the player's generals keeps his name with the record's default
        // values, so the list still matches the slot.
        for (const GeneralRecord& g : state->generals)
            if (g.name == name)
            {
                general->star = g.star;
                general->level = g.level;
                general->breakLevel = g.breakLevel;
                general->fight = g.fight;
            }
        fight += general->fight;
        opp->wuJiangs.Add(general);
    }
    // The sum is built in 64 bits and capped, as the message field holds only 32.
    opp->fight = static_cast<int32_t>(std::min<int64_t>(fight, INT32_MAX));
    return opp;
}

// Looks for a convoy to rob and charges silver only when one is found. With an empty `playerId`
// any other player of the zone will do; `oppInfo` then names the one found, which matters because
// the battle request and `BattleEnd` need an id.
Result<ReplyOf<ZevHuBaoSearchResp>> Search(ZevHuBaoSearchReq& req, PlayerScope& p, RequestContext& c)
{
    const int64_t now = c.now;
    ZevHuBaoSearchResp reply;
    reply.searchMoney = escort::SearchMoney;
    auto sight = SightOf(c.database, p, req.playerId.str(), now);
    if (!sight)
        return sight.error();
    const Power* const power = &sight->power;
    const std::optional<Target>* const target = &sight->target;
    // Power must be left but is not spent here; the battle request does that.
    if (*target && p.state.silver >= escort::SearchMoney && power->robPower > 0)
    {
        auto robbable = RobbableOf(c.database, **target, p.zone);
        if (!robbable)
            return robbable.error();
        auto opp = OpponentOf(c.database, **target, p.zone);
        if (!opp)
            return opp.error();
        // Charged last, once the loot and the opponent have been read, so an error on the way
        // costs nothing.
        p.state.silver -= escort::SearchMoney;
        reply.success = true;
        reply.type = (*target)->slot.type;
        reply.canRobVal = robbable->val;
        reply.oppInfo = *opp;
    }
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

Result<void> PutPower(Database& db, const PlayerScope& p, const Power& power)
{
    return db.Execute("INSERT OR REPLACE INTO escort_power VALUES (?, ?, ?, ?)",
                      {p.accountId, p.zone, int64_t{power.robPower}, power.nextMs});
}

// Month, day and time in UTC: 5'000'000 ms gives "01-01 01:23". The format yields 11 characters,
// well within the buffer.
std::string EscortTimeText(int64_t ms)
{
    const auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

// The client claims the outcome; this server takes its word for it, a real one fights the battle itself.
Result<ReplyOf<ZevHuBaoBattleEndResp>> BattleEnd(ZevHuBaoBattleEndReq& req, PlayerScope& p, RequestContext& c)
{
    const int64_t now = c.now;
    ZevHuBaoBattleEndResp reply;
    reply.isWin = req.isWin;
    auto target = FindTarget(c.database, p, req.playerId.str(), now);
    if (!target)
        return target.error();
    // An empty id would make `FindTarget` pick just anyone's convoy, so it counts as no target.
    // The same happens if the convoy arrives during the battle: no loot, no loss and no record.
    if (*target && !req.playerId.IsNullOrEmpty())
    {
        const Target& t = **target;
        reply.type = t.slot.type;
        if (req.isWin)
        {
            auto robbable = RobbableOf(c.database, t, p.zone);
            if (!robbable)
                return robbable.error();
            // `RobbableOf` answers only the share to take, so the earlier total is read again to
            // add to it.
            auto lost = LossOf(c.database, t.accountId, p.zone, t.slot);
            if (!lost)
                return lost.error();
            reply.val = robbable->val;
            reply.gold = robbable->gold;
            // The row is replaced, so it must hold the new total and not just this robbery: after
            // 600 and 6, a second robbery of 480 and 4 stores 1080 and 10. `EscortOf` and
            // `Collect` subtract this total from the victim's reward.
            if (auto put = c.database.Execute("INSERT OR REPLACE INTO escort_losses VALUES (?, ?, ?, ?, ?, ?)",
                                              {t.accountId, p.zone, int64_t{t.slot.pos}, t.slot.endsMs,
                                               int64_t{lost->val + reply.val}, int64_t{lost->gold + reply.gold}});
                !put)
                return put.error();
            p.state.gold += reply.gold;
            switch (static_cast<ZevEHuBaoType>(t.slot.type))
            {
            case ZevEHuBaoType::Exp:
            case ZevEHuBaoType::Item:
            {
                auto stack = AddToStock(
                    c.database, p,
                    t.slot.type == static_cast<int32_t>(ZevEHuBaoType::Exp) ? "item_xiaohao_jingyan_3" : "money_hb",
                    reply.val);
                if (!stack)
                    return stack.error();
                reply.items.Add(*stack);
                break;
            }
            default:
                p.state.silver += reply.val;
                break;
            }
        }
        // Written for a lost battle too, with `held` 1 and no loot. The row belongs to the victim,
        // and `seq` is left to the database; `RobRecords` uses it as the order of events.
        if (auto put = c.database.Execute("INSERT INTO escort_rob_records (account_id, zone, robber_id, robber_name, "
                                          "robber_level, time_ms, held, "
                                          "type, grade, val, gold) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                          {t.accountId, p.zone, p.accountId, p.state.nickName, int64_t{p.state.level},
                                           now, int64_t{req.isWin ? 0 : 1}, int64_t{t.slot.type}, int64_t{t.slot.grade},
                                           int64_t{reply.val}, int64_t{reply.gold}});
            !put)
            return put.error();
    }
    // The robber's own screen, not the victim's.
    auto escort = EscortOf(c.database, p.accountId, p.zone, now);
    if (!escort)
        return escort.error();
    reply.resp = *escort;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

// Lists the robberies suffered by the player, newest first, including those he held off.
Result<ReplyOf<ZevRobRecordResp>> RobRecords(ZevRobRecordReq& req, PlayerScope& p, RequestContext& c)
{
    // Keeps a negative count from reaching LIMIT, and bounds the extra query made for each record.
    const int64_t count = std::clamp<int64_t>(req.count, 0, 50);
    auto rows = c.database.Query("SELECT seq, robber_id, robber_name, robber_level, time_ms, held, type, grade, val, "
                                 "gold FROM escort_rob_records WHERE account_id = ? AND zone = ? ORDER BY seq DESC "
                                 "LIMIT ?",
                                 {p.accountId, p.zone, count});
    if (!rows)
        return rows.error();
    ZevRobRecordResp reply;
    for (const SqlRow& row : *rows)
    {
        // The revenge is looked up in the robber's own records, where the player appears as the
        // robber. If record 7 says B robbed A, a successful robbery of B by A under number 9
        // counts, while one under number 5 came before and does not.
        const int64_t robber = SqlInt(row[1]);
        // Revenged once the player robbed that robber successfully afterwards.
        auto back = c.database.Query("SELECT COUNT(*) FROM escort_rob_records WHERE account_id = ? AND zone = ? AND "
                                     "robber_id = ? AND held = 0 AND seq > ?",
                                     {robber, p.zone, p.accountId, SqlInt(row[0])});
        if (!back)
            return back.error();
        auto record = MakeRef<ZevRobRecord>();
        record->playerId = Text(PlayerIdOf(robber));
        record->nickName = Text(SqlText(row[2]));
        record->level = static_cast<int32_t>(SqlInt(row[3]));
        record->time = Text(EscortTimeText(SqlInt(row[4])));
        // Seen from the owner of the convoy: he won if the robber was beaten off.
        record->isWin = SqlInt(row[5]) != 0;
        record->type = static_cast<int32_t>(SqlInt(row[6]));
        record->grade = static_cast<int32_t>(SqlInt(row[7]));
        record->val = static_cast<int32_t>(SqlInt(row[8]));
        record->gold = static_cast<int32_t>(SqlInt(row[9]));
        record->revenged = !back->empty() && SqlInt((*back)[0][0]) > 0;
        reply.robRecords.Add(record);
    }
    return ReplyOf(reply);
}

/// The robbery's level: the arena level of the folder; an error naming it when it does not read.
Result<Ref<LevelInfo>> RobberyLevel(const std::filesystem::path& levelFolder)
{
    // 4 MiB, checked before the file is read into memory.
    constexpr std::uintmax_t MaxLevelBytes = 4u << 20;
    const std::filesystem::path path = levelFolder / "level_pvp.json";
    std::error_code ec;
    // The `error_code` overloads do not throw. If the size can't be read, `file_size` answers the
    // largest possible number, which is over the limit and ends in the same error.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return MakeError("no robbery level level_pvp.json");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
    if (!file)
        return file.error();
    if (!(*file)->firstLevelInfo)
        return MakeError("level_pvp.json has no level");
    return (*file)->firstLevelInfo;
}
} // namespace

// Gold depends on the grade alone: 10 at grade 0, 40 at grade 3.
int32_t escort::RewardGold(int32_t grade)
{
    return 10 * (grade + 1);
}

// At grade 1 this gives 4 for Exp, 100 for Item and 2000 for the rest. `ItemOf`, `Collect` and
// `RobbableOf` all use it, so the reward shown, paid and robbed rests on the same number.
int32_t escort::RewardVal(int32_t type, int32_t grade)
{
    switch (static_cast<ZevEHuBaoType>(type))
    {
    case ZevEHuBaoType::Exp:
        return 2 * (grade + 1);
    case ZevEHuBaoType::Item:
        return 50 * (grade + 1);
    default:
        return 1000 * (grade + 1);
    }
}

void RegisterEscortHandlers(HandlerTable& table)
{
    Add<ZevHuBaoReq>(table, Requests::LoadHuBaoResp,
                     [](ZevHuBaoReq&, PlayerScope& p, RequestContext& c) -> Result<ReplyOf<ZevHuBaoResp>> {
                         auto escort = EscortOf(c.database, p.accountId, p.zone, c.now);
                         if (!escort)
                             return escort.error();
                         return ReplyOf(**escort);
                     });
    Add<ZevStartHuSongReq>(table, Requests::StartHuSong, &Start);
    Add<ZevHuBaoRewardReq>(table, Requests::GetHuBaoReward, &Collect);
    Add<ZevHuBaoSearchReq>(table, Requests::HuBaoSearch, &Search);
    Add<ZevHuBaoBattleEndReq>(table, Requests::HuBaoBattleEnd, &BattleEnd);
    Add<ZevRobRecordReq>(table, Requests::GetRobRecords, &RobRecords);
}

// Apart from the other handlers because it needs the level folder. The lambda keeps its own copy
// of the path, as it runs long after this call has returned.
void RegisterEscortBattleHandler(HandlerTable& table, std::filesystem::path levelFolder)
{
    Add<ZevHuBaoBattleReq>(
        table, Requests::HuBaoBattle,
        [levelFolder](ZevHuBaoBattleReq& req, PlayerScope& p, RequestContext& c) -> Result<ReplyOf<LevelInfo>> {
            const int64_t now = c.now;
            auto sight = SightOf(c.database, p, req.playerId.str(), now);
            if (!sight)
                return sight.error();
            const Power* const power = &sight->power;
            const std::optional<Target>* const target = &sight->target;
            if (power->robPower <= 0)
                return ReplyOf<LevelInfo>(BadRequestReply(c, "no robbing power"));
            if (req.playerId.IsNullOrEmpty() || !*target)
                return ReplyOf<LevelInfo>(BadRequestReply(c, "no convoy of that player on the road"));
            // Read before power is spent, so a level that can't be loaded costs the player no
            // point.
            auto level = RobberyLevel(levelFolder);
            if (!level)
                return level.error();
            Power spent = *power;
            // The timer starts only when power leaves its maximum. Below that it is already
            // running, and setting it again would push back the point the player is waiting for.
            if (spent.robPower >= escort::MaxRobPower)
                spent.nextMs = now + escort::RobPowerMs;
            --spent.robPower;
            if (auto put = PutPower(c.database, p, spent); !put)
                return put.error();
            return ReplyOf(**level);
        });
}

// Puts a convoy on the road straight in the table, without a player's request. `guard` is its only
// general and is stored as given, with no check that the player has him.
Result<void> SendSampleConvoy(Database& database, int64_t accountId, const std::string& zone, const std::string& guard,
                              int64_t now)
{
    auto slots = Slots(database, accountId, zone);
    if (!slots)
        return slots.error();
    auto choices = Choices(database);
    if (!choices)
        return choices.error();
    if (choices->empty())
        return MakeError("no convoy choice is stored");
    // Leaves running convoys alone and passes over the slot that asks for a VIP level, as `Start`
    // would refuse it too.
    const auto idle = std::ranges::find_if(*slots, [](const SlotRow& s) { return s.status == 0 && VipOf(s.pos) <= 0; });
    if (idle == slots->end())
        return MakeError("every escort slot of the sample player is busy");
    const Choice& choice = choices->front();
    const SlotRow slot{idle->pos, 1, choice.type, choice.grade, now + choice.hours * escort::HourMs, {guard}};
    return PutSlot(database, accountId, zone, slot);
}

// Fills the escort part of the main data with the current screen and the convoys on offer.
Result<void> AddEscortMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                               ZevMainPBRespExt& ext, int64_t now)
{
    auto escort = EscortOf(database, accountId, zone, now);
    if (!escort)
        return escort.error();
    auto choices = Choices(database);
    if (!choices)
        return choices.error();
    auto init = MakeRef<ZevInitHuBaoResp>();
    init->resp = *escort;
    // The escort record is about to be replaced; the unlock level already in it is not known to
    // `EscortOf`, so it has to be carried over first.
    if (ext.initHuBaoResp && ext.initHuBaoResp->resp)
        init->resp->unlockLevel = ext.initHuBaoResp->resp->unlockLevel;
    for (const Choice& choice : *choices)
    {
        auto item = MakeRef<ZevHuSongItem>();
        item->type = choice.type;
        item->grade = choice.grade;
        item->hour = choice.hours;
        init->items.Add(item);
    }
    ext.initHuBaoResp = init;
    return {};
}
} // namespace zev::devserver
