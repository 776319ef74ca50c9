#include "legion/war/war_window_steps.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev::legionwar
{
void BindShadeClose(std::function<void()> close)
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction([close = std::move(close)](Handle<GameObject>) { close(); });
}

void Cache(const char* group, const char* asset, std::function<void()> then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {asset});
    else
        then();
}
} // namespace zev::legionwar
