#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "engine/assets/assets.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "resources/busy_indicator_hooks.h"
#include "resources/object_cache_rec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zev
{
class Asset;
class AnimationClip;
class AudioClip;
class Font;
class GameObject;
class Material;
class ResourcePack;
class TextAsset;
class Texture;
class Transform;
struct TemplateComponent;

/// The one service through which the client gets its assets: names are cached under a group,
/// their bundles loaded through the bundle manager, templates instantiated and pooled, and groups
/// released. A singleton on the scene object "ObjectCache"; lives until its Engine ends. Main
/// thread only; loads and the periodic clean-up are routines on this component.
class ObjectCache final : public SingletonBehaviour<ObjectCache>
{
public:
    using ProgressCallback = std::function<void(float)>;
    using FinishedCallback = std::function<void()>;

    void AfterAwake() override;

    // Loading.

    /// Caches the names (every "@" removed) under the group; onCaching gets progress values (above
    /// 0.2 as bundles arrive, finally 1), onfinished is called once at the end. When every name is
    /// cached already, onfinished runs before this returns.
    void CacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching, FinishedCallback onfinished,
                     std::vector<std::string> assetNames);
    void CacheAssets(ProgressCallback onCaching, FinishedCallback onfinished, std::vector<std::string> assetNames);
    void LuaCacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                        FinishedCallback onfinished, std::vector<std::string> assetNames);

    // Instances.

    /// An instance of the cached template named so: the last pooled one (it stays under the warm-up
    /// root, scale reset to 1), else a new one under the parent given (none: the scene root), named
    /// exactly as the asset. Null after an error log when the name is not cached as a template.
    GameObject* CreateObject(std::string_view name, bool createActive = true, Transform* parent = nullptr);
    /// Pools an instance of a cached name (once, however often it is recycled), else destroys it;
    /// comp, a component of go, is destroyed first.
    void Recycle(GameObject* go, Component* comp = nullptr);
    /// Fills the pool of name up to count inactive instances.
    void WarmupObject(std::string_view name, int32_t count);
    /// The parent of every pooled instance, kept across scene loads; made on first use.
    GameObject& WarmUpRoot();
    [[nodiscard]] int32_t PoolCount(std::string_view name) const;

    // Look-ups (the asset must have been cached).

    [[nodiscard]] Ref<ObjectCacheRec> GetSharedObject(std::string_view name, std::type_index assetType);
    [[nodiscard]] std::shared_ptr<const Asset> SharedObject(std::string_view assetPath, std::type_index assetType);
    /// No look-up: a new empty asset that no record holds; null after "null name Asset" for an empty name.
    [[nodiscard]] std::shared_ptr<const Asset> SharedObject(std::string_view name);
    [[nodiscard]] std::shared_ptr<const Asset> SharedObjectByType(std::string_view assetPath, std::type_index assetType)
    {
        return SharedObject(assetPath, assetType);
    }
    template <class T> [[nodiscard]] std::shared_ptr<const T> SharedObject(std::string_view assetName)
    {
        return std::dynamic_pointer_cast<const T>(SharedObject(assetName, typeid(T)));
    }
    [[nodiscard]] std::shared_ptr<const AudioClip> SharedAudioClip(std::string_view name);
    [[nodiscard]] std::shared_ptr<const Material> SharedMaterial(std::string_view name);
    [[nodiscard]] std::shared_ptr<const Font> SharedFont(std::string_view name);
    [[nodiscard]] std::shared_ptr<const Texture> SharedTexture2D(std::string_view name);
    [[nodiscard]] std::shared_ptr<const TextAsset> SharedTextAsset(std::string_view name);
    /// Every "@" is removed from the name first.
    [[nodiscard]] std::shared_ptr<const AnimationClip> SharedAnimationClip(std::string_view assetPath);
    /// The first component of the registered type (ASCII case folded) on the root of the cached
    /// template; null after an error log.
    [[nodiscard]] const TemplateComponent* GetTemplateComponent(std::string_view name, std::string_view typeName);
    [[nodiscard]] bool IsCached(std::string_view name) const { return _cachedAssets.contains(name); }
    [[nodiscard]] int32_t CachedNameCount() const { return static_cast<int32_t>(_cachedAssets.size()); }
    [[nodiscard]] const std::vector<Ref<ObjectCacheRec>>* Records(std::string_view name) const;
    /// While on, each created object's template is remembered, so that a row renamed after its data (a general's
    /// head cell) is still known by the template it was made from; off by default (session runs turn it on).
    void SetRecordOrigins(bool on);
    /// The template the object was created from while origins were recorded; empty when unknown.
    [[nodiscard]] std::string OriginOf(const GameObject& object) const;

    // Release.

    /// Unforced: the group waits for a forced release and the pooled instances of names no group
    /// holds are destroyed, their records and bundles kept. Forced: those records and the group's
    /// bundles go too.
    void ClearGroup(std::string_view moduleName, bool force);
    void ClearWaitGroup();
    void ForceClearUseless();
    void DoGC(bool bforce);
    [[nodiscard]] bool EnableGC() const { return enableGC; }
    void SetEnableGC(bool value) { enableGC = value; }
    [[nodiscard]] const std::vector<std::string>& WaitClearGroups() const { return waitClearGroup; }
    /// One pass of the periodic clean-up (the routine runs it every 5 s when due).
    void clearUnUsed();

    /// The UI's busy indicator; shown only while the player is in the game and not in a battle.
    void SetBusyIndicatorHooks(BusyIndicatorHooks hooks) { busyHooks = std::move(hooks); }
    /// How often the engine was asked to drop unreferenced assets and collect memory.
    [[nodiscard]] int32_t EngineUnloadCount() const { return Assets::ReleaseUnusedCount(); }

    float clearCacheInterval = 120;
    double lastClearTime = 0;
    int32_t clearAssetCount = 80;
    int32_t clearAssetMaxCount = 200;
    int32_t clearBundleCount = 40;
    float canClearSince = 300;
    bool bLoading = false;

private:
    Routine DoCacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                          FinishedCallback onfinished, std::vector<std::string> assetNames);
    Routine loadFromBundle(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                           FinishedCallback onfinished, std::vector<std::string> assetNames);
    Routine cacheBundleAsset(std::shared_ptr<ResourcePack> bundle, std::string bundleName,
                             std::vector<std::string> names, std::string groupName, bool isPermanent,
                             std::function<void()> onDone);
    Routine autoGC();

    void ClearAssets(const std::vector<std::string>& names, bool force);
    void DeleteObjectCash(const std::string& assetName);
    void clearUselessCachedObj();
    /// Adds the group and permanence to every record of the name; false when it is not cached.
    bool RefreshCached(const std::string& name, std::string_view groupName, bool isPermanent);
    /// Null for a template whose JSON can't be read (logged).
    [[nodiscard]] Ref<ObjectCacheRec> CreateObjectCacheRec(bool keepPermanent, std::string_view moduleName,
                                                           std::shared_ptr<const Asset> asset);
    [[nodiscard]] const ObjectCacheRec* TemplateRecord(std::string_view name, const char* caller);
    void DestroyPool(const std::string& name);
    void UnloadEngineAssets() { Assets::ReleaseUnusedAsync(); }

    // Looked up by a name's view: most names are longer than a string holds without a block of its own. The same
    // hash as std::string's, so the names are walked in the same order; not noexcept, so that the map keeps each
    // name's hash beside it as it does for std::string's.
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::vector<Ref<ObjectCacheRec>>, NameHash, std::equal_to<>> _cachedAssets;
    std::unordered_map<std::string, std::vector<Handle<GameObject>>> objClones;
    /// Instance ids of everything in objClones, so a second recycle is refused without scanning the pool.
    std::unordered_set<int32_t> pooledIds;
    bool recordOrigins = false;
    std::unordered_map<int32_t, std::string> origins; // instance id → template, while recordOrigins
    Handle<GameObject> _warmUpRoot;
    std::vector<std::string> waitClearGroup;
    bool enableGC = true;
    BusyIndicatorHooks busyHooks;
};
} // namespace zev
