#pragma once

// The facade's per-player fields for the facade's own operations (src/api), its script bridge and tests. Windows
// never include this: they read the fields through `ZevHttpWrapper::PlayerFields()` and change them through its
// named operations.

#include "api/zev_http_wrapper.h"

namespace zev
{
struct FacadeFieldsAccess final
{
    static FacadePlayerFields& Of(ZevHttpWrapper& facade) { return facade; }
    static const FacadePlayerFields& Of(const ZevHttpWrapper& facade) { return facade; }
};

[[nodiscard]] inline FacadePlayerFields& FacadeFields(ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::Of(facade);
}
[[nodiscard]] inline const FacadePlayerFields& FacadeFields(const ZevHttpWrapper& facade)
{
    return FacadeFieldsAccess::Of(facade);
}
} // namespace zev
