/*
 * Draws one awakening slot: an icon for an active slot and a coloured text of bonus name and
 * value. BindValue gets the name through SlotNameKey and the number through ValueText, both chosen
 * by the slot's id, and joins them in the colours for its state.
 */
#include "generals/cards/zev_wu_jiang_awake_item.h"

#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

namespace zev
{
namespace
{
using namespace page_widgets;

// The general format: at most 7 significant digits, no trailing zeros.
std::string ShortNumber(float value)
{
    return FormatArg(value).ToString();
}

// The localization key of an awakening slot's name.
const char* SlotNameKey(int32_t id)
{
    // The id is the index into this array, so the order matters: id 2 is "normalDefense" and id 7
    // "defcrit". Moving an entry would misname slots.
    static constexpr std::array<const char*, 8> keys{"life",    "hurt",  "normalDefense", "magicDefense",
                                                     "hitRate", "dodge", "crit",          "defcrit"};
    // The range is tested before the cast, since a negative id would become a huge index.
    return id >= 0 && id < static_cast<int32_t>(keys.size()) ? keys[static_cast<std::size_t>(id)] : nullptr;
}
} // namespace

void ZevWuJiangAwakeItem::Awake()
{
    icon = SpriteAt(gameObject(), 0);
    add = LabelAt(gameObject(), 0);
}

std::string ZevWuJiangAwakeItem::ValueText(int32_t id, float addVal)
{
    // Ids 0 and 1, life and hurt, are percentages with one decimal: 3 gives "+3.0%", while for id
    // 2 it gives "+3".
    if (id == 0 || id == 1)
        return "+" + FormatArg(addVal).ToString("F1") + "%";
    return "+" + ShortNumber(addVal);
}

void ZevWuJiangAwakeItem::BindValue(const Ref<ZevAwakeItemMat>& item)
{
    ui::Sprite* mark = icon.Get();
    // Icon and text are both cleared, so a reused slot shows nothing of its former item.
    if (!item)
    {
        if (mark)
            mark->gameObject().SetActive(false);
        SetText(add, "");
        return;
    }
    const char* key = SlotNameKey(item->id);
    // An id without a key leaves the name empty, and the value is still shown.
    const std::string name = key ? kit::Loc(key) : std::string();
    const std::string value = ValueText(item->id, item->addVal);
    if (mark)
        mark->gameObject().SetActive(item->isActive);
    // An active slot colours name and value separately; an inactive one uses a single colour for
    // both.
    SetText(add, item->isActive ? "[e2c9b7]" + name + "[86c23d]" + value + "[-]" : "[b1a9a8]" + name + value + "[-]");
}
} // namespace zev
