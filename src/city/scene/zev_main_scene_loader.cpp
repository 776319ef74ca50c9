/*
 * Loads, shows, hides and frees the backdrop behind the main city, in a mode read from the
 * configuration when the loader starts. In 3D mode the loader owns a camera and one scene
 * instance, which it creates on the first show and toggles afterwards. In 2D mode it forwards each
 * request to a separate backdrop object, which hides by changing layer and not by being switched
 * off. Loading ends in callbacks, so the wanted visibility is stored first and the 3D callback
 * consults it when the scene arrives.
 */
#include "city/scene/zev_main_scene_loader.h"

#include "city/city_install.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/lightmap_wrapper.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"

#include <vector>

namespace zev
{
namespace
{
// The returned pointer is owned by keep, so the caller must hold keep for as long as it reads the
// dictionary. Without a ResourceManager a fresh keep gives null, and the typed reads then return
// their defaults.
const ConfigDict* Config(Ref<ConfigDict>& keep)
{
    if (ResourceManager* resources = ResourceManager::instance())
        keep = resources->LoadConfig();
    return keep.get();
}

// Activating a parent leaves a child's own inactive flag alone, so the whole tree is walked and
// each object is switched on itself.
void ActivateAll(GameObject& object)
{
    object.SetActive(true);
    for (Transform* child : object.transform().children())
        ActivateAll(child->gameObject());
}

// A child by its path of names from root ("window/back1").
Transform* FindChild(GameObject& root, std::string_view path)
{
    // For "window/back1" the first pass matches "window" and leaves "back1"; the second matches
    // "back1", leaves an empty path and ends the loop. An empty path gives root itself, a missing
    // step gives null, and the first of several children with the same name wins.
    Transform* at = &root.transform();
    while (at && !path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* child : at->children())
            if (child->gameObject().name == name)
            {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

template <class T> Handle<T> ChildComponent(GameObject& root, std::string_view path)
{
    // A missing child and a child without the component both end in an empty handle, so callers
    // need only one test.
    Transform* found = FindChild(root, path);
    T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}
} // namespace

bool LoadConfigBool(const ConfigDict* dict, std::string_view tag, bool def)
{
    if (!dict)
        return def;
    const auto it = dict->find(tag);
    // The kind must match exactly and nothing is converted: a number 1 stored under the key still
    // yields def.
    if (it == dict->end() || it->second.kind() != Variant::Kind::Bool)
        return def;
    return it->second.AsBool();
}

std::string LoadConfigString(const ConfigDict* dict, std::string_view tag, std::string def)
{
    if (!dict)
        return def;
    const auto it = dict->find(tag);
    if (it == dict->end() || it->second.kind() != Variant::Kind::String)
        return def;
    return it->second.AsString();
}

// The loader.

void ZevMainSceneLoader::AfterAwake()
{
    InstallCitySceneHooks();
}

void ZevMainSceneLoader::Start()
{
    Ref<ConfigDict> keep;
    // The mode is settled here. In 2D mode the hide request already starts loading the backdrop,
    // whereas 3D mode only builds its inactive camera and leaves the scene to the first show.
    isLoad2dMain = LoadConfigBool(Config(keep), "is2DMain", false);
    if (isLoad2dMain)
        ShowScene(false);
    else
        LoadCamera();
}

void ZevMainSceneLoader::ShowScene(bool show)
{
    if (isLoad2dMain)
    {
        Show2D(show);
        return;
    }
    // A repeated request is dropped, except a show while no scene exists. With isShow already true
    // and a load still running, a second show therefore reaches Load again, and the scene test in
    // Load's callback keeps that to one instance.
    if (show == isShow && !(show && !scene))
        return;
    // Stored before any loading starts, because the load callback reads it to decide whether the
    // city is still wanted.
    isShow = show;
    if (!show)
    {
        if (GameObject* camera = cfwCam.Get())
            camera->SetActive(false);
        if (GameObject* city = scene.Get())
            city->SetActive(false);
        return;
    }
    if (scene)
    {
        MakeVisible();
        return;
    }
    Load(WhileAlive(*this,
                    [this]
                    {
                        // A hide that came while loading wins: the scene stays hidden until shown again.
                        if (isShow && scene)
                            MakeVisible();
                    }));
}

void ZevMainSceneLoader::MakeVisible()
{
    GameObject* city = scene.Get();
    if (!city)
        return;
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(true);
    // Lightmaps are bound on each show and not only the first, so a set bound by something else
    // while the city was hidden does not remain.
    LightmapWrapper::Clear();
    LightmapWrapper::Bind(*city, LightmapTime::Day);
    ActivateAll(*city);
    LocalUtils::Utils::CombineWithAni(scene);
}

void ZevMainSceneLoader::Load(std::function<void()> onFinished)
{
    // Without a cache nothing is loaded and onFinished is not called.
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    std::vector<std::string> assets;
    // This call fills assets, so it must come before the list is moved into CacheAssets. The name
    // is kept in a member because the callback needs it after this method has returned.
    sceneFullName = ZevAssetHelper::ZevAddScene(assets, Text(SceneName), LightmapTime::Day).str();
    cache->CacheAssets(false, groupName, nullptr,
                       WhileAlive(*this,
                                  [this, onFinished = std::move(onFinished)]
                                  {
                                      // The cache is looked up again because it may have gone
                                      // while the load was running.
                                      ObjectCache* objects = ObjectCache::instance();
                                      if (!objects)
                                          return;
                                      // Two shows during one load lead to two callbacks. The first
                                      // creates the city; the second finds the handle set, skips
                                      // creation and still calls onFinished.
                                      if (!scene)
                                          if (GameObject* city = objects->CreateObject(sceneFullName, false,
                                                                                       &gameObject().transform()))
                                          {
                                              Transform& t = city->transform();
                                              t.SetParent(&gameObject().transform());
                                              // The local pose is reset after parenting, so the
                                              // city sits exactly at the loader's origin whatever
                                              // pose the prefab was saved with.
                                              t.SetLocalPosition(Vector3{0, 0, 0});
                                              t.SetLocalRotation(Quaternion::identity());
                                              t.SetLocalScale(Vector3{1, 1, 1});
                                              // The camera from LoadCamera draws this layer alone,
                                              // so a city left on another layer would not appear
                                              // in it.
                                              LocalUtils::Utils::SetLayer(Handle<GameObject>(*city),
                                                                          LayerManager::NameToLayer("MainScene"));
                                              // The city stays inactive until MakeVisible, so one
                                              // that arrives after a hide request remains hidden.
                                              city->SetActive(false);
                                              scene = Handle<GameObject>(*city);
                                          }
                                      if (onFinished)
                                          onFinished();
                                  }),
                       std::move(assets));
}

void ZevMainSceneLoader::LoadCamera()
{
    GameObject& object = gameObject().world().CreateObject("MainCam");
    object.transform().SetParent(&transform());
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = -1;
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::NameToLayer("MainScene"));
    camera.orthographic = false;
    camera.fieldOfView = 32;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 500;
    camera.rect = ViewportRect{0, 0, 1, 1};
    // This pose is relative to the loader, the city's own parent, so camera and city keep their
    // framing if the loader moves.
    object.transform().SetLocalPosition(Vector3{0, 2.2f, 6.9f});
    object.transform().SetLocalRotation(Quaternion::Euler(7.5f, 180, 0));
    object.SetActive(false);
    cfwCam = Handle<GameObject>(object);
}

void ZevMainSceneLoader::clear()
{
    const bool saveMem = MemoryHooks::NeedSaveMem();
    // The 2D mode takes the hiding branch even when memory is to be saved, as it has no 3D scene
    // here to free.
    if (!saveMem || isLoad2dMain)
    {
        ShowScene(false);
        return;
    }
    GameObject* city = scene.Get();
    if (!city)
        return;
    // The instance is destroyed before its asset group is released. Resetting isShow and the
    // handle lets the next show pass the early return in ShowScene and load the city afresh.
    city->world().Destroy(*city);
    isShow = false;
    scene = nullptr;
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(groupName, false);
}

void ZevMainSceneLoader::Show2D(bool show)
{
    if (ZevMainBackground* backdrop = ZevMainBackground::instance())
    {
        backdrop->show(show);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // This runs for a hide request too, which is how Start gets the backdrop loaded ahead of its
    // first show. The callback captures only the flag, so it does not depend on the loader still
    // existing.
    cache->CacheAssets(false, groupName, nullptr,
                       [show]
                       {
                           ObjectCache* objects = ObjectCache::instance();
                           if (!objects || ZevMainBackground::instance())
                               return;
                           if (GameObject* created = objects->CreateObject("MainBackground", true))
                               created->AddComponent<ZevMainBackground>().show(show);
                       },
                       {"MainBackground"});
}

// The flat backdrop.

void ZevMainBackground::AfterAwake()
{
    GameObject& root = gameObject();
    // The parts are found by their names in the prefab. A renamed part leaves its handle empty,
    // and the code below then passes over it.
    if (Transform* found = FindChild(root, "window"))
        window = Handle<GameObject>(found->gameObject());
    back1 = ChildComponent<ui::TextureWidget>(root, "window/back1");
    back2 = ChildComponent<ui::TextureWidget>(root, "window/back2");
    back3 = ChildComponent<ui::TextureWidget>(root, "window/back3");
    fx2 = ChildComponent<UI3DFX>(root, "FxPanel/fx2");
    fx3 = ChildComponent<UI3DFX>(root, "FxPanel/fx3");
    CreateCamera();
    // This must follow the lookups above, because it fills the widgets and effects through those
    // handles.
    LoadContent();
}

void ZevMainBackground::OnDestroy()
{
    // The camera was created without a parent, so it does not go away with the backdrop and has to
    // be destroyed here.
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
}

void ZevMainBackground::CreateCamera()
{
    GameObject& object = gameObject().world().CreateObject("mainbackground");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = -2;
    // The negative near plane lets this orthographic camera draw what lies behind its position as
    // well as in front, from -10000 to 10000.
    camera.nearClipPlane = -10000;
    camera.farClipPlane = 10000;
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::NameToLayer("mainBackground"));
    camera.orthographic = true;
    // The component is added by its registered name, which spares an include. Where the type is
    // not registered, the camera simply goes without it.
    if (TypeRegistry::FindType("InitCamera")) // the UI camera initialiser, registered by the start-up
        object.AddComponent("InitCamera");
    object.SetActive(false);
    cfwCam = Handle<GameObject>(object);
}

void ZevMainBackground::LoadContent()
{
    if (loaded)
        return;
    loaded = true;
    Ref<ConfigDict> keep;
    const ConfigDict* dict = Config(keep);
    // Each entry pairs a handle's address with its configuration key; a layer whose widget was not
    // found is skipped.
    const std::pair<Handle<ui::TextureWidget>*, const char*> layers[] = {
        {&back1, "MainBack_back1"}, {&back2, "MainBack_back2"}, {&back3, "MainBack_back3"}};
    for (const auto& [texture, key] : layers)
        if (ui::TextureWidget* widget = texture->Get())
        {
            // An existing loader is reused, so the widget does not end up with a second one.
            TextureLoader& loader = widget->gameObject().GetComponent<TextureLoader>()
                                        ? *widget->gameObject().GetComponent<TextureLoader>()
                                        : widget->gameObject().AddComponent<TextureLoader>();
            loader.reload(Text(LoadConfigString(dict, key, "")), nullptr);
        }
    // The default name applies when the key is absent and also when it holds something other than
    // a string.
    if (UI3DFX* effect = fx2.Get())
        effect->setFxName(LoadConfigString(dict, "MainBack_fx2", "fx_ui_lwc01_fire01"));
    if (UI3DFX* effect = fx3.Get())
        effect->setFxName(LoadConfigString(dict, "MainBack_fx3", "fx_ui_lwc01_fire02"));
}

void ZevMainBackground::show(bool show)
{
    GameObject& object = gameObject();
    if (show)
    {
        // The object is inactive here only after something like DoDeactive, since hiding through
        // this method leaves it active.
        if (!object.activeSelf())
            object.SetActive(true);
        // The layer must match the culling mask set in CreateCamera. Hiding moves the whole object
        // to "NoShow", which that mask does not include.
        LocalUtils::Utils::SetLayer(Handle<GameObject>(object), LayerManager::NameToLayer("mainBackground"));
        for (UI3DFX* effect : {fx2.Get(), fx3.Get()})
            if (effect)
                effect->Play();
    }
    else
    {
        LocalUtils::Utils::SetLayer(Handle<GameObject>(object), LayerManager::NameToLayer("NoShow"));
        for (UI3DFX* effect : {fx2.Get(), fx3.Get()})
            if (effect)
                effect->Stop();
    }
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(show);
}

void ZevMainBackground::DoDeactive()
{
    // This goes further than show(false) by switching the object itself off; a later show(true)
    // turns it on again. The camera is a separate object and is not touched here.
    gameObject().SetActive(false);
}

ZEV_REGISTER_TYPE(ZevMainSceneLoader);
ZEV_REGISTER_TYPE(ZevMainBackground);
} // namespace zev
