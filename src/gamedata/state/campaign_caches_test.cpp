/*
 * Tests the campaign and exploration caches with chapters and stages built by three small helpers.
 * The main concern is the split between the chapter index and the chapter details: which update
 * reaches which of the two, and whether the cached objects stay the same while their values
 * change. The rest covers stage numbers at and beyond their limits, the keyed reward merge,
 * clearing, and a level change during a running exploration.
 */
#include "engine/base/log.h"
#include "gamedata/state/campaign_caches.h"
#include "protocol/messages/campaign.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
Ref<ZevDaGuanInfo> Info(int32_t id, bool pass = false)
{
    auto i = MakeRef<ZevDaGuanInfo>();
    i->id = id;
    i->pass = pass;
    return i;
}

// Stage ids run from 1 in list order, the layout the cache counts on when it turns an id into the
// place id - 1.
Ref<ZevDaGuanDetail> Chapter(int32_t id, int32_t stages)
{
    auto d = MakeRef<ZevDaGuanDetail>();
    d->info = Info(id);
    for (int32_t s = 1; s <= stages; ++s)
    {
        auto x = MakeRef<ZevXiaoGuan>();
        x->daguanID = id;
        x->id = s;
        d->xiaoGuans.Add(x);
    }
    return d;
}

Ref<ZevDaGuanIndex> IndexEntry(int32_t id, int32_t difficulty)
{
    auto e = MakeRef<ZevDaGuanIndex>();
    e->id = id;
    e->difficulty = difficulty;
    return e;
}

TEST(ZevPVECacheTest, StagesOutsideOneToTenOrTheCachedListAreNone)
{
    ZevPVECache cache;
    cache.UpdateDaGuanDetails(List<Ref<ZevDaGuanDetail>>{Chapter(1, 10), Chapter(2, 3)});
    EXPECT_EQ(cache.ZevGetXiaoGuan(1, 0), nullptr);
    EXPECT_EQ(cache.ZevGetXiaoGuan(1, 11), nullptr);
    ASSERT_NE(cache.ZevGetXiaoGuan(1, 10), nullptr);
    EXPECT_EQ(cache.ZevGetXiaoGuan(1, 10)->id, 10);
    // Stage 5 passes the check for 1 to 10 and is stopped by the second one, as chapter 2 has only
    // 3 stages.
    EXPECT_EQ(cache.ZevGetXiaoGuan(2, 5), nullptr); // cached chapter with fewer stages
    EXPECT_EQ(cache.ZevGetXiaoGuan(3, 1), nullptr);
}

TEST(ZevPVECacheTest, AStageUpdateCopiesIntoItsPlaceAndIgnoresAPlaceOutOfRange)
{
    ZevPVECache cache;
    cache.UpdateDaGuanDetails(List<Ref<ZevDaGuanDetail>>{Chapter(1, 3)});
    // Keeps the cached stage so that the update can be seen to write into it.
    const auto cached = cache.ZevGetXiaoGuan(1, 2);
    auto played = MakeRef<ZevXiaoGuan>();
    played->daguanID = 1;
    played->id = 2;
    played->star = 3;
    EXPECT_EQ(cache.ZevUpdateXiaoGuan(played), cached);
    EXPECT_EQ(cached->star, 3);

    LogCapture logs;
    // With 3 stages, 0 gives place -1 and 4 gives place 3, one past the end. The last value is the
    // smallest int32, which would overflow if 1 were taken from it in 32 bits; it is written as a
    // difference because 2147483648 does not fit an int.
    for (int32_t id : {0, 4, -2147483647 - 1})
    {
        auto stray = MakeRef<ZevXiaoGuan>();
        stray->daguanID = 1;
        stray->id = id;
        EXPECT_EQ(cache.ZevUpdateXiaoGuan(stray), nullptr);
    }
    EXPECT_EQ(cache.ZevFindDaGuanDetail(1)->xiaoGuans.Count(), 3u);
    auto unknownChapter = MakeRef<ZevXiaoGuan>();
    unknownChapter->daguanID = 9;
    unknownChapter->id = 1;
    // Stage 1 would be a valid place, so it is the unknown chapter 9 that makes the answer null.
    EXPECT_EQ(cache.ZevUpdateXiaoGuan(unknownChapter), nullptr);
}

TEST(ZevPVECacheTest, DetailsIntoAnEmptyCacheLeaveTheIndexAndLaterOnesUpdateIt)
{
    ZevPVECache cache;
    const auto entry = IndexEntry(1, 2);
    cache.daGuans.Add(entry);
    auto first = Chapter(1, 1);
    first->info->pass = true;
    // The cache is empty, so the chapter is appended and the index entry keeps pass as false,
    // although the chapter says true.
    cache.UpdateDaGuanDetails(List<Ref<ZevDaGuanDetail>>{first});
    EXPECT_FALSE(entry->pass);

    auto again = Chapter(1, 1);
    again->info->pass = true;
    again->info->difficulty = 7;
    // One chapter is cached by now, so this call takes the merging path, which writes the index
    // before the detail.
    cache.UpdateDaGuanDetails(List<Ref<ZevDaGuanDetail>>{again});
    EXPECT_TRUE(entry->pass);
    EXPECT_EQ(entry->difficulty, 2); // the index keeps its difficulty
    // The second object was copied into the first and not stored.
    EXPECT_EQ(cache.ZevFindDaGuanDetail(1), first);
    EXPECT_EQ(cache.daGuanDetails.Count(), 1u);
}

TEST(ZevPVECacheTest, AChapterInfoUpdatesTheIndexEvenWhenItsDetailIsNotCached)
{
    ZevPVECache cache;
    const auto entry = IndexEntry(4, 1);
    cache.daGuans.Add(entry);
    auto info = Info(4, true);
    info->boxStatusList = List<int32_t>{1, 0, 0};
    // Null says only that no detail was there to update; the index entry has changed all the same.
    EXPECT_EQ(cache.ZevUpdateDaGuanDetailInfo(info), nullptr);
    EXPECT_TRUE(entry->pass);
    EXPECT_TRUE(entry->boxStatusList.SameAs(info->boxStatusList));
    cache.ZevUpdateDaGuanIndex(Info(5, true)); // not in the index: nothing
    EXPECT_EQ(cache.daGuans.Count(), 1u);

    // This chapter arrives with pass false, so the true seen below can only come from the info
    // update.
    cache.UpdateDaGuanDetails(List<Ref<ZevDaGuanDetail>>{Chapter(4, 1)});
    const auto cachedInfo = cache.ZevFindDaGuanDetail(4)->info;
    // The answer is the info object already in the cache, not the one passed in.
    EXPECT_EQ(cache.ZevUpdateDaGuanDetailInfo(Info(4, true)), cachedInfo);
    EXPECT_TRUE(cachedInfo->pass);
}

TEST(ZevPVECacheTest, ChapterRewardsMergeByChapterAndClearEmptiesEverything)
{
    ZevPVECache cache;
    auto reward = MakeRef<ZevPveChapterRewardResp>();
    reward->daGuan = 2;
    cache.UpdatePveChapterRewards(List<Ref<ZevPveChapterRewardResp>>{reward});
    auto claimed = MakeRef<ZevPveChapterRewardResp>();
    claimed->daGuan = 2;
    claimed->status = 2;
    // The cached reward of chapter 2 is answered and takes status 2; `claimed` itself is not kept.
    EXPECT_EQ(cache.UpdatePveChapterReward(claimed), reward);
    EXPECT_EQ(reward->status, 2);

    cache.currentDaGuanIndex = 3;
    cache.daGuans.Add(IndexEntry(1, 0));
    cache.ZevClear();
    EXPECT_EQ(cache.currentDaGuanIndex, 0);
    // Null shows that the merged reward went away with the clear.
    EXPECT_EQ(cache.ZevFindPveChapterReward(2), nullptr);
    EXPECT_TRUE(cache.DaGuans().empty());
}

TEST(ZevExploreCacheTest, ALevelChangeLeavesTheRunningExplorationAndThePrice)
{
    ZevExploreCache cache;
    auto state = MakeRef<ZevInitExploreResp>();
    state->resp = MakeRef<ZevExploreResp>();
    state->exploreVisitMoney = 40;
    cache.ZevUpdateInitExploreResp(state);
    EXPECT_EQ(cache.resp, state);
    // Held to show that a level change leaves this object in place and that later progress is
    // copied into it.
    const auto running = state->resp;

    auto change = MakeRef<ZevChangeExploreLevelIdResp>();
    change->levelId = 3;
    change->weeklyWuJiang = Text("Zhang Fei");
    change->dailyWuJiangs = List<Text>{Text("Guan Yu")};
    // The argument's type picks the overload that changes only the two general fields and the
    // level.
    cache.ZevUpdateInitExploreResp(change);
    EXPECT_EQ(state->levelId, 3);
    EXPECT_TRUE(state->dailyWuJiangs.SameAs(change->dailyWuJiangs));
    EXPECT_EQ(state->resp, running);
    EXPECT_EQ(state->exploreVisitMoney, 40);

    auto progress = MakeRef<ZevExploreResp>();
    progress->status = 1;
    // An exploration is already there, so status 1 is copied into it and `progress` is not stored.
    cache.ZevUpdateExploreResp(progress);
    EXPECT_EQ(state->resp, running);
    EXPECT_EQ(running->status, 1);
}
} // namespace
} // namespace zev
