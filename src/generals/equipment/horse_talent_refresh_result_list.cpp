/*
 * Supplies the row template's name and registers the list type; the rows and their checking come
 * from the ListOf base.
 */
#include "generals/equipment/horse_talent_refresh_result_list.h"

#include "engine/type_registry.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_talent_init_prop.h"
#include "generals/equipment/horse_talent_refresh_result_item.h"
#include "protocol/messages/horses.h"

namespace zev
{
Text HorseTalentRefreshResultList::TemplateName() const
{
    return Text("ui_item_horseTalentBatchRefresh");
}

ZEV_REGISTER_TYPE(HorseTalentRefreshResultList);
} // namespace zev
