#pragma once

#include "city/inventory/package_counter_prop.h"
#include "core/ref.h"
#include "engine/base/handle.h"

namespace zev
{
struct ZevPackageItemInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The batch-use panel: the counter alone.
class ZevPackageUseDetailProp final : public PackageCounterProp
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;

    void Awake() override;
    void ZevBindValue(const Ref<ZevPackageItemInfo>& item);

    void OnUseAddZevClick();
    void OnUseReduceZevClick();
    void OnUseMaxNumZevClick();
    void onUseCountZevClick();
};
} // namespace zev
