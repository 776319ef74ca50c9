/*
 * Checks the arena-side caches by feeding them small hand-built records and reading their public
 * fields back. Values alone are not enough here: comparing two Refs asks whether they are the same
 * object, so the tests show where a cache copies into its own record and where it takes or makes
 * another. Each test starts with a fresh cache, and its steps build on one another, so their order
 * matters.
 */
#include "gamedata/state/arena_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
Ref<FightSoulItem> Soul(int32_t id, int32_t type, int32_t star = 0, int32_t level = 0, int32_t exp = 0)
{
    auto s = MakeRef<FightSoulItem>();
    s->id = id;
    s->type = type;
    s->star = star;
    s->level = level;
    s->totalExp = exp;
    return s;
}

Ref<ZevFormation> Team(const char* name, const char* general)
{
    auto f = MakeRef<ZevFormation>();
    f->name = Text(name);
    f->wuJiangs = List<Text>{Text(general)};
    return f;
}
} // namespace

TEST(ZevFightSoulCacheTest, TypeSixComesFirstThenHigherStarHigherLevelAndSmallerExp)
{
    ZevFightSoulCache cache;
    // The three souls of type 6 lead: 5 has star 4, then 7 beats 2 by level 3 to 1 at equal star.
    // Among the rest 1 wins with star 5, then at star 3 soul 6 has level 10, and 4 precedes 3
    // because its exp of 10 is below 50.
    cache.ZevUpdateFightSouls(List<Ref<FightSoulItem>>{
        Soul(1, 2, 5, 1, 0), Soul(2, 6, 1, 1, 0), Soul(3, 2, 3, 9, 50), Soul(4, 2, 3, 9, 10), Soul(5, 6, 4, 0, 0),
        Soul(6, 2, 3, 10, 99), Soul(7, 6, 1, 3, 0)});
    // Seven souls go in and three of them have type 6; the expected size is the number of the
    // other four.
    EXPECT_EQ(cache.Zevsize(), 4);

    const auto sorted = cache.ZevgetFightSoulItems();
    std::vector<int32_t> ids;
    for (const auto& s : sorted)
        ids.push_back(s->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 7, 2, 1, 6, 4, 3}));
    ASSERT_EQ(cache.soulItems.Count(), 7u);
    EXPECT_EQ(cache.soulItems[0]->id, 5); // the cache itself is sorted
}

TEST(ZevFightSoulCacheTest, RemovingASoulTakesOnlyTheLastOfThatId)
{
    ZevFightSoulCache cache;
    const auto first = Soul(8, 1, 1);
    const auto second = Soul(8, 1, 2);
    cache.ZevUpdateFightSouls(List<Ref<FightSoulItem>>{first, Soul(3, 1), second});
    ASSERT_EQ(cache.soulItems.Count(), 3u); // an empty cache takes duplicates apart

    cache.ZevremoveFightSoul(8);
    ASSERT_EQ(cache.soulItems.Count(), 2u);
    // Both souls share id 8, so only the identity of the survivor shows which one was taken.
    EXPECT_EQ(cache.ZevfindFightSoul(8), first);
    cache.ZevremoveFightSoul(99);
    EXPECT_EQ(cache.soulItems.Count(), 2u);

    // The id is found, so star 7 is copied into `first` and the count stays at 2.
    cache.ZevUpdateFightSoul(Soul(8, 1, 7));
    cache.ZevUpdateFightSoul(nullptr);
    EXPECT_EQ(cache.soulItems.Count(), 2u);
    EXPECT_EQ(first->star, 7);
}

TEST(ZevWangZheCacheTest, FormationsOfEqualCountAreCopiedInPlaceAndOtherCountsRebuilt)
{
    ZevWangZheCache cache;
    // The next line reads through wangZheInfo and its info, so both must exist before a reply has
    // arrived.
    cache.ZevUpdateRank(12); // before any record
    EXPECT_EQ(cache.wangZheInfo->info->rank, 12);

    cache.ZevUpdateFormation(List<Ref<ZevFormation>>{Team("a", "Guan Yu"), Team("b", "Zhang Fei")});
    ASSERT_EQ(cache.wangZheInfo->formations.Count(), 2u);
    // Holds the first cached team so that the later checks can tell a copy into it from a new
    // object.
    const Ref<ZevFormation> slot0 = cache.wangZheInfo->formations[0];

    const auto given0 = Team("other", "Zhao Yun");
    cache.ZevUpdateFormation(List<Ref<ZevFormation>>{given0, Team("x", "Ma Chao")});
    ASSERT_EQ(cache.wangZheInfo->formations.Count(), 2u);
    EXPECT_EQ(cache.wangZheInfo->formations[0], slot0);
    EXPECT_NE(slot0, given0);
    EXPECT_EQ(slot0->wuJiangs[0], "Zhao Yun");

    // The cache holds 2 teams before the first pass and 1 before the second, so both passes meet a
    // different count.
    for (std::size_t count : {1u, 3u})
    {
        List<Ref<ZevFormation>> given = List<Ref<ZevFormation>>::New();
        for (std::size_t i = 0; i < count; ++i)
            given.Add(Team("n", "Huang Zhong"));
        cache.ZevUpdateFormation(given);
        ASSERT_EQ(cache.wangZheInfo->formations.Count(), count);
        for (std::size_t i = 0; i < count; ++i)
        {
            // Rebuilt teams are the cache's own copies: neither the given objects nor the slot
            // held from before.
            EXPECT_NE(cache.wangZheInfo->formations[i], given[i]);
            EXPECT_NE(cache.wangZheInfo->formations[i], slot0);
            EXPECT_EQ(cache.wangZheInfo->formations[i]->wuJiangs[0], "Huang Zhong");
        }
    }
}

TEST(ZevPVPCacheTest, NoFormationKeepsTheDefenceAndTheResetKeepsTheArenaState)
{
    ZevPVPCache cache;
    auto info = MakeRef<ZevPVPInfo>();
    info->rank = 30;
    info->formation = Team("d", "Lu Bu");
    cache.ZevUpdatePvpInfo(info);
    // Held across both updates: a null formation must leave it alone, and a real one must be
    // copied into it.
    const Ref<ZevFormation> defence = cache.pvpInfo->formation;
    cache.ZevUpdateFormation(nullptr);
    EXPECT_EQ(cache.pvpInfo->formation, defence);
    cache.ZevUpdateFormation(Team("e", "Diao Chan"));
    EXPECT_EQ(cache.pvpInfo->formation, defence);
    EXPECT_EQ(defence->wuJiangs[0], "Diao Chan");

    cache.ZevAddRewardRecords(List<Ref<ZevRewardRecord>>{MakeRef<ZevRewardRecord>()});
    cache.Clear();
    EXPECT_EQ(cache.rewards.Count(), 0u);
    EXPECT_EQ(cache.pvpInfo->rank, 30);
}
} // namespace zev
