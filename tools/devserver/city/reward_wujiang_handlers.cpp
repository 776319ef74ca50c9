/*
 * Hands out the reward general's souls at most once per day number and tells the player how many
 * he holds. Claim loads the caller, compares the stored day with the day of the request's clock,
 * adds souls and stores the day if they differ, then reads the total back for the reply. The table
 * player_reward_wujiang keeps one row per account and zone, which the upsert relies on.
 */
#include "devserver/city/reward_wujiang_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/generals_detail.h"

namespace zev::devserver
{
namespace
{

// Rounds down for negative times too, where plain division would round towards zero. For -1 it
// computes -DayMs / DayMs = -1, so the last millisecond before the epoch is not counted into day
// 0.
int64_t DayOf(int64_t ms)
{
    return ms >= 0 ? ms / DayMs : (ms - DayMs + 1) / DayMs;
}

ReplyOf<ZevRewardWuJiangResp> Claim(RequestContext& context, int64_t now)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    Database& db = context.database;
    auto rows = db.Query("SELECT day FROM player_reward_wujiang WHERE account_id = ? AND zone = ?",
                         {player->accountId, player->zone});
    if (!rows)
        return ServerFailure(context.name, rows.error());
    const int64_t today = DayOf(now);
    ZevRewardWuJiangResp reply;
    reply.rewardWuJiangStatus = 1;
    GeneralRecord general;
    general.name = RewardWuJiangRules::General;
    // A player without the general still gets a summary, built from a record that holds only the
    // name.
    if (const GeneralRecord* owned = player->Find(RewardWuJiangRules::General))
        general = *owned;
    reply.info = SummaryOf(general);
    reply.info->isWuJiang = player->Find(RewardWuJiangRules::General) != nullptr;
    // No row means no claim yet, and the test is for equality, so any other stored day allows a
    // claim.
    const bool claimedToday = !rows->empty() && SqlInt(rows->front()[0], -1) == today;
    if (!claimedToday)
    {
        if (auto added = AddSouls(db, player->accountId, player->zone, RewardWuJiangRules::General,
                                  RewardWuJiangRules::DailySouls);
            !added)
            return ServerFailure(context.name, added.error());
        if (auto kept = db.Execute("INSERT INTO player_reward_wujiang VALUES (?, ?, ?) ON CONFLICT (account_id, zone) "
                                   "DO UPDATE SET day = excluded.day",
                                   {player->accountId, player->zone, today});
            !kept)
            return ServerFailure(context.name, kept.error());
        reply.success = true;
    }
    // Read after the souls were added, so a first claim already shows its own souls.
    auto souls = StoredSouls(db, player->accountId, player->zone, RewardWuJiangRules::General);
    if (!souls)
        return ServerFailure(context.name, souls.error());
    reply.info->soulCount = static_cast<int32_t>(*souls);
    return ReplyOf(reply);
}
} // namespace

void RegisterRewardWuJiangHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::RewardWuJiang, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevRewardWuJiangResp>
                                      { return Claim(context, context.now); });
}
} // namespace zev::devserver
