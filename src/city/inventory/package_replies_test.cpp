/*
 * Runs the reply handlers against a real window state and checks the selection, the lists, the
 * popups and the toasts they leave. Sales and item uses go the whole way: the helpers send a
 * request through the facade, step frames, and let the test server answer, which calls the
 * handler. The horse handlers are called directly with replies built by hand. Popups and toasts
 * are read from the records named received and toasts, which the tests compare with exact
 * contents.
 */
#include "api/city/inventory_api.h"
#include "city/inventory/inventory_testing.h"
#include "city/inventory/package_replies.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/main_data.h"
#include "resources/sdk_report_hooks.h"

namespace zev::testing
{
namespace
{
class RepliesTest : public InventoryTest
{
protected:
    // The sell panel gets no labels or keypad here; the sale handler needs only its total and its
    // object.
    void SetUp() override
    {
        InventoryTest::SetUp();
        state = MakeRef<PackageWindowState>();
        state->window = Handle<GameObject>(Child("ui_win_package"));
        GameObject& sell = Child("sellPanel");
        state->sellDetail = Handle<ZevPackageSellDetailProp>(sell.AddComponent<ZevPackageSellDetailProp>());
    }

    /// The whole inventory from the facade, the page rebuilt on `item` as the current item.
    void Open(const Ref<ZevPackageItemInfo>& item)
    {
        // The item is set after the list refresh, so that whatever the refresh selects does not
        // replace the one the test wants.
        state->ZevUpdateAllList();
        state->currentItem = item;
    }

    Ref<ZevPackageResp> Reply(bool success, std::initializer_list<Ref<ZevPackageItemInfo>> items = {})
    {
        auto reply = MakeRef<ZevPackageResp>();
        reply->success = success;
        for (const auto& item : items)
            reply->items.Add(item);
        return reply;
    }

    /// Sells `count` of the current item through the facade; the server answers `reply`.
    void Sell(int32_t count, const Ref<ZevPackageResp>& reply)
    {
        // Taken before the request, because the reply may change the count in the item itself.
        const int32_t before = state->currentItem->count;
        state->sellDetail->counter.Reset(before);
        // The handler reads the amount sold from the panel, not from the request, so the counter
        // has to hold the same count that is sent. It is set after Reset, which would otherwise
        // overwrite it.
        state->sellDetail->counter.total = count;
        const Ref<PackageWindowState> s = state;
        ZevsellItem(
            *facade, state->currentItem->itemId, count,
            [s, before](bool success) { PackageReplies::OnSell(s, before, success); }, nullptr);
        Frames();
        server->Reply("sellItem", reply);
    }

    void Use(const Ref<ZevPackageResp>& reply)
    {
        const int32_t before = state->currentItem->count;
        // The id is copied because the current item may be another one by the time the handler
        // runs.
        const Text id = state->currentItem->itemId;
        // Collected before the request, so a general gained from the box is missing from the names
        // and counts as new.
        state->allWuJiangNames = GetAllWuJiangNames(*facade);
        const Ref<PackageWindowState> s = state;
        ZevuseItem(
            *facade, id, false,
            [s, before, id](const Ref<ZevPackageResp>& r) { PackageReplies::OnUse(s, before, id, r); }, nullptr);
        Frames();
        server->Reply("useItem", reply);
    }

    void Frames() { StepFrames(2); }

    Ref<ZevHorseSoul> Soul(const char* name, int32_t count, int32_t need)
    {
        auto soul = MakeRef<ZevHorseSoul>();
        soul->horseName = Text(name);
        soul->count = count;
        soul->needCount = need;
        return soul;
    }
    Ref<ZevHorseBase> Horse(int32_t id, const char* name, int32_t star = 2)
    {
        auto horse = MakeRef<ZevHorseBase>();
        horse->horseId = id;
        horse->horseName = Text(name);
        horse->star = star;
        horse->level = 1;
        return horse;
    }
    Ref<ZevFodder> Fodder(const char* name, int32_t count)
    {
        auto fodder = MakeRef<ZevFodder>();
        fodder->fodderName = Text(name);
        fodder->count = count;
        return fodder;
    }

    Ref<PackageWindowState> state;
};
} // namespace

TEST_F(RepliesTest, SellingPartOfAStackKeepsItSelectedAndShowsTheSilver)
{
    const auto item = Held("item_a", 1, 10, 25);
    Held("item_b", 1, 3, 7);
    Open(item);
    // The reply carries the count that is left, 6 of 10, while the popup shows the income: 4 × 25
    // = 100.
    Sell(4, Reply(true, {Stack("item_a", 1, 6, 25)}));
    // The same object must still be selected, with its count updated in place.
    EXPECT_EQ(state->currentItem, item);
    EXPECT_EQ(item->count, 6);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_silver", 100}}));
    EXPECT_FALSE(received[0].isPause);
    EXPECT_EQ(state->receivedView.Get(), popup);
    EXPECT_FALSE(state->sellDetail->gameObject().activeSelf());
}

TEST_F(RepliesTest, SellingTheWholeStackSelectsThePagesFirstItem)
{
    const auto item = Held("item_a", 1, 10, 25);
    const auto other = Held("item_b", 1, 3, 7);
    Open(item);
    // A remaining count of 0 takes the stack off the page, so item_b becomes current and is the
    // only item listed.
    Sell(10, Reply(true, {Stack("item_a", 1, 0, 25)}));
    EXPECT_EQ(state->currentItem, other);
    ASSERT_EQ(state->pageItems.Count(), 1u);
    // 10 × 25 = 250 uses the sold item's price; the price of the newly selected item would give
    // 70.
    EXPECT_EQ(received.at(0).items.at(0).second, 250);
}

TEST_F(RepliesTest, ARefusedSaleRefreshesButShowsNoIncome)
{
    const auto item = Held("item_a", 1, 10, 25);
    Open(item);
    // Four of ten were asked for, so the handler takes the branch that keeps the selection, and
    // the count stays at 10.
    Sell(4, Reply(false));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(state->currentItem, item);
    EXPECT_EQ(item->count, 10);
}

TEST_F(RepliesTest, SilverOfALargeSaleSaturatesInsteadOfWrapping)
{
    // The true product is 10000000000, so the result must be the largest 32-bit value.
    EXPECT_EQ(PackageReplies::SilverReward(100000, 100000)->count, 2147483647);
    EXPECT_EQ(PackageReplies::SilverReward(25, 4)->count, 100);
}

TEST_F(RepliesTest, UsingTheLastItemRebuildsThePageAndOneOfFiveKeepsIt)
{
    const auto last = Held("item_tili_1", 2, 1);
    const auto five = Held("item_tili_2", 2, 5);
    Open(last);
    // The count before was 1, so the page is rebuilt and the other stack is selected.
    Use(Reply(true, {Stack("item_tili_1", 2, 0)}));
    EXPECT_EQ(state->currentItem, five);
    // The count before was 5, so the selection stays and only its count drops to 4.
    Use(Reply(true, {Stack("item_tili_2", 2, 4)}));
    EXPECT_EQ(state->currentItem, five);
    EXPECT_EQ(five->count, 4);
    EXPECT_TRUE(received.empty()); // not a box
}

TEST_F(RepliesTest, ABoxShowsItsRewardsWithTheGeneralsOwnedBefore)
{
    auto owned = MakeRef<WuJiangBase>();
    owned->name = Text("wujiang_old");
    owned->isWuJiang = true;
    // The owned general must be known to the facade before Use collects the names for the popup.
    testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{owned});
    const auto box = Held("box_gold", 0, 2);
    Open(box);
    auto reply = Reply(true, {Stack("box_gold", 0, 1)});
    auto general = MakeRef<ZevRewardItem>();
    general->itemName = Text("wujiang_new");
    general->count = 1;
    reply->rewardItems.Add(general);
    Use(reply);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"wujiang_new", 1}}));
    EXPECT_EQ(received[0].names, (std::vector<std::string>{"wujiang_old"})); // the new one is revealed
}

TEST_F(RepliesTest, AFailedUseOrAHorseTalentBoxLeavesTheListsAlone)
{
    const auto item = Held("box_horse", 10, 2);
    Open(item);
    // This refused reply even carries a lower count, but the handler returns before it refreshes
    // or shows anything.
    Use(Reply(false, {Stack("box_horse", 10, 1)}));
    EXPECT_TRUE(received.empty());
    int talents = 0;
    // Set only after the refused use, so the single call counted below comes from the talent
    // reply.
    state->showHorseTalent = [&](const Ref<ZevHorseTalentCustom>&, bool isReceived)
    {
        EXPECT_FALSE(isReceived);
        ++talents;
    };
    auto reply = Reply(true);
    reply->horseTalentCustom = MakeRef<ZevHorseTalentCustom>();
    Use(reply);
    EXPECT_EQ(talents, 1);
    // The id starts with "box_", which would normally open the reward popup; the talent branch
    // returns before that test.
    EXPECT_TRUE(received.empty());
}

TEST_F(RepliesTest, BatchFoddersAreMergedByNameInFirstOrder)
{
    state->pageIndex = PackageWindowState::HorsePage;
    state->horses.Add(Horse(1, "horse_red"));
    // Both horses have the same name and only id 1 is in the reply, so removing by name would
    // wrongly empty the list.
    state->horses.Add(Horse(2, "horse_red"));
    int resets = 0;
    state->resetToggles = [&] { ++resets; };
    auto reply = MakeRef<ZevBatchHorseDecomposeResp>();
    for (const auto& f : {Fodder("A", 2), Fodder("B", 1), Fodder("A", 3)})
        reply->addFodders.Add(f);
    reply->horseId.Add(1);
    auto names = List<Text>::New();
    names.Add(Text("wujiang_x"));
    PackageReplies::OnBatchDecompose(state, names, reply);
    ASSERT_EQ(received.size(), 1u);
    // The two A entries add up to 5 and stay ahead of B, because A came first.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"A", 5}, {"B", 1}}));
    EXPECT_EQ(received[0].names, (std::vector<std::string>{"wujiang_x"}));
    ASSERT_EQ(state->horses.Count(), 1u);
    EXPECT_EQ(state->horses[0]->horseId, 2);
    EXPECT_EQ(resets, 1);
}

TEST_F(RepliesTest, BatchWithoutFoddersShowsNoPopupAndARefusalToasts)
{
    state->horses.Add(Horse(1, "horse_red"));
    auto reply = MakeRef<ZevBatchHorseDecomposeResp>();
    reply->horseId.Add(1);
    // With status 0 and no fodders the horse still goes, but no popup opens.
    PackageReplies::OnBatchDecompose(state, List<Text>::New(), reply);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(state->horses.Count(), 0u);
    // The same reply is sent again as a refusal. Exactly one toast is expected, which also shows
    // that the accepted batch raised none.
    reply->status = 3;
    PackageReplies::OnBatchDecompose(state, List<Text>::New(), reply);
    EXPECT_EQ(toasts, (std::vector<std::string>{"horsepackage_nohorsedecompose"}));
}

TEST_F(RepliesTest, ACompoundOfTheLastPiecesRemovesThemAndListsTheHorse)
{
    state->pageIndex = PackageWindowState::HorsePage;
    state->horseSouls.Add(Soul("horse_red", 5, 5));
    state->horseSouls.Add(Soul("horse_blue", 2, 5));
    auto req = MakeRef<ZevHorseCompoundReq>();
    req->horseName = Text("horse_red");
    auto reply = MakeRef<ZevHorseCompoundResp>();
    reply->horse = Horse(9, "horse_red", 5);
    // The reply says that no red pieces are left, so their stack must go while the blue one stays.
    reply->horseSoul = Soul("horse_red", 0, 5);
    PackageReplies::OnHorseCompound(state, req, reply);
    ASSERT_EQ(state->horseSouls.Count(), 1u);
    EXPECT_EQ(state->horseSouls[0]->horseName, "horse_blue");
    // One remaining stack of pieces and one new horse make two entries, rebuilt from the two
    // lists.
    ASSERT_EQ(state->horseEntries.Count(), 2u);
    EXPECT_FALSE(state->horseEntries[0]->isHorse); // pieces first
    EXPECT_TRUE(state->horseEntries[1]->isHorse);
    EXPECT_EQ(state->horseEntries[1]->horseId, 9);
    EXPECT_EQ(toasts, (std::vector<std::string>{"horsepackage_compoundsuccess"}));
    // Only the status changes; the horse is still in the reply, so a handler that ignored the
    // status would list it twice.
    reply->status = 1;
    PackageReplies::OnHorseCompound(state, req, reply);
    EXPECT_EQ(state->horses.Count(), 1u); // a refused compound changes nothing
}

TEST_F(RepliesTest, DecompositionPreviewPutsTheReturnedHorseFirst)
{
    auto reply = MakeRef<ZevHorseDecomposeResp>();
    reply->addFodders = List<Ref<ZevFodder>>::New();
    reply->addFodders.Add(Fodder("fodder_1", 4));
    reply->horse.Add(Horse(3, "horse_small"));
    // No showPreview callback is set, so the result can be read only from the state, where the
    // handler stores it before it looks for the callback.
    PackageReplies::OnDecomposePreview(state, reply);
    ASSERT_EQ(state->previewEntries.Count(), 2u);
    EXPECT_EQ(state->previewEntries[0]->itemName, "horse_small");
    EXPECT_EQ(state->previewEntries[0]->count, 1);
    EXPECT_EQ(state->previewEntries[1]->itemName, "fodder_1");
}

TEST_F(RepliesTest, DecompositionReplacesTheHorseAndReportsTheAchievement)
{
    state->pageIndex = PackageWindowState::HorsePage;
    state->horses.Add(Horse(1, "horse_red"));
    std::vector<std::string> achieved;
    // The hook is replaced by one that records names, so the test can see what would be reported.
    SdkReportHooks::logUnlockedAchievementItem = [&](const Text& name) { achieved.push_back(name.str()); };
    auto req = MakeRef<ZevHorseDecomposeReq>();
    req->horseId = 1;
    auto reply = MakeRef<ZevHorseDecomposeResp>();
    reply->horse.Add(Horse(7, "horse_small"));
    PackageReplies::OnDecompose(state, req, reply);
    ASSERT_EQ(state->horses.Count(), 1u);
    EXPECT_EQ(state->horses[0]->horseId, 7);
    // The report names the horse that was returned, not the one that was decomposed.
    EXPECT_EQ(achieved, (std::vector<std::string>{"horse_small"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"horsepackage_decomposesuccess"}));
}

TEST_F(RepliesTest, PagesFilterByKindAndSortByKindColourAndCount)
{
    auto all = MakeRef<ZevPackagePlayerItems>();
    // The seven stacks are added out of order, so the expected order can only come from sorting.
    // The kind 8 stack must be missing from page 0.
    for (const auto& item : {Stack("mat_a", 4, 1), Stack("skill_book1", 4, 9), Stack("item_x", 1, 1),
                             Stack("box_a", 0, 1), Stack("look_a", 6, 1), Stack("box_b", 0, 5), Stack("horse_h", 8, 1)})
        all->items.Add(item);
    std::vector<std::string> ids;
    for (const auto& item : PackageWindowState::PageItems(all, 0))
        ids.push_back(item->itemId.str());
    // The kinds come in the order 6, 0, 1, 4, not by number. Of the two boxes, the one with 5
    // comes before the one with 1. mat_a with 1 comes before skill_book1 with 9, so the count does
    // not decide between those two.
    EXPECT_EQ(ids, (std::vector<std::string>{"look_a", "box_b", "box_a", "item_x", "mat_a", "skill_book1"}));
    // Of the same seven stacks, page 4 keeps two and page 2 keeps one.
    EXPECT_EQ(PackageWindowState::PageItems(all, 4).Count(), 2u);
    EXPECT_EQ(PackageWindowState::PageItems(all, 2).Count(), 1u);
}
} // namespace zev::testing
