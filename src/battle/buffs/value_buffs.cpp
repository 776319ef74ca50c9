/*
 * Implements the buffs whose record value is a quantity or a packed code: shields, life drains,
 * reflection, immunities, damage factors and instant death. Shields and charges are spent by
 * writing the lowered value back. Drains, reflection and instant death share a pattern: work out
 * an amount, credit it to the unit CreditTarget names, then change life through the common helpers
 * or directly. Purify and dispel act once on the container that holds the other buffs.
 */
#include "battle/buffs/value_buffs.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/stage/special_fx.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "core/fight_hud_info_type.h"
#include "engine/base/rounding.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <cmath>

namespace zev::buffs
{
namespace
{
using B = SkillData::BuffIds;
constexpr int32_t HitNormal = static_cast<int32_t>(Soldier::HitDamType::Normal);

int64_t RoundToInt64(float v)
{
    return static_cast<int64_t>(RoundHalfEven(static_cast<double>(v)));
}
} // namespace

DamageShield::DamageShield(SoldierBuffs& buffs, Soldier& owner_, int32_t hitFx_)
    : ValueBuff(buffs, owner_), hitFx(hitFx_)
{
    onActive = nullptr;
    onInactive = nullptr;
}

// Subtracts the damage from the points and returns what they could not cover. With 60 points, 100
// damage leaves a rest of -40, so 40 passes; damage equal to the points passes 0. A disabled
// shield passes everything and plays no effect.
float DamageShield::Absorb(float dam)
{
    if (!IsEnabled())
        return dam;
    const float rest = Val() - dam;
    SetVal(rest);
    PlaySpecialFx(*owner, hitFx, false);
    return rest >= 0 ? 0.0f : -rest;
}

HpShield::HpShield(SoldierBuffs& buffs, Soldier& owner_) : DamageShield(buffs, owner_, SpecialFX::sf_hpShieldHitted) {}
MagShield::MagShield(SoldierBuffs& buffs, Soldier& owner_) : DamageShield(buffs, owner_, SpecialFX::sf_magShieldHitted)
{
}
PhyShield::PhyShield(SoldierBuffs& buffs, Soldier& owner_) : DamageShield(buffs, owner_, SpecialFX::sf_phyShieldHitted)
{
}

CtrlShield::CtrlShield(SoldierBuffs& buffs, Soldier& owner_) : ValueBuff(buffs, owner_)
{
    onActive = nullptr;
    onInactive = nullptr;
}

void CtrlShield::DoEnable(const RecPtr& rec)
{
    if (!recs.empty())
    {
        const BuffRec& now = *recs.front();
        // The tolerance makes the float charge counts comparable for equality. Against 3 charges
        // with 5 s left, 3 charges with 4 s are refused and 3 with 6 s replace them; at equal time
        // the new record wins.
        if (now.val > rec->val || (std::abs(now.val - rec->val) < 0.001f && rec->leftSec < now.leftSec))
            return;
    }
    ReplaceBuff::DoEnable(rec);
}

bool CtrlShield::TryShield()
{
    if (!IsEnabled())
        return false;
    SetVal(Val() - 1);
    PlaySpecialFx(*owner, SpecialFX::sf_ctrlShieldHitted, false);
    return true;
}

void AtkBite::TryBite(float dhp)
{
    if (!IsEnabled())
        return;
    // DoHeal reports two amounts: the treatment total and the popup use real, while the broadcast
    // uses the returned gain.
    int64_t real = 0;
    const int64_t gain = DoHeal(B::atkBite, RoundToInt64(Val() * dhp), *owner, real);
    if (gain < 1)
        return;
    if (Soldier* credited = CreditTarget(*owner))
        credited->totaltreatment += real;
    ShowHud(*owner, static_cast<int32_t>(FightHUDInfoType::BiteHp), static_cast<int32_t>(real));
    // Negative because the same message carries lost life as a positive number.
    BroadcastDecreaseBlood(*owner, HitNormal, -gain);
}

void MagBite::DoEnable(const RecPtr& rec)
{
    Soldier* sender = rec->sender.Get();
    // Leaving before the base call means a dead or vanished sender adds no record and starts no
    // drain.
    if (!Soldier::Alive(sender))
        return;
    Buff::DoEnable(rec);
    rec->dVal = 1;
    if (BattleField* level = BattleField::Current())
        level->events.Emit(ChainShown{Handle<Soldier>(*owner), Handle<Soldier>(*sender), owner->midHeight, rec});
    RunDeamon([this] { BeBited(); }, 1);
}

void MagBite::DoDisable(const RecPtr& rec)
{
    rec->dVal = 0;
    Buff::DoDisable(rec);
}

void MagBite::BeBited()
{
    const BattleField* level = BattleField::Current();
    if (!Soldier::Alive(owner) || !level || !level->IsGaming())
        return;
    // Healing and damage below can change the record list, so the loop runs backwards, checks the
    // index again each round and keeps its own pointer to the record.
    for (size_t i = recs.size(); i-- > 0;)
    {
        if (i >= recs.size())
            continue;
        const RecPtr rec = recs[i];
        Soldier* sender = rec->sender.Get();
        // The owner is tested again for each record because the drain of an earlier one may have
        // killed it.
        if (!Soldier::Alive(sender) || !Soldier::Alive(owner))
            continue;
        // The cap is half the sender's total life. A share of 0.1 on 10000 life would be 1000, but
        // a sender with 1000 total life drains 500.
        const float amount =
            std::min(rec->val * static_cast<float>(owner->Hp()), 0.5f * static_cast<float>(sender->TotalLife()));
        if (amount <= 0)
            continue;
        if (Soldier* credited = CreditTarget(*sender))
        {
            credited->totalDam += static_cast<int64_t>(amount);
            if (rec->senderSkill)
                BuffUnitHooks::upSkillDamage(*credited, rec->senderSkill->name, static_cast<int64_t>(amount));
        }
        int64_t real = 0;
        const int64_t gain = DoHeal(B::magBite, RoundToInt64(amount), *sender, real);
        if (gain > 0)
        {
            if (Soldier* credited = CreditTarget(*sender))
                credited->totaltreatment += real;
            ShowHud(*sender, static_cast<int32_t>(FightHUDInfoType::BiteHp), static_cast<int32_t>(real));
            BroadcastDecreaseBlood(*sender, HitNormal, -gain);
        }
        // Outside the heal branch, so the owner loses the full amount even when the sender gained
        // nothing.
        DecHp(*owner, amount, HitNormal, sender);
    }
}

void ReflectBuff::TryReflect(Soldier& attacker, float damExport)
{
    if (!IsEnabled() || attacker.IsTherion())
        return;
    PlaySpecialFx(*owner, SpecialFX::sf_reflectHitted, false);
    // With a value of 0.5, 100 raw damage puts 50 into the defense calculation; its result is what
    // is credited and dealt.
    const float d = DamageAfterDefense(attacker, *owner, Val() * damExport);
    if (Soldier* credited = CreditTarget(*owner))
        credited->totalDam += static_cast<int64_t>(d);
    DecHp(attacker, d, HitNormal, owner);
}

// Maps ids to mask bits. Bits 18 to 20 are missing here because they stand for no id: the
// attack-kind test and ImmuneRage read them directly. The magic bite has no bit, so its heal
// passes an immunity that stops heal and atkBite.
int32_t ImmuneBuff::BitOf(int32_t id)
{
    switch (id)
    {
    case B::decMoveSpeed:
        return 0;
    case B::decAtkSpeed:
        return 1;
    case B::frost:
        return 2;
    case B::poison:
        return 3;
    case B::fire:
        return 4;
    case B::bleed:
        return 5;
    case B::taunt:
        return 6;
    case B::pull:
        return 7;
    case B::flee:
        return 8;
    case B::freeze:
        return 9;
    case B::stun:
        return 10;
    case B::silence:
        return 11;
    case B::calm:
        return 12;
    case B::enchant:
        return 13;
    case B::push:
        return 14;
    case B::bounce:
        return 15;
    case B::breakHit:
        return 16;
    case B::heal:
    case B::atkBite:
        return 17;
    case B::die:
        return 21;
    case B::floatUp:
        return 22;
    default:
        return -1;
    }
}

bool ImmuneBuff::HasBit(int32_t bit) const
{
    if (bit < 0)
        return false;
    // One record with the bit is enough, so masks of several records add up. A float holds whole
    // numbers exactly up to 2^24, so masks with bits up to 22 keep each bit.
    return std::any_of(recs.begin(), recs.end(),
                       [bit](const RecPtr& r) { return ((static_cast<int64_t>(r->val) >> bit) & 1) != 0; });
}

bool ImmuneBuff::Immune(int32_t debuffId) const
{
    return HasBit(BitOf(debuffId));
}

bool ImmuneBuff::Immune(const FightData& enemyFD) const
{
    // Bit 18 blocks physical attackers and bit 19 the others.
    return HasBit(enemyFD.IsPhyAtk() ? 18 : 19);
}

bool ImmuneBuff::Immune(HitReactionType hitType) const
{
    switch (hitType)
    {
    case HitReactionType::Push:
    case HitReactionType::CirclePush:
        return Immune(B::push);
    case HitReactionType::Bounce:
        return Immune(B::bounce);
    case HitReactionType::BreakHit:
        return Immune(B::breakHit);
    case HitReactionType::FloatUp:
        return Immune(B::floatUp);
    default:
        return false;
    }
}

void DamLamda::DoEnable(const RecPtr& rec)
{
    ReplaceBuff::DoEnable(rec);
    const auto v = static_cast<int32_t>(rec->val);
    const int32_t b = v / 10000;
    // The code splits into b, the damage kinds (1 physical, 2 magic), and a, the amount in
    // hundredths with 1000 added for a reduction. 21050 gives b = 2 and a = 1050: a factor of 0.5,
    // on magic damage, reducing.
    const int32_t a = v - 10000 * b;
    factor = static_cast<float>(a % 1000) * 0.01f;
    onPhyDam = (b & 1) != 0;
    onMagDam = (b & 2) != 0;
    isInc = a >= -999 && a <= 999;
}

float DamLamda::GetDamLamda(DamKind dt) const
{
    if (IsEnabled() && ((dt == DamKind::Mag && onMagDam) || (dt == DamKind::Phy && onPhyDam)))
        return isInc ? 1 + factor : 1 / (1 + factor);
    return 1;
}

void Die::DoEnable(const RecPtr& rec)
{
    ReplaceBuff::DoEnable(rec);
    Soldier* sender = rec->sender.Get();
    if (!Soldier::Alive(sender) || !sender->oriFightData || !owner->oriFightData)
        return;
    // The limit itself is still killable: with a sender base of 1000, 2000 life can die and 2001
    // is spared.
    if (owner->Hp() > 2 * sender->oriFightData->totalLife || container->IsEnabled(B::immuneDie))
        return;
    const auto v = static_cast<int32_t>(rec->val);
    const float life = static_cast<float>(owner->Hp());
    const float baseLife = static_cast<float>(owner->oriFightData->OriLife());
    // Missing life in percent of the owner's base life; a base of 0 counts as nothing missing and
    // avoids the division.
    const float missing = baseLife > 0 ? (1 - life / baseLife) * 100 : 0;
    const int32_t base = v / 10000; // the value holds two parts: a base chance and one per missing life
    // For 2000010 the base chance is 0.2 and each missing percent adds 0.01, so an owner at half
    // life dies with a chance of 0.7.
    const float p = static_cast<float>(base) * 0.001f + static_cast<float>(v % 10000) * 0.001f * missing;
    if (!BattleWouldHappen(p))
        return;
    const int64_t taken = owner->Hp();
    // The broadcast takes 32 bits, so it is clamped there, while the damage total gets the full
    // 64-bit life.
    const auto amount = static_cast<int32_t>(std::clamp<int64_t>(taken, INT32_MIN, INT32_MAX));
    BroadcastDecreaseBlood(*owner, HitNormal, amount);
    if (Soldier* credited = CreditTarget(*sender))
        credited->totalDam += taken;
    sender->killCnt += 1;
    owner->SetLife(0);
}

// The base DoEnable is left out on purpose of the effect: with no record stored, the buff never
// reads as enabled.
void PurifyBuff::DoEnable(const RecPtr&)
{
    if (!SpecialFX::sf_name()[SpecialFX::sf_purifing].empty())
        PlaySpecialFx(*owner, SpecialFX::sf_purifing, true);
    container->ClearDebuffs();
}

void DispelBuff::DoEnable(const RecPtr&)
{
    container->ClearAllBuffExceptHalo();
}

float DamAmple::AmpleFactor(const Soldier& attackee) const
{
    if (recs.empty())
        return 1;
    float sum = 0;
    for (const RecPtr& r : recs)
    {
        // Upper 16 bits are the amount, lower 16 the condition. Going through unsigned makes the
        // later shift bring in zeros.
        const auto v = static_cast<uint32_t>(static_cast<int32_t>(r->val));
        const uint32_t code = v & 0xFFFFu;
        bool holds = false;
        // The condition is compared as a whole number, not bit by bit, so a combined code such as
        // 6 matches nothing.
        switch (code)
        {
        case 1:
            holds = attackee.IsDoor();
            break;
        case 2:
            holds = attackee.buff && attackee.buff->IsEnabled(B::fire);
            break;
        case 4:
            holds = attackee.buff && attackee.buff->IsEnabled(B::poison);
            break;
        case 8:
            holds = attackee.buff && attackee.buff->IsEnabled(B::bleed);
            break;
        default:
            break;
        }
        if (holds)
            sum += static_cast<float>(v >> 16);
    }
    // Without records the answer is 1, but with records of which none holds it is 0.
    return sum;
}

CombatAbility CombatAbility::CalNormalFightAbility(const FightData& fd, float atkCountPerSec)
{
    CombatAbility c;
    const auto life = static_cast<float>(fd.life);
    const float dodge = 1 + static_cast<float>(fd.dodgeRate) / fd.DODGE_FACTOR;
    c.php = life * (1 + static_cast<float>(fd.normalDefense) / fd.DEF_FACTOR) * dodge;
    c.mhp = life * (1 + static_cast<float>(fd.magicDefense) / fd.DEF_FACTOR) * dodge;
    c.pdps = static_cast<float>(fd.normalDamage) * atkCountPerSec;
    c.mdps = static_cast<float>(fd.magicDamage) * atkCountPerSec;
    // Total toughness squared, scaled by 0.001, over total damage per second: 3000 toughness and
    // 400 damage give 22.5. The damage sum must be above 0 for a finite result.
    c.tankFactor = (c.php + c.mhp) * ((c.php + c.mhp) * 0.001f) / (c.pdps + c.mdps);
    c.dpsFactor = 1 / c.tankFactor;
    return c;
}
} // namespace zev::buffs
