/*
 * Fills one technique cell from its record. Awake resolves the widgets by their position in the
 * template, including the check mark and detail click inherited from the checked-item base, and
 * ZevDoBindValue then derives everything shown from the technique's type and active flag.
 */
#include "generals/equipment/zev_book_tech_item.h"

#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

namespace zev
{

void ZevBookTechItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // Reordering the template's objects moves the mark, lock and hint with them, so these
        // indexes must change together with it.
        checkObj = At(objects->pars, 0);
        lockIcon = At(objects->pars, 1);
        hint = At(objects->pars, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        techName = At(labels->labels, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevBookTechItem::ZevDoBindValue(const Ref<ZevBookTech>& tech)
{
    // A null record leaves the cell showing what it showed before.
    if (!tech)
        return;
    if (ui::Label* name = techName.Get())
        name->SetText(ZevBookTechTbl::GetTechName(tech->techType).str());
    const Text table(ZevBookTechTbl::tableName);
    ZevAtlasHelper::ZevBindSprite(icon.Get(), ResTableFullNameWrapper::GetItem(table, tech->techType, Text("atlas")),
                                  ResTableFullNameWrapper::GetItem(table, tech->techType, Text("bigicon")), true);
    SetActive(lockIcon, !tech->isActive);
    // An inactive technique with 1 owned book shows the hint, one with 0 books shows the lock
    // alone, and an active one shows neither, however many books are left.
    SetActive(hint, !tech->isActive && OwnedMaterialCount(ZevBookTechTbl::GetBookName(tech->techType)) > 0);
    // Both cases assign a colour, so a cell reused for an active technique loses the grey
    // (180/255, about 0.71 per channel).
    if (ui::Sprite* s = icon.Get())
        s->color = tech->isActive ? ui::Color::White() : ui::Color{180 / 255.f, 180 / 255.f, 180 / 255.f, 1.f};
}

ZEV_REGISTER_TYPE(ZevBookTechItem);
} // namespace zev
