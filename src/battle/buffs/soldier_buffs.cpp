#include "battle/buffs/soldier_buffs.h"

#include "battle/buffs/attribute_buffs.h"
#include "battle/buffs/buff.h"
#include "battle/buffs/control_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/buffs/value_buffs.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/buff_fx_player.h"
#include "battle/units/soldier.h"
#include "protocol/messages/battle_units.h"

#include <cmath>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

std::unique_ptr<buffs::Buff> MakeBuff(int32_t id, SoldierBuffs& c, Soldier& o)
{
    using namespace buffs;
    if (std::unique_ptr<Buff> additive = MakeAdditiveBuff(id, c, o))
        return additive;
    switch (id)
    {
    case B::hpShield:
        return std::make_unique<HpShield>(c, o);
    case B::magShield:
        return std::make_unique<MagShield>(c, o);
    case B::phyShield:
        return std::make_unique<PhyShield>(c, o);
    case B::ctrlShield:
        return std::make_unique<CtrlShield>(c, o);
    case B::atkBite:
        return std::make_unique<AtkBite>(c, o);
    case B::magBite:
        return std::make_unique<MagBite>(c, o);
    case B::invincible:
        return std::make_unique<Invincible>(c, o);
    case B::scale:
        return std::make_unique<ScaleBuff>(c, o);
    case B::hide:
        return std::make_unique<HideBuff>(c, o);
    case B::reflect:
        return std::make_unique<ReflectBuff>(c, o);
    case B::purify:
        return std::make_unique<PurifyBuff>(c, o);
    case B::frost:
        return std::make_unique<FrostBuff>(c, o);
    case B::taunt:
        return std::make_unique<Taunted>(c, o);
    case B::pull:
        return std::make_unique<PullBuff>(c, o);
    case B::flee:
        return std::make_unique<FleeBuff>(c, o);
    case B::freeze:
        return std::make_unique<Freeze>(c, o);
    case B::stun:
    case B::silence:
        return std::make_unique<ControlBuff>(c, o);
    case B::teleport:
        return std::make_unique<Teleport>(c, o);
    case B::enchant:
        return std::make_unique<Enchant>(c, o);
    case B::immune:
        return std::make_unique<ImmuneBuff>(c, o);
    case B::damLamda:
        return std::make_unique<DamLamda>(c, o);
    case B::tough:
        return std::make_unique<Tough>(c, o);
    case B::dispel:
        return std::make_unique<DispelBuff>(c, o);
    case B::autoRevive:
        return std::make_unique<AutoRevive>(c, o);
    case B::die:
        return std::make_unique<Die>(c, o);
    case B::trigger:
        return std::make_unique<Trigger>(c, o);
    case B::decTreatment:
        return std::make_unique<DecTreatment>(c, o);
    default:
        return std::make_unique<Buff>(c, o);
    }
}
} // namespace

SoldierBuffs::SoldierBuffs(Soldier& owner_) : owner(&owner_), bufFx(std::make_unique<BuffFxPlayer>(&owner_))
{
    for (int32_t id = 0; id < totalCnt; ++id)
    {
        buffPool[static_cast<size_t>(id)] = MakeBuff(id, *this, owner_);
        buffPool[static_cast<size_t>(id)]->Id = id;
    }
    for (int32_t id : B::debuffId)
        buffPool[static_cast<size_t>(id)]->IsDebuff = true;
}

SoldierBuffs::~SoldierBuffs()
{
    // Routines on the unit point at the buff objects: they end with the container, without callbacks.
    for (auto& buff : buffPool)
        if (buff)
            buff->Abandon();
}

bool SoldierBuffs::IsAttackScaled(int32_t id)
{
    return id == B::hpShield || id == B::magShield || id == B::heal || id == B::poison || id == B::fire ||
           id == B::bleed || id == B::phyShield;
}

void SoldierBuffs::Enable(int32_t buffId, Soldier* sender, const buffs::BuffSkill* senderSkill, float val, float sec)
{
    if (!Soldier::Alive(owner) || buffId < 0 || buffId >= totalCnt || immune().Immune(buffId))
        return;
    float value = 0;
    if (IsAttackScaled(buffId))
    {
        if (!sender || !sender->fightData)
        {
            owner->LogError("buff " + std::to_string(buffId) + " needs a sender to scale its value");
            return;
        }
        value = sender->fightData->atk() * 0.001f * val;
    }
    else
        value = ExtractVal(val);
    auto rec = std::make_shared<buffs::BuffRec>();
    if (sender)
        rec->sender = Handle<Soldier>(*sender);
    rec->senderSkill = senderSkill;
    rec->val = value;
    rec->sec = sec;
    rec->leftSec = sec;
    buffPool[static_cast<size_t>(buffId)]->TryEnable(rec);
    trigger().OnBuffEnabled(buffId);
}

buffs::Buff* SoldierBuffs::GetBuff(int32_t buffId) const
{
    return buffId >= 0 && buffId < totalCnt ? buffPool[static_cast<size_t>(buffId)].get() : nullptr;
}

bool SoldierBuffs::IsEnabled(int32_t buffId) const
{
    const buffs::Buff* buff = GetBuff(buffId);
    return buff && buff->IsEnabled();
}

bool SoldierBuffs::BeEnchanted() const
{
    return As<buffs::Enchant>(B::enchant).BeEnchanted();
}

template <class T> T& SoldierBuffs::As(int32_t buffId) const
{
    return static_cast<T&>(*buffPool[static_cast<size_t>(buffId)]);
}

buffs::ImmuneBuff& SoldierBuffs::immune() const
{
    return As<buffs::ImmuneBuff>(B::immune);
}
buffs::HpShield& SoldierBuffs::hpShield() const
{
    return As<buffs::HpShield>(B::hpShield);
}
buffs::MagShield& SoldierBuffs::magShield() const
{
    return As<buffs::MagShield>(B::magShield);
}
buffs::CtrlShield& SoldierBuffs::ctrlShield() const
{
    return As<buffs::CtrlShield>(B::ctrlShield);
}
buffs::AtkBite& SoldierBuffs::atkBite() const
{
    return As<buffs::AtkBite>(B::atkBite);
}
buffs::Invincible& SoldierBuffs::invincible() const
{
    return As<buffs::Invincible>(B::invincible);
}
buffs::ReflectBuff& SoldierBuffs::reflect() const
{
    return As<buffs::ReflectBuff>(B::reflect);
}
buffs::Teleport& SoldierBuffs::teleport() const
{
    return As<buffs::Teleport>(B::teleport);
}
buffs::PhyShield& SoldierBuffs::phyShield() const
{
    return As<buffs::PhyShield>(B::phyShield);
}
buffs::AutoRevive& SoldierBuffs::autoRevive() const
{
    return As<buffs::AutoRevive>(B::autoRevive);
}
buffs::Trigger& SoldierBuffs::trigger() const
{
    return As<buffs::Trigger>(B::trigger);
}
buffs::DecTreatment& SoldierBuffs::decTreatment() const
{
    return As<buffs::DecTreatment>(B::decTreatment);
}

void SoldierBuffs::Terminate()
{
    ++terminations;
    for (int32_t id = totalCnt; id-- > 0;)
        buffPool[static_cast<size_t>(id)]->Terminate();
    bufFx->StopAll();
}

void SoldierBuffs::Terminate(int32_t buffId)
{
    if (buffs::Buff* buff = GetBuff(buffId))
        buff->Terminate();
}

void SoldierBuffs::ClearDebuffs()
{
    for (int32_t id = totalCnt; id-- > 0;)
        if (buffPool[static_cast<size_t>(id)]->IsDebuff)
            buffPool[static_cast<size_t>(id)]->Terminate();
}

void SoldierBuffs::ClearAllBuffExceptHalo()
{
    for (int32_t id = totalCnt; id-- > 0;)
        if (!buffPool[static_cast<size_t>(id)]->lastForever())
            buffPool[static_cast<size_t>(id)]->Terminate();
}

namespace
{
bool ShowsBuffFx(const Soldier& owner)
{
    const LevelBehaviour* level = LevelBehaviour::instance();
    return owner.IsBoss() || (level && level->GameMode() == LevelMode::PVE_SHOWSKILL);
}
} // namespace

void SoldierBuffs::Play(int32_t buffId)
{
    if (ShowsBuffFx(*owner))
        bufFx->Play(buffId);
}

void SoldierBuffs::Stop(int32_t buffId)
{
    if (ShowsBuffFx(*owner))
        bufFx->Stop(buffId);
}

void SoldierBuffs::DecodeCountry(float val, int32_t& countries, float& percent)
{
    const auto n = static_cast<int32_t>(val);
    countries = n / 10000;
    percent = static_cast<float>(n % 10000) * 0.001f;
}

float SoldierBuffs::ExtractVal(float input)
{
    return input > 0 ? input * 0.001f : -input;
}
} // namespace zev
