/*
 * Holds the shared steps by which hits, heals and revives change a unit and are reported. Shields,
 * immunity and treatment reduction are read from the unit's buff container, and a unit without one
 * counts as having none. Life loss and defence are handed to hooks. Popups and effects go out as
 * events of the current battle and blood changes as a bus message; without a battle or a bus they
 * are dropped.
 */
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/buffs/value_buffs.h"
#include "battle/stage/special_fx.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "core/fight_hud_info_type.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/rounding.h"
#include "engine/transform.h"

#include <algorithm>

namespace zev::buffs
{
namespace
{
using B = SkillData::BuffIds;
using Hit = Soldier::HitDamType;

} // namespace

float DamAfterShield(Soldier& unit, float damage, DamKind type)
{
    if (!unit.buff)
        return damage;
    SoldierBuffs& b = *unit.buff;
    float d = damage;
    if (type == DamKind::Phy)
        d = b.phyShield().TryShield(damage, DamKind::Phy);
    else if (type == DamKind::Mag)
        d = b.magShield().TryShield(damage, DamKind::Mag);
    // The shield of the hit's kind goes first and this one gets what is left; when nothing is left
    // it is not asked, so none of it is spent. True damage skips the kind shields.
    if (type == DamKind::True || d != 0)
        d = b.hpShield().TryShield(d);
    if (damage - d > 0)
        ShowHud(unit, static_cast<int32_t>(FightHUDInfoType::Enbuff), B::hpShield);
    return d;
}

float TakenDamageFactor(const Soldier& unit, bool isMagic)
{
    if (!unit.buff)
        return 1;
    // The cast is unchecked: it holds only while the container builds this id as a DamLamda.
    return static_cast<const DamLamda&>(*unit.buff->GetBuff(B::damLamda))
        .GetDamLamda(isMagic ? DamKind::Mag : DamKind::Phy);
}

bool CanBeDamagedBy(const Soldier& unit, const Soldier& enemy)
{
    if (!unit.buff)
        return true;
    if (unit.buff->IsEnabled(B::invincible))
        return false;
    return !(enemy.fightData && unit.buff->immune().Immune(*enemy.fightData));
}

int64_t DoHeal(int32_t healId, int64_t tried, Soldier& target, int64_t& real)
{
    // Set first so that a refused heal reports 0 in both results.
    real = 0;
    if (!target.fightData || (target.buff && target.buff->immune().Immune(healId)))
        return 0;
    real = tried;
    // The buff's value is the share that remains, not the share taken off: 25 at 0.5 is 12.5,
    // rounded half to even to 12.
    if (target.buff && target.buff->IsEnabled(B::decTreatment))
        real = static_cast<int64_t>(
            RoundHalfEven(static_cast<double>(target.buff->decTreatment().Val()) * static_cast<double>(real)));
    const int64_t before = target.fightData->life;
    // The cap applies here, after real is fixed: at 960 of 1000, trying 60 leaves real at 60 and
    // returns 40.
    target.SetLife(std::min(before + real, target.TotalLife()));
    return target.fightData->life - before;
}

void DoRevive(Soldier& target, float fraction, Soldier* sender)
{
    if (!target.fightData || target.fightData->life > 0)
        return;
    // The fraction is taken of the original record's total life, not the current one's: 1000 at
    // 0.5 is 500, and a treatment value of 0.5 leaves 250. Unlike DoHeal, this does not ask for
    // immunity.
    const int64_t base = target.oriFightData ? target.oriFightData->totalLife : 0;
    auto v = static_cast<int64_t>(static_cast<float>(base) * fraction);
    if (target.buff && target.buff->IsEnabled(B::decTreatment))
        v = static_cast<int64_t>(
            RoundHalfEven(static_cast<double>(static_cast<float>(v) * target.buff->decTreatment().Val())));
    if (sender)
        if (Soldier* credited = CreditTarget(*sender))
            credited->totaltreatment += v;
    target.SetLife(v);
    PlaySpecialFx(target, SpecialFX::sf_autoRevive, false);
    ShowHud(target, static_cast<int32_t>(FightHUDInfoType::HealHp), static_cast<int32_t>(v));
    BroadcastDecreaseBlood(target, static_cast<int32_t>(Hit::Normal), -v);
}

void DecHp(Soldier& unit, float damage, int32_t hitKind, Soldier* enemy)
{
    BuffUnitHooks::decHp(unit, damage, hitKind, enemy);
}

float CountryFactor(const Soldier& defender, const Soldier& attacker)
{
    const FightData* a = attacker.fightData.get();
    const FightData* d = defender.fightData.get();
    if (!a || !d)
        return 1;
    // Each side's country picks one term: the attacker's bonus against the defender's country,
    // less the defender's resistance to the attacker's. A bonus of 0.3 and a resistance of 0.2
    // give 1.1. Countries are the single values 1, 2, 4 and 8; any other adds nothing.
    float bonus = 0;
    switch (defender.country)
    {
    case 1:
        bonus = a->desWeiPercent();
        break;
    case 2:
        bonus = a->desShuPercent();
        break;
    case 4:
        bonus = a->desWuPercent();
        break;
    case 8:
        bonus = a->desQunPercent();
        break;
    default:
        break;
    }
    float resist = 0;
    switch (attacker.country)
    {
    case 1:
        resist = d->antiWeiPercent();
        break;
    case 2:
        resist = d->antiShuPercent();
        break;
    case 4:
        resist = d->antiWuPercent();
        break;
    case 8:
        resist = d->antiQunPercent();
        break;
    default:
        break;
    }
    const float factor = 1 + bonus - resist;
    // Both bounds are the defender's, even when the attacker's bonus is what exceeds them.
    if (factor < d->minCountryFactor)
        return d->minCountryFactor;
    if (factor > d->maxCountryFactor)
        return d->maxCountryFactor;
    return factor;
}

float DamageAfterDefense(Soldier& defender, Soldier& attacker, float damage)
{
    return BuffUnitHooks::damageAfterDefense(defender, attacker, damage);
}

void ShowHud(Soldier& unit, int32_t infoType, int32_t val)
{
    if (BattleField* level = BattleField::Current())
        level->events.Emit(HudText{Handle<Soldier>(unit), level->FromLeftToRight(unit.camp), infoType, val});
}

void BroadcastDecreaseBlood(Soldier& unit, int32_t hitKind, int64_t amount)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // The message carries 32 bits, so a larger amount is clamped and does not wrap: 3000000000
    // goes out as 2147483647. Gained life is negative.
    const auto a = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    bus->Broadcast(MsgDef::Notify_DecreaseBlood, life::DecreaseBloodPayload(unit, static_cast<Hit>(hitKind), a));
}

Soldier* CreditTarget(Soldier& unit)
{
    if (!unit.IsSummon())
        return &unit;
    // Null once the owner is gone, so callers must check the result.
    return unit.summonOwner.Get();
}

void PlaySpecialFx(Soldier& unit, int32_t sfIndex, bool preempt)
{
    if (sfIndex < 0 || sfIndex >= SpecialFX::sf_cnt)
        return;
    if (BattleField* level = BattleField::Current())
        level->events.Emit(SpecialFxShown{Handle<Soldier>(unit), sfIndex, preempt});
}
} // namespace zev::buffs
