/*
 * Loads named assets out of resource bundles, keeps them in reference-counted records under their
 * names, and hands out shared assets or game objects built from cached templates. A caching
 * request runs as a routine that groups its names by bundle, starts the bundle loads, and resumes
 * once the last bundle has been handled. CreateObject and Recycle pass instances through per-name
 * pools in objClones, with pooledIds holding the ids of those now pooled. Names must be cached
 * before they can be created or looked up, since neither path starts a load. Records carry module
 * names and a permanent flag, which group clearing and the periodic collector consult before
 * dropping them.
 */
#include "resources/object_cache.h"

#include "core/debuger.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/assets/pack_operations.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "resources/asset_names.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "resources/template_object.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace zev
{
namespace
{
/// The places in the bundle's list of the assets the names ask for (without regard to case or '@' marks), in
/// list order.
std::vector<size_t> ListedPlacesOf(const ResourcePack& bundle, const std::vector<std::string>& names)
{
    // Lower-cased names go into a set, so a name asked twice or in two spellings, such as "Hero"
    // and "hero", cannot put a place in the result twice.
    std::unordered_set<std::string> asked;
    for (const std::string& name : names)
        asked.insert(AsciiLower(name));
    const std::vector<std::string> listed = bundle.AssetNames();
    std::vector<size_t> places;
    std::string key; // the short name without '@', lower-cased: one room for every listed name
    for (size_t i = 0; i < listed.size(); ++i)
    {
        asset_names::WithoutAtInto(AssetShortNameOf(listed[i]), key, AsciiLower);
        // There is no stop at the first match: when several listed assets share a short name, all
        // their places are returned and the caller gets one loaded object for each.
        if (asked.contains(key))
            places.push_back(i);
    }
    return places;
}

// A template's labels hold text keys; a new instance shows their texts, which the window's code may then replace.
// Texts the language files do not hold (numbers, names) stay as they are.
void LocalizeLabels(GameObject& instance)
{
    for (ui::Label* label : instance.GetComponentsInChildren<ui::Label>(true))
    {
        // An empty label has no key to look up, so it is passed over.
        if (label->text().empty())
            continue;
        const Text shown = Localization::Localize(Text(label->text()));
        // The text is set only when the lookup changed it, so a label holding a plain number or
        // name is not touched.
        if (shown.str() != label->text())
            label->SetText(shown.str());
    }
}

/// The skeleton data a template's players name, once each.
void CollectSkeletonNames(const TemplateNode& node, std::vector<std::string>& names)
{
    for (const TemplateComponent& component : node.components)
    {
        if (component.type != "SkeletonPlayer")
            continue;
        // The kind is tested before AsString is called, because a property value may hold
        // something other than a string. The linear search keeps the names in first-seen order
        // without duplicates.
        for (const auto& [property, value] : component.properties)
            if (property == "skeletonDataName" && value.kind() == Variant::Kind::String && !value.AsString().empty() &&
                std::find(names.begin(), names.end(), value.AsString()) == names.end())
                names.push_back(value.AsString());
    }
    for (const TemplateNode& child : node.children)
        CollectSkeletonNames(child, names);
}

/// A skeleton's data travels in the bundle of the template that names it, as a prefab's dependencies do: the
/// players find it by name once the template is cached.
void LearnSkeletons(ResourcePack& bundle, const std::string& bundleName, const ObjectCacheRec& rec)
{
    const auto* object = dynamic_cast<const TemplateObject*>(rec.CachedObject().get());
    if (!object || !object->tpl)
        return;
    std::vector<std::string> names;
    CollectSkeletonNames(object->tpl->root(), names);
    for (const std::string& name : names)
    {
        // Data already registered under this name is kept, so a second template naming the same
        // skeleton costs no load.
        if (SkeletonPlayer::FindData(name))
            continue;
        auto data = bundle.Load<SkeletonData>(name);
        if (!data)
        {
            // A missing skeleton is logged and skipped; the template itself still gets cached, and
            // the remaining names are still tried.
            LogWarning("template " + object->name + " names the skeleton data " + name + ", which bundle " +
                       bundleName + " does not hold: " + data.error().message);
            continue;
        }
        SkeletonPlayer::AddData(std::move(data).value());
    }
}

/// Deactivates an active object first, as the game's Free does, then destroys it.
void Free(GameObject& object)
{
    if (object.activeSelf())
        object.SetActive(false);
    object.world().Destroy(object);
}
} // namespace

// Starts the collector, which tests enabled() before each pass and ends for good when it finds the
// component disabled.
void ObjectCache::AfterAwake()
{
    StartRoutine("autoGC", autoGC());
}

// Loading.

void ObjectCache::CacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                              FinishedCallback onfinished, std::vector<std::string> assetNames)
{
    // The arguments are moved into the routine, which goes on running after this call has returned
    // and so cannot lean on the caller's variables.
    StartRoutineAlongside("DoCacheAssets", DoCacheAssets(isPermanent, std::move(groupName), std::move(onCaching),
                                                         std::move(onfinished), std::move(assetNames)));
}

void ObjectCache::CacheAssets(ProgressCallback onCaching, FinishedCallback onfinished,
                              std::vector<std::string> assetNames)
{
    CacheAssets(false, std::string(), std::move(onCaching), std::move(onfinished), std::move(assetNames));
}

void ObjectCache::LuaCacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                                 FinishedCallback onfinished, std::vector<std::string> assetNames)
{
    CacheAssets(isPermanent, std::move(groupName), std::move(onCaching), std::move(onfinished), std::move(assetNames));
}

// Wraps loadFromBundle with the busy state: bLoading holds the collector off, and the hooks put up
// the loading indicators. The parameters are taken by value because they must live across the
// suspension.
Routine ObjectCache::DoCacheAssets(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                                   FinishedCallback onfinished, std::vector<std::string> assetNames)
{
    // Asking for a group again cancels a clear that was waiting for it; otherwise ClearWaitGroup
    // would release the group just after it was loaded.
    std::erase(waitClearGroup, groupName);
    bLoading = true;
    Debuger::AssertFormat(!assetNames.empty(), "必须传入有效的assetnames");

    // Only what this request showed is hidden again, so another caller's indicator stays up.
    bool showedCollider = false;
    bool showedLoading = false;
    ResManager* manager = ResManager::instance();
    if (manager && manager->bInGame && !manager->bInFight)
    {
        if (busyHooks.showLoadCollider)
        {
            busyHooks.showLoadCollider();
            showedCollider = true;
        }
        if (busyHooks.showLoading)
        {
            busyHooks.showLoading();
            showedLoading = true;
        }
    }

    // The caller's callback runs before bLoading drops, so a collector pass cannot begin while the
    // callback is still turning the new assets into objects.
    FinishedCallback completion = [this, onfinished = std::move(onfinished)]
    {
        if (onfinished)
            onfinished();
        bLoading = false;
    };
    co_await loadFromBundle(isPermanent, groupName, onCaching, completion, assetNames);

    if (showedCollider && busyHooks.hideLoadCollider)
        busyHooks.hideLoadCollider();
    if (showedLoading && busyHooks.hideLoading)
        busyHooks.hideLoading();
}

// Tells whether the name is cached and, if so, adds the group to all its records and passes them
// the permanent flag. Calling it is therefore also how a request claims an asset that another
// request loaded.
bool ObjectCache::RefreshCached(const std::string& name, std::string_view groupName, bool isPermanent)
{
    auto found = _cachedAssets.find(name);
    if (found == _cachedAssets.end())
        return false;
    for (const Ref<ObjectCacheRec>& rec : found->second)
    {
        rec->addModuleName(groupName);
        rec->SetIsPermanent(isPermanent);
    }
    return true;
}

// Sorts the request into bundles, starts all the loads together and waits on a shared counter.
// Names that are still cached with a live bundle need no load, so a fully cached request goes
// straight to the final callbacks.
Routine ObjectCache::loadFromBundle(bool isPermanent, std::string groupName, ProgressCallback onCaching,
                                    FinishedCallback onfinished, std::vector<std::string> assetNames)
{
    ResManager* manager = ResManager::instance();
    std::vector<std::pair<std::string, std::vector<std::string>>> bundles; // in first-request order
    for (const std::string& requested : assetNames)
    {
        // Names are stripped of "@" before they become cache keys, so later look-ups must use the
        // stripped form too, as SharedAnimationClip does.
        const std::string name = asset_names::WithoutAt(requested);
        if (name.empty())
        {
            Debuger::LogFormat("有资源名为空", {LogLevel::Error});
            continue;
        }
        const std::string bundlePath = manager ? manager->BundlePathByAssetName(name) : std::string();
        if (RefreshCached(name, groupName, isPermanent))
        {
            // Cached records count only while their bundle is still held. When the manager cannot
            // refresh the bundle, the name falls through to be loaded again.
            if (manager && manager->refreshBundleModule(bundlePath, groupName, isPermanent))
                continue;
            DeleteObjectCash(name); // its bundle went away: load it afresh
        }
        if (bundlePath.empty())
            continue;
        // Names of one bundle are gathered so that it is requested once. Asking for A, C, B, A
        // with A and B in bundle x and C in bundle y gives x with A and B, then y with C.
        auto entry = std::find_if(bundles.begin(), bundles.end(), [&](const auto& b) { return b.first == bundlePath; });
        if (entry == bundles.end())
            bundles.push_back({bundlePath, {name}});
        else if (std::find(entry->second.begin(), entry->second.end(), name) == entry->second.end())
            entry->second.push_back(name);
    }

    const size_t total = bundles.size();
    // The counter is shared because copies of countOne live in callbacks and routines that may
    // still run if this routine has been stopped.
    auto done = std::make_shared<size_t>(0);
    Handle<ObjectCache> self(*this);
    auto countOne = [done, total, onCaching]
    {
        ++*done;
        // Bundles fill the range from 0.2 to 1.0. With four bundles the first reports 1/4 * 0.8 +
        // 0.2 = 0.4 and the last reports 1.0. The division never meets a zero total, since
        // countOne is called only for a bundle in the list.
        if (onCaching)
            onCaching(static_cast<float>(*done) / static_cast<float>(total) * 0.8f + 0.2f);
    };
    for (auto& [bundlePath, names] : bundles)
    {
        // Copied by init-capture: clang 14, which clang-tidy runs on, cannot capture a structured binding.
        ResManager::BundleCallback arrived = [self, bundlePath = bundlePath, names = names, groupName, isPermanent,
                                              countOne](std::shared_ptr<ResourcePack> bundle)
        {
            // The cache may be gone by the time the bundle arrives, so the handle is asked again
            // here. A missing bundle still counts as done, because the wait below ends only when
            // the counter reaches the total.
            ObjectCache* cache = self.Get();
            if (!bundle || !cache)
            {
                countOne();
                return;
            }
            cache->StartRoutineAlongside("cacheBundleAsset",
                                         cache->cacheBundleAsset(std::move(bundle), AsciiLower(bundlePath), names,
                                                                 groupName, isPermanent, countOne));
        };
        // The manager cannot be null here: without one, the bundle paths above are empty and no
        // entry reaches the list.
        StartRoutineAlongside("LoadBundle", manager->LoadBundle(bundlePath, groupName, isPermanent, arrived));
    }
    // The loads may all have finished already, or there may have been none, in which case nothing
    // is waited for.
    if (*done < total)
    {
        auto pending = [done, total] { return *done < total; };
        co_await WaitWhile(pending);
    }
    if (onCaching)
        onCaching(1.0f);
    if (onfinished)
        onfinished();
}

// Turns one arrived bundle into cache records in one of three ways: a whole atlas, several named
// assets in one operation, or a single asset. Whatever fails on the way is logged, and control
// still reaches onDone at the end.
Routine ObjectCache::cacheBundleAsset(std::shared_ptr<ResourcePack> bundle, std::string bundleName,
                                      std::vector<std::string> names, std::string groupName, bool isPermanent,
                                      std::function<void()> onDone)
{
    // The match is against lower case because loadFromBundle lower-cases the path before passing
    // it in.
    const bool wholeAtlas = bundleName.find("/atlas/") != std::string::npos;
    if (wholeAtlas || names.size() > 1)
    {
        // An atlas is cached whole; of another bundle only the listed assets the names ask for are decoded.
        std::shared_ptr<AssetLoadOperation> load;
        if (wholeAtlas)
            load = LoadAllAssetsAsync(bundle);
        else
            load = LoadListedAssetsAsync(bundle, ListedPlacesOf(*bundle, names));
        co_await load;
        // An error does not end the routine: objects that did load are still cached below, and the
        // progress count must still move.
        if (!load->error().empty())
            LogError("assets of bundle " + bundleName + " can't be loaded: " + load->error());
        if (wholeAtlas)
        {
            // Every object under its own name; a later object of a name already present is not stored.
            for (const auto& asset : load->assets())
            {
                // Checked after the wait, since another request may have cached the same name
                // while this one was suspended. The existing records then gain this group instead
                // of being duplicated.
                if (RefreshCached(asset->name, groupName, isPermanent))
                    continue;
                if (auto rec = CreateObjectCacheRec(isPermanent, groupName, asset))
                {
                    // Skeleton data is registered before the record is stored, so an instance
                    // created from the cached template finds its data at once.
                    LearnSkeletons(*bundle, bundleName, *rec);
                    _cachedAssets[asset->name].push_back(std::move(rec));
                }
            }
        }
        else
        {
            // One name can match several objects, for example a texture and another asset both
            // called "Icon". Their positions 0 and 1 are both kept under "icon", and
            // GetSharedObject later picks the record by type.
            std::unordered_map<std::string, std::vector<size_t>> byName; // folded name → loaded objects
            for (size_t i = 0; i < load->assets().size(); ++i)
                byName[AsciiLower(asset_names::WithoutAt(load->assets()[i]->name))].push_back(
                    i); // as the names were asked
            for (const std::string& name : names)
            {
                if (RefreshCached(name, groupName, isPermanent))
                    continue;
                std::vector<Ref<ObjectCacheRec>> recs;
                if (auto found = byName.find(AsciiLower(name)); found != byName.end())
                    for (size_t i : found->second)
                        if (auto rec = CreateObjectCacheRec(isPermanent, groupName, load->assets()[i]))
                        {
                            LearnSkeletons(*bundle, bundleName, *rec);
                            recs.push_back(std::move(rec));
                        }
                if (recs.empty())
                    LogWarning("bundle " + bundleName + " has no asset named " + name);
                else
                    _cachedAssets[name] = std::move(recs);
            }
        }
    }
    else if (names.size() == 1)
    {
        const std::string name = names.front();
        auto load = LoadAssetAsync(bundle, name, std::nullopt);
        co_await load;
        if (load->assets().empty())
        {
            // An asset whose own name has "@" in it is found by its mapped path, not by the name asked.
            const ResManager* manager = ResManager::instance();
            const std::string path = manager ? manager->AssetPathByAssetName(name) : std::string();
            if (!path.empty() && path.find('@') != std::string::npos)
            {
                load = LoadAssetAsync(bundle, path, std::nullopt);
                co_await load;
            }
        }
        // The error text is read from whichever attempt ran last, so after a retry it describes
        // the load by mapped path.
        if (load->assets().empty())
            LogWarning("bundle " + bundleName + " has no asset named " + name + ": " + load->error());
        else if (!RefreshCached(name, groupName, isPermanent))
            if (auto rec = CreateObjectCacheRec(isPermanent, groupName, load->assets().front()))
            {
                LearnSkeletons(*bundle, bundleName, *rec);
                _cachedAssets[name].push_back(std::move(rec));
            }
    }
    if (onDone)
        onDone();
}

// Converts an asset into the form the cache keeps and wraps it in a new record; storing it is left
// to the caller. Returns null when a template cannot be parsed, and the callers then store nothing
// for it.
Ref<ObjectCacheRec> ObjectCache::CreateObjectCacheRec(bool keepPermanent, std::string_view moduleName,
                                                      std::shared_ptr<const Asset> asset)
{
    if (asset && asset->kind() == AssetKind::Template)
    {
        if (const auto* raw = dynamic_cast<const TemplateAsset*>(asset.get()))
        {
            // A template that was parsed before is shared as it is; the JSON is read only when
            // there is no parsed form yet.
            auto parsed = raw->parsed ? Result<std::shared_ptr<const Template>>(raw->parsed)
                                      : Template::FromJson(raw->json, raw->path);
            if (!parsed)
            {
                LogError("template " + raw->name + " can't be read: " + parsed.error().message);
                return nullptr;
            }
            auto object = std::make_shared<TemplateObject>();
            object->name = raw->name;
            object->path = raw->path;
            object->tpl = std::move(parsed).value();
            asset = std::move(object);
        }
    }
    if (asset && asset->kind() == AssetKind::AnimationClip && asset->name.find('@') != std::string::npos)
    {
        // A clip named with "@" holds its last frame; the loaded description is shared, so the cache keeps a copy.
        const auto& clip = static_cast<const AnimationClip&>(*asset);
        // A clip that sets some other wrap mode keeps it and is cached without a copy. For the two
        // modes here, "Hero@Run" would be copied and its copy set to ClampForever.
        if (clip.wrapMode == WrapMode::Default || clip.wrapMode == WrapMode::Once)
        {
            auto held = std::make_shared<AnimationClip>(clip);
            held->wrapMode = WrapMode::ClampForever;
            asset = std::move(held);
        }
    }
    // Skeleton data cached by name is what players naming it play.
    if (asset && asset->kind() == AssetKind::SkeletonData && !SkeletonPlayer::FindData(asset->name))
        SkeletonPlayer::AddData(std::static_pointer_cast<const SkeletonData>(asset));
    auto rec = MakeRef<ObjectCacheRec>();
    // A null asset still yields a record, which is why the template look-ups test the cached
    // pointer before using it.
    rec->SetCachedObject(std::move(asset));
    rec->SetIsPermanent(keepPermanent);
    rec->addModuleName(moduleName);
    return rec;
}

// Instances.

const ObjectCacheRec* ObjectCache::TemplateRecord(std::string_view name, const char* caller)
{
    auto found = _cachedAssets.find(name);
    if (found == _cachedAssets.end())
        return nullptr;
    for (const Ref<ObjectCacheRec>& rec : found->second)
    {
        const Asset* object = rec->CachedObject().get();
        // The exact type is compared, and callers rely on it when they static_cast the object to
        // TemplateObject.
        if (object && !object->IsUnloaded() && typeid(*object) == typeid(TemplateObject))
            return rec.get();
    }
    LogError(std::string(caller) + ": the asset " + std::string(name) + " is not a template");
    return nullptr;
}

// Returns a pooled instance if a live one exists, otherwise instantiates the template. The parent
// is applied to new instances only. Returns null when the name is not cached or holds no template.
GameObject* ObjectCache::CreateObject(std::string_view name, bool createActive, Transform* parent)
{
    const std::string key(name); // made once: every text and row of a screen comes through here
    if (!_cachedAssets.contains(key))
    {
        Debuger::LogFormat("没有找到资源{0},请查看资源是否存在或者是否对此资源做过DoCacheAssets",
                           {key, LogLevel::Error});
        return nullptr;
    }
    const ObjectCacheRec* rec = TemplateRecord(key, "CreateObject");
    if (!rec)
        return nullptr;

    GameObject* instance = nullptr;
    if (auto pool = objClones.find(key); pool != objClones.end())
    {
        // Dead handles are discarded on the way. With a pool of A and B where B has been
        // destroyed, B is popped and dropped, A is returned, and the pool ends empty.
        while (!pool->second.empty() && !instance)
        {
            Handle<GameObject> last = std::move(pool->second.back());
            pool->second.pop_back(); // last in, first out; a destroyed one is dropped
            // The id leaves the set together with the handle; if it stayed, a later Recycle of
            // this instance would take it for one already pooled. The handle supplies the id
            // because the object may be gone.
            pooledIds.erase(last.Identity());
            if (GameObject* alive = last.Get(); alive && !alive->IsPendingDestroy())
                instance = alive;
        }
        // A pooled instance keeps its parent, the warm-up root; callers place it themselves.
        if (instance)
            instance->transform().SetLocalScale(Vector3::one());
    }
    if (!instance)
    {
        const auto& object = static_cast<const TemplateObject&>(*rec->CachedObject());
        instance = &gameObject().world().Instantiate(*object.tpl, parent);
        // Recycle finds the pool through this name, so an instance renamed by its user does not
        // return to the pool it came from.
        instance->name = key;
        // Text keys are replaced once, when the instance is made. A pooled instance went through
        // this at its creation and keeps the texts its labels last held.
        LocalizeLabels(*instance);
    }
    if (instance->activeSelf() != createActive)
        instance->SetActive(createActive);
    // Entries are keyed by instance id, so reusing a pooled instance writes over its own entry.
    if (recordOrigins)
        origins[instance->InstanceId()] = key;
    return instance;
}

void ObjectCache::SetRecordOrigins(bool on)
{
    recordOrigins = on;
    // Switching recording off forgets the origins gathered so far, after which OriginOf returns an
    // empty string.
    if (!on)
        origins.clear();
}

std::string ObjectCache::OriginOf(const GameObject& object) const
{
    const auto found = origins.find(object.InstanceId());
    return found == origins.end() ? std::string() : found->second;
}

// Takes an instance back: it is pooled when its name is still cached, and destroyed otherwise.
// Null and objects already awaiting destruction are ignored.
void ObjectCache::Recycle(GameObject* go, Component* comp)
{
    if (!go || go->IsPendingDestroy())
        return;
    // The component is removed at once, before pooling, so it does not come back with the instance
    // at its next use. A component of another object is left alone.
    if (comp && &comp->gameObject() == go)
        go->world().DestroyImmediate(*comp);
    GameObject& root = WarmUpRoot();
    if (_cachedAssets.contains(go->name))
    {
        if (!pooledIds.insert(go->InstanceId()).second)
            return; // pooled already: a second recycle must not hand it out twice
        go->SetActive(false);
        go->transform().SetParent(&root.transform());
        objClones[go->name].push_back(Handle<GameObject>(*go));
        return;
    }
    go->transform().SetParent(&root.transform());
    Free(*go);
}

// Fills the name's pool up to count instances rather than adding that many. With 2 pooled and a
// count of 5, three are made; with 5 or more pooled, none.
void ObjectCache::WarmupObject(std::string_view name, int32_t count)
{
    if (name.empty())
        return;
    if (!_cachedAssets.contains(name))
    {
        Debuger::LogFormat("No asset named by {0}", {std::string(name), LogLevel::Error});
        return;
    }
    const ObjectCacheRec* rec = TemplateRecord(name, "WarmupObject");
    if (!rec)
        return;
    const auto& object = static_cast<const TemplateObject&>(*rec->CachedObject());
    auto& pool = objClones[std::string(name)];
    GameObject& root = WarmUpRoot();
    for (int32_t i = static_cast<int32_t>(pool.size()); i < count; ++i)
    {
        GameObject& instance = gameObject().world().Instantiate(*object.tpl, &root.transform());
        instance.name = std::string(name);
        LocalizeLabels(instance);
        instance.SetActive(false);
        pool.push_back(Handle<GameObject>(instance));
        // Warmed instances are entered in pooledIds like recycled ones, so that recycling one that
        // is still pooled is caught.
        pooledIds.insert(instance.InstanceId());
    }
}

// Creates the pool's parent on first use, and again if it has been destroyed. It is kept across
// scenes so that the pooled children under it outlive a scene change.
GameObject& ObjectCache::WarmUpRoot()
{
    if (GameObject* root = _warmUpRoot.Get(); root && !root->IsPendingDestroy())
        return *root;
    GameObject& root = gameObject().world().CreateObject("WarmUpRoot");
    root.world().KeepAcrossScenes(root);
    _warmUpRoot = Handle<GameObject>(root);
    return root;
}

int32_t ObjectCache::PoolCount(std::string_view name) const
{
    auto pool = objClones.find(std::string(name));
    // This counts handles, so an instance destroyed while pooled is included until CreateObject
    // pops it or the pool is cleared.
    return pool == objClones.end() ? 0 : static_cast<int32_t>(pool->second.size());
}

// Look-ups.

const std::vector<Ref<ObjectCacheRec>>* ObjectCache::Records(std::string_view name) const
{
    auto found = _cachedAssets.find(name);
    return found == _cachedAssets.end() ? nullptr : &found->second;
}

// Two failures are told apart: an unknown name is logged as information, while a name cached
// without the wanted type is logged as an error. Both return null.
Ref<ObjectCacheRec> ObjectCache::GetSharedObject(std::string_view name, std::type_index assetType)
{
    const auto* recs = Records(name);
    if (!recs)
    {
        LogInfo("Object " + std::string(name) + " is not found.");
        return nullptr;
    }
    auto rec = ObjectCacheRec::GetObjectCacheRec(recs, assetType);
    if (!rec)
        Debuger::LogFormat("没有找到类型为{0}的资源{1}",
                           {ObjectCacheRec::AssetTypeName(assetType), std::string(name), LogLevel::Error});
    return rec;
}

std::shared_ptr<const Asset> ObjectCache::SharedObject(std::string_view assetPath, std::type_index assetType)
{
    if (assetPath.empty())
    {
        Debuger::LogFormat("null name Asset", {LogLevel::Error});
        return nullptr;
    }
    auto rec = GetSharedObject(assetPath, assetType);
    // The returned pointer shares ownership, so the asset stays alive for its holder even after
    // the cache erases the record.
    return rec ? rec->CachedObject() : nullptr;
}

std::shared_ptr<const Asset> ObjectCache::SharedObject(std::string_view name)
{
    if (name.empty())
    {
        Debuger::LogFormat("null name Asset", {LogLevel::Error});
        return nullptr;
    }
    return std::make_shared<const TextAsset>();
}

std::shared_ptr<const AudioClip> ObjectCache::SharedAudioClip(std::string_view name)
{
    return SharedObject<AudioClip>(name);
}

std::shared_ptr<const Material> ObjectCache::SharedMaterial(std::string_view name)
{
    return SharedObject<Material>(name);
}

std::shared_ptr<const Font> ObjectCache::SharedFont(std::string_view name)
{
    return SharedObject<Font>(name);
}

std::shared_ptr<const Texture> ObjectCache::SharedTexture2D(std::string_view name)
{
    return SharedObject<Texture>(name);
}

std::shared_ptr<const TextAsset> ObjectCache::SharedTextAsset(std::string_view name)
{
    return SharedObject<TextAsset>(name);
}

std::shared_ptr<const AnimationClip> ObjectCache::SharedAnimationClip(std::string_view assetPath)
{
    return SharedObject<AnimationClip>(asset_names::WithoutAt(assetPath));
}

// Looks for a component on the template's root node without creating an instance; child nodes are
// not searched. The result points into the template's own data, so it must not be used once that
// template has been released.
const TemplateComponent* ObjectCache::GetTemplateComponent(std::string_view name, std::string_view typeName)
{
    if (!Records(name))
    {
        LogError("Object " + std::string(name) + " is not found.");
        return nullptr;
    }
    const ObjectCacheRec* rec = nullptr;
    for (const Ref<ObjectCacheRec>& r : *Records(name))
    {
        const Asset* cached = r->CachedObject().get();
        if (cached && typeid(*cached) == typeid(TemplateObject))
            rec = r.get();
    }
    if (!rec)
    {
        LogError(std::string(name) + " is not a Component object");
        return nullptr;
    }
    const auto& object = static_cast<const TemplateObject&>(*rec->CachedObject());
    for (const TemplateComponent& component : object.tpl->root().components)
        if (AsciiEqualsIgnoreCase(component.type, typeName))
            return &component;
    LogError("template " + std::string(name) + " has no component " + std::string(typeName));
    return nullptr;
}

// Release.

void ObjectCache::ClearGroup(std::string_view moduleName, bool force)
{
    // An unforced clear also notes the group, once, for ClearWaitGroup to finish by force later.
    if (!force && std::find(waitClearGroup.begin(), waitClearGroup.end(), moduleName) == waitClearGroup.end())
        waitClearGroup.emplace_back(moduleName);
    std::vector<std::string> marked;
    for (auto& [name, recs] : _cachedAssets)
    {
        for (const Ref<ObjectCacheRec>& rec : recs)
        {
            if (!rec->belongModule(moduleName))
                continue;
            rec->removeModule(moduleName);
            if (rec->canClear())
            {
                marked.push_back(name);
                break;
            }
        }
    }
    // Sorting makes the clearing order independent of the order in which the container yields its
    // names.
    std::sort(marked.begin(), marked.end());
    ClearAssets(marked, force);
    if (ResManager* manager = ResManager::instance())
        manager->UnloadBundleInModule(moduleName, force);
}

void ObjectCache::ClearWaitGroup()
{
    // The list is moved out first, so the loop walks a local copy that nothing called from
    // ClearGroup can change. A moved-from vector has unspecified contents, hence the explicit
    // clear.
    const std::vector<std::string> groups = std::move(waitClearGroup);
    waitClearGroup.clear();
    for (const std::string& group : groups)
        ClearGroup(group, true);
    waitClearGroup.clear();
}

void ObjectCache::DestroyPool(const std::string& name)
{
    auto pool = objClones.find(name);
    if (pool == objClones.end())
        return;
    for (auto it = pool->second.rbegin(); it != pool->second.rend(); ++it)
    {
        // Ids are erased for dead handles as well, so pooledIds keeps no trace of a pool that no
        // longer exists.
        pooledIds.erase(it->Identity());
        if (GameObject* instance = it->Get(); instance && !instance->IsPendingDestroy())
            Free(*instance);
    }
    objClones.erase(pool);
}

// Pools are always destroyed, but the records go only with force. Without it the names stay
// cached, and CreateObject can build new instances from them without a load.
void ObjectCache::ClearAssets(const std::vector<std::string>& names, bool force)
{
    for (const std::string& name : names)
    {
        DestroyPool(name);
        if (force)
            DeleteObjectCash(name);
    }
}

void ObjectCache::DeleteObjectCash(const std::string& assetName)
{
    _cachedAssets.erase(assetName);
}

void ObjectCache::clearUselessCachedObj()
{
    // Names are copied out first, because erasing from the map while iterating over it would
    // invalidate the iterator in use.
    std::vector<std::string> names;
    for (const auto& [name, recs] : _cachedAssets)
        if (std::any_of(recs.begin(), recs.end(), [](const Ref<ObjectCacheRec>& rec) { return rec->canClear(); }))
            names.push_back(name);
    for (const std::string& name : names)
        DeleteObjectCash(name);
}

// Clears without regard to age or cache size. Resetting lastClearTime also restarts the
// collector's interval, and engine assets are unloaded last, once the erased records have let go
// of theirs.
void ObjectCache::ForceClearUseless()
{
    lastClearTime = Time::realTimeAsDouble();
    clearUselessCachedObj();
    if (ResManager* manager = ResManager::instance())
        manager->clearUselessBundle();
    UnloadEngineAssets();
}

void ObjectCache::DoGC(bool bforce)
{
    if (bforce)
        UnloadEngineAssets();
}

// The collector's eviction step: a cached name goes when one of its records is clearable and older
// than clearCacheInterval. Below clearAssetCount names, nothing is evicted.
void ObjectCache::clearUnUsed()
{
    if (static_cast<int32_t>(_cachedAssets.size()) < clearAssetCount)
        return;
    const double now = Time::realTimeAsDouble();
    std::vector<std::string> marked;
    for (const auto& [name, recs] : _cachedAssets)
        for (const Ref<ObjectCacheRec>& rec : recs)
            if (rec->canClear() && now - rec->TimeStamp() > clearCacheInterval)
            {
                marked.push_back(name);
                // Stopping at the first match lists a name once, however many of its records
                // qualify.
                break;
            }
    std::sort(marked.begin(), marked.end());
    ResManager* manager = ResManager::instance();
    std::unordered_set<std::string> bundles;
    // Collects the bundles of the evicted names, so the manager is asked about those rather than
    // everything it holds. The set folds many assets of one bundle into a single entry.
    if (manager)
        for (const std::string& name : marked)
            if (std::string bundle = manager->BundlePathByAssetName(name); !bundle.empty())
                bundles.insert(std::move(bundle));
    ClearAssets(marked, true);
    lastClearTime = now;
    if (ResourceSettings::LoadFromBundle() && manager && manager->bundleCount() >= clearBundleCount)
        manager->ClearUselessBundles(bundles);
}

// Wakes every five seconds and collects when enough time has passed since the last clear, or
// earlier when the cache exceeds clearAssetMaxCount. While bLoading is set the pass is skipped and
// tried again at the next wake.
Routine ObjectCache::autoGC()
{
    lastClearTime = Time::realTimeAsDouble();
    while (enabled())
    {
        co_await WaitSeconds(5);
        const double now = Time::realTimeAsDouble();
        if (enableGC && !bLoading &&
            (now - lastClearTime > canClearSince || static_cast<int32_t>(_cachedAssets.size()) > clearAssetMaxCount))
        {
            clearUnUsed();
            // Unloading waits for the next frame, so eviction and unloading do not fall into the
            // same one.
            co_await NextFrame();
            UnloadEngineAssets();
        }
    }
}
} // namespace zev
