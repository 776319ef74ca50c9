/*
 * Draws one inventory cell: Awake gathers its parts, and each bind sets the picture and count from
 * the item.
 */
#include "city/inventory/zev_package_content_prop.h"

#include "city/inventory/package_cell_parts.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/inventory.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace package_cells;

void ZevPackageContentProp::Awake()
{
    TakeCellParts(*this, 0, nullptr);
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 1);
}

void ZevPackageContentProp::ZevDoBindValue(const Ref<ZevPackageItemInfo>& item)
{
    // A null item and one without an id share one path, with an empty id. The count is read only
    // when the id isn't empty, which also proves `item` isn't null.
    const Text itemId = item ? item->itemId : Text();
    picture.Bind(itemId);
    Write(countLabel, itemId.IsNullOrEmpty() ? std::string() : std::to_string(item->count));
}

bool ZevPackageContentProp::ZevCanClickDetail()
{
    return val && !val->itemId.IsNullOrEmpty();
}

ZEV_REGISTER_TYPE(ZevPackageContentProp);
} // namespace zev
