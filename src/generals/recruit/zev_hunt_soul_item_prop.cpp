/*
 * Shows one soul hunt result by splitting the item's name into type, star and subtype, which then
 * choose the frame, icon, name text and name colour. Widgets are found by position in Awake, which
 * BindValue runs first when the frame and name handles are still empty.
 */
#include "generals/recruit/zev_hunt_soul_item_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/recruit.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace zev
{
using page_widgets::LabelAt;
using page_widgets::SpriteAt;

void ZevHuntSoulItemProp::Awake()
{
    const GameObject& o = gameObject();
    // Frame comes before icon here, the reverse of the horse cell's sprite order.
    frame = SpriteAt(o, 0);
    fightSoulIcon = SpriteAt(o, 1);
    soulName = LabelAt(o, 0);
    count = LabelAt(o, 1);
}

void ZevHuntSoulItemProp::BindValue(const Ref<ZevHuntSoulRespItem>& item)
{
    if (!frame && !soulName)
        Awake();
    // A null item leaves the cell's earlier contents in place.
    if (!item)
        return;
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(item->name);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
    ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), type, star, subType, false);
    if (ui::Label* label = soulName.Get())
    {
        // Type 2 with subtype 3 reads the key "fightsoul_2_3"; the star is not part of the key and
        // shows through colour, frame and icon.
        const Text key("fightsoul_" + std::to_string(type) + "_" + std::to_string(subType));
        label->SetText(Localization::Localize(key).str());
        label->color = ZevFightSoulHelper::ZevStarColor(star, false);
    }
    SetText(count, "x" + std::to_string(item->count));
}

ZEV_REGISTER_TYPE(ZevHuntSoulItemProp);
} // namespace zev
