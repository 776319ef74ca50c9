/*
 * Exercises the challenge mode caches by feeding them hand-built records and reading the result
 * back through their finders and public members. The tests share one concern: whether an update
 * lands in the object already cached, is appended, or is ignored, and what each clear leaves
 * standing. Identity checks against a reference taken earlier tell an update in place from a
 * replaced object. The small builders at the top set just the fields that the lookups and
 * assertions use.
 */
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The single guard gives the battle reset something to revive on the floor; `fight` serves as the
// value that tells two records of one floor id apart.
Ref<ZevTongTianFloorItem> Floor(int32_t id, int32_t fight, bool guardDead = false)
{
    auto f = MakeRef<ZevTongTianFloorItem>();
    f->floorId = id;
    f->fight = fight;
    auto g = MakeRef<ZevZevTongTianGuardWuJiang>();
    g->wuJiangName = Text("guard");
    g->isDead = guardDead;
    f->wuJiangs.Add(g);
    return f;
}

// Chapter and stage id together address a stage, so both are set; `fight` shows whose values a
// lookup returned.
Ref<ZevHengSaoXiaoGuanInfo> HengSaoStage(int32_t daguan, int32_t id, int32_t fight)
{
    auto x = MakeRef<ZevHengSaoXiaoGuanInfo>();
    x->daguanId = daguan;
    x->id = id;
    x->fight = fight;
    return x;
}

// The name is the key in `bloodWuJiangs`, so two calls with one name and different losses stand
// for an older and a newer state of the same general.
Ref<ZevAlwaysAttackWuJiang> Blood(const char* name, int32_t loss)
{
    auto w = MakeRef<ZevAlwaysAttackWuJiang>();
    w->name = Text(name);
    w->bloodLoss = loss;
    return w;
}
} // namespace

TEST(ZevTongTianCacheTest, FloorsOfOneIdStayApartInAnEmptyCacheAndMergeInAFilledOne)
{
    ZevTongTianCache cache;
    // An empty cache does not merge within the incoming list, so both records of floor 3 stay and
    // the lookup answers the first, with 10.
    cache.ZevUpdateFloorItems(List<Ref<ZevTongTianFloorItem>>{Floor(3, 10), Floor(3, 20)});
    ASSERT_EQ(cache.floorItems.Count(), 2u);
    EXPECT_EQ(cache.ZevfindFloor(3)->fight, 10);

    ZevTongTianCache filled;
    // One floor is enough to make the cache a filled one, which switches the list update below to
    // merging.
    filled.ZevUpdateFloorItem(Floor(1, 1));
    // Held across the update to prove that floor 1 is changed in place.
    const Ref<ZevTongTianFloorItem> first = filled.ZevfindFloor(1);
    // Floor 3 is new and gets appended with 10, its repeat then merges into it and leaves 20, and
    // floor 1 merges into the cached object: three records in, two floors cached.
    filled.ZevUpdateFloorItems(List<Ref<ZevTongTianFloorItem>>{Floor(3, 10), Floor(3, 20), Floor(1, 5)});
    ASSERT_EQ(filled.floorItems.Count(), 2u);
    EXPECT_EQ(filled.ZevfindFloor(3)->fight, 20);
    EXPECT_EQ(filled.ZevfindFloor(1), first);
    EXPECT_EQ(first->fight, 5);
    EXPECT_EQ(filled.ZevfindFloor(9), nullptr);
}

TEST(ZevTongTianCacheTest, ClearingTheBattleRevivesTheGuardsOfEveryFloorAndKeepsTheFloors)
{
    ZevTongTianCache cache;
    // The ids have a gap and two of the floors are not the current one, so a reset that touched
    // just floor 2 or ran over consecutive ids would fail here.
    cache.ZevUpdateFloorItems(List<Ref<ZevTongTianFloorItem>>{Floor(1, 1, true), Floor(2, 1, true), Floor(5, 1, true)});
    auto info = MakeRef<ZevTongTianInfo>();
    info->currentFloor = 2;
    info->wuJiangs.Add(MakeRef<ZevTongTianWuJiangItem>());
    cache.ZevUpdateTongTianInfo(info);
    ASSERT_EQ(cache.info->wuJiangs.Count(), 1u);

    // Ends the run without ending the progress: the generals go and the guards revive, while
    // `currentFloor` and the three floors stay.
    cache.ZevclearBattleInfo();
    EXPECT_EQ(cache.info->wuJiangs.Count(), 0u);
    EXPECT_EQ(cache.info->currentFloor, 2);
    ASSERT_EQ(cache.floorItems.Count(), 3u);
    for (const auto& f : cache.floorItems)
        EXPECT_FALSE(f->wuJiangs[0]->isDead) << f->floorId;

    // The full clear, unlike the battle reset above, drops the floors too.
    cache.Zevclear();
    EXPECT_EQ(cache.floorItems.Count(), 0u);
}

TEST(ZevHengSaoCacheTest, OnlyChapterOneIsChangbanpoAndEveryOtherIdIsQixingguan)
{
    ZevHengSaoCache cache;
    auto pb = MakeRef<ZevHengSaoInitPB>();
    pb->changbanpo->info->id = 1;
    // Both chapters get a stage with id 4, so only the chapter choice decides whether a lookup
    // yields 100 or 200.
    pb->changbanpo->xiaoguans.Add(HengSaoStage(1, 4, 100));
    pb->qixingguan->info->id = 2;
    pb->qixingguan->xiaoguans.Add(HengSaoStage(2, 4, 200));
    cache.ZevUpdateAll(pb);

    // Compared by identity: the finder hands out the cached chapter info, not a copy.
    EXPECT_EQ(cache.ZevFindDaGuanInfo(1), cache.initPb->changbanpo->info);
    // 2 is the id stored in the chapter, while 0 and 7 match no stored id and still reach the same
    // chapter.
    for (int32_t id : {0, 2, 7})
    {
        EXPECT_EQ(cache.ZevFindDaGuanInfo(id), cache.initPb->qixingguan->info) << id;
        ASSERT_NE(cache.ZevFindXiaoGuanInfo(id, 4), nullptr) << id;
        EXPECT_EQ(cache.ZevFindXiaoGuanInfo(id, 4)->fight, 200) << id;
    }
    EXPECT_EQ(cache.ZevFindXiaoGuanInfo(1, 4)->fight, 100);

    auto info = MakeRef<ZevHengSaoDaGuanInfo>();
    // An update is routed by the same rule as a lookup, so id 7 changes qixingguan and leaves the
    // count of changbanpo at 0.
    info->id = 7;
    info->leaveCount = 3;
    cache.ZevUpdateDaGuanInfo(info);
    EXPECT_EQ(cache.initPb->qixingguan->info->leaveCount, 3);
    EXPECT_EQ(cache.initPb->changbanpo->info->leaveCount, 0);

    // Found through chapter id 0 and compared below with the result for id 2, which shows that
    // both name one cached stage.
    const Ref<ZevHengSaoXiaoGuanInfo> stage = cache.ZevFindXiaoGuanInfo(0, 4);
    cache.ZevUpdateXiaoGuanInfo(HengSaoStage(0, 4, 250));
    cache.ZevUpdateXiaoGuanInfo(HengSaoStage(0, 9, 999)); // not cached: nothing
    // A null update has to pass without effect, as the count and values checked below confirm.
    cache.ZevUpdateXiaoGuanInfo(nullptr);
    EXPECT_EQ(cache.ZevFindXiaoGuanInfo(2, 4), stage);
    EXPECT_EQ(stage->fight, 250);
    EXPECT_EQ(cache.initPb->qixingguan->xiaoguans.Count(), 1u);
    // Stage 4 of chapter 1 shares its id with the updated stage and must keep its 100.
    EXPECT_EQ(cache.ZevFindXiaoGuanInfo(1, 4)->fight, 100);
}

TEST(ZevQunXiongCacheTest, UncachedChaptersAndStagesChangeNothing)
{
    ZevQunXiongCache cache;
    auto chapter = MakeRef<ZevQunXiongDaGuanAll>();
    // Here chapters form a list searched by id, so an unknown id finds nothing, unlike in the
    // hengsao cache, where it falls to one of two fixed chapters.
    chapter->info->id = 3;
    auto stage = MakeRef<ZevQunXiongXiaoGuanInfo>();
    stage->daguanId = 3;
    stage->id = 2;
    chapter->xiaoguans.Add(stage);
    auto pb = MakeRef<ZevQunXiongInitPB>();
    pb->daGuans.Add(chapter);
    cache.ZevUpdateAll(pb);

    auto info = MakeRef<ZevQunXiongDaGuanInfo>();
    info->id = 3;
    info->leaveCount = 4;
    cache.ZevUpdateDaGuanInfo(info);
    auto other = MakeRef<ZevQunXiongDaGuanInfo>();
    // Chapter 8 is not cached, so the update is dropped and the later lookup still answers null.
    other->id = 8;
    cache.ZevUpdateDaGuanInfo(other);
    ASSERT_NE(cache.ZevFindDaGuanInfo(3), nullptr);
    EXPECT_EQ(cache.ZevFindDaGuanInfo(3)->leaveCount, 4);
    EXPECT_EQ(cache.ZevFindDaGuanInfo(8), nullptr);

    auto newer = MakeRef<ZevQunXiongXiaoGuanInfo>();
    newer->daguanId = 3;
    newer->id = 2;
    newer->star = 3;
    // Chapter 3 and stage 2 both match, so the cached stage takes the new star count.
    cache.ZevUpdateXiaoGuanInfo(newer);
    EXPECT_EQ(cache.ZevFindXiaoGuanInfo(3, 2)->star, 3);
    EXPECT_EQ(cache.ZevFindXiaoGuanInfo(3, 5), nullptr);
}

TEST(ZevAlwaysAttackCacheTest, ClearingTheGeneralsKeepsTheChaptersAndTheResetKeepsTheRun)
{
    ZevAlwaysAttackCache cache;
    auto info = MakeRef<ZevAlwaysAttackInfo>();
    info->currentDaGuan = 4;
    info->wuJiangs.Add(Text("a"));
    cache.ZevUpdateAlwaysAttackInfo(info);
    cache.ZevAddDaGuans(List<Ref<ZevAlwaysAttackDaGuanItem>>{MakeRef<ZevAlwaysAttackDaGuanItem>()});
    // The map holds one entry per name: "a" arrives with 1 and again with 7, so two entries remain
    // and the later loss wins.
    cache.ZevUpdateAlwaysAttackWuJiangs(List<Ref<ZevAlwaysAttackWuJiang>>{Blood("a", 1), Blood("b", 2), Blood("a", 7)});
    ASSERT_EQ(cache.bloodWuJiangs.Count(), 2u);
    EXPECT_EQ(FindIn(cache.bloodWuJiangs, Text("a"))->bloodLoss, 7);

    // Removes both traces of the generals, the blood states and the names in the run's info, but
    // not the chapters.
    cache.ZevClearWuJiangs();
    EXPECT_EQ(cache.bloodWuJiangs.Count(), 0u);
    EXPECT_EQ(cache.alwaysAttackInfo->wuJiangs.Count(), 0u);
    EXPECT_EQ(cache.daGuans.Count(), 1u);

    // Refills the map, so that the empty map after the full clear is the work of that clear and
    // not of the one before.
    cache.ZevUpdateAlwaysAttackWuJiang(Blood("c", 1));
    cache.ZevClear();
    EXPECT_EQ(cache.daGuans.Count(), 0u);
    EXPECT_EQ(cache.bloodWuJiangs.Count(), 0u);
    // The run's info outlives the reset, so its current chapter is still the 4 set at the start.
    EXPECT_EQ(cache.alwaysAttackInfo->currentDaGuan, 4);
}

TEST(ZevMoWangCacheTest, RewardRecordsAreReplacedAndTheResetKeepsTheEventState)
{
    ZevMoWangCache cache;
    // Taken before the update, so the check at the end covers both the update and the clear:
    // neither may put another object in its place.
    const Ref<ZevMoWangResp> resp = cache.resp;
    auto val = MakeRef<ZevMoWangResp>();
    val->startTime = 42;
    cache.ZevUpdateMoWangResp(val);
    auto r1 = MakeRef<ZevRewardRecord>();
    auto r2 = MakeRef<ZevRewardRecord>();
    cache.AddRewardRecords(List<Ref<ZevRewardRecord>>{r1, r2});
    // Despite the method's name the second list replaces the first; appending would have left
    // three records.
    cache.AddRewardRecords(List<Ref<ZevRewardRecord>>{r2});
    ASSERT_EQ(cache.rewards.Count(), 1u);
    EXPECT_EQ(cache.rewards[0], r2);

    cache.ZevClear();
    EXPECT_EQ(cache.rewards.Count(), 0u);
    EXPECT_EQ(cache.resp, resp);
    EXPECT_EQ(resp->startTime, 42);
}
} // namespace zev
