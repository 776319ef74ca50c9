/*
 * Carries the battle stage's requests out to the audio, window, quality, start-up, resource, model
 * and lightmap services. No state is kept here: singletons are looked up on every call, so a
 * request made while its service does not exist is dropped or answered with a fixed default.
 * BindPrologue runs the other way, storing callbacks in hooks through which the prologue reaches
 * the level and the camera.
 */
#include "battle/stage/level_surroundings.h"

#include "battle/stage/battle_camera.h"
#include "boot/audit_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_behaviour.h"
#include "boot/start/prologue_hooks.h"
#include "core/text.h"
#include "resources/audio_manager.h"
#include "resources/battle_loading_hooks.h"
#include "resources/lightmap_wrapper.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "resources/resource_manager.h"
#include "resources/update/resource_update_manager.h"
#include "ui/ui_controller.h"
#include "ui/window_hooks.h"

#include <utility>

namespace zev::LevelSurroundings
{
void PlayFightMusic()
{
    if (AudioManager* audio = AudioManager::instance())
    {
        // Halting comes first, since in the other order it would also reach the music just
        // started. Without the start-up component the volume falls back to 1.0.
        audio->HaltAll();
        const InitBehaviour* init = InitBehaviour::instance();
        audio->PlayBg("music_boss", true, 1.5f, init ? init->BatMusicVolume() : 1.0f);
    }
}

void PlayEnemySound(std::string_view name)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlaySound(AudioManager::enemyChannel, std::string(name));
}

void MarkFighting(bool fighting)
{
    // With no controller the flag is dropped, not remembered, so a controller created later does
    // not learn it from here.
    if (UIController* ui = UIController::instance())
        ui->SetIsGaming(fighting);
}

void ClearHudTexts()
{
    WindowHooks::clearHudText();
}

void DetectQualityOnFrame()
{
    QualityManager::DetectOnUpdate();
}

bool SoulFx()
{
    return QualityManager::SoulFx();
}

bool NoLightmap()
{
    return QualityManager::NoLightmap();
}

int32_t PreCacheBossCount()
{
    const InitBehaviour* init = InitBehaviour::instance();
    // Zero without the start-up component, which asks for no pre-caching.
    return init ? init->PreCacheEnemyBossCnt() : 0;
}

int32_t PreCacheSoldierCount()
{
    const InitBehaviour* init = InitBehaviour::instance();
    return init ? init->PreCacheEnemySoldierCnt() : 0;
}

void SetOverexpose(bool on)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetOverexpose(on);
}

void SetExposeFactor(float factor)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetExposeFactor(factor);
}

void ReportLoading(float progress)
{
    BattleLoadingHooks::onBattleLoading(progress);
}

void SettleBattleStartUse(bool granted)
{
    GenSDKHelper::SettleBattleStartUse(granted);
}

bool ShowsAuditWindow()
{
    return AuditHooks::showAuditWindow();
}

// Gives no value in four cases: no resource manager, a null configuration, no such key, or a value
// of another kind. The kind is checked before AsString, so a number 3 under the key yields no
// value rather than "3".
std::optional<std::string> AuditCampaignScene()
{
    if (ResourceManager* resources = ResourceManager::instance())
        if (const Ref<ConfigDict> config = resources->LoadConfig())
            if (const auto found = config->find("auditpvescene");
                found != config->end() && found->second.kind() == Variant::Kind::String)
                return found->second.AsString();
    return std::nullopt;
}

void EnterFightResources()
{
    // The two singletons are tested separately, so a missing updater does not keep bInFight from
    // being set.
    if (ResourceUpdateManager* update = ResourceUpdateManager::instance())
        update->SetCanDown(false);
    if (ResManager* res = ResManager::instance())
        res->bInFight = true;
}

// True means only that the request was handed to the cache, not that loading is done. On false
// neither callback is ever called, so a caller waiting for finished must check the result.
bool CacheLevelAssets(std::string group, std::function<void(float)> progress, std::function<void()> finished,
                      std::vector<std::string> names)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return false;
    cache->CacheAssets(false, std::move(group), std::move(progress), std::move(finished), std::move(names));
    return true;
}

void PrepareModelAssets(const Text& characterName, std::vector<std::string>& names, bool withDefaultState, bool bUI3D)
{
    ModelWrapper::PrepareResOfModel(characterName, names, withDefaultState, bUI3D);
}

void PrepareModelFxAssets(const Text& characterName, int32_t star, std::vector<std::string>& names)
{
    ModelWrapper::PrepareResOfFxOfModel(characterName, star, names);
}

void PrepareSkillAssets(const Text& characterName, const List<Ref<SkillData>>& skills, std::vector<std::string>& names)
{
    ModelWrapper::PrepareResOfSkill(characterName, skills, names);
}

void PrepareEquipAssets(const Text& equipFullName, std::vector<std::string>& names)
{
    ModelWrapper::PrepareResOfEquip(equipFullName, names);
}

void PrepareSpecialAssets(std::vector<std::string>& names)
{
    ModelWrapper::PrepareSpecialRes(names);
}

void SetupLightmap(GameObject& tile)
{
    LightmapWrapper::SetupLightmap(tile);
}

void ClearLightmaps()
{
    LightmapWrapper::Clear();
}

void BindLightmaps(const List<Text>& names)
{
    LightmapWrapper::Bind(names);
}

// Replaces the four hooks. The two callbacks outlive this call, so whatever they capture must stay
// valid for as long as the hooks may run them.
void BindPrologue(std::function<void()> startLevel, std::function<void()> stopRoutines)
{
    PrologueHooks::startPrologueLevel = std::move(startLevel);
    PrologueHooks::stopLevelRoutines = std::move(stopRoutines);
    PrologueHooks::openBattleCamera = [](bool wait)
    {
        // The camera is looked up when the hook runs instead of being captured, so binding may
        // come before the camera exists, and without one the call does nothing.
        if (BattleCamera* cam = BattleCamera::instance())
            cam->Open(wait);
    };
    PrologueHooks::closeBattleCamera = []
    {
        if (BattleCamera* cam = BattleCamera::instance())
            cam->Close();
    };
}
} // namespace zev::LevelSurroundings
