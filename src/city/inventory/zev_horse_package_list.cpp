/*
 * Supplies the horse grid's two hooks: a default-made item for padding cells, and a copy of the
 * list's `bagLook` into the cell that draws it.
 */
#include "city/inventory/zev_horse_package_list.h"

#include "city/inventory/package_records.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
Ref<ZevHorsePackageItem> ZevHorsePackageList::CreateEmptyItem()
{
    return MakeRef<ZevHorsePackageItem>();
}

void ZevHorsePackageList::PrepareCell(const Ref<ZevHorsePackageItem>& /*val*/, ZevHorsePackageProp& item)
{
    item.bagLook = bagLook;
}

ZEV_REGISTER_TYPE(ZevHorsePackageList);
} // namespace zev
