#pragma once

// The facade's per-player fields, its player state and its session fields for the facade's own operations
// (src/api) only (CTest `window_spelling` holds it, and `layercheck.src` for the library code): everything else
// reads them through `ZevHttpWrapper::PlayerFields()` and `State()` and changes them through its named operations
// (the script bridge through script_fields_api.h); tests change them through `api/state_testing.h`.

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
