#pragma once

#include "battle/units/soldier.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
struct FlockData;
struct WarriorData;

/// An enemy of the battle result; the groups list the ones never placed (not alive).
struct EnemyInfoOnBattleEnd
{
    std::string name;
    int64_t bloodLoss = 0;
    int32_t flockId = 0;
    int32_t rowId = 0;
    int32_t colId = 0;
    bool alive = false;
    // Filled by the result for units that were on the field.
    int64_t bloodLossThisRound = 0;
    float lq = 0;
    int64_t totalDam = 0;
    int32_t star = 0;
    int32_t breakLevel = 0;
    bool isWujiang = false;
    std::vector<int64_t> skillTotalDams;
    int64_t normalDam = 0;
    int64_t totalTreatmen = 0;
};

/// A troop group on the road: its warriors laid out in rows behind an anchor, a first wave placed when the
/// level is built and reinforcements while the battle runs. Main thread only.
class FlockBase
{
public:
    /// One entry still to place: a warrior index, or a row code when negative.
    struct Rec
    {
        int32_t warriorId = 0;
        int32_t posId = 0;
        [[nodiscard]] std::string ToString() const;
    };
    using AfterStart = std::function<void(Soldier&)>;

    /// The general form: entries from the raw list, last position first.
    FlockBase(const FlockData& data, int32_t roadWidth, CampType flockCamp);
    virtual ~FlockBase() = default;

    /// Places what is due; true while entries remain.
    virtual bool PlaceSoldier(bool createStart) = 0;

    [[nodiscard]] Vector2 Pos() const { return pos; }
    [[nodiscard]] Vector2 PosToWorld(Vector2 localPos) const;
    [[nodiscard]] static float GetIntervalZ(int32_t type);
    [[nodiscard]] int32_t Uncreated() const;
    Soldier* ProduceSoldierAt(const Rec& entry, Vector2 worldPos, Vector2 dir, bool createStart,
                              const AfterStart& afterStart);
    /// A unit of the warrior with its fight mode and the driver's counters; null when none can be had.
    static Soldier* CreateSoldier(CampType camp, const WarriorData& wd, Soldier::FightMode fightMode);
    static void DoActiveSoldier(Soldier& soldier, std::vector<Handle<Soldier>>& active, Vector2 startPos, Vector2 dir,
                                bool createStart, const AfterStart& afterStart);

    CampType camp = CampType::Red;
    Vector2 pos;
    Vector2 forward;
    Vector2 right;
    std::vector<Rec> rec;
    Soldier::FightMode fightMode = Soldier::FightMode::Positive;
    int32_t typeId = 0;
    bool isRowData = false;
    float intervalZ = 2.5f;

protected:
    FlockBase() = default;
    void InitFrom(const FlockData& data, CampType flockCamp);
};

/// The group kinds 2 and 3: a first wave of createCnt, then waves that refill the camp to createCnt live
/// units once it has stayed below the threshold for supDt seconds.
class ContiFlock final : public FlockBase
{
public:
    ContiFlock(const FlockData& data, int32_t roadWidth, CampType flockCamp);

    bool PlaceSoldier(bool createStart) override;
    void DoPlaceSoldier(bool createStart, int32_t toCreate, float startZ, const AfterStart& afterStart,
                        bool isDynamicZ);
    [[nodiscard]] Vector2 ToWorldPos(Vector2 localPos, float startZ, bool dynamicZ) const;
    [[nodiscard]] float GetLocalPosX(int32_t type, int32_t rowId) const;
    [[nodiscard]] static int32_t GetRowCnt(int32_t type) { return type; }
    void ForwardAfterStart(Soldier& s) const;
    /// The entries never placed, as result lines (enemy groups only).
    void ExtractInactiveTo(std::vector<EnemyInfoOnBattleEnd>& infoList);

    bool created = false;
    int32_t createCnt = 0;
    int32_t zIntervalType = 0;
    int32_t rowType = 0;
    int32_t rowCnt = 0;
    int32_t rowRemainCnt = 0;
    int32_t ithRow = -1;
    float localZ = 0;
    int32_t supCnt = 1;
    float rowIntervalX = 2.5f;
    float supDt = 0;
    float accDt = 0;
};

class FlockFactory final
{
public:
    /// A group for kinds 2 and 3; null (no group) for any other kind.
    [[nodiscard]] static std::shared_ptr<FlockBase> CreateFlock(const FlockData& data, int32_t roadWidth,
                                                                CampType flockCamp);
};
} // namespace zev
