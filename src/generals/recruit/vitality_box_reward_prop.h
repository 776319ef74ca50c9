#pragma once

#include "core/ref.h"
#include "generals/recruit/vitality_box_cell.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace zev
{
/// The chest behaviour typed for one box record (its `vitality` is the threshold).
template <class Box> class VitalityBoxRewardProp : public VitalityBoxCell
{
public:
    using ClickAction = std::function<void(const Ref<Box>&)>;

    ClickAction clickAction;
    Ref<Box> myVal;

    void ZevBindValue(int32_t index, const Ref<Box>& val, ClickAction clickEvent)
    {
        myVal = val;
        clickAction = std::move(clickEvent);
        RouteClick();
        if (val)
            Show(index, val->status, static_cast<int64_t>(val->vitality), val->items);
    }

    void DoClick() override
    {
        if (clickAction)
            clickAction(myVal);
    }
};
} // namespace zev
