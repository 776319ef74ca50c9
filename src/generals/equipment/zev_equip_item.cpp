/*
 * Binds an equipment card for two uses that share most of their content. Both public bind methods
 * go through Bind, which records the piece and fills the icon, frame, level and effect, and each
 * then sets the title in its own way. BindDesc reads the recorded id and break level, so the card
 * has to be bound before a press can show the right piece.
 */
#include "generals/equipment/zev_equip_item.h"

#include "city/kit/window_kit.h"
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
Text EquipCell(const Text& equipId, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("equip"), equipId, Text(column));
}

} // namespace

void ZevEquipItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        // Labels 0 and 1 of the template are not bound by this card.
        title = At(labels->labels, 2);
        level = At(labels->labels, 3);
        effice = At(labels->labels, 4);
    }
}

void ZevEquipItem::Bind(const Text& equipId, int32_t newBreakLevel, int32_t newLevel)
{
    isNull = false;
    // The id and break level are kept for BindDesc, which is given neither.
    itemName = equipId;
    breakLevel = newBreakLevel;
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), newBreakLevel, true);
    ZevAtlasHelper::ZevBindEquipSprite(logo.Get(), equipId, true);
    SetText(level, kit::LocFormat("equipupgrade_level", newLevel));
    const Text desp = EquipCell(equipId, "desp");
    // A piece without a description gets an empty label, which also clears the effect of a piece
    // bound earlier.
    SetText(effice, desp.IsNullOrEmpty() ? std::string() : kit::LocFormat("equipupgrade_effect", desp.str()));
}

void ZevEquipItem::ZevBindLevelUp(const Text& equipId, int32_t newBreakLevel, int32_t newLevel)
{
    Bind(equipId, newBreakLevel, newLevel);
    SetText(title, ZevStarHelper::ZevLevelFormat(newLevel).str());
}

// The title depends on the id alone, so cards for the same piece before and after a break carry
// the same title while their frames follow the break level.
void ZevEquipItem::ZevBindBreakUp(const Text& equipId, int32_t newBreakLevel, int32_t, int32_t newLevel)
{
    Bind(equipId, newBreakLevel, newLevel);
    SetText(title, EquipCell(equipId, "title").str());
}

void ZevEquipItem::BindDesc(bool isDown)
{
    // With no popup instance the press is ignored.
    if (DescProp* popup = DescProp::instance())
        popup->ShowEuqipDetail(&transform(), itemName, isDown, depth, breakLevel);
}

ZEV_REGISTER_TYPE(ZevEquipItem);
} // namespace zev
