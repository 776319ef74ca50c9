/*
 * Hands each prepared row its context: the position of its record among the list's values and the
 * detail held by the list.
 */
#include "social/sworn/biography_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/bonds.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

int32_t BiographyList::checkIndex(const Ref<BiographyInfo>& val) const
{
    int32_t i = 0;
    for (const Ref<BiographyInfo>& v : dataValues)
    {
        // Compares the references, so a record listed twice yields its first position.
        if (v == val)
            return i;
        ++i;
    }
    return -1;
}

void BiographyList::PrepareCell(const Ref<BiographyInfo>& val, BiographyItem& item)
{
    item.index = checkIndex(val);
    item.detail = detail;
}

ZEV_REGISTER_TYPE(BiographyList);
} // namespace zev
