/*
 * Fills one cell of the destiny upgrade page for a general that the next level needs. Awake takes
 * the sprite handles out of the object's sprite container by position, and ZevBindValue then
 * paints them for a general name and a star count. The name is looked up among the player's
 * generals through the facade, and the result decides the head's colour. Binding reads the handles
 * Awake stored, so Awake has to come first.
 */
#include "generals/cards/destiny_upgrade_wujiang_item.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/cards/zev_destiny_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <cstdio>

namespace zev
{

void DestinyUpgradeWujiangItem::Awake()
{
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        // The container's order is fixed: sprites 0 to 6 are the stars, 7 the head, 8 the frame
        // and 9 the talent mark.
        for (std::size_t i = 0; i < MaxStars; ++i)
            stars[i] = At(sprites->sprites, i);
        head = At(sprites->sprites, MaxStars);
        frame = At(sprites->sprites, MaxStars + 1);
        talent = At(sprites->sprites, MaxStars + 2);
    }
}

void DestinyUpgradeWujiangItem::ZevBindValue(const Text& wuJiangName, int32_t needStar)
{
    // A needStar of 3 shows stars 0 to 2 and hides 3 to 6; zero or less hides the whole row, and
    // more than seven shows just the seven there are.
    for (std::size_t i = 0; i < MaxStars; ++i)
        if (ui::Sprite* star = stars[i].Get())
            star->gameObject().SetActive(static_cast<int32_t>(i) < needStar);
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, wuJiangName) : nullptr;
    // With no facade, or a general that is not found, this is false and the head goes grey, the
    // same as for one short of stars.
    const bool enough = general && general->isWuJiang && general->star >= needStar;
    if (ui::Sprite* picture = head.Get())
        picture->color = enough ? ui::Color::White() : ui::Color(0.5f, 0.5f, 0.5f, 1);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, false);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(wuJiangName).str();
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), wuJiangName, false);
}

ZEV_REGISTER_TYPE(DestinyUpgradeWujiangItem);
} // namespace zev
