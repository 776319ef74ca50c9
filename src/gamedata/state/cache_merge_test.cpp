/*
 * Pins down the merge templates on which the caches rest, using one record type with a CopyFrom
 * and one without. The checks look at which object is answered as well as at its values, because
 * code holding a cached record or list relies on that object staying in place. Null, absent and
 * self-given inputs are tried beside the normal ones, as the templates promise to ignore them.
 */
#include "gamedata/state/cache_merge.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace zev
{
namespace
{
// A record with its own copy operation, which (like many replies) leaves one member alone.
struct Rec
{
    int32_t id = 0;
    Text name;
    int32_t value = 0;
    int32_t kept = 0; // CopyFrom leaves it
    // CopyRecord looks for this member at compile time and prefers it to assignment, so `kept`
    // survives a merge.
    void CopyFrom(const Ref<Rec>& sou)
    {
        id = sou->id;
        name = sou->name;
        value = sou->value;
    }
};

// A record without one: it takes every member.
struct Plain
{
    int32_t id = 0;
    int32_t value = 0;
};

// The default name is not null, which the dictionary merge needs for a key; a test of the nameless
// case passes Text() itself.
Ref<Rec> MakeRec(int32_t id, int32_t value, Text name = Text("n"))
{
    auto r = MakeRef<Rec>();
    r->id = id;
    r->value = value;
    r->name = std::move(name);
    return r;
}

TEST(CacheMergeTest, ReplaceIntoTakesTheGivenObjectFirstThenCopiesIntoIt)
{
    Ref<Rec> field;
    const Ref<Rec> first = MakeRec(1, 10);
    EXPECT_EQ(ReplaceInto(field, first), first);
    // Marks the cached object. Plain assignment from `second` would set this back to 0, so a 7
    // afterwards proves that CopyFrom was used.
    first->kept = 7;

    const Ref<Rec> second = MakeRec(1, 20);
    EXPECT_EQ(ReplaceInto(field, second), first); // the cached object, with the new values
    EXPECT_EQ(first->value, 20);
    EXPECT_EQ(first->kept, 7);

    EXPECT_EQ(ReplaceInto(field, Ref<Rec>()), first); // no record given: unchanged
    EXPECT_EQ(first->value, 20);
}

TEST(CacheMergeTest, CopyIntoKeepsTheCacheOwnObjectAndARecordWithoutCopyFromTakesEveryMember)
{
    const Ref<Plain> field = MakeRef<Plain>();
    auto given = MakeRef<Plain>();
    given->id = 3;
    given->value = 4;
    EXPECT_EQ(CopyInto(field, given), field);
    EXPECT_EQ(field->id, 3);
    EXPECT_EQ(field->value, 4);
    EXPECT_EQ(CopyInto(field, Ref<Plain>()), field);
    EXPECT_EQ(field->value, 4);
}

TEST(CacheMergeTest, KeyedMergeCopiesIntoTheFirstOfTheKeyOrAppendsTheGivenObjectItself)
{
    auto list = List<Ref<Rec>>::New();
    const Ref<Rec> a = MakeRec(1, 1);
    const Ref<Rec> duplicate = MakeRec(1, 2);
    list.Add(a);
    // Added directly, since KeyedMerge would have folded this second record of id 1 into the
    // first.
    list.Add(duplicate);

    const Ref<Rec> update = MakeRec(1, 5);
    EXPECT_EQ(KeyedMerge(list, update, &Rec::id), a);
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(duplicate->value, 2);

    const Ref<Rec> fresh = MakeRec(9, 9);
    EXPECT_EQ(KeyedMerge(list, fresh, &Rec::id), fresh);
    EXPECT_EQ(list->back(), fresh);
    EXPECT_EQ(KeyedMerge(list, Ref<Rec>(), &Rec::id), nullptr);
    EXPECT_EQ(list.Count(), 3u);
}

TEST(CacheMergeTest, KeyedMergeIntoADictionaryKeysByNameAndDropsANamelessRecord)
{
    RecordMap<Rec> map;
    const Ref<Rec> a = MakeRec(1, 1, Text("Guan Yu"));
    EXPECT_EQ(KeyedMerge(map, a, &Rec::name), a);
    // The name is already known, so value 8 lands in `a` and the new record is not stored.
    EXPECT_EQ(KeyedMerge(map, MakeRec(2, 8, Text("Guan Yu")), &Rec::name), a);
    EXPECT_EQ(a->value, 8);
    EXPECT_EQ(FindIn(map, Text("guan yu")), nullptr); // ordinal, case-sensitive

    // Made before the merge that logs, so that the warning falls within its lifetime.
    LogCapture logs;
    EXPECT_EQ(KeyedMerge(map, MakeRec(3, 3, Text()), &Rec::name), nullptr);
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "without its name"));
}

TEST(CacheMergeTest, ListMergeIntoAnEmptyCacheTakesEveryElementDuplicatesIncluded)
{
    auto cached = List<Ref<Rec>>::New();
    const Ref<Rec> a = MakeRec(1, 1);
    const Ref<Rec> b = MakeRec(1, 2);
    // Emptiness is tested once before the loop, so `b` is appended although `a` with the same id
    // has just gone in.
    ListMerge(cached, List<Ref<Rec>>{a, b}, &Rec::id);
    ASSERT_EQ(cached.Count(), 2u);
    EXPECT_EQ(cached[0], a);
    EXPECT_EQ(cached[1], b);

    // Into a filled cache: merged by key, only new keys appended.
    const Ref<Rec> c = MakeRec(2, 3);
    ListMerge(cached, List<Ref<Rec>>{MakeRec(1, 7), c}, &Rec::id);
    ASSERT_EQ(cached.Count(), 3u);
    EXPECT_EQ(cached[0], a);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(cached[2], c);

    ListMerge(cached, cached, &Rec::id); // itself: nothing
    ListMerge(cached, List<Ref<Rec>>(), &Rec::id);
    EXPECT_EQ(cached.Count(), 3u);
}

TEST(CacheMergeTest, ReplaceListKeepsTheCachedListObjectAndIgnoresItselfOrNothing)
{
    auto cached = List<Ref<Rec>>::New();
    // Shares the list object with `cached`, so it shows the new content only if ReplaceList clears
    // and refills that object instead of binding another.
    const List<Ref<Rec>> held = cached; // a window's hold on the list
    cached.Add(MakeRec(1, 1));
    const Ref<Rec> b = MakeRec(2, 2);
    ReplaceList(cached, List<Ref<Rec>>{b});
    EXPECT_TRUE(held.SameAs(cached));
    ASSERT_EQ(held.Count(), 1u);
    EXPECT_EQ(held[0], b);

    ReplaceList(cached, cached);
    // A default-built list is null and changes nothing; an empty list made with New would clear
    // the cache.
    ReplaceList(cached, List<Ref<Rec>>());
    EXPECT_EQ(cached.Count(), 1u);
}

TEST(CacheMergeTest, SortByKeyComputesEachKeyOnceAndSortsEqualElementsAfterAnyShuffle)
{
    // The fixed seed gives the same number sequence on each run.
    std::mt19937 random(12345);
    std::vector<Ref<Rec>> items;
    // Values run from 0 to 6, so among 200 records at least 29 share one value.
    for (int32_t i = 0; i < 200; ++i)
        items.push_back(MakeRec(i, static_cast<int32_t>(random() % 7))); // many equal keys
    for (int round = 0; round < 5; ++round)
    {
        std::shuffle(items.begin(), items.end(), random);
        List<Ref<Rec>> list(items);
        int calls = 0;
        SortByKey(list,
                  [&](const Rec& r)
                  {
                      ++calls;
                      // Negating the value turns the ascending sort into a descending one: 6 gives
                      // -6 and comes before 0.
                      return -r.value;
                  });
        // One call for each record; computing keys inside the comparison would give a higher
        // count.
        EXPECT_EQ(calls, 200);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                                   [](const Ref<Rec>& x, const Ref<Rec>& y) { return x->value > y->value; }));
        // The sort moves Refs out of a temporary vector, so this checks that no record was lost or
        // doubled on the way.
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), items.begin()));
    }
}
} // namespace
} // namespace zev
