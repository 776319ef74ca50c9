/*
 * Shows one fight-soul position of a general and reports clicks on it. ZevBindValue stores the
 * callback, soul, position and unlock level, then compares the player's level with the unlock
 * level to choose between worn soul, lock and plus. The three looks share the same widgets, so
 * each bind switches parts on and off again. ZevDoClick later returns the stored values to the
 * owner.
 */
#include "generals/recruit/zev_fight_soul_script_item.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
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
// The blue part is 153 / 255 = 0.6, which makes a light yellow.
const ui::Color HintColour{1.0f, 1.0f, 153.0f / 255.0f, 1.0f};

Text ScriptLoc(const std::string& key, std::initializer_list<FormatArg> args)
{
    Localization* loc = Localization::instance();
    return loc ? loc->GetString(Text(key), args) : Text(key);
}

// Gives 0 while the facade or the player info is absent, so a position with an unlock level above
// 0 then shows as locked.
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}
} // namespace

// Needs to run before ZevBindValue, which reaches the widgets through these handles. The indexes
// follow the template's lists.
void ZevFightSoulScriptItem::Awake()
{
    const GameObject& o = gameObject();
    soulIcon = SpriteAt(o, 0);
    lockIcon = SpriteAt(o, 1);
    hint = LabelAt(o, 0);
    type = LabelAt(o, 1);
    level = LabelAt(o, 2);
    value = LabelAt(o, 3);
    back = ObjectAt(o, 0);
    valuePanel = ObjectAt(o, 1);
    click = ClickAt(o, 0);
}

void ZevFightSoulScriptItem::ZevBindValue(ClickAction action, const Ref<FightSoul>& soul, int32_t position,
                                          int32_t unlockAt)
{
    onClick = std::move(action);
    fightSoul = soul;
    pos = position;
    unlockLevel = unlockAt;
    if (OnClickWrapper* wrapper = click.Get())
    {
        wrapper->onClick = Weak(*this, &ZevFightSoulScriptItem::ZevDoClick);
    }
    // Reaching the level is enough: with an unlock level of 30, a player at 30 has the position
    // open and one at 29 sees the lock.
    const bool unlocked = PlayerLevel() >= unlockLevel;
    // A missing record, a missing item and an item of type 0 all count as nothing worn.
    const FightSoulItem* worn = soul && soul->soulItem && soul->soulItem->type != 0 ? soul->soulItem.get() : nullptr;
    // The lock wins over a soul: a position below its unlock level shows the lock even when a soul
    // is recorded there.
    if (unlocked && worn)
    {
        // The same sprite also draws the plus at 40 by 40, so the size has to be set again for a
        // soul.
        if (ui::Sprite* s = soulIcon.Get())
            s->SetSize(96, 96);
        SetActive(valuePanel, true);
        SetActive(back, true);
        SetActive(lockIcon, false);
        SetActive(hint, false);
        SetText(level, ZevStarHelper::ZevLevelFormat(worn->level).str());
        SetText(value, FightSoulValueText(*worn, 6).str());
        ZevFightSoulHelper::BindIconSprite(soulIcon.Get(), worn->type, worn->star, worn->subType, false);
        const std::string nameKey = "fightsoul_" + std::to_string(worn->type) + "_" + std::to_string(worn->subType);
        SetText(type, ScriptLoc(nameKey, {}).str());
        if (ui::Label* t = type.Get())
            t->color = ZevFightSoulHelper::ZevTypeColor(worn->type, true);
        return;
    }
    // From here on nothing is worn or the position is locked; both looks use the hint label in
    // place of the value panel.
    SetActive(valuePanel, false);
    SetActive(hint, true);
    SetActive(back, true);
    if (ui::Label* h = hint.Get())
        h->color = HintColour;
    if (!unlocked)
    {
        SetActive(lockIcon, true);
        SetText(hint, ScriptLoc("UnLockLevel", {FormatArg(unlockLevel)}).str());
        return;
    }
    SetActive(lockIcon, false);
    // The plus takes the place of the soul picture in the same sprite and is made smaller than a
    // soul.
    ZevAtlasHelper::ZevBindSprite(soulIcon.Get(), Text("atlas_general"), Text("ui_com_jiahao"), false);
    if (ui::Sprite* s = soulIcon.Get())
        s->SetSize(40, 40);
    SetText(hint, ScriptLoc("fightsoulClick", {}).str());
}

// Passes on the values of the last bind without checking lock or soul, so the callback has to
// accept a null soul and compare the unlock level itself.
void ZevFightSoulScriptItem::ZevDoClick(const Handle<GameObject>&)
{
    if (onClick)
        onClick(fightSoul, pos, unlockLevel);
}

ZEV_REGISTER_TYPE(ZevFightSoulScriptItem);
} // namespace zev
