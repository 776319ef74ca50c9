/*
 * Runs a continuation once a row template has been handed to the object cache, and ties a tap on
 * the shared shade to a window's own close routine.
 */
#include "nationwar/countrywar/member_team_common.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

namespace zev::memberteam
{
void CacheThen(const std::string& group, const Text& templateName, std::function<void()> then)
{
    // With no cache the continuation runs inside this call, so a caller must have its state ready
    // before calling.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {templateName.str()});
    else
        then();
}

void BindShadeTo(UIManager& window, std::function<void(UIManager&, const Variant&)> close)
{
    // The stored callback can outlive the window, so it holds a handle and looks the window up at
    // the tap instead of keeping the reference.
    const Handle<UIManager> self(window);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self, close = std::move(close)](Handle<GameObject> sender)
            {
                if (UIManager* w = self.Get())
                    close(*w, Variant(sender));
            });
}
} // namespace zev::memberteam
