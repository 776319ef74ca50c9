// The accumulated-login gifts from the shipped templates: the opening tab, the row button by the VIP gates and
// days, the recharge offer of a type-1 gate, the order of the rewards and a granted claim.

#include "city/city_install.h"
#include "events/events_testing.h"
#include "events/gifts/lei_ji_login_gift_list.h"
#include "events/gifts/lei_ji_login_gift_prop.h"
#include "events/gifts/lei_ji_login_gift_zev_ui_manager.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "ui/popups/received_items_testing.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Builds an item with a single reward of ten gold times its id, so item 1 gives 10. The title
// pattern takes the VIP level, the days reached and the days needed, in that order.
Ref<ZevLeiJiLoginGiftItem> Item(int32_t id, int32_t status, int32_t cur, int32_t total, int32_t vip = 0)
{
    auto item = MakeRef<ZevLeiJiLoginGiftItem>();
    item->id = id;
    item->status = status;
    item->curDays = cur;
    item->totalDays = total;
    item->vipLevel = vip;
    item->loginDesc = Text("VIP{0} {1}/{2}");
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("gold");
    reward->count = 10 * id;
    item->rewardItems.Add(reward);
    return item;
}

// The type goes into both titles, so a tab of type 1 reads "title1" and "tab1" and a test can tell
// which tab filled a label.
Ref<ZevLeiJiLoginTab> Tab(int32_t type, int32_t vip, std::vector<Ref<ZevLeiJiLoginGiftItem>> items)
{
    auto tab = MakeRef<ZevLeiJiLoginTab>();
    tab->tabType = type;
    tab->vipLevel = vip;
    tab->title = Text("title" + std::to_string(type));
    tab->tabTitle = Text("tab" + std::to_string(type));
    for (auto& i : items)
        tab->leiJiItems.Add(i);
    return tab;
}

class LeiJiLoginGiftTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_item_leijiLoginGift", "ui_item_receiveditem"},
                            {"ui_win_leijiLoginGift", "ui_win_home*"});
        // The gates in the tests are set against this level: 2 passes and 3 does not.
        Player().VipLevel = 2;
    }

    // The reply goes into the pay cache before the window is shown, so the data is there when the
    // window loads. Settling lets that load finish before the window is returned.
    LeiJiLoginGiftZevUIManager* Open(std::vector<Ref<ZevLeiJiLoginTab>> tabs)
    {
        auto resp = MakeRef<ZevLeiJiLoginGiftResp>();
        for (auto& t : tabs)
            resp->tabs.Add(t);
        facade->State().payCache->ZevUpdateLeiJiLoginGiftResp(resp);
        controller->ShowWindow(Current(), Text("ui_win_leijiLoginGift"), UIManager::Pars::New(), false, nullptr);
        Settle();
        return Window<LeiJiLoginGiftZevUIManager>("ui_win_leijiLoginGift");
    }

    // Reads the values the list was given, not the tab's items, so it checks the order that
    // reached the list. It expects no null entries.
    static std::vector<int32_t> Ids(const LeiJiLoginGiftZevUIManager& w)
    {
        std::vector<int32_t> ids;
        for (const auto& i : w.leiJiLoginGiftList->dataValues)
            ids.push_back(i->id);
        return ids;
    }
};

TEST_F(LeiJiLoginGiftTest, OpensOnTheFirstTabWithAnOpenItemAndSortsItsRewards)
{
    // Tab 0 has only a claimed item, so the window opens on tab 1. There the claimable items lead
    // by VIP level (6 needs 1, 5 needs 3), the open ones follow by days (2 needs 3, 3 needs 5),
    // and the claimed item 4 is last.
    LeiJiLoginGiftZevUIManager* w =
        Open({Tab(0, 0, {Item(1, 2, 3, 3)}),
              Tab(1, 0, {Item(4, 2, 1, 1), Item(3, 0, 1, 5), Item(2, 0, 1, 3), Item(5, 1, 1, 1, 3), Item(6, 1, 1, 1, 1)})});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curTabItem, w->myResp->tabs[1]);
    EXPECT_EQ(Ids(*w), (std::vector<int32_t>{6, 5, 2, 3, 4}));
    EXPECT_EQ(w->titleLabel->text(), "title1");
    EXPECT_EQ(w->tabTitleLabels[0]->text(), "tab0");
}

TEST_F(LeiJiLoginGiftTest, TheRowButtonFollowsTheTabsVipGateAndTheDays)
{
    // The enabled field is what the row shows and sends is what the window does on a click. The
    // two agree in each case, which ties the separate checks in row and window together.
    struct Case
    {
        int32_t tabVip, cur, total;
        bool enabled;
        const char* caption;
        bool sends;
    };
    const Case cases[] = {
        {2, 1, 3, true, "leiJiLogin_CAN_RECEIVE", true},     // at the tab's VIP level: early claims allowed
        {3, 1, 3, false, "leiJiLogin_CANNOT_RECEIVE", false}, // below it: only with the days
        {3, 3, 3, true, "leiJiLogin_CAN_RECEIVE", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tabVip) + " " + std::to_string(c.cur));
        // The row is tried alone first, with its gate set by hand in place of the list.
        auto& row = RowOf<LeiJiLoginGiftProp>("ui_item_leijiLoginGift");
        row.ZevVipLevel = c.tabVip;
        row.SetZevValue(Item(1, 0, c.cur, c.total));
        EXPECT_EQ(Enabled(row.btnGet.Get()), c.enabled);
        EXPECT_EQ(row.btnGetLabel->text(), c.caption);
        EXPECT_EQ(row.lbTitle->text(), "VIP " + std::to_string(c.cur) + "/3"); // VIP 0 leaves {0} empty

        // Type 0 keeps the item's own VIP check out of play, so only the tab's gate and the days
        // decide.
        LeiJiLoginGiftZevUIManager* w = Open({Tab(0, c.tabVip, {Item(1, 0, c.cur, c.total)})});
        ASSERT_TRUE(w);
        // Drops requests from earlier steps, so that one of them is not taken for this click's
        // claim.
        server->sent.clear();
        w->OnGetBtnZevClick(w->curTabItem->leiJiItems[0]);
        EXPECT_EQ(server->Open("getAccLoginGift") != nullptr, c.sends);
        if (c.sends)
        {
            // The reply has no player info, so the window treats the VIP level as unchanged.
            auto reply = MakeRef<LeiJiLoginGiftRewardResp>();
            reply->success = true;
            server->Reply<LeiJiLoginGiftRewardResp>("getAccLoginGift", reply);
            Settle();
            EXPECT_EQ(w->curTabItem->leiJiItems[0]->status, 2);
        }
        // Closed before the next pass opens the window again with other data.
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
    auto& row = RowOf<LeiJiLoginGiftProp>("ui_item_leijiLoginGift");
    // The number after VIP comes from the item's own level; the tab's gate plays no part in the
    // text.
    row.SetZevValue(Item(1, 0, 9, 3, 4));
    EXPECT_EQ(row.lbTitle->text(), "VIP4 3/3"); // days counted never above days needed
}

TEST_F(LeiJiLoginGiftTest, ATypeOneGateAboveThePlayersVipOffersRechargeAndSendsNothing)
{
    // Status and days allow the claim and the tab's gate is 0, so the item's own level 5 against
    // the player's 2 is all that stops it.
    LeiJiLoginGiftZevUIManager* w = Open({Tab(1, 0, {Item(1, 1, 1, 1, 5)})});
    ASSERT_TRUE(w);
    w->OnGetBtnZevClick(w->curTabItem->leiJiItems[0]);
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/leiJiLogin_getRewardTip"}));
    EXPECT_FALSE(server->Open("getAccLoginGift"));
    ASSERT_TRUE(lastSure);
    // Cleared so that only the window opened by the sure button is left to compare.
    requested.clear();
    lastSure();
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_pay"}));
}
// As the program composes it: the popup is the real one, and its own close button congratulates the VIP rise.
TEST_F(LeiJiLoginGiftTest, AClaimThatRaisesTheVipLevelOpensTheLevelUpWhenThePopupCloses)
{
    InstallCityHooks();
    // The item asks for no VIP level and its days are complete, so the claim passes both gates and
    // is sent.
    LeiJiLoginGiftZevUIManager* w = Open({Tab(1, 0, {Item(1, 1, 1, 1)})});
    ASSERT_TRUE(w);
    w->OnGetBtnZevClick(w->curTabItem->leiJiItems[0]);
    auto reply = MakeRef<LeiJiLoginGiftRewardResp>();
    reply->success = true;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    // One above the player's starting level of 2, which makes this claim a VIP rise.
    reply->playerInfo->VipLevel = 3;
    server->Reply<LeiJiLoginGiftRewardResp>("getAccLoginGift", reply);
    Settle();
    EXPECT_EQ(ShownReceivedItems(engine.world()), (std::vector<std::pair<std::string, int32_t>>{{"gold", 10}}));
    // Drops the windows requested so far, so the level-up must have been requested by closing the
    // popup.
    requested.clear();
    ASSERT_TRUE(CloseReceivedItems(engine.world()));
    Settle();
    EXPECT_TRUE(ShownReceivedItems(engine.world()).empty());
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_viplevelup"}));
}
} // namespace
} // namespace zev::testing
