/*
 * Indexes the warrior dictionary by name, skipping null entries; try_emplace leaves an earlier
 * entry of the same name in place.
 */
#include "battle/units/warrior_data_cache.h"

#include "gamedata/tables/my_pb_file_helper.h"

namespace zev
{
WarriorDataCache GenWarriorDataCache()
{
    WarriorDataCache cache;
    const Ref<WarriorDataDict> dict = MyPBFileHelper::ReadPb<WarriorDataDict>("allWarrior", true);
    if (!dict)
        return cache;
    for (const Ref<WarriorData>& wd : dict->wdData)
        if (wd)
            cache.try_emplace(wd->warriorName.str(), wd);
    return cache;
}
} // namespace zev
