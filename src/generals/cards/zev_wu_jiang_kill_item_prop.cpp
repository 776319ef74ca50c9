/*
 * Draws a potion slot and routes its two taps. Awake takes the widgets by their position in the
 * object's containers and hooks the clicks; ZevBindValue then stores the potion with the caller's
 * callbacks and draws it by the held count. Both tap handlers count again when tapped, so what a
 * tap does follows the stock of that moment and not the one drawn at binding.
 */
#include "generals/cards/zev_wu_jiang_kill_item_prop.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{

int32_t HeldCount(const Text& itemId)
{
    // Without a facade nothing counts as held, so the slot turns grey and offers the add button.
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}

Text PotionIcon(const ZevYaoShuiItem& potion)
{
    // The picture goes by the numeric id while the count goes by the name: id 2 gives
    // "item_xiaohao_zhanqian_2".
    return Text("item_xiaohao_zhanqian_" + std::to_string(potion.id));
}
} // namespace

void ZevWuJiangKillItemProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        // The indices are a contract with the object's containers: reordering the entries there
        // swaps the two taps or mixes up the texts below.
        itemClick = At(clicks->onClickWrappers, 0);
        addBtn = At(clicks->onClickWrappers, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        title = At(labels->labels, 0);
        addVal = At(labels->labels, 1);
        num = At(labels->labels, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (OnClickWrapper* click = itemClick.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnItemZevClick(); });
    if (OnClickWrapper* click = addBtn.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnAddZevClick(); });
}

void ZevWuJiangKillItemProp::ZevBindValue(const Ref<ZevYaoShuiItem>& val, KillPotionAction clickItem,
                                          KillPotionAction clickAdd)
{
    // Stored before the null check, so binding null also replaces the former potion; the widgets
    // then keep what they last showed.
    item = val;
    itemClickEvent = std::move(clickItem);
    addClickEvent = std::move(clickAdd);
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), PotionIcon(*val), true);
    SetText(title, ZevDropHelper::ZevDropTitle(val->name).str());
    SetText(addVal, kit::LocFormat("KillneedMat", val->exp));
    const int32_t held = HeldCount(val->name);
    if (ui::Sprite* sprite = icon.Get())
        sprite->color = held > 0 ? ui::Color::White() : ui::Color(0.5f, 0.5f, 0.5f, 1);
    if (OnClickWrapper* add = addBtn.Get())
        add->gameObject().SetActive(held <= 0);
    // Three held gives "x3"; none writes an empty text, so a slot bound again does not keep an old
    // count.
    SetText(num, held > 0 ? "x" + std::to_string(held) : std::string());
}

bool ZevWuJiangKillItemProp::ZevHasWuJiangKillItem() const
{
    return item && HeldCount(item->name) > 0;
}

void ZevWuJiangKillItemProp::OnItemZevClick()
{
    if (itemClickEvent && ZevHasWuJiangKillItem())
        itemClickEvent(item);
}

void ZevWuJiangKillItemProp::OnAddZevClick()
{
    if (addClickEvent && !ZevHasWuJiangKillItem())
        addClickEvent(item);
}

ZEV_REGISTER_TYPE(ZevWuJiangKillItemProp);
} // namespace zev
