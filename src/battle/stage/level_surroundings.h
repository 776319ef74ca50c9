#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class Text;
struct SkillData;

/// What the level's driver asks of the program around the fight: the music and sounds, the window manager's
/// fight flag and its HUD, the start-up's settings, the loading screen, the platform's accounting, the asset
/// cache's loading and the scene's lightmaps. Declared by the stage and answered on the screen's side
/// (battle/view/surroundings/), so that neither the stage nor the level includes anything of the windows, the loaded
/// assets or the start-up; each does nothing (or answers a neutral value) where the program has no such part, as in
/// `zev simulate`. Main thread only.
namespace LevelSurroundings
{
/// Stops every sound and starts the fight's music at the player's battle volume.
void PlayFightMusic();
/// A sound on the enemy's channel.
void PlayEnemySound(std::string_view name);
/// Tells the window manager whether a fight runs.
void MarkFighting(bool fighting);
/// Clears the floating HUD texts.
void ClearHudTexts();
/// The frame-time quality detection's step for this frame.
void DetectQualityOnFrame();
[[nodiscard]] bool SoulFx();
[[nodiscard]] bool NoLightmap();
/// The start-up's counts of enemy bosses and soldiers a battle makes in advance; 0 without it.
[[nodiscard]] int32_t PreCacheBossCount();
[[nodiscard]] int32_t PreCacheSoldierCount();
/// The start-up's over-exposure of the picture and its factor; nothing without it.
void SetOverexpose(bool on);
void SetExposeFactor(float factor);
/// The loading screen's progress, 0 to 1.
void ReportLoading(float progress);
/// Settles the platform's accounting of a battle start, granted or not.
void SettleBattleStartUse(bool granted);
/// Whether a review build shows its own windows.
[[nodiscard]] bool ShowsAuditWindow();
/// The review build's campaign scene from the configuration; none when it names none.
[[nodiscard]] std::optional<std::string> AuditCampaignScene();
/// Holds the hot update back and marks the resources as in a fight.
void EnterFightResources();
/// Caches the named assets under the group, reporting progress, then calls finished; false without a cache.
bool CacheLevelAssets(std::string group, std::function<void(float)> progress, std::function<void()> finished,
                      std::vector<std::string> names);
/// The names of the assets a unit's model, its effects, its skills, an equipment and the special effects need.
void PrepareModelAssets(const Text& characterName, std::vector<std::string>& names, bool withDefaultState,
                        bool bUI3D);
void PrepareModelFxAssets(const Text& characterName, int32_t star, std::vector<std::string>& names);
void PrepareSkillAssets(const Text& characterName, const List<Ref<SkillData>>& skills,
                        std::vector<std::string>& names);
void PrepareEquipAssets(const Text& equipFullName, std::vector<std::string>& names);
void PrepareSpecialAssets(std::vector<std::string>& names);
/// The scene's lightmaps: set up on a tile, cleared, or bound by their names.
void SetupLightmap(GameObject& tile);
void ClearLightmaps();
void BindLightmaps(const List<Text>& names);
/// Binds the prologue's hooks: the level's own start and halt, and the battle camera's opening and closing.
void BindPrologue(std::function<void()> startLevel, std::function<void()> stopRoutines);
} // namespace LevelSurroundings
} // namespace zev
