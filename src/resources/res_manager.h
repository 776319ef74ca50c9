#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "engine/assets/asset.h"
#include "engine/base/result.h"
#include "engine/routine.h"
#include "resources/cached_bundle_info.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zev
{
class HttpClient;
class Manifest;
class ResourcePack;
class TextAsset;

/// The bundle manager: maps asset names to asset paths and bundles through the configuration
/// bundle's three files, loads bundles with their dependencies from the persistent folder (or
/// downloads them), and unloads those that no module uses any more. A singleton on the scene
/// object "ResManager", made by the start-up chain; lives until its Engine ends. Main thread only:
/// every load is a routine advanced once per frame.
class ResManager final : public SingletonBehaviour<ResManager>
{
public:
    using BundleCallback = std::function<void(std::shared_ptr<ResourcePack>)>;

    /// Module of the configuration bundle (not permanent).
    static constexpr std::string_view GlobalResModule = "GlobalRes";
    /// Module of the script and schema bundles (permanent); no object-cache group has this name.
    static constexpr std::string_view ScriptsModule = "ScriptsRes";

    // Start-up, mapping files and look-ups.

    /// Start-up: the manifest, the configuration bundle's three files, the script and schema
    /// bundles; a second run does nothing.
    Routine Init();
    [[nodiscard]] bool IsInitialized() const { return Initialized; }

    /// The asset path of a name ("@" removed, letter case ignored), or "" after an error log.
    [[nodiscard]] std::string AssetPathByAssetName(std::string_view assetName) const;
    /// The bundle of a name, not yet lower-cased; "" for an unmapped name.
    [[nodiscard]] std::string BundlePathByAssetName(std::string_view assetName) const;
    /// The asset of the path's file name (without extension) and of kind T from an open bundle.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> LoadAsset(std::string_view assetPath, ResourcePack* bundle) const
    {
        return std::static_pointer_cast<const T>(LoadAssetOfKind(assetPath, bundle, T::Kind));
    }
    [[nodiscard]] std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view assetPath,
                                                                 ResourcePack* bundle) const;
    /// The bytes of the script mapped as luaName + ".lua"; empty when unmapped or missing.
    [[nodiscard]] std::vector<uint8_t> loadLua(std::string_view luaName) const;
    /// Whether the mapping names the asset; unlike the loads, a miss is not an error.
    [[nodiscard]] bool HasAsset(std::string_view assetName) const;
    /// The bytes of a schema file; empty when unmapped or missing.
    [[nodiscard]] std::vector<uint8_t> loadPb(std::string_view pbName) const;
    /// The file names (ending in ".pb") of every schema in the schema bundle, in its order.
    [[nodiscard]] std::vector<std::string> pbNames() const;
    /// The file name of a path without its last six characters (".bytes").
    [[nodiscard]] static std::string splitName(std::string_view fullPath);
    /// The manager's own list of local resource names (shared, not a copy).
    [[nodiscard]] List<std::string> GetLocalResourcesList() const { return _localResourcsNames; }
    /// Reads "haveUpFileInfo.txt" of the persistent folder into HaveUpFiles.
    void InitUpFileInfo();

    /// The mapping files' readers, applied to their texts (the start-up reads them from the
    /// configuration bundle).
    void LoadAssetMapping(std::string_view text);
    void loadSingleBuildBundleDirs(std::string_view text);
    void LoadLocalResources(std::string_view text);

    [[nodiscard]] const std::string& DownBundlePath() const { return _downBundlePath; }
    /// Stores the address followed by "/".
    void SetDownBundlePath(std::string_view value);

    // Loading, download, modules and release.

    /// Loads the bundle after its dependencies (in manifest order), then calls onComplete once with
    /// the bundle, or with null when it could not be loaded. Run it as a routine.
    Routine LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanet, BundleCallback onComplete);
    /// Downloads a bundle, hands it to onLoadEnd (null after the last failed attempt) and saves it.
    /// Attempts are bounded (downloadAttempts) with a growing pause between them.
    Routine DownBundle(std::string downPath, std::filesystem::path savePath, BundleCallback onLoadEnd);
    /// Adds the module and permanence to the bundle and its dependencies; false as soon as one of
    /// them is not loaded.
    bool refreshBundleModule(std::string_view bundleName, std::string_view moduleName, bool keepPermanet);
    /// Releases the module from its bundles and unloads those no module uses; nothing unless clearCached.
    void UnloadBundleInModule(std::string_view moduleName, bool clearCached);
    void clearUselessBundle();
    /// Unloads the named bundles that no module uses and that were idle longer than canClearSince.
    void ClearUselessBundles(const std::unordered_set<std::string>& set);
    void doClearBundles(const std::vector<std::string>& bundleNameList);
    [[nodiscard]] int32_t bundleCount() const { return static_cast<int32_t>(_haveLoadedBundleDict.size()); }
    [[nodiscard]] static Result<std::filesystem::path> GetBundlePath(std::string_view bundleName);

    /// The loaded bundle's record (lower-case name), or null.
    [[nodiscard]] Ref<CachedBundleInfo> LoadedBundle(std::string_view bundleName) const;
    [[nodiscard]] bool IsLoading(std::string_view bundleName) const;

    /// The client that downloads bundles; its owner polls it every frame. Without one, a missing
    /// bundle fails as if no download address were set.
    void SetHttpClient(std::shared_ptr<HttpClient> client) { httpClient = std::move(client); }

    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& AssetMappingArray() const
    {
        return _assetMappingArray;
    }
    [[nodiscard]] const std::vector<std::string>& SingleBuildBundleDirs() const { return _singleBuildBundleDirs; }
    [[nodiscard]] const std::shared_ptr<const Manifest>& manifest() const { return _manifest; }

    std::vector<std::string> HaveUpFiles;
    bool bInFight = false;
    bool bInGame = false;
    /// Seconds of idleness before ClearUselessBundles may unload a bundle.
    float canClearSince = 180;
    /// Download attempts per bundle before the load fails to its caller.
    int32_t downloadAttempts = 4;
    /// The pause before the second attempt is a whole number of seconds in this range; each later
    /// pause doubles, up to maxDownloadPause.
    int32_t minDownloadPause = 5;
    int32_t maxDownloadPause = 9;
    int32_t maxDownloadPauseCap = 60;

private:
    [[nodiscard]] std::shared_ptr<const Asset> LoadAssetOfKind(std::string_view assetPath, ResourcePack* bundle,
                                                               AssetKind kind) const;
    Routine LoadManifest();
    Routine LoadConfigs();
    Routine LoadPermanentBundle(std::string assetName, std::shared_ptr<ResourcePack>* into);
    /// Lower-case names of the bundle's dependencies, asked once per bundle.
    const std::vector<std::string>& Dependencies(const std::string& lowerName);
    void AddRecord(const std::string& lowerName, std::shared_ptr<ResourcePack> bundle, std::string_view moduleName,
                   bool keepPermanet);

    std::unordered_map<std::string, Ref<CachedBundleInfo>> _haveLoadedBundleDict;
    std::unordered_map<std::string, std::string> _bundleMappingDict; // ASCII-lower name → path
    std::vector<std::pair<std::string, std::string>> _assetMappingArray;
    List<std::string> _localResourcsNames = List<std::string>::New();
    std::unordered_map<std::string, std::vector<std::string>> _bundleDependencyInfoCaches;
    std::vector<std::string> _singleBuildBundleDirs;
    std::shared_ptr<ResourcePack> _manifestBundle;
    std::shared_ptr<const Manifest> _manifest;
    std::shared_ptr<ResourcePack> _luaBundle;
    std::shared_ptr<ResourcePack> _pbBundle;
    std::string _downBundlePath;
    bool Initialized = false;
    std::unordered_set<std::string> _loadingBundles;
    std::shared_ptr<HttpClient> httpClient;
    std::minstd_rand pauseRandom{20260101};
};
} // namespace zev
