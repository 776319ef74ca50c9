/*
 * Takes one LevelInfo from raw data to a level that is ready to start, in one routine spread over
 * several frames. The data is patched and the asset names are listed first; then the routine waits
 * for the object cache, builds the scene, the unit pool and both camps' flocks, and a frame later
 * sets up the camera and the wise units. The leveling flag lets one set-up through at a time, and
 * the closing broadcast hands listeners the units, a start function and the level.
 */
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/level_surroundings.h"
#include "battle/stage/render_switches.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/base/weak.h"
#include "protocol/messages/battle.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace zev
{
namespace
{
void SetCulling(const std::vector<Handle<Soldier>>& units, AnimationCullingType type)
{
    for (const Handle<Soldier>& unit : units)
        if (Soldier* s = unit.Get())
            if (Animation* ani = s->animation())
                ani->cullingType = type;
}
/// A review build shows its own campaign scene.
void UseAuditScene(LevelInfo& level)
{
    // Mode 1 is the plain campaign (PVE). The name has to change before PrepareLevelAssets turns
    // it into asset names.
    if (!LevelSurroundings::ShowsAuditWindow() || level.mode != 1)
        return;
    if (const std::optional<std::string> scene = LevelSurroundings::AuditCampaignScene())
        level.map->name = Text(*scene);
}

/// The world boss stands back and waits: the player's flock starts further off, the boss's flocks are simple
/// and passive, and each boss opens with its buff.
void PatchWorldBossLevel(LevelInfo& level)
{
    if (level.playerFlockData.Count() > 0)
        level.playerFlockData[0]->posY = -10;
    for (const Ref<FlockData>& flock : level.enemyFlockData)
    {
        flock->typeId = FlockData::TYPE_CONTI_SIMPLE;
        flock->fightMode = static_cast<int32_t>(Soldier::FightMode::Passive);
    }
    for (const Ref<WarriorData>& wd : level.enemyWarrior)
    {
        // Every entry of enemyWarrior gets a skill object of its own, appended after the skills it
        // came with.
        auto opening = MakeRef<SkillData>();
        opening->name = Text("4");
        opening->triggerType = SkillData::TRIGGER_BEGIN;
        for (int32_t v : {1, 40, -49408, -1000})
            opening->enbuffs.Add(v);
        wd->skill.Add(opening);
    }
}
} // namespace

// The Ref is taken by value so that the routine's frame keeps the level alive across the waits.
Routine LevelBehaviour::DoLevelResponse(Ref<LevelInfo> level)
{
    // First step, at once.
    UseAuditScene(*level);
    LevelSurroundings::EnterFightResources();
    if (leveling)
        co_return; // a second set-up while one is loaded or loading
    // Set before the first wait, so a response that arrives during loading is turned away by the
    // check above.
    leveling = true;
    RenderSwitches::SetShowMode(false);
    ClearState();
    mode = static_cast<Mode>(level->mode);
    specId = level->specId;
    for (const Ref<FlockData>& flock : level->playerFlockData)
        flock->PreExcute();
    for (const Ref<FlockData>& flock : level->enemyFlockData)
        flock->PreExcute();
    level->map->roadWidth = RoadWidthOf(level->mode);
    if (mode == Mode::PVE_WORLDBOSS)
        PatchWorldBossLevel(*level);
    for (const Ref<WarriorData>& wd : level->playerWarrior)
        LevelScene::PatchData(*wd);
    for (const Ref<WarriorData>& wd : level->enemyWarrior)
        LevelScene::PatchData(*wd);
    SeedGenerators(level->randomSeed);
    assets.levelGroupName = LevelScene::LevelGroupName;
    std::vector<std::string> names;
    std::optional<LevelScene::SceneInfo> sceneInfo;
    assets.PrepareLevelAssets(*level, names, sceneInfo);
    playerData = level->playerWarrior;
    enemyData = level->enemyWarrior;
    // Shared with the callback, which can then run late without writing to a dead local.
    auto loaded = std::make_shared<bool>(false);
    std::function<void(float)> onCaching = NullLoading;
    if (mode != Mode::PVE_SHOWSKILL)
        onCaching = [](float p) { LevelSurroundings::ReportLoading(p); };
    // On false the flag is raised by hand, or the loop below could wait forever; the set-up then
    // goes on uncached.
    if (!LevelSurroundings::CacheLevelAssets(assets.levelGroupName, onCaching, [loaded] { *loaded = true; }, names))
    {
        Debuger::Log("no object cache for the level's assets", LogLevel::Error);
        *loaded = true;
    }

    // Second step, once the assets are cached.
    while (!*loaded)
        co_await NextFrame();
    if (sceneInfo)
        scene = assets.LoadScene(*sceneInfo);
    // A length of 0 or less means a road without end; 60 stays 60.
    roadLength = level->map->roadLength < 1 ? ENDLESS_ROAD : static_cast<float>(level->map->roadLength);
    roadMaxX = static_cast<float>(level->map->roadWidth) * 0.5f;
    originYOffset = level->map->originYOffset;
    // CreateSoldier looks in the pool first, so the pool has to be filled before the flocks are
    // created.
    pool.PreCache(*level);
    CreateFlocks(*level, CampType::Red);
    if (mode == Mode::PVE_DEF)
        for (const Ref<FlockData>& flock : level->enemyFlockData)
            flock->ForeachWarrior(
                [this](int32_t index)
                {
                    // The index points into enemyData, which was set above. One outside it is
                    // ignored, and a castle attacker named by three calls counts three times.
                    if (index >= 0 && static_cast<std::size_t>(index) < enemyData.Count() &&
                        WarriorData::IsCastleAttacker(enemyData[static_cast<std::size_t>(index)]->flag))
                        ++enemyCastleAttackerCnt;
                });
    CreateFlocks(*level, CampType::Black);
    // Enemies animate even out of sight until the waits are over, and then go back to animating
    // only while visible.
    SetCulling(activeEnemy, AnimationCullingType::AlwaysAnimate);
    co_await WaitEndOfFrame();

    // Third step, the next frame.
    co_await NextFrame();
    SetCulling(activeEnemy, AnimationCullingType::BasedOnRenderers);
    if (BattleCamera* cam = BattleCamera::instance())
    {
        cam->ClearStates();
        cam->Init(mode, level->map->camTheme.str());
    }
    if (specId > 0)
        special.StartSpecDeamon();
    pool.CreateWise(level->playerWiseSkill, CampType::Red);
    pool.CreateWise(level->enemyWiseSkill, CampType::Black);
    LocalUtils::Utils::RequireGC();
    BroadcastLevelLoaded(std::move(level));
}

// Listeners read the list by position: units, start function, level. Without a bus nothing is
// sent.
void LevelBehaviour::BroadcastLevelLoaded(Ref<LevelInfo> level)
{
    auto* bus = MsgCenterT<int32_t>::instance();
    if (!bus)
        return;
    VariantList units;
    for (const Handle<Soldier>& unit : player)
        units.emplace_back(unit);
    auto start = std::make_shared<std::function<void()>>(Weak(*this, &LevelBehaviour::StartBattle));
    bus->Broadcast(MsgDef::Notify_LevelLoaded,
                   Variant(VariantList{Variant(std::move(units)), Variant::Shared(start), Variant::Shared(level)}));
}
} // namespace zev
