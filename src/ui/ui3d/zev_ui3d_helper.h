#pragma once

#include "core/list.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class Transform;

/// The UI 3D layer's helper: shows cached scenes with their lightmaps under the UI 3D root, places
/// objects there, loads generals with weapons and star effects, and frees or pools the layer's
/// content when windows leave. A singleton on "UI3DHelper"; every load is a chain of object-cache
/// callbacks and routines on this component, which keeps no state between calls. Objects are
/// held by handle across frames, so a model destroyed meanwhile is skipped. Main thread only.
class ZevUI3DHelper final : public SingletonBehaviour<ZevUI3DHelper>
{
public:
    using ModelCallback = std::function<void(GameObject* model)>;
    using AniAssetFunc =
        std::function<void(const Text& characterName, const List<Text>& names, std::vector<std::string>& assets)>;

    /// Where a general shown with a delay waits out of view.
    Vector3 endPos{3000, 0, 0};
    [[nodiscard]] virtual std::string_view UI3DGroup() const { return "UI3DGroup"; }
    /// The UI 3D root (the object of the UI3DManager); null before it exists.
    [[nodiscard]] virtual GameObject* Root() const;

    // Scenes.
    /// With the lightmaps that table "scene" lists for the scene.
    void ShowScene(const Text& name, Vector3 pos, Vector3 rotate);
    /// With the given lightmap full names (none bound for an empty list).
    void ShowScene(const Text& name, Vector3 pos, Vector3 rotate, List<Text> lmNames);
    /// With the scene's own lightmaps for the time of day (none for None).
    void ShowScene(const Text& name, Vector3 pos, Vector3 rotate, LightmapTime day);
    void ShowScene(const Text& name, Vector3 pos, Vector3 rotate, int32_t day);
    /// Creates the scene object once (inactive) and records it, without showing it.
    void Load3DSence(const Text& name);
    /// Appends "lightmap1FullName" and "lightmap2FullName" of the scene's row when lightmaps are on.
    void checkLightMapNames(const Text& sceneName, List<Text>& lmNames);

    // Placement (world positions; Euler angles in degrees as local rotation; local scale).
    void InitObj(GameObject* obj, Vector3 pos, Vector3 rotate, Vector3 scale, bool bDelayShow = false);
    /// Also puts the object's plane shadow at pos.y + 0.03, with or without delay.
    void SetPosition(GameObject* obj, Vector3 pos, bool bDelayShow = false);
    /// Behind the busy indicator, 0.5 s of game time, then the object at the world origin under the root.
    Routine DelayShow(Handle<GameObject> obj);

    // Hiding and recycling (the root's children, last to first).
    void HideAll3DModel();
    /// Cached scenes go back to the object cache's pool, everything else is freed.
    void RecycleAll();
    /// Everything but the cached scenes is freed.
    void RecycleAll3DModel();
    void Recycle3DModel(const Text& name);

    // Generals.
    void DoLoad3DModel(const Text& groupName, const Text& name, int32_t weaponHandType, const Text& weapon,
                       const Text& assistWeapon, Vector3 pos, Vector3 rotate, Vector3 scale, bool ispermanent,
                       List<Text> actionNames, AniAssetFunc aniAsset, ModelCallback onFinished = {},
                       bool showShadow = true, bool bDelayShow = false);
    /// Loads the general off view at x = −100, plays aniName there, then moves it to pos.
    void Load3DAniModel(const Text& name, int32_t weaponHandType, const Text& weapon, const Text& assistWeapon,
                        const Text& aniName, Vector3 pos, Vector3 rotate, Vector3 scale, ModelCallback onFinished = {},
                        bool ispermanent = false);
    static void AniAsset(const Text& characterName, const List<Text>& stateNames, std::vector<std::string>& assets);
    static void ActionAniAsset(const Text& wuJiang, const List<Text>& actions, std::vector<std::string>& assets);
    /// Nothing for an empty action name; otherwise the action, the effect and the sound.
    static void AddAsset(const Text& actionName, const Text& fxName, const Text& soundName,
                         std::vector<std::string>& assets);
    static void AddAsset(std::vector<std::string>& assets, const Text& asset);

    // Weapons (hand type 0 right, 1 left, 2 main right and assist left).
    void EquipWeapon(GameObject* obj, const Text& groupName, int32_t weaponHandType, const Text& weapon,
                     const Text& assistWeapon, bool ispermanent, bool clear, ModelCallback onLoadEnd);
    /// In "UI3DGroup", not permanent, always clearing the hands first (clear is not consulted).
    void EquipWeapon(GameObject* obj, int32_t weaponHandType, const Text& weapon, const Text& assistWeapon,
                     ModelCallback onLoadEnd, bool clear = true);
    /// Destroys the "mod_" children of the hand nodes of the hand type.
    static void ClearWeapon(int32_t weaponHandType, GameObject* obj);
    void LoadWeaponFx(GameObject* obj, const Text& weaponName, const Text& groupName, bool isPermanent);
    Routine DoLoadWeaponFx(Handle<GameObject> wb, Handle<GameObject> assistWeaponBinder, Text groupName, Text weapon,
                           Text assistWeapon, bool ispermanent);
    void Load3DWeapon(GameObject* obj, const Text& weaponName, Vector3 pos, Vector3 rotate, Vector3 scale,
                      bool isRotation);
    void Load3DEquip(const Text& weapon, Vector3 pos, Vector3 rotate, Vector3 scale, bool ispermanent = false);
    Routine DoLoad3DEquip(Text weapon, Vector3 pos, Vector3 rotate, Vector3 scale, bool ispermanent,
                          ModelCallback onFinished = {});

    // Star effects.
    void LoadWuJiangFx(GameObject* obj, const Text& name, int32_t star, const Text& groupName = Text(""),
                       std::function<void()> onFinished = {});
    /// Replaces the model's star effects by those of the "wujiangfx" row of the general and star.
    void ShowWuJiangFx(GameObject* obj, const Text& wuJiang, int32_t star);
    /// Destroys every node whose name begins with "fx_person_".
    static void clearWuJiangFx(GameObject* obj);
    static void CheckWuJiangFxAssets(std::vector<std::string>& assets, const Text& wuJiang, int32_t star);
    /// An effect instance under parent with a unit local pose, active; null when it is not cached.
    GameObject* PlayLocal(const Text& fxFullName, Transform& parent);

private:
    Routine ShowSceneRoutine(Text name, Vector3 pos, Vector3 rotate, List<Text> lmNames, bool byTime, LightmapTime day);
    /// Caches the names into the group; done runs when caching ends (at once when all are cached).
    void Cache(const Text& groupName, bool permanent, std::vector<std::string> names, std::function<void()> done);
    void FreeRootChildren(bool keepScenes);
};
} // namespace zev
