#pragma once

#include "battle/stage/level_mode.h"
#include "core/singleton.h"
#include "engine/routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zev
{
struct ZevValidationPB;

enum class ZevAttackType : int32_t
{
    Normal = 0,
    Skill = 1,
};

/// One recorded attack on one target. One attack hitting several targets gives several items of one id.
struct ZevValidationItem
{
    CampType campType = CampType::Red;
    ZevAttackType atkType = ZevAttackType::Normal;
    bool hasPre = false; // set when packing: continues the attacker's previous attack
    int32_t attackID = 0;
    int32_t redID = 0;
    int32_t blackID = 0;

    [[nodiscard]] float fromLastTime() const { return time; }
    /// Kept within [0, 255] seconds.
    void SetFromLastTime(float seconds);

private:
    float time = 0;
};

/// The compact attack log of one battle. The timing maps persist between packings until the next Clear, so a
/// log is meant to be packed once.
class ZevValidationData
{
public:
    double startTime = 0; // in double: a float clock hours into a run would round the attack times
    std::string battledID;
    std::string passID;
    std::string difficulty;

    void Clear();
    /// The first time a black unit appears, its attack clocks start at the time since the start, so its first
    /// attack is timed from then.
    void AddEnemy(int32_t enemyID, float sinceStart);
    void AddValidationItem(const ZevValidationItem& item) { validations.push_back(item); }
    [[nodiscard]] const std::vector<ZevValidationItem>& Validations() const { return validations; }

    /// Marks continuations and turns times into times since the attacker's previous attack of the same type.
    void ScanHasSameAttackID();
    /// Scans, then packs every item in order (3 bytes, 2 for a continuation).
    [[nodiscard]] std::shared_ptr<ZevValidationPB> ToPB();
    /// One line per item: camp, type, hasPre, time (first items only), red id, black id.
    [[nodiscard]] std::string ToString() const;

private:
    std::vector<ZevValidationItem> validations;
    std::map<int32_t, int32_t> attacks;
    std::map<int32_t, float> attackTime;
    std::map<int32_t, float> skillTime;
    std::set<int32_t> enemies;
};

/// The bytes of one item as the server reads them.
void PackValidationItem(const ZevValidationItem& item, std::vector<uint8_t>& out);

/// Records a battle's attacks and sends the log as "validation". No battle code feeds it; `Test` is a developer
/// tool that sends made-up attacks, bound to no control.
class ZevValidation final : public SingletonBehaviour<ZevValidation>
{
public:
    ZevValidationData data;

    void Init(std::string battleID, std::string passID, std::string difficulty);
    void AddAttack(int32_t campType, int32_t atkType, int32_t atkID, int32_t redID, int32_t blackID);
    void Test();

private:
    Routine TestRoutine();
};
} // namespace zev
