#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Soldier;
class SoldierBuffs;

namespace buffs
{
/// The situations a trigger buff fires in and the skill it fires (the skill's trigger parameter).
struct BuffTriggerParam
{
    std::vector<int32_t> situations;
    int32_t triggerSkillId = -1;

    [[nodiscard]] bool WillTrigger(int32_t situationId) const;
};

/// What a buff asks of the skill that applied it. The runtime skill carries these; records only point at it.
class BuffSkill
{
public:
    enum class ToughIncType : int32_t
    {
        Atk = 0,
        Dodge = 1,
    };

    virtual ~BuffSkill() = default;

    std::string name;
    /// The skill's target position; an x of FLT_MAX means none.
    Vector2 targetPos{FLT_MAX, 0};
    ToughIncType toughIncType = ToughIncType::Atk;
    float toughMaxPercent = 0;
    /// Null: the skill fires nothing.
    std::shared_ptr<const BuffTriggerParam> triggerSituation;
};

/// One application of a buff. Refers to, and does not own, its sender and sender skill.
struct BuffRec
{
    float leftSec = 0;
    Handle<Soldier> sender;
    const BuffSkill* senderSkill = nullptr;
    float val = 0;
    float dVal = 0;
    /// A negative duration makes a halo record: it lasts until removed and survives a dispel.
    float sec = 0;
    RoutineHandle routine;

    [[nodiscard]] bool IsHalo() const { return sec < 0; }
};
using RecPtr = std::shared_ptr<BuffRec>;
using RecCallback = std::function<void(const RecPtr&)>;
using IdCallback = std::function<void(int32_t)>;

/// Base of every buff kind: the records of one buff id on one unit and their life cycle. Callbacks run inside
/// enable, disable and terminate and may re-enter the container, so lists are walked by index from the end.
class Buff
{
public:
    Buff(SoldierBuffs& buffs, Soldier& owner, RecCallback onEnable = {}, RecCallback onDisable = {});
    virtual ~Buff();
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    /// The container's entry: the refresh rule, then DoEnable.
    void TryEnable(const RecPtr& rec);
    virtual void DoEnable(const RecPtr& rec);
    virtual void DoDisable(const RecPtr& rec);
    void DisableAt(size_t i);
    /// Disables every record, last first.
    void Terminate();
    void Add(const RecPtr& rec);
    /// Starts the periodic routine unless one runs: onUpdate at once, then every dSec (each frame for 0).
    void RunDeamon(std::function<void()> onUpdate, float dSec);
    void DoActive();
    void DoInactive();
    void DefaultActive(int32_t buffId);
    void DefaultInactive(int32_t buffId);

    [[nodiscard]] bool IsEnabled() const { return !recs.empty(); }
    [[nodiscard]] Soldier& Owner() const { return *owner; }
    [[nodiscard]] bool lastForever() const;
    [[nodiscard]] Soldier* lastSender() const;
    [[nodiscard]] SoldierBuffs& Container() const { return *container; }
    /// Stops every routine of the buff without callbacks (the container is going away).
    void Abandon();

    IdCallback onInactive;
    IdCallback onActive;
    RecCallback onEnable;
    RecCallback onDisable;
    std::vector<RecPtr> recs;
    RoutineHandle deamon;
    int32_t Id = 0;
    bool IsDebuff = false;

protected:
    Soldier* owner;
    SoldierBuffs* container;
};

/// Holds at most one record: a new record replaces the earlier ones.
class ReplaceBuff : public Buff
{
public:
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
};

/// A replacing buff whose record value is read and spent (shields, charges, fractions).
class ValueBuff : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    /// The first record's value, or 0 without one.
    [[nodiscard]] float Val() const;
    /// Without a record an error and no change; 0 or less ends the buff.
    void SetVal(float value);
};

/// A control effect: refused while the owner cannot be interrupted, landing on a seeded chance of its value,
/// and blocked by a charge of the control shield.
class ControlBuff : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
};

/// Records add up; everySec, when set, runs once a second for every record in one shared routine.
class AdditiveBuff : public Buff
{
public:
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
    void Deamon();

    RecCallback everySec;
};

/// A draw from the battle's seeded generator in [0, 1); 1 without a seeded battle.
[[nodiscard]] float BattleRandf();
/// A draw below p from the battle's generator.
[[nodiscard]] bool BattleWouldHappen(float p);
} // namespace buffs
} // namespace zev
