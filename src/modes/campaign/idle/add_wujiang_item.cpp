/*
 * Shows one general of the idle line-up and turns a press on a level button into a request with
 * its price. Awake finds the parts and ties each button to a code, binding fills the texts, and
 * Press builds the request from the bound general. The callback passes only the row's object, so
 * the receiver reads request and price back from the item's fields; both must be set before it is
 * called.
 */
#include "modes/campaign/idle/add_wujiang_item.h"

#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
using modekit::ActorTitle;
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::SpriteAt;

std::string AddWujiangItem::x(int64_t z)
{
    return ShortNumber(z);
}

void AddWujiangItem::Awake()
{
    const GameObject& o = gameObject();
    nickName = LabelAt(o, 0);
    Lv = LabelAt(o, 1);
    ATK = LabelAt(o, 2);
    HP = LabelAt(o, 3);
    xiaohao1 = LabelAt(o, 4);
    xiaohao10 = LabelAt(o, 5);
    xiaohao100 = LabelAt(o, 6);
    wujiang = SpriteAt(o, 0);
    waikuang = SpriteAt(o, 1);
    level1Btn = ClickAt(o, 0);
    level10Btn = ClickAt(o, 1);
    level100Btn = ClickAt(o, 2);
    int32_t code = 1;
    for (const Handle<OnClickWrapper>& button : {level1Btn, level10Btn, level100Btn})
    {
        // The code is captured by value, so each button keeps its own 1, 2 or 3 while the loop
        // counts on.
        if (OnClickWrapper* b = button.Get())
            b->onClick = WhileAlive(*this, [this, code](Handle<GameObject>) { Press(code); });
        ++code;
    }
}

void AddWujiangItem::ZevDoBindValue(const Ref<GuajiwujiangInfo>& info)
{
    if (!info)
        return;
    // Only the first bind fills this default; Press replaces it, so a reported request names the
    // general bound at that time.
    if (!sendVal)
    {
        sendVal = MakeRef<LevelData>();
        sendVal->LevelUp = 1;
        sendVal->wujiangming = info->nickName;
    }
    // Whole-number division gives one frame step per ten levels: level 9 gives 0, level 57 gives
    // 5.
    ZevStarHelper::ZevBindHeadFrame(waikuang.Get(), info->Lv / 10, true);
    SetText(Lv, ZevStarHelper::ZevLevelFormat(info->Lv).str());
    SetText(nickName, ActorTitle(info->nickName).str());
    if (ui::Sprite* s = wujiang.Get())
        ZevAtlasHelper::ZevBindDropSprite(s, info->nickName, true);
    SetText(ATK, "ATK:" + x(info->ATK));
    SetText(HP, "HP:" + x(info->HP));
    SetText(xiaohao1, "消耗" + x(info->level1));
    SetText(xiaohao10, "消耗" + x(info->level10));
    SetText(xiaohao100, "消耗" + x(info->level100));
}

void AddWujiangItem::Press(int32_t levelUp)
{
    if (!val)
        return;
    sendVal = MakeRef<LevelData>();
    sendVal->LevelUp = levelUp;
    sendVal->wujiangming = val->nickName;
    // The argument is a code and not a number of levels: 2 takes the +10 price, and anything but 1
    // or 2 takes the +100 price.
    xiaohaoValuezhi = levelUp == 1 ? val->level1 : levelUp == 2 ? val->level10 : val->level100;
    if (onLevelup)
        onLevelup(Handle<GameObject>(gameObject()));
}

ZEV_REGISTER_TYPE(AddWujiangItem);
} // namespace zev
