/*
 * Fills one enemy cell with name, portrait, blood and rage bars and a dead mark. Awake collects
 * the widgets by index, and ZevBindValue then writes an enemy record into them, with BloodOf and
 * AngerOf turning its numbers into bar values from 0 to 1.
 */
#include "modes/challenge/zev_guo_guan_enemy_info.h"

#include "api/modes/guoguan_api.h"
#include "city/city_hooks.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/row_record_support.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/guo_guan_zev_ui_manager.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/challenge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
using namespace challenge;

void ZevGuoGuanEnemyInfo::Awake()
{
    // The indices follow the order of the prefab's containers, so reordering a container there
    // moves a value to the wrong widget.
    const GameObject& o = gameObject();
    wuJName = At(o, &UILabelContainer::labels, 0);
    headFrame = At(o, &UISpriteContainer::sprites, 0);
    logo = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    blood = At(o, &UISliderContainer::sliders, 0);
    nuqi = At(o, &UISliderContainer::sliders, 1);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    bloodRoot = At(o, &ObjectListContainer::pars, 1);
    deadObj = At(o, &ObjectListContainer::pars, 2);
}

float ZevGuoGuanEnemyInfo::BloodOf(const ZevGuoGuanEnemy& en)
{
    if (en.isDead || en.totalBlood <= 0)
        return 0;
    // The record stores blood lost, not blood left: a total of 1000 with 250 lost gives 0.75. The
    // clamp keeps the bar in range, so a loss of 1200 gives 0 instead of -0.2.
    const double left = static_cast<double>(en.totalBlood - en.bloodLoss) / static_cast<double>(en.totalBlood);
    return static_cast<float>(left < 0 ? 0 : (left > 1 ? 1 : left));
}

float ZevGuoGuanEnemyInfo::AngerOf(const ZevGuoGuanEnemy& en)
{
    if (en.isDead || en.maxAnger <= 0)
        return 0;
    // Rage is stored as the amount held, so nothing is subtracted: 40 of 100 gives 0.4. Death or a
    // maximum of 0 returns earlier, which also avoids dividing by zero.
    const double part = static_cast<double>(en.anger) / en.maxAnger;
    return static_cast<float>(part < 0 ? 0 : (part > 1 ? 1 : part));
}

void ZevGuoGuanEnemyInfo::ZevBindValue(const Ref<ZevGuoGuanEnemy>& en)
{
    // Stored even when null, so a hidden cell does not hold on to its former enemy; the widgets
    // keep their old contents until the next bind.
    enemy = en;
    gameObject().SetActive(static_cast<bool>(en));
    if (!en)
        return;
    // The record names the general by his key, as the portrait does: the label reads his name in the player's words.
    SetText(wuJName, ZevDropHelper::ZevGetWuJiangName(en->name, false).str());
    if (ui::Sprite* s = logo.Get())
        s->spriteName = en->name.str();
    if (ui::Slider* s = blood.Get())
        s->SetValue(BloodOf(*en));
    if (ui::Slider* s = nuqi.Get())
        s->SetValue(AngerOf(*en));
    SetActive(deadObj, en->isDead);
}

ZEV_REGISTER_TYPE(ZevGuoGuanEnemyInfo);
} // namespace zev
