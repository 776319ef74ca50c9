#pragma once

#include "core/hook_registry.h"
#include "battle/stage/level_mode.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/vector.h"

#include <functional>
#include <string>
#include <tuple>

namespace zev
{
class Behaviour;
class Random;
class Routine;
struct WarriorData;

/// What the battle camera reads of the running battle level, and the few things it asks of it. The
/// camera sits below the units and the level, so the level implements this and binds itself through
/// BattleCameraLevelHook; the camera asks the hook afresh each time and keeps no pointer. Camps are
/// seen from the given side (for the red camp, the enemy is black). Main thread only.
class BattleCameraLevel
{
public:
    virtual ~BattleCameraLevel() = default;

    /// The bound level, or null.
    [[nodiscard]] static BattleCameraLevel* Current();

    [[nodiscard]] virtual LevelMode GameMode() const = 0;
    [[nodiscard]] bool IsPVPLikeBattleLevel() const { return IsPVPLikeMode(GameMode()); }
    /// The scripted special level in play; 0 for an ordinary battle.
    [[nodiscard]] virtual int32_t SpecId() const = 0;
    [[nodiscard]] virtual int32_t SpecPhase() const = 0;
    virtual void updateSpecPhase(int32_t phase) = 0;
    /// Half the road's width: it spans x from -RoadMaxX to RoadMaxX.
    [[nodiscard]] virtual float RoadMaxX() const = 0;
    [[nodiscard]] virtual List<Ref<WarriorData>> GetWarriorData(CampType camp) const = 0;

    /// Mean ground positions (x, z) of living units; false when none were counted.
    virtual bool GetAvgPosOf(CampType camp, bool withFriend, bool withEnemy, Vector2& pos) const = 0;
    virtual bool GetAvgPosOfLiveAll(Vector2& pos) const = 0;
    /// The smallest z of the living enemy bosses; false when there are none.
    virtual bool GetFrontZPosOfLiveBossEnemy(float& frontZ) const = 0;
    /// The (x, z) box of the living player generals; false when there are none.
    virtual bool GetMaxMinOfLiveWujiangPlayers(Vector2& min, Vector2& max) const = 0;
    [[nodiscard]] virtual int32_t GetActiveEnemyBossCnt(CampType camp) const = 0;
    /// No active opponent of the camp remains and no opposing group is left to enter.
    [[nodiscard]] virtual bool NoEnemy(CampType camp) const = 0;

    /// The story dialogue of the key, ending when it closes; with stopTime the game is stopped meanwhile.
    virtual Routine DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime) = 0;
    virtual void DoStartBattle() = 0;

    /// The battle's own generator: the shake draws from it, since the shaken camera's screen band
    /// places reinforcements.
    [[nodiscard]] virtual Random& battleRandom() = 0;
    /// A unit's ground position (x, z); by default its object's position.
    [[nodiscard]] virtual Vector2 UnitPos(const Behaviour& unit) const;
};

/// The binding of the level; filled by the level, emptied with the Engine it was filled under.
struct BattleCameraLevelHook
{
    inline static Hook<BattleCameraLevel*()> current;

    static auto Members() { return ZEV_HOOKS(current); }

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
