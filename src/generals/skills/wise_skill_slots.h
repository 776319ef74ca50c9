#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <functional>
#include <vector>

namespace zev
{
class GameObject;
struct ZevWiseSkillData;

/// Binding of strategist skill slots and boss slots, shared by the two display bases. A slot is an
/// object with the child sprites "Sprite_icon" and "Sprite_frame". Absent slots are skipped.
namespace WiseSkillSlots
{
using Slots = std::vector<Handle<GameObject>>;

/// Hides the slots from the last down to index `count`.
void HideFrom(const Slots& slots, size_t count);
/// Runs `then` once the strategist data is loaded: at once from the cache, else after
/// "InitWiseSkill" (never when that fails; without the facade it logs the broken program and never runs).
void WhenLoaded(std::function<void()> then);
/// Shows slot i with the skill's icon and press tip (none, and a log line, for `DontShow`).
/// The frame is that of `frameLevel`.
void FillSlot(const Handle<GameObject>& slot, const Text& skillId, const Ref<ZevWiseSkillData>& record, Vector3 offset,
              int32_t frameLevel);
/// The advance level of the player's own record of the id; 0 without one.
[[nodiscard]] int32_t OwnAdvanceLevel(const Text& skillId);
/// The boss head and frame of table "actor"; hidden for an empty id; grey while the player's own
/// beast is underfed.
void BindBoss(const Handle<GameObject>& slot, const Text& bossId);
/// Hidden teams of an opponent's rank: 3 for rank 1, 2 for 2 to 50, 1 for 51 to 300, else 0.
[[nodiscard]] int32_t HiddenTeams(int32_t rank);
/// The three skill slots a team group lists in its own object container.
[[nodiscard]] Slots TeamSlots(const Handle<GameObject>& group);
/// Entries `from` up to `to` of the list, as far as it goes.
[[nodiscard]] Slots Range(const Slots& list, size_t from, size_t to);
/// A display leaving: the skill description view takes its depth again when next shown.
void RecalcDescriptionDepth();
} // namespace WiseSkillSlots
} // namespace zev
