/*
 * Runs the ba-zhen-tu mode: layers of three gates that a player clears by winning fights, then
 * leaves for the next layer. Each request goes through ActOnPlayer, which hands the handler the
 * player and his Maze; the handler checks its rules, changes both in memory and builds the reply
 * from the changed values. Fights and sweeps draw on one shared count and pay silver by layer,
 * prayers cost gold and shift the gates' conditions, and a passed layer pays its reward once. Most
 * rules refuse with an error code, while a prayer or reward that is not granted answers with
 * success false.
 */
#include "devserver/battle/bazhentu_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t GateCount = 3;
// One bit for each gate: (1 << 3) - 1 is 7, the value of Maze::gates when the three gates are
// passed.
constexpr int32_t AllGates = (1 << GateCount) - 1;
constexpr int32_t DailyFights = 5;
constexpr int32_t PrayPrice = 10;
constexpr int32_t SilverPerGate = 50;   // times the layer
constexpr int32_t SilverPerLayer = 200; // times the layer
constexpr int32_t ConditionTypes = 9;   // the fraction conditions
constexpr int32_t NoSuchLevel = 915;
constexpr int32_t LockedStage = 929;
constexpr int32_t NoCount = 930;

// A player's progress in one zone. The initial values are those of a player who has no stored row
// yet: layer 1, no gate passed, no fight used.
struct Maze
{
    int32_t layer = 1;
    // Bit gate - 1 is set once that gate is won; gates 1 and 3 passed give 1 + 4 = 5. Belongs to
    // the current layer alone.
    int32_t gates = 0;
    bool rewarded = false;
    int32_t used = 0;
    // Counts paid prayers; the conditions of the gates are computed from it and not stored.
    int32_t prayers = 0;
    // Stays at 0 if the stored count is above the limit, so the "== 0" checks hold in that case
    // too.
    [[nodiscard]] int32_t Left() const { return std::max(0, DailyFights - used); }
    // The gate must be 1 to GateCount, since gate 0 would shift by -1; the handlers check the
    // range before they call this.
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
    // No row is not an error: the player has not played yet and gets the starting values.
    if (rows->empty())
        return m;
    const auto& row = (*rows)[0];
    m.layer = static_cast<int32_t>(SqlInt(row[0]));
    m.gates = static_cast<int32_t>(SqlInt(row[1]));
    m.rewarded = SqlInt(row[2]) != 0;
    m.used = static_cast<int32_t>(SqlInt(row[3]));
    m.prayers = static_cast<int32_t>(SqlInt(row[4]));
    return m;
}

// Inserts the row or overwrites the one with the same account and zone. The insert names no
// columns, so the order of the values has to match the order of the table's columns.
Result<void> SaveMaze(Database& db, const PlayerScope& p, const Maze& m)
{
    return db.Execute("INSERT INTO bazhentu_players VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET layer = excluded.layer, gates = excluded.gates, rewarded = excluded.rewarded, "
                      "used = excluded.used, prayers = excluded.prayers",
                      {p.accountId, p.zone, int64_t{m.layer}, int64_t{m.gates}, int64_t{m.rewarded ? 1 : 0},
                       int64_t{m.used}, int64_t{m.prayers}});
}

// Builds the client's view of the current layer from the Maze alone; the same layer and prayer
// count give the same guards and conditions, so nothing about them needs storing.
Ref<ZevBaZhenTuLayer> Layer(const Maze& m)
{
    auto layer = MakeRef<ZevBaZhenTuLayer>();
    layer->layerId = m.layer;
    // 0 while gates are open, 1 when the layer is passed and its reward waits, 2 once the reward
    // is taken. The reward flag is tested first because a rewarded layer is also a passed one.
    layer->status = m.rewarded ? 2 : (m.LayerPassed() ? 1 : 0);
    layer->isPassLayer = m.LayerPassed();
    for (int32_t gate = 1; gate <= GateCount; ++gate)
    {
        auto array = MakeRef<ZevBaZhenTuArray>();
        array->id = gate;
        array->gateId = gate;
        array->oppId = Text("maze_guard_" + std::to_string(m.layer) + "_" + std::to_string(gate));
        array->oppName = Text("Gate guard " + std::to_string(gate));
        // Grows with the layer and a little with the gate: layer 2, gate 3 gives 1600 + 300 =
        // 1900.
        array->totalFight = 800 * m.layer + 100 * gate;
        array->isPass = m.Passed(gate);
        auto guard = MakeRef<BaZhenTuOppWuJiang>();
        guard->wjName = Text("wj_guard_a");
        // Integer division, so a star is added every second layer: layer 1 gives 1, layers 2 and 3
        // give 2, layer 4 gives 3.
        guard->star = 1 + m.layer / 2;
        guard->level = 10 * m.layer;
        array->formationWuJiangs.Add(guard);
        auto condition = MakeRef<BuffOrDebuffEffect>();
        // Each prayer moves the types on by one, wrapping after 8. With 7 prayers gates 1, 2 and 3
        // get types 8, 0 and 1; neighbouring gates differ.
        condition->type = (m.prayers + gate) % ConditionTypes;
        condition->attributes = Text("0.1");
        array->buffOrDebuffEffects.Add(condition);
        layer->arrayInfo.Add(array);
    }
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("silver");
    reward->count = SilverPerLayer * m.layer;
    layer->rewards.Add(reward);
    return layer;
}

Ref<ZevBaZhenTuResp> Screen(const PlayerScope& p, const Maze& m)
{
    auto screen = MakeRef<ZevBaZhenTuResp>();
    screen->isDailyFirst = m.used == 0;
    screen->baZhenTuLayers.Add(Layer(m));
    screen->leaveCount = m.Left();
    screen->totalCount = DailyFights;
    // The current layer counts once its three gates are passed: on layer 4 this is 3 with a gate
    // open and 4 with none.
    screen->curPassedStorey = m.layer - (m.LayerPassed() ? 0 : 1);
    screen->formation = MakeRef<ZevFormation>();
    // Offers the first five generals in stored order as the formation; a player with fewer gets a
    // shorter list.
    for (const auto& general : p.state.generals)
        if (screen->formation->wuJiangs.Count() < 5)
            screen->formation->wuJiangs.Add(Text(general.name));
    screen->price = PrayPrice;
    return screen;
}

// The silver is only reported here. Callers add it to the player's state before this call, so that
// the player record is built from the new state.
Ref<ZevBattleEndRespExt> EndReply(const PlayerScope& p, bool won, int32_t silver,
                                  const List<Ref<KillWuJiangItem>>& kills)
{
    auto ext = MakeRef<ZevBattleEndRespExt>();
    ext->resp = MakeRef<ZevBattleEndResp>();
    ext->resp->isWin = won;
    ext->resp->moneyAdd = silver;
    // A maze fight does not change the level, so the old and new level are the same stored value.
    ext->resp->playerOldLevel = ext->resp->playerNewLevel = p.state.level;
    // A sweep has no kills and passes an empty list object, which may be null; null entries within
    // a list are skipped.
    if (!kills.IsNull())
        for (const auto& kill : kills)
            if (kill)
            {
                auto general = MakeRef<ZevBattleEndWuJiang>();
                general->name = kill->wuJiang;
                general->killNum = kill->killCount;
                ext->resp->wuJiangs.Add(general);
            }
    ext->playerInfo = PlayerRecordOf(p);
    return ext;
}

// Pairs the load and save functions for ActOnPlayer, so the handlers below contain no queries.
const ModeState<Maze> MazeMode{&LoadMaze, &SaveMaze};

// The request carries the layer as text, and the comparison is exact: on layer 3 "3" matches,
// while "03" and an empty text do not.
bool IsCurrentLayer(const Maze& m, const Text& layerId)
{
    return layerId.str() == std::to_string(m.layer);
}

HandlerReply InitBaZhenTu(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer("initBaZhenTu", context, MazeMode,
                       [](PlayerScope& p, Maze& m) { return HandlerReply::Message(*Screen(p, m)); });
}

// Pays for a prayer, which changes the conditions of the current layer's gates. Too little gold is
// no error: the reply has success false and shows the unchanged layer.
HandlerReply ChangeGateLimitInfo(ZevBaZhenTuReq& req, RequestContext& context)
{
    return ActOnPlayer("changeGateLimitInfo", context, MazeMode,
                       [&](PlayerScope& p, Maze& m)
                       {
                           if (!IsCurrentLayer(m, req.layerId))
                               return HandlerReply::Error(NoSuchLevel, "not the current layer");
                           ZevChangeGateLimitInfoResp reply;
                           reply.success = p.state.gold >= PrayPrice;
                           if (reply.success)
                           {
                               p.state.gold -= PrayPrice;
                               ++m.prayers;
                           }
                           // Built after the prayer is counted, so the client sees the new
                           // conditions in the same reply.
                           reply.baZhenTuLayer = Layer(m);
                           reply.playerInfo = PlayerRecordOf(p);
                           reply.price = PrayPrice;
                           return HandlerReply::Message(reply);
                       });
}

HandlerReply BahZhenTuLayerReward(ZevBaZhenTuReq& req, RequestContext& context)
{
    return ActOnPlayer("BahZhenTuLayerReward", context, MazeMode,
                       [&](PlayerScope& p, Maze& m)
                       {
                           ZevBaZhenTuRewardResp reply;
                           reply.rewardItems = List<Ref<ZevRewardItem>>::New();
                           // The layer must be the current one, passed and not yet rewarded. A
                           // second request finds the flag set and gets success false with an
                           // empty list, so the silver is paid once.
                           reply.success = IsCurrentLayer(m, req.layerId) && m.LayerPassed() && !m.rewarded;
                           if (reply.success)
                           {
                               m.rewarded = true;
                               p.state.silver += SilverPerLayer * m.layer;
                               // Taken from the same view the client was shown; both it and the
                               // payment above are 200 times the layer, 600 on layer 3.
                               reply.rewardItems = Layer(m)->rewards;
                           }
                           reply.playerInfo = PlayerRecordOf(p);
                           return HandlerReply::Message(reply);
                       });
}

// Moves on even if the reward was not taken, and that reward is then out of reach, since a claim
// has to name the current layer.
HandlerReply BaZhenTuNextLayer(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer("BaZhenTuNextLayer", context, MazeMode,
                       [](PlayerScope& p, Maze& m)
                       {
                           if (!m.LayerPassed())
                               return HandlerReply::Error(LockedStage, "the layer's gates are not all passed");
                           ++m.layer;
                           // The gate bits and the reward flag describe one layer and start anew;
                           // the used fights and the prayers carry over.
                           m.gates = 0;
                           m.rewarded = false;
                           return HandlerReply::Message(*Screen(p, m));
                       });
}

HandlerReply BaZhenTuFightEnd(ZevBaZhenTuBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer("BaZhenTuFightEnd", context, MazeMode,
                       [&](PlayerScope& p, Maze& m)
                       {
                           // Comes before Passed, which needs a gate within range for its shift.
                           if (req.curLayer != m.layer || req.guanQia < 1 || req.guanQia > GateCount)
                               return HandlerReply::Error(NoSuchLevel, "no such gate");
                           if (m.Passed(req.guanQia))
                               return HandlerReply::Error(LockedStage, "the gate is passed already");
                           if (m.Left() == 0)
                               return HandlerReply::Error(NoCount, "no ba-zhen-tu fight left today");
                           // Counted for a lost fight as well, and after the refusals above, so a
                           // refused request costs nothing.
                           ++m.used;
                           const int32_t silver = req.isWin ? SilverPerGate * m.layer : 0;
                           // Sets the gate's bit and keeps the others: with gate 1 passed, winning
                           // gate 3 turns 1 into 5.
                           if (req.isWin)
                               m.gates |= 1 << (req.guanQia - 1);
                           p.state.silver += silver;
                           return HandlerReply::Message(*EndReply(p, req.isWin, silver, req.killItems));
                       });
}

// Repeats a gate that is already passed, without a battle, for one of the fights. It changes no
// gate bits, so progress stays as it is.
HandlerReply BaZhenTuSaoDang(ZevBaZhenTuSaoDangReq& req, RequestContext& context)
{
    return ActOnPlayer("BaZhenTuSaoDang", context, MazeMode,
                       [&](PlayerScope& p, Maze& m)
                       {
                           const bool known = req.curLayer >= 1 && req.guanQia >= 1 && req.guanQia <= GateCount;
                           // A layer below the current one needs no stored bits: BaZhenTuNextLayer
                           // lets a player leave a layer only when its gates are passed. On the
                           // current layer the gate's own bit decides. "known" comes first to keep
                           // bad gate numbers away from Passed.
                           const bool passed =
                               known && (req.curLayer < m.layer || (req.curLayer == m.layer && m.Passed(req.guanQia)));
                           if (!passed)
                               return HandlerReply::Error(LockedStage, "only a passed gate is swept");
                           if (m.Left() == 0)
                               return HandlerReply::Error(NoCount, "no ba-zhen-tu fight left today");
                           ++m.used;
                           // Paid by the layer that is swept, not the one reached: sweeping layer
                           // 2 from layer 5 gives 100.
                           const int32_t silver = SilverPerGate * req.curLayer;
                           p.state.silver += silver;
                           return HandlerReply::Message(*EndReply(p, true, silver, {}));
                       });
}
} // namespace

// The first argument of each call names the request and the type argument the message it is parsed
// into, which must match the handler's first parameter.
void RegisterBaZhenTuHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(std::string(RequestName::InitBaZhenTu), InitBaZhenTu);
    table.RegisterTyped<ZevBaZhenTuReq>(std::string(RequestName::ChangeGateLimitInfo), ChangeGateLimitInfo);
    table.RegisterTyped<ZevBaZhenTuReq>(std::string(RequestName::BahZhenTuLayerReward), BahZhenTuLayerReward);
    table.RegisterTyped<ServerAccept>(std::string(RequestName::BaZhenTuNextLayer), BaZhenTuNextLayer);
    table.RegisterTyped<ZevBaZhenTuBattleEndReq>(std::string(RequestName::BaZhenTuFightEnd), BaZhenTuFightEnd);
    table.RegisterTyped<ZevBaZhenTuSaoDangReq>(std::string(RequestName::BaZhenTuSaoDang), BaZhenTuSaoDang);
}
} // namespace zev::devserver
