#pragma once

#include "battle/stage/level_mode.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zev
{
class LevelBehaviour;
class Soldier;
class World;
struct FightData;
struct LevelInfo;
struct SkillData;
struct WarriorData;
struct WiseSkillInfo;

/// The driver's unit pool and unit creation: a level pre-creates the units it will place, a vanished unit goes
/// back to the pool, and a placed unit is a pooled one revived, a new model or the scene's own model. Owned by
/// the driver and lives as long as it; main thread only.
class LevelUnitPool final
{
public:
    explicit LevelUnitPool(LevelBehaviour& level) : level(level) {}

    [[nodiscard]] static std::string KeyOfSoldier(const Soldier& s);
    [[nodiscard]] static std::string KeyOfSoldier(const std::string& name, CampType camp);
    /// Puts a vanished unit into the pool: out of deading, routines stopped, detached and inactive.
    void Cache(Soldier& dead);
    /// The last unit pooled for the warrior and camp (last in, first out), taken out; null when none.
    Soldier* LoadCache(const std::string& soldierName, CampType camp);
    void DoPreCache(const WarriorData& wd, CampType camp, int32_t cnt);
    /// Pre-creates each enemy warrior as often as the flocks use it, up to the configured caps.
    void PreCache(const LevelInfo& level);
    [[nodiscard]] int32_t EstimateCnt(CampType camp) const;
    /// A pooled unit revived, a new model, or the scene's own model made a unit; null (logged) when a scene
    /// model is missing.
    Soldier* CreateSoldier(CampType camp, const WarriorData& warrior);
    void CreateWise(const Ref<WiseSkillInfo>& wiseSkill, CampType camp);
    static Soldier& DoCreateWise(World& world, const Ref<SkillData>& aSkill, const Ref<FightData>& data, CampType camp);
    void DestroyWise();
    /// Recycles every pooled unit and empties the pool.
    void Clear();

    std::map<std::string, std::vector<Handle<Soldier>>> inactive;

private:
    LevelBehaviour& level;
};
} // namespace zev
