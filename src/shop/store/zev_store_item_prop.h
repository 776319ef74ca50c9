#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "shop/store/store_good_view.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct StoreItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A good of the store grid ("ui_item_store"); an empty cell (no good) shows nothing. Click 0 opens the detail;
/// objects 0 item view, 1 fight-soul view, 2 sold-out mark, 3 star root; labels 0 name, 1 price, 2 count;
/// sprites 0 currency, 1 discount mark, 2 lock mark.
class ZevStoreItemProp final : public ZevListItemBase<Ref<StoreItem>>
{
public:
    StoreGoodView view;
    Handle<GameObject> soldOut;
    Handle<ui::Label> nameLabel, priceLabel, countLabel;
    Handle<ui::Sprite> currency, discount, lockMark;

    void Awake() override;
    void ZevDoBindValue(const Ref<StoreItem>& good) override;
};
} // namespace zev
