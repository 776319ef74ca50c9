/*
 * Answers whether the general list needs its red dot by asking the cached generals one by one, and
 * plugs that answer into the facade's hook.
 */
#include "generals/cards/wujiang_hints.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/generals.h"

namespace zev
{
bool ZevAnyWuJiangHint()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const auto& source = facade->WuJiangSource();
    // Null entries are skipped and the first hint found ends the search; an empty cache gives
    // false.
    for (const auto& general : facade->State().wuJCache->wuJiangs)
        if (general && general->Hint(source))
            return true;
    return false;
}

void RegisterWuJiangHints()
{
    HintHooks::hasJiangCe = [] { return ZevAnyWuJiangHint(); };
}
} // namespace zev
