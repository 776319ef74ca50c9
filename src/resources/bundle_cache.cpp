/*
 * Keeps open bundles by name with the real time of their last use, and unloads those left idle.
 * Only AddCache and UpdateBundle renew that time; FindBundle and GetBundleCacheRec merely look, so
 * a caller that keeps using a bundle must update it or GarbageCollect will take it.
 */
#include "resources/bundle_cache.h"

#include "engine/assets/resource_pack.h"
#include "engine/time.h"

#include <vector>

namespace zev
{
bool BundleCacheRec::IsDated() const
{
    // The limit itself is not dated: with lastTime 100, a record is kept at 400 and dated just
    // after.
    return Time::realTime() - lastTime > DatedTime;
}

void BundleCache::AddCache(std::string_view name, std::shared_ptr<ResourcePack> bundle)
{
    auto found = records.find(name);
    if (found == records.end())
    {
        auto rec = MakeRef<BundleCacheRec>();
        rec->bundle = std::move(bundle);
        found = records.emplace(std::string(name), std::move(rec)).first;
    }
    found->second->lastTime = Time::realTime();
}

std::shared_ptr<ResourcePack> BundleCache::FindBundle(std::string_view name) const
{
    const auto found = records.find(name);
    return found == records.end() ? nullptr : found->second->bundle;
}

Ref<BundleCacheRec> BundleCache::GetBundleCacheRec(std::string_view name) const
{
    const auto found = records.find(name);
    return found == records.end() ? nullptr : found->second;
}

void BundleCache::UpdateBundle(std::string_view name)
{
    const auto found = records.find(name);
    if (found != records.end())
        found->second->lastTime = Time::realTime();
}

bool BundleCache::canRecycle(const Ref<BundleCacheRec>&) const
{
    return true;
}

void BundleCache::GarbageCollect(bool force)
{
    std::vector<std::string> names;
    for (const auto& [name, rec] : records)
        if (force || (rec->IsDated() && canRecycle(rec)))
            names.push_back(name);
    // Names are gathered first because erasing inside the loop over records would invalidate its
    // iterator.
    for (const auto& name : names)
    {
        const auto found = records.find(name);
        // Other holders of the shared pointer do not prevent the unload.
        if (found->second->bundle)
            found->second->bundle->Unload(true);
        records.erase(found);
    }
}
} // namespace zev
