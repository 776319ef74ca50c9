#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBuySilverResult;
namespace ui
{
class Label;
} // namespace ui

/// One shake's result, in the list and as the single result row: labels 0 silver gained, 1 gold spent,
/// 2 critical text (only for a multiplier above 1).
class ZevBuySilverResultItem final : public ZevListItemBase<Ref<ZevBuySilverResult>>
{
public:
    Handle<ui::Label> silverLabel, goldLabel, critLabel;

    void Awake() override;
    void TakeParts();
    /// Binds a result to a row outside a list.
    void ZevBindValue(const Ref<ZevBuySilverResult>& result) { SetZevValue(result); }
    void ZevDoBindValue(const Ref<ZevBuySilverResult>& result) override;
};
} // namespace zev
