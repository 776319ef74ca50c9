/*
 * Answers the requests of three boss modes, keeping one row of attempts, damage and buffs per
 * account, zone and mode. A handler goes through WithBoss, which loads the player and his mode
 * row, adds his rank and runs the handler's step; Fight and Buy change the row and save it
 * themselves, and a record builder then turns it into the reply. Ranks are not stored but worked
 * out from the zone's damage totals, so a row must be saved before its new rank is read. The
 * battle starts only check that a fight is left and send a level file.
 */
#include "devserver/modes/boss_handlers.h"

#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/message_json.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/challenge.h"
#include "protocol/requests/tower.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// The limit is the same for the three modes, but each mode counts its own used fights.
constexpr int32_t BossDailyFights = 3;
constexpr int64_t OpenMillis = 3600000; // every window closes an hour after the reply
// Whole hundreds only: 5550 damage pays 55 silver and 99 pays none.
constexpr int32_t HurtPerSilver = 100;
// Gold taken for one BuffStep, whichever buff is bought.
constexpr int32_t BuffMoney = 10;
constexpr double BuffStep = 0.1;
// Reached after five steps of BuffStep; the records show it to the client as 50 percent.
constexpr double BuffLimit = 0.5;
// A requested buff type other than this one is treated as the life buff.
constexpr int32_t AttackBuff = 1;
constexpr int32_t LevelsPerStage = 10; // a xianren stage opens every ten player levels
constexpr int32_t BossStageCount = 3;
constexpr int32_t SweepHurtPerStage = 1000;
// Refusal codes sent to the client: this one for a sweep of a stage the player's level has not
// opened, the next for a mode with no fight left.
constexpr int32_t BossLockedStage = 929;
constexpr int32_t BossNoCount = 930;

// One player's standing in one mode. The default values describe a player who has no row yet: all
// fights left, no damage, no buffs.
struct Boss
{
    int32_t used = 0;
    int64_t totalHurt = 0;
    double attack = 0;
    double life = 0;
    int32_t rank = 0; // the player's place by total damage; 0 before his first fight
    // Clamped at 0, so a stored count above the limit still reads as no fight left.
    [[nodiscard]] int32_t Left() const { return std::max(0, BossDailyFights - used); }
};

// Reads a numeric column as double whether the database hands it back as a real or as an integer.
double Real(const SqlValue& v)
{
    return std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(SqlInt(v));
}

// Fills everything but the rank, which depends on the other players' rows and is set by WithBoss
// or RankedBoss.
Result<Boss> LoadBoss(Database& db, const PlayerScope& p, const char* mode)
{
    auto rows = db.Query("SELECT used, total_hurt, buff_attack, buff_life FROM boss_modes WHERE account_id = ? AND "
                         "zone = ? AND mode = ?",
                         {p.accountId, p.zone, std::string(mode)});
    if (!rows)
        return rows.error();
    Boss b;
    // A missing row is no error: the first save creates it.
    if (rows->empty())
        return b;
    const auto& row = (*rows)[0];
    b.used = static_cast<int32_t>(SqlInt(row[0]));
    b.totalHurt = SqlInt(row[1]);
    b.attack = Real(row[2]);
    b.life = Real(row[3]);
    return b;
}

// Inserts the row on a player's first change in the mode and overwrites it later. The values are
// bound by position, so their order must match the table's columns, and the conflict clause needs
// a unique key over account, zone and mode. The rank is left out because it goes stale when a
// rival fights.
Result<void> SaveBoss(Database& db, const PlayerScope& p, const char* mode, const Boss& b)
{
    return db.Execute("INSERT INTO boss_modes VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, mode) DO "
                      "UPDATE SET used = excluded.used, total_hurt = excluded.total_hurt, "
                      "buff_attack = excluded.buff_attack, buff_life = excluded.buff_life",
                      {p.accountId, p.zone, std::string(mode), int64_t{b.used}, b.totalHurt, b.attack, b.life});
}

// The zone's players of a mode by total damage, best first: (account, damage).
Result<std::vector<std::pair<int64_t, int64_t>>> Ranking(Database& db, const std::string& zone, const char* mode)
{
    // Players who only bought buffs have a row with no damage and are left out. The account id
    // breaks ties, so equal totals keep the same order from one query to the next.
    auto rows = db.Query("SELECT account_id, total_hurt FROM boss_modes WHERE zone = ? AND mode = ? AND "
                         "total_hurt > 0 ORDER BY total_hurt DESC, account_id",
                         {zone, std::string(mode)});
    if (!rows)
        return rows.error();
    std::vector<std::pair<int64_t, int64_t>> ranking;
    for (const auto& row : *rows)
        ranking.emplace_back(SqlInt(row[0]), SqlInt(row[1]));
    return ranking;
}

// Turns the position in the sorted list into a rank from 1: the second entry gives 2, and an
// account that is not in the list gives 0.
int32_t RankOf(const std::vector<std::pair<int64_t, int64_t>>& ranking, int64_t accountId)
{
    const auto found = std::ranges::find(ranking, accountId, &std::pair<int64_t, int64_t>::first);
    return found == ranking.end() ? 0 : static_cast<int32_t>(found - ranking.begin()) + 1;
}

// Loads the caller and his mode record (with his rank), lets `act` answer and change them, then stores both.
// The boss record is stored by the steps that change it; `act` also gets the rank as it stands now.
template <class F> auto WithBoss(std::string_view request, const char* mode, RequestContext& context, F act)
{
    // Queries the ranking anew on each call, so it sees what was saved just before. If the query
    // fails the rank is 0, and the request goes on.
    const auto rankOf = [&context, mode](const PlayerScope& p) -> int32_t
    {
        auto ranking = Ranking(context.database, p.zone, mode);
        return ranking ? RankOf(*ranking, p.accountId) : 0;
    };
    // The second member stays empty because Fight and Buy save the mode row on their own.
    const ModeState<Boss> state{[&](Database& db, const PlayerScope& p) -> Result<Boss>
                                {
                                    auto boss = LoadBoss(db, p, mode);
                                    if (boss)
                                        boss->rank = rankOf(p);
                                    return boss;
                                },
                                {}};
    // The step gets the rank as a function, not a number: a fight changes the order, so its rank
    // can only be read after the save.
    return ActOnPlayer(request, context, state,
                       [&](PlayerScope& p, Boss& b) { return act(p, b, [&] { return rankOf(p); }); });
}

// The mode record of the two buff modes: xianren's and the demon king's share their first nineteen fields.
template <class Record> Ref<Record> BuffRecord(const PlayerScope& p, const Boss& b)
{
    // Works for both reply types because they name these fields alike; what one mode has alone is
    // added by XianRenRecord and MoWangRecord.
    auto r = MakeRef<Record>();
    r->timesup = true;
    // A span counted from the reply, not a point in time.
    r->endTime = OpenMillis;
    r->checkOutTime = OpenMillis;
    r->isunlocked = true;
    r->myRank = b.rank;
    r->leaveCount = b.Left();
    r->totalCount = BossDailyFights;
    // The formation shows the first five generals in stored order; further ones are passed over.
    for (const auto& general : p.state.generals)
        if (r->formation->wuJiangs.Count() < 5)
            r->formation->wuJiangs.Add(Text(general.name));
    // The reply has room for one buff type: 1 for attack, which comes first, 2 for life, 0 for
    // none. With attack 0.2 and no life buff it reports type 1 and value 0.2.
    r->buffType = b.attack > 0 ? AttackBuff : (b.life > 0 ? 2 : 0);
    r->buffValue = std::max(b.attack, b.life);
    r->attackLowerLimit = 0;
    // The limit goes out as a whole percentage: 0.5 becomes 50.
    r->attackHigherLimit = static_cast<int32_t>(BuffLimit * 100);
    r->attackMoney = BuffMoney;
    r->lifeLowerLimit = 0;
    r->lifeHigherLimit = static_cast<int32_t>(BuffLimit * 100);
    r->lifeMoney = BuffMoney;
    r->startTimeStr = Text("00:00");
    r->endTimeStr = Text("23:59");
    return r;
}

// Level 9 opens 0 stages, level 20 opens 2, and level 45 is held at 3 by the clamp. XianRenSaoDang
// checks against the same number, so what the client is shown and what it may sweep agree.
int32_t UnlockedStages(const PlayerScope& p)
{
    return std::clamp(p.state.level / LevelsPerStage, 0, BossStageCount);
}

Ref<XianRenResp> XianRenRecord(const PlayerScope& p, const Boss& b)
{
    auto r = BuffRecord<XianRenResp>(p, b);
    r->unlockLevelId = UnlockedStages(p);
    // Stays at 1 even while no stage is open, so the client has a stage to show.
    r->currentLevelId = std::max(1, r->unlockLevelId);
    // Sends the level each stage needs: 10, 20 and 30.
    for (int32_t stage = 1; stage <= BossStageCount; ++stage)
        r->unlockLevels.Add(stage * LevelsPerStage);
    return r;
}

Ref<ZevMoWangResp> MoWangRecord(const PlayerScope& p, const Boss& b)
{
    auto r = BuffRecord<ZevMoWangResp>(p, b);
    r->secondStartTime = 0;
    r->secondEndTime = OpenMillis;
    r->secondStartTimeStr = Text("00:00");
    r->secondEndTimeStr = Text("23:59");
    // Both rates are sent separately here, besides the single type and value of the shared fields.
    r->buffValueAttack = b.attack;
    r->buffValueLife = b.life;
    return r;
}

// Built on its own, not through BuffRecord, as this record has no buff fields; its opening time is
// an entry in a list.
Ref<ZevLimitBossResp> LimitBossRecord(const PlayerScope& p, const Boss& b)
{
    auto r = MakeRef<ZevLimitBossResp>();
    r->endTime = OpenMillis;
    r->bossName = Text("wujiang_lvbu");
    r->myRank = b.rank;
    r->leaveCount = b.Left();
    r->totalCount = BossDailyFights;
    for (const auto& general : p.state.generals)
        if (r->formation->wuJiangs.Count() < 5)
            r->formation->wuJiangs.Add(Text(general.name));
    r->startTimeStr = Text("00:00");
    r->endTimeStr = Text("23:59");
    // One slot is listed, ending with the same hour as the record itself.
    auto window = MakeRef<ZevLimitBossTime>();
    window->id = 1;
    window->endTime = OpenMillis;
    r->times.Add(window);
    r->maxWuJiangCount = 5;
    return r;
}

// A fight of `hurt` damage: spends an attempt, adds the damage, pays silver; false when none is left.
bool Fight(Database& db, PlayerScope& p, const char* mode, Boss& b, int64_t hurt, const std::function<int32_t()>& rank,
           int32_t& silver)
{
    // Checked before anything changes, so a refused fight leaves damage and silver as they were.
    if (b.Left() == 0)
        return false;
    ++b.used;
    // Negative damage counts as 0: the attempt is spent, but the total cannot fall.
    b.totalHurt += std::max<int64_t>(0, hurt);
    // Paid for this fight's damage alone, not for the running total: 5000 gives 50 silver.
    silver = static_cast<int32_t>(std::max<int64_t>(0, hurt) / HurtPerSilver);
    p.state.silver += silver;
    // The save has to come first, because rank() reads the totals from the database and would
    // otherwise place the player by his old damage.
    if (SaveBoss(db, p, mode, b))
        b.rank = rank();
    return true;
}

// Buys one step of the attack (type 1) or life buff; false without the gold or at the limit.
bool Buy(Database& db, PlayerScope& p, const char* mode, Boss& b, int32_t buffType)
{
    // A reference, so the increase below lands in the chosen field of the record that is saved.
    double& rate = buffType == AttackBuff ? b.attack : b.life;
    // The small margin keeps rounding in the summed tenths from refusing the last step. From 0.4 a
    // step reaches 0.5 and passes; from 0.5 it would reach 0.6 and is refused with the gold
    // untouched.
    if (p.state.gold < BuffMoney || rate + BuffStep > BuffLimit + 1e-9)
        return false;
    p.state.gold -= BuffMoney;
    rate += BuffStep;
    return static_cast<bool>(SaveBoss(db, p, mode, b));
}

// Lists the best players of the zone. If the ranking cannot be read, the reply is an empty list,
// not an error.
Ref<ZevSingleRankResp> RankList(Database& db, const std::string& zone, const char* mode, int32_t count)
{
    auto reply = MakeRef<ZevSingleRankResp>();
    auto ranking = Ranking(db, zone, mode);
    if (!ranking)
        return reply;
    // The count is held between 1 and 50: a request for 0 gets one player and one for 200 gets at
    // most fifty.
    for (std::size_t i = 0; i < ranking->size() && static_cast<int32_t>(i) < std::clamp(count, 1, 50); ++i)
    {
        auto info = MakeRef<ZevRankPlayerInfo>();
        info->rank = static_cast<int32_t>(i) + 1;
        info->val = (*ranking)[i].second;
        info->playerBaseInfo->playerID = Text(PlayerIdOf((*ranking)[i].first));
        // The ranking holds only account ids, so each listed player costs one more load for his
        // name. If that load fails he keeps his place with an empty name.
        auto state = PlayerStore(db).Load((*ranking)[i].first, zone);
        info->playerBaseInfo->playerName = Text(state ? state->nickName : std::string());
        reply->players.Add(info);
    }
    return reply;
}

// Shared by the three rank requests. It goes through WithBoss to learn the caller's zone, since
// the request itself supplies only the count.
template <class Req>
ReplyOf<ZevSingleRankResp> RankHandler(std::string_view request, const char* mode, Req& req, RequestContext& context)
{
    return WithBoss(request, mode, context,
                    [&](PlayerScope& p, Boss&, const auto&)
                    { return ReplyOf(*RankList(context.database, p.zone, mode, req.count)); });
}

// These names are the mode keys in the database; changing one would cut players off from their
// stored rows.
constexpr const char* XianRen = "xianren";
constexpr const char* MoWang = "mowang";
constexpr const char* LimitBoss = "limitboss";

ReplyOf<XianRenResp> LoadXianRenResp(XianRenReq&, RequestContext& context)
{
    return WithBoss(Requests::LoadXianRenResp.name, XianRen, context,
                    [](PlayerScope& p, Boss& b, const auto&) { return ReplyOf(*XianRenRecord(p, b)); });
}

// Only the damage is read from the request, so a lost fight costs an attempt and earns silver just
// as a won one does.
ReplyOf<XianRenBattleEndResp> XianRenBattleEnd(XianRenBattleEndReq& req, RequestContext& context)
{
    return WithBoss(Requests::XianRenBattleEnd.name, XianRen, context,
                    [&](PlayerScope& p, Boss& b, const auto& rank) -> ReplyOf<XianRenBattleEndResp>
                    {
                        XianRenBattleEndResp reply;
                        if (!Fight(context.database, p, XianRen, b, req.hurt, rank, reply.addSilver))
                            return HandlerReply::Error(BossNoCount, "no xianren fight left today");
                        reply.success = true;
                        reply.totalHurt = b.totalHurt;
                        // Built after Fight, so the remaining fights, total and rank already
                        // include this fight.
                        reply.xianRenResp = XianRenRecord(p, b);
                        reply.playerInfo = PlayerRecordOf(p);
                        return ReplyOf(reply);
                    });
}

ReplyOf<XianRenBattleEndResp> XianRenSaoDang(XianRenSaoDangReq& req, RequestContext& context)
{
    return WithBoss(Requests::XianRenSaoDang.name, XianRen, context,
                    [&](PlayerScope& p, Boss& b, const auto& rank) -> ReplyOf<XianRenBattleEndResp>
                    {
                        // Stage indexes count from 0; the stages below the reached one are swept.
                        if (req.levelId < 0 || req.levelId >= UnlockedStages(p))
                            return HandlerReply::Error(BossLockedStage, "the stage is not unlocked");
                        XianRenBattleEndResp reply;
                        // The index is also the number of stages swept: index 1 gives 1000 damage
                        // and so 10 silver. A sweep uses up the same attempts as a real fight.
                        if (!Fight(context.database, p, XianRen, b, int64_t{SweepHurtPerStage} * req.levelId, rank,
                                   reply.addSilver))
                            return HandlerReply::Error(BossNoCount, "no xianren fight left today");
                        reply.success = true;
                        reply.totalHurt = b.totalHurt;
                        reply.xianRenResp = XianRenRecord(p, b);
                        reply.playerInfo = PlayerRecordOf(p);
                        return ReplyOf(reply);
                    });
}

// A purchase that fails is no error reply: success is false, and the record and player still come
// back so the client can refresh its view.
ReplyOf<XianRenBuffResp> XianRenBuff(XianRenBuffReq& req, RequestContext& context)
{
    return WithBoss(Requests::XianRenBuff.name, XianRen, context,
                    [&](PlayerScope& p, Boss& b, const auto&)
                    {
                        XianRenBuffResp reply;
                        reply.success = Buy(context.database, p, XianRen, b, req.buffType);
                        reply.xianRenResp = XianRenRecord(p, b);
                        reply.playerInfo = PlayerRecordOf(p);
                        return ReplyOf(reply);
                    });
}

ReplyOf<ZevSingleRankResp> GetXianRenRank(ZevSingleRankReq& req, RequestContext& context)
{
    return RankHandler(Requests::GetXianRenRank.name, XianRen, req, context);
}

ReplyOf<ZevMoWangResp> LoadMoWangResp(ZevMoWangReq&, RequestContext& context)
{
    return WithBoss(Requests::LoadMoWangResp.name, MoWang, context,
                    [](PlayerScope& p, Boss& b, const auto&) { return ReplyOf(*MoWangRecord(p, b)); });
}

ReplyOf<ZevMoWangBattleEndResp> MoWangBattleEnd(ZevMoWangBattleEndReq& req, RequestContext& context)
{
    return WithBoss(Requests::MoWangBattleEnd.name, MoWang, context,
                    [&](PlayerScope& p, Boss& b, const auto& rank) -> ReplyOf<ZevMoWangBattleEndResp>
                    {
                        // Fight needs a place to put the silver; this reply does not report it,
                        // though the player is paid all the same.
                        int32_t silver = 0;
                        if (!Fight(context.database, p, MoWang, b, req.hurt, rank, silver))
                            return HandlerReply::Error(BossNoCount, "no demon-king fight left today");
                        ZevMoWangBattleEndResp reply;
                        reply.success = true;
                        reply.totalHurt = b.totalHurt;
                        reply.moWangResp = MoWangRecord(p, b);
                        return ReplyOf(reply);
                    });
}

// Works as XianRenBuff does, but on this mode's own row, so buffs bought in one mode do not count
// in the other.
ReplyOf<ZevMoWangBuffResp> MoWangBuff(ZevMoWangBuffReq& req, RequestContext& context)
{
    return WithBoss(Requests::MoWangBuff.name, MoWang, context,
                    [&](PlayerScope& p, Boss& b, const auto&)
                    {
                        ZevMoWangBuffResp reply;
                        reply.success = Buy(context.database, p, MoWang, b, req.buffType);
                        reply.moWangResp = MoWangRecord(p, b);
                        reply.playerInfo = PlayerRecordOf(p);
                        return ReplyOf(reply);
                    });
}

ReplyOf<ZevSingleRankResp> GetMoWangRank(ZevSingleRankReq& req, RequestContext& context)
{
    return RankHandler(Requests::GetMoWangRank.name, MoWang, req, context);
}

ReplyOf<ZevLimitBossResp> LoadLimitBossResp(ServerAccept&, RequestContext& context)
{
    return WithBoss(Requests::LoadLimitBossResp.name, LimitBoss, context,
                    [](PlayerScope& p, Boss& b, const auto&) { return ReplyOf(*LimitBossRecord(p, b)); });
}

ReplyOf<ZevLimitBossBattleEndResp> LimitBossBattleEnd(ZevLimitBossBattleEndReq& req, RequestContext& context)
{
    return WithBoss(Requests::LimitBossBattleEnd.name, LimitBoss, context,
                    [&](PlayerScope& p, Boss& b, const auto& rank) -> ReplyOf<ZevLimitBossBattleEndResp>
                    {
                        int32_t silver = 0;
                        if (!Fight(context.database, p, LimitBoss, b, req.hurt, rank, silver))
                            return HandlerReply::Error(BossNoCount, "no limit-boss fight left today");
                        ZevLimitBossBattleEndResp reply;
                        reply.success = true;
                        // The reply field is narrower than the stored total, so larger totals are
                        // shown as 2147483647 instead of wrapping to a negative number.
                        reply.totalHurt = static_cast<int32_t>(std::min<int64_t>(b.totalHurt, INT32_MAX));
                        reply.limitBossResp = LimitBossRecord(p, b);
                        reply.playerInfo = PlayerRecordOf(p);
                        // Tells the client what was won; the silver itself was already added by
                        // Fight.
                        auto paid = MakeRef<ZevRewardItem>();
                        paid->itemName = Text("silver");
                        paid->count = silver;
                        reply.rewardItems.Add(paid);
                        return ReplyOf(reply);
                    });
}

ReplyOf<ZevSingleRankResp> GetLimitBossRank(ZevSingleRankReq& req, RequestContext& context)
{
    return RankHandler(Requests::GetLimitBossRank.name, LimitBoss, req, context);
}

// Battle starts.

constexpr const char* WorldBossLevel = "level_worldboss.json";
constexpr const char* LimitBossLevel = "level_limitboss.json";

// Reads and parses the file on each start, so an edited level is served without a restart. A
// missing, oversized or malformed file becomes an error reply.
ReplyOf<LevelInfo> BossLevelReply(const std::filesystem::path& levelFolder, const char* level = WorldBossLevel)
{
    const std::filesystem::path path = levelFolder / level;
    std::error_code ec;
    // The order matters: the size is only asked of a path known to be a regular file. The error
    // code overloads keep the checks from throwing, and a failed size query returns the largest
    // value, which falls under the size refusal.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return HandlerReply::Error(ServerCode::unkownError, std::string("no boss level ") + level);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, level);
    if (!file)
        return HandlerReply::Error(ServerCode::unkownError, file.error().message);
    // The file wraps the level; only its first level is sent.
    return ReplyOf(*(*file)->firstLevelInfo);
}

/// A start is refused without an attempt or while the mode's fight window is shut.
template <class Record>
ReplyOf<LevelInfo> StartBoss(std::string_view request, const char* mode, RequestContext& context,
                       const std::filesystem::path& levelFolder, Ref<Record> (*record)(const PlayerScope&, const Boss&))
{
    // Nothing is spent here: the attempt is counted when the battle's end arrives, so a fight that
    // is started and dropped costs nothing.
    return WithBoss(request, mode, context,
                    [&](PlayerScope& p, Boss& b, const auto&) -> ReplyOf<LevelInfo>
                    {
                        if (b.Left() == 0)
                            return HandlerReply::Error(BossNoCount, "no fight left today");
                        // The mode's own builder is passed in, so this test reads the same flag
                        // the client is shown; true means the window is open.
                        if (!record(p, b)->timesup)
                            return HandlerReply::Error(BossNoCount, "the fight window is shut");
                        return BossLevelReply(levelFolder);
                    });
}

// The rank rewards both modes show: gold for the first ten, silver down to the thirtieth.
List<Ref<ZevRewardRecord>> WorldBossRankRewards()
{
    auto records = List<Ref<ZevRewardRecord>>::New();
    // Both ends of a tier are included, and the tiers must not overlap: rank 3 gets 100 gold, rank
    // 4 gets 50.
    const struct
    {
        int32_t minRank, maxRank, gold, silver;
    } tiers[] = {{1, 3, 100, 0}, {4, 10, 50, 0}, {11, 30, 0, 10000}};
    for (const auto& t : tiers)
    {
        auto r = MakeRef<ZevRewardRecord>();
        r->minRank = t.minRank;
        r->maxRank = t.maxRank;
        r->gold = t.gold;
        r->silver = t.silver;
        records.Add(r);
    }
    return records;
}

// Loads a ranked record outside a request. Unlike WithBoss, it passes a failed ranking query on as
// an error instead of showing rank 0.
Result<Boss> RankedBoss(Database& db, const PlayerScope& p, const char* mode)
{
    auto boss = LoadBoss(db, p, mode);
    if (!boss)
        return boss;
    auto ranking = Ranking(db, p.zone, mode);
    if (!ranking)
        return ranking.error();
    boss->rank = RankOf(*ranking, p.accountId);
    return boss;
}
} // namespace

Result<void> AddBossMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state,
                             ZevMainPBRespExt& ext)
{
    // The record builders take a PlayerScope, so one is put together from the state the caller
    // already has.
    const PlayerScope p{accountId, zone, state};
    auto xianRen = RankedBoss(database, p, XianRen);
    if (!xianRen)
        return xianRen.error();
    auto moWang = RankedBoss(database, p, MoWang);
    if (!moWang)
        return moWang.error();
    auto limitBoss = RankedBoss(database, p, LimitBoss);
    if (!limitBoss)
        return limitBoss.error();
    // Filled only after all three loads succeeded, so an error leaves ext as it was passed in.
    ext.xianren = XianRenRecord(p, *xianRen);
    ext.xianrenRewards = WorldBossRankRewards();
    ext.mowang = MoWangRecord(p, *moWang);
    ext.mowangRewards = WorldBossRankRewards();
    ext.limitBossResp = LimitBossRecord(p, *limitBoss);
    return {};
}

void RegisterBossStartHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // The folder is captured by value because the handlers run long after this function has
    // returned.
    table.RegisterTyped<StartXianRenReq>(
        Requests::StartXianRen, [levelFolder](StartXianRenReq&, RequestContext& context) -> ReplyOf<LevelInfo>
        { return StartBoss(Requests::StartXianRen.name, XianRen, context, levelFolder, &XianRenRecord); });
    table.RegisterTyped<ZevStartMoWangReq>(
        Requests::StartMoWang, [levelFolder](ZevStartMoWangReq&, RequestContext& context) -> ReplyOf<LevelInfo>
        { return StartBoss(Requests::StartMoWang.name, MoWang, context, levelFolder, &MoWangRecord); });
    table.RegisterTyped<ZevStartLimitBossReq>(
        Requests::StartLimitBoss,
        [levelFolder](ZevStartLimitBossReq&, RequestContext& context) -> ReplyOf<LevelInfo>
        {
            // Not routed through StartBoss, because this record tells by ZevTimesUp() whether a
            // slot is open and the mode has its own level file.
            return WithBoss(Requests::StartLimitBoss.name, LimitBoss, context,
                            [&](PlayerScope& p, Boss& b, const auto&) -> ReplyOf<LevelInfo>
                            {
                                if (b.Left() == 0)
                                    return HandlerReply::Error(BossNoCount, "no limit-boss fight left today");
                                if (!LimitBossRecord(p, b)->ZevTimesUp())
                                    return HandlerReply::Error(BossNoCount, "no limit-boss slot is open");
                                return BossLevelReply(levelFolder, LimitBossLevel);
                            });
        });
}

void RegisterBossHandlers(HandlerTable& table)
{
    // Ties each request name to its handler. The three rank requests share one request type, so
    // the name alone decides which mode's ranking is read.
    table.RegisterTyped<XianRenReq>(Requests::LoadXianRenResp, LoadXianRenResp);
    table.RegisterTyped<XianRenBattleEndReq>(Requests::XianRenBattleEnd, XianRenBattleEnd);
    table.RegisterTyped<XianRenBuffReq>(Requests::XianRenBuff, XianRenBuff);
    table.RegisterTyped<XianRenSaoDangReq>(Requests::XianRenSaoDang, XianRenSaoDang);
    table.RegisterTyped<ZevSingleRankReq>(Requests::GetXianRenRank, GetXianRenRank);
    table.RegisterTyped<ZevMoWangReq>(Requests::LoadMoWangResp, LoadMoWangResp);
    table.RegisterTyped<ZevMoWangBattleEndReq>(Requests::MoWangBattleEnd, MoWangBattleEnd);
    table.RegisterTyped<ZevMoWangBuffReq>(Requests::MoWangBuff, MoWangBuff);
    table.RegisterTyped<ZevSingleRankReq>(Requests::GetMoWangRank, GetMoWangRank);
    table.RegisterTyped<ServerAccept>(Requests::LoadLimitBossResp, LoadLimitBossResp);
    table.RegisterTyped<ZevLimitBossBattleEndReq>(Requests::LimitBossBattleEnd, LimitBossBattleEnd);
    table.RegisterTyped<ZevSingleRankReq>(Requests::GetLimitBossRank, GetLimitBossRank);
}
} // namespace zev::devserver
