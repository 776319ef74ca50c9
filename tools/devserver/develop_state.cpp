/*
 * Loads a player for one request, lets a handler change his generals, saves him and builds the
 * records for the reply. A handler calls Load, edits what Find returns, then calls Save; the edits
 * live only in the loaded copy until then. The record builders read that copy, so they show
 * changes whether or not they have been saved.
 */
#include "devserver/develop_state.h"

#include "devserver/account_store.h"
#include "devserver/handler_table.h"
#include "devserver/session_table.h"
#include "devserver/wire.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"

namespace zev::devserver
{
Result<DevelopPlayer> DevelopPlayer::Load(RequestContext& context)
{
    PlayerStore players(context.database);
    DevelopPlayer player;
    player.accountId = context.session.accountId.value_or(0);
    auto zone = players.CurrentZone(player.accountId);
    if (!zone)
        return zone.error();
    player.zone = *zone;
    auto state = players.Load(player.accountId, player.zone);
    if (!state)
        return state.error();
    player.state = std::move(*state);
    // Only a player without stored state gets the starter team; a known one with no generals keeps
    // none. The team is not stored until Save.
    if (!player.state.known && context.starterGenerals)
        player.state.generals = *context.starterGenerals;
    return player;
}

// Writes the whole state back to the zone found by Load, without looking the current zone up
// again.
Result<void> DevelopPlayer::Save(RequestContext& context) const
{
    return PlayerStore(context.database).Save(accountId, zone, state);
}

// The pointer leads into state.generals, so edits through it are saved, but adding or removing
// generals may invalidate it.
GeneralRecord* DevelopPlayer::Find(std::string_view name)
{
    for (auto& g : state.generals)
        if (g.name == name)
            return &g;
    return nullptr;
}

Ref<WuJiangBase> SummaryOf(const GeneralRecord& g)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(g.name);
    general->level = g.level;
    general->star = g.star;
    general->isWuJiang = true;
    general->fight = g.fight;
    general->breakLevel = g.breakLevel;
    // The three pieces have no levels of their own in the record: break level 2 and equipment
    // level 8 show on each of them.
    general->weaponBreakLevel = general->armBreakLevel = general->accBreakLevel = g.breakLevel;
    general->weaponLevel = general->armLevel = general->accLevel = g.equipLevel;
    return general;
}

Ref<ZevWuJiang> DetailOf(const GeneralRecord& g)
{
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text(g.name);
    detail->detail->level = g.level;
    detail->detail->star = g.star;
    detail->detail->fight = g.fight;
    // Relies on MakeRef having filled in the pieces and their details, as none are created here.
    for (Ref<ZevEquipment>* piece : {&detail->weapon, &detail->cloth, &detail->accessory})
    {
        (*piece)->detail->level = g.equipLevel;
        (*piece)->detail->breakLevel = g.breakLevel;
    }
    return detail;
}

Ref<ZevPlayerInfo> PlayerRecordOf(const DevelopPlayer& player)
{
    auto info = MakeRef<ZevPlayerInfo>();
    info->playerId = Text(PlayerIdOf(player.accountId));
    info->nickName = Text(player.state.nickName);
    info->Level = player.state.level;
    info->gold = player.state.gold;
    info->silver = player.state.silver;
    return info;
}

// The cause goes to the log only; the client gets a fixed text.
HandlerReply StoreFailure(std::string_view request, const Error& error)
{
    LogError("devserver: " + std::string(request) + ": " + error.message);
    return HandlerReply::Error(ServerCode::unkownError, "the player cannot be read");
}
} // namespace zev::devserver
