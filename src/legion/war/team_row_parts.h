#pragma once

// What the legion war's team rows share: their click wrappers, strategist slots and skill display.

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <array>
#include <cstddef>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
struct ZevWiseSkillData;

namespace legionwar
{
/// Shows up to three strategist slots for the skills and hides the rest; the skill data is loaded first.
/// Each slot gets the press tip from tip(slot object, skill).
void BindSkillSlots(const std::array<Handle<GameObject>, 3>& slots, const List<Ref<ZevWiseSkillData>>& skills,
                    std::function<void(GameObject&, const Ref<ZevWiseSkillData>&)> tip);
/// The click wrapper at that position of the row.
[[nodiscard]] Handle<OnClickWrapper> Click(const GameObject& root, size_t i);
/// The strategist slots: objects 0-2 of the row's second object list.
[[nodiscard]] std::array<Handle<GameObject>, 3> SecondListSlots(const GameObject& root);
} // namespace legionwar
} // namespace zev
