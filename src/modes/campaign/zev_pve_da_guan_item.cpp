/*
 * Shows one chapter in a checkable list and decides whether it may be opened. Awake finds the
 * widgets, ZevDoBindValue fills them, and ZevafterCheck picks the icon for the checked state.
 * IsOpen serves both the lock picture and the click tests in the header, so what the player sees
 * and what a click allows follow one rule.
 */
#include "modes/campaign/zev_pve_da_guan_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <functional>

namespace zev
{
using modekit::ClickOf;
using modekit::DaGuanCell;
using modekit::PlayerLevel;

void ZevPVEDaGuanItem::Awake()
{
    GameObject& o = gameObject();
    nameLabel = At(o, &UILabelContainer::labels, 0);
    levelLabel = At(o, &UILabelContainer::labels, 1);
    icon = At(o, &UISpriteContainer::sprites, 0);
    lockObj = At(o, &ObjectListContainer::pars, 0);
    hintObj = At(o, &ObjectListContainer::pars, 1);
    checkObj = At(o, &ObjectListContainer::pars, 2);
    onDetailZevClick = Handle<OnClickWrapper>(ClickOf(o));
}

bool ZevPVEDaGuanItem::IsOpen() const
{
    return val && !val->locked && PlayerLevel() >= val->unLockLevel;
}

void ZevPVEDaGuanItem::ZevDoBindValue(const Ref<ZevDaGuanIndex>& value)
{
    if (!value)
        return;
    if (ui::Label* label = nameLabel.Get())
        label->SetText(DaGuanCell(value->id, "name").str());
    // IsOpen reads the member val and not the argument, so val must already hold this same record
    // when binding runs.
    const bool closed = !IsOpen();
    const bool levelShort = PlayerLevel() < value->unLockLevel;
    SetActive(lockObj, closed);
    if (ui::Label* label = levelLabel.Get())
    {
        // The level text appears only if the level is what falls short: at level 25 a chapter with
        // unLockLevel 30 shows it, while one closed by its locked flag alone shows just the lock.
        label->gameObject().SetActive(closed && levelShort);
        if (levelShort)
            label->SetText(kit::LocFormat("UnLockLevel", FormatArg(value->unLockLevel)));
    }
    // One box with status 1 is enough for the hint; a chapter without a status list shows none.
    bool canTake = false;
    if (value->boxStatusList)
        for (int32_t status : *value->boxStatusList)
            canTake = canTake || status == 1;
    SetActive(hintObj, canTake);
    // The icon depends on the check state as well as the chapter, so it is refreshed here;
    // otherwise a reused row would keep the former chapter's icon.
    ZevafterCheck(isChecked);
}

void ZevPVEDaGuanItem::ZevafterCheck(bool checked)
{
    if (!val)
        return;
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName = DaGuanCell(val->id, checked ? "icon" : "disableicon").str();
}

ZEV_REGISTER_TYPE(ZevPVEDaGuanItem);
} // namespace zev
