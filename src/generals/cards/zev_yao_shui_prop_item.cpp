/*
 * Draws an experience potion cell and decides which of its two taps counts. Awake takes the
 * widgets by position, and binding sets the picture, frame, count and button from the potion and
 * the number held. The two ZevCanClick checks ask Held again and are exact opposites, so at any
 * stock one of the taps is allowed and the other refused.
 */
#include "generals/cards/zev_yao_shui_prop_item.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{

} // namespace

void ZevYaoShuiPropItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        onDetailZevClick = At(clicks->onClickWrappers, 0);
        onBtnZevClick = At(clicks->onClickWrappers, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        num = At(labels->labels, 0);
        exp = At(labels->labels, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
}

int32_t ZevYaoShuiPropItem::Held() const
{
    // No bound potion, no facade and no such item in the package all come out as 0, which the cell
    // treats as not held.
    const ZevHttpWrapper* facade = kit::Facade();
    if (!val || !facade)
        return 0;
    const Ref<ZevPackageItemInfo> item = ZevGetPackageItem(*facade, val->name);
    return item ? item->count : 0;
}

void ZevYaoShuiPropItem::ZevDoBindValue(const Ref<ZevYaoShuiItem>& value)
{
    if (!value)
        return;
    // Icon and frame colour both come from this built id, for example "item_xiaohao_jingyan_3" for
    // id 3; the count is looked up by the potion's name.
    const Text itemId("item_xiaohao_jingyan_" + std::to_string(value->id));
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), itemId, false);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(itemId), false);
    // Held reads the inherited val, not the parameter, so val must already hold this potion when
    // the cell is drawn.
    const int32_t held = Held();
    if (ui::Sprite* picture = icon.Get())
        picture->color = held > 0 ? ui::Color::White() : ui::Color(0.5f, 0.5f, 0.5f, 1);
    if (OnClickWrapper* button = onBtnZevClick.Get())
        button->gameObject().SetActive(held <= 0);
    if (ui::Label* count = num.Get())
    {
        count->gameObject().SetActive(held > 0);
        if (held > 0)
            count->SetText("x" + std::to_string(held));
    }
    SetText(exp, "+" + std::to_string(value->exp));
}

bool ZevYaoShuiPropItem::ZevCanClickDetail()
{
    return Held() > 0;
}

bool ZevYaoShuiPropItem::ZevCanClickBtn()
{
    return Held() <= 0;
}

// Lasts until the next binding, which sets the button by the held count again.
void ZevYaoShuiPropItem::HideBtn()
{
    if (OnClickWrapper* button = onBtnZevClick.Get())
        button->gameObject().SetActive(false);
}

ZEV_REGISTER_TYPE(ZevYaoShuiPropItem).Handler("HideBtn", &ZevYaoShuiPropItem::HideBtn);
} // namespace zev
