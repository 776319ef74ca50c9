#pragma once

#include "core/ref.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zev
{
class Asset;

/// One loaded asset of the object cache with the groups that hold it. Owned by the cache.
class ObjectCacheRec final
{
public:
    [[nodiscard]] const std::shared_ptr<const Asset>& CachedObject() const { return obj; }
    void SetCachedObject(std::shared_ptr<const Asset> value) { obj = std::move(value); }
    [[nodiscard]] bool IsPermanent() const { return isPermanent; }
    /// Only ever raises the flag.
    void SetIsPermanent(bool value) { isPermanent = isPermanent || value; }
    /// Real time, in seconds, of the last addModuleName.
    [[nodiscard]] double TimeStamp() const { return timeStamp; }
    [[nodiscard]] const std::set<std::string, std::less<>>& ModuleNames() const { return moduleNames; }
    /// No group holds it and it is not permanent.
    [[nodiscard]] bool canClear() const { return moduleNames.empty() && !isPermanent; }

    /// Refreshes the time stamp and adds the group (once).
    void addModuleName(std::string_view moduleName);
    void removeModule(std::string_view moduleName);
    [[nodiscard]] bool belongModule(std::string_view moduleName) const;

    /// The first record whose object still exists and is exactly of the given type (a base type
    /// does not match); null, after an error log, for a missing list or a type that is not an asset.
    [[nodiscard]] static Ref<ObjectCacheRec> GetObjectCacheRec(const std::vector<Ref<ObjectCacheRec>>* assetCacheRecs,
                                                               std::type_index assetType);

    /// "Texture", "TemplateObject", …; the C++ name for a type that is not an asset.
    [[nodiscard]] static std::string AssetTypeName(std::type_index assetType);

private:
    std::shared_ptr<const Asset> obj;
    bool isPermanent = false;
    double timeStamp = 0;
    std::set<std::string, std::less<>> moduleNames;
};
} // namespace zev
