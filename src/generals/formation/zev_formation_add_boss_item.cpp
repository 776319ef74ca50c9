/*
 * Shows the boss slot of a formation screen in one of several states: closed by player level,
 * empty with a plus icon, ready in colour, or short of feed in grey with a marker. Binding picks
 * the state from the boss id, the player's level and the feed check. A click tests the same
 * conditions afresh and explains with a toast what stands in the way.
 */
#include "generals/formation/zev_formation_add_boss_item.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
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
#include "generals/formation/formation_cells.h"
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
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
// Falls back to 0 while the system information is not there, so the slot then counts as open for a
// player of level 0 or higher.
int32_t BossOpenLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockTherionBossLevel : 0;
}

// Without a facade the feed counts as sufficient, and the boss is drawn in colour.
bool TherionFeedIsLow()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && ZevTherionFeedLow(*facade);
}
} // namespace

void ZevFormationAddBossItem::InitUi()
{
    // Called on each binding; the guard keeps the lookups and the click hook-up to a single run.
    if (_hasInitUi)
        return;
    _hasInitUi = true;
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        _notOpen = At(objects->pars, 0);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    ClickCallsOnClick(*this);
}

void ZevFormationAddBossItem::ZevDoBindValue(const Text& bossID)
{
    InitUi();
    boss = bossID;
    // With an opening level of 20, a player of 19 sees the closed mark and one of 20 does not.
    SetActive(_notOpen, FormationPlayerLevel() < BossOpenLevel());
    // Hidden before the cases split, so a marker from an earlier binding does not stay on an empty
    // slot or a fed boss.
    if (ui::Sprite* marker = flag.Get())
        marker->gameObject().SetActive(false);
    if (bossID.IsNullOrEmpty())
    {
        ZevAtlasHelper::ZevBindSprite(_icon.Get(), Text("atlas_general"), Text("ui_com_jiahao"), false);
        ZevStarHelper::ZevBindHeadFrame(_frame.Get(), 0, true);
        return;
    }
    const int32_t quality = ResTableFullNameWrapper::GetIntItem(Text("actor"), bossID, Text("qualitycolor"));
    if (!TherionFeedIsLow())
    {
        ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), bossID, true);
        ZevStarHelper::ZevBindHeadFrame(_frame.Get(), quality, true);
        return;
    }
    // Created on the first low-feed binding and reused afterwards, so repeated bindings do not
    // pile up markers.
    if (!flag)
    {
        GameObject& marker = gameObject().world().CreateObject("hgd");
        marker.transform().SetParent(&gameObject().transform(), false);
        marker.transform().SetLocalPosition(Vector3{-38, 38, 0});
        auto& sprite = marker.AddComponent<ui::Sprite>();
        // One above the frame, so that the marker is drawn over it.
        sprite.depth = _frame ? _frame->depth + 1 : 1;
        ZevAtlasHelper::ZevBindSprite(&sprite, Text("atlas_wujiangDetail"), Text("ui_com_hgd05"), false);
        flag = Handle<ui::Sprite>(sprite);
    }
    flag->gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindSprite(_icon.Get(), Text("atlas_headGray"),
                                  ResTableFullNameWrapper::GetItem(Text("actor"), bossID, Text("headFullName")), false);
    // Icon and frame both come from the grey atlas here, and the frame still follows the boss's
    // quality.
    ZevAtlasHelper::ZevBindSprite(_frame.Get(), Text("atlas_headGray"), ZevStarHelper::ZevGetHeadFrameName(quality),
                                  false);
}

// The order decides which message wins: the level comes before the missing boss, and that before
// the feed. With a boss set, enough level and enough feed, no toast appears.
void ZevFormationAddBossItem::OnClick()
{
    if (FormationPlayerLevel() < BossOpenLevel())
        kit::ToastText(Text(kit::LocFormat("TherionBoss_openLevel", FormatArg(BossOpenLevel()))));
    else if (boss.IsNullOrEmpty())
        kit::Toast("TherionBoss_Goto");
    else if (TherionFeedIsLow())
        kit::Toast("TherionBoss_FeedLow");
}

ZEV_REGISTER_TYPE(ZevFormationAddBossItem);
} // namespace zev
