/*
 * Draws a potion row according to how many of that potion are held, and decides which of its two
 * click areas may act. A held potion can be used; one that has run out offers the get button
 * instead. Drawing and click checks each read the count for themselves.
 */
#include "modes/challenge/bagua/zev_ba_gua_yao_shui_prop_item.h"

#include "api/city/inventory_api.h"
#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "core/text.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_reads.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;
using modekit::Held;

void ZevBaGuaYaoShuiPropItem::Awake()
{
    const GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 1);
    num = At(o, &UILabelContainer::labels, 0);
    exp = At(o, &UILabelContainer::labels, 1);
    icon = At(o, &UISpriteContainer::sprites, 0);
    frame = At(o, &UISpriteContainer::sprites, 1);
}

// The count is read once so that all widgets agree. With 3 held the icon is white, the label reads
// "x3" and the get button is hidden; with 0 the icon is grey, the label hidden and the button
// shown. A null potion leaves the row unchanged.
void ZevBaGuaYaoShuiPropItem::ZevDoBindValue(const Ref<ZevBaGuaYaoShui>& yaoShui)
{
    if (!yaoShui)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), yaoShui->name, true);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(yaoShui->name), true);
    const int32_t count = Held(yaoShui->name);
    if (ui::Sprite* s = icon.Get())
        s->color = count > 0 ? ui::Color::White() : ui::Color(0.5f, 0.5f, 0.5f);
    if (OnClickWrapper* get = onBtnZevClick.Get())
        get->gameObject().SetActive(count <= 0);
    if (ui::Label* label = num.Get())
    {
        label->gameObject().SetActive(count > 0);
        label->SetText("x" + std::to_string(count));
    }
    SetText(exp, "+" + std::to_string(yaoShui->exp));
}

// Reads the count again at the click, so a row drawn with one potion refuses once that potion is
// spent, even before it is redrawn.
bool ZevBaGuaYaoShuiPropItem::ZevCanClickDetail()
{
    return val && Held(val->name) > 0;
}

// Opposite of the use check while a potion is bound; without one both refuse.
bool ZevBaGuaYaoShuiPropItem::ZevCanClickBtn()
{
    return val && Held(val->name) <= 0;
}

// Lasts until the next bind, which shows the button again if the count is zero.
void ZevBaGuaYaoShuiPropItem::HideBtn()
{
    if (OnClickWrapper* get = onBtnZevClick.Get())
        get->gameObject().SetActive(false);
}

ZEV_REGISTER_TYPE(ZevBaGuaYaoShuiPropItem);
} // namespace zev
