/*
 * Fills one drop cell from nothing but the drop's id text. Awake caches the widget handles by
 * container position, and binding then reads a star from the id's last character and uses it for
 * the frame sprite, the name colour and the icon. Ids that begin with fightsoul_6_ take a fixed
 * name and an icon bound by the helper, while the rest get both name and icon from the star alone.
 */
#include "modes/challenge/tower/zev_tong_tian_drop_item_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
void ZevTongTianDropItemProp::Awake()
{
    const GameObject& o = gameObject();
    frame = At(o, &UISpriteContainer::sprites, 0);
    fightSoulIcon = At(o, &UISpriteContainer::sprites, 1);
    itemName = At(o, &UILabelContainer::labels, 0);
}

int32_t ZevTongTianDropItemProp::StarOf(const Text& dropName)
{
    const std::string_view id = dropName.view();
    if (id.empty())
        return 0;
    // Only one character is read, so an id ending in 12 gives 2, not 12.
    const char last = id.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

void ZevTongTianDropItemProp::ZevBindValue(const Text& dropName)
{
    const int32_t star = StarOf(dropName);
    gameObject().SetActive(true);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
    if (ui::Label* name = itemName.Get())
        name->color = ZevFightSoulHelper::ZevStarColor(star, true);
    // For fightsoul_6_3 the star is 3 and still picks the frame, colour and icon, but the name
    // comes from the one key fightsoul_6_0 whatever the star.
    if (dropName.view().starts_with("fightsoul_6_"))
    {
        isFightSoul = false;
        SetText(itemName, kit::Loc("fightsoul_6_0"));
        ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), 6, star, 0, false);
        return;
    }
    isFightSoul = true;
    SetText(itemName, kit::Loc("fightsoulpinzhi_" + std::to_string(star)) + kit::Loc("fightsoul"));
    if (ui::Sprite* icon = fightSoulIcon.Get())
    {
        icon->atlas = "atlas_wujiangDetail";
        icon->spriteName = "ui_zhanhun_wenhao_" + std::to_string(star);
    }
}

ZEV_REGISTER_TYPE(ZevTongTianDropItemProp);
} // namespace zev
