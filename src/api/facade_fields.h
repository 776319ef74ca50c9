#pragma once

// The facade's per-player fields, its player state and its session fields for the facade's own operations
// (src/api). Nothing else includes this but the files `scripts/facade_fields_pending.txt` names (CTest
// `window_spelling`): windows read the fields through `ZevHttpWrapper::PlayerFields()` and `State()` and change them
// through its named operations; tests change the state through `api/state_testing.h`.

#include "api/zev_http_wrapper.h"

namespace zev
{
struct FacadeFieldsAccess final
{
    static FacadePlayerFields& Of(ZevHttpWrapper& facade) { return facade; }
    static const FacadePlayerFields& Of(const ZevHttpWrapper& facade) { return facade; }
    static FacadeSessionFields& SessionOf(ZevHttpWrapper& facade) { return facade; }
    static const FacadeSessionFields& SessionOf(const ZevHttpWrapper& facade) { return facade; }
};

[[nodiscard]] inline FacadePlayerFields& FacadeFields(ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::Of(facade);
}
[[nodiscard]] inline const FacadePlayerFields& FacadeFields(const ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::Of(facade);
}
/// The player state and the session's fields, for the facade's own operations.
[[nodiscard]] inline FacadeSessionFields& FacadeSession(ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::SessionOf(facade);
}
[[nodiscard]] inline const FacadeSessionFields& FacadeSession(const ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::SessionOf(facade);
}
[[nodiscard]] inline PlayerState& FacadeState(ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::SessionOf(facade).state;
}
[[nodiscard]] inline const PlayerState& FacadeState(const ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::SessionOf(facade).state;
}
} // namespace zev
