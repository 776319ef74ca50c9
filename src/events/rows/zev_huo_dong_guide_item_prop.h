#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
/// An entry of the activity guide: a row of table "huodongguide" and its state (1 open, 2 locked, 3 ended).
struct ZevHuoDongGuideItem final
{
    int32_t id = 0;
    int32_t status = 0;
};

/// An activity guide row ("ui_item_huodongguide"): click 0 the button; labels 0 title, 1 description, 2 button
/// text; sprite 0 button sprite.
class ZevHuoDongGuideItemProp final : public ZevListItemBase<Ref<ZevHuoDongGuideItem>>
{
public:
    Handle<ui::Label> title, desc, btnText;
    Handle<ui::Sprite> btnSprite;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHuoDongGuideItem>& item) override;
};
} // namespace zev
