#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace zev
{
class BuffFxPlayer;
class Soldier;

namespace buffs
{
class AutoRevive;
class AtkBite;
class BuffSkill;
class Buff;
class CtrlShield;
class DecTreatment;
class HpShield;
class ImmuneBuff;
class Invincible;
class MagShield;
class PhyShield;
class ReflectBuff;
class Teleport;
class Trigger;
} // namespace buffs

/// A unit's buff container: one buff object for each id 0 to 51, made at every binding. Main thread only.
class SoldierBuffs final
{
public:
    static constexpr int32_t totalCnt = 52;

    explicit SoldierBuffs(Soldier& owner);
    ~SoldierBuffs();
    SoldierBuffs(const SoldierBuffs&) = delete;
    SoldierBuffs& operator=(const SoldierBuffs&) = delete;

    /// Applies a buff: val is the skill definition's whole number (per-mille when positive), sec in seconds, a
    /// negative sec makes a halo. Ignored for ids outside 0 to 51, a dead owner and an immunity refusal.
    void Enable(int32_t buffId, Soldier* sender, const buffs::BuffSkill* senderSkill, float val, float sec);

    /// Null outside 0 to 51.
    [[nodiscard]] buffs::Buff* GetBuff(int32_t buffId) const;
    [[nodiscard]] bool IsEnabled(int32_t buffId) const;
    /// Whether a buff of any id in ids (bit id) holds a record: a unit's control questions, asked by most units every
    /// frame, read one word instead of each buff.
    [[nodiscard]] bool AnyEnabled(uint64_t ids) const { return (enabledIds & ids) != 0; }
    [[nodiscard]] uint64_t EnabledIds() const { return enabledIds; }
    /// From a buff of this container whenever its records were added to or taken from.
    void RecordsChanged(const buffs::Buff& buff);
    [[nodiscard]] bool BeEnchanted() const;

    [[nodiscard]] buffs::ImmuneBuff& immune() const;
    [[nodiscard]] buffs::HpShield& hpShield() const;
    [[nodiscard]] buffs::MagShield& magShield() const;
    [[nodiscard]] buffs::CtrlShield& ctrlShield() const;
    [[nodiscard]] buffs::AtkBite& atkBite() const;
    [[nodiscard]] buffs::Invincible& invincible() const;
    [[nodiscard]] buffs::ReflectBuff& reflect() const;
    [[nodiscard]] buffs::Teleport& teleport() const;
    [[nodiscard]] buffs::PhyShield& phyShield() const;
    [[nodiscard]] buffs::AutoRevive& autoRevive() const;
    [[nodiscard]] buffs::Trigger& trigger() const;
    [[nodiscard]] buffs::DecTreatment& decTreatment() const;

    /// Ends every buff from id 51 down, then stops every buff effect.
    void Terminate();
    void Terminate(int32_t buffId);
    void ClearDebuffs();
    /// Ends every buff that holds no halo record.
    void ClearAllBuffExceptHalo();
    /// Buff effects show only on bosses and in the skill preview.
    /// The screen's buff effects on the owner, through the battle's events (`Play` and `Stop` only where the owner
    /// shows them); buff -1 and off ends every one.
    void Play(int32_t buffId);
    void Stop(int32_t buffId);
    void ShowBuffFx(int32_t buffId, bool on);
    [[nodiscard]] BuffFxPlayer& BufFx() const { return *bufFx; }

    /// A packed country code: the country bits (v / 10000) and the amount ((v rem 10000) x 0.001).
    static void DecodeCountry(float val, int32_t& countries, float& percent);
    /// The conversion of a value that the sender's attack does not scale.
    [[nodiscard]] static float ExtractVal(float input);
    [[nodiscard]] static bool IsAttackScaled(int32_t buffId);

    Soldier* owner;
    int32_t terminations = 0; ///< how often every buff was ended; read by the unit's tests of its resets

private:
    template <class T> [[nodiscard]] T& As(int32_t buffId) const;

    std::unique_ptr<BuffFxPlayer> bufFx;
    /// One block holds the buff objects (the first container of a process learns its size).
    std::unique_ptr<std::byte[]> arena;
    size_t arenaSize = 0;
    std::array<buffs::Buff*, totalCnt> buffPool{};
    uint64_t enabledIds = 0; // bit id: that pool buff holds a record

    /// The unit's copy of enabledIds, and this set as its holder.
    void KeepIdsInUnit();
};
} // namespace zev
