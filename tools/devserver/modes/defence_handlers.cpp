/*
 * Answers the city defence's five requests, with the state of an account in a zone held in two
 * database tables. Four of the handlers run through ActOnPlayer with DefenceMode, which supplies
 * the functions that load and save a Defence; they change the player and the Defence in place and
 * build their answer from the result. The fight's start differs: it changes nothing and reads the
 * level file anew for each request. The stage ties the rest together, since it sets the idle
 * silver, the reward of a win and the place in the ranking.
 */
#include "devserver/modes/defence_handlers.h"

#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/challenge.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t NotEnoughSilver = 929;
// Covers a step code outside 1 to 3, a defender the player does not have, and a negative kill
// count.
constexpr int32_t BadRequest = 930;
constexpr int64_t PricePerLevel = 100;
constexpr int64_t SilverPerMinute = 60; // idle silver per minute and stage
// 28,800,000 ms. At stage 1 a full span pays 480 minutes times 60, or 28,800 silver before
// doubling.
constexpr int64_t MaxIdleMs = 8LL * 3600 * 1000;
// Limits the rows sent, not the place reported: a player in 14th place gets ten rows and the
// number 14.
constexpr int32_t RankRows = 10;
constexpr const char* DefenceLevel = "level_def.json";
// The position here is the slot number stored in defence_generals, so reordering the names changes
// which slot a player without stored rows sees them in.
constexpr std::array<const char*, 3> DefaultGenerals = {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun"};

// Level 1 is the lowest a defender starts from; a newly named one begins there again.
struct Defender
{
    std::string name;
    int32_t level = 1;
};

// The defaults describe a player who has no rows yet: stage 1 and no collection so far.
// LoadDefence relies on them when a query comes back empty.
struct Defence
{
    std::array<Defender, 3> generals;
    int32_t stage = 1;
    int64_t collectedMs = 0; // 0: never collected
};

Result<Defence> LoadDefence(Database& db, const PlayerScope& p)
{
    // Starts from the defaults and lays the stored rows over them, so a missing slot keeps its
    // default general at level 1. A failed query returns its error, so that it cannot pass for a
    // new player with nothing stored.
    Defence d;
    for (size_t i = 0; i < d.generals.size(); ++i)
        d.generals[i].name = DefaultGenerals[i];
    auto rows = db.Query("SELECT slot, name, level FROM defence_generals WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    // The slot becomes an array index, so a row with a number outside 0 to 2 is passed over.
    for (const auto& row : *rows)
        if (const int64_t slot = SqlInt(row[0]); slot >= 0 && slot < 3)
            d.generals[static_cast<size_t>(slot)] = {SqlText(row[1]), static_cast<int32_t>(SqlInt(row[2]))};
    auto player = db.Query("SELECT stage, collected_ms FROM defence_players WHERE account_id = ? AND zone = ?",
                           {p.accountId, p.zone});
    if (!player)
        return player.error();
    if (!player->empty())
    {
        d.stage = static_cast<int32_t>(SqlInt((*player)[0][0]));
        d.collectedMs = SqlInt((*player)[0][1]);
    }
    return d;
}

Result<void> SaveDefence(Database& db, const PlayerScope& p, const Defence& d)
{
    // Writes the three slots and then the player row, and stops at the first failure. The inserts
    // name no columns, so their values must stay in the column order of the tables. The conflict
    // clause turns a repeated save into an update of the same row.
    for (size_t i = 0; i < d.generals.size(); ++i)
        if (auto saved = db.Execute("INSERT INTO defence_generals VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, "
                                    "zone, slot) DO UPDATE SET name = excluded.name, level = excluded.level",
                                    {p.accountId, p.zone, static_cast<int64_t>(i), d.generals[i].name,
                                     static_cast<int64_t>(d.generals[i].level)});
            !saved)
            return saved;
    // The nickname is stored beside the stage because Ranking has to show other accounts, whose
    // player state is not loaded there.
    return db.Execute("INSERT INTO defence_players VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE "
                      "SET stage = excluded.stage, nick = excluded.nick, collected_ms = excluded.collected_ms",
                      {p.accountId, p.zone, static_cast<int64_t>(d.stage), p.state.nickName, d.collectedMs});
}

// The pair that ActOnPlayer receives from the handlers. None of them calls SaveDefence itself, so
// a new field of Defence must be added to both functions to last beyond the request.
const ModeState<Defence> DefenceMode{&LoadDefence, &SaveDefence};

/// The silver that raises a general `steps` levels from `level`: each level costs its own number times the price.
int64_t PriceOf(int32_t level, int32_t steps)
{
    // Widened before the products below, which outgrow 32 bits at high levels.
    const int64_t from = level;
    const int64_t to = from + steps; // sum of from .. to-1
    // The difference of two triangular sums, so 100 steps cost no loop. Ten steps from level 2
    // give to = 12, then 12 * 11 / 2 - 2 * 1 / 2 = 65, and a price of 6500.
    return PricePerLevel * (to * (to - 1) / 2 - from * (from - 1) / 2);
}

int32_t Clamped(int64_t value)
{
    // Amounts are kept in 64 bits but several answer fields hold 32. Holding the value at the
    // limit keeps a large amount large, where a plain cast could turn it negative.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

List<Ref<ShouChengwujiangInfo>> Generals(const Defence& d)
{
    auto list = List<Ref<ShouChengwujiangInfo>>::New();
    for (const Defender& g : d.generals)
    {
        auto info = MakeRef<ShouChengwujiangInfo>();
        info->nickName = Text(g.name);
        info->Lv = g.level;
        info->ATK = 50 + 10 * g.level;
        info->HP = 500 + 100 * g.level;
        // The three prices come from the same PriceOf that LevelUp charges, so what is shown and
        // what is taken agree. Only the shown number is clamped: the one for 100 levels reaches
        // the 32-bit limit from level 214,699 on.
        info->level1 = Clamped(PriceOf(g.level, 1));
        info->level10 = Clamped(PriceOf(g.level, 10));
        info->level100 = Clamped(PriceOf(g.level, 100));
        list.Add(info);
    }
    return list;
}

int32_t StageReward(int32_t stage)
{
    return 1000 * stage;
}

// The zone's players by stage, best first; ties by account.
Result<std::pair<List<Ref<ShouChengPlayersInfo>>, int32_t>> Ranking(Database& db, const PlayerScope& p,
                                                                    const Defence& own)
{
    auto rows = db.Query("SELECT account_id, nick, stage FROM defence_players WHERE zone = ? ORDER BY stage DESC, "
                         "account_id",
                         {p.zone});
    if (!rows)
        return rows.error();
    auto list = List<Ref<ShouChengPlayersInfo>>::New();
    // Counts from 1. It is the caller's own place, found even when his row is too far down to be
    // sent.
    int32_t place = 0;
    int32_t rank = 0;
    bool ownListed = false;
    for (const auto& row : *rows)
    {
        ++rank;
        const bool self = SqlInt(row[0]) == p.accountId;
        ownListed = ownListed || self;
        if (self)
            place = rank;
        // Skips the row but goes on with the loop, since the caller may still follow further down.
        if (rank > RankRows)
            continue;
        auto info = MakeRef<ShouChengPlayersInfo>();
        info->rank = rank;
        info->nickName = Text(self ? p.state.nickName : SqlText(row[1]));
        // The caller's own row shows the stage and nickname at hand in this request; the other
        // rows show what was last saved.
        info->Guanqia = self ? own.stage : static_cast<int32_t>(SqlInt(row[2]));
        info->PlayerID = Text(std::to_string(SqlInt(row[0])));
        list.Add(info);
    }
    // A player on his first request has no row until his Defence is saved. He is counted in here,
    // so the first player of an empty zone gets place 1 and not 0, and he gets a row if fewer than
    // ten are stored.
    if (!ownListed)
    {
        // Not stored yet: he stands after everyone.
        place = ++rank;
        if (rank <= RankRows)
        {
            auto info = MakeRef<ShouChengPlayersInfo>();
            info->rank = rank;
            info->nickName = Text(p.state.nickName);
            info->Guanqia = own.stage;
            info->PlayerID = Text(std::to_string(p.accountId));
            list.Add(info);
        }
    }
    return std::make_pair(list, place);
}

ReplyOf<ShouChengEnterSceneRes> Enter(ShouChengEnterSceneReq& req, RequestContext& context)
{
    // Naming a different general replaces the slot's defender and starts him at level 1; naming
    // the same one keeps the level, so opening the screen again costs nothing. A list shorter than
    // three leaves the remaining slots alone, and entries past the third are ignored.
    return ActOnPlayer(Requests::EnterDefenceCityUi.name, context, DefenceMode,
                       [&](PlayerScope& p, Defence& d) -> ReplyOf<ShouChengEnterSceneRes>
                       {
                           // The client names its configured defenders; an empty name keeps the slot's.
                           for (size_t i = 0; i < d.generals.size() && i < req.wujiang.Count(); ++i)
                               if (!req.wujiang[i].IsNullOrEmpty() && req.wujiang[i].str() != d.generals[i].name)
                                   d.generals[i] = {req.wujiang[i].str(), 1};
                           auto ranking = Ranking(context.database, p, d);
                           if (!ranking)
                               return ServerFailure(Requests::EnterDefenceCityUi.name, ranking.error().message);
                           ShouChengEnterSceneRes res;
                           res.sliver = Clamped(p.state.silver);
                           res.playerRankInfo = ranking->first;
                           res.playerCurrentRank = ranking->second;
                           res.currentGuanQia = d.stage;
                           res.sliverReward = StageReward(d.stage);
                           res.guanQiaWuJiangList = Generals(d);
                           return ReplyOf(res);
                       });
}

ReplyOf<ShouchengPlayerData> LevelUp(ShouchengLevelData& req, RequestContext& context)
{
    return ActOnPlayer(Requests::UpdateDefenceCityWuJiangLevel.name, context, DefenceMode,
                       [&](PlayerScope& p, Defence& d) -> ReplyOf<ShouchengPlayerData>
                       {
                           static constexpr int32_t Steps[] = {1, 10, 100};
                           // Must come before the table is read, as the code less one is its
                           // index: code 2 picks entry 1, ten levels.
                           if (req.LevelUp < 1 || req.LevelUp > 3)
                               return HandlerReply::Error(BadRequest, "LevelUp is a step code of 1 to 3");
                           // Defenders are found by name, in slot order, so the first slot holding
                           // the name takes the raise.
                           auto it = std::find_if(d.generals.begin(), d.generals.end(),
                                                  [&](const Defender& g) { return g.name == req.wujiangming.str(); });
                           if (it == d.generals.end())
                               return HandlerReply::Error(BadRequest, "no defender " + req.wujiangming.str());
                           const int32_t steps = Steps[req.LevelUp - 1];
                           const int64_t price = PriceOf(it->level, steps);
                           // Exactly enough silver is accepted and leaves 0. The refusals stand
                           // ahead of both changes, so a refused raise touches neither silver nor
                           // level.
                           if (p.state.silver < price)
                               return HandlerReply::Error(NotEnoughSilver, "not enough silver");
                           p.state.silver -= price;
                           it->level += steps;
                           ShouchengPlayerData res;
                           res.guanQiaWuJiangList = Generals(d);
                           res.sliver = Clamped(p.state.silver);
                           res.guaQia = d.stage;
                           return ReplyOf(res);
                       });
}

ReplyOf<XiehcengResp> Collect(XiehcengReq& req, RequestContext& context, int64_t now)
{
    return ActOnPlayer(Requests::GuajiSliverRewards.name, context, DefenceMode,
                       [&](PlayerScope& p, Defence& d)
                       {
                           // A first collection falls to the else branch: it pays nothing and just
                           // starts the clock. So does a request whose clock is not past the
                           // stored time.
                           if (d.collectedMs > 0 && now > d.collectedMs)
                           {
                               const int64_t idle = std::min(now - d.collectedMs, MaxIdleMs);
                               // The division comes first and drops the part of a minute: 330,000
                               // ms are 5 minutes, or 300 silver at stage 1.
                               int64_t earned = idle / 60000 * SilverPerMinute * d.stage;
                               if (req.isTrue)
                                   earned *= 2;
                               p.state.silver += earned;
                               // Only whole minutes are paid; the rest counts toward the next collection.
                               d.collectedMs += idle / 60000 * 60000;
                               // At the cap the step above moves the time by eight hours only.
                               // After twenty hours away, twelve would remain and could be
                               // collected at once, so the time jumps to now and the surplus
                               // lapses.
                               if (idle == MaxIdleMs)
                                   d.collectedMs = now;
                           }
                           else
                               d.collectedMs = now;
                           XiehcengResp res;
                           res.silver = Clamped(p.state.silver);
                           return ReplyOf(res);
                       });
}

ReplyOf<LevelInfo> Fight(TiaozhanShouchengData&, RequestContext& context, const std::filesystem::path& folder)
{
    // The player is loaded just to refuse the request if that fails; nothing of him is changed,
    // which is why this handler does without ActOnPlayer.
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(Requests::EnterDefenceCityFight.name, player.error().message);
    const std::filesystem::path path = folder / DefenceLevel;
    std::error_code ec;
    // An empty folder is refused first, because the path would otherwise be a bare file name
    // looked up in the working directory. The calls taking `ec` report a failure through their
    // result instead of throwing.
    if (folder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return ServerFailure(Requests::EnterDefenceCityFight.name, std::string("no defence level ") + DefenceLevel);
    // Binary mode hands the parser the bytes as they are stored, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, DefenceLevel);
    if (!file || !(*file)->firstLevelInfo)
        return ServerFailure(Requests::EnterDefenceCityFight.name,
                           file ? "the level has no first level" : file.error().message);
    // The file wraps the level in a PBLevelInfo, and only its first level goes out.
    return ReplyOf(*(*file)->firstLevelInfo);
}

ReplyOf<ShouchengBattleEndResp> FightEnd(ShouchengBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::DefenceCityFightEnd.name, context, DefenceMode,
                       [&](PlayerScope& p, Defence& d) -> ReplyOf<ShouchengBattleEndResp>
                       {
                           // Checked before the win is booked, so a refused end neither pays nor
                           // moves the stage.
                           if (req.kill1 < 0 || req.kill2 < 0 || req.kill3 < 0)
                               return HandlerReply::Error(BadRequest, "a kill count below 0");
                           ShouchengBattleEndResp res;
                           res.isWin = req.isWin;
                           if (req.isWin)
                           {
                               // Paid for the stage just won, hence before the increment: the win
                               // at stage 1 pays 1000 and leaves stage 2. A loss changes neither.
                               // The kill counts are returned as sent and not kept.
                               p.state.silver += StageReward(d.stage);
                               ++d.stage;
                           }
                           res.guanQiaWuJiangList = Generals(d);
                           res.silver = Clamped(p.state.silver);
                           res.zhanshaOne = req.kill1;
                           res.zhanshaTwo = req.kill2;
                           res.zhanshaThree = req.kill3;
                           return ReplyOf(res);
                       });
}
} // namespace

void RegisterDefenceHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped(Requests::EnterDefenceCityUi, &Enter);
    table.RegisterTyped(Requests::UpdateDefenceCityWuJiangLevel, &LevelUp);
    table.RegisterTyped(Requests::GuajiSliverRewards,
                                     [](XiehcengReq& req, RequestContext& context) -> ReplyOf<XiehcengResp>
                                     { return Collect(req, context, context.now); });
    // Holds its own copy of the folder, since the parameter is gone once the registration returns
    // and the handler runs later.
    table.RegisterTyped(Requests::EnterDefenceCityFight,
                                               [levelFolder](TiaozhanShouchengData& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                               { return Fight(req, context, levelFolder); });
    table.RegisterTyped<ShouchengBattleEndReq>(Requests::DefenceCityFightEnd, &FightEnd);
}
} // namespace zev::devserver
