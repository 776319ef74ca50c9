/*
 * Builds the message that shows a destiny at a level and the key under which that level is stored.
 */
#include "devserver/generals/destinies.h"

#include "protocol/messages/generals_detail.h"

namespace zev::devserver
{
namespace
{
Ref<ZevDestinyLvItem> Level(int32_t lv)
{
    auto item = MakeRef<ZevDestinyLvItem>();
    item->lv = lv;
    item->fight = 2 + 3 * lv; // percentage points of fight power
    item->life = 5 * lv;
    return item;
}
} // namespace

Ref<ZevDestiny> MakeDestiny(const std::vector<std::string>& generals, int32_t level)
{
    auto destiny = MakeRef<ZevDestiny>();
    destiny->id = DestinyRules::Id;
    // With no generals, wuJiang stays unset and the list stays empty.
    if (!generals.empty())
        destiny->wuJiang = Text(generals.front());
    for (const std::string& name : generals)
        destiny->wuJiangs.Add(Text(name));
    destiny->currentdestinyLv = Level(level);
    // Level 4 carries level 5 as next, with fight 17 and life 25; level 5 leaves nextdestinyLv
    // unset.
    if (level < DestinyRules::MaxLevel)
        destiny->nextdestinyLv = Level(level + 1);
    return destiny;
}

std::string DestinyLevelKey(int32_t id)
{
    return "player.destiny." + std::to_string(id);
}
} // namespace zev::devserver
