/*
 * Takes a level from one of several sources, sets it up and later clears it away, and ties the
 * single level driver to the global hooks that other code calls. The local, script, sequence and
 * server entries all lead to LevelResponse, which settles errors and special levels and then
 * starts the setup routine. ClearState empties the battle's state, while Recycle also stops the
 * setup and may free the scene. Hooks are bound in AfterAwake and BindLevelBehaviour, and they
 * look the driver up when called instead of holding a plain pointer.
 */
#include "battle/level/level_behaviour.h"

#include "api/level_start_hooks.h"
#include "battle/ai/buff_unit_binding.h"
#include "battle/combat/soldier_damage.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/level/prologue_level.h"
#include "battle/level/special_levels_early.h"
#include "battle/skills/skill_buff_binding.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "core/crypto/base64.h"
#include "core/debuger.h"
#include "core/global_delegate.h"
#include "core/skill_show_hooks.h"
#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/alert_hooks.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"

#include <utility>

namespace zev
{
namespace
{
// The error a reply gets when its message cannot be read (the transport's code for it).
constexpr int32_t UnreadableLevelCode = 811;
} // namespace

LevelBehaviour::LevelBehaviour()
{
    // These are starting sizes to spare early allocations, not limits; the lists may grow past
    // them.
    wisePlayer.reserve(4);
    wiseEnemy.reserve(4);
    crowdPlayer.reserve(8);
    crowdEnemy.reserve(8);
    playerMainSkilling.reserve(8);
    enemyMainSkilling.reserve(8);
    SeedGenerators(0);
}

LevelBehaviour::~LevelBehaviour() = default;

// Only the current instance binds anything, since the hooks are global. OnDestroy makes the same
// test, so destroying a surplus driver leaves the working one's subscriptions and camera hooks
// alone.
void LevelBehaviour::AfterAwake()
{
    if (instance() != this)
        return;
    BindCamera();
    HitListener::IgnoreUnheardLayers();
    RegisterMsgCenter();
    skills::BindUnitLifeHooks();
    BindMarchingBuffHooks();
    combat::BindDamageHooks();
    BindSkillBuffHooks();
}

void LevelBehaviour::OnDestroy()
{
    if (instance() != this)
        return;
    UnRegisterMsgCenter();
    BattleCameraLevelHook::current = nullptr;
    BattleFieldHook::current = nullptr;
}

void LevelBehaviour::BindCamera()
{
    // The instance is looked up on each call, so the hook follows whichever driver is current.
    BattleCameraLevelHook::current = []() -> BattleCameraLevel* { return LevelBehaviour::instance(); };
    BattleFieldHook::current = []() -> BattleField* { return LevelBehaviour::instance(); };
}

// The two modes with a width of their own are tested first; the rest get 15 when PVP-like and 12
// otherwise.
int32_t LevelBehaviour::RoadWidthOf(int32_t mode)
{
    if (mode == static_cast<int32_t>(Mode::PVE_SHOWSKILL))
        return 10;
    if (mode == static_cast<int32_t>(Mode::PVE_LIMIT_WORLDBOSS))
        return 20;
    return IsPVPLikeMode(mode) ? 15 : 12;
}

void LevelBehaviour::Cache(Soldier& dead)
{
    pool.Cache(dead);
}

int32_t LevelBehaviour::EstimateCnt(CampType camp) const
{
    return pool.EstimateCnt(camp);
}

Soldier* LevelBehaviour::CreateSoldier(CampType camp, const WarriorData& warrior)
{
    return pool.CreateSoldier(camp, warrior);
}

void LevelBehaviour::StartLocalLevel(Ref<LevelInfo> level)
{
    keepScene = false;
    assets.FreeScene();
    // The closure holds its own reference to the level, because it runs when the loading step
    // finishes, after this method has returned.
    FakeLoading([this, level] { LevelResponse(Text(), level); });
}

void LevelBehaviour::LuaStartLevel(std::vector<uint8_t> datas, std::string pb)
{
    // Keeps the raw request bytes in info; the level itself comes from pb once the loading step is
    // over.
    info = Variant(Bytes(std::move(datas)));
    keepScene = false;
    assets.FreeScene();
    FakeLoading(
        [this, pb = std::move(pb)]
        {
            // A reply whose level does not read ends like one that failed: the player is told and taken home
            // instead of waiting on the loading screen for a battle that never comes.
            if (Result<void> started = GetLevelInfo(pb); !started)
            {
                Debuger::Log("a script battle's level cannot be set up: " + started.error().message, LogLevel::Error);
                LevelResponse(Text(std::to_string(UnreadableLevelCode)), nullptr);
            }
        });
}

// Skips the loading step and frees nothing here. With keepScene_ true, a later Recycle leaves the
// scene's assets in place too.
void LevelBehaviour::StartSeqLevel(Ref<LevelInfo> level, bool keepScene_)
{
    keepScene = keepScene_;
    LevelResponse(Text(), std::move(level));
}

void LevelBehaviour::StartSpecLevel(int32_t id)
{
    auto level = MakeRef<LevelInfo>();
    // For an id above 1 nothing else is needed, as LevelResponse then swaps this level for one
    // read from file: id 4 loads "spec4".
    level->specId = id;
    StartLocalLevel(std::move(level));
}

Result<void> LevelBehaviour::GetLevelInfo(const std::string& pb)
{
    // A script hands this text in: a bad one is a failure for the caller, never a thrown one.
    auto bytes = Base64Decode(pb);
    if (!bytes)
        return MakeError("level text is not Base64: " + bytes.error().message);
    auto level = Parse<LevelInfo>(*bytes);
    if (!level)
        return MakeError("level text is not a LevelInfo: " + level.error().message);
    // Success means the text was read and handed on; the setup itself goes on afterwards in its
    // own routine.
    LevelResponse(Text(), *level);
    return {};
}

Ref<LevelInfo> LevelBehaviour::LoadLevelFromPB(const std::string& pbName)
{
    const Ref<PBLevelInfo> file = MyPBFileHelper::ReadPb<PBLevelInfo>(pbName, true);
    // A file that cannot be read gives null, which LevelResponse catches with its test for a
    // missing level.
    return file ? file->firstLevelInfo : nullptr;
}

void LevelBehaviour::ServerLevelResponse(const Text& err, Ref<LevelInfo> level)
{
    // Has to come before the next line, which moves level away and would leave it null for this
    // test.
    LevelSurroundings::SettleBattleStartUse(err.IsNullOrEmpty() && level);
    LevelResponse(err, std::move(level));
}

void LevelBehaviour::LevelResponse(const Text& err, Ref<LevelInfo> level)
{
    // An error wins over any level that came with it: the player sees the warning, and its button
    // leads home.
    if (!err.IsNullOrEmpty())
    {
        auto onSure = [] { GlobalDelegate::returnHome(); };
        AlertHooks::showWarning(Text("错误"), Text("服务器错误 " + err.str()), Text("确定"), onSure, false);
        return;
    }
    // Of the level passed in, only specId counts from here on. The null test follows the load
    // because the load may fail.
    if (level && level->specId > 1)
        level = LoadLevelFromPB("spec" + std::to_string(level->specId));
    if (!level)
    {
        Debuger::Log("no level to set up", LogLevel::Error);
        return;
    }
    // The routine is kept in setup so that Recycle can stop it before it has finished.
    setup = StartRoutine(DoLevelResponse(std::move(level)));
}

void LevelBehaviour::FakeLoading(std::function<void()> onFinish)
{
    // Fills just the first fifth of the loading bar: t runs from 0 to 1, so halfway reports 0.1.
    auto handler = [](float t) { LevelSurroundings::ReportLoading(t * 0.2f); };
    StartRoutine(LocalUtils::Utils::TimeLerp01(0.1f, true, handler, true, std::move(onFinish)));
}

// Returns the driver to the state before a fight, so one driver can play level after level. A new
// per-battle field needs its reset here, or its value carries over into the next battle.
void LevelBehaviour::ClearState()
{
    for (auto* list : {&player, &activeEnemy, &deading, &wisePlayer, &wiseEnemy})
    {
        // Units are recycled before their list is cleared, as the handles in it are how they are
        // reached. A handle whose unit is gone gives null and is skipped.
        for (const Handle<Soldier>& unit : *list)
            if (Soldier* s = unit.Get())
                life::Recycle(*s);
        list->clear();
    }
    pool.Clear();
    fallen.clear();
    events.Clear();
    gameOver.Stop();
    fightClock = 0;
    crowdPlayer.clear();
    crowdEnemy.clear();
    playerFlock.clear();
    enemyFlock.clear();
    playerMainSkilling.clear();
    enemyMainSkilling.clear();
    defTarget = nullptr;
    playerBossCnt = 0;
    activeEnemyBossCnt = 0;
    deadPlayerBossFirst = false;
    deadEnemyBossFirst = false;
    forwardBossPlayerCnt = 0;
    enemyCastleAttackerCnt = 0;
    totalEnemyFlockCnt = 0;
    soulPlayingCnt = 0;
    zOffset = 0; // an endless road sets its own
    gaming = false;
    specPhase = 0;
    special.specDeamon.Stop();
    StopRoutine(SpecScriptName); // the steps it waits for, and level 1's routines
    skillSlow.Clear();
    highlight.Clear();
    lastSlow = nullptr;
}

void LevelBehaviour::Recycle()
{
    // Stopped before the clearing, so that a setup still under way cannot go on filling a battle
    // that was just emptied.
    setup.Stop();
    ClearState();
    leveling = false;
    if (!keepScene)
        assets.FreeScene();
}

List<Ref<WarriorData>> LevelBehaviour::GetWarriorData(CampType camp) const
{
    return camp == CampType::Red ? playerData : enemyData;
}

// Tells whether the given camp has no living opponent. Dead units still listed do not count, so a
// list of dead units gives true just as an empty one does.
bool LevelBehaviour::NoEnemy(CampType camp) const
{
    // Groups still to place are enemies to come: a battle is not won between waves.
    if (camp == CampType::Red && !enemyFlock.empty())
        return false;
    const auto& opposing = camp == CampType::Red ? activeEnemy : player;
    for (const Handle<Soldier>& unit : opposing)
        if (Soldier::Alive(unit.Get()))
            return false;
    return true;
}

// The texts are taken by value because a coroutine outlives the call that started it, and
// references to the caller's strings could dangle while it waits.
Routine LevelBehaviour::DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime)
{
    const float oldScale = Time::timeScale();
    if (stopTime)
        LocalUtils::ApplyTimeScale(0.0001f);
    // Shared between the routine and the callback, so a dialogue that finishes after the routine
    // was stopped still writes to live memory.
    auto finished = std::make_shared<bool>(false);
    auto onFinished = [finished] { *finished = true; };
    GlobalDelegate::debate(Text(debuteKey), {}, onFinished, Text(playerName), true);
    auto done = [finished] { return *finished; };
    // If the dialogue called back at once, the flag is already true and the wait has nothing left
    // to wait for.
    co_await WaitUntil(done);
    if (stopTime)
        LocalUtils::ApplyTimeScale(oldScale);
}

namespace
{
void BindLevelBehaviour(Component& component)
{
    auto& level = static_cast<LevelBehaviour&>(component);
    // The hooks keep a handle, not the reference, so a call after the driver is gone gets a
    // harmless answer: false, -1 for the grade, or nothing done.
    const Handle<LevelBehaviour> self(level);
    LevelStartHooks::LuaStartLevel = [self](const std::vector<uint8_t>& request, const Text& base64Level)
    {
        if (LevelBehaviour* driver = self.Get())
            driver->LuaStartLevel(request, base64Level.str());
    };
    SkillShowHooks::hasWarriorData = [self](const Text& name)
    {
        LevelBehaviour* driver = self.Get();
        return driver && driver->preview.GetWarriorData(name.str()) != nullptr;
    };
    SkillShowHooks::getMaxGrade = [self](const Text& name)
    {
        LevelBehaviour* driver = self.Get();
        return driver ? driver->preview.GetMaxGrade(name.str()) : -1;
    };
    SkillShowHooks::prepareSkillAssets = [self](const Text& name, std::vector<std::string>& assets)
    {
        // An unknown warrior name leaves the caller's asset list as it was.
        if (LevelBehaviour* driver = self.Get())
            if (const Ref<WarriorData> warrior = driver->preview.GetWarriorData(name.str()))
                LevelScene::prepaerSkillBufResForUI(warrior->skill, assets);
    };
    SkillShowHooks::showSkill = [self](const Text& name, int32_t skillId, int32_t grade)
    {
        LevelBehaviour* driver = self.Get();
        return driver && driver->preview.ShowSkill(name.str(), skillId, grade);
    };
    SkillShowHooks::stopShowSkill = [self]
    {
        if (LevelBehaviour* driver = self.Get())
            driver->preview.StopShowSkill();
    };
    BindPrologueHooks(level);
}
} // namespace

ZEV_REGISTER_TYPE(LevelBehaviour);
// Its initializer does the work: it registers the binder under the type's name during static
// initialization. Nothing reads the variable, hence the attribute.
[[maybe_unused]] static const bool levelBehaviourBound = TypeBinders::Register("LevelBehaviour", &BindLevelBehaviour);
} // namespace zev
