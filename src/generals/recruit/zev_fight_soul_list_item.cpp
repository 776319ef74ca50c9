/*
 * Draws one row of the fight-soul bag and builds the value text that the worn-soul positions
 * share. Awake finds the widgets by their place in the template, and ZevDoBindValue then sets them
 * from the record in one of three looks: empty, experience soul or ordinary soul.
 */
#include "generals/recruit/zev_fight_soul_list_item.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using page_widgets::ClickAt;

namespace
{
// Without a Localization instance the key itself is returned, so the label still shows some text.
Text SoulListLoc(const std::string& key, std::initializer_list<FormatArg> args)
{
    Localization* loc = Localization::instance();
    return loc ? loc->GetString(Text(key), args) : Text(key);
}

} // namespace

// With a limit of 6, type 7 passes two values and type 5 one. Type 3 with sub-type 2 uses the key
// "fightSoulValTitle_3_2".
Text FightSoulValueText(const FightSoulItem& soul, int32_t twoValuesAbove)
{
    const std::string key = "fightSoulValTitle_" + std::to_string(soul.type) + "_" + std::to_string(soul.subType);
    if (soul.type > twoValuesAbove)
        return SoulListLoc(key, {FormatArg(soul.addVal), FormatArg(soul.addVal_1)});
    return SoulListLoc(key, {FormatArg(soul.addVal)});
}

// The indexes must follow the order of the template's container lists; a changed order there would
// put texts and pictures in the wrong widgets.
void ZevFightSoulListItem::Awake()
{
    const GameObject& o = gameObject();
    frame = SpriteAt(o, 0);
    icon = SpriteAt(o, 1);
    level = LabelAt(o, 0);
    value = LabelAt(o, 1);
    levelBg = ObjectAt(o, 0);
    checkObj = ObjectAt(o, 1);
    onDetailZevClick = ClickAt(o, 0);
}

void ZevFightSoulListItem::ZevDoBindValue(const Ref<ZevCheckedFightSoulItem>& val)
{
    // A null record and a record without a soul both count as padding. This branch and the filled
    // one set the same widgets, so a row can be bound again without keeping traces of its last
    // soul.
    if (!val || !val->soulItem)
    {
        SetActive(level, false);
        SetActive(levelBg, false);
        SetActive(value, false);
        SetActive(checkObj, false);
        if (ui::Sprite* f = frame.Get())
            f->spriteName = "ui_com_yuankuang1";
        SetActive(icon, false);
        return;
    }
    const FightSoulItem& soul = *val->soulItem;
    SetActive(icon, true);
    SetActive(level, true);
    SetActive(value, true);
    SetActive(checkObj, val->isChecked);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(soul.star).str();
    ZevFightSoulHelper::BindIconSprite(icon.Get(), soul.type, soul.star, soul.subType, false);
    // Type 6 shows a count in the level label, such as "x12", and its total experience as the
    // value. It returns early so that the level code below does not overwrite them.
    if (soul.type == 6)
    {
        SetActive(levelBg, false);
        SetText(level, "x" + std::to_string(soul.count));
        const std::string key = "fightSoulValTitle_6_" + std::to_string(soul.subType);
        SetText(value, SoulListLoc(key, {FormatArg(soul.totalExp)}).str());
        return;
    }
    SetActive(levelBg, true);
    SetText(level, std::to_string(soul.level));
    // Types above 6 carry two values; 6 itself is handled above.
    SetText(value, FightSoulValueText(soul, 6).str());
}

ZEV_REGISTER_TYPE(ZevFightSoulListItem);
} // namespace zev
