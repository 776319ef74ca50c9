/*
 * Answers the general records' questions from the current state of one facade. Generals, stacks,
 * potions and fight souls come from its caches, the player and rule records from the facade
 * itself, cell texts and keys from the table classes, and fight power from the destiny hooks.
 * Nothing is stored here but the facade reference, so each answer reflects the moment of the call.
 */
#include "api/generals/facade_wujiang_source.h"

#include "api/destiny_hooks.h"
#include "api/facade_fields.h"
#include "api/zev_http_wrapper.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>
#include <string>

namespace zev
{
// Reads 0 while the facade has no rule record, so callers need no null check of their own.
int32_t FacadeWuJiangSource::destinyMaxLevel() const
{
    const auto& rules = facade.ZevSysInfo();
    return rules ? rules->destinyMaxLevel : 0;
}

Ref<WuJiangBase> FacadeWuJiangSource::ZevGetWuJiang(std::string_view name) const
{
    return FacadeState(facade).wuJCache->ZevFindWuJiangInfo(Text(name));
}

Ref<zev::ZevPlayerInfo> FacadeWuJiangSource::ZevPlayerInfo() const
{
    return facade.ZevPlayerInfo();
}

Ref<zev::ZevSysInfo> FacadeWuJiangSource::ZevSysInfo() const
{
    return facade.ZevSysInfo();
}

int32_t FacadeWuJiangSource::CurrentLevelId() const
{
    return FacadeState(facade).CurrentLevelId();
}

Ref<ZevPackageItemInfo> FacadeWuJiangSource::ZevGetPackageItem(const Text& itemId) const
{
    return FacadeState(facade).wuJCache->ZevFindPackageItem(itemId);
}

// True once a cached soul of type 1 to 5 has a type that is not yet equipped. With types 1 and 2
// equipped, souls of type 2 and 6 give false, and one more of type 4 gives true. Null entries are
// skipped, and an empty cache gives false.
bool FacadeWuJiangSource::ZevExistCanEquipFightSoul(const List<int32_t>& equipedSoulTypes) const
{
    for (const auto& soul : FacadeState(facade).fightSoulCache->soulItems)
    {
        if (!soul || soul->type < 1 || soul->type > 5)
            continue;
        if (std::find(equipedSoulTypes.begin(), equipedSoulTypes.end(), soul->type) == equipedSoulTypes.end())
            return true;
    }
    return false;
}

List<Ref<ZevYaoShuiItem>> FacadeWuJiangSource::ZevGetYaoShuis() const
{
    return FacadeState(facade).wuJCache->yaoshuis;
}

Text FacadeWuJiangSource::GetItem(std::string_view tblName, const Text& key, std::string_view colName) const
{
    return ResTableFullNameWrapper::GetItem(Text(tblName), key, Text(colName));
}

Text FacadeWuJiangSource::BreakUpMatKey(const Text& wuJiangName, int32_t breakLevel) const
{
    return ZevBreakUpMatTbl::GetKey(wuJiangName, breakLevel);
}

Text FacadeWuJiangSource::SkillUpMatKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel) const
{
    return ZevSkillUpMatTbl::GetKey(wuJiangName, skillType, breakLevel);
}

// Takes a 32-bit base fight but answers in 64 bits, while `ZevgetFight` goes through its own hook
// and answers in 32.
int64_t FacadeWuJiangSource::ZevgetLongFight(const Text& wuJiang, int32_t oldFight, float rate) const
{
    return DestinyHooks::LongFight(wuJiang, oldFight, rate);
}

int32_t FacadeWuJiangSource::ZevgetFight(const Text& wuJiang, int32_t oldFight, float rate) const
{
    return DestinyHooks::Fight(wuJiang, oldFight, rate);
}
} // namespace zev
