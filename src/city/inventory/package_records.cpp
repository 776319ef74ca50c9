#include "city/inventory/package_records.h"

#include "protocol/messages/horses.h"

namespace zev
{
Ref<ZevHorsePackageItem> ZevHorsePackageItem::FromHorse(const Ref<ZevHorseBase>& horse)
{
    if (!horse)
        return nullptr;
    auto entry = MakeRef<ZevHorsePackageItem>();
    entry->isHorse = true;
    entry->horseId = horse->horseId;
    entry->horseName = horse->horseName;
    entry->star = horse->star;
    entry->level = horse->level;
    entry->count = 1;
    return entry;
}

Ref<ZevHorsePackageItem> ZevHorsePackageItem::FromSoul(const Ref<ZevHorseSoul>& soul)
{
    if (!soul)
        return nullptr;
    auto entry = MakeRef<ZevHorsePackageItem>();
    entry->horseName = soul->horseName;
    entry->count = soul->count;
    entry->needCount = soul->needCount;
    return entry;
}
} // namespace zev
