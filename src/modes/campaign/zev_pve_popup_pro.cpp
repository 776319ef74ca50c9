/*
 * Runs one difficulty button: it shows whether the difficulty is selected and, on a click, finds
 * the chapter to open. ZevBindValue stores the chapter data that IsAvailable and TargetDaGuan
 * search, so it must run before a click can lead anywhere. The button does not change its own
 * selected flag; it hands itself and the chapter to onSelect and leaves the rest to the owner.
 */
#include "modes/campaign/zev_pve_popup_pro.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/weak.h"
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

namespace zev
{
using modekit::ClickOf;

void ZevPvePopupPro::Awake()
{
    GameObject& o = gameObject();
    background = At(o, &UISpriteContainer::sprites, 0);
    label = At(o, &UILabelContainer::labels, 0);
    // The lambda holds a bare this, so WhileAlive ties the callback to the life of this object.
    ClickOf(o).onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnPopupZevClick(); });
}

bool ZevPvePopupPro::IsAvailable() const
{
    if (difficulty == 0)
        return true;
    if (!pveInfo || !pveInfo->daguans)
        return false;
    const int32_t from = difficulty == 1 ? 100 : 200;
    for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
        if (d && d->id >= from && !d->locked)
            return true;
    return false;
}

int32_t ZevPvePopupPro::TargetDaGuan() const
{
    int32_t found = 0;
    if (!pveInfo || !pveInfo->daguans)
        return 0;
    for (const Ref<ZevDaGuanIndex>& d : *pveInfo->daguans)
    {
        if (!d || d->locked)
            continue;
        // Ids 1 to 99 are normal, 101 to 199 hard, and 201 upwards hell. On hard, with 101 and 102
        // unlocked and 103 locked, the result is 102. Later matches overwrite earlier ones, so
        // list order decides and not the largest id.
        const bool inRange = difficulty == 0   ? d->id >= 1 && d->id <= 99
                             : difficulty == 1 ? d->id >= 101 && d->id <= 199
                                               : d->id >= 201;
        if (inRange)
            found = d->id;
    }
    return found;
}

void ZevPvePopupPro::ZevBindValue(const Ref<ZevInitPVEResp>& info, int32_t model)
{
    pveInfo = info;
    difficulty = model;
    if (ui::Label* l = label.Get())
    {
        l->SetText(kit::Loc("pveModel_" + std::to_string(model)));
        // The owner must set selected before binding, because colour and background are worked out
        // only here.
        l->color = selected && IsAvailable() ? ui::Color{235 / 255.f, 198 / 255.f, 154 / 255.f, 1}
                                             : ui::Color{229 / 255.f, 212 / 255.f, 199 / 255.f, 1};
    }
    if (ui::Sprite* sprite = background.Get())
        sprite->spriteName = selected && IsAvailable() ? "ui_com_btn9" : "ui_com_btn10";
}

void ZevPvePopupPro::OnPopupZevClick()
{
    const int32_t target = TargetDaGuan();
    // No range above includes 0, so it can stand for no chapter found. Normal difficulty then ends
    // without a message.
    if (target == 0)
    {
        if (difficulty == 1)
            kit::Toast("pvelocked_hard");
        else if (difficulty == 2)
            kit::Toast("pvelocked_hell");
        return;
    }
    if (onSelect)
        onSelect(*this, target);
}

ZEV_REGISTER_TYPE(ZevPvePopupPro);
} // namespace zev
