/*
 * Keeps one buff object for each id on a unit and turns a skill's raw numbers into records on
 * those objects. Enable converts the value, hands the record to the pool object and then tells the
 * trigger buff. RecordsChanged keeps one bit for each id that holds a record and mirrors that word
 * into the unit, where the control reads take it without visiting the buffs. The mirror carries
 * the address of the set that wrote it, which matters while one set replaces another. The owner
 * must outlive its container, because the destructor still reads the unit and may write to it.
 */
#include "battle/buffs/soldier_buffs.h"

#include "battle/buffs/attribute_buffs.h"
#include "battle/buffs/buff.h"
#include "battle/buffs/control_buffs.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/buffs/value_buffs.h"
#include "battle/stage/buff_fx_player.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

// The 52 objects of a container sit in one block: containers are made at every binding. A block too small for
// them (the first one made) lets the rest live on the heap and teaches the right size to the next ones.
class BuffArena
{
public:
    explicit BuffArena(std::byte* block_, size_t size_) : block(block_), size(size_) {}

    template <class T, class... Args> T* Make(Args&&... args)
    {
        // Rounds the offset up to the alignment of T: with 20 bytes used and an alignment of 8, 27
        // / 8 * 8 gives 24.
        const size_t at = (used + alignof(T) - 1) / alignof(T) * alignof(T);
        needed = std::max(needed, at + sizeof(T));
        // The offset grows even for an object that goes to the heap. Once one does not fit, no
        // later one does either, and needed ends as the size that would have held them all.
        used = at + sizeof(T);
        if (block && used <= size)
            return new (block + at) T(std::forward<Args>(args)...);
        heap = true;
        return new T(std::forward<Args>(args)...);
    }

    // Decides how an object must be destroyed. Without a block the answer is false for every
    // pointer.
    [[nodiscard]] bool InBlock(const void* p) const { return block && p >= block && p < block + size; }

    std::byte* block;
    size_t size;
    size_t used = 0;
    size_t needed = 0;
    bool heap = false;
};

// Zero makes the first container skip the block altogether; afterwards the value only grows.
size_t learnedArenaSize = 0; // the same for every container of the process

// The class made for an id must match the one the accessors further down name for it. While this
// runs the pool is filled only up to the previous id, so a buff's constructor must not reach for
// its siblings through the container.
buffs::Buff* MakeBuff(int32_t id, SoldierBuffs& c, Soldier& o, BuffArena& arena)
{
    using namespace buffs;
    switch (id)
    {
    case B::hpShield:
        return arena.Make<HpShield>(c, o);
    case B::magShield:
        return arena.Make<MagShield>(c, o);
    case B::phyShield:
        return arena.Make<PhyShield>(c, o);
    case B::ctrlShield:
        return arena.Make<CtrlShield>(c, o);
    case B::atkBite:
        return arena.Make<AtkBite>(c, o);
    case B::magBite:
        return arena.Make<MagBite>(c, o);
    case B::invincible:
        return arena.Make<Invincible>(c, o);
    case B::scale:
        return arena.Make<ScaleBuff>(c, o);
    case B::hide:
        return arena.Make<HideBuff>(c, o);
    case B::reflect:
        return arena.Make<ReflectBuff>(c, o);
    case B::purify:
        return arena.Make<PurifyBuff>(c, o);
    case B::frost:
        return arena.Make<FrostBuff>(c, o);
    case B::taunt:
        return arena.Make<Taunted>(c, o);
    case B::pull:
        return arena.Make<PullBuff>(c, o);
    case B::flee:
        return arena.Make<FleeBuff>(c, o);
    case B::freeze:
        return arena.Make<Freeze>(c, o);
    // One class serves both ids; the Id, set after construction, tells the two objects apart.
    case B::stun:
    case B::silence:
        return arena.Make<ControlBuff>(c, o);
    case B::teleport:
        return arena.Make<Teleport>(c, o);
    case B::enchant:
        return arena.Make<Enchant>(c, o);
    case B::immune:
        return arena.Make<ImmuneBuff>(c, o);
    case B::damLamda:
        return arena.Make<DamLamda>(c, o);
    case B::tough:
        return arena.Make<Tough>(c, o);
    case B::dispel:
        return arena.Make<DispelBuff>(c, o);
    case B::autoRevive:
        return arena.Make<AutoRevive>(c, o);
    case B::die:
        return arena.Make<Die>(c, o);
    case B::trigger:
        return arena.Make<Trigger>(c, o);
    case B::decTreatment:
        return arena.Make<DecTreatment>(c, o);
    // An id without a case of its own becomes an AdditiveBuff configured by its id, so no slot of
    // the pool stays null.
    default:
    {
        auto* additive = arena.Make<AdditiveBuff>(c, o);
        SetUpAdditive(id, *additive, o);
        return additive;
    }
    }
}
} // namespace

SoldierBuffs::SoldierBuffs(Soldier& owner_) : owner(&owner_), bufFx(std::make_unique<BuffFxPlayer>(&owner_))
{
    arenaSize = learnedArenaSize;
    if (arenaSize > 0)
        arena = std::make_unique_for_overwrite<std::byte[]>(arenaSize); // each buff is built in place
    BuffArena place(arena.get(), arenaSize);
    for (int32_t id = 0; id < totalCnt; ++id)
    {
        buffPool[static_cast<size_t>(id)] = MakeBuff(id, *this, owner_, place);
        // Needed before the first record arrives, since RecordsChanged looks the buff up by this
        // Id.
        buffPool[static_cast<size_t>(id)]->Id = id;
    }
    // This container's block was sized before the loop, so a larger need helps the next container
    // and not this one.
    learnedArenaSize = std::max(learnedArenaSize, place.needed);
    for (int32_t id : B::debuffId)
        buffPool[static_cast<size_t>(id)]->IsDebuff = true;
    KeepIdsInUnit(); // a set made at an address a freed one had must not pass for it
}

SoldierBuffs::~SoldierBuffs()
{
    // Routines on the unit point at the buff objects: they end with the container, without callbacks.
    for (buffs::Buff* buff : buffPool)
        if (buff)
            buff->Abandon();
    // Wraps the same block only to ask InBlock. Objects inside it get just a destructor call, as
    // the arena member frees their memory after this body; the others are deleted one by one.
    const BuffArena block(arena.get(), arenaSize);
    for (int32_t id = totalCnt; id-- > 0;)
    {
        buffs::Buff* buff = buffPool[static_cast<size_t>(id)];
        if (block.InBlock(buff))
            buff->~Buff();
        else
            delete buff;
    }
    // A successor may already have put its own bits and address into the unit, and those must
    // survive. Otherwise the address is cleared, so that no later read compares against a
    // destroyed set.
    if (owner->buffIdsOf == this)
    {
        owner->buffIdsOf = nullptr;
        owner->buffIds = 0;
    }
}

bool SoldierBuffs::IsAttackScaled(int32_t id)
{
    return id == B::hpShield || id == B::magShield || id == B::heal || id == B::poison || id == B::fire ||
           id == B::bleed || id == B::phyShield;
}

void SoldierBuffs::Enable(int32_t buffId, Soldier* sender, const buffs::BuffSkill* senderSkill, float val, float sec)
{
    // The range test must precede the immunity question, which is asked about a valid id only.
    // Returning here also keeps the trigger from hearing of the id.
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
        // An attack of 2000 and a val of 500 give 2000 * 0.001 * 500 = 1000. The attack is read at
        // the moment of applying.
        value = sender->fightData->atk() * 0.001f * val;
    }
    else
        value = ExtractVal(val);
    auto rec = std::make_shared<buffs::BuffRec>();
    // A null sender gets this far only for ids that the attack does not scale; the record's handle
    // then keeps its default.
    if (sender)
        rec->sender = Handle<Soldier>(*sender);
    rec->senderSkill = senderSkill;
    rec->val = value;
    rec->sec = sec;
    rec->leftSec = sec;
    buffPool[static_cast<size_t>(buffId)]->TryEnable(rec);
    // Runs whatever TryEnable decided: a stun whose chance failed is still reported.
    trigger().OnBuffEnabled(buffId);
}

buffs::Buff* SoldierBuffs::GetBuff(int32_t buffId) const
{
    return buffId >= 0 && buffId < totalCnt ? buffPool[static_cast<size_t>(buffId)] : nullptr;
}

bool SoldierBuffs::IsEnabled(int32_t buffId) const
{
    const buffs::Buff* buff = GetBuff(buffId);
    return buff && buff->IsEnabled();
}

void SoldierBuffs::RecordsChanged(const buffs::Buff& buff)
{
    // A buff made outside the pool (a test's own) names an id it does not hold.
    if (GetBuff(buff.Id) != &buff)
        return;
    // The check above proves that the Id lies in 0 to 51, so the shift fits 64 bits; a 32-bit one
    // would not reach past id 31. Id 3 gives the bit 8. The bit is cleared only when the buff has
    // no record left, not when one of several ends.
    const uint64_t bit = uint64_t{1} << buff.Id;
    enabledIds = buff.IsEnabled() ? enabledIds | bit : enabledIds & ~bit;
    // A set being replaced (its successor made first) leaves the unit's copy to the successor.
    if (owner->buffIdsOf == this || owner->buff.get() == this)
        KeepIdsInUnit();
}

void SoldierBuffs::KeepIdsInUnit()
{
    // Both fields change together, because a reader trusts the bits only if the address is that of
    // the set it asks about.
    owner->buffIds = enabledIds;
    owner->buffIdsOf = this;
}

bool SoldierBuffs::BeEnchanted() const
{
    return As<buffs::Enchant>(B::enchant).BeEnchanted();
}

template <class T> T& SoldierBuffs::As(int32_t buffId) const
{
    // Neither the range nor the type is checked here: the id must lie in 0 to 51 and T must be the
    // class MakeBuff chose for it.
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
    // Sent without the ShowsBuffFx test that Play and Stop make, so it goes out for an ordinary
    // owner too.
    ShowBuffFx(-1, false);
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
    // Decided for the buff as a whole: a timed record beside a halo record stays as well.
    for (int32_t id = totalCnt; id-- > 0;)
        if (!buffPool[static_cast<size_t>(id)]->lastForever())
            buffPool[static_cast<size_t>(id)]->Terminate();
}

namespace
{
bool ShowsBuffFx(const Soldier& owner)
{
    const BattleField* level = BattleField::Current();
    // Without a current battle only a boss qualifies.
    return owner.IsBoss() || (level && level->GameMode() == LevelMode::PVE_SHOWSKILL);
}
} // namespace

void SoldierBuffs::Play(int32_t buffId)
{
    if (ShowsBuffFx(*owner))
        ShowBuffFx(buffId, true);
}

void SoldierBuffs::Stop(int32_t buffId)
{
    if (ShowsBuffFx(*owner))
        ShowBuffFx(buffId, false);
}

void SoldierBuffs::ShowBuffFx(int32_t buffId, bool on)
{
    // Without a current battle the change is dropped, as there are no events to carry it.
    if (BattleField* level = BattleField::Current())
        level->events.Emit(BuffFxChanged{Handle<Soldier>(*owner), buffId, on});
}

void SoldierBuffs::DecodeCountry(float val, int32_t& countries, float& percent)
{
    // A val of 31500 gives countries 3 and a percent of 1500 * 0.001 = 1.5.
    const auto n = static_cast<int32_t>(val);
    countries = n / 10000;
    percent = static_cast<float>(n % 10000) * 0.001f;
}

float SoldierBuffs::ExtractVal(float input)
{
    // The sign picks the unit: 250 is per-mille and gives 0.25, while -3 gives 3. A packed number
    // passes unscaled by being negative: -(1000 * 10000) gives 10000000.
    return input > 0 ? input * 0.001f : -input;
}
} // namespace zev
