/*
 * Applies arena, king mode and fight soul data to caches that live on between updates. The two
 * info references are const and created in the constructors, so updates change the object behind
 * them and cannot put another in its place. Fight souls are merged by id, while reading them for
 * display sorts the cached list itself.
 */
#include "gamedata/state/arena_caches.h"

#include "gamedata/state/cache_merge.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/strategist.h"

#include <tuple>

namespace zev
{
ZevPVPCache::ZevPVPCache() : pvpInfo(MakeRef<ZevPVPInfo>()) {}

Ref<ZevPVPInfo> ZevPVPCache::ZevUpdatePvpInfo(const Ref<ZevPVPInfo>& info)
{
    return CopyInto(pvpInfo, info);
}

void ZevPVPCache::ZevUpdateFormation(const Ref<ZevFormation>& formation)
{
    ReplaceInto(pvpInfo->formation, formation);
}

void ZevPVPCache::ZevAddRewardRecords(const List<Ref<ZevRewardRecord>>& given)
{
    ReplaceList(rewards, given);
}

void ZevPVPCache::Clear()
{
    // Only the rewards are emptied; pvpInfo keeps its state.
    if (!rewards.IsNull())
        rewards->clear();
}

ZevWangZheCache::ZevWangZheCache() : wangZheInfo(MakeRef<ZevWangZhePB>()) {}

void ZevWangZheCache::ZevUpdateInfo(const Ref<ZevWangZhePB>& info)
{
    CopyInto(wangZheInfo, info);
}

void ZevWangZheCache::ZevUpdateInfo(const Ref<ZevWangZheInfo>& info)
{
    ReplaceInto(wangZheInfo->info, info);
}

void ZevWangZheCache::ZevUpdateRank(int32_t rank)
{
    // A rank can be set before any info is present, so an info object is created to hold it.
    if (!wangZheInfo->info)
        wangZheInfo->info = MakeRef<ZevWangZheInfo>();
    wangZheInfo->info->rank = rank;
}

void ZevWangZheCache::ZevUpdateFormation(const List<Ref<ZevFormation>>& formations)
{
    wangZheInfo->CopyFormation(formations);
}

int32_t ZevFightSoulCache::Zevsize() const
{
    int32_t n = 0;
    for (const auto& s : soulItems)
        if (s && s->type != 6)
            ++n;
    return n;
}

std::vector<Ref<FightSoulItem>> ZevFightSoulCache::ZevgetFightSoulItems()
{
    // The tuple sorts ascending, so star and level are negated to put higher ones first: star 5
    // level 10 (1, -5, -10) precedes star 4 level 99 (1, -4, -99). Widening to 64 bits keeps the
    // negation of the smallest int32_t from overflowing.
    SortByKey(soulItems, [](const FightSoulItem& s) {
        return std::make_tuple(s.type == 6 ? 0 : 1, -static_cast<int64_t>(s.star), -static_cast<int64_t>(s.level),
                               s.totalExp);
    });
    // A new vector, so adding to or removing from it leaves the cached list alone.
    return std::vector<Ref<FightSoulItem>>(soulItems.begin(), soulItems.end());
}

Ref<FightSoulItem> ZevFightSoulCache::ZevfindFightSoul(int32_t id) const
{
    return FindBy(soulItems, id, &FightSoulItem::id);
}

void ZevFightSoulCache::ZevUpdateFightSoul(const Ref<FightSoulItem>& soulItem)
{
    KeyedMerge(soulItems, soulItem, &FightSoulItem::id);
}

void ZevFightSoulCache::ZevUpdateFightSouls(const List<Ref<FightSoulItem>>& souls)
{
    ListMerge(soulItems, souls, &FightSoulItem::id);
}

void ZevFightSoulCache::ZevremoveFightSoul(int32_t id)
{
    if (soulItems.IsNull())
        return;
    auto& items = *soulItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it && (*it)->id == id)
        {
            // base() of a reverse iterator points one past its element, so one step further gives
            // the element itself: in [a, b, c] with the match on c, base() is the end and
            // next(it).base() is c. Returning at once matters, because erase invalidates the
            // loop's iterators.
            items.erase(std::next(it).base());
            return;
        }
}

void ZevFightSoulCache::Zevclear()
{
    if (!soulItems.IsNull())
        soulItems->clear();
}
} // namespace zev
