#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevVIPLevelGiftItem;
namespace ui
{
class Sprite;
}

/// A VIP level gift row ("ui_item_vipgift"): labels 0 list price, 1 price, 2 button text, 3 title; objects 0-3
/// reward cells, 4 the buy button; click 0 buys; sprite 0 the button icon.
class ZevVIPGiftItemProp final : public ZevListItemBase<Ref<ZevVIPLevelGiftItem>>
{
public:
    Handle<ui::Label> oriPrice, nowPrice, btnText, lbTitle;
    jiangli::Cells cells;
    Handle<GameObject> btnGet;
    Handle<ui::Sprite> btnIcon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevVIPLevelGiftItem>& item) override;
};
} // namespace zev
