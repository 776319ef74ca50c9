#pragma once

#include "battle/stage/level_mode.h"
#include "core/anim/frame_timing.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class LevelBehaviour;
struct FightData;
struct LevelInfo;
struct SkillData;
struct WarriorData;

/// The level's scene and assets: what a level caches (in "FightResources"), the scene template it loads, its
/// endless road, and the defaults its warrior data is patched with before loading. Owned by the driver and lives
/// as long as it; main thread only.
class LevelScene final
{
public:
    enum class MapType : int32_t
    {
        Single = 0,
        Infinity = 1,
    };

    /// A scene template and what it brings: its lightmaps and its ambient effect (may be empty).
    struct SceneInfo
    {
        std::string sceneFullName;
        std::vector<std::string> lmFullName;
        std::string fxFullName;
    };

    static constexpr float ROAD_LENGTH = 40;
    static constexpr float INVISIBLE_OFFSET = 3.5f;
    static constexpr const char* LevelGroupName = "FightResources";

    explicit LevelScene(LevelBehaviour& level) : level(level) {}

    [[nodiscard]] static MapType GetMapType(LevelMode mode)
    {
        return mode == LevelMode::PVE_ALLWAYSATTACK ? MapType::Infinity : MapType::Single;
    }

    /// Steps 12 to 17 of the set-up: every asset the level needs, in caching order; the scene's only
    /// when no scene is loaded (then sceneInfo is filled).
    void PrepareLevelAssets(LevelInfo& info, std::vector<std::string>& names, std::optional<SceneInfo>& sceneInfo);
    SceneInfo PrepareResOfScene(const LevelInfo& info, std::vector<std::string>& assetFullNames) const;
    Handle<GameObject> LoadScene(const SceneInfo& sceneInfo);
    static void DoCombine(GameObject& scene);
    static void PrepareResourceName(const WarriorData& warrior, std::vector<std::string>& assetFullName);
    static void prepareSkillBufRes(const List<Ref<SkillData>>& skills, std::vector<std::string>& assets);
    static void prepaerSkillBufResForUI(const List<Ref<SkillData>>& skills, std::vector<std::string>& assets)
    {
        prepareSkillBufRes(skills, assets);
    }
    static void PatchData(WarriorData& wd);
    static void PatchFightData(FightData& fd, bool isLongRange);
    /// Frees the loaded scene.
    void FreeScene();
    /// Moves the road tiles that fell behind b (where the camera's view begins) ahead of the road.
    void MoveEndlessRoad(float b);
    /// Once a tenth of a second, the endless road's tiles are looked at.
    [[nodiscard]] bool IsRoadCheckDue() { return pveATSceneTest.IsReady(); }

    std::string levelGroupName;

private:
    LevelBehaviour& level;
    LocalUtils::EveryDeltaTime pveATSceneTest{0.1f};
};
} // namespace zev
