/*
 * Adds sample defeats to a player's fight records: one kind for the arena defence, one for the
 * king defence. Both functions first get the attacker's account from SampleNeighbour, then write
 * the record, and hand back the first error they meet. On success they return a sentence saying
 * what was set.
 */
#include "devserver/modes/pvp_sample_state.h"

#include "devserver/devstate/sample_neighbour.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int64_t RanksLost = 1; // the defence's rank change as the records tell it
} // namespace

Result<std::string> RecordArenaAttack(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    // On the ladder, so that the records' detail finds his team.
    if (auto rank = ArenaRankOf(context.database, *id, player.zone); !rank)
        return rank.error();
    // The row belongs to the defender: account_id is the player, while opponent holds the sample
    // player's id. Zeros for win, my_challenge and revenged mark a lost defence not yet answered.
    if (auto recorded = context.database.Execute(
            "INSERT INTO arena_records (account_id, zone, opponent, opponent_name, win, rank_change, my_challenge, "
            "revenged, hurt) VALUES (?, ?, ?, ?, 0, ?, 0, 0, NULL)",
            {player.accountId, player.zone, PlayerIdOf(*id), name, -RanksLost});
        !recorded)
        return recorded.error();
    return "\"" + name + "\" beat the arena defence";
}

Result<std::string> RecordKingDefenceLost(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    // The attacker's account goes before the player's.
    if (auto recorded = RecordKingAttack(context.database, *id, player.accountId, player.zone); !recorded)
        return recorded.error();
    return "\"" + name + "\" beat the king defence";
}
} // namespace zev::devserver
