#include "city/inventory/zev_horse_package_list.h"

#include "city/inventory/package_records.h"
#include "city/inventory/zev_horse_package_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
Ref<ZevHorsePackageItem> ZevHorsePackageList::CreateEmptyItem()
{
    return MakeRef<ZevHorsePackageItem>();
}

Component& ZevHorsePackageList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHorsePackageProp>())
        return *item;
    return row.AddComponent<ZevHorsePackageProp>();
}

void ZevHorsePackageList::ZevBindValue(const Ref<ZevHorsePackageItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHorsePackageProp>())
        item->bagLook = bagLook;
    ZevCheckedListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevHorsePackageList);
} // namespace zev
