#pragma once

#include "core/ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zev
{
class ResourcePack;

/// One open bundle of the bundle cache and when it was last added or updated.
struct BundleCacheRec
{
    static constexpr float DatedTime = 300;

    /// More than DatedTime seconds of real time since lastTime.
    [[nodiscard]] bool IsDated() const;

    std::shared_ptr<ResourcePack> bundle;
    float lastTime = 0; ///< seconds of real time
};

/// Open bundles by name, dropped after DatedTime idle seconds. Owned by the resource manager;
/// main thread only.
class BundleCache final
{
public:
    /// A new name gets a record; a known one keeps its first bundle. Either way the time is now.
    void AddCache(std::string_view name, std::shared_ptr<ResourcePack> bundle);
    [[nodiscard]] std::shared_ptr<ResourcePack> FindBundle(std::string_view name) const;
    [[nodiscard]] Ref<BundleCacheRec> GetBundleCacheRec(std::string_view name) const;
    void UpdateBundle(std::string_view name);
    [[nodiscard]] bool canRecycle(const Ref<BundleCacheRec>& rec) const;
    /// Unloads (with everything loaded from them) and forgets every bundle when forced, else the
    /// dated ones.
    void GarbageCollect(bool force);

private:
    std::map<std::string, Ref<BundleCacheRec>, std::less<>> records;
};
} // namespace zev
