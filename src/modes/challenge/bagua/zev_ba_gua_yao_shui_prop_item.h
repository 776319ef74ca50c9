#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevBaGuaYaoShui;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A potion row ("ui_item_exp"): click wrapper 0 the use area, 1 the get button; labels 0 count, 1 experience;
/// sprites 0 icon, 1 frame.
class ZevBaGuaYaoShuiPropItem final : public ZevListItemBase<Ref<ZevBaGuaYaoShui>>
{
public:
    Handle<ui::Label> num, exp;
    Handle<ui::Sprite> icon, frame;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBaGuaYaoShui>& yaoShui) override;
    bool ZevCanClickDetail() override;
    bool ZevCanClickBtn() override;
    void HideBtn();
};
} // namespace zev
