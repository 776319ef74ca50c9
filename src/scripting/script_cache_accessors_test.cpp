// Cache accessors for scripts: bytes decode into the named record and the cache's own merge applies; the cached
// object survives; bytes that do not decode raise and change nothing.
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/zone.h"
#include "scripting/facade_script_testing.h"

#include <utility>

namespace zev
{
namespace
{
using CacheAccessorTest = testing::FacadeScriptTest;

// Each call builds a separate object, so a test can hold the cached stack and send another with
// the same id: a merge then shows in the held object, while a replacement would leave it
// unchanged.
Ref<ZevPackageItemInfo> Stack(const char* id, int32_t count)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(id);
    item->count = count;
    return item;
}

TEST_F(CacheAccessorTest, AnInventoryStackMergesIntoTheCachedOneAndAnEmptyOneLeaves)
{
    const auto cached = Stack("herb", 5);
    // The cache holds this very object and no copy, which is why the merged count can be read back
    // through cached below.
    testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{cached});

    SetRecordBytes("more", *Stack("herb", 9));
    // The count sent is a new total, not an amount to add: 5 becomes 9 and not 14. rawequal skips
    // metamethods, so "true" means the update returned the same script object that the lookup
    // gives.
    EXPECT_EQ(Run("local r = a:updatePackageItem(more) return tostring(rawequal(r, a:findPackageItem('herb')))"),
              "true");
    EXPECT_EQ(cached->count, 9); // merged into the cached stack, which stays
    EXPECT_EQ(facade->State().wuJCache->packageItems.Count(), 1u);

    // A count of 0 takes the stack out of the cache, so the update has no record to return and the
    // lookup finds none; the two nils join into "nilnil".
    SetRecordBytes("none", *Stack("herb", 0));
    EXPECT_EQ(Run("return tostring(a:updatePackageItem(none)) .. tostring(a:findPackageItem('herb'))"), "nilnil");
}

TEST_F(CacheAccessorTest, AnEmptyInventoryTakesABulkUpdateAsItIsEvenEmptyStacks)
{
    SetRecordBytes("zero", *Stack("herb", 0));
    // With nothing cached there is nothing to merge into, and the zero count that removes a cached
    // stack is kept here. The "10" is two answers side by side: a list length of 1, then a count
    // of 0.
    ASSERT_EQ(Run("local r = a:updatePackageItems({HttpAdapter.SerializerData('ZevPackageItemInfo', zero)}) "
                  "return #r .. tostring(a:findPackageItem('herb').count)"),
              "10");
}

TEST_F(CacheAccessorTest, ChapterDetailsTouchTheIndexOnlyWhenMerged)
{
    // The index entry and the detail share id 1, so a merge has an entry to mark as passed.
    auto index = MakeRef<ZevDaGuanIndex>();
    index->id = 1;
    facade->State().pveCache->daGuans.Add(index);
    ZevDaGuanDetail detail;
    detail.info = MakeRef<ZevDaGuanInfo>();
    detail.info->id = 1;
    detail.info->pass = true;
    SetRecordBytes("detail", detail);

    ASSERT_EQ(Run("a:updateDaGuanDetails({detail}) return 0"), "0"); // into an empty detail list
    EXPECT_FALSE(index->pass);
    ASSERT_EQ(facade->State().pveCache->daGuanDetails.Count(), 1u);
    // Held so that the second update can be seen to write into this object instead of putting a
    // new one in its place.
    const auto cachedDetail = facade->State().pveCache->daGuanDetails[0];

    ASSERT_EQ(Run("a:updateDaGuanDetails({detail}) return 0"), "0"); // merged this time
    EXPECT_TRUE(index->pass);
    EXPECT_EQ(facade->State().pveCache->daGuanDetails[0], cachedDetail);
    EXPECT_EQ(Run("return tostring(a:getXiaoGuan(1, 11))"), "nil");
}

TEST_F(CacheAccessorTest, HuntHorseBytesFillTheHuntHorseRecord)
{
    ZevHuntHorseInitResp horse;
    horse.money = 120;
    SetRecordBytes("horse", horse);
    ASSERT_EQ(Run("a:UpdateHuntHorseResp(horse) return 0"), "0");
    ASSERT_TRUE(facade->State().payCache->huntHorseInitResp);
    EXPECT_EQ(facade->State().payCache->huntHorseInitResp->money, 120);
    // Holding the pointer across the second update tells a copy into the same record from a new
    // record: money goes from 120 to 130 behind an unchanged pointer.
    const auto kept = facade->State().payCache->huntHorseInitResp;
    horse.money = 130;
    SetRecordBytes("horse", horse);
    ASSERT_EQ(Run("a:UpdateHuntHorseResp(horse) return 0"), "0");
    EXPECT_EQ(facade->State().payCache->huntHorseInitResp, kept); // copied into the cached one
    EXPECT_EQ(kept->money, 130);
}

TEST_F(CacheAccessorTest, TheCreateRoleGiftTakesBytesOrTheReceivedFlag)
{
    EXPECT_EQ(Run("return tostring(a:updateCreateRoleGift(true))"), "nil"); // nothing cached yet
    CreateRoleRewardResp gift;
    gift.nextTime = 50;
    SetRecordBytes("gift", gift);
    // The bytes have to come before the flag: they create the record on which the next call sets
    // allRecieved.
    ASSERT_EQ(Run("return a:updateCreateRoleGift(gift).nextTime"), "50");
    EXPECT_EQ(Run("return tostring(a:updateCreateRoleGift(true).allRecieved)"), "true");
    ASSERT_TRUE(facade->State().payCache->createRoleRewardResp);
    EXPECT_TRUE(facade->State().payCache->createRoleRewardResp->allRecieved);
}

TEST_F(CacheAccessorTest, TruncatedBytesRaiseAndLeaveTheCacheAsItWas)
{
    const auto cached = Stack("herb", 5);
    testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{cached});
    auto bytes = Serialize(*Stack("herb", 9));
    // Dropping the last byte leaves the last field unfinished, so the record can't be read to its
    // end.
    bytes.pop_back();
    SetBytes("cut", bytes);
    SetRecordBytes("good", ZevYaoShuiItem());
    // rfind with position 0 can match only at the start, so this is a prefix test: Run reports a
    // raised error as text that begins with "error: ".
    EXPECT_EQ(Run("a:updatePackageItem(cut) return 0").rfind("error: ", 0), 0u);
    // The good element stands first on purpose. If elements were stored as they decode, it would
    // already be in the cache when the second one fails.
    EXPECT_EQ(Run("a:updateYaoShuis({good, cut}) return 0").rfind("error: ", 0), 0u); // one bad element: none applied
    EXPECT_EQ(cached->count, 5);
    EXPECT_EQ(facade->State().wuJCache->packageItems.Count(), 1u);
    EXPECT_EQ(facade->State().wuJCache->yaoshuis.Count(), 0u);
}
TEST_F(CacheAccessorTest, TheFightSoulCountLeavesOutSoulsOfTypeSixAndChangesNothing)
{
    // The first pair names its type so that the plain braces after it can be read as pairs too.
    for (const auto& [id, type] : {std::pair{1, 6}, {2, 1}, {3, 2}})
    {
        auto soul = MakeRef<FightSoulItem>();
        soul->id = id;
        soul->type = type;
        facade->State().fightSoulCache->ZevUpdateFightSoul(soul);
    }
    EXPECT_EQ(Run("return a:fightSoulCacheSize()"), "2");
    EXPECT_EQ(Run("return #a:getFightSoulItems()"), "3") << "the count leaves the list as it was";
}
} // namespace
} // namespace zev
