/*
 * Shows one melee condition as an icon and a text. Awake caches the widgets, and ZevDoBindValue
 * looks up the icon by limitId and takes the words from MeleeLimitText.
 */
#include "modes/pvp/melee/zev_melee_pvp_limit_item.h"

#include "core/format.h"
#include "core/list.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/pvp/pvp_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"

namespace zev
{
Text MeleeLimitText(const ZevlimitMode& value)
{
    const Text decs = ZevMeleeLimitTbl::GetMeleLimitDecs(value.limitId);
    // Only limitId 11 uses val, as the actor key whose title fills the format's argument; with
    // limitId 3 the table text comes back unformatted.
    if (value.limitId != 11)
        return decs;
    const Text title = ResTableFullNameWrapper::GetItem(Text("actor"), value.val, Text("title"));
    return Text(Format(decs.str(), {FormatArg(title.str())}));
}

void ZevMeleePvpLimitItem::Awake()
{
    GameObject& row = gameObject();
    if (auto* sprites = row.GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        icon = sprites->sprites[0];
    limit = pvp::LabelAt(row, 0);
}

void ZevMeleePvpLimitItem::ZevDoBindValue(const Ref<ZevlimitMode>& value)
{
    // A null value leaves the icon and text of the previous binding in place.
    if (!value)
        return;
    if (ui::Sprite* sprite = icon.Get())
        ZevAtlasHelper::ZevBindSprite(sprite, ZevMeleeLimitTbl::GetMeleAtls(value->limitId),
                                      ZevMeleeLimitTbl::GetMeleeIcon(value->limitId), false);
    SetText(limit, MeleeLimitText(*value).str());
}

ZEV_REGISTER_TYPE(ZevMeleePvpLimitItem);
} // namespace zev
