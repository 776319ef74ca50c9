#include "devserver/nationwar/escort_handlers.h"

#include "devserver/city/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using Clock = std::function<int64_t()>;

// The main data has no clock of its own: it reads the one the handlers were registered with.
std::shared_ptr<Clock>& SharedClock()
{
    static auto clock = std::make_shared<Clock>();
    return clock;
}

int64_t Now()
{
    if (const Clock& clock = *SharedClock())
        return clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct SlotRow
{
    int32_t pos = 0;
    int32_t status = 0; // stored: 0 idle, 1 under way (arrived once its end has passed)
    int32_t type = 0;
    int32_t grade = 0;
    int64_t endsMs = 0;
    std::vector<std::string> generals;
};

struct Choice
{
    int32_t type = 0;
    int32_t grade = 0;
    int32_t hours = 0;
};

struct Power
{
    int32_t robPower = escort::MaxRobPower;
    int64_t nextMs = 0; // when the next point is due; 0 at full power
};

std::string Join(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item);
    return out;
}

int32_t VipOf(int32_t pos)
{
    return pos == escort::Slots ? escort::LockedSlotVip : 0;
}

Result<std::vector<SlotRow>> Slots(Database& db, int64_t accountId, const std::string& zone)
{
    std::vector<SlotRow> slots(escort::Slots);
    for (int32_t i = 0; i < escort::Slots; ++i)
        slots[static_cast<size_t>(i)].pos = i + 1;
    auto rows = db.Query("SELECT pos, status, type, grade, ends_ms, generals FROM escort_slots WHERE account_id = ? AND "
                         "zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        const auto pos = static_cast<int32_t>(SqlInt(row[0]));
        if (pos < 1 || pos > escort::Slots)
            continue;
        SlotRow& slot = slots[static_cast<size_t>(pos - 1)];
        slot.status = static_cast<int32_t>(SqlInt(row[1]));
        slot.type = static_cast<int32_t>(SqlInt(row[2]));
        slot.grade = static_cast<int32_t>(SqlInt(row[3]));
        slot.endsMs = SqlInt(row[4]);
        slot.generals = Split(SqlText(row[5]));
    }
    return slots;
}

Result<void> PutSlot(Database& db, const PlayerScope& p, const SlotRow& slot)
{
    return db.Execute("INSERT OR REPLACE INTO escort_slots VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, int64_t{slot.pos}, int64_t{slot.status}, int64_t{slot.type},
                       int64_t{slot.grade}, slot.endsMs, Join(slot.generals)});
}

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
    auto rows = db.Query("SELECT rob_power, next_ms FROM escort_power WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    Power power;
    if (!rows->empty())
    {
        power.robPower = static_cast<int32_t>(SqlInt((*rows)[0][0]));
        power.nextMs = SqlInt((*rows)[0][1]);
    }
    while (power.robPower < escort::MaxRobPower && power.nextMs > 0 && now >= power.nextMs)
    {
        ++power.robPower;
        power.nextMs += escort::RobPowerMs;
    }
    if (power.robPower >= escort::MaxRobPower)
        power = Power{escort::MaxRobPower, 0};
    return power;
}

Ref<ZevHuBaoItem> ItemOf(const SlotRow& slot, int64_t nowMs)
{
    auto item = MakeRef<ZevHuBaoItem>();
    item->pos = slot.pos;
    const bool underWay = slot.status != 0;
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
        resp->items.Add(ItemOf(slot, now));
    return resp;
}

template <class Req>
void Replace(HandlerTable& table, std::string_view name,
             std::function<Result<HandlerReply>(Req&, PlayerScope&, RequestContext&)> act)
{
    table.Replace(std::string(name),
                  TypedHandler<Req>(
                      [act](Req& req, RequestContext& context)
                      {
                          auto p = PlayerScope::Load(context);
                          if (!p)
                              return ModeFailure(context.name, p.error().message);
                          auto reply = act(req, *p, context);
                          if (!reply)
                              return ModeFailure(context.name, reply.error().message);
                          if (!reply->IsError())
                              if (auto saved = p->Save(context.database); !saved)
                                  return ModeFailure(context.name, saved.error().message);
                          return *reply;
                      }));
}

/// Adds `count` to the player's stack of the item; answers the stack as it now stands.
Result<Ref<ZevPackageItemInfo>> AddToStock(Database& db, const PlayerScope& p, const char* itemId, int32_t count)
{
    auto found = FindStockItem(db, p, Text(itemId));
    if (!found)
        return found.error();
    Ref<ZevPackageItemInfo> item = *found;
    if (!item)
    {
        item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(itemId);
    }
    item->count += count;
    if (auto put = PutStockCount(db, p, item); !put)
        return put.error();
    return item;
}

Result<HandlerReply> Start(ZevStartHuSongReq& req, PlayerScope& p, RequestContext& c)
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
            if (name.IsNullOrEmpty())
                continue;
            generalsOk = generalsOk && p.Find(name.str()) != nullptr;
            for (const SlotRow& other : *slots)
                if (other.status != 0 && std::ranges::count(other.generals, name.str()) > 0)
                    generalsOk = false;
            generals.push_back(name.str());
        }
    if (!unlocked || choice == choices->end() || !generalsOk || generals.empty() ||
        (*slots)[static_cast<size_t>(req.pos - 1)].status != 0)
        return HandlerReply::Message(reply); // refused: success false
    const int64_t now = Now();
    SlotRow slot{req.pos, 1, req.type, req.grade, now + choice->hours * escort::HourMs, generals};
    if (auto put = PutSlot(c.database, p, slot); !put)
        return put.error();
    reply.success = true;
    reply.item = ItemOf(slot, now);
    return HandlerReply::Message(reply);
}

Result<HandlerReply> Collect(ZevHuBaoRewardReq& req, PlayerScope& p, RequestContext& c)
{
    if (req.pos < 1 || req.pos > escort::Slots)
        return BadRequestReply(c, "no such escort slot");
    auto slots = Slots(c.database, p.accountId, p.zone);
    if (!slots)
        return slots.error();
    SlotRow slot = (*slots)[static_cast<size_t>(req.pos - 1)];
    const int64_t now = Now();
    ZevHuBaoRewardResp reply;
    if (slot.status != 0 && now >= slot.endsMs)
    {
        reply.success = true;
        reply.rewardGold = escort::RewardGold(slot.grade);
        reply.rewardVal = escort::RewardVal(slot.type, slot.grade);
        p.state.gold += reply.rewardGold;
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
        slot = SlotRow{slot.pos, 0, 0, 0, 0, {}};
        if (auto put = PutSlot(c.database, p, slot); !put)
            return put.error();
    }
    reply.item = ItemOf(slot, now);
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}
} // namespace

int32_t escort::RewardGold(int32_t grade)
{
    return 10 * (grade + 1);
}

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

void RegisterEscortHandlers(HandlerTable& table, std::function<int64_t()> clock)
{
    *SharedClock() = std::move(clock);
    Replace<ZevHuBaoReq>(table, RequestName::LoadHuBaoResp,
                         [](ZevHuBaoReq&, PlayerScope& p, RequestContext& c) -> Result<HandlerReply>
                         {
                             auto escort = EscortOf(c.database, p.accountId, p.zone, Now());
                             if (!escort)
                                 return escort.error();
                             return HandlerReply::Message(**escort);
                         });
    Replace<ZevStartHuSongReq>(table, RequestName::StartHuSong, &Start);
    Replace<ZevHuBaoRewardReq>(table, RequestName::GetHuBaoReward, &Collect);
    Replace<ZevHuBaoSearchReq>(table, RequestName::HuBaoSearch,
                               [](ZevHuBaoSearchReq&, PlayerScope& p, RequestContext&) -> Result<HandlerReply>
                               {
                                   // No other convoys on this server to rob.
                                   ZevHuBaoSearchResp reply;
                                   reply.searchMoney = escort::SearchMoney;
                                   reply.playerInfo = PlayerRecordOf(p);
                                   return HandlerReply::Message(reply);
                               });
    Replace<ZevHuBaoBattleEndReq>(table, RequestName::HuBaoBattleEnd,
                                  [](ZevHuBaoBattleEndReq& req, PlayerScope& p, RequestContext& c) -> Result<HandlerReply>
                                  {
                                      auto escort = EscortOf(c.database, p.accountId, p.zone, Now());
                                      if (!escort)
                                          return escort.error();
                                      ZevHuBaoBattleEndResp reply;
                                      reply.isWin = req.isWin;
                                      reply.resp = *escort;
                                      reply.playerInfo = PlayerRecordOf(p);
                                      return HandlerReply::Message(reply);
                                  });
}

Result<void> AddEscortMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                               ZevMainPBRespExt& ext)
{
    auto escort = EscortOf(database, accountId, zone, Now());
    if (!escort)
        return escort.error();
    auto choices = Choices(database);
    if (!choices)
        return choices.error();
    auto init = MakeRef<ZevInitHuBaoResp>();
    init->resp = *escort;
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
