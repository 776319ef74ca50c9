#include "modes/challenge/tower/zev_tong_tian_battleend_drop_item_prop.h"

#include "api/modes/tower_api.h"
#include "battle/combat/battle_end_info.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

void ZevTongTianBattleendDropItemProp::Awake()
{
    const GameObject& o = gameObject();
    frame = At(o, &UISpriteContainer::sprites, 0);
    fightSoulIcon = At(o, &UISpriteContainer::sprites, 1);
    soulName = At(o, &UILabelContainer::labels, 0);
    count = At(o, &UILabelContainer::labels, 1);
}

void ZevTongTianBattleendDropItemProp::ZevBindValue(const Ref<BattleDropItem>& item)
{
    if (!item)
        return;
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(item->name);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
    ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), type, star, subType, false);
    SetText(soulName,
            CityLoc(("fightsoul_" + std::to_string(type) + "_" + std::to_string(subType)).c_str()).str());
    if (ui::Label* name = soulName.Get())
        name->color = ZevFightSoulHelper::ZevStarColor(star, true);
    SetText(count, "x" + std::to_string(item->count));
}

ZEV_REGISTER_TYPE(ZevTongTianBattleendDropItemProp);
} // namespace zev
