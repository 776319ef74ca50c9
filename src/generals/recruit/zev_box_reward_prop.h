#pragma once

#include "core/ref.h"
#include "generals/recruit/vitality_box_cell.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevBoxRewardItem;

/// A reward chest of an event: its picture by position and status (table "boxreward"), the points it
/// needs, a glow while it can be claimed, and up to four rewards in a tooltip shown while pressed. A
/// click hands the chest record to the owner at any status. Parts: sprite 0 icon, label 0 count,
/// panel 0 tooltip, click wrapper 0, objects 0 to 3 the reward cells, effect 0 the glow.
class ZevBoxRewardProp final : public VitalityBoxCell
{
public:
    using ClickAction = std::function<void(const Ref<ZevBoxRewardItem>&)>;

    ClickAction clickAction;
    Ref<ZevBoxRewardItem> myVal;

    void ZevBindValue(int32_t index, const Ref<ZevBoxRewardItem>& val, ClickAction clickEvent);
    void DoClick() override;

    /// The "boxreward" column of a status: 0 "cannotreceive", 1 "canreceive", any other "received".
    [[nodiscard]] static const char* IconColumn(int32_t status);
};
} // namespace zev
