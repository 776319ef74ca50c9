/*
 * Exercises the in-memory cache of a player's generals, bag, shops, legion techs and forge weapons
 * through its update, look-up, sort and clear calls. Most tests start from a fixture with a fresh
 * cache, feed messages in, and then compare object identity as well as contents, because an update
 * of a known name must fill the cached object instead of replacing it. The sort tests compare the
 * result with hand-written orders and with a separately computed rank. The bag test at the end
 * applies a long random mix of changes and checks the look-up against a plain walk of the list
 * after each one.
 */
#include "engine/base/log.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace zev
{
namespace
{
Ref<WuJiangBase> General(std::string name, bool owned, int32_t star = 0)
{
    auto w = MakeRef<WuJiangBase>();
    w->name = Text(std::move(name));
    w->isWuJiang = owned;
    w->star = star;
    return w;
}

// Keeps list order and duplicates, so comparing the result checks the order and the count
// together.
std::vector<std::string> Names(const ZevWuJiangCache& cache)
{
    std::vector<std::string> names;
    for (const auto& w : cache.wuJiangs)
        names.push_back(w->name.str());
    return names;
}

class ZevWuJiangCacheTest : public ::testing::Test
{
protected:
    // Adds through the merging update, so the name has to be new for the list to grow. The fight
    // value is also noted in `fights`, which gives a later check a source other than the general
    // itself.
    void AddGeneral(const std::string& name, bool owned, int32_t fight, int32_t star)
    {
        fights[name] = fight;
        auto general = General(name, owned, star);
        general->fight = fight;
        cache.ZevUpdateWuJiangInfo(general);
    }

    ZevWuJiangCache cache;
    std::map<std::string, int32_t> fights;
};

TEST_F(ZevWuJiangCacheTest, SortPutsFormationSlotsFirstThenOwnedThenFightThenStar)
{
    AddGeneral("A", true, 100, 3);
    AddGeneral("B", true, 200, 1);
    AddGeneral("C", false, 999, 9);
    AddGeneral("D", true, 100, 5);
    AddGeneral("E", false, 1, 0); // slot 1
    AddGeneral("F", true, 50, 0); // slot 0, weaker than E's formation rank cannot matter
    // F stands before E here, so both lead in that order, although F has 50 fight and E is not
    // even owned.
    cache.formation->wuJiangs = List<Text>{Text(""), Text("F"), Text("E")};

    struct Case
    {
        bool battledFirst;
        std::vector<std::string> want;
    };
    // With the flag set, F and E come first, then the owned B (200), then D and A, which tie at
    // 100 and are split by star 5 against 3. C is last despite its 999 because it is not owned.
    // Without the flag, F falls back among the owned by its 50, and C (999) precedes E (1).
    const Case cases[] = {
        {true, {"F", "E", "B", "D", "A", "C"}},
        {false, {"B", "D", "A", "F", "C", "E"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.battledFirst);
        // Both cases sort the same cache, so the second starts from the order the first left
        // behind. The result must depend on the flag and the values, not on the earlier order.
        cache.ZevSort(c.battledFirst);
        EXPECT_EQ(Names(cache), c.want);
    }
    // The index holds the same objects after a sort.
    for (const auto& w : cache.wuJiangs)
        EXPECT_EQ(cache.ZevFindWuJiangInfo(w->name), w);
}

TEST_F(ZevWuJiangCacheTest, SortWithAnEmptyFormationOrdersAsWithoutIt)
{
    AddGeneral("A", true, 10, 1);
    AddGeneral("B", false, 30, 1);
    AddGeneral("C", true, 20, 1);
    cache.ZevSort(false);
    const auto plain = Names(cache);
    // The flag must change nothing when no general holds a slot: C (20) and A (10) are owned and
    // precede B, whose 30 does not help it.
    cache.ZevSort(true);
    EXPECT_EQ(Names(cache), plain);
    EXPECT_EQ(plain, (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(ZevWuJiangCacheTest, SortIsAStrictWeakOrderOverShuffledEqualGenerals)
{
    std::mt19937 random(7);
    // Four fight values, three stars and two ownership states give only 24 combinations for 300
    // generals, so ties are plentiful and a comparator that ranks equals before each other would
    // be exposed. The order in which the random arguments are evaluated is unspecified, so the
    // values may differ between compilers; the checks below do not depend on them.
    for (int32_t i = 0; i < 300; ++i)
        AddGeneral("G" + std::to_string(i), random() % 2 == 0, static_cast<int32_t>(random() % 4),
                   static_cast<int32_t>(random() % 3));
    cache.formation->wuJiangs = List<Text>{Text("G3"), Text("G1"), Text("G2")};
    // A second statement of the sort order, as a tuple in which smaller means earlier. A general
    // in the formation is ranked by its slot alone; `find` returning the end gives a slot equal to
    // the size, which means it is not in the formation.
    const auto rank = [this](const Ref<WuJiangBase>& w)
    {
        const auto& f = *cache.formation->wuJiangs;
        const auto slot = std::find(f.begin(), f.end(), w->name) - f.begin();
        if (slot < static_cast<std::ptrdiff_t>(f.size()))
            return std::tuple<int, int64_t, int, int, int>{0, slot, 0, 0, 0};
        // Fight and star are negated so that larger values come first: an owned general with fight
        // 3 and star 2 ranks as {1, 0, 0, -3, -2}, ahead of {1, 0, 0, -2, -2}.
        return std::tuple<int, int64_t, int, int, int>{1, 0, w->isWuJiang ? 0 : 1, -fights[w->name.str()], -w->star};
    };
    for (int round = 0; round < 4; ++round)
    {
        std::shuffle(cache.wuJiangs->begin(), cache.wuJiangs->end(), random);
        cache.ZevSort(true);
        // Checks the ranks and not an exact list of names, since generals with equal ranks may
        // land in either order.
        EXPECT_TRUE(std::is_sorted(cache.wuJiangs.begin(), cache.wuJiangs.end(),
                                   [&](const auto& x, const auto& y) { return rank(x) < rank(y); }));
        EXPECT_EQ(Names(cache).front(), "G3");
    }
}

// Merging appends without sorting again: C's 99 would put it first, yet it stays last until the
// next sort.
TEST_F(ZevWuJiangCacheTest, AGeneralMergedAfterASortStaysAtTheEnd)
{
    AddGeneral("A", true, 1, 1);
    AddGeneral("B", true, 2, 1);
    cache.ZevSort(false);
    AddGeneral("C", true, 99, 1);
    EXPECT_EQ(Names(cache), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(ZevWuJiangCacheTest, UpdatesHandOutTheCachedGeneralAndAnEmptyCacheTakesTheListWhole)
{
    const auto a = General("A", true);
    const auto twin = General("A", false);
    cache.ZevUpdateWuJiangs(List<Ref<WuJiangBase>>{a, twin}); // taken whole: both, the index holds the first
    EXPECT_EQ(cache.wuJiangs.Count(), 2u);
    EXPECT_EQ(cache.ZevFindWuJiangInfo(Text("A")), a);

    const auto update = General("A", false, 4);
    EXPECT_EQ(cache.ZevUpdateWuJiangInfo(update), a);
    EXPECT_EQ(a->star, 4);
    // The cache is no longer empty, so this list is merged: A's values go into the first A, B is
    // appended, and the twin stays, which makes three.
    cache.ZevUpdateWuJiangs(List<Ref<WuJiangBase>>{General("A", true, 5), General("B", true)});
    EXPECT_EQ(cache.wuJiangs.Count(), 3u);
    EXPECT_EQ(a->star, 5);
    EXPECT_EQ(cache.ZevUpdateWuJiangInfo(nullptr), nullptr);
}

TEST_F(ZevWuJiangCacheTest, ADetailMakesASoulOnlyGeneralOwnedAndKillNumNeedsACachedDetail)
{
    const auto soul = General("Zhao Yun", false);
    cache.ZevUpdateWuJiangInfo(soul);
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text("Zhao Yun");
    // The first detail for a name is cached as it is and handed back. It also flips the existing
    // summary to owned, without adding a second entry.
    EXPECT_EQ(cache.ZevUpdateWuJiangDetail(detail), detail);
    EXPECT_TRUE(soul->isWuJiang);
    EXPECT_EQ(cache.wuJiangs.Count(), 1u);

    auto again = MakeRef<ZevWuJiang>();
    again->name = Text("Zhao Yun");
    EXPECT_EQ(cache.ZevUpdateWuJiangDetail(again), detail); // the cached detail

    // No summary exists under this name, so the detail has to bring one into being, already owned.
    auto newcomer = MakeRef<ZevWuJiang>();
    newcomer->name = Text("Ma Chao");
    cache.ZevUpdateWuJiangDetail(newcomer);
    ASSERT_NE(cache.ZevFindWuJiangInfo(Text("Ma Chao")), nullptr);
    EXPECT_TRUE(cache.ZevFindWuJiangInfo(Text("Ma Chao"))->isWuJiang);

    const auto onlySummary = General("Huang Zhong", false);
    cache.ZevUpdateWuJiangInfo(onlySummary);
    // A kill count for a general with only a summary is dropped; it must not create a detail or
    // mark the general as owned.
    cache.ZevUpdateWuJiangKillNum(Text("Huang Zhong"), 9);
    EXPECT_EQ(cache.ZevFindWuJiangDetail(Text("Huang Zhong")), nullptr);

    cache.ZevUpdateWuJiangKillNum(Text("Zhao Yun"), 41);
    EXPECT_EQ(detail->killNum, 41);
    EXPECT_FALSE(onlySummary->isWuJiang);
}

TEST_F(ZevWuJiangCacheTest, InventoryRemovesACountOfZeroOrLessAndMergesTheRest)
{
    const auto item = [](std::string id, int32_t count)
    {
        auto i = MakeRef<ZevPackageItemInfo>();
        i->itemId = Text(std::move(id));
        i->count = count;
        return i;
    };
    const auto potion = item("potion", 3);
    cache.ZevUpdatePackageItems(List<Ref<ZevPackageItemInfo>>{potion, item("scroll", 1)});
    // The count is replaced, not added: 3 becomes 8, not 11. The returned object is the stack
    // cached first.
    EXPECT_EQ(cache.ZevUpdatePackageItem(item("potion", 8)), potion);
    EXPECT_EQ(potion->count, 8);
    EXPECT_EQ(cache.ZevUpdatePackageItem(item("scroll", 0)), nullptr);
    EXPECT_EQ(cache.ZevFindPackageItem(Text("scroll")), nullptr);
    // Within one batch, the negative count removes the potion and the gem is appended, so the gem
    // ends up alone at index 0.
    cache.ZevUpdatePackageItems(List<Ref<ZevPackageItemInfo>>{item("potion", -1), item("gem", 2)});
    ASSERT_EQ(cache.packageItems.Count(), 1u);
    EXPECT_EQ(cache.packageItems[0]->itemId, "gem");
}

TEST_F(ZevWuJiangCacheTest, AGoodOfAnUnknownShopIsDroppedWithALog)
{
    auto shop = MakeRef<StoreResp>();
    shop->typeId = Text("jjc");
    cache.ZevUpdateStoreResp(shop);
    auto good = MakeRef<StoreItem>();
    good->typeId = Text("jjc");
    good->id = 4;
    EXPECT_EQ(cache.ZevUpdateStoreItem(good), good);
    EXPECT_EQ(shop->items.Count(), 1u);

    auto stray = MakeRef<StoreItem>();
    stray->typeId = Text("legion");
    // The capture has to exist before the call, or the warning would be missed.
    LogCapture logs;
    EXPECT_EQ(cache.ZevUpdateStoreItem(stray), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "legion"));
    EXPECT_EQ(cache.storeResps.Count(), 1u);
}

TEST_F(ZevWuJiangCacheTest, KillItemsKeepTheirListForAnEmptyOneAndTechsAppendNewTypes)
{
    auto kill = List<Ref<ZevYaoShuiItem>>{MakeRef<ZevYaoShuiItem>()};
    EXPECT_TRUE(cache.ZevUpdateWuJiangKillItems(kill).SameAs(kill));
    // An empty list leaves the held one in place, and the call returns that held list.
    EXPECT_TRUE(cache.ZevUpdateWuJiangKillItems(List<Ref<ZevYaoShuiItem>>::New()).SameAs(kill));

    cache.ZevupdateLegionTechInfo(Text("atk"), 3, 0.5);
    const auto tech = cache.ZevfindLegionTechInfo(Text("atk"));
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->level, 3);
    EXPECT_EQ(tech->addVal, 0.5);
    // The second update of the same type writes into the existing entry, so the pointer taken
    // earlier sees level 4.
    cache.ZevupdateLegionTechInfo(Text("atk"), 4, 1.0);
    EXPECT_EQ(cache.ZevfindLegionTechInfo(Text("atk")), tech);
    EXPECT_EQ(tech->level, 4);
}

TEST_F(ZevWuJiangCacheTest, ActivityAndForgeLookUpsFindNothingWhereNothingIsCached)
{
    EXPECT_EQ(cache.FindActivityItem(Text("")), nullptr);
    auto item = MakeRef<ActivityItem>();
    item->wuJiang = Text("Lu Bu");
    // The look-up goes backwards: it finds the entry whose next id is the one asked for. Asking
    // for 2 gives this entry, while nothing leads to 1.
    auto first = MakeRef<ActivityXiaoGuan>();
    first->guanqiaId = 1;
    first->nextGuanQiaId = 2;
    item->xiaoGuans.Add(first);
    cache.UpdateActivityItem(item);
    EXPECT_EQ(cache.FindLastActivityXiaoguan(Text("Lu Bu"), 2), first);
    EXPECT_EQ(cache.FindLastActivityXiaoguan(Text("Lu Bu"), 1), nullptr);

    // The forge list holds no weapon of this general, so the update is dropped and not appended.
    auto weapon = MakeRef<ExclusiveWeapon>();
    weapon->wuJiangName = Text("Lu Bu");
    cache.ZevUpdateExclusiveWeapon(weapon);
    EXPECT_EQ(cache.exclusiveForgeInfo->exclusiveWeapons.Count(), 0u);
}

TEST_F(ZevWuJiangCacheTest, AWeaponUpdateFillsTheCachedWeaponAndItsOwnAttributeList)
{
    auto held = MakeRef<ExclusiveWeapon>();
    held->wuJiangName = Text("Lu Bu");
    cache.exclusiveForgeInfo->exclusiveWeapons.Add(held);
    // Keeps a handle on the list itself, so the check below can tell filling it in place from
    // swapping in the reply's list.
    const auto heldList = held->exclusiveAttributes;

    auto reply = MakeRef<ExclusiveWeapon>();
    reply->wuJiangName = Text("Lu Bu");
    reply->weaponState = 2;
    // 3 << 32 is 12884901888, whose low 32 bits are all zero, so passing it through a 32-bit field
    // would turn it into 0.
    reply->forgeRestTime = int64_t{3} << 32;
    reply->exclusiveAttributes.Add(MakeRef<ExclusiveAttributeItem>());
    cache.ZevUpdateExclusiveWeapon(reply);

    ASSERT_EQ(cache.exclusiveForgeInfo->exclusiveWeapons.Count(), 1u);
    EXPECT_EQ(cache.exclusiveForgeInfo->exclusiveWeapons[0], held);
    EXPECT_EQ(held->weaponState, 2);
    EXPECT_EQ(held->forgeRestTime, int64_t{3} << 32);
    EXPECT_TRUE(held->exclusiveAttributes.SameAs(heldList));
    ASSERT_EQ(held->exclusiveAttributes.Count(), 1u);
    EXPECT_EQ(held->exclusiveAttributes[0], reply->exclusiveAttributes[0]);
}

TEST(ZevSortExclusiveWeaponTest, OrdersTheForgeWeaponsByState)
{
    const auto weapon = [](int32_t state, int32_t exp)
    {
        auto w = MakeRef<ExclusiveWeapon>();
        w->weaponState = state;
        w->currentQuenchingExp = exp;
        return w;
    };
    auto list = List<Ref<ExclusiveWeapon>>{weapon(-2, 0), weapon(0, 0), weapon(3, 0), weapon(0, 5), weapon(1, 0)};
    ZevSortExclusiveWeapon(list);
    // The experience is recorded too, because two of the weapons share state 0 and would look
    // alike by state alone.
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& w : list)
        got.emplace_back(w->weaponState, w->currentQuenchingExp);
    // A weapon being quenched (state 0 with experience) stays ahead of state 1.
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {0, 5}, {1, 0}, {0, 0}, {-2, 0}}));
}

TEST_F(ZevWuJiangCacheTest, ClearEmptiesThePlayerButKeepsFormationSkillsBossForgeLimitsAndRefreshTimes)
{
    AddGeneral("A", true, 1, 1);
    cache.formation->wuJiangs = List<Text>{Text("A")};
    cache.formation->wiseSkillIds = List<Text>{Text("fire")};
    cache.formation->bossID = Text("boss");
    // Held so that the check after the clear proves the same formation object was emptied of its
    // generals, not exchanged for a new one.
    const auto formation = cache.formation;
    cache.exclusiveForgeInfo->limitNum = 6;
    cache.exclusiveForgeInfo->exclusiveWeapons.Add(MakeRef<ExclusiveWeapon>());
    cache.ZevUpdateStoreRefreshItems(List<Ref<StoreRefreshItem>>{MakeRef<StoreRefreshItem>()});
    cache.activityPveInitResp = MakeRef<ActivityPveInitResp>();
    auto lz = MakeRef<ZevLieZhuanItem>();
    lz->wuJiang = Text("A");
    cache.ZevUpdateLieZhuanItem(lz);

    cache.ZevClear();
    EXPECT_EQ(cache.wuJiangs.Count(), 0u);
    EXPECT_EQ(cache.ZevFindWuJiangInfo(Text("A")), nullptr);
    EXPECT_EQ(cache.ZevFindLieZhuanItem(Text("A")), nullptr);
    EXPECT_EQ(cache.formation, formation);
    EXPECT_EQ(cache.formation->wuJiangs.Count(), 0u);
    EXPECT_EQ(cache.formation->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(cache.formation->bossID, "boss");
    EXPECT_EQ(cache.exclusiveForgeInfo->limitNum, 6);
    EXPECT_EQ(cache.exclusiveForgeInfo->exclusiveWeapons.Count(), 0u);
    EXPECT_EQ(cache.storeRefreshItems.Count(), 1u);
    EXPECT_NE(cache.activityPveInitResp, nullptr);
}
} // namespace

// Every path that changes the bag (the updates, and a stack added to or taken from the list directly, or a new
// list), in a long seeded mix: after each step the look-up by name answers what a walk of the list in order
// answers (the first stack of the name, or none).
TEST_F(ZevWuJiangCacheTest, BagLookUpByNameAgreesWithTheListAfterEveryKindOfChange)
{
    const std::string names[] = {"potion", "scroll", "gem", "box_1", "soul_a"};
    std::mt19937 random(87);
    // Gives 0 to n - 1, so n must be positive; the erase below therefore tests the count first.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto stack = [&](int32_t count)
    {
        auto i = MakeRef<ZevPackageItemInfo>();
        i->itemId = Text(names[pick(5)]);
        i->count = count;
        return i;
    };
    for (int step = 0; step < 3000; ++step)
    {
        // A reference to the cache's own list, so the direct changes below, and even the
        // assignment of a new list, bypass the update calls.
        auto& bag = cache.packageItems;
        switch (pick(8))
        {
        case 0:
        case 1:
        // Counts run from -1 to 2, so about half of these updates remove a stack and the rest add
        // or refill one.
        case 2: cache.ZevUpdatePackageItem(stack(pick(4) - 1)); break;
        case 3:
        {
            // Into an empty bag a list is taken whole, a name twice included.
            List<Ref<ZevPackageItemInfo>> given{stack(1 + pick(3)), stack(1 + pick(3)), stack(pick(3) - 1)};
            cache.ZevUpdatePackageItems(given);
            break;
        }
        case 4: bag.Add(stack(1)); break; // straight into the list, as a fixture does
        // May remove the first of two stacks with one name, after which the look-up has to answer
        // with the second.
        case 5:
            if (bag.Count() > 0)
                bag->erase(bag->begin() + pick(static_cast<int>(bag.Count())));
            break;
        // Clearing happens in only about one step of 32, which leaves the bag time to grow between
        // clears.
        case 6:
            if (pick(4) == 0)
                cache.ZevClear();
            break;
        case 7:
            // The new list is either empty or a clone, so a look-up that remembers positions must
            // notice the change of list even when the count is unchanged.
            if (pick(4) == 0)
                bag = pick(2) == 0 ? List<Ref<ZevPackageItemInfo>>::New() : bag.Clone();
            break;
        }
        for (const auto& name : names)
        {
            Ref<ZevPackageItemInfo> walked;
            for (const auto& e : bag)
                if (e && e->itemId == Text(name))
                {
                    walked = e;
                    break;
                }
            // Stops at the first disagreement and reports the step, since the seeded sequence
            // leads back to the change that caused it.
            ASSERT_EQ(cache.ZevFindPackageItem(Text(name)), walked) << "step " << step << ", " << name;
        }
    }
}
} // namespace zev
