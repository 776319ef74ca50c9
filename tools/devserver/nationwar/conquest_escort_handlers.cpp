/*
 * Serves the conquest configuration, the small silver visits, the battle result and the escort
 * journeys of a player. Requests that touch a player go through one wrapper, which loads the
 * player's scope, runs the action and saves the scope unless the reply is an error. Journeys live
 * in their own table, written directly by the actions, while silver is changed in the scope and
 * written by the wrapper afterwards. The escort actions that need the time share one clock, so
 * tests can move it. A journey goes from idle to under way at its start and back to idle when its
 * pay is collected.
 */
#include "devserver/nationwar/conquest_escort_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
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
constexpr int32_t RewardSilver = 100;
constexpr int32_t MaxRobPower = 5;
constexpr int32_t SearchMoney = 1000;

using Clock = std::function<int64_t()>;

// Wall clock time since the epoch, so the stored end of a journey still means the same moment
// after a server restart.
int64_t SystemMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One escort slot as stored. The defaults describe an idle slot, and collecting the pay puts a
// slot back to them.
struct SlotRow
{
    int32_t pos = 0;
    int32_t status = 0; // 0 idle, 1 under way
    int32_t type = 0;
    int32_t grade = 0;
    // The absolute end of the journey on the server clock; the time left is worked out for each
    // reply.
    int64_t endsMs = 0;
    std::vector<std::string> generals;
};

// Packs the generals into one text column, "liubei,guanyu" for two. A name must not contain a
// comma, as Split would cut it in two.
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

// Gives exactly EscortSlots entries ordered by position, whatever the table holds, so callers may
// index with pos - 1 once they have checked pos. Positions without a row come back idle.
Result<std::vector<SlotRow>> Slots(Database& db, const PlayerScope& p)
{
    std::vector<SlotRow> slots(EscortSlots);
    for (int32_t i = 0; i < EscortSlots; ++i)
        slots[static_cast<std::size_t>(i)].pos = i + 1;
    auto rows = db.Query("SELECT pos, status, type, grade, ends_ms, generals FROM escort_slots WHERE account_id = ? AND "
                         "zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        const auto pos = static_cast<int32_t>(SqlInt(row[0]));
        // A row outside the slot range is ignored, as it would index past the vector.
        if (pos < 1 || pos > EscortSlots)
            continue;
        SlotRow& slot = slots[static_cast<std::size_t>(pos - 1)];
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
    // Eight positional values, in the order of the columns of escort_slots.
    return db.Execute("INSERT OR REPLACE INTO escort_slots VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, int64_t{slot.pos}, int64_t{slot.status}, int64_t{slot.type},
                       int64_t{slot.grade}, slot.endsMs, Join(slot.generals)});
}

Ref<ZevHuBaoItem> ItemOf(const SlotRow& slot, int64_t nowMs)
{
    auto item = MakeRef<ZevHuBaoItem>();
    item->pos = slot.pos;
    item->status = slot.status;
    item->type = slot.type;
    item->grade = slot.grade;
    // Never negative: a journey that has ended but is not yet collected shows status 1 with 0 ms
    // left. With its end at 8,200,000 and now at 1,000,000, 7,200,000 ms are left.
    item->leaveTime = slot.status == 0 ? 0 : std::max<int64_t>(0, slot.endsMs - nowMs);
    // Grade 2 shows 2000; an idle slot has grade 0 and so shows 0.
    item->val = slot.grade * EscortSilverPerGrade;
    item->formation = MakeRef<ZevFormation>();
    for (const std::string& g : slot.generals)
        item->formation->wuJiangs.Add(Text(g));
    return item;
}

// The whole escort view, used both for loading the screen and after a battle. The robbing figures
// are constants, and no attempts are counted.
Result<Ref<ZevHuBaoResp>> EscortOf(Database& db, const PlayerScope& p, int64_t nowMs)
{
    auto slots = Slots(db, p);
    if (!slots)
        return slots.error();
    auto resp = MakeRef<ZevHuBaoResp>();
    resp->robPower = MaxRobPower;
    resp->maxRobPower = MaxRobPower;
    resp->searchMoney = SearchMoney;
    for (const SlotRow& slot : *slots)
        resp->items.Add(ItemOf(slot, nowMs));
    return resp;
}

// Registers an action that works on a loaded player. Req must be named by the caller, since it
// cannot be deduced from a lambda passed as a std::function.
template <class Req>
void Add(HandlerTable& table, std::string_view name,
         std::function<Result<HandlerReply>(Req&, PlayerScope&, RequestContext&)> act)
{
    table.RegisterTyped<Req>(std::string(name),
                             [act](Req& req, RequestContext& context)
                             {
                                 auto p = PlayerScope::Load(context);
                                 if (!p)
                                     return ModeFailure(context.name, p.error().message);
                                 // The action changes the scope in place and builds its reply
                                 // before the save; if that save fails, the reply is dropped and a
                                 // failure is sent.
                                 auto reply = act(req, *p, context);
                                 if (!reply)
                                     return ModeFailure(context.name, reply.error().message);
                                 // Error replies skip the save, so silver changed before such a
                                 // reply is not kept. A refusal sent as a normal message with
                                 // success false is still followed by a save.
                                 if (!reply->IsError())
                                     if (auto saved = p->Save(context.database); !saved)
                                         return ModeFailure(context.name, saved.error().message);
                                 return *reply;
                             });
}

// Shared by the four silver visits. Resp needs a rewards list and a playerInfo field.
template <class Resp> Result<HandlerReply> Visit(PlayerScope& p)
{
    Resp reply;
    p.state.silver += RewardSilver;
    auto silver = MakeRef<ZevRewardItem>();
    silver->itemName = Text("silver");
    silver->count = RewardSilver;
    reply.rewards.Add(silver);
    // Taken after the silver was added, so the record shows the new total.
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}

// Builds a fixed map: state 1 with cities 11 and 12, state 2 with cities 21 and 22.
Ref<ZevConquerConfigInfo> Config()
{
    auto config = MakeRef<ZevConquerConfigInfo>();
    for (int32_t s = 1; s <= 2; ++s)
    {
        auto state = MakeRef<ZevState>();
        state->id = s;
        state->name = Text(s == 1 ? "yizhou" : "jingzhou");
        state->begin = s == 1;
        // Equals the id of the state's first city: 11 for state 1, 21 for state 2.
        state->headLevelSid = s * 10 + 1;
        // 0 ends the chain: state 1 leads to 2, which leads nowhere. Cities link the same way
        // inside their state, 11 to 12 to 0.
        state->nextSid = s == 1 ? 2 : 0;
        config->states.Add(state);
        for (int32_t c = 1; c <= 2; ++c)
        {
            auto city = MakeRef<ZevCity>();
            city->id = s * 10 + c;
            city->name = Text("city_" + std::to_string(city->id));
            city->begin = c == 1;
            city->stateSid = s;
            city->nextSid = c == 1 ? s * 10 + 2 : 0;
            config->cities.Add(city);
        }
    }
    return config;
}

// Trusts the client for the outcome: isWin and the kill counts are sent back as received, and
// nothing is stored or paid.
Result<HandlerReply> ReqZlzyBattleEnd(ZevReqConquerBattleEnd& req, PlayerScope& p, RequestContext&)
{
    ZevRespConquerBattleEnd reply;
    reply.validation = true;
    reply.powEnough = true;
    reply.battleEndResp = MakeRef<ZevBattleEndRespExt>();
    auto& end = *reply.battleEndResp;
    end.resp = MakeRef<ZevBattleEndResp>();
    end.resp->isWin = req.isWin;
    // A missing kill list leaves the result without lines; null entries and generals the player
    // does not own are dropped.
    if (!req.killWuJiangs.IsNull())
        for (const Ref<KillWuJiangItem>& kill : req.killWuJiangs)
            if (kill && p.Find(kill->wuJiang.str()))
            {
                auto line = MakeRef<ZevBattleEndWuJiang>();
                line->name = kill->wuJiang;
                line->killNum = kill->killCount;
                end.resp->wuJiangs.Add(line);
            }
    return HandlerReply::Message(reply);
}

Result<HandlerReply> LoadHuBaoResp(const std::shared_ptr<const Clock>& clock, ZevHuBaoReq&, PlayerScope& p,
                                   RequestContext& c)
{
    auto escort = EscortOf(c.database, p, (*clock)());
    if (!escort)
        return escort.error();
    return HandlerReply::Message(**escort);
}

// Checks the whole request before writing anything. A refusal is a normal reply with success left
// false, not an error code.
Result<HandlerReply> StartHuSong(const std::shared_ptr<const Clock>& clock, ZevStartHuSongReq& req, PlayerScope& p,
                                 RequestContext& c)
{
    auto slots = Slots(c.database, p);
    if (!slots)
        return slots.error();
    ZevEndHuSongResp reply;
    const bool posOk = req.pos >= 1 && req.pos <= EscortSlots;
    const bool gradeOk = req.grade >= 1 && req.grade <= 5;
    std::vector<std::string> generals;
    // A missing or empty list fails here. One holding only blank names passes this test but leaves
    // generals empty, which the check below catches.
    bool generalsOk = !req.wuJiangs.IsNullOrEmpty();
    if (!req.wuJiangs.IsNull())
        for (const Text& name : req.wuJiangs)
        {
            if (name.IsNullOrEmpty())
                continue;
            generalsOk = generalsOk && p.Find(name.str()) != nullptr;
            // A general can be on one journey at a time, so the name is looked up in all slots
            // under way.
            for (const SlotRow& other : *slots)
                if (other.status != 0 && std::ranges::count(other.generals, name.str()) > 0)
                    generalsOk = false;
            generals.push_back(name.str());
        }
    // posOk has to come first: the short circuit keeps a bad position from indexing the slots.
    if (!posOk || !gradeOk || !generalsOk || generals.empty() ||
        (*slots)[static_cast<std::size_t>(req.pos - 1)].status != 0)
        return HandlerReply::Message(reply); // refused: success false
    const int64_t now = (*clock)();
    // Each grade lasts an hour. Grade 2 started at 1,000,000 ends at 1,000,000 + 2 * 3,600,000 =
    // 8,200,000. The type is stored as sent.
    SlotRow slot{req.pos, 1, req.type, req.grade, now + req.grade * EscortHourMs, generals};
    if (auto put = PutSlot(c.database, p, slot); !put)
        return put.error();
    reply.success = true;
    reply.item = ItemOf(slot, now);
    return HandlerReply::Message(reply);
}

// Pays a finished journey and frees its slot. An idle slot or one still under way gets a normal
// reply with success false and the slot as it stands, so the client can show the time left.
Result<HandlerReply> GetHuBaoReward(const std::shared_ptr<const Clock>& clock, ZevHuBaoRewardReq& req, PlayerScope& p,
                                    RequestContext& c)
{
    if (req.pos < 1 || req.pos > EscortSlots)
        return BadRequestReply(c, "no such escort slot");
    auto slots = Slots(c.database, p);
    if (!slots)
        return slots.error();
    SlotRow slot = (*slots)[static_cast<std::size_t>(req.pos - 1)];
    const int64_t now = (*clock)();
    ZevHuBaoRewardResp reply;
    // The exact end moment already counts as finished.
    if (slot.status != 0 && now >= slot.endsMs)
    {
        reply.success = true;
        // Read before the slot is reset, which clears the grade.
        reply.rewardVal = slot.grade * EscortSilverPerGrade;
        p.state.silver += reply.rewardVal;
        // Going idle is what prevents a second payment and sets the generals free. The slot is
        // written first; if that fails, the error return skips the save and the added silver is
        // not kept.
        slot = SlotRow{slot.pos, 0, 0, 0, 0, {}};
        if (auto put = PutSlot(c.database, p, slot); !put)
            return put.error();
    }
    reply.item = ItemOf(slot, now);
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}

Result<HandlerReply> HuBaoSearch(ZevHuBaoSearchReq& req, PlayerScope& p, RequestContext&)
{
    ZevHuBaoSearchResp reply;
    // The amount is only told; the player's silver stays as it is.
    reply.searchMoney = SearchMoney;
    // No other escorts on this server to rob.
    reply.success = false;
    (void)req;
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}

// Sends back the client's result with the current slots; winning or losing changes neither the
// journeys nor the silver.
Result<HandlerReply> HuBaoBattleEnd(const std::shared_ptr<const Clock>& clock, ZevHuBaoBattleEndReq& req,
                                    PlayerScope& p, RequestContext& c)
{
    auto escort = EscortOf(c.database, p, (*clock)());
    if (!escort)
        return escort.error();
    ZevHuBaoBattleEndResp reply;
    reply.isWin = req.isWin;
    reply.resp = *escort;
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterConquestEscortHandlers(HandlerTable& table, std::function<int64_t()> clockFn)
{
    // An empty function falls back to the system clock. The handlers capture the shared pointer
    // and so all read the same clock object.
    auto clock = std::make_shared<const Clock>(clockFn ? std::move(clockFn) : Clock(&SystemMs));
    // This name goes through Replace, unlike the others here. The configuration is the same for
    // everyone, so no player is loaded.
    table.Replace(
        std::string(RequestName::ReqZlzyConfig),
        TypedHandler<ServerAccept>([](ServerAccept&, RequestContext&) { return HandlerReply::Message(*Config()); }));
    table.RegisterTyped<ServerAccept>("reqZlzyAttribute", [](ServerAccept&, RequestContext&)
                                      { return HandlerReply::Message(ZevZlzyAttribute{}); });
    table.RegisterTyped<ServerAccept>(std::string(RequestName::ZlzyPatrolAreaConfig), [](ServerAccept&, RequestContext&)
                                      { return HandlerReply::Message(ZevInitConquerLookFor{}); });
    Add<ServerAccept>(table, RequestName::ZlzyTianZiLookFor,
                      [](ServerAccept&, PlayerScope& p, RequestContext&) { return Visit<ZevrespTianziLookFor>(p); });
    Add<ServerAccept>(table, RequestName::ZlzyLingDiLookForEnd,
                      [](ServerAccept&, PlayerScope& p, RequestContext&)
                      { return Visit<ZevRespLingDiLookForReward>(p); });
    // The answer in the request is not looked at; the reward is the same for any.
    Add<ZevReqRandomEventQuestion>(table, "ZlzyRandomEventtQuestion",
                                   [](ZevReqRandomEventQuestion&, PlayerScope& p, RequestContext&)
                                   { return Visit<ZevRespRandomEventQuestion>(p); });
    Add<ZevReqRandomEventReward>(table, "ZlzyRandomEventtRewards",
                                 [](ZevReqRandomEventReward&, PlayerScope& p, RequestContext&)
                                 { return Visit<ZevRespRandomEventReward>(p); });
    Add<ZevReqConquerBattleEnd>(table, RequestName::ReqZlzyBattleEnd, &ReqZlzyBattleEnd);

    Add<ZevHuBaoReq>(table, "LoadHuBaoResp",
                     [clock](ZevHuBaoReq& request, PlayerScope& p, RequestContext& c)
                     { return LoadHuBaoResp(clock, request, p, c); });
    Add<ZevStartHuSongReq>(table, "StartHuSong",
                           [clock](ZevStartHuSongReq& req, PlayerScope& p, RequestContext& c)
                           { return StartHuSong(clock, req, p, c); });
    Add<ZevHuBaoRewardReq>(table, "GetHuBaoReward",
                           [clock](ZevHuBaoRewardReq& req, PlayerScope& p, RequestContext& c)
                           { return GetHuBaoReward(clock, req, p, c); });
    Add<ZevHuBaoSearchReq>(table, "HuBaoSearch", &HuBaoSearch);
    Add<ZevHuBaoBattleEndReq>(table, "HuBaoBattleEnd",
                              [clock](ZevHuBaoBattleEndReq& req, PlayerScope& p, RequestContext& c)
                              { return HuBaoBattleEnd(clock, req, p, c); });
    // Always an empty list, as no robbery is recorded here.
    Add<ZevRobRecordReq>(table, "GetRobRecords", [](ZevRobRecordReq&, PlayerScope&, RequestContext&) -> Result<HandlerReply>
                         { return HandlerReply::Message(ZevRobRecordResp{}); });
}
} // namespace zev::devserver
