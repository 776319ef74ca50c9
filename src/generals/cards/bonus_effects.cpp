/*
 * Adds the bonuses of several sources into one shared WuJiangDetailAddVal. Keyed lists take two
 * steps: EffectOf looks a name up in the table chosen for that list, and ApplyEffect adds the
 * value to the matching field. Destinies, legion techs and awakening totals have their own
 * functions instead of a table. The functions add on top of what the accumulator holds, so calling
 * one twice counts its bonuses twice.
 */
#include "generals/cards/bonus_effects.h"

#include "core/wrapping.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "generals/cards/attribute_breakdown.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wujiang.h"

#include <string>

namespace zev::detail
{
namespace
{
using E = BonusEffect;

// The first seven keys of each table are the flat keys that every list accepts alike.
constexpr KeyedEffect bossTeam[] = {
    {"life", E::ExtraLife},
    {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},
    {"hit", E::Hit},
    {"dodge", E::Dodge},
    {"crit", E::Crit},
    {"defCrit", E::DeCrit},
    {"phyDam", E::PhysExtraHurt},
    {"magDam", E::MagExtraHurt},
    {"phyCritDam", E::PhyCritDamX100},
    {"magCritDam", E::MagCritDamX100},
    // The T-names carry the book technique kinds, already in percent.
    {"T1", E::NormalHurt},
    {"T2", E::SkillHurt},
    {"T3", E::PhyCritDam},
    {"T4", E::MagCritDam},
    {"T5", E::Life},
    {"T6", E::NormalDefense},
    {"T7", E::MagicDefense},
};

// The crit damage and percent rows take fractions: 0.25 under "lifePercent" adds 25 to lifeVal.
constexpr KeyedEffect factionWeapon[] = {
    {"life", E::ExtraLife},
    {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},
    {"hit", E::Hit},
    {"dodge", E::Dodge},
    {"crit", E::Crit},
    {"defCrit", E::DeCrit},
    {"hurt", E::ExtraHurt},
    {"phyDam", E::PhysExtraHurt},
    {"magDam", E::MagExtraHurt},
    {"phyCritDam", E::PhyCritDamX100},
    {"magCritDam", E::MagCritDamX100},
    {"lifePercent", E::LifeX100},
    {"atkPercent", E::HurtX100},
};

// The anti names feed the attack values and the des names the defence values, unscaled.
constexpr KeyedEffect mentor[] = {
    {"life", E::ExtraLife},       {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},  {"hit", E::Hit},
    {"dodge", E::Dodge},          {"crit", E::Crit},
    {"defCrit", E::DeCrit},       {"hurt", E::ExtraHurt},
    {"phyDam", E::PhysExtraHurt}, {"magDam", E::MagExtraHurt},
    {"antiWei", E::AtkWei},       {"antiShu", E::AtkShu},
    {"antiWu", E::AtkWu},         {"antiQun", E::AtkQun},
    {"desWei", E::DefWei},        {"desShu", E::DefShu},
    {"desWu", E::DefWu},          {"desQun", E::DefQun},
};

// Here "phyHurtRate" and "magHurtRate" go to crit damage, times 100; the extra table sends the
// same names to the hurt percent, unscaled.
constexpr KeyedEffect magicWeapon[] = {
    {"life", E::ExtraLife},
    {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},
    {"hit", E::Hit},
    {"dodge", E::Dodge},
    {"crit", E::Crit},
    {"defCrit", E::DeCrit},
    {"hurt", E::ExtraHurt},
    {"phyHurt", E::PhysExtraHurt},
    {"magHurt", E::MagExtraHurt},
    {"lifePercent", E::LifeX100},
    {"hurtPercent", E::HurtX100},
    {"atkWei", E::AtkWei},
    {"atkShu", E::AtkShu},
    {"atkWu", E::AtkWu},
    {"atkQun", E::AtkQun},
    {"defWei", E::DefWei},
    {"defShu", E::DefShu},
    {"defWu", E::DefWu},
    {"defQun", E::DefQun},
    {"phyHurtRate", E::PhyCritDamX100},
    {"magHurtRate", E::MagCritDamX100},
};

// A name has to be read with its table: "phyCritDam" is added as it stands here, but times 100 in
// the boss team and faction weapon tables. Only "lifePercent" and "hurtPercent" are scaled in this
// one.
constexpr KeyedEffect extra[] = {
    {"life", E::ExtraLife},
    {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},
    {"hit", E::Hit},
    {"dodge", E::Dodge},
    {"crit", E::Crit},
    {"defCrit", E::DeCrit},
    {"hurt", E::ExtraHurt},
    {"phyHurt", E::PhysExtraHurt},
    {"magHurt", E::MagExtraHurt},
    {"lifePercent", E::LifeX100},
    {"hurtPercent", E::HurtX100},
    {"atkWei", E::AtkWei},
    {"atkShu", E::AtkShu},
    {"atkWu", E::AtkWu},
    {"atkQun", E::AtkQun},
    {"defWei", E::DefWei},
    {"defShu", E::DefShu},
    {"defWu", E::DefWu},
    {"defQun", E::DefQun},
    {"phyHurtRate", E::PhysHurt},
    {"magHurtRate", E::MagHurt},
    {"phyCritDam", E::PhyCritDam},
    {"skillCritDam", E::MagCritDam},
    {"finalLifePercent", E::FinalLife},
    {"finalHurtPercent", E::NormalHurt},
    {"skillHurtPercent", E::SkillHurt},
};

// The boss team rows without crit damage and T1 to T4; an entry with such a name falls to None and
// adds nothing.
constexpr KeyedEffect inheritBossTeam[] = {
    {"life", E::ExtraLife}, {"phyDef", E::NormalDefense}, {"magDef", E::MagicDefense},
    {"hit", E::Hit},        {"dodge", E::Dodge},          {"crit", E::Crit},
    {"defCrit", E::DeCrit}, {"phyDam", E::PhysExtraHurt}, {"magDam", E::MagExtraHurt},
    {"T5", E::Life},        {"T6", E::NormalDefense},     {"T7", E::MagicDefense},
};

// The faction weapon rows without the two for crit damage.
constexpr KeyedEffect inheritFactionWeapon[] = {
    {"life", E::ExtraLife},       {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},  {"hit", E::Hit},
    {"dodge", E::Dodge},          {"crit", E::Crit},
    {"defCrit", E::DeCrit},       {"hurt", E::ExtraHurt},
    {"phyDam", E::PhysExtraHurt}, {"magDam", E::MagExtraHurt},
    {"lifePercent", E::LifeX100}, {"atkPercent", E::HurtX100},
};

// The mentor rows without the anti and des names.
constexpr KeyedEffect inheritMentor[] = {
    {"life", E::ExtraLife},       {"phyDef", E::NormalDefense},
    {"magDef", E::MagicDefense},  {"hit", E::Hit},
    {"dodge", E::Dodge},          {"crit", E::Crit},
    {"defCrit", E::DeCrit},       {"hurt", E::ExtraHurt},
    {"phyDam", E::PhysExtraHurt}, {"magDam", E::MagExtraHurt},
};

} // namespace

// Exact, case-sensitive match in table order. A name without a row gives None, so a new key has no
// effect until a row is added for it.
BonusEffect EffectOf(std::span<const KeyedEffect> table, const Text& name)
{
    if (name.IsNull())
        return E::None;
    const std::string_view key = name.view();
    for (const auto& entry : table)
        if (entry.name == key)
            return entry.effect;
    return E::None;
}

// `physical` picks which of the paired hurt effects count: with it set, MagExtraHurt and MagHurt
// add nothing.
void ApplyEffect(BonusEffect effect, float v, bool physical, WuJiangDetailAddVal& acc)
{
    // The cut happens per entry, not on the sum: two entries of 1.6 add 2 points, not 3.
    const int32_t whole = Whole(static_cast<double>(v));
    switch (effect)
    {
    case E::None:
        break;
    case E::ExtraLife:
        AddInt(acc.extraLife, whole);
        break;
    case E::ExtraHurt:
        AddInt(acc.extraHurt, whole);
        break;
    case E::PhysExtraHurt:
        if (physical)
            AddInt(acc.extraHurt, whole);
        break;
    case E::MagExtraHurt:
        if (!physical)
            AddInt(acc.extraHurt, whole);
        break;
    case E::NormalDefense:
        AddInt(acc.normalDefenseVal, whole);
        break;
    case E::MagicDefense:
        AddInt(acc.magicDefenseVal, whole);
        break;
    case E::Hit:
        AddInt(acc.hitVal, whole);
        break;
    case E::Dodge:
        AddInt(acc.dodgeVal, whole);
        break;
    case E::Crit:
        AddInt(acc.critVal, whole);
        break;
    case E::DeCrit:
        AddInt(acc.deCritVal, whole);
        break;
    case E::PhyCritDamX100:
        acc.PhyCritDamAddVal += v * 100.0f;
        break;
    case E::MagCritDamX100:
        acc.MagCritDamAddVal += v * 100.0f;
        break;
    case E::PhyCritDam:
        acc.PhyCritDamAddVal += v;
        break;
    case E::MagCritDam:
        acc.MagCritDamAddVal += v;
        break;
    // A fraction of 0.125 adds 12.5 here; Life adds to the same field unscaled.
    case E::LifeX100:
        acc.lifeVal += v * 100.0f;
        break;
    case E::HurtX100:
        acc.hurtVal += v * 100.0f;
        break;
    case E::Life:
        acc.lifeVal += v;
        break;
    case E::PhysHurt:
        if (physical)
            acc.hurtVal += v;
        break;
    case E::MagHurt:
        if (!physical)
            acc.hurtVal += v;
        break;
    case E::NormalHurt:
        acc.normalHurtAddVal += v;
        break;
    case E::SkillHurt:
        acc.skillHurtAddVal += v;
        break;
    case E::FinalLife:
        acc.finalLifeVal += v;
        break;
    // Goes to atkWeiVal, while WuJiangDetailLabels::Write prints the separate field atkWei. The
    // seven cases after this one also add to the fields ending in Val.
    case E::AtkWei:
        acc.atkWeiVal += v;
        break;
    case E::AtkShu:
        acc.atkShuVal += v;
        break;
    case E::AtkWu:
        acc.atkWuVal += v;
        break;
    case E::AtkQun:
        acc.atkQunVal += v;
        break;
    case E::DefWei:
        acc.defWeiVal += v;
        break;
    case E::DefShu:
        acc.defShuVal += v;
        break;
    case E::DefWu:
        acc.defWuVal += v;
        break;
    case E::DefQun:
        acc.defQunVal += v;
        break;
    }
}

// The spans view arrays of static storage, so a caller may keep them.
std::span<const KeyedEffect> BossTeamEffects()
{
    return bossTeam;
}
std::span<const KeyedEffect> FactionWeaponEffects()
{
    return factionWeapon;
}
std::span<const KeyedEffect> MentorEffects()
{
    return mentor;
}
std::span<const KeyedEffect> MagicWeaponEffects()
{
    return magicWeapon;
}
std::span<const KeyedEffect> ExtraEffects()
{
    return extra;
}
std::span<const KeyedEffect> InheritBossTeamEffects()
{
    return inheritBossTeam;
}
std::span<const KeyedEffect> InheritFactionWeaponEffects()
{
    return inheritFactionWeapon;
}
std::span<const KeyedEffect> InheritMentorEffects()
{
    return inheritMentor;
}

int32_t Whole(double v)
{
    return TruncToInt32(v);
}

int32_t Even(float v)
{
    return RoundToInt32(static_cast<double>(v));
}

// A tie goes to the even digit: 2.25 gives 2.2.
double Round1(double v)
{
    return RoundHalfEven(v, 1);
}

// Narrows first, then multiplies in single precision; multiplying in double first can end on a
// different last bit.
float Pct(double v)
{
    return static_cast<float>(v) * 100.0f;
}

// A plain signed addition that overflows is undefined in C++, hence WrapAdd.
void AddInt(int32_t& acc, int32_t v)
{
    acc = WrapAdd(acc, v);
}

// Callers use the result as their guard before reading the record, so a missing one costs a
// warning, not a null access.
bool Expect(const void* record, const char* owner, const char* what)
{
    if (!record)
        LogWarning(std::string(owner) + ": no " + what + "; it adds nothing");
    return record != nullptr;
}

// Null entries are skipped without a warning, and repeated names add up.
void AddKeyed(const List<Ref<AttributeTeamAdd>>& list, std::span<const KeyedEffect> table, bool physical,
              WuJiangDetailAddVal& acc)
{
    for (const auto& entry : list)
        if (entry)
            ApplyEffect(EffectOf(table, entry->name), entry->addVal, physical, acc);
}

void AddDestinies(const List<Ref<ZevDestiny>>& destinies, const char* owner, WuJiangDetailAddVal& acc)
{
    for (const auto& destiny : destinies)
    {
        // The null test must come first, since the second half reads through destiny. Only a
        // missing level is logged.
        if (!destiny || !Expect(destiny->currentdestinyLv.get(), owner, "current destiny level"))
            continue;
        const auto& lv = *destiny->currentdestinyLv;
        // hurt and life add percents, crit and defCrit points; zero and negative values are left
        // out.
        if (lv.hurt > 0)
            acc.hurtVal += static_cast<float>(lv.hurt);
        if (lv.life > 0)
            acc.lifeVal += static_cast<float>(lv.life);
        if (lv.crit > 0)
            AddInt(acc.critVal, lv.crit);
        if (lv.defCrit > 0)
            AddInt(acc.deCritVal, lv.defCrit);
    }
}

// A tech's type is a row prefix plus a kind: with posType 0, "frontlife" counts and "backlife"
// does not. Any other posType takes the back row.
void AddLegionTechs(const List<Ref<LegionTechInfo>>& techs, int32_t posType, WuJiangDetailAddVal& acc)
{
    const std::string_view prefix = posType == 0 ? "front" : "back";
    for (const auto& tech : techs)
    {
        if (!tech || tech->level < 1 || tech->type.IsNull())
            continue;
        const std::string_view type = tech->type.view();
        // substr clamps its length, so a type shorter than the prefix just fails to match; past
        // this test the second substr can't throw.
        if (type.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view kind = type.substr(prefix.size());
        const double v = tech->addVal;
        // life and hurt turn from fractions into percents with one decimal: 0.1234 adds 12.3. The
        // other kinds are points cut to whole numbers, and an unknown kind adds nothing.
        if (kind == "life")
            acc.lifeVal += static_cast<float>(Round1(v * 100));
        else if (kind == "hurt")
            acc.hurtVal += static_cast<float>(Round1(v * 100));
        else if (kind == "crit")
            AddInt(acc.critVal, Whole(v));
        else if (kind == "dodge")
            AddInt(acc.dodgeVal, Whole(v));
        else if (kind == "hit")
            AddInt(acc.hitVal, Whole(v));
    }
}

void AddAwakening(const ZevWuJiang& wuJiang, const char* owner, WuJiangDetailAddVal& acc)
{
    // A general not yet awakened returns without a warning, so missing totals are logged just for
    // an awakened one.
    if (!Expect(wuJiang.wujiangAwakeInfo.get(), owner, "awakening state") ||
        !wuJiang.wujiangAwakeInfo->ZevWuJiangIsAwake())
        return;
    if (!Expect(wuJiang.wuJiangAwakeTotalAttribute.get(), owner, "awakening totals"))
        return;
    const auto& t = *wuJiang.wuJiangAwakeTotalAttribute;
    // Strictly above 0.001, so zero, negative and NaN values are left out.
    const auto counts = [](float v) { return static_cast<double>(v) > 0.001; };
    if (counts(t.life))
        acc.lifeVal += t.life;
    if (counts(t.hurt))
        acc.hurtVal += t.hurt;
    // A value such as 0.5 passes the test but is cut to 0 points.
    const auto add = [&](int32_t& into, float v)
    {
        if (counts(v))
            AddInt(into, Whole(v));
    };
    add(acc.normalDefenseVal, t.normalDefense);
    add(acc.magicDefenseVal, t.magicDefense);
    add(acc.hitVal, t.hitRate);
    add(acc.dodgeVal, t.dodge);
    add(acc.critVal, t.crit);
    add(acc.deCritVal, t.defCrit);
}

// The first match in list order wins. Null means either no response or no match, so callers must
// test the result.
Ref<ExclusiveWeapon> FirstWeaponOf(const Ref<ExclusiveWeaponsAttributeResp>& weapons, const Text& name)
{
    if (!weapons)
        return nullptr;
    for (const auto& weapon : weapons->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == name)
            return weapon;
    return nullptr;
}
} // namespace zev::detail
