#pragma once

// Test-only: the player record a reply brings, folded into the cached record as the facade folds every reply's
// player, for a case that starts from the player's figures (gold, level, VIP level, ...).

#include "api/fold_steps.h"
#include "api/state_testing.h"

#include <utility>

namespace zev::testing
{
/// A reply's player record: the cached record's values with `change` made to them, folded into the cached record
/// (whose holders see the new values). The player is there: a main sync or `ReplacePlayer` put a record in place.
template <class F> void FoldPlayerReply(ZevHttpWrapper& facade, F&& change)
{
    auto reply = MakeRef<ZevPlayerInfo>();
    reply->CopyFrom(facade.ZevPlayerInfo());
    std::forward<F>(change)(*reply);
    FoldPlayer(FacadeState(facade), reply);
}
} // namespace zev::testing
