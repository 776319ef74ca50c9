// Summoned units: made after the parameter's delay in the owner's camp, replacing the previous one of their kind,
// and killed at the end of their life.

#include "battle/skills/soldier_skill.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier_life.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
void SoldierSkill::DoSummonAt(Vector2 startPos, const Ref<WarriorData>& wd, const SkillSummonParam& param)
{
    if (!wd)
        return;
    Ref<WarriorData> def = wd;
    // The owner's share is added to a copy, so the definition passed in keeps its own numbers and
    // repeated summons do not pile up. With a factor of 0.5, an owner's 1000 raises a 200 to 700.
    if (owner->summonFactor > 0 && wd->data && owner->oriFightData)
    {
        def = WarriorData::Create(*wd);
        def->data = FightData::AddF(*wd->data, *FightData::MulF(*owner->oriFightData, owner->summonFactor));
    }
    // The delayed action holds the skill weakly: if the skill is gone when the delay ends, no unit
    // is made.
    const std::weak_ptr<SoldierSkill> weak = weak_from_this();
    const float lifeSec = param.lifeSec;
    DelayAction(
        param.delaySec,
        [weak, def, startPos, lifeSec]
        {
            if (auto s = weak.lock())
                s->PlaceSummon(*def, startPos, lifeSec);
        },
        true, true);
}

// Checks the battle again because it may have ended during the delay. Returns null then, and when
// no unit could be created.
Soldier* SoldierSkill::PlaceSummon(const WarriorData& wd, Vector2 startPos, float lifeSec)
{
    BattleField* level = BattleField::Current();
    if (!level || !level->IsGaming())
        return nullptr;
    const CampType camp = owner->camp;
    const std::string kind = wd.warriorName.IsNullOrEmpty() ? std::string() : wd.warriorName.str();
    // Matches by object name across the whole camp, whoever summoned it, and stops at the first
    // match. It runs before the creation so that the new unit cannot match itself.
    for (const Handle<Soldier>& h : level->GetUs(camp))
        if (Soldier* s = h.Get(); s && s->gameObject().name == kind)
        {
            if (s->fightData)
                s->SetLife(0);
            break;
        }
    const Vector2 forward = BattleField::GetForward(camp);
    // NoPoint in x asks for a place beside the owner, taken from where the owner stands now.
    if (startPos.x == NoPoint)
        startPos = owner->Pos() + forward + BattleField::GetRight(camp);
    Soldier* unit = level->CreateSoldier(camp, wd);
    if (!unit)
    {
        LogError("no unit for the summon " + kind);
        return nullptr;
    }
    unit->mode = Soldier::FightMode::Positive;
    unit->summonOwner = Handle<Soldier>(*owner);
    unit->summonSkillName = name;
    unit->autoReleaseMainSkill = true;
    unit->gameObject().SetActive(true);
    life::Place(*unit, startPos.x, startPos.y, forward);
    (camp == CampType::Red ? level->player : level->activeEnemy).emplace_back(*unit);
    level->BeginStates(*unit);
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(*unit)));
    // A lifetime of zero or less means the summon has no time limit.
    if (lifeSec > 0)
        unit->StartCoroutine(KillSummon(Handle<Soldier>(*unit), lifeSec));
    return unit;
}

// The handle is taken by value so that it outlives the caller while the routine waits; the unit
// may be gone or dead by then.
Routine SoldierSkill::KillSummon(Handle<Soldier> unit, float lifeSec)
{
    co_await WaitSeconds(lifeSec);
    if (Soldier* s = unit.Get(); Soldier::Alive(s))
        s->SetLife(0);
}
} // namespace zev
