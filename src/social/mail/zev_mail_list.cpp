#include "social/mail/zev_mail_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/mail/zev_mail_row_prop.h"

namespace zev
{
Component& ZevMailList::EnsureItem(GameObject& row)
{
    if (ZevMailRowProp* item = row.GetComponent<ZevMailRowProp>())
        return *item;
    return row.AddComponent<ZevMailRowProp>();
}

ZEV_REGISTER_TYPE(ZevMailList);
} // namespace zev
