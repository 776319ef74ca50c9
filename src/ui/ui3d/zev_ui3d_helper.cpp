/*
 * Shows scenes under the UI 3D root, places objects there and empties the layer again. The
 * ShowScene overloads end in one routine, which creates a scene on first use, records it in
 * UI3dSceneCache, places it and binds its lightmaps. The clearing methods walk the root's children
 * and tell scenes from models by that record, so a scene object's name must equal its recorded
 * full name. Asset loading goes through Cache.
 */
#include "ui/ui3d/zev_ui3d_helper.h"

#include "core/unit_delegate.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/loading_hooks.h"
#include "resources/lightmap_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/ui3d/ui3d_manager.h"

#include <utility>

namespace zev
{
namespace
{
using Utils = LocalUtils::Utils;

// Returns a copy, so that freeing or recycling a child does not disturb the loop that walks the
// list.
std::vector<Transform*> ChildrenLastFirst(const GameObject& root)
{
    const std::vector<Transform*>& children = root.transform().children();
    return {children.rbegin(), children.rend()};
}
} // namespace

GameObject* ZevUI3DHelper::Root() const
{
    UI3DManager* manager = UI3DManager::instance();
    return manager ? &manager->gameObject() : nullptr;
}

void ZevUI3DHelper::ShowScene(const Text& name, Vector3 pos, Vector3 rotate)
{
    auto lmNames = List<Text>::New();
    // The "scene" table is keyed by full name, whereas the routine takes the short name and
    // converts it itself.
    checkLightMapNames(ResTableFullNameWrapper::GetSceneFullName(name), lmNames);
    ShowScene(name, pos, rotate, std::move(lmNames));
}

void ZevUI3DHelper::ShowScene(const Text& name, Vector3 pos, Vector3 rotate, List<Text> lmNames)
{
    StartRoutine(ShowSceneRoutine(name, pos, rotate, std::move(lmNames), false, LightmapTime::None));
}

void ZevUI3DHelper::ShowScene(const Text& name, Vector3 pos, Vector3 rotate, LightmapTime day)
{
    StartRoutine(ShowSceneRoutine(name, pos, rotate, List<Text>(), true, day));
}

void ZevUI3DHelper::ShowScene(const Text& name, Vector3 pos, Vector3 rotate, int32_t day)
{
    ShowScene(name, pos, rotate, static_cast<LightmapTime>(day));
}

// byTime chooses the lightmap source: true uses day and ignores lmNames, false uses lmNames and
// ignores day.
Routine ZevUI3DHelper::ShowSceneRoutine(Text name, Vector3 pos, Vector3 rotate, List<Text> lmNames, bool byTime,
                                        LightmapTime day)
{
    const Text fullName = ResTableFullNameWrapper::GetSceneFullName(name);
    UI3dSceneCache* sceneCache = UI3dSceneCache::instance();
    if (!sceneCache)
    {
        LogError("ZevUI3DHelper: no UI 3D scene cache");
        co_return;
    }
    if (!sceneCache->scenes.contains(fullName.view()))
        Load3DSence(name);
    // Looked up again because Load3DSence reports no result: a missing entry means that the scene
    // could not be created.
    const auto it = sceneCache->scenes.find(fullName.view());
    if (it == sceneCache->scenes.end() || !it->second)
        co_return;
    Handle<GameObject> scene = it->second;
    // The former scene's lightmaps go first, so a scene without any does not keep them.
    LightmapWrapper::Clear();
    InitObj(scene.Get(), pos, rotate, Vector3{1, 1, 1}, false);
    if (byTime)
    {
        if (day != LightmapTime::None)
            LightmapWrapper::Bind(*scene.Get(), day);
    }
    else if (!lmNames.IsNullOrEmpty())
    {
        LightmapWrapper::Bind(lmNames);
    }
    co_await NextFrame();
    // The scene can be destroyed during the wait, hence the second test.
    if (scene)
        Utils::CombineWithAni(scene);
}

void ZevUI3DHelper::Load3DSence(const Text& name)
{
    const Text fullName = ResTableFullNameWrapper::GetSceneFullName(name);
    UI3dSceneCache* sceneCache = UI3dSceneCache::instance();
    ObjectCache* cache = ObjectCache::instance();
    if (!sceneCache || !cache)
    {
        LogError("ZevUI3DHelper: Load3DSence needs the scene cache and the object cache");
        return;
    }
    if (const auto it = sceneCache->scenes.find(fullName.view()); it != sceneCache->scenes.end() && it->second)
        return;
    GameObject* scene = cache->CreateObject(fullName.view(), false, nullptr);
    if (!scene)
        return;
    sceneCache->scenes[fullName.str()] = Handle<GameObject>(*scene);
}

void ZevUI3DHelper::checkLightMapNames(const Text& sceneName, List<Text>& lmNames)
{
    if (QualityManager::NoLightmap())
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("scene"));
    if (!table)
        return;
    // Empty cells are skipped, so zero, one or two names are added.
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        const Text cell = table->Get(sceneName, Text(column));
        if (!cell.IsNullOrEmpty())
            lmNames.Add(cell);
    }
}

void ZevUI3DHelper::InitObj(GameObject* obj, Vector3 pos, Vector3 rotate, Vector3 scale, bool bDelayShow)
{
    if (!obj)
        return;
    Transform& t = obj->transform();
    // With a delay, position and parent are left to DelayShow; rotation, scale and activation
    // still happen now.
    if (!bDelayShow)
    {
        // World position is set before parenting, which keeps the world pose. Local rotation and
        // scale must follow, since parenting would recompute them.
        t.SetPosition(pos);
        if (GameObject* root = Root())
            t.SetParent(&root->transform(), true);
    }
    t.SetLocalRotation(Quaternion::Euler(rotate));
    t.SetLocalScale(scale);
    Utils::SetActive(Handle<GameObject>(*obj), true);
}

void ZevUI3DHelper::SetPosition(GameObject* obj, Vector3 pos, bool bDelayShow)
{
    if (!obj)
        return;
    if (!bDelayShow)
        obj->transform().SetPosition(pos);
    // For pos.y = 1.2 the shadow lies at 1.23.
    UnitDelegate::setShadowHeight(*obj, pos.y + 0.03f);
}

Routine ZevUI3DHelper::DelayShow(Handle<GameObject> obj)
{
    LoadingHooks::showLoading();
    co_await WaitSeconds(0.5f);
    // An object destroyed during the wait is not moved, but the indicator still goes.
    if (GameObject* live = obj.Get())
    {
        live->transform().SetPosition({0, 0, 0});
        if (GameObject* root = Root())
            live->transform().SetParent(&root->transform(), true);
    }
    LoadingHooks::hideLoading();
}

void ZevUI3DHelper::HideAll3DModel()
{
    if (GameObject* root = Root())
        for (Transform* child : ChildrenLastFirst(*root))
            child->gameObject().SetActive(false);
}

void ZevUI3DHelper::FreeRootChildren(bool keepScenes)
{
    GameObject* root = Root();
    UI3dSceneCache* sceneCache = UI3dSceneCache::instance();
    ObjectCache* cache = ObjectCache::instance();
    if (root)
        for (Transform* child : ChildrenLastFirst(*root))
        {
            GameObject& object = child->gameObject();
            // A child counts as a scene if its name is a key of the record.
            const bool isScene = sceneCache && sceneCache->scenes.contains(object.name);
            if (!isScene)
            {
                Utils::Free(Handle<GameObject>(object));
            }
            else if (!keepScenes)
            {
                // The record goes before the object, so the next ShowScene creates the scene anew.
                sceneCache->scenes.erase(object.name);
                if (cache)
                    cache->Recycle(&object);
                else
                    Utils::Free(Handle<GameObject>(object));
            }
        }
    // Runs even without a root, as assets may have been cached with nothing placed.
    if (cache)
        cache->ClearGroup(UI3DGroup(), false);
}

void ZevUI3DHelper::RecycleAll()
{
    FreeRootChildren(false);
}

void ZevUI3DHelper::RecycleAll3DModel()
{
    FreeRootChildren(true);
}

void ZevUI3DHelper::Recycle3DModel(const Text& name)
{
    const Text fullName = ResTableFullNameWrapper::GetModFullName(name);
    if (GameObject* root = Root())
        for (Transform* child : ChildrenLastFirst(*root))
            if (child->gameObject().name == fullName.view())
            {
                Utils::Free(Handle<GameObject>(child->gameObject()));
                // Frees one match only, the last in child order; further models of that name stay.
                break;
            }
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(UI3DGroup(), false);
}

void ZevUI3DHelper::Cache(const Text& groupName, bool permanent, std::vector<std::string> names,
                          std::function<void()> done)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        LogError("ZevUI3DHelper: no object cache to load into " + groupName.str());
        // Here done is never called, so the callers' completion callbacks do not run either.
        return;
    }
    cache->CacheAssets(permanent, groupName.str(), nullptr, std::move(done), std::move(names));
}

ZEV_REGISTER_TYPE(ZevUI3DHelper);
} // namespace zev
