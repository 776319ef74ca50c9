/*
 * Parks scene objects in lists by name and hands them out again, last in first out. ZevCache fills
 * a list and ZevGet drains it, while ZevClear and ZevRecycle empty the whole map. The lists hold
 * handles, so an object destroyed elsewhere leaves a stale entry behind.
 */
#include "resources/zev_decorated_cache.h"

#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"

namespace zev
{
void ZevDecoratedCache::ZevCache(GameObject& gb)
{
    gb.transform().SetParent(nullptr);
    gb.SetActive(false);
    // The list is chosen by the object's name at this moment, and ZevGet must be asked for that
    // same name.
    cache[gb.name].push_back(Handle<GameObject>(gb));
}

GameObject* ZevDecoratedCache::ZevGet(std::string_view gbName)
{
    const auto it = cache.find(gbName);
    if (it == cache.end())
        return nullptr;
    // Objects destroyed meanwhile are skipped.
    while (!it->second.empty())
    {
        Handle<GameObject> last = it->second.back();
        // Popping before the check drops stale handles too, so the loop ends.
        it->second.pop_back();
        if (GameObject* object = last.Get())
            return object;
    }
    return nullptr;
}

void ZevDecoratedCache::ZevClear()
{
    for (auto& [name, objects] : cache)
        for (const Handle<GameObject>& object : objects)
            LocalUtils::Utils::Free(object);
    cache.clear();
}

void ZevDecoratedCache::ZevRecycle()
{
    ObjectCache* objectCache = ObjectCache::instance();
    for (auto& [name, objects] : cache)
        for (const Handle<GameObject>& object : objects)
            if (GameObject* live = object.Get())
            {
                // Without an object cache instance the object is destroyed instead.
                if (objectCache)
                    objectCache->Recycle(live);
                else
                    LocalUtils::Utils::Free(object);
            }
    cache.clear();
}

ZEV_REGISTER_TYPE(ZevDecoratedCache);
} // namespace zev
