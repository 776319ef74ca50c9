/*
 * Packs and unpacks the parameters that unit states are started with, and holds the steps those
 * states share. MoveParam puts the move state in slot 0 and the target in slot 1, where
 * MoveStateAt and UnitAt read them back; TargetParam puts the target in slot 0, so a reader has to
 * know which of the two made the array.
 */
#include "battle/ai/state_support.h"

#include "battle/units/battle_field.h"
#include "battle/units/routine_ids.h"
#include "battle/units/unit_hooks.h"
#include "engine/anim/animation.h"
#include "engine/time.h"

namespace zev::ai
{
CoroutineBehaviour::Param MoveParam(Soldier::MoveState state, Soldier* target)
{
    CoroutineBehaviour::Param p{Variant(static_cast<int32_t>(state))};
    if (target)
        p.emplace_back(Handle<Soldier>(*target));
    return p;
}

// Without a target there is still one slot, an empty one, which UnitAt reads as null.
CoroutineBehaviour::Param TargetParam(Soldier* target)
{
    if (!target)
        return {Variant()};
    return {Variant(Handle<Soldier>(*target))};
}

Soldier* UnitAt(const CoroutineBehaviour::Param& param, std::size_t index)
{
    if (index >= param.size() || param[index].kind() != Variant::Kind::Handle)
        return nullptr;
    return param[index].AsHandle<Soldier>().Get();
}

Soldier::MoveState MoveStateAt(const CoroutineBehaviour::Param& param)
{
    return param.empty() ? Soldier::MoveState::NotInMove : static_cast<Soldier::MoveState>(param[0].AsInt());
}

void PlayRandomStart(Soldier& unit, int32_t aniId)
{
    // Has to be asked before Play, after which the clip counts as playing and its start would not
    // be drawn.
    const bool fresh = !unit.IsPlaying(aniId);
    unit.Play(aniId, false, true);
    if (!fresh)
        return;
    BattleField* level = BattleField::Current();
    AnimationState* state = unit.GetAniState(aniId);
    if (!level || !state || state->length() <= 0)
        return;
    // A draw of 0.25 on a clip of length 2 starts at 0.5. A product that reaches the full length
    // goes back to 0.
    const float start = level->battleRandom().value() * state->length();
    state->SetTime(start < state->length() ? start : 0.0f);
}

bool IsDefender(const Soldier& unit)
{
    return unit.mode == Soldier::FightMode::Passive || unit.mode == Soldier::FightMode::PVZ;
}

void HandOverToDead(Soldier& unit)
{
    unit.Run(RoutineId_Soldier::Dead, {});
}

TakenMessages TakeMoveOrChildMessages(Soldier& unit, int32_t routineId)
{
    using R = RoutineId_Soldier;
    int32_t msgId = 0;
    CoroutineBehaviour::Param msg;
    while (unit.GetMessage(routineId, msgId, msg))
    {
        // A float-up gets its message passed on, a skill starts with empty parameters. Returning
        // here leaves later messages waiting.
        if (msgId == R::FloatUp || UnitSkillHooks::isSkillMsg(unit, msgId))
            return {StateYield(unit.PushRunImmediate(routineId, msgId,
                                                     msgId == R::FloatUp ? msg : CoroutineBehaviour::Param{})),
                    false};
        if (msgId == R::Move)
        {
            unit.Run(R::Move, msg);
            return {std::nullopt, true};
        }
    }
    return {};
}

float FrameTime()
{
    return Time::deltaTime();
}
} // namespace zev::ai
