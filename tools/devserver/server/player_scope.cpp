/*
 * Loads the calling player into a PlayerScope, stores him again and builds the player record that
 * replies carry. Load fixes the account, zone and time of the request; Save writes back under that
 * same account and zone, so changes made to the state in between last only if Save is called.
 */
#include "devserver/server/player_scope.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/player_info.h"

#include <utility>

namespace zev::devserver
{
Result<PlayerScope> PlayerScope::Load(RequestContext& context)
{
    PlayerStore players(context.database, context.Stamina());
    PlayerScope p;
    // A session without a login gets account 0 here rather than an error.
    p.accountId = context.session.accountId.value_or(0);
    p.now = context.now;
    // The zone comes first because the stored state is looked up by account and zone together.
    auto zone = players.CurrentZone(p.accountId);
    if (!zone)
        return zone.error();
    p.zone = *zone;
    auto state = players.Load(p.accountId, p.zone);
    if (!state)
        return state.error();
    p.state = std::move(*state);
    // Replaces the generals of an unknown player only; a known one keeps his own, even an empty
    // list. Nothing is stored until Save.
    if (!p.state.known && context.starterGenerals)
        p.state.generals = *context.starterGenerals;
    return p;
}

Result<void> PlayerScope::Save(Database& database) const
{
    return PlayerStore(database).Save(accountId, zone, state);
}

Result<void> PlayerScope::Save(RequestContext& context) const
{
    return Save(context.database);
}

// Points into state.generals, so the caller can change the general in place; don't keep the
// pointer across additions or removals in that list.
GeneralRecord* PlayerScope::Find(std::string_view name)
{
    for (auto& g : state.generals)
        if (g.name == name)
            return &g;
    return nullptr;
}

Ref<ZevPlayerInfo> PlayerRecordOf(const PlayerState& state, const std::string& playerId)
{
    auto info = MakeRef<ZevPlayerInfo>();
    info->playerId = Text(playerId);
    info->nickName = Text(state.nickName);
    info->Level = state.level;
    info->gold = state.gold;
    info->silver = state.silver;
    info->power = state.power;
    info->maxPower = state.maxPower;
    info->zl = state.conquestMoney;
    info->todaySpendGold = TodaySpendGold(state);
    return info;
}

Ref<ZevPlayerInfo> PlayerRecordOf(const PlayerScope& p)
{
    return PlayerRecordOf(p.state, PlayerIdOf(p.accountId));
}

} // namespace zev::devserver
