/*
 * Caches a window group together with the received-item cell, or runs the callback at once without
 * a cache, and tests whether a parameter holds an action.
 */
#include "events/gifts/pay_gift_steps.h"

#include "city/city_hooks.h"
#include "resources/object_cache.h"

#include <utility>

namespace zev::events
{
void CacheGroup(const char* group, std::function<void()> loaded)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

bool IsAction(const Variant& par)
{
    return static_cast<bool>(ParAction(par));
}
} // namespace zev::events
