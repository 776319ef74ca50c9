/*
 * Tests the inventory calls against a facade whose server is played by the test. Requests are sent
 * by running a frame, answered by hand, and then judged by what the caches hold and what the
 * callback received. Calls answered from the caches are checked without a frame. Two neighbours
 * that share these caches are tested here too: the weapon forge state and several red dots. The
 * fixture's helpers build stacks and generals, and the tests change the cached records directly to
 * move from one state to the next.
 */
#include "api/api_testing.h"
#include "api/city/hint_checks.h"
#include "api/city/inventory_api.h"
#include "api/destiny_hooks.h"
#include "api/facade_fields.h"
#include "api/generals/forge_api.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <map>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class InventoryApiTest : public FacadeTest
{
protected:
    // Makes a loose record. It counts as held once a test adds it to packageItems, and it also
    // serves as an entry in a server reply.
    Ref<ZevPackageItemInfo> Stack(const char* id, int32_t count, int32_t kind = 0)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        item->itemType = kind;
        return item;
    }
    // Goes through the cache's own update and returns the record the cache gives back, not the
    // local one. Tests rely on this: they change the returned general and expect the checks to see
    // it.
    Ref<WuJiangBase> General(const char* name, bool owned, int32_t souls, int32_t jiangling)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = owned;
        general->soulCount = souls;
        general->jianglingCount = jiangling;
        // A fixed price, so a test can see that it is carried over to the stack made from the
        // general.
        general->price = 8;
        return FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangInfo(general);
    }
    ZevWuJiangCache& Cache() { return *FacadeState(*wrapper).wuJCache; }
};
} // namespace

// Also shows that a general who is not owned still contributes his jiangling, while the list of
// names leaves him out.
TEST_F(InventoryApiTest, ListsStacksThenSoulsThenJiangling)
{
    Cache().packageItems.Add(Stack("item_a", 2));
    Cache().packageItems.Add(Stack("item_empty", 0));
    General("wujiang_a", true, 3, 0);
    General("wujiang_b", false, 0, 4);
    std::vector<std::string> ids;
    ZevlistPackageItems(
        *wrapper,
        [&](const Ref<ZevPackagePlayerItems>& all)
        {
            // Packs id, count and kind into one string, so a single comparison covers content and
            // order: "soul_wujiang_ax3k5" is three souls of wujiang_a with kind 5.
            for (const auto& item : all->items)
                ids.push_back(item->itemId.str() + "x" + std::to_string(item->count) + "k" +
                              std::to_string(item->itemType));
        },
        nullptr);
    // Compared without running a frame, because the list is delivered during the call. The stack
    // of 0 must not appear.
    EXPECT_EQ(ids, (std::vector<std::string>{"item_ax2k0", "soul_wujiang_ax3k5", "jiangling_wujiang_bx4k7"}));
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_a")), 2);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_none")), 0);
    EXPECT_EQ(GetAllWuJiangNames(*wrapper).Count(), 1u);
}

TEST_F(InventoryApiTest, UseFoldsTheReplyBeforeTheCallerSeesIt)
{
    const auto held = Stack("box_a", 1);
    Cache().packageItems.Add(held);
    Cache().packageItems.Add(Stack("item_b", 5));
    Ref<ZevPackageResp> seen;
    ZevuseItem(
        *wrapper, Text("box_a"), true, [&](const Ref<ZevPackageResp>& r) { seen = r; }, nullptr, 3, Text("reward_x"));
    // The request goes out with the frame, so the server has nothing to look at before it.
    Frame();
    auto sent = server->Open("useItem");
    ASSERT_TRUE(sent);
    // The cast is unchecked and holds because the entry was looked up under the name of the use
    // request.
    const auto* req = static_cast<const ZevPackageUseItem*>(sent->message.get());
    EXPECT_TRUE(req->isBatchUse);
    EXPECT_EQ(req->useCount, 3);
    EXPECT_EQ(req->rewardName, "reward_x");
    auto reply = MakeRef<ZevPackageResp>();
    reply->success = true;
    // A count of 0 in a reply removes the stack, so the lookup below finds nothing, while item_b
    // is set to 9 rather than raised by 9.
    reply->items.Add(Stack("box_a", 0));
    reply->items.Add(Stack("item_b", 9));
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->silver = 77;
    server->Reply("useItem", reply);
    // Compares references: the caller gets the reply object itself, not a copy.
    ASSERT_EQ(seen, reply);
    EXPECT_FALSE(Cache().ZevFindPackageItem(Text("box_a")));
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_b")), 9);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 77);
}

TEST_F(InventoryApiTest, SellPassesTheSuccessFlagAndSellItemsLeavesTheGenerals)
{
    std::vector<bool> results;
    ZevsellItem(
        *wrapper, Text("item_a"), 4, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frame();
    // `success` is left at its default, which the caller must receive as false.
    auto refused = MakeRef<ZevPackageResp>();
    server->Reply("sellItem", refused);
    auto sold = MakeRef<ZevPackageResp>();
    sold->success = true;
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_z");
    // The reply names a general on purpose. The bulk sale must ignore him, so the cache still does
    // not know him at the end.
    sold->infos.Add(general);
    ZevsellItems(
        *wrapper, nullptr, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frames(2);
    server->Reply("sellItems", sold);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Cache().ZevFindWuJiangInfo(Text("wujiang_z")));
}

// The first call has to ask the server. Once the cached state holds a weapon, a second call must
// be answered from it.
TEST_F(InventoryApiTest, ForgeStateComesFromTheCacheOnceItHoldsWeapons)
{
    int answers = 0;
    ZevSendExclusiveForgeReq(*wrapper, [&](const Ref<ExclusiveForgeResp>&) { ++answers; });
    Frame();
    auto reply = MakeRef<ExclusiveForgeResp>();
    // One weapon is enough to make the cached state count as filled.
    reply->exclusiveWeapons.Add(MakeRef<ExclusiveWeapon>());
    server->Reply("ExclusiveForge", reply);
    EXPECT_EQ(Cache().exclusiveForgeInfo, reply);
    // Adds 1 only if the very reply object from before comes back. With the first answer that
    // makes 2, reached without another frame, and the server has still seen one request.
    ZevSendExclusiveForgeReq(*wrapper, [&](const Ref<ExclusiveForgeResp>& r) { answers += r == reply ? 1 : 0; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server->Count("ExclusiveForge"), 1);
}

TEST_F(InventoryApiTest, RedDotsReadTheCaches)
{
    EXPECT_FALSE(ZevHasBox(*wrapper));
    // A box stack of 0 is present but must not light the dot.
    Cache().packageItems.Add(Stack("box_empty", 0));
    EXPECT_FALSE(ZevHasBox(*wrapper));
    Cache().packageItems.Add(Stack("box_gold", 1));
    EXPECT_TRUE(ZevHasBox(*wrapper));

    FacadeState(*wrapper).sysInfo = MakeRef<ZevSysInfo>();
    FacadeState(*wrapper).sysInfo->showWuJiangs.Add(Text("wujiang_s"));
    const auto shown = General("wujiang_s", false, 9, 0);
    // Ten souls are needed to recruit him. He starts with 9, and the tenth one below lights the
    // dot.
    shown->soulRescruit = 10;
    EXPECT_FALSE(ZevHasZhaoXiang(*wrapper));
    shown->soulCount = 10;
    EXPECT_TRUE(ZevHasZhaoXiang(*wrapper));
    shown->isWuJiang = true; // owned already
    EXPECT_FALSE(ZevHasZhaoXiang(*wrapper));

    EXPECT_FALSE(ZevHasLookFor(*wrapper));
    // Flag and count are both needed: the flag says that a silver recruit is free, the count that
    // a try is left.
    FacadeFields(*wrapper).lookForInit->isSilverFree = true;
    FacadeFields(*wrapper).lookForInit->silverFreeCount = 1;
    EXPECT_TRUE(ZevHasLookFor(*wrapper));

    FacadeState(*wrapper).pveCache->currentDaGuanIndex = 1; // stage 0: at the lowest unlock stage
    FacadeState(*wrapper).pveCache->currentXiaoGuanIndex = 1;
    FacadeState(*wrapper).pvpCache->pvpInfo->leaveCount = 1;
    EXPECT_TRUE(ZevHasPVP(*wrapper));
    // The attempt is still there, but a countdown that has not run out puts the dot off again.
    FacadeState(*wrapper).pvpCache->pvpInfo->nextFightTime = 5000;
    EXPECT_FALSE(ZevHasPVP(*wrapper));

    EXPECT_FALSE(ZevHasHuoDong(*wrapper));
    // A running climb is enough for the activity entry, so no attempts or VIP row have to be set
    // up here.
    FacadeState(*wrapper).tongTianCache->info->isStarted = true; // a climb under way
    EXPECT_TRUE(ZevHasHuoDong(*wrapper));
}
TEST_F(InventoryApiTest, EmptyStacksAreHiddenAndAConditionFiltersTheRest)
{
    // Placed first, so the filter has to skip an entry instead of merely stopping at the end.
    Cache().packageItems.Add(Stack("item_empty", 0));
    Cache().packageItems.Add(Stack("box_a", 2));
    Cache().packageItems.Add(Stack("item_b", 1));
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_empty")), 0);
    std::vector<std::string> all;
    for (const auto& item : GetPackageItems(*wrapper))
        all.push_back(item->itemId.str());
    EXPECT_EQ(all, (std::vector<std::string>{"box_a", "item_b"}));
    const auto boxes = GetPackageItems(*wrapper, [](const Ref<ZevPackageItemInfo>& i)
                                       { return i->itemId.view().starts_with("box_"); });
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0], Cache().ZevFindPackageItem(Text("box_a"))); // the cached stack itself
}

TEST_F(InventoryApiTest, SoulsAndJianglingAnswerAsNewStacksOnlyWhileTheGeneralHasThem)
{
    // Six in the cached stack against the two souls the general gets below, so the count tells
    // which source answered.
    const auto cached = Stack("soul_wujiang_c", 6);
    Cache().packageItems.Add(cached);
    const auto general = General("wujiang_a", true, 0, 4);
    General("wujiang_c", false, 2, 0);

    const auto jiangling = ZevGetPackageItemIncludeSoul(*wrapper, Text("jiangling_wujiang_a"));
    ASSERT_TRUE(jiangling);
    EXPECT_EQ(jiangling->count, 4);
    EXPECT_EQ(jiangling->itemType, 7);
    EXPECT_EQ(jiangling->price, 8);
    jiangling->count = 99; // a new record: the general keeps his own
    EXPECT_EQ(general->jianglingCount, 4);
    EXPECT_NE(ZevGetPackageItemIncludeSoul(*wrapper, Text("jiangling_wujiang_a")), jiangling);

    // He is owned and known, but has no souls, so there is no stack to show.
    EXPECT_FALSE(ZevGetPackageItemIncludeSoul(*wrapper, Text("soul_wujiang_a")));
    // The prefix with only part of a name: 13 characters against the 14 of "soul_wujiang_a". A
    // comparison by prefix alone would let it through.
    EXPECT_FALSE(ZevGetPackageItemIncludeSoul(*wrapper, Text("soul_wujiang_")));
    EXPECT_EQ(ZevGetPackageItemIncludeSoul(*wrapper, Text("soul_wujiang_c")), cached); // the stack comes first

    // The update to 0 removes the cached stack, which uncovers the general's own two souls under
    // the same id.
    ZevUpdatePackageItem(*wrapper, Stack("soul_wujiang_c", 0));
    const auto soul = ZevGetPackageItemIncludeSoul(*wrapper, Text("soul_wujiang_c"));
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->count, 2);
    EXPECT_EQ(soul->itemType, 5);
}

TEST_F(InventoryApiTest, TopFightSumsTheFiveStrongestOwnedGeneralsOnceEachIn64Bits)
{
    std::map<std::string, int> reads;
    // Returns the fight unchanged, so the sums below can be worked out from the values set here.
    // It also counts the calls by name, to show how often each general is computed.
    DestinyHooks::Fight = [&](const Text& name, int32_t oldFight, float)
    {
        ++reads[name.str()];
        return oldFight;
    };
    // With no generals the sum must be 0.
    EXPECT_EQ(ZevTopFight(*wrapper), 0);
    const auto strong = [&](const char* name, int32_t fight, bool owned = true)
    { General(name, owned, 0, 0)->fight = fight; };
    strong("wujiang_a", 100);
    strong("wujiang_b", 300);
    strong("wujiang_c", 200);
    // Stronger than all the others, so counting a general who is not owned would show in the sum
    // at once.
    strong("wujiang_unowned", 2000000000, false);
    // Fewer than five owned generals: 100 + 300 + 200.
    EXPECT_EQ(ZevTopFight(*wrapper), 600);

    // Drops the counts of the calls above, so what follows covers a single call.
    reads.clear();
    for (const char* name : {"wujiang_d", "wujiang_e", "wujiang_f", "wujiang_g", "wujiang_h"})
        strong(name, 1000000000);
    // The five new generals push out the first three. Their sum does not fit into 32 bits.
    EXPECT_EQ(ZevTopFight(*wrapper), int64_t{5000000000});
    // Three weak and five strong generals are owned. All eight have to be computed to find the top
    // five, but the one not owned must not be.
    EXPECT_EQ(reads.size(), 8u);
    for (const auto& [name, count] : reads)
        EXPECT_EQ(count, 1) << name;
}
} // namespace zev::testing
