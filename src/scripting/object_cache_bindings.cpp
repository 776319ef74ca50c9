// The object cache as scripts reach it: `ObjectCache.instance()` and its loading, instance, look-up and release
// members. Assets cross as read-only "Asset" objects; a look-up's asset type is named as the scripts name it.
#include "engine/assets/asset.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "resources/object_cache.h"
#include "resources/template_object.h"
#include "scripting/lua_binding.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zev::lua
{
namespace
{
using Cache = ObjectCache;
using Names = std::vector<std::string>;
using Progress = std::function<void(float)>;
using Finished = std::function<void()>;
using AssetRef = std::shared_ptr<Asset>;

// An unknown name gives a type that is no asset: the cache logs and finds nothing.
std::type_index AssetTypeNamed(std::string_view name)
{
    // What scripts call a GameObject is, as an asset, the template that instances are made from:
    // SharedObject('hero', 'GameObject') looks for a TemplateObject and gives an asset of kind
    // "template". The instances themselves come from CreateObject.
    if (name == "GameObject")
        return typeid(TemplateObject);
    if (name == "TextAsset")
        return typeid(TextAsset);
    // Both names lead to the one texture type, so a script finds the same asset by either.
    if (name == "Texture2D" || name == "Texture")
        return typeid(Texture);
    if (name == "Font")
        return typeid(Font);
    if (name == "Material")
        return typeid(Material);
    if (name == "AudioClip")
        return typeid(AudioClip);
    if (name == "AnimationClip")
        return typeid(AnimationClip);
    // A std::type_index has no empty state, so void stands for "no asset type". The names are
    // compared exactly, so 'texture2d' ends here as well as a name that is not listed. The script
    // gets no error from this function; the look-up goes on with a type that cannot match.
    return typeid(void);
}

// Scripts only read assets (every member bound below is a getter), so the cache's const is dropped at the border.
template <class T> AssetRef Out(std::shared_ptr<const T> asset)
{
    // Goes up to the base class first and drops const second. Both casts share ownership with the
    // pointer that came in, so the result keeps the same asset alive and copies nothing. A null
    // pointer stays null through both, which is how a failed look-up reaches the script as nil. T
    // has to derive from Asset, or the cast does not compile. The asset may be shared with other
    // holders, so a setter added to the "Asset" class below would let one script change it for all
    // of them.
    return std::const_pointer_cast<Asset>(std::static_pointer_cast<const Asset>(std::move(asset)));
}

// Registration happens while this constant is initialized; no function here has to be called for
// it. Scripts see every asset as this one class, whatever its C++ type, and tell them apart by
// "kind", for example "template" or "text". The getters return strings by value, so a script never
// holds a reference into the asset.
const auto assetBinding =
    Class<Asset>("Asset")
        .Getter<std::string>("name", [](Asset& a) { return a.name; })
        .Getter<std::string>("path", [](Asset& a) { return a.path; })
        .Getter<std::string>("kind", [](Asset& a) { return std::string(AssetKindName(a.kind())); });

// A name bound more than once is a set of overloads, which differ in their parameters; each lambda
// is wrapped in a std::function that spells out its signature. The shorter forms call the cache
// with fewer arguments, so what an omitted one means is decided there and not here:
// CreateObject('hero') passes only the name, CreateObject('hero', false) also the active flag.
// Look-ups return their asset through Out, and those that take a type name pass it through
// AssetTypeNamed first. A new look-up should follow the same path, since the cache's pointers are
// const.
const auto objectCacheBinding =
    Class<Cache>("ObjectCache")
        .Static("instance", [] { return Cache::instance(); })
        .Function("CacheAssets", std::function<void(Cache&, bool, std::string, Progress, Finished, Names)>(
                                     [](Cache& c, bool permanent, std::string group, Progress onCaching,
                                        Finished onFinished, Names names) {
                                         // The arguments arrive by value, already converted from
                                         // Lua, so they are moved on instead of copied.
                                         // CacheAssets(false, 'again', nil, f, {'hero'}) asks for
                                         // the group "again", not permanent, without a progress
                                         // callback. When every name is cached already, f runs
                                         // before the call returns, so a script must have set up
                                         // whatever f uses beforehand.
                                         c.CacheAssets(permanent, std::move(group), std::move(onCaching),
                                                       std::move(onFinished), std::move(names));
                                     }))
        .Function("CacheAssets", std::function<void(Cache&, Progress, Finished, Names)>(
                                     [](Cache& c, Progress onCaching, Finished onFinished, Names names)
                                     { c.CacheAssets(std::move(onCaching), std::move(onFinished), std::move(names)); }))
        .Function("LuaCacheAssets", std::function<void(Cache&, bool, std::string, Progress, Finished, Names)>(
                                        [](Cache& c, bool permanent, std::string group, Progress onCaching,
                                           Finished onFinished, Names names) {
                                            // Takes the same parameters in the same order as the
                                            // long form of CacheAssets, so the two could not be
                                            // told apart as overloads of one name. Each goes to
                                            // its own member of the cache; keep them separate when
                                            // changing either.
                                            c.LuaCacheAssets(permanent, std::move(group), std::move(onCaching),
                                                             std::move(onFinished), std::move(names));
                                        }))
        .Function("CreateObject", std::function<GameObject*(Cache&, std::string)>([](Cache& c, std::string name)
                                                                                  { return c.CreateObject(name); }))
        .Function("CreateObject",
                  std::function<GameObject*(Cache&, std::string, bool)>([](Cache& c, std::string name, bool active)
                                                                        { return c.CreateObject(name, active); }))
        .Function("CreateObject", std::function<GameObject*(Cache&, std::string, bool, Transform*)>(
                                      [](Cache& c, std::string name, bool active, Transform* parent)
                                      { return c.CreateObject(name, active, parent); }))
        .Function("Recycle", std::function<void(Cache&, GameObject*)>([](Cache& c, GameObject* go) { c.Recycle(go); }))
        .Function("Recycle", std::function<void(Cache&, GameObject*, Component*)>(
                                 [](Cache& c, GameObject* go, Component* comp) { c.Recycle(go, comp); }))
        .Function("WarmupObject", std::function<void(Cache&, std::string, int32_t)>(
                                      [](Cache& c, std::string name, int32_t count) { c.WarmupObject(name, count); }))
        .Function("WarmUpRoot", std::function<GameObject*(Cache&)>([](Cache& c) { return &c.WarmUpRoot(); }))
        .Function("SharedObject", std::function<AssetRef(Cache&, std::string)>([](Cache& c, std::string name)
                                                                               { return Out(c.SharedObject(name)); }))
        .Function("SharedObject", std::function<AssetRef(Cache&, std::string, std::string)>(
                                      [](Cache& c, std::string path, std::string type)
                                      { return Out(c.SharedObject(path, AssetTypeNamed(type))); }))
        .Function("SharedObjectByType", std::function<AssetRef(Cache&, std::string, std::string)>(
                                            [](Cache& c, std::string path, std::string type)
                                            { return Out(c.SharedObjectByType(path, AssetTypeNamed(type))); }))
        .Function("SharedAudioClip", std::function<AssetRef(Cache&, std::string)>(
                                         [](Cache& c, std::string name) { return Out(c.SharedAudioClip(name)); }))
        .Function("SharedMaterial", std::function<AssetRef(Cache&, std::string)>(
                                        [](Cache& c, std::string name) { return Out(c.SharedMaterial(name)); }))
        .Function("SharedFont", std::function<AssetRef(Cache&, std::string)>([](Cache& c, std::string name)
                                                                             { return Out(c.SharedFont(name)); }))
        .Function("SharedTexture2D", std::function<AssetRef(Cache&, std::string)>(
                                         [](Cache& c, std::string name) { return Out(c.SharedTexture2D(name)); }))
        .Function("SharedTextAsset", std::function<AssetRef(Cache&, std::string)>(
                                         [](Cache& c, std::string name) { return Out(c.SharedTextAsset(name)); }))
        .Function("SharedAnimationClip",
                  std::function<AssetRef(Cache&, std::string)>([](Cache& c, std::string path)
                                                               { return Out(c.SharedAnimationClip(path)); }))
        .Function("ClearGroup", std::function<void(Cache&, std::string, bool)>(
                                    [](Cache& c, std::string group, bool force) { c.ClearGroup(group, force); }))
        .Function("ClearWaitGroup", std::function<void(Cache&)>([](Cache& c) { c.ClearWaitGroup(); }))
        .Function("ForceClearUseless", std::function<void(Cache&)>([](Cache& c) { c.ForceClearUseless(); }))
        .Function("DoGC", std::function<void(Cache&, bool)>([](Cache& c, bool force) { c.DoGC(force); }))
        .Property<bool>(
            "EnableGC", [](Cache& c) { return c.EnableGC(); }, [](Cache& c, bool on) { c.SetEnableGC(on); });
} // namespace
} // namespace zev::lua
