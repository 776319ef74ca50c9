/*
 * Keeps the bound dice item and passes its name and count to the base cell, or empties the cell on
 * null.
 */
#include "events/minigames/zev_big_millionaire_item_prop.h"

#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"

namespace zev
{
void ZevBigMillionaireItemProp::ZevBindValue(const Ref<ZevZevDiceItem>& val)
{
    item = val;
    if (val)
        ShowItem(val->itemName, val->count);
    else
        ShowEmpty();
}

ZEV_REGISTER_TYPE(ZevBigMillionaireItemProp).Base<ZevItemBase>();
} // namespace zev
