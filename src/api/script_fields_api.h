#pragma once

// What the script bridge changes of the facade's per-player fields and its caches beyond the facade's other
// operations: the values the scripts mirror, the caches' updates a script asks for, and the hosted series' and the
// beast boss hint's own changes.

#include "api/zev_http_wrapper.h"

#include <utility>

namespace zev
{
/// The hosted fight series ended: not hosting, no stop asked, no fight or win counted.
void ClearHosting(ZevHttpWrapper& facade);
/// The beast boss hint's feeding count and one boss's status, when a hint is cached.
void SetTherionBossFeedNum(ZevHttpWrapper& facade, int32_t feedNum);
void SetTherionBossStatus(ZevHttpWrapper& facade, const Text& name, int32_t status);

namespace script_fields
{
// Only the two forms below use these.
FacadePlayerFields& Mirrored(ZevHttpWrapper& facade);
PlayerState& Caches(ZevHttpWrapper& facade);
} // namespace script_fields

/// A value the scripts mirror: a script's write stores it and nothing else follows.
template <class V, class U> void StoreMirroredValue(ZevHttpWrapper& facade, V FacadePlayerFields::*field, U&& value)
{
    script_fields::Mirrored(facade).*field = std::forward<U>(value);
}
/// A script's cache update: one cache operation over the player state; its answer is the script's.
template <class R, class... P, class... A>
R UpdateCaches(ZevHttpWrapper& facade, R (*operation)(PlayerState&, P...), A&&... args)
{
    return operation(script_fields::Caches(facade), std::forward<A>(args)...);
}
} // namespace zev
