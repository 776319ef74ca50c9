/*
 * Runs the life cycle of the buff records on one unit. TryEnable ends the record that the new one
 * refreshes, then the kind's DoEnable decides whether and how the new one enters. Add starts its
 * frame clock; expiry, refresh and Terminate all leave through DisableAt, which erases the record
 * before its end callback runs. A timed record entering an empty buff switches the display on, and
 * the last record to go switches it off.
 */
#include "battle/buffs/buff.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/units/battle_field.h"
#include "battle/units/skill_buff_tips.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_hooks.h"
#include "core/fight_hud_info_type.h"
#include "engine/time.h"

#include <algorithm>

namespace zev::buffs
{
namespace
{
// The record's clock: the first step runs inside Add, then one step a frame.
Routine DoAdd(Buff* buff, RecPtr rec)
{
    buff->recs.push_back(rec);
    buff->Container().RecordsChanged(*buff);
    // Negative time becomes FLT_MAX, which a frame's time is too small to reduce, so a halo record
    // ends by its sender's death or by removal, not by the clock.
    if (rec->leftSec < 0)
        rec->leftSec = FLT_MAX;
    Soldier& owner = buff->Owner();
    while (true)
    {
        co_await NextFrame();
        rec->leftSec -= Time::deltaTime();
        if (rec->leftSec > 0 && Soldier::Alive(&owner) && Soldier::Alive(rec->sender.Get()))
            continue;
        // A dead owner keeps its records: its death clears the container.
        if (!Soldier::Alive(&owner))
            co_return;
        rec->routine = RoutineHandle(); // this routine ends by itself; DoDisable must not stop it mid-step
        // Searched for again because the index may have moved while other records came and went.
        for (size_t i = buff->recs.size(); i-- > 0;)
            if (buff->recs[i] == rec)
            {
                buff->DisableAt(i);
                break;
            }
        co_return;
    }
}

Routine DoDeamon(Buff* buff, std::function<void()> onUpdate, float dSec)
{
    Soldier& owner = buff->Owner();
    while (Soldier::Alive(&owner))
    {
        onUpdate();
        if (dSec > 0)
            co_await WaitSeconds(dSec);
        else
            co_await NextFrame();
    }
}
} // namespace

bool BuffTriggerParam::WillTrigger(int32_t situationId) const
{
    return std::find(situations.begin(), situations.end(), situationId) != situations.end();
}

Buff::Buff(SoldierBuffs& buffs, Soldier& owner_, RecCallback onEnable_, RecCallback onDisable_)
    : onEnable(std::move(onEnable_)), onDisable(std::move(onDisable_)), owner(&owner_), container(&buffs)
{
    onActive = [this](int32_t id) { DefaultActive(id); };
    onInactive = [this](int32_t id) { DefaultInactive(id); };
}

Buff::~Buff()
{
    Abandon();
}

void Buff::Abandon()
{
    // onDisable is not called here, so what the records changed on the unit stays changed.
    for (const RecPtr& rec : recs)
        rec->routine.Stop();
    deamon.Stop();
    deamon = RoutineHandle();
}

void Buff::TryEnable(const RecPtr& rec)
{
    Soldier* sender = rec->sender.Get();
    for (size_t i = recs.size(); i-- > 0;)
    {
        // Same sender and same skill means a refresh: the old record ends and the new one brings
        // its own full time. Records of another sender or skill stay, unless the kind's DoEnable
        // removes them.
        if (recs[i]->sender.Get() == sender && recs[i]->senderSkill == rec->senderSkill)
        {
            DisableAt(i);
            break;
        }
    }
    DoEnable(rec);
}

void Buff::DoEnable(const RecPtr& rec)
{
    // Read before the record goes in, since only the step from none to some activates the buff; a
    // halo record does not activate it.
    const bool wasEnabled = IsEnabled();
    if (onEnable)
        onEnable(rec);
    Add(rec);
    if (!wasEnabled && IsEnabled() && rec->sec >= 0)
        DoActive();
}

void Buff::Add(const RecPtr& rec)
{
    rec->routine = owner->StartCoroutine(DoAdd(this, rec));
    // An inactive owner refuses routines; the record still counts until it is removed.
    if (std::find(recs.begin(), recs.end(), rec) == recs.end())
    {
        recs.push_back(rec);
        container->RecordsChanged(*this);
        if (rec->leftSec < 0)
            rec->leftSec = FLT_MAX;
    }
}

void Buff::DoDisable(const RecPtr& rec)
{
    rec->routine.Stop();
    rec->routine = RoutineHandle();
    if (onDisable)
        onDisable(rec);
    // Relies on DisableAt having erased the record already; otherwise the last one would still be
    // in the list.
    if (recs.empty())
        DoInactive();
}

void Buff::DisableAt(size_t i)
{
    if (i >= recs.size())
        return;
    // This copy keeps the record alive through its callback after the erase.
    RecPtr rec = recs[i];
    recs.erase(recs.begin() + static_cast<std::ptrdiff_t>(i));
    container->RecordsChanged(*this);
    DoDisable(rec);
}

void Buff::Terminate()
{
    // By index from the end: a callback may end records of its own.
    while (!recs.empty())
        DisableAt(recs.size() - 1);
}

void Buff::RunDeamon(std::function<void()> onUpdate, float dSec)
{
    // While a routine runs, the new callback and interval are dropped, so a later record joins the
    // running beat: added 0.4 s after a tick, it waits about 0.6 s for its first.
    if (!deamon.IsDone())
        return;
    deamon = owner->StartCoroutine(DoDeamon(this, std::move(onUpdate), dSec));
}

void Buff::DoActive()
{
    if (onActive)
        onActive(Id);
}

void Buff::DoInactive()
{
    deamon.Stop();
    deamon = RoutineHandle();
    if (onInactive)
        onInactive(Id);
}

void Buff::DefaultActive(int32_t buffId)
{
    if (!SkillBuffTips::tip(buffId).IsNullOrEmpty())
        ShowHud(*owner, static_cast<int32_t>(IsDebuff ? FightHUDInfoType::Debuff : FightHUDInfoType::Enbuff), buffId);
    container->Play(buffId);
}

void Buff::DefaultInactive(int32_t buffId)
{
    container->Stop(buffId);
}

bool Buff::lastForever() const
{
    return std::any_of(recs.begin(), recs.end(), [](const RecPtr& r) { return r->IsHalo(); });
}

Soldier* Buff::lastSender() const
{
    return recs.empty() ? nullptr : recs.back()->sender.Get();
}

void ReplaceBuff::DoEnable(const RecPtr& rec)
{
    // Emptying the list first makes the buff inactive, so a timed replacement activates it anew.
    Terminate();
    Buff::DoEnable(rec);
}

float ValueBuff::Val() const
{
    return recs.empty() ? 0.0f : recs.front()->val;
}

void ValueBuff::SetVal(float value)
{
    if (recs.empty())
    {
        owner->LogError("running is null, can't set it's val.");
        return;
    }
    if (value <= 0)
    {
        Terminate();
        return;
    }
    // Only the value changes: the clock runs on and no callback is called.
    recs.front()->val = value;
}

void ControlBuff::DoEnable(const RecPtr& rec)
{
    // The order of the checks matters: a unit that cannot be interrupted costs no draw from the
    // shared generator, and a missed draw costs no shield charge. At a value of 0.3 a draw of 0.25
    // lands and one of 0.4 misses.
    if (!UnitSkillHooks::canBeInterrupted(*owner))
        return;
    if (BattleRandf() > rec->val)
        return;
    if (container->ctrlShield().TryShield())
        return;
    ReplaceBuff::DoEnable(rec);
}

void AdditiveBuff::DoEnable(const RecPtr& rec)
{
    Buff::DoEnable(rec);
    if (everySec)
        RunDeamon([this] { Deamon(); }, 1);
}

void AdditiveBuff::Deamon()
{
    for (size_t i = 0; i < recs.size(); ++i)
    {
        RecPtr rec = recs[i]; // a tick may end records
        everySec(rec);
    }
}

float BattleRandf()
{
    BattleField* level = BattleField::Current();
    // 1 is the losing draw: BattleWouldHappen is then false for any p up to 1, and a control
    // effect needs a value of at least 1 to land.
    if (!level || !level->randGenerator)
        return 1.0f;
    return level->Rand().Randf();
}

bool BattleWouldHappen(float p)
{
    return BattleRandf() < p;
}
} // namespace zev::buffs
