/*
 * Runs a maze of eight layers with eight gates each, where a player fights or sweeps gates for
 * silver, claims a chest per layer and moves on to the next layer. The handlers work through
 * ActOnPlayer, which hands them the player and his maze; they change both in place, and MazeMode
 * names the functions that load and save the maze. Only the current layer's progress is stored,
 * because a player can leave a layer only with all its gates passed, so everything below it counts
 * as done. A fight takes two requests: the start checks the gate and answers a level, and the end
 * records the result. The day of the last opening has a table of its own, which the main data
 * reads.
 */
#include "devserver/modes/bazhentu_handlers.h"

#include "devserver/modes/battle_handlers.h"
#include "devserver/modes/stage_end_reply.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/challenge.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// Eight arrays on each of eight layers; a layer's stored number counts from 1, the client's index from 0.
constexpr int32_t GateCount = 8;
// One bit per gate, eight bits set: 255.
constexpr int32_t AllGates = (1 << GateCount) - 1;
constexpr int32_t LayerCount = 8;
constexpr int32_t BazhentuDailyFights = 10;
constexpr int32_t PrayPrice = 10;
constexpr int32_t SilverPerGate = 50;   // times the layer
constexpr int32_t SilverPerLayer = 200; // times the layer
// Types 0 to 8 carry a fraction; the two types after them carry names of generals.
constexpr int32_t ConditionTypes = 9;   // the fraction conditions
constexpr int32_t BazhentuNoSuchLevel = 915;
constexpr int32_t BazhentuLockedStage = 929;
constexpr int32_t BazhentuNoCount = 930;
constexpr const char* FightLevel = "level_pvp.json";

// A player's progress. The defaults are also the state of a player without a stored row: on layer
// 1 with nothing passed. `gates` and `rewarded` speak of the current layer only and start over
// when the layer changes.
struct Maze
{
    int32_t layer = 1;
    int32_t gates = 0;
    bool rewarded = false;
    int32_t used = 0;
    int32_t prayers = 0;
    // The clamp keeps a stored count above the limit from showing as a negative number of fights.
    [[nodiscard]] int32_t Left() const { return std::max(0, BazhentuDailyFights - used); }
    // Gate 1 is bit 0, so `gates` of 5 (binary 101) means gates 1 and 3 are passed. The gate must
    // be checked to be 1 to 8 before the call, since gate 0 would shift by a negative amount,
    // which is undefined.
    [[nodiscard]] bool Passed(int32_t gate) const { return (gates & (1 << (gate - 1))) != 0; }
    [[nodiscard]] bool LayerPassed() const { return gates == AllGates; }
};

Result<Maze> LoadMaze(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT layer, gates, rewarded, used, prayers FROM bazhentu_players WHERE account_id = ? AND "
                         "zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    Maze m;
    // No row is not an error. The defaults are returned, and nothing is written until a save.
    if (rows->empty())
        return m;
    const auto& row = (*rows)[0];
    // The indexes follow the order of the columns in the SELECT above, so the two have to change
    // together.
    m.layer = static_cast<int32_t>(SqlInt(row[0]));
    m.gates = static_cast<int32_t>(SqlInt(row[1]));
    m.rewarded = SqlInt(row[2]) != 0;
    m.used = static_cast<int32_t>(SqlInt(row[3]));
    m.prayers = static_cast<int32_t>(SqlInt(row[4]));
    return m;
}

Result<void> SaveMaze(Database& db, const PlayerScope& p, const Maze& m)
{
    // The INSERT names no columns, so the values must stay in the table's column order. A second
    // save for the same account and zone updates the row instead of failing.
    return db.Execute("INSERT INTO bazhentu_players VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET layer = excluded.layer, gates = excluded.gates, rewarded = excluded.rewarded, "
                      "used = excluded.used, prayers = excluded.prayers",
                      {p.accountId, p.zone, int64_t{m.layer}, int64_t{m.gates}, int64_t{m.rewarded ? 1 : 0},
                       int64_t{m.used}, int64_t{m.prayers}});
}

// The generals the general conditions name: the sample generals of the actor table.
constexpr const char* ConditionGenerals[] = {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun", "wujiang_lvbu"};

/// Layer `number` (from 1) as `m` leaves it: the layers before the current one are passed and claimed.
Ref<ZevBaZhenTuLayer> Layer(const Maze& m, int32_t number)
{
    const bool current = number == m.layer;
    auto layer = MakeRef<ZevBaZhenTuLayer>();
    // The client counts layers from 0, so stored layer 3 goes out as 2.
    layer->layerId = number - 1;
    layer->isPassLayer = !current || m.LayerPassed();
    // The condition groups as (not current, or rewarded) ? 2 : ..., giving 2 for a claimed chest,
    // 1 for one that can be claimed and 0 while gates are still open.
    layer->status = !current || m.rewarded ? 2 : (m.LayerPassed() ? 1 : 0);
    for (int32_t gate = 1; gate <= GateCount; ++gate)
    {
        auto array = MakeRef<ZevBaZhenTuArray>();
        array->id = gate;
        array->gateId = gate;
        // The layer and the gate together make the id unique: gate 3 of layer 2 is
        // "maze_guard_2_3".
        array->oppId = Text("maze_guard_" + std::to_string(number) + "_" + std::to_string(gate));
        array->oppName = Text("Gate guard " + std::to_string(gate));
        // Gate 3 of layer 2 shows 800 * 2 + 100 * 3 = 1900.
        array->totalFight = 800 * number + 100 * gate;
        array->isPass = !current || m.Passed(gate);
        auto guard = MakeRef<BaZhenTuOppWuJiang>();
        guard->wjName = Text("wujiang_lvbu");
        // The integer division adds a star on every second layer: 1 on layer 1, 2 on layers 2 and
        // 3, up to 5 on layer 8.
        guard->star = 1 + number / 2;
        guard->level = 10 * number;
        array->formationWuJiangs.Add(guard);
        auto condition = MakeRef<BuffOrDebuffEffect>();
        // The type is computed from the gate and the prayers, so it needs no storage and stays the
        // same until the next prayer. Modulo 11, the eight gates get eight different types.
        // Without prayers, gate 1 gets 3, gate 3 gets 9 and gate 7 gets 21 % 11 = 10, so gates 3
        // and 7 name generals. Each prayer moves every gate on by one type.
        const int32_t pick = (m.prayers + 3 * gate) % (ConditionTypes + 2);
        if (pick < ConditionTypes)
        {
            condition->type = pick;
            condition->attributes = Text(gate % 2 == 0 ? "0.1" : "-0.155");
        }
        else
        {
            // Types 9 and 10 strengthen or weaken the generals they name.
            condition->type = pick;
            // Two neighbours from the list of four, wrapping at its end: gate 3 gives
            // "wujiang_lvbu,wujiang_guanyu". The 4 has to match the list's length.
            condition->attributes =
                Text(std::string(ConditionGenerals[gate % 4]) + "," + ConditionGenerals[(gate + 1) % 4]);
        }
        array->buffOrDebuffEffects.Add(condition);
        layer->arrayInfo.Add(array);
    }
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("silver");
    // The same product is credited when the chest is claimed, so the shown and the paid amounts
    // must change together.
    reward->count = SilverPerLayer * number;
    layer->rewards.Add(reward);
    return layer;
}

Ref<ZevBaZhenTuLayer> Layer(const Maze& m)
{
    return Layer(m, m.layer);
}

// Builds the whole maze view from the state as it stands, so a handler that changes the maze has
// to do so before calling this.
Ref<ZevBaZhenTuResp> Screen(const PlayerScope& p, const Maze& m)
{
    auto screen = MakeRef<ZevBaZhenTuResp>();
    screen->isDailyFirst = m.used == 0;
    // Every layer reached, at its index.
    for (int32_t number = 1; number <= m.layer; ++number)
        screen->baZhenTuLayers.Add(Layer(m, number));
    screen->leaveCount = m.Left();
    screen->totalCount = BazhentuDailyFights;
    // The number of layers behind the player, which is also the index of the current one: 0 on
    // layer 1.
    screen->curPassedStorey = m.layer - 1;
    // The formation is filled with the first five generals in stored order, or fewer if the player
    // has fewer.
    screen->formation = MakeRef<ZevFormation>();
    for (const auto& general : p.state.generals)
        if (screen->formation->wuJiangs.Count() < 5)
            screen->formation->wuJiangs.Add(Text(general.name));
    screen->price = PrayPrice;
    return screen;
}

// Handlers that go through this pair do not call SaveMaze themselves; changing the Maze they are
// given is enough.
const ModeState<Maze> MazeMode{&LoadMaze, &SaveMaze};

// The UTC day of a time in ms.
int64_t DayOf(int64_t now)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    // Division in C++ rounds towards zero, which would put the last moment before 1970 on day 0.
    // The second branch rounds down instead: -1 gives -86400000 / 86400000 = -1.
    return now >= 0 ? now / DayMs : (now - DayMs + 1) / DayMs;
}

// The client names a layer by its index, as text.
bool IsCurrentLayer(const Maze& m, const Text& layerId)
{
    // The number is turned into text, not the client's text into a number, so odd input needs no
    // parsing and just fails to match. On layer 1 only "0" matches, not "00".
    return layerId.str() == std::to_string(m.layer - 1);
}

ReplyOf<ZevBaZhenTuResp> InitBaZhenTu(ServerAccept&, RequestContext& context)
{
    // One row per account and zone holds the latest opening day, so opening again on the same day
    // changes nothing. If the row cannot be written, the player gets an error instead of the
    // screen.
    return ActOnPlayer(Requests::InitBaZhenTu.name, context, MazeMode,
                       [&context](PlayerScope& p, Maze& m) -> ReplyOf<ZevBaZhenTuResp>
                       {
                           // The day's first opening is over once the screen is answered.
                           if (auto seen = context.database.Execute(
                                   "INSERT INTO bazhentu_visits VALUES (?, ?, ?) ON CONFLICT (account_id, zone) DO "
                                   "UPDATE SET day = excluded.day",
                                   {p.accountId, p.zone, DayOf(context.now)});
                               !seen)
                               return ServerFailure(context.name, seen.error().message);
                           return ReplyOf(*Screen(p, m));
                       });
}

ReplyOf<ZevChangeGateLimitInfoResp> ChangeGateLimitInfo(ZevBaZhenTuReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::ChangeGateLimitInfo.name, context, MazeMode,
                       [&](PlayerScope& p, Maze& m) -> ReplyOf<ZevChangeGateLimitInfoResp>
                       {
                           // A layer other than the current one is refused with a code, while too
                           // little gold is a normal reply with `success` false and nothing
                           // charged.
                           if (!IsCurrentLayer(m, req.layerId))
                               return HandlerReply::Error(BazhentuNoSuchLevel, "not the current layer");
                           ZevChangeGateLimitInfoResp reply;
                           reply.success = p.state.gold >= PrayPrice;
                           if (reply.success)
                           {
                               p.state.gold -= PrayPrice;
                               ++m.prayers;
                           }
                           // Built after the prayer is counted, so the reply already shows the new
                           // conditions.
                           reply.baZhenTuLayer = Layer(m);
                           reply.playerInfo = PlayerRecordOf(p);
                           reply.price = PrayPrice;
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBaZhenTuRewardResp> BahZhenTuLayerReward(ZevBaZhenTuReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::BahZhenTuLayerReward.name, context, MazeMode,
                       [&](PlayerScope& p, Maze& m)
                       {
                           ZevBaZhenTuRewardResp reply;
                           // The list is created up front so that a refused claim answers an empty
                           // list and not a null one.
                           reply.rewardItems = List<Ref<ZevRewardItem>>::New();
                           // The claim needs the current layer, all its gates and an unclaimed
                           // chest. `rewarded` is set below, which makes a second claim fail this
                           // test.
                           reply.success = IsCurrentLayer(m, req.layerId) && m.LayerPassed() && !m.rewarded;
                           if (reply.success)
                           {
                               m.rewarded = true;
                               p.state.silver += SilverPerLayer * m.layer;
                               reply.rewardItems = Layer(m)->rewards;
                           }
                           // Taken after the payment, so the record shows the new silver.
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBaZhenTuResp> BaZhenTuNextLayer(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::BaZhenTuNextLayer.name, context, MazeMode,
                       [](PlayerScope& p, Maze& m) -> ReplyOf<ZevBaZhenTuResp>
                       {
                           // Passing the gates is what opens the next layer, and the check on the
                           // last layer keeps the stored number within 1 to 8.
                           if (!m.LayerPassed())
                               return HandlerReply::Error(BazhentuLockedStage, "the layer's gates are not all passed");
                           if (m.layer >= LayerCount)
                               return HandlerReply::Error(BazhentuLockedStage, "the eighth layer is the last");
                           ++m.layer;
                           // These two describe the layer just left, so they are cleared with the
                           // step up. The fights used and the prayers carry over.
                           m.gates = 0;
                           m.rewarded = false;
                           return ReplyOf(*Screen(p, m));
                       });
}

ReplyOf<ZevBattleEndRespExt> BaZhenTuFightEnd(ZevBaZhenTuBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::BaZhenTuFightEnd.name, context, MazeMode,
                       [&](PlayerScope& p, Maze& m) -> ReplyOf<ZevBattleEndRespExt>
                       {
                           // The range check must come before Passed, which shifts by the gate
                           // number. The request's layer is an index, hence the minus one.
                           if (req.curLayer != m.layer - 1 || req.guanQia < 1 || req.guanQia > GateCount)
                               return HandlerReply::Error(BazhentuNoSuchLevel, "no such gate");
                           if (m.Passed(req.guanQia))
                               return HandlerReply::Error(BazhentuLockedStage, "the gate is passed already");
                           if (m.Left() == 0)
                               return HandlerReply::Error(BazhentuNoCount, "no ba-zhen-tu fight left today");
                           // A lost fight is counted as well; the checks above refuse without
                           // counting.
                           ++m.used;
                           // A win on layer 3 pays 150 and a loss pays nothing. All eight gates of
                           // layer 1 come to 400.
                           const int32_t silver = req.isWin ? SilverPerGate * m.layer : 0;
                           if (req.isWin)
                               m.gates |= 1 << (req.guanQia - 1);
                           // The silver is credited here, before EndReply builds its answer from
                           // the player.
                           p.state.silver += silver;
                           return ReplyOf(*EndReply(p, req.isWin, silver, req.killItems));
                       });
}

ReplyOf<ZevBattleEndRespExt> BaZhenTuSaoDang(ZevBaZhenTuSaoDangReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::BaZhenTuSaoDang.name, context, MazeMode,
                       [&](PlayerScope& p, Maze& m) -> ReplyOf<ZevBattleEndRespExt>
                       {
                           // From the client's index to the stored numbering, so that it compares
                           // directly with `layer`.
                           const int32_t number = req.curLayer + 1;
                           const bool known = number >= 1 && req.guanQia >= 1 && req.guanQia <= GateCount;
                           // On layer 3 any gate of layers 1 and 2 may be swept, but on layer 3
                           // itself only those whose bit is set. `known` comes first so that a
                           // gate outside 1 to 8 never reaches the shift in Passed.
                           const bool passed =
                               known && (number < m.layer || (number == m.layer && m.Passed(req.guanQia)));
                           if (!passed)
                               return HandlerReply::Error(BazhentuLockedStage, "only a passed gate is swept");
                           if (m.Left() == 0)
                               return HandlerReply::Error(BazhentuNoCount, "no ba-zhen-tu fight left today");
                           // Sweeps draw on the same count as fights.
                           ++m.used;
                           // Paid by the layer that is swept, not the one the player stands on:
                           // sweeping layer 1 from layer 3 gives 50.
                           const int32_t silver = SilverPerGate * number;
                           p.state.silver += silver;
                           return ReplyOf(*EndReply(p, true, silver, {}));
                       });
}
} // namespace

void RegisterBaZhenTuStartHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // The outer lambda copies the folder because it outlives this function. The inner one may hold
    // references, as it runs within the call.
    table.RegisterTyped<ZveBaZhenTuFightReq>(
        Requests::BaZhenTuFightStart,
        [levelFolder](ZveBaZhenTuFightReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
        {
            return ActOnPlayer(Requests::BaZhenTuFightStart.name, context, MazeMode,
                               [&](PlayerScope&, Maze& m) -> ReplyOf<LevelInfo>
                               {
                                   // The count is checked before the gate, so a request with a
                                   // wrong gate also gets 930 when no fight is left. The start
                                   // itself uses up no fight; the end does.
                                   if (m.Left() == 0)
                                       return HandlerReply::Error(BazhentuNoCount, "no ba-zhen-tu fight left today");
                                   if (req.curLayer != m.layer - 1 || req.guanQiaId < 1 || req.guanQiaId > GateCount)
                                       return HandlerReply::Error(BazhentuNoSuchLevel, "no such gate");
                                   if (m.Passed(req.guanQiaId))
                                       return HandlerReply::Error(BazhentuLockedStage, "the gate is passed already");
                                   return LevelSourceReply(levelFolder, FightLevel);
                               });
        });
}

Result<void> AddBaZhenTuMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                 ZevMainPBRespExt& ext, int64_t now)
{
    auto rows = database.Query("SELECT day FROM bazhentu_visits WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    // A player with no row has never opened the maze. Otherwise any day other than the stored one
    // counts as a first opening, however long the gap.
    ext.isBaZhenTuDailyFirst = rows->empty() || SqlInt((*rows)[0][0]) != DayOf(now);
    return {};
}

// The header repeats the number of layers for its callers, and the build stops if the two drift
// apart.
static_assert(MaxSampleBaZhenTuLayer == LayerCount);

Result<std::string> SetSampleBaZhenTuLayer(Database& database, const PlayerScope& player, int32_t layer)
{
    if (layer < 2 || layer > LayerCount)
        return MakeError("no layer " + std::to_string(layer) + " below which a layer lies");
    // The stored maze is loaded first so that the fights and prayers survive; only the three
    // fields below are replaced.
    auto maze = LoadMaze(database, player);
    if (!maze)
        return maze.error();
    maze->layer = layer;
    maze->gates = AllGates;
    maze->rewarded = false;
    // There is no request to run through ActOnPlayer here, so the maze is saved directly.
    if (auto saved = SaveMaze(database, player, *maze); !saved)
        return saved.error();
    return "the eight-array on layer " + std::to_string(layer) + ", every gate passed and its chest due";
}

// The fight start is not among these, because it needs the level folder; a server has to call both
// register functions to have the complete maze.
void RegisterBaZhenTuHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::InitBaZhenTu, InitBaZhenTu);
    table.RegisterTyped<ZevBaZhenTuReq>(Requests::ChangeGateLimitInfo, ChangeGateLimitInfo);
    table.RegisterTyped<ZevBaZhenTuReq>(Requests::BahZhenTuLayerReward, BahZhenTuLayerReward);
    table.RegisterTyped<ServerAccept>(Requests::BaZhenTuNextLayer, BaZhenTuNextLayer);
    table.RegisterTyped<ZevBaZhenTuBattleEndReq>(Requests::BaZhenTuFightEnd, BaZhenTuFightEnd);
    table.RegisterTyped<ZevBaZhenTuSaoDangReq>(Requests::BaZhenTuSaoDang, BaZhenTuSaoDang);
}
} // namespace zev::devserver
