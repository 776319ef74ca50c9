#include "modes/challenge/tower/zev_tong_tian_drop_item_prop.h"

#include "api/modes/tower_api.h"
#include "battle/stage/fx_manager.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/sys_delegate.h"
#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

namespace
{
void SetSprite(const Handle<ui::Sprite>& sprite, const Text& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name.str();
}

void SetColor(const Handle<ui::Label>& label, const ui::Color& color)
{
    if (ui::Label* l = label.Get())
        l->color = color;
}
} // namespace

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
    const char last = id.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

void ZevTongTianDropItemProp::ZevBindValue(const Text& dropName)
{
    const int32_t star = StarOf(dropName);
    gameObject().SetActive(true);
    SetSprite(frame, ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star));
    SetColor(itemName, ZevFightSoulHelper::ZevStarColor(star, true));
    if (dropName.view().starts_with("fightsoul_6_"))
    {
        isFightSoul = false;
        SetText(itemName, CityLoc("fightsoul_6_0").str());
        ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), 6, star, 0, false);
        return;
    }
    isFightSoul = true;
    SetText(itemName, CityLoc(("fightsoulpinzhi_" + std::to_string(star)).c_str()).str() + CityLoc("fightsoul").str());
    if (ui::Sprite* icon = fightSoulIcon.Get())
    {
        icon->atlas = "atlas_wujiangDetail";
        icon->spriteName = "ui_zhanhun_wenhao_" + std::to_string(star);
    }
}

ZEV_REGISTER_TYPE(ZevTongTianDropItemProp);
} // namespace zev
