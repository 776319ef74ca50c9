// The arithmetic of FightData; its field table is with the other battle records.
#include "protocol/messages/battle_units.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zev
{
namespace
{
// Half to even, as the game rounds; a value past the bounds saturates (a NaN gives 0).
template <class I> I RoundSaturated(float value)
{
    // A NaN compares false with both bounds, so without this test it would reach the cast, which
    // is undefined for it.
    if (std::isnan(value))
        return 0;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    // The largest int64 becomes 2^63 as a double, one more than the type holds, so equality must
    // saturate too; with a plain "greater than", 2^63 would overflow the cast.
    if (rounded >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(rounded);
}

int32_t Scaled(int32_t rating, float f)
{
    // A float holds whole numbers exactly only up to 2^24, so a larger rating can shift even when
    // f is 1: 16777217 gives 16777216.
    return RoundSaturated<int32_t>(static_cast<float>(rating) * f);
}

int64_t ScaledLife(int64_t life, float f)
{
    return RoundSaturated<int64_t>(static_cast<float>(life) * f);
}

// Sums wrap as the game's 32- and 64-bit integers do.
int32_t Sum(int32_t a, int32_t b)
{
    // Added as unsigned because signed overflow is undefined; 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int64_t Sum(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

float Clamp(float v, float low, float high)
{
    // A NaN fails both tests and is returned unchanged.
    if (v < low)
        return low;
    if (v > high)
        return high;
    return v;
}

// Bits 0 to 3 of countries select Wei, Shu, Wu and Qun in that order, so 5 adds p to Wei and Wu.
// Higher bits are ignored.
void ForCountries(FightData& d, bool anti, int32_t countries, float p)
{
    float* fields[] = {anti ? &d._antiWei : &d._desWei, anti ? &d._antiShu : &d._desShu, anti ? &d._antiWu : &d._desWu,
                       anti ? &d._antiQun : &d._desQun};
    for (int32_t bit = 0; bit < 4; ++bit)
        if ((countries & (1 << bit)) != 0)
            *fields[bit] += p;
}
} // namespace

// Copies the ratings and tuning factors but none of the percentages, country values or attack that
// Compute derives. A clone therefore needs Compute before those can be read.
void FightData::DeepClone(const FightData& data)
{
    life = data.life;
    normalDamage = data.normalDamage;
    normalDefense = data.normalDefense;
    magicDamage = data.magicDamage;
    magicDefense = data.magicDefense;
    hitRate = data.hitRate;
    dodgeRate = data.dodgeRate;
    critRate = data.critRate;
    attackInterval = data.attackInterval;
    totalLife = data.totalLife;
    breakLevel = data.breakLevel;
    star = data.star;
    critMulti = data.critMulti;
    skillCritMulti = data.skillCritMulti;
    DEF_FACTOR = data.DEF_FACTOR;
    DODGE_FACTOR = data.DODGE_FACTOR;
    CRIT_FACTOR = data.CRIT_FACTOR;
    minDefPercent = data.minDefPercent;
    maxDefPercent = data.maxDefPercent;
    maxCritPercent = data.maxCritPercent;
    minHitPercent = data.minHitPercent;
    minDodgePercent = data.minDodgePercent;
    qiDamFactor = data.qiDamFactor;
    qiRoundFactor = data.qiRoundFactor;
    qiKillFactor = data.qiKillFactor;
    antiWei = data.antiWei;
    antiShu = data.antiShu;
    antiWu = data.antiWu;
    antiQun = data.antiQun;
    desWei = data.desWei;
    desShu = data.desShu;
    desWu = data.desWu;
    desQun = data.desQun;
    minCountryFactor = data.minCountryFactor;
    maxCountryFactor = data.maxCountryFactor;
    antiCritRate = data.antiCritRate;
}

Ref<FightData> FightData::Create(const FightData& data)
{
    auto copy = MakeRef<FightData>();
    copy->DeepClone(data);
    return copy;
}

// Works on a copy, so data keeps its raw values and can be summed or scaled again.
Ref<FightData> FightData::Compute(const FightData& data)
{
    auto c = Create(data);
    FightData& d = *c;
    // The result is the share of damage that gets through: with a DEF_FACTOR of 100, a defence of
    // 300 gives 100 / 400 = 0.25 and a defence of 0 gives 1. Negative defence bypasses the
    // formula, whose divisor would reach zero at -DEF_FACTOR.
    d._phyDefPercent = d.normalDefense < 0 ? 0.0f : d.DEF_FACTOR / (d.DEF_FACTOR + static_cast<float>(d.normalDefense));
    d._magDefPercent = d.magicDefense < 0 ? 0.0f : d.DEF_FACTOR / (d.DEF_FACTOR + static_cast<float>(d.magicDefense));
    d._dodgePercent = d.DODGE_FACTOR / (d.DODGE_FACTOR + static_cast<float>(d.dodgeRate));
    // A hit rate of 100 is the neutral point and gives 1.0; with a DODGE_FACTOR of 200, a rate of
    // 150 gives 50 / 200 + 1 = 1.25.
    d._hitPercent = (static_cast<float>(d.hitRate) - 100.0f) / d.DODGE_FACTOR + 1.0f;
    d._critPercent = static_cast<float>(d.critRate) * d.CRIT_FACTOR;
    d._antiCritPercent = static_cast<float>(d.antiCritRate) * d.CRIT_FACTOR;
    d._antiWei = static_cast<float>(d.antiWei) * COUNTRY_MUL;
    d._antiShu = static_cast<float>(d.antiShu) * COUNTRY_MUL;
    d._antiWu = static_cast<float>(d.antiWu) * COUNTRY_MUL;
    d._antiQun = static_cast<float>(d.antiQun) * COUNTRY_MUL;
    d._desWei = static_cast<float>(d.desWei) * COUNTRY_MUL;
    d._desShu = static_cast<float>(d.desShu) * COUNTRY_MUL;
    d._desWu = static_cast<float>(d.desWu) * COUNTRY_MUL;
    d._desQun = static_cast<float>(d.desQun) * COUNTRY_MUL;
    // These two are scaled in place, while the country ratings above go to separate members.
    // Passing a computed record through Compute again would scale them twice, so the input must be
    // a raw one.
    d.minCountryFactor *= COUNTRY_MUL;
    d.maxCountryFactor *= COUNTRY_MUL;
    // Any positive normalDamage makes the attack physical, even when magicDamage is larger.
    // isPhyAtk uses the same condition and must change together with this line.
    d._atk = static_cast<float>(d.normalDamage > 0 ? d.normalDamage : d.magicDamage);
    d.isPhyAtk = d.normalDamage > 0;
    return c;
}

// Starts from a new record instead of Create, so tuning factors such as DEF_FACTOR are those of a
// fresh FightData, not those of data. Attack interval, break level and star are carried over
// unscaled.
Ref<FightData> FightData::MulF(const FightData& data, float f)
{
    auto c = MakeRef<FightData>();
    FightData& d = *c;
    d.life = ScaledLife(data.life, f);
    d.totalLife = ScaledLife(data.totalLife, f);
    d.normalDamage = Scaled(data.normalDamage, f);
    d.magicDamage = Scaled(data.magicDamage, f);
    d.normalDefense = Scaled(data.normalDefense, f);
    d.magicDefense = Scaled(data.magicDefense, f);
    d.hitRate = Scaled(data.hitRate, f);
    d.critRate = Scaled(data.critRate, f);
    d.dodgeRate = Scaled(data.dodgeRate, f);
    d.antiWei = Scaled(data.antiWei, f);
    d.antiShu = Scaled(data.antiShu, f);
    d.antiWu = Scaled(data.antiWu, f);
    d.antiQun = Scaled(data.antiQun, f);
    d.desWei = Scaled(data.desWei, f);
    d.desShu = Scaled(data.desShu, f);
    d.desWu = Scaled(data.desWu, f);
    d.desQun = Scaled(data.desQun, f);
    d.antiCritRate = Scaled(data.antiCritRate, f);
    // The multipliers stay floats, so unlike the ratings they are neither rounded nor saturated.
    d.critMulti = data.critMulti * f;
    d.skillCritMulti = data.skillCritMulti * f;
    d.attackInterval = data.attackInterval;
    d.breakLevel = data.breakLevel;
    d.star = data.star;
    return c;
}

// The order of the operands matters, because whatever is not summed comes from a. Only raw ratings
// are added, so the result must go through Compute before its percentages are used.
Ref<FightData> FightData::AddF(const FightData& a, const FightData& b)
{
    auto c = Create(a); // interval, break level, star and every tuning factor are a's
    FightData& d = *c;
    d.life = Sum(a.life, b.life);
    d.totalLife = Sum(a.totalLife, b.totalLife);
    d.normalDamage = Sum(a.normalDamage, b.normalDamage);
    d.normalDefense = Sum(a.normalDefense, b.normalDefense);
    d.magicDamage = Sum(a.magicDamage, b.magicDamage);
    d.magicDefense = Sum(a.magicDefense, b.magicDefense);
    d.hitRate = Sum(a.hitRate, b.hitRate);
    d.dodgeRate = Sum(a.dodgeRate, b.dodgeRate);
    d.critRate = Sum(a.critRate, b.critRate);
    d.antiWei = Sum(a.antiWei, b.antiWei);
    d.antiShu = Sum(a.antiShu, b.antiShu);
    d.antiWu = Sum(a.antiWu, b.antiWu);
    d.antiQun = Sum(a.antiQun, b.antiQun);
    d.desWei = Sum(a.desWei, b.desWei);
    d.desShu = Sum(a.desShu, b.desShu);
    d.desWu = Sum(a.desWu, b.desWu);
    d.desQun = Sum(a.desQun, b.desQun);
    d.antiCritRate = Sum(a.antiCritRate, b.antiCritRate);
    d.critMulti = a.critMulti + b.critMulti;
    d.skillCritMulti = a.skillCritMulti + b.skillCritMulti;
    return c;
}

float FightData::GetCritPercentOf(const FightData& attacker, const FightData& victim)
{
    // Reads derived values of both sides, so both must come from Compute. A crit of 0.5 against an
    // anti-crit of 0.2 gives 0.3, a stronger anti-crit gives 0, and the cap is the attacker's own.
    return Clamp(attacker._critPercent - victim._antiCritPercent, 0.0f, attacker.maxCritPercent);
}

float FightData::magDefPercent() const
{
    // The bounds apply only on reading. The stored value stays unclamped, so a change and its undo
    // still cancel when the value passes a bound in between.
    return Clamp(_magDefPercent, minDefPercent, maxDefPercent);
}

float FightData::phyDefPercent() const
{
    return Clamp(_phyDefPercent, minDefPercent, maxDefPercent);
}

float FightData::hitPercent() const
{
    // There is no upper bound, so the result can exceed 1.
    return _hitPercent < minHitPercent ? minHitPercent : _hitPercent;
}

// A defence or dodge percentage is what gets through: an increase divides it.
void FightData::IncMagDef(float p)
{
    // With p at 0.25, a share of 0.5 becomes 0.4, and UnIncMagDef with the same p multiplies it
    // back to 0.5.
    _magDefPercent /= 1.0f + p;
}
void FightData::UnIncMagDef(float p)
{
    _magDefPercent *= 1.0f + p;
}
void FightData::DecMagDef(float p)
{
    // Same arithmetic as UnIncMagDef, since a weaker defence lets more through; UnDecMagDef is its
    // inverse.
    _magDefPercent *= 1.0f + p;
}
void FightData::UnDecMagDef(float p)
{
    _magDefPercent /= 1.0f + p;
}
void FightData::IncPhyDef(float p)
{
    _phyDefPercent /= 1.0f + p;
}
void FightData::UnIncPhyDef(float p)
{
    _phyDefPercent *= 1.0f + p;
}
void FightData::DecPhyDef(float p)
{
    _phyDefPercent *= 1.0f + p;
}
void FightData::UnDecPhyDef(float p)
{
    _phyDefPercent /= 1.0f + p;
}
void FightData::IncDodge(float p)
{
    // Dodge follows the defence pattern, because Compute makes _dodgePercent shrink as the rating
    // grows.
    _dodgePercent /= 1.0f + p;
}
void FightData::UnIncDodge(float p)
{
    _dodgePercent *= 1.0f + p;
}
void FightData::DecDodge(float p)
{
    _dodgePercent *= 1.0f + p;
}
void FightData::UnDecDodge(float p)
{
    _dodgePercent /= 1.0f + p;
}
void FightData::IncCrit(float p)
{
    // Crit, hit and attack are stored directly, not as what gets through, so here an increase
    // multiplies.
    _critPercent *= 1.0f + p;
}
void FightData::UnIncCrit(float p)
{
    _critPercent /= 1.0f + p;
}
void FightData::DecCrit(float p)
{
    // A decrease uses 1 - p, so 0.4 with p at 0.25 becomes 0.3. IncCrit with the same p would give
    // 0.375, so only UnDecCrit restores 0.4.
    _critPercent *= 1.0f - p;
}
void FightData::UnDecCrit(float p)
{
    // p must stay below 1: at 1 the decrease has already stored 0, and this would divide zero by
    // zero.
    _critPercent /= 1.0f - p;
}
void FightData::IncHit(float p)
{
    _hitPercent *= 1.0f + p;
}
void FightData::UnIncHit(float p)
{
    _hitPercent /= 1.0f + p;
}
void FightData::DecHit(float p)
{
    _hitPercent *= 1.0f - p;
}
void FightData::UnDecHit(float p)
{
    _hitPercent /= 1.0f - p;
}
void FightData::IncAtk(float p)
{
    // Only _atk moves; normalDamage and magicDamage keep the base ratings.
    _atk *= 1.0f + p;
}
void FightData::UnIncAtk(float p)
{
    _atk /= 1.0f + p;
}
void FightData::DecAtk(float p)
{
    _atk *= 1.0f - p;
}
void FightData::UnDecAtk(float p)
{
    _atk /= 1.0f - p;
}

void FightData::IncAntiCountry(int32_t countries, float p)
{
    // Country effects add instead of multiplying, so several of them stack as a plain sum.
    ForCountries(*this, true, countries, p);
}
void FightData::UnIncAntiCountry(int32_t countries, float p)
{
    // The undo needs the same mask and the same p, or a remainder stays on some country.
    ForCountries(*this, true, countries, -p);
}
void FightData::IncDesCountry(int32_t countries, float p)
{
    ForCountries(*this, false, countries, p);
}
void FightData::UnIncDesCountry(int32_t countries, float p)
{
    ForCountries(*this, false, countries, -p);
}
} // namespace zev
