#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev
{
class GameObject;
class Text;
class Transform;
class UI3DFX;
class ZevRewardItemProp;
struct ZevRewardItem;

/// What the campaign's reward rows share (the pass rewards, the chapter map's star boxes): the reward cells of
/// a panel shown while a finger is down, and the row's effect.
namespace rewardcells
{
/// The effect on the object, if it carries one.
[[nodiscard]] UI3DFX* FxOf(const Handle<GameObject>& object);

/// Shows the panel while a finger is down, above every window: its depth is taken at the first press.
void ShowWhilePressed(const Handle<GameObject>& panel, int32_t& depth, bool isDown);

/// The item's detail popup while a finger is down on `item`, above every window: its depth is taken at the first
/// press.
void ShowPressedDetail(Transform& item, const Text& itemName, bool isDown, int32_t& depth);

/// Each cell shows its item; a cell without an item (or with an unnamed one) is hidden.
void BindCells(const std::vector<Handle<ZevRewardItemProp>>& cells, const List<Ref<ZevRewardItem>>& items);

/// The cells at the root's objects first to first + count - 1.
void TakeCells(const GameObject& root, size_t first, size_t count, std::vector<Handle<ZevRewardItemProp>>& cells);
} // namespace rewardcells
} // namespace zev
