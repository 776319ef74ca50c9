/*
 * Loads the flag row asset, then finishes a window's opening and fills its flag list, and ties a
 * click on the shade to a window's close handler.
 */
#include "legion/flag_window_steps.h"

#include "engine/base/variant.h"
#include "legion/zev_legion_flag.h"
#include "legion/zev_legion_flag_list.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
namespace legion
{
void CacheThen(const char* group, std::function<void()> then)
{
    // Without a cache the step runs at once, so the opening still completes.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {"ui_item_chooseFlag"});
    else
        then();
}

void ShowFlagsCached(const char* group, Handle<ZevLegionFlagList> list, std::function<void()> onFinished)
{
    // The flags are collected now, but the list handle is resolved only after caching and
    // onFinished, when the list may be gone.
    CacheThen(group,
              [list = std::move(list), flags = ZevLegionFlags(), onFinished = std::move(onFinished)]
              {
                  if (onFinished)
                      onFinished();
                  if (ZevLegionFlagList* shown = list.Get())
                      shown->UpdateList(flags, 0, false);
              });
}

void BindShadeTo(UIManager& window, std::function<void(const Variant&)> close)
{
    // With no shade present, nothing is bound.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction([close = std::move(close)](Handle<GameObject> sender)
                                          { close(Variant(sender)); });
    (void)window;
}
} // namespace legion
} // namespace zev
