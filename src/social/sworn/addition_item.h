#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct WuJiangBase;
/// One per-star team addition row: how many sworn generals have index + 1 stars, and what they add.
class AdditionItem final : public Behaviour
{
public:
    Handle<ui::Label> num, account;

    /// The addition in percent: the generals of that star count × buff × 100.
    float BindValue(const List<Ref<WuJiangBase>>& generals, int32_t index, float buff);
    /// The same row when the reply carries no buff for it: empty cells, nothing added.
    void BindEmpty();
};
} // namespace zev
