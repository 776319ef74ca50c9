#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/render_switches.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/sys_delegate.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/base/weak.h"
#include "protocol/messages/battle.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_manager.h"
#include "resources/update/resource_update_manager.h"

#include <algorithm>
#include <array>

namespace zev
{
namespace
{
// The scripted animations and effects of the prologue, in the order they are cached.
constexpr std::array<const char*, 54> PrologueAssets = {
    "job35_weiyan_camera1_1_0",
    "job13_xiaobing1_camera1_1_0",
    "job13_xiaobing2_camera1_1_0",
    "job13_xiaobing3_camera1_1_0",
    "job35_weiyan_camera1_1_1",
    "job13_xiaobing1_camera1_1_1",
    "job13_xiaobing2_camera1_1_1",
    "job13_xiaobing3_camera1_1_1",
    "job35_weiyan_camera1_1_2",
    "job80_zhaoyun_camera1_1_2",
    "job13_xiaobing1_camera1_1_2",
    "job13_xiaobing2_camera1_1_2",
    "job13_xiaobing3_camera1_1_2",
    "job13_xiaobing1_camera1_1_3",
    "job13_xiaobing2_camera1_1_3",
    "job13_xiaobing3_camera1_1_3",
    "job35_weiyan_camera1_2_0_1",
    "job40_guojia_camera1_2_1",
    "job72_simayi_camera1_2_1",
    "job70_dianwei_camera1_2_1",
    "job73_caiwenji_camera1_2_1",
    "job38_xiahoudun_camera1_2_1",
    "job35_weiyan_camera1_2_0_2",
    "job73_idle",
    "job70_prepare1",
    "job80_zhaoyun_camera1_3_0",
    "job35_weiyan_camera1_3_0",
    "job35_weiyan_camera1_3_0_1",
    "job80_zhaoyun_camera1_3_0_1",
    "job72_simayi_camera1_3_1",
    "job80_zhaoyun_camera1_4_0",
    "job35_weiyan_camera1_4_0",
    "job39_zhugeliang_camera1_5_0",
    "job29_huangyueying_camera1_5_0",
    "job71_jiangwei_camera1_5_0",
    "job72_simayi_camera1_6_0",
    "job39_zhugeliang_camera1_7_0",
    "job39_zhugeliang_camera1_8_0",
    "job80_zhaoyun_camera1_8_0",
    "job29_huangyueying_camera1_8_0",
    "job71_jiangwei_camera1_8_0",
    "job35_weiyan_camera1_8_0",
    "job72_simayi_camera1_8_0",
    "job40_guojia_camera1_8_0",
    "job70_dianwei_camera1_8_0",
    "job73_caiwenji_camera1_8_0",
    "job38_xiahoudun_camera1_8_0",
    "fx_person_job80_zhaoyun_camera1_1_2",
    "fx_xuzhang_chuansongmen1",
    "fx_xuzhang_guangzhu01",
    "fx_person_job13_xiaobing1_camera1_1_0",
    "fx_person_job13_xiaobing2_camera1_1_0",
    "fx_person_job13_xiaobing3_camera1_1_0",
    "fx_scene_by_fire_xz",
};

float FirstSkillTriggerOfLevelOne(const std::string& name, float current)
{
    if (name.find("zhangfei") != std::string::npos)
        return 30;
    if (name.find("wangyuanji") != std::string::npos)
        return 60;
    if (name.find("wangyi") != std::string::npos)
        return 190;
    if (name.find("lvbu") != std::string::npos)
        return 110;
    if (name.find("zhangliao") != std::string::npos)
        return 140;
    return current;
}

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
    if (!SysDelegate::showAuditWindow || !SysDelegate::showAuditWindow() || level.mode != 1)
        return;
    if (ResourceManager* resources = ResourceManager::instance())
        if (const Ref<ConfigDict> config = resources->LoadConfig())
            if (const auto found = config->find("auditpvescene");
                found != config->end() && found->second.kind() == Variant::Kind::String)
                level.map->name = Text(found->second.AsString());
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
        auto opening = MakeRef<SkillData>();
        opening->name = Text("4");
        opening->triggerType = SkillData::TRIGGER_BEGIN;
        for (int32_t v : {1, 40, -49408, -1000})
            opening->enbuffs.Add(v);
        wd->skill.Add(opening);
    }
}
} // namespace

void LevelBehaviour::PrepareLevelAssets(LevelInfo& level, std::vector<std::string>& names,
                                        std::optional<SceneInfo>& sceneInfo)
{
    if (!scene)
        sceneInfo = PrepareResOfScene(level, names);
    for (const Ref<WarriorData>& wd : level.playerWarrior)
        PrepareResourceName(*wd, names);
    for (const Ref<WarriorData>& wd : level.enemyWarrior)
        PrepareResourceName(*wd, names);
    prepareSkillBufRes(level.playerWiseSkill->skill, names);
    prepareSkillBufRes(level.enemyWiseSkill->skill, names);
    for (const Ref<WarriorData>& wd : level.playerWarrior)
        prepareSkillBufRes(wd->skill, names);
    for (const Ref<WarriorData>& wd : level.enemyWarrior)
        prepareSkillBufRes(wd->skill, names);
    ModelWrapper::PrepareSpecialRes(names);
    ModelWrapper::PrepareResOfSkill(Text("wujiang_playerwise"), level.playerWiseSkill->skill, names);
    ModelWrapper::PrepareResOfSkill(Text("wujiang_enemywise"), level.enemyWiseSkill->skill, names);
    if (mode == Mode::PVE_SHOWSKILL && level.oriSkill.Count() > 0 && level.playerWarrior.Count() > 0)
        ModelWrapper::PrepareResOfSkill(level.playerWarrior[0]->warriorName, level.oriSkill, names);
    if (specId == 5)
        names.insert(names.end(), PrologueAssets.begin(), PrologueAssets.end());
    else if (specId == 4)
        names.emplace_back("job10_bow1");
    else if (specId == 1)
    {
        names.emplace_back("fx_scene_dlzd_JY2_nlq");
        names.emplace_back("sound_baozha");
        for (const Ref<WarriorData>& wd : level.playerWarrior)
            if (wd->skill.Count() > 0)
                wd->skill[0]->triggerVal = FirstSkillTriggerOfLevelOne(wd->warriorName.str(), wd->skill[0]->triggerVal);
    }
}

Routine LevelBehaviour::DoLevelResponse(Ref<LevelInfo> level)
{
    // First step, at once.
    UseAuditScene(*level);
    if (ResourceUpdateManager* update = ResourceUpdateManager::instance())
        update->SetCanDown(false);
    if (ResManager* res = ResManager::instance())
        res->bInFight = true;
    if (leveling)
        co_return; // a second set-up while one is loaded or loading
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
        PatchData(*wd);
    for (const Ref<WarriorData>& wd : level->enemyWarrior)
        PatchData(*wd);
    SeedGenerators(level->randomSeed);
    levelGroupName = LevelGroupName;
    std::vector<std::string> names;
    std::optional<SceneInfo> sceneInfo;
    PrepareLevelAssets(*level, names, sceneInfo);
    playerData = level->playerWarrior;
    enemyData = level->enemyWarrior;
    auto loaded = std::make_shared<bool>(false);
    ObjectCache* cache = ObjectCache::instance();
    if (cache)
    {
        ObjectCache::ProgressCallback onCaching = NullLoading;
        if (mode != Mode::PVE_SHOWSKILL)
            onCaching = [](float p)
            {
                if (SysDelegate::onBattleLoading)
                    SysDelegate::onBattleLoading(p);
            };
        auto onFinished = [loaded] { *loaded = true; };
        cache->CacheAssets(false, levelGroupName, onCaching, onFinished, names);
    }
    else
    {
        Debuger::Log("no object cache for the level's assets", LogLevel::Error);
        *loaded = true;
    }

    // Second step, once the assets are cached.
    while (!*loaded)
        co_await NextFrame();
    if (sceneInfo)
        scene = LoadScene(*sceneInfo);
    roadLength = level->map->roadLength < 1 ? ENDLESS_ROAD : static_cast<float>(level->map->roadLength);
    roadMaxX = static_cast<float>(level->map->roadWidth) * 0.5f;
    originYOffset = level->map->originYOffset;
    PreCache(*level);
    CreateFlocks(*level, CampType::Red);
    if (mode == Mode::PVE_DEF)
        for (const Ref<FlockData>& flock : level->enemyFlockData)
            flock->ForeachWarrior(
                [this](int32_t index)
                {
                    if (index >= 0 && static_cast<std::size_t>(index) < enemyData.Count() &&
                        WarriorData::IsCastleAttacker(enemyData[static_cast<std::size_t>(index)]->flag))
                        ++enemyCastleAttackerCnt;
                });
    CreateFlocks(*level, CampType::Black);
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
        StartSpecDeamon();
    CreateWise(level->playerWiseSkill, CampType::Red);
    CreateWise(level->enemyWiseSkill, CampType::Black);
    LocalUtils::Utils::RequireGC();
    BroadcastLevelLoaded(std::move(level));
}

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
