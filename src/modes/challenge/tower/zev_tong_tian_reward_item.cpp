#include "modes/challenge/tower/zev_tong_tian_reward_item.h"

#include "api/modes/tower_api.h"
#include "battle/stage/fx_manager.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "core/sys_delegate.h"
#include "core/text.h"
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

#include <cstdint>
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

void ZevTongTianRewardItem::Awake()
{
    const GameObject& o = gameObject();
    frame = At(o, &UISpriteContainer::sprites, 0);
    fightSoulIcon = At(o, &UISpriteContainer::sprites, 1);
    soulName = At(o, &UILabelContainer::labels, 0);
    count = At(o, &UILabelContainer::labels, 1);
}

void ZevTongTianRewardItem::ZevDoBindValue(const Ref<BattleDropItem>& item)
{
    if (!item)
        return;
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(item->name);
    SetSprite(frame, ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star));
    ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), type, star, subType, false);
    SetText(soulName,
            CityLoc(("fightsoul_" + std::to_string(type) + "_" + std::to_string(subType)).c_str()).str());
    SetColor(soulName, ZevFightSoulHelper::ZevStarColor(star, true));
    SetText(count, "x" + std::to_string(item->count));
}

ZEV_REGISTER_TYPE(ZevTongTianRewardItem);
} // namespace zev
