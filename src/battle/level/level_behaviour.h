#pragma once

#include "battle/units/battle_field.h"
#include "core/anim/frame_timing.h"
#include "core/list.h"
#include "core/math/xs_random.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/random.h"
#include "engine/base/result.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
class FlockBase;
class GameObject;
class World;
class Soldier;
struct FightData;
struct LevelInfo;
struct PBLevelInfo;
struct SkillData;
struct WarriorData;
struct WiseSkillInfo;

/// The battle driver: one instance on the boot object that runs one battle at a time. Every entry point
/// ends in LevelResponse, whose set-up routine reads the mode and road, seeds the battle's generators,
/// caches the assets in "FightResources", builds the scene and broadcasts message 116. Units find allies,
/// enemies, walls and seeded draws only through its queries. Main thread only.
class LevelBehaviour final : public SingletonBehaviour<LevelBehaviour>, public BattleField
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

    static constexpr int32_t MIN_ARM_CNT = 5;
    static constexpr float ROAD_LENGTH = 40;
    static constexpr float INVISIBLE_OFFSET = 3.5f;
    static constexpr float ENDLESS_ROAD = 100000000;
    static constexpr const char* LevelGroupName = "FightResources";

    LevelBehaviour();
    ~LevelBehaviour() override;

    void AfterAwake() override;
    void OnDestroy() override;

    [[nodiscard]] static int32_t RoadWidthOf(int32_t mode);
    [[nodiscard]] static MapType GetMapType(Mode mode)
    {
        return mode == Mode::PVE_ALLWAYSATTACK ? MapType::Infinity : MapType::Single;
    }

    // Entry points; every one reaches LevelResponse.
    /// A server-run level: the request is sent after the short loading lead-in (level_behaviour_requests.h).
    template <class T> void StartLevel(const Text& url, Ref<T> request);
    void StartLocalLevel(Ref<LevelInfo> level);
    void LuaStartLevel(std::vector<uint8_t> datas, std::string pb);
    void StartSeqLevel(Ref<LevelInfo> level, bool keepScene);
    /// A built-in level: a LevelInfo that carries only its spec id, started as a local level.
    void StartSpecLevel(int32_t id);
    /// The next release of the battle destroys the scene too, even when a series kept it.
    void ToClearScene() { keepScene = false; }
    /// Sets up the level of Base64 text; the error, with nothing set up, when it is not Base64 of a LevelInfo.
    [[nodiscard]] Result<void> GetLevelInfo(const std::string& pb);
    [[nodiscard]] Result<void> RequestLevel(const std::string& pb) { return GetLevelInfo(pb); }
    /// The first level of a local level file; null (logged by the reader) when it is missing or unreadable.
    [[nodiscard]] static Ref<LevelInfo> LoadLevelFromPB(const std::string& pbName);
    void LevelResponse(const Text& err, Ref<LevelInfo> level);
    /// The loading bar from 0 to 0.2 over 0.1 s of real time, then onFinish.
    void FakeLoading(std::function<void()> onFinish);
    static void NullLoading(float) {}
    void NullInfo() { info = Variant(); }
    /// The battle window's start action: music, the special levels' openings, then the fight (at once, or
    /// after message 129 when the battle window calls DoStartBattle).
    void StartBattle() override;

    // The unit pool and unit creation (level_pool.cpp).
    [[nodiscard]] static std::string KeyOfSoldier(const Soldier& s);
    [[nodiscard]] static std::string KeyOfSoldier(const std::string& name, CampType camp);
    /// Puts a vanished unit into the pool: out of deading, routines stopped, detached and inactive.
    void Cache(Soldier& dead) override;
    /// The last unit pooled for the warrior and camp (last in, first out), taken out; null when none.
    Soldier* LoadCache(const std::string& soldierName, CampType camp);
    void DoPreCache(const WarriorData& wd, CampType camp, int32_t cnt);
    /// Pre-creates each enemy warrior as often as the flocks use it, up to the configured caps.
    void PreCache(const LevelInfo& level);
    [[nodiscard]] int32_t EstimateCnt(CampType camp) const override;
    /// A pooled unit revived, a new model, or the scene's own model made a unit; null (logged) when a scene
    /// model is missing.
    Soldier* CreateSoldier(CampType camp, const WarriorData& warrior) override;
    void CreateWise(const Ref<WiseSkillInfo>& wiseSkill, CampType camp);
    static Soldier& DoCreateWise(World& world, const Ref<SkillData>& aSkill, const Ref<FightData>& data, CampType camp);
    void DestroyWise();

    // Scene and resources (level_scene.cpp).
    SceneInfo PrepareResOfScene(const LevelInfo& level, std::vector<std::string>& assetFullNames) const;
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

    /// Empties everything of a previous battle (units, lists, counters, effects of the level).
    void ClearState() override;
    /// Ends the level: its state, `leveling` and, unless kept, the scene.
    void Recycle();

    // What the battle camera reads.
    [[nodiscard]] List<Ref<WarriorData>> GetWarriorData(CampType camp) const override;
    [[nodiscard]] bool NoEnemy(CampType camp) const override;
    Routine DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime) override;
    /// Starts the fight: every unit and strategist in list order.
    void DoStartBattle() override;

    bool keepScene = false;
    int32_t showingSkillId = -1;
    int32_t showingSkillGrade = 0;
    LocalUtils::EveryDeltaTime pveATSceneTest{0.1f};
    std::map<std::string, std::vector<Handle<Soldier>>> inactive;
    Variant info; ///< the request (or script bytes) that started the level
    Text url;
    std::string levelGroupName;
    /// The running set-up, and how many start actions the battle window has called.
    RoutineHandle setup;
    int32_t startRequests = 0;

    // Troop groups, the battle start and the frame loop (level_frame.cpp).
    /// How many DoStartBattle calls started a fight.
    int32_t battleStarts = 0;
    /// The current group places its due units; a group that has placed its last one hands over to the next
    /// in the same call.
    void ProduceSoldier(Flocks& flocks, bool createStart);
    /// Begins the unit's states and reports it (message 114), strategists excepted.
    void StartSoldier(Soldier& soldier) override;
    /// Builds the camp's groups from the level's data, first group last, and places the first wave unstarted.
    void CreateFlocks(const LevelInfo& level, CampType camp) override;
    void Update() override;
    void LateUpdate() override;
    void OnIfCanUseMainSkill(const Variant& msg);
    void RegisterMsgCenter();
    void UnRegisterMsgCenter();
    void OnRecycleMessage(const Variant&);
    /// The tap on a player general this frame, when the mode reports taps; null when none.
    [[nodiscard]] Soldier* TappedGeneral() const;
    /// Moves the road tiles that fell behind b (where the camera's view begins) ahead of the road.
    void MoveEndlessRoad(float b) override;

    template <class T> void RequestLevel(const Text& url, Ref<T> request);

    /// Steps 12 to 17 of the set-up: every asset the level needs, in caching order; the scene's only
    /// when no scene is loaded (then sceneInfo is filled).
    void PrepareLevelAssets(LevelInfo& level, std::vector<std::string>& names, std::optional<SceneInfo>& sceneInfo);

    // The skill preview (skill_preview.cpp). The preview window reaches it through these.
    /// "allWarrior" in file order, first entry per name; read on first use.
    using WarriorCache = std::vector<std::pair<std::string, Ref<WarriorData>>>;
    WarriorCache wujiangCache;
    bool wujiangCacheRead = false;
    /// Starts a preview level of the general's skill, or switches the running preview in place; false when
    /// nothing was done (unknown name, an ordinary battle running, the same skill again, no skill left).
    bool ShowSkill(const std::string& name, int32_t index, int32_t grade);
    /// Ends the preview and tears its level down.
    void StopShowSkill();
    /// The cached definition's maxGrade; -1 when the name is not cached.
    [[nodiscard]] int32_t GetMaxGrade(const std::string& name);
    /// The cached definition; null when the name is not cached.
    [[nodiscard]] Ref<WarriorData> GetWarriorData(const std::string& name);
    /// A copy of the definition left with the chosen skill (and the skill it triggers) of that grade.
    [[nodiscard]] static Ref<WarriorData> PatchShowSkill(const WarriorData& wd, int32_t index, int32_t grade,
                                                         bool& hasSummon, std::vector<Ref<SkillData>>& removed);
    void PatchShowSkillLevel(LevelInfo& level, const WarriorData& wd, int32_t index);
    void AddSummon(LevelInfo& level, const SkillData& skill);
    [[nodiscard]] static bool HasSummon(const SkillData& skill);

    // Scripted special levels (special_levels.cpp).
    /// The running script of a special level; stopped when the battle state is cleared.
    RoutineHandle specDeamon;
    /// Starts the script of a level with a special id, after stopping a previous one.
    void StartSpecDeamon();
    Routine DoSpecDeamon();
    /// The battle HUD's main-skill tap: the prologue's phase 7 moves to 8; otherwise nothing.
    void releaseMainSkill();
    /// Plays the first level of the local level file "spec5".
    void StartPrologueLevel();
    /// Level 1's routines, started once each by the death handling (special_levels_early.cpp).
    RoutineHandle specScript;
    bool specBossStarted = false;
    bool specEndStarted = false;
    void OnLevelOneDeath();
    /// The win show, the player's generals lined up, then the boss and its line.
    Routine DoWaitBossZhangJiao();
    /// The boss wins, its last line, then message 126.
    Routine OnPrologueEnd();

    // Victory, defeat and the result (level_game_over.cpp).
    /// The victory camera show: slow motion with a zoom and an exposure swell, from row "win" of "gameover".
    struct GameOverFX
    {
        GameOverFX();
        Routine DoGameOverShowWin();

        float slowFactor = 0.3f;
        float slowTime = 0.8f;
        float beginSlowF = 0.6f;
        float zoomInDist = 2.5f;
        float exposeFactor = 2.5f;
        int32_t zoomInTween = 25;
    };
    /// 112: counters, lists and the mode's rule; 113: the body goes to the pool.
    void OnSoldierDead(const Variant& msg);
    void OnSoldierVanish(const Variant& msg);
    /// Ends the fight once; later calls do nothing.
    void OnGameOver(GameOverType goType) override;
    [[nodiscard]] bool NoActiveEnemy(CampType camp) const;
    /// Slow motion back to normal, effects halted, floating texts and highlights cleared.
    void ClearFX();
    /// A soul flies from an enemy's death place to the kill counter (message 136).
    void PlaySoulFx(Vector2 deathPos);
    /// The victory show of modes 1, 10 and 11: one hero stays on the field for the camera.
    Routine PlaySpecialWin();
    /// Units that started dying this battle, with the id they had, so a pooled body can be told apart from a
    /// reused one.
    std::vector<std::pair<Handle<Soldier>, int32_t>> fallen;
    RoutineHandle gameOver;

private:
    Routine DoGameOver(GameOverType goType);
    Routine DoPlaySoulFX(Vector2 deathPos);
    Routine DoLevelResponse(Ref<LevelInfo> level);
    void BroadcastLevelLoaded(Ref<LevelInfo> level);
    void FreeScene();
    void BindCamera();
};
} // namespace zev
