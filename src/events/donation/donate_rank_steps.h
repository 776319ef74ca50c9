#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <array>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;
} // namespace zev

namespace zev::events
{
// Cell i shows reward i while there is one; the rest, and all of them without a list, are hidden.
void BindCells(const std::array<Handle<ZevPayGiftItemRewardProp>, 3>& cells, const List<Ref<ZevRewardItem>>& rewards);
} // namespace zev::events
