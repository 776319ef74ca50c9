#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevEventResult;
namespace ui
{
class Label;
} // namespace ui

/// "{0}:{1}:{2}" of whole hours (unbounded), minutes and seconds, each at least two digits.
[[nodiscard]] Text ZevExploreClockText(int64_t totalSeconds);

/// One event of a journey: its time after the start and what happened.
class ZevExploreEventItemProp final : public ZevListItemBase<Ref<ZevEventResult>>
{
public:
    Handle<ui::Label> time;
    Handle<ui::Label> desp;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevEventResult>& result) override;
    [[nodiscard]] static Text CompleteZero(int64_t n);
    /// The row's description of a result (the departure entry's combo list is trimmed in place).
    [[nodiscard]] static Text Describe(const Ref<ZevEventResult>& result);
};
} // namespace zev
