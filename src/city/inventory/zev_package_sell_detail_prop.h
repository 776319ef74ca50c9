#pragma once

#include "city/inventory/package_counter_prop.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class GameObject;
struct ZevPackageItemInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The sell panel: the counter with the unit price and the 64-bit total price.
class ZevPackageSellDetailProp final : public PackageCounterProp
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> priceLabel;
    Handle<ui::Label> totalPriceLabel;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> skillBook;
    Handle<GameObject> soulMark;
    int32_t price = 0;

    void Awake() override;
    void ZevBindValue(const Ref<ZevPackageItemInfo>& item);
    /// Unit price × count in 64 bits.
    [[nodiscard]] int64_t TotalPrice() const { return static_cast<int64_t>(price) * counter.total; }

    void OnsellAddZevClick();
    void OnsellReduceZevClick();
    void OnSellMaxNumZevClick();
    void onSellCountZevClick();

protected:
    void Redraw() override;
};
} // namespace zev
