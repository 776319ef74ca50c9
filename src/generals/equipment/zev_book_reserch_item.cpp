/*
 * Drives a selectable cell that reports its click to a callback supplied at bind time. Awake finds
 * the widgets and wires the click; ZevBindValue can then run repeatedly, replacing the mark and
 * the callback without touching that wiring.
 */
#include "generals/equipment/zev_book_reserch_item.h"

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

void ZevBookReserchItem::Awake()
{
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        selecet = At(objects->pars, 0);
    if (OnClickWrapper* click = gameObject().GetComponent<OnClickWrapper>())
    {
        onclickResearch = Handle<OnClickWrapper>(*click);
        // WhileAlive ties the handler to this component, because the lambda captures a raw this.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { ZevOnResearchZevClick(); });
    }
}

void ZevBookReserchItem::ZevBindValue(bool isSelect, std::function<void(ZevBookReserchItem&)> back)
{
    SetActive(selecet, isSelect);
    onBack = std::move(back);
}

void ZevBookReserchItem::ZevOnResearchZevClick()
{
    // A click before the first bind does nothing; calling an empty std::function would throw.
    if (onBack)
        onBack(*this);
}

ZEV_REGISTER_TYPE(ZevBookReserchItem);
} // namespace zev
