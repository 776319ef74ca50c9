#pragma once

// Test-only: the facade's state as a main sync leaves it, for fixtures that show a window over a player without
// scripting the sync's whole reply. Tests change the facade's state here or through its named operations only.

#include "api/facade_fields.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

namespace zev::testing
{
/// The records a main sync's reply brings, in place of the cached ones; a null record keeps the cached one.
inline void ReplaceRecords(ZevHttpWrapper& facade, Ref<ZevPlayerInfo> player, Ref<ZevSysInfo> rules = nullptr)
{
    PlayerState& state = FacadeState(facade);
    if (player)
        state.playerInfo = std::move(player);
    if (rules)
        state.sysInfo = std::move(rules);
}
/// A fresh rule record, as a reply with the server's default rules brings it.
inline void ReplaceRules(ZevHttpWrapper& facade)
{
    ReplaceRecords(facade, nullptr, MakeRef<ZevSysInfo>());
}
/// A fresh player record, as a reply for a new player brings it.
inline void ReplacePlayer(ZevHttpWrapper& facade)
{
    ReplaceRecords(facade, MakeRef<ZevPlayerInfo>());
}
/// The main data filled the caches: a main load answers from them without asking the server.
inline void MarkMainDataSynced(ZevHttpWrapper& facade)
{
    FacadeState(facade).isInited = true;
}
/// The main sync after the login put the player into the game.
inline void MarkEnteredGame(ZevHttpWrapper& facade)
{
    FacadeSession(facade).isEnteredGame = true;
}
} // namespace zev::testing
