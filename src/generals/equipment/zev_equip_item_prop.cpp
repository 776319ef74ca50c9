/*
 * Shows a general's equipment pieces as tabs. BindTabs passes its loop index to each tab as the
 * piece type, and ZevBindValue compares that with the chosen type, looks the piece up in the
 * general's record and fills the widgets that Awake found. The hint is worked out during the bind
 * and stays as it was until the next one.
 */
#include "generals/equipment/zev_equip_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/equip_pieces.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
Text EquipPropCell(const Text& equipId, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("equip"), equipId, Text(column));
}
} // namespace

void ZevEquipItemProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        equipName = At(labels->labels, 0);
        level = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        selected = At(objects->pars, 0);
        hint = At(objects->pars, 1);
    }
}

// Array position is the piece type: tabs[0] is bound as type 0 and tabs[2] as type 2. The three
// pointers must not be null, since each is dereferenced to reach its handle; a handle with no live
// tab is skipped.
void ZevEquipItemProp::BindTabs(const Handle<ZevEquipItemProp>* const (&tabs)[3], const Ref<ZevWuJiang>& wuJiang,
                                int32_t upgradeType, int32_t chosenType)
{
    for (int32_t type = 0; type < 3; ++type)
        if (ZevEquipItemProp* tab = tabs[type]->Get())
            tab->ZevBindValue(wuJiang, upgradeType, type, chosenType);
}

void ZevEquipItemProp::ZevBindValue(const Ref<ZevWuJiang>& wuJiang, int32_t, int32_t ownType, int32_t chosenType)
{
    // Updated ahead of the early returns, so the mark follows the choice even when there is no
    // general or piece to show; the other widgets then keep their former content.
    SetActive(selected, ownType == chosenType);
    if (!wuJiang || ownType < EquipType::Weapon || ownType > EquipType::Accessory)
        return;
    const EquipPiece piece = ZevPiece(*wuJiang, ownType);
    // The level and break level live in the detail record, so nothing more can be drawn without
    // it.
    if (!piece.equip || !piece.equip->detail)
        return;
    const ZevEquipAttrDetail& detail = *piece.equip->detail;
    ZevAtlasHelper::ZevBindEquipSprite(icon.Get(), piece.id, true);
    // The break level selects a localized format: level 2 looks up "breakcolorwhite_2", and the
    // piece's title is then inserted into that text.
    const Text colour = Localization::Localize(Text("breakcolorwhite_" + std::to_string(detail.breakLevel)));
    SetText(equipName, Format(colour, {EquipPropCell(piece.id, "title").str()}));
    SetText(level, ZevStarHelper::ZevLevelFormat(detail.level).str());
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), detail.breakLevel, true);
    // Either way of growing is enough; the level-up check runs when the break-up check fails.
    SetActive(hint, CanBreakupPiece(*wuJiang, piece) || CanLevelUpPiece(*wuJiang, piece));
}

ZEV_REGISTER_TYPE(ZevEquipItemProp);
} // namespace zev
