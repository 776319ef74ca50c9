/*
 * Turns a buff id into the callbacks that carry out its effect on one unit. Attribute ids get a
 * pair that changes a stat when a record starts and reverts it when the record ends; heal, damage
 * and qi ids get a tick that runs once a second for each record. The heal and damage ticks pass
 * their amount through the shared healing and damage functions, then credit the unit behind the
 * record. What a tick has done stays when its record ends.
 */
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
// One attribute change of an id, or its undoing. The callbacks capture only the unit and the id, so that they sit
// inside the callback object: a container makes dozens of them at every binding.
void ChangeAttribute(Soldier& owner, int32_t id, float v, bool apply)
{
    FightData* fd = owner.fightData.get();
    // Speed changes are factors, so records can end in any order: 10 with 0.2 and 0.5 becomes 18,
    // and ending the first leaves 18 / 1.2 = 15. The undo works the factor out again, so a
    // record's value must stay the same from enable to disable.
    const float f = 1 + v;
    switch (id)
    {
    case B::incMoveSpeed:
        owner._speed = apply ? owner._speed * f : owner._speed / f;
        return;
    case B::decMoveSpeed:
        owner._speed = apply ? owner._speed / f : owner._speed * f;
        return;
    case B::incAtkSpeed:
        owner._atkSpeedFactor = apply ? owner._atkSpeedFactor * f : owner._atkSpeedFactor / f;
        return;
    case B::decAtkSpeed:
        owner._atkSpeedFactor = apply ? owner._atkSpeedFactor / f : owner._atkSpeedFactor * f;
        return;
    default:
        break;
    }
    // The speeds above live on the unit itself and work without fight data; the ids below change
    // nothing when there is none.
    if (!fd)
        return;
    switch (id)
    {
    case B::incAtk:
        apply ? fd->IncAtk(v) : fd->UnIncAtk(v);
        return;
    case B::decAtk:
        apply ? fd->DecAtk(v) : fd->UnDecAtk(v);
        return;
    case B::incPhyDef:
        apply ? fd->IncPhyDef(v) : fd->UnIncPhyDef(v);
        return;
    case B::decPhyDef:
        apply ? fd->DecPhyDef(v) : fd->UnDecPhyDef(v);
        return;
    case B::incMagDef:
        apply ? fd->IncMagDef(v) : fd->UnIncMagDef(v);
        return;
    case B::decMagDef:
        apply ? fd->DecMagDef(v) : fd->UnDecMagDef(v);
        return;
    case B::incHit:
        apply ? fd->IncHit(v) : fd->UnIncHit(v);
        return;
    case B::decHit:
        apply ? fd->DecHit(v) : fd->UnDecHit(v);
        return;
    case B::incDodge:
        apply ? fd->IncDodge(v) : fd->UnIncDodge(v);
        return;
    case B::incCritChance:
        apply ? fd->IncCrit(v) : fd->UnIncCrit(v);
        return;
    case B::decCritChance:
        apply ? fd->DecCrit(v) : fd->UnDecCrit(v);
        return;
    case B::antiCountry:
    case B::desCountry:
    {
        int32_t countries = 0;
        float q = 0;
        // One value packs a set of country bits and an amount: 50200 gives countries 5, which is
        // bits 1 and 4, and q 0.2.
        SoldierBuffs::DecodeCountry(v, countries, q);
        if (id == B::antiCountry)
            apply ? fd->IncAntiCountry(countries, q) : fd->UnIncAntiCountry(countries, q);
        else
            apply ? fd->IncDesCountry(countries, q) : fd->UnIncDesCountry(countries, q);
        return;
    }
    default:
        return;
    }
}

void AddQi(Soldier& owner, float qi)
{
    BuffUnitHooks::addQi(owner, qi);
}
} // namespace

bool SetUpAdditive(int32_t buffId, AdditiveBuff& buff, Soldier& o)
{
    switch (buffId)
    {
    case B::incAtk:
    case B::decAtk:
    case B::incPhyDef:
    case B::decPhyDef:
    case B::incMagDef:
    case B::decMagDef:
    case B::incHit:
    case B::decHit:
    case B::incDodge:
    case B::incCritChance:
    case B::decCritChance:
    case B::incMoveSpeed:
    case B::decMoveSpeed:
    case B::incAtkSpeed:
    case B::decAtkSpeed:
    case B::antiCountry:
    case B::desCountry:
    {
        // The pointer is captured bare, so the unit must outlive these callbacks.
        Soldier* u = &o;
        buff.onEnable = [u, buffId](const RecPtr& rec) { ChangeAttribute(*u, buffId, rec->val, true); };
        buff.onDisable = [u, buffId](const RecPtr& rec) { ChangeAttribute(*u, buffId, rec->val, false); };
        return true;
    }
    case B::heal:
        buff.everySec = [&o](const RecPtr& rec) { OnIncHpEverySec(o, rec); };
        return true;
    case B::poison:
    case B::fire:
    case B::bleed:
        buff.everySec = [&o](const RecPtr& rec) { OnDecHpEverySec(o, rec); };
        return true;
    case B::rage:
        buff.everySec = [&o](const RecPtr& rec) { AddQi(o, rec->val); };
        return true;
    case B::calm:
        buff.everySec = [&o](const RecPtr& rec) { AddQi(o, -rec->val); };
        return true;
    // Needs no callback: the id is accepted, and its records simply count as enabled until they
    // end.
    case B::immuneDie:
        return true;
    default:
        return false;
    }
}

void OnIncHpEverySec(Soldier& owner, const RecPtr& rec)
{
    if (owner.Hp() <= 0)
        return;
    int64_t real = 0;
    const auto tried = static_cast<int64_t>(RoundHalfEven(static_cast<double>(rec->val)));
    // gain is the life really added, real the amount before the cap at full life. The credit and
    // the popup use real, the blood message uses gain with its sign turned.
    const int64_t gain = DoHeal(B::heal, tried, owner, real);
    // A unit at full life or immune to healing gets no popup or message, and its healer no credit.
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
    // The credit is the whole damage after defence, cut to an integer, even when the unit had less
    // life left.
    const auto credit = static_cast<int64_t>(d);
    if (sender->IsWujiang() || sender->IsTherion())
    {
        sender->totalDam += credit;
        if (rec->senderSkill)
            BuffUnitHooks::upSkillDamage(*sender, rec->senderSkill->name, credit);
    }
    else if (sender->IsSummon())
    {
        // A summon's damage counts for its owner, under the summoning skill's name; with the owner
        // gone, nobody is credited.
        if (Soldier* summoner = sender->summonOwner.Get())
        {
            summoner->totalDam += credit;
            BuffUnitHooks::upSkillDamage(*summoner, sender->summonSkillName, credit);
        }
    }
}
} // namespace zev::buffs
