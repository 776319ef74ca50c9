#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class ResourcePack;

/// One loaded bundle with the modules (object-cache groups) that use it. Held by the bundle
/// manager from load to release.
class CachedBundleInfo final
{
public:
    explicit CachedBundleInfo(std::shared_ptr<ResourcePack> bundle) : bundle(std::move(bundle)) {}

    [[nodiscard]] const std::shared_ptr<ResourcePack>& CachedBundle() const { return bundle; }
    void SetCachedBundle(std::shared_ptr<ResourcePack> value) { bundle = std::move(value); }
    [[nodiscard]] bool IsPermanet() const { return KeepPermanet; }
    /// Only ever raises the flag: a permanent bundle stays permanent.
    void SetIsPermanet(bool value) { KeepPermanet = KeepPermanet || value; }
    /// Real time, in seconds, of the last addModule.
    [[nodiscard]] double TimeStamp() const { return timeStamp; }
    [[nodiscard]] const std::vector<std::string>& ModuleNames() const { return moduleNames; }

    /// Refreshes the time stamp, then adds the module once.
    void addModule(std::string_view moduleName);
    void removeModule(std::string_view moduleName);
    [[nodiscard]] bool belongModule(std::string_view moduleName) const;
    /// No module uses it and it is not permanent.
    [[nodiscard]] bool canClear() const { return moduleNames.empty() && !KeepPermanet; }

private:
    std::shared_ptr<ResourcePack> bundle;
    std::vector<std::string> moduleNames;
    bool KeepPermanet = false;
    double timeStamp = 0;
};
} // namespace zev
