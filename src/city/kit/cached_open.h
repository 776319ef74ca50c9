#pragma once

#include "engine/base/handle.h"
#include "resources/object_cache.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev::kit
{
/// A window's opening that needs its row templates first: caches `templates` in the window's group (`W::Group`),
/// then binds the window with `bind` (a member function) if it is still there, and finishes the opening either way.
/// Without an object cache it binds at once.
template <class W, class Bind>
void CacheThenBind(W& window, std::vector<std::string> templates, Bind bind, std::function<void()> onFinished)
{
    const Handle<W> self(window);
    auto loaded = [self, bind, onFinished = std::move(onFinished)]
    {
        if (W* w = self.Get())
            (w->*bind)();
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, W::Group, nullptr, std::move(loaded), std::move(templates));
    else
        loaded();
}

/// The same for a window whose load finishes the opening itself: `load` gets `onFinished`, which runs alone when
/// the window is gone by the time the templates are in.
template <class W, class Load>
void CacheThenLoad(W& window, std::vector<std::string> templates, Load load, std::function<void()> onFinished)
{
    const Handle<W> self(window);
    auto loaded = [self, load, onFinished = std::move(onFinished)]
    {
        if (W* w = self.Get())
            (w->*load)(onFinished);
        else if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, W::Group, nullptr, std::move(loaded), std::move(templates));
    else
        loaded();
}
} // namespace zev::kit
