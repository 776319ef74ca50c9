#include "battle/buffs/attribute_buffs.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/units/soldier.h"
#include "core/fight_hud_info_type.h"
#include "engine/base/rounding.h"
#include "protocol/messages/battle_units.h"

#include <cmath>

namespace zev::buffs
{
namespace
{
using B = SkillData::BuffIds;
using FightOp = void (FightData::*)(float);

RecCallback OnFight(Soldier& owner, FightOp op)
{
    return [&owner, op](const RecPtr& rec)
    {
        if (owner.fightData)
            ((*owner.fightData).*op)(rec->val);
    };
}

// The raw stores change without the accessors' clamps; decreases divide so a speed never reaches 0.
RecCallback Scale(Soldier& owner, float Soldier::*store, bool multiply)
{
    return [&owner, store, multiply](const RecPtr& rec)
    {
        const float f = 1 + rec->val;
        owner.*store = multiply ? owner.*store * f : owner.*store / f;
    };
}

using CountryOp = void (FightData::*)(int32_t, float);

RecCallback OnCountry(Soldier& owner, CountryOp op)
{
    return [&owner, op](const RecPtr& rec)
    {
        int32_t countries = 0;
        float q = 0;
        SoldierBuffs::DecodeCountry(rec->val, countries, q);
        if (owner.fightData)
            ((*owner.fightData).*op)(countries, q);
    };
}

std::unique_ptr<Buff> Make(SoldierBuffs& buffs, Soldier& owner, RecCallback on, RecCallback off)
{
    return std::make_unique<AdditiveBuff>(buffs, owner, std::move(on), std::move(off));
}

std::unique_ptr<Buff> Periodic(SoldierBuffs& buffs, Soldier& owner, RecCallback tick)
{
    auto buff = std::make_unique<AdditiveBuff>(buffs, owner);
    buff->everySec = std::move(tick);
    return buff;
}

void AddQi(Soldier& owner, float qi)
{
    if (BuffUnitHooks::addQi)
        BuffUnitHooks::addQi(owner, qi);
}
} // namespace

std::unique_ptr<Buff> MakeAdditiveBuff(int32_t buffId, SoldierBuffs& buffs, Soldier& o)
{
    switch (buffId)
    {
    case B::incAtk:
        return Make(buffs, o, OnFight(o, &FightData::IncAtk), OnFight(o, &FightData::UnIncAtk));
    case B::decAtk:
        return Make(buffs, o, OnFight(o, &FightData::DecAtk), OnFight(o, &FightData::UnDecAtk));
    case B::incPhyDef:
        return Make(buffs, o, OnFight(o, &FightData::IncPhyDef), OnFight(o, &FightData::UnIncPhyDef));
    case B::decPhyDef:
        return Make(buffs, o, OnFight(o, &FightData::DecPhyDef), OnFight(o, &FightData::UnDecPhyDef));
    case B::incMagDef:
        return Make(buffs, o, OnFight(o, &FightData::IncMagDef), OnFight(o, &FightData::UnIncMagDef));
    case B::decMagDef:
        return Make(buffs, o, OnFight(o, &FightData::DecMagDef), OnFight(o, &FightData::UnDecMagDef));
    case B::incHit:
        return Make(buffs, o, OnFight(o, &FightData::IncHit), OnFight(o, &FightData::UnIncHit));
    case B::decHit:
        return Make(buffs, o, OnFight(o, &FightData::DecHit), OnFight(o, &FightData::UnDecHit));
    case B::incDodge:
        return Make(buffs, o, OnFight(o, &FightData::IncDodge), OnFight(o, &FightData::UnIncDodge));
    case B::incCritChance:
        return Make(buffs, o, OnFight(o, &FightData::IncCrit), OnFight(o, &FightData::UnIncCrit));
    case B::decCritChance:
        return Make(buffs, o, OnFight(o, &FightData::DecCrit), OnFight(o, &FightData::UnDecCrit));
    case B::incMoveSpeed:
        return Make(buffs, o, Scale(o, &Soldier::_speed, true), Scale(o, &Soldier::_speed, false));
    case B::decMoveSpeed:
        return Make(buffs, o, Scale(o, &Soldier::_speed, false), Scale(o, &Soldier::_speed, true));
    case B::incAtkSpeed:
        return Make(buffs, o, Scale(o, &Soldier::_atkSpeedFactor, true), Scale(o, &Soldier::_atkSpeedFactor, false));
    case B::decAtkSpeed:
        return Make(buffs, o, Scale(o, &Soldier::_atkSpeedFactor, false), Scale(o, &Soldier::_atkSpeedFactor, true));
    case B::antiCountry:
        return Make(buffs, o, OnCountry(o, &FightData::IncAntiCountry), OnCountry(o, &FightData::UnIncAntiCountry));
    case B::desCountry:
        return Make(buffs, o, OnCountry(o, &FightData::IncDesCountry), OnCountry(o, &FightData::UnIncDesCountry));
    case B::heal:
        return Periodic(buffs, o, [&o](const RecPtr& rec) { OnIncHpEverySec(o, rec); });
    case B::poison:
    case B::fire:
    case B::bleed:
        return Periodic(buffs, o, [&o](const RecPtr& rec) { OnDecHpEverySec(o, rec); });
    case B::rage:
        return Periodic(buffs, o, [&o](const RecPtr& rec) { AddQi(o, rec->val); });
    case B::calm:
        return Periodic(buffs, o, [&o](const RecPtr& rec) { AddQi(o, -rec->val); });
    case B::immuneDie:
        return std::make_unique<AdditiveBuff>(buffs, o);
    default:
        return nullptr;
    }
}

void OnIncHpEverySec(Soldier& owner, const RecPtr& rec)
{
    if (owner.Hp() <= 0)
        return;
    int64_t real = 0;
    const auto tried = static_cast<int64_t>(RoundHalfEven(static_cast<double>(rec->val)));
    const int64_t gain = DoHeal(B::heal, tried, owner, real);
    if (gain < 1)
        return;
    if (Soldier* sender = rec->sender.Get())
        if (Soldier* credited = CreditTarget(*sender))
            credited->totaltreatment += real;
    ShowHud(owner, static_cast<int32_t>(FightHUDInfoType::HealHp), static_cast<int32_t>(real));
    BroadcastDecreaseBlood(owner, static_cast<int32_t>(Soldier::HitDamType::Normal), -gain);
}

void OnDecHpEverySec(Soldier& owner, const RecPtr& rec)
{
    Soldier* sender = rec->sender.Get();
    if (!sender)
        return; // the record ends on the next frame
    const float d = DamageAfterDefense(owner, *sender, rec->val);
    DecHp(owner, d, static_cast<int32_t>(Soldier::HitDamType::Normal), sender);
    const auto credit = static_cast<int64_t>(d);
    if (sender->IsWujiang() || sender->IsTherion())
    {
        sender->totalDam += credit;
        if (BuffUnitHooks::upSkillDamage && rec->senderSkill)
            BuffUnitHooks::upSkillDamage(*sender, rec->senderSkill->name, credit);
    }
    else if (sender->IsSummon())
    {
        if (Soldier* summoner = sender->summonOwner.Get())
        {
            summoner->totalDam += credit;
            if (BuffUnitHooks::upSkillDamage)
                BuffUnitHooks::upSkillDamage(*summoner, sender->summonSkillName, credit);
        }
    }
}
} // namespace zev::buffs
