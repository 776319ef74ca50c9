#pragma once

#include "battle/stage/battle_camera_level.h"
#include "battle/stage/level_mode.h"
#include "battle/units/battle_events.h"
#include "battle/units/crowd_index.h"
#include "battle/units/level_highlight.h"
#include "core/anim/frame_timing.h"
#include "core/hook_registry.h"
#include "core/list.h"
#include "core/math/xs_random.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/random.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace zev
{
class FlockBase;
class GameObject;
class Soldier;
struct LevelInfo;
struct WarriorData;

/// The running battle as its units, states, buffs, skills and damage see it: the unit lists and counters,
/// the mode and the road, the seeded draws, the battlefield queries, and the few operations only the level
/// performs (pooling, creating and starting units, ending the fight). The level driver is the one
/// implementation; the units find it through Current() and never include the level. Main thread only.
class BattleField : public BattleCameraLevel
{
public:
    using Mode = LevelMode;
    using Highlight = LevelHighlight;
    enum class GameOverType : int32_t
    {
        Win = 0,
        Lose = 1,
        TimeOut = 2,
        SkillShowed = 3,
        Skip = 4,
    };
    static constexpr float SLOW_SCALE = 0.02f;

    /// The bound level, or null.
    [[nodiscard]] static BattleField* Current();

    // Mode sets (bit masks after a range check).
    [[nodiscard]] static bool IsPVELikeMode(int32_t mode);
    [[nodiscard]] static bool IsPVPLikeMode(int32_t mode);
    [[nodiscard]] static bool IsPVELevelMode(int32_t mode);
    [[nodiscard]] static bool TagHeroMode(int32_t mode);
    [[nodiscard]] bool IsPVELikeBattleLevel() const { return IsPVELikeMode(static_cast<int32_t>(mode)); }
    [[nodiscard]] bool IsPVPLikeBattleLevel() const { return IsPVPLikeMode(static_cast<int32_t>(mode)); }
    [[nodiscard]] bool IsPVELevel() const { return IsPVELevelMode(static_cast<int32_t>(mode)); }
    [[nodiscard]] bool TagHeroToReleaseSkill() const { return TagHeroMode(static_cast<int32_t>(mode)); }
    [[nodiscard]] static CampType GetEnemyCamp(CampType camp)
    {
        return camp == CampType::Red ? CampType::Black : CampType::Red;
    }

    // Battlefield queries. The own list of Red is `player`, of any other camp `activeEnemy`.
    [[nodiscard]] std::vector<Soldier*> GetEnemies(CampType camp) const;
    [[nodiscard]] const std::vector<Handle<Soldier>>& GetUs(CampType camp) const
    {
        return camp == CampType::Red ? player : activeEnemy;
    }
    /// The camp's list by ground cell, synced with GetUs(camp). Inline: every look of every unit asks for it.
    [[nodiscard]] CrowdIndex& CrowdOf(CampType camp)
    {
        CrowdIndex& crowd = camp == CampType::Red ? playerCrowd : enemyCrowd;
        crowd.Sync(camp == CampType::Red ? player : activeEnemy);
        return crowd;
    }
    /// The enemies GetEnemies lists, last first, leaving out only some of those farther than reach from center and
    /// no nearer than sight along facing: whoever visits them rules those out by their own test.
    [[nodiscard]] std::vector<Soldier*> GetEnemiesNearOrInSightLastFirst(CampType camp, Vector2 center, float reach,
                                                                         Vector2 facing, float sight);
    /// The enemies GetEnemies lists, in its order, leaving out only some of those farther than reach from center:
    /// whoever tests them rules those out by their own test.
    [[nodiscard]] std::vector<Soldier*> GetEnemiesNear(CampType camp, Vector2 center, float reach);
    /// The camp's own units (GetUs, the gone left out) in its order, leaving out only some of those farther than
    /// reach from center.
    [[nodiscard]] std::vector<Soldier*> GetUsNear(CampType camp, Vector2 center, float reach);
    using Better = std::function<bool(Soldier* best, Soldier* candidate)>;
    [[nodiscard]] static Soldier* DoSelect(const std::vector<Handle<Soldier>>& candidates, const Better& better,
                                           Soldier* best);
    [[nodiscard]] Soldier* Select(CampType camp, bool withFriend, bool withEnemy, const Better& better) const;
    [[nodiscard]] Soldier* FindFirst(CampType camp, bool withFriend, bool withEnemy,
                                     const std::function<bool(Soldier*)>& match) const;
    void Foreach(CampType camp, bool withFriend, bool withEnemy, const std::function<void(Soldier*)>& action) const;
    static void CountAvg(const std::vector<Handle<Soldier>>& list, Vector2& sum, int32_t& cnt);
    bool GetAvgPosOf(CampType camp, bool withFriend, bool withEnemy, Vector2& pos) const override;
    bool GetAvgPosOfLiveAll(Vector2& pos) const override;
    bool GetFrontZPosOfLiveBossPlayer(float& frontZ) const;
    bool GetFrontZPosOfLiveBossEnemy(float& frontZ) const override;
    bool GetMaxMinOfLiveWujiangPlayers(Vector2& min, Vector2& max) const override;
    bool GetMaxMinOfLiveWujiangEnemies(Vector2& min, Vector2& max) const;
    [[nodiscard]] float RoadMaxX() const override { return roadMaxX; }
    [[nodiscard]] float RoadWidth() const { return roadMaxX * 2; }
    bool TestIfOutOfWall(Vector2& pos) const;
    bool TestIfKnockwall(Vector2 pos, Vector2 dir, float& dist) const;
    [[nodiscard]] static Vector2 GetForward(CampType camp);
    [[nodiscard]] static Vector2 GetRight(CampType camp);
    [[nodiscard]] bool FromLeftToRight(CampType camp) const;
    void AddCrowdMove(Soldier& unit);
    [[nodiscard]] std::vector<Handle<Soldier>>* GetMainSkilling(CampType camp);
    void AddMainSkilling(Soldier& unit);
    void RemoveMainSkilling(Soldier& unit);
    [[nodiscard]] LocalUtils::AdditionalMath::XSRandom& Rand() { return *randGenerator; }
    bool WouldHappen(float p) { return randGenerator->Randf() < p; }
    [[nodiscard]] Mode GameMode() const override { return mode; }
    [[nodiscard]] bool IsPVPLevel() const { return mode == Mode::PVP; }
    [[nodiscard]] bool IsAutoPlay() const { return mode == Mode::PVP; }
    [[nodiscard]] bool IsHalfQiLevel() const { return mode == Mode::PVE_HEROS; }
    [[nodiscard]] bool IsSpecialTargetBattle() const { return mode == Mode::PVE_DEF || mode == Mode::PVE_SIEGE; }
    [[nodiscard]] bool IsSpecialWinBattle() const
    {
        return mode == Mode::PVE || mode == Mode::PVE_DEF || mode == Mode::PVE_SIEGE;
    }
    [[nodiscard]] bool IsSpecLevel() const { return specId > 0; }
    [[nodiscard]] bool IsGaming() const { return gaming; }
    [[nodiscard]] bool IsBossPlayerHasLongRange() const;
    [[nodiscard]] bool CheatPrepare(CampType camp) const { return camp == CampType::Red && mode != Mode::PVP; }
    [[nodiscard]] bool KeepLane(CampType camp) const
    {
        return camp == CampType::Red && playerBossCnt == forwardBossPlayerCnt;
    }
    [[nodiscard]] Soldier* GuardBoss() const;
    [[nodiscard]] int32_t GetActiveEnemyBossCnt(CampType camp) const override
    {
        return camp == CampType::Red ? activeEnemyBossCnt : playerBossCnt;
    }
    [[nodiscard]] LocalUtils::SlowTime& SkillSlow() { return skillSlow; }
    [[nodiscard]] Highlight& SkillHighlight() { return highlight; }
    [[nodiscard]] const Handle<Soldier>& LastSlow() const { return lastSlow; }
    void SetLastSlow(Soldier* unit);
    [[nodiscard]] int32_t SpecId() const override { return specId; }
    [[nodiscard]] int32_t SpecPhase() const override { return specPhase; }
    void updateSpecPhase(int32_t phase) override { specPhase = phase; }
    [[nodiscard]] Random& battleRandom() override { return generalRandom; }
    /// The current level's fight clock, or the game time without a level.
    [[nodiscard]] static float FightTime();
    /// Tells the last living unit of the list to wait and empties the list.
    static void DealWithCrowd(std::vector<Handle<Soldier>>& crowds);

    // What only the level does.
    /// Puts a vanished unit into the pool: out of deading, routines stopped, detached and inactive.
    virtual void Cache(Soldier& dead) = 0;
    [[nodiscard]] virtual int32_t EstimateCnt(CampType camp) const = 0;
    /// A pooled unit revived, a new model, or the scene's own model made a unit; null (logged) when a scene
    /// model is missing.
    virtual Soldier* CreateSoldier(CampType camp, const WarriorData& warrior) = 0;
    /// Empties everything of a previous battle (units, lists, counters, effects of the level).
    virtual void ClearState() = 0;
    /// The battle window's start action.
    virtual void StartBattle() = 0;
    /// Begins the unit's states and reports it (message 114), strategists excepted.
    virtual void StartSoldier(Soldier& soldier) = 0;
    /// Binds the unit's states to the systems that run them and starts the first (the frame runner's
    /// `frame::Begin` in level/, above the systems); a second call does nothing.
    virtual void BeginStates(Soldier& soldier) = 0;
    /// Builds the camp's groups from the level's data, first group last, and places the first wave unstarted.
    virtual void CreateFlocks(const LevelInfo& level, CampType camp) = 0;
    /// Ends the fight once; later calls do nothing.
    virtual void OnGameOver(GameOverType goType) = 0;
    void SkipGame() { OnGameOver(GameOverType::Skip); }
    void TimeOut() { OnGameOver(GameOverType::TimeOut); }
    /// Moves the road tiles that fell behind b (where the camera's view begins) ahead of the road.
    virtual void MoveEndlessRoad(float b) = 0;
    /// Seeds both generators from the level seed (widened with its sign).
    void SeedGenerators(int32_t randomSeed);
    /// The battle-owned engine generator is seeded with the level seed xor this.
    static constexpr int32_t GeneralSeedMix = 0x5EED;

    // Units and lists.
    std::vector<Handle<Soldier>> player;
    std::vector<Handle<Soldier>> activeEnemy;
    CrowdIndex playerCrowd;
    CrowdIndex enemyCrowd;
    std::vector<Handle<Soldier>> deading;
    std::vector<Handle<Soldier>> wisePlayer;
    std::vector<Handle<Soldier>> wiseEnemy;
    std::vector<Handle<Soldier>> crowdPlayer;
    std::vector<Handle<Soldier>> crowdEnemy;
    std::vector<Handle<Soldier>> playerMainSkilling;
    std::vector<Handle<Soldier>> enemyMainSkilling;
    List<Ref<WarriorData>> playerData = List<Ref<WarriorData>>::New();
    List<Ref<WarriorData>> enemyData = List<Ref<WarriorData>>::New();
    int32_t totalEnemyFlockCnt = 0;
    Handle<Soldier> defTarget;
    int32_t playerBossCnt = 0;
    int32_t activeEnemyBossCnt = 0;
    bool deadPlayerBossFirst = false;
    bool deadEnemyBossFirst = false;
    int32_t forwardBossPlayerCnt = 0;
    int32_t enemyCastleAttackerCnt = 0;
    int32_t soulPlayingCnt = 0;
    Handle<GameObject> scene;
    bool gaming = false;
    bool leveling = false;
    float roadLength = 0;
    float roadMaxX = 6;
    float originYOffset = 0;
    Mode mode = Mode::None;
    int32_t specId = 0;
    float zOffset = 0;
    LocalUtils::SlowTime skillSlow{SLOW_SCALE};
    Highlight highlight;
    /// What the fight tells the screen: handed on at the level's late update, emptied with the battle.
    BattleEvents events;
    /// What the screen read of the player this frame: taken, or dropped, by the level's update of the same frame.
    std::vector<BattleCommand> commands;
    /// The battle's seeded generator and its engine generator for the draws the rules make unseeded;
    /// both renewed with every level.
    std::optional<LocalUtils::AdditionalMath::XSRandom> randGenerator;
    Random generalRandom;
    int32_t specPhase = 0;
    Handle<Soldier> lastSlow;
    /// Troop groups still placing units, the current one last.
    using Flocks = std::vector<std::shared_ptr<FlockBase>>;
    Flocks playerFlock;
    Flocks enemyFlock;
    /// Game time of this fight, summed frame by frame from its start, so that timings inside a battle do not
    /// depend on how long the program ran before it.
    float fightClock = 0;
    GameOverType lastGameOver = GameOverType::Win;
};

/// The binding of the level; filled by the level, emptied with the Engine it was filled under.
struct BattleFieldHook
{
    inline static Hook<BattleField*()> current;

    static auto Members() { return ZEV_HOOKS(current); }

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
