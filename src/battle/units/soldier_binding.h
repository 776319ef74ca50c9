#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <string>

namespace zev
{
class AnimationState;
class GameObject;
} // namespace zev

namespace zev::binding
{
// Binding a unit to a warrior definition and a camp: the model, its body, skeleton, weapons, clips and channels.

/// A new model of the warrior with its unit bound; null when the model cannot be made.
[[nodiscard]] Soldier* Create(const WarriorData& data, Soldier::CampType camp);
/// A new unit on obj, woken (life::Wake) and not bound: what Attach does first; the unit made in code of tests and
/// benchmarks.
Soldier& Add(GameObject& obj);
/// A new unit on obj (also a model already in the scene), bound.
Soldier& Attach(const WarriorData& data, Soldier::CampType camp, GameObject& obj);
void BindData(Soldier& unit, const WarriorData& data, Soldier::CampType camp);
void BindAnis(Soldier& unit, const std::string& jobName);
void BindDefaults(Soldier& unit, const std::string& jobName);
/// Adds the clip's length to total and one to count; nothing for a missing clip.
void CheckAtkTime(const AnimationState* state, float& total, int32_t& count);
} // namespace zev::binding
