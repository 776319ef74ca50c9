/*
 * Merges campaign and exploration replies into the records the client already holds. A chapter is
 * kept in two places, a short index entry and a full detail with its stages, and the
 * single-chapter updates write the index first and the detail second. Lookups answer null for
 * anything not cached, and the updates pass that on, so a caller can tell that nothing was stored.
 * Most merging is left to the shared templates; the code here adds the nested chapter key, the
 * index and the stage positions.
 */
#include "gamedata/state/campaign_caches.h"

#include "engine/base/log.h"
#include "gamedata/state/cache_merge.h"
#include "protocol/messages/campaign.h"

#include <string>

namespace zev
{
// The key sits one level down, in `info`. An entry may lack it, because UpdateDaGuanDetails
// appends to an empty cache without a check, so it is tested before the id is read.
Ref<ZevDaGuanDetail> ZevPVECache::ZevFindDaGuanDetail(int32_t daGuanID) const
{
    for (const auto& d : daGuanDetails)
        if (d && d->info && d->info->id == daGuanID)
            return d;
    return nullptr;
}

Ref<ZevPveChapterRewardResp> ZevPVECache::ZevFindPveChapterReward(int32_t daGuanID) const
{
    return FindBy(pveChapterRewardResps, daGuanID, &ZevPveChapterRewardResp::daGuan);
}

void ZevPVECache::ZevUpdateDaGuanIndex(const Ref<ZevDaGuanInfo>& info)
{
    if (!info)
        return;
    // Chapters missing from the index are skipped; this method never adds an entry.
    const Ref<ZevDaGuanIndex> entry = FindBy(daGuans, info->id, &ZevDaGuanIndex::id);
    if (!entry)
        return;
    entry->locked = info->locked;
    entry->pass = info->pass;
    entry->boxStatus = info->boxStatus;
    // The entry takes the list object itself, so afterwards it shares the list with `info`.
    entry->boxStatusList = info->boxStatusList;
    entry->unLockLevel = info->unLockLevel;
}

Ref<ZevDaGuanInfo> ZevPVECache::ZevUpdateDaGuanDetailInfo(const Ref<ZevDaGuanInfo>& info)
{
    if (!info)
        return nullptr;
    // Runs before the detail lookup, so the index is updated even when the chapter is not cached
    // and the answer is null.
    ZevUpdateDaGuanIndex(info);
    const Ref<ZevDaGuanDetail> detail = ZevFindDaGuanDetail(info->id);
    return detail ? ReplaceInto(detail->info, info) : nullptr;
}

Ref<ZevDaGuanDetail> ZevPVECache::ZevUpdateDaGuanDetail(const Ref<ZevDaGuanDetail>& detail)
{
    if (!detail)
        return nullptr;
    // The id used for matching lives in `info`; without it the chapter could not be merged or
    // found again.
    if (!detail->info)
    {
        LogWarning("ZevPVECache: a chapter without its info is not cached");
        return nullptr;
    }
    ZevUpdateDaGuanIndex(detail->info);
    if (Ref<ZevDaGuanDetail> cached = ZevFindDaGuanDetail(detail->info->id))
    {
        if (cached != detail)
            cached->CopyFrom(detail);
        return cached;
    }
    daGuanDetails.Add(detail);
    return detail;
}

void ZevPVECache::UpdateDaGuanDetails(const List<Ref<ZevDaGuanDetail>>& details)
{
    // The merge callback goes through ZevUpdateDaGuanDetail instead of a plain keyed merge, so
    // that the index follows too.
    ListMergeWith(
        daGuanDetails, details, [this](const Ref<ZevDaGuanDetail>& d) { ZevUpdateDaGuanDetail(d); },
        [this](const Ref<ZevDaGuanDetail>& d) { daGuanDetails.Add(d); });
}

Ref<ZevPveChapterRewardResp> ZevPVECache::UpdatePveChapterReward(const Ref<ZevPveChapterRewardResp>& rewardResp)
{
    return KeyedMerge(pveChapterRewardResps, rewardResp, &ZevPveChapterRewardResp::daGuan);
}

void ZevPVECache::UpdatePveChapterRewards(const List<Ref<ZevPveChapterRewardResp>>& rewards)
{
    ListMerge(pveChapterRewardResps, rewards, &ZevPveChapterRewardResp::daGuan);
}

Ref<ZevXiaoGuan> ZevPVECache::ZevUpdateXiaoGuan(const Ref<ZevXiaoGuan>& xiaoGuan)
{
    if (!xiaoGuan)
        return nullptr;
    const Ref<ZevDaGuanDetail> detail = ZevFindDaGuanDetail(xiaoGuan->daguanID);
    if (!detail)
        return nullptr;
    // Stage ids count from 1 and list places from 0, so stage 2 goes to place 1. The subtraction
    // is done in 64 bits because the smallest int32 minus 1 would overflow.
    const int64_t at = static_cast<int64_t>(xiaoGuan->id) - 1;
    if (at < 0 || at >= static_cast<int64_t>(detail->xiaoGuans.Count()))
    {
        LogWarning("ZevPVECache: stage " + std::to_string(xiaoGuan->id) + " of chapter " +
                   std::to_string(xiaoGuan->daguanID) + " lies outside its cached stages and is ignored");
        return nullptr;
    }
    // The place is passed by reference: a null place takes `xiaoGuan` itself, a filled one takes a
    // copy of its values.
    return ReplaceInto(detail->xiaoGuans[static_cast<std::size_t>(at)], xiaoGuan);
}

Ref<ZevXiaoGuan> ZevPVECache::ZevGetXiaoGuan(int32_t daGuanID, int32_t xiaoGuanID) const
{
    // The lower bound also protects the cast below, where 0 - 1 would become a huge index.
    if (xiaoGuanID < 1 || xiaoGuanID > 10)
        return nullptr;
    const Ref<ZevDaGuanDetail> detail = ZevFindDaGuanDetail(daGuanID);
    if (!detail || static_cast<std::size_t>(xiaoGuanID) > detail->xiaoGuans.Count())
        return nullptr;
    return detail->xiaoGuans[static_cast<std::size_t>(xiaoGuanID - 1)];
}

std::vector<Ref<ZevDaGuanIndex>> ZevPVECache::DaGuans() const
{
    // The vector is separate from the cached list, but its Refs lead to the same records.
    return daGuans.ToVector();
}

void ZevPVECache::ZevClear()
{
    currentDaGuanIndex = 0;
    currentXiaoGuanIndex = 0;
    // Emptied in place, so whoever shares the list object sees it empty as well.
    if (daGuans)
        daGuans->clear();
    if (daGuanDetails)
        daGuanDetails->clear();
    if (pveChapterRewardResps)
        pveChapterRewardResps->clear();
}

ZevExploreCache::ZevExploreCache() : resp(MakeRef<ZevInitExploreResp>()) {}

void ZevExploreCache::ZevUpdateInitExploreResp(const Ref<ZevInitExploreResp>& val)
{
    if (val)
        resp = val;
}

void ZevExploreCache::ZevUpdateInitExploreResp(const Ref<ZevChangeExploreLevelIdResp>& val)
{
    if (!val)
        return;
    // `resp` is used without a null test: the constructor fills it and the overload above ignores
    // a null reply.
    resp->dailyWuJiangs = val->dailyWuJiangs;
    resp->weeklyWuJiang = val->weeklyWuJiang;
    resp->levelId = val->levelId;
}

void ZevExploreCache::ZevUpdateExploreResp(const Ref<ZevExploreResp>& val)
{
    ReplaceInto(resp->resp, val);
}
} // namespace zev
