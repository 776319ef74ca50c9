#pragma once

// Internal to the attribute sums of the general cards: the conversions and the effects of the keyed bonus
// lists, shared by the detail breakdown and the inheritance preview.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zev
{
struct AttributeTeamAdd;
struct ExclusiveWeapon;
struct ExclusiveWeaponsAttributeResp;
struct LegionTechInfo;
struct WuJiangDetailAddVal;
struct ZevDestiny;
struct ZevWuJiang;
} // namespace zev

namespace zev::detail
{
/// What one bonus value does to the accumulators.
enum class BonusEffect : uint8_t
{
    None,
    ExtraLife,      ///< extraLife += whole(v)
    ExtraHurt,      ///< extraHurt += whole(v)
    PhysExtraHurt,  ///< physical attackers only
    MagExtraHurt,   ///< magic attackers only
    NormalDefense,  ///< whole(v)
    MagicDefense,   ///< whole(v)
    Hit,            ///< whole(v)
    Dodge,          ///< whole(v)
    Crit,           ///< whole(v)
    DeCrit,         ///< whole(v)
    PhyCritDamX100, ///< PhyCritDamAddVal += v x 100
    MagCritDamX100, ///< MagCritDamAddVal += v x 100
    PhyCritDam,     ///< PhyCritDamAddVal += v
    MagCritDam,     ///< MagCritDamAddVal += v
    LifeX100,       ///< lifeVal += v x 100
    HurtX100,       ///< hurtVal += v x 100
    Life,           ///< lifeVal += v
    PhysHurt,       ///< physical attackers only: hurtVal += v
    MagHurt,        ///< magic attackers only: hurtVal += v
    NormalHurt,     ///< normalHurtAddVal += v
    SkillHurt,      ///< skillHurtAddVal += v
    FinalLife,      ///< finalLifeVal += v
    AtkWei,
    AtkShu,
    AtkWu,
    AtkQun,
    DefWei,
    DefShu,
    DefWu,
    DefQun,
};

struct KeyedEffect
{
    std::string_view name;
    BonusEffect effect;
};

/// The effect of a key in one source's table; None for a null name or a key the source does not accept.
[[nodiscard]] BonusEffect EffectOf(std::span<const KeyedEffect> table, const Text& name);
/// Applies one value; `physical` is the attacker's type (hurtType 0).
void ApplyEffect(BonusEffect effect, float v, bool physical, WuJiangDetailAddVal& acc);

// The keyed tables of the detail breakdown and of the inheritance preview.
[[nodiscard]] std::span<const KeyedEffect> BossTeamEffects();
[[nodiscard]] std::span<const KeyedEffect> FactionWeaponEffects(); ///< also weapon training
[[nodiscard]] std::span<const KeyedEffect> MentorEffects();
[[nodiscard]] std::span<const KeyedEffect> MagicWeaponEffects();
[[nodiscard]] std::span<const KeyedEffect> ExtraEffects();
[[nodiscard]] std::span<const KeyedEffect> InheritBossTeamEffects();
[[nodiscard]] std::span<const KeyedEffect> InheritFactionWeaponEffects(); ///< also weapon training
[[nodiscard]] std::span<const KeyedEffect> InheritMentorEffects();

/// whole(v): truncation toward zero (INT32_MIN for NaN or out of range, as the game's conversion gives).
[[nodiscard]] int32_t Whole(double v);
/// even(v): half to even, then to int.
[[nodiscard]] int32_t Even(float v);
/// round1(v): one decimal place, half to even.
[[nodiscard]] double Round1(double v);
/// pct(v): v as a float times 100 in single precision.
[[nodiscard]] float Pct(double v);
/// A 32-bit sum that wraps as the game's does.
void AddInt(int32_t& acc, int32_t v);

/// False, with one line naming `what` for `owner`, when an expected record is absent.
bool Expect(const void* record, const char* owner, const char* what);
/// Each entry of a keyed bonus list by its source's table.
void AddKeyed(const List<Ref<AttributeTeamAdd>>& list, std::span<const KeyedEffect> table, bool physical,
              WuJiangDetailAddVal& acc);
/// The current levels of collected destinies: positive hurt and life percents, crit and crit resistance.
void AddDestinies(const List<Ref<ZevDestiny>>& destinies, const char* owner, WuJiangDetailAddVal& acc);
/// The guild technologies of the general's row ("front" for `posType` 0, else "back") from level 1 on.
void AddLegionTechs(const List<Ref<LegionTechInfo>>& techs, int32_t posType, WuJiangDetailAddVal& acc);
/// The awakening totals above a thousandth, only while the general holds awakening items.
void AddAwakening(const ZevWuJiang& wuJiang, const char* owner, WuJiangDetailAddVal& acc);
/// The first weapon whose general is `name`, or null.
[[nodiscard]] Ref<ExclusiveWeapon> FirstWeaponOf(const Ref<ExclusiveWeaponsAttributeResp>& weapons, const Text& name);
} // namespace zev::detail
