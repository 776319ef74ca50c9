/*
 * Shows one companion's head and quality frame, or hides the whole object when the id is empty.
 * The feed check picks between the normal and the grey head atlas, under the same sprite name. The
 * frame has to be bound in its usual form first, because the grey version takes its sprite name
 * from it.
 */
#include "generals/formation/formation_therion_item.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{

// Without a facade the feed counts as not low, so the item keeps its normal look.
bool FeedLow()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && ZevTherionFeedLow(*facade);
}
} // namespace

void FormationTherionItem::Awake()
{
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        // Index 0 is the frame and 1 the head, an order the template's container must keep.
        m_TherionFrame = At(sprites->sprites, 0);
        m_TherionIcon = At(sprites->sprites, 1);
    }
}

void FormationTherionItem::BindValue(const Text& therionId)
{
    if (therionId.IsNullOrEmpty())
    {
        gameObject().SetActive(false);
        return;
    }
    // Needed when an item hidden by an empty id is bound again to a real one.
    gameObject().SetActive(true);
    const Text head = ResTableFullNameWrapper::GetItem(Text("actor"), therionId, Text("headFullName"));
    ui::Sprite* frame = m_TherionFrame.Get();
    ZevStarHelper::ZevBindHeadFrame(
        frame, ResTableFullNameWrapper::GetIntItem(Text("actor"), therionId, Text("qualitycolor")), true);
    if (FeedLow())
    {
        ZevAtlasHelper::ZevBindSprite(m_TherionIcon.Get(), Text("atlas_headGray"), head, false);
        if (frame)
            ZevAtlasHelper::ZevBindSprite(frame, Text("atlas_headGray"), Text(frame->spriteName), false);
    }
    else
        ZevAtlasHelper::ZevBindSprite(m_TherionIcon.Get(), Text("atlas_head"), head, false);
}

ZEV_REGISTER_TYPE(FormationTherionItem);
} // namespace zev
