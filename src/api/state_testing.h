#pragma once

// Test-only: the facade's state as a main sync or an earlier reply leaves it, for fixtures that show a window over a
// player without scripting the whole reply. Tests change the facade's state here or through its named operations
// only.

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"

#include <type_traits>
#include <utility>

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
/// A main sync's rule record: the cached rules with `change` made to them, taken in place of the cached record as
/// the sync takes its reply's (what reads the rules from then on reads the new record).
template <class F> void TakeRulesReply(ZevHttpWrapper& facade, F&& change)
{
    auto rules = facade.ZevSysInfo() ? MakeRef<ZevSysInfo>(*facade.ZevSysInfo()) : MakeRef<ZevSysInfo>();
    std::forward<F>(change)(*rules);
    ReplaceRecords(facade, nullptr, std::move(rules));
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

/// A reply's player record: the cached record's values with `change` made to them, folded into the cached record
/// as the facade folds every reply's player (the record's holders see the new values). A record is in place: a main
/// sync or `ReplacePlayer` put it there.
template <class F> void FoldPlayerReply(ZevHttpWrapper& facade, F&& change)
{
    auto reply = MakeRef<ZevPlayerInfo>();
    reply->CopyFrom(facade.ZevPlayerInfo());
    std::forward<F>(change)(*reply);
    FoldPlayer(FacadeState(facade), reply);
}

/// A reply's inventory stacks, merged as the facade folds every reply's items (a stack of count 0 or less leaves).
inline void FoldItemsReply(ZevHttpWrapper& facade, const List<Ref<ZevPackageItemInfo>>& items)
{
    FoldItems(FacadeState(facade), items);
}
/// A reply's general summaries, merged into the general cache as the facade folds every reply's generals.
inline void FoldGeneralsReply(ZevHttpWrapper& facade, const List<Ref<WuJiangBase>>& generals)
{
    FoldGenerals(FacadeState(facade), generals);
}
/// A reply's main formation: the cached formation with `change` made to it, copied onto the cached one as the facade
/// folds every reply's formation.
template <class F> void FoldFormationReply(ZevHttpWrapper& facade, F&& change)
{
    auto reply = MakeRef<ZevFormation>();
    if (const Ref<ZevFormation>& cached = facade.State().wuJCache->formation)
        reply->CopyFrom(cached);
    std::forward<F>(change)(*reply);
    FoldFormation(FacadeState(facade), reply);
}

/// One per-player value as the reply or the screen that sets it would leave it (a cached reply, a cue, the hosted
/// fights' counts), for a case that starts there.
template <class V>
void SetPlayerField(ZevHttpWrapper& facade, V FacadePlayerFields::*field, std::type_identity_t<V> value)
{
    FacadeFields(facade).*field = std::move(value);
}
/// One entry more in a per-player list, as the reply that brings the list would leave it.
template <class T>
void AddToPlayerList(ZevHttpWrapper& facade, List<T> FacadePlayerFields::*list, std::type_identity_t<T> item)
{
    (FacadeFields(facade).*list).Add(std::move(item));
}
/// The hosted fight series as the series' start leaves it: hosting, no stop asked, the fights and refreshes left,
/// the fights already started and whether the opponents' conditions were chosen.
inline void StartHosting(ZevHttpWrapper& facade, int32_t fightsLeft, int32_t fightsStarted, int32_t refreshesLeft,
                         bool oppConditionSelected)
{
    FacadePlayerFields& fields = FacadeFields(facade);
    fields.InHostingFight = true;
    fields.StopHostingFight = false;
    fields.HostingFightCount = fightsLeft;
    fields.HostingHadFightCount = fightsStarted;
    fields.HostingRefreshCount = refreshesLeft;
    fields.OppConditionSelected = oppConditionSelected;
}
} // namespace zev::testing
