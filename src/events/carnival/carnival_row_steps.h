#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/transform.h"
#include "events/rows/row_widgets.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;

/// The four reward slots of a carnival row (objects 0 to 3), each a reward cell.
using CarnivalRewardSlots = std::array<Handle<ZevPayGiftItemRewardProp>, 4>;
} // namespace zev

namespace zev::events
{
void TakeSlots(GameObject& root, CarnivalRewardSlots& slots);
void BindSlots(const CarnivalRewardSlots& slots, const List<Ref<ZevRewardItem>>& rewards);

// A short list fits its view: dragging on its cells must not scroll it.
void SetDragForwarders(GameObject* cell, bool enabled);

template <class Cell, std::size_t N> void SetDrag(const std::array<Handle<Cell>, N>& cells, bool enabled)
{
    for (const auto& cell : cells)
        if (Cell* c = cell.Get())
            SetDragForwarders(&c->gameObject(), enabled);
}

std::string GoalTitle(const Text& target, int32_t have, int32_t need);
} // namespace zev::events
